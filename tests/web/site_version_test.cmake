# The service worker's cache is named after the build: the same files give the same name, a changed
# file another, and every file of the site is in its list.
#   cmake -DREPO=... -DWORK=... -P site_version_test.cmake
set(page ${REPO}/apps/web/page)
set(site ${WORK}/site)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${site})
file(WRITE ${site}/hexbastion.wasm "first build")

function(lay_out result)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page} -DSITE_DIR=${site}
                          -DFONT_DIR=/usr/share/fonts/truetype/dejavu -DASSET_DIR=${REPO}/assets
                          -P ${REPO}/apps/web/cmake/make_site.cmake
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "make_site.cmake failed")
  endif()
  file(STRINGS ${site}/sw.js line REGEX "^const CACHE = ")
  set(${result} "${line}" PARENT_SCOPE)
endfunction()

lay_out(first)
lay_out(again)
file(WRITE ${site}/hexbastion.wasm "second build")
lay_out(second)
if(NOT first MATCHES "hexbastion-[0-9a-f]+" OR NOT first STREQUAL again)
  message(FATAL_ERROR "the same files gave ${first} and then ${again}")
endif()
if(first STREQUAL second)
  message(FATAL_ERROR "a changed build kept the cache name ${first}")
endif()
file(READ ${site}/sw.js worker)
foreach(name index.html boot.js painter.js hexbastion.wasm manifest.webmanifest icon-512.png fonts/DejaVuSans.woff2)
  string(FIND "${worker}" "'./${name}'" at)
  if(at LESS 0)
    message(FATAL_ERROR "sw.js does not cache ${name}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
