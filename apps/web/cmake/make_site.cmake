# Lays out the web site beside the compiled module: the page's files, the game's two fonts (cut down to
# the characters the game writes, as WOFF2, when fonttools is there), the service worker, whose cache is
# named after a hash of everything it caches so that a new build replaces the old one, and the
# compressed forms of each file that serve.py sends (with PYTHON, brotli where it has the module).
# The display face is the bundled, already cut one; the icons go out as one file of their paths.
#   cmake -DPAGE_DIR=... -DSITE_DIR=... -DFONT_DIR=... -DASSET_DIR=... [-DPYFTSUBSET=...] [-DPYTHON=...]
#         -P make_site.cmake

file(GLOB page_files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM page_files sw.js.in index.html.in)
foreach(name IN LISTS page_files)
  file(COPY ${PAGE_DIR}/${name} DESTINATION ${SITE_DIR})
endforeach()

# Latin-1, general punctuation, the euro sign, arrows, the multiplication and minus signs.
set(characters "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2190-2195,U+2212,U+2605,U+2713")
file(MAKE_DIRECTORY ${SITE_DIR}/fonts)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(source ${FONT_DIR}/${face}.ttf)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "font ${source} not found (install the fonts-dejavu-core package)")
  endif()
  set(target ${SITE_DIR}/fonts/${face}.woff2)
  if(PYFTSUBSET AND (NOT EXISTS ${target} OR ${source} IS_NEWER_THAN ${target}))
    execute_process(COMMAND ${PYFTSUBSET} ${source} --unicodes=${characters} --flavor=woff2
                            --layout-features=kern,liga --output-file=${target}
                    RESULT_VARIABLE failed)
    if(failed)
      file(REMOVE ${target})
    endif()
  endif()
  if(NOT EXISTS ${target})
    # Without fonttools the whole face goes out; the page names it by the same file either way.
    file(COPY_FILE ${source} ${target})
  endif()
endforeach()

file(COPY_FILE ${ASSET_DIR}/fonts/Fredoka-SemiBold.woff2 ${SITE_DIR}/fonts/Fredoka-SemiBold.woff2 ONLY_IF_DIFFERENT)

# Fetched by the page's sound on the player's first touch, not before the first frame.
file(MAKE_DIRECTORY ${SITE_DIR}/sounds)
file(GLOB sound_files ${ASSET_DIR}/sounds/*.ogg)
foreach(file IN LISTS sound_files)
  get_filename_component(name ${file} NAME)
  file(COPY_FILE ${file} ${SITE_DIR}/sounds/${name} ONLY_IF_DIFFERENT)
endforeach()

file(GLOB icon_files ${ASSET_DIR}/icons/*.svg)
list(SORT icon_files)
set(icon_json "")
foreach(file IN LISTS icon_files)
  get_filename_component(id ${file} NAME_WE)
  file(READ ${file} svg)
  if(NOT svg MATCHES " d=\"([^\"]*)\"")
    message(FATAL_ERROR "icon ${file} has no path")
  endif()
  if(icon_json)
    string(APPEND icon_json ",\n")
  endif()
  string(APPEND icon_json "\"${id}\":\"${CMAKE_MATCH_1}\"")
endforeach()
file(WRITE ${SITE_DIR}/icons.json.new "{\n${icon_json}\n}\n")
file(COPY_FILE ${SITE_DIR}/icons.json.new ${SITE_DIR}/icons.json ONLY_IF_DIFFERENT)
file(REMOVE ${SITE_DIR}/icons.json.new)

# The loading screen's bar counts what the browser unpacks against these sizes.
set(unpacked "")
foreach(name hexbastion.wasm hexbastion.data hexbastion.js)
  if(EXISTS ${SITE_DIR}/${name})
    file(SIZE ${SITE_DIR}/${name} size)
    list(APPEND unpacked "\"${name}\": ${size}")
  endif()
endforeach()
list(JOIN unpacked ", " HB_UNPACKED_SIZES)
set(HB_UNPACKED_SIZES "{${HB_UNPACKED_SIZES}}")
configure_file(${PAGE_DIR}/index.html.in ${SITE_DIR}/index.html @ONLY)

file(GLOB_RECURSE cached RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(FILTER cached EXCLUDE REGEX "\\.(br|gz|part)$")
list(REMOVE_ITEM cached sw.js)
list(SORT cached)
set(digest_input "")
set(file_list "")
foreach(name IN LISTS cached)
  file(SHA256 ${SITE_DIR}/${name} hash)
  string(APPEND digest_input "${name} ${hash}\n")
  string(APPEND file_list "  './${name}',\n")
endforeach()
string(SHA256 version "${digest_input}")
string(SUBSTRING ${version} 0 16 HB_CACHE_VERSION)
set(HB_CACHED_FILES "${file_list}")
configure_file(${PAGE_DIR}/sw.js.in ${SITE_DIR}/sw.js @ONLY)

if(PYTHON)
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/compress_site.py ${SITE_DIR} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "compress_site.py failed")
  endif()
endif()
