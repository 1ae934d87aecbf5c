# The include rules of the whole repository. Static libraries link whatever a header declares inline, so
# the targets alone would let a wrong include through; this reads every #include of every C++ file under
# src/, backends/, apps/, bench/, tools/, tests/ and cmake/, in both forms, and finds what it names:
#   - "x.h" without a folder is the including file's own folder; "sub/x.h" is that folder's when it is
#     there; any other path is read from the include roots (src/, the repository, tests/) with "." and
#     ".." taken out, so "engine/../meta/menu.h" is meta/menu.h. A path that leaves the roots, an
#     absolute one and an include of a macro are faults.
#   - <...> names a repository file when its first folder is one of the roots' folders (<board/tile.h>),
#     otherwise a library's or the system's header (<vector>, <nlohmann/json.hpp>, <SDL.h>).
# Each folder may include its own files and the folders its rule names:
#   src/engine/<s>   the subsystems <s> builds on (hb_engine_subsystem in src/CMakeLists.txt); the files
#                    directly in src/engine/ every subsystem
#   src/<layer>      src/engine and the game's layers before it (HB_GAME_LAYERS, lowest first)
#   others           HB_INCLUDE_RULES below
# Nothing under src/ includes SDL, SQLite or Emscripten headers: the engine, the game and the driver
# build for the browser as they are.
#
# include() it for hb_include_errors(), or run it as a script:
#   cmake -DHB_REPO=<root> -DHB_ENGINE_RULES=core:|data:core|... -DHB_GAME_LAYERS=progress,effects,...
#         -P include_check.cmake

cmake_policy(VERSION 3.20)

# Besides the engine and the game: "folder: what it may include". "backends/*" gives each folder of
# backends/ the rule on its own, so one backend does not include another.
#   the driver    what every frontend shares, on the engine and the game's top (src/game)
#   a backend     implements engine interfaces: the engine only
#   an app        a frontend: the engine, the game's top, the driver and the backends
#   bench         measures any part of the game and the backends; lays boards out with tests/support
#   tools         content helpers: the engine, the game's top, the driver and the backends' painters
#   tests         whatever they test: src/, backends/ and apps/; never bench/ or tools/
#   cmake         the build's own sources: nothing of the repository
set(HB_INCLUDE_RULES
  "src/driver: src/engine src/game"
  "backends/*: src/engine"
  "apps/*: src/engine src/game src/driver backends"
  "bench: src backends tests/support"
  "tools: src/engine src/game src/driver backends"
  "tests: src backends apps"
  "cmake:")
set(HB_INCLUDE_CHECKED_FOLDERS src backends apps bench tools tests cmake)
set(HB_PLATFORM_HEADERS "^(SDL|sqlite3|emscripten)")

# Whether `path` is `folder` or lies in it.
function(_hb_path_in path folder out)
  if(path STREQUAL folder OR path MATCHES "^${folder}/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Sets `folders_var` to every folder with a rule and, for each, `allowed_<folder>` in the caller's scope.
macro(_hb_include_rule_table repo engine_rules game_layers folders_var)
  set(${folders_var} src/engine)
  set(allowed_src/engine "")
  set(_declared_subsystems "")
  string(REPLACE "|" ";" _rules "${engine_rules}")
  foreach(_rule IN LISTS _rules)
    string(REGEX MATCH "^([a-z_]+):(.*)$" _matched "${_rule}")
    set(_name ${CMAKE_MATCH_1})
    string(REPLACE "," ";" _below "${CMAKE_MATCH_2}")
    list(TRANSFORM _below PREPEND src/engine/)
    list(APPEND ${folders_var} src/engine/${_name})
    list(APPEND _declared_subsystems ${_name})
    set(allowed_src/engine/${_name} ${_below})
  endforeach()
  set(_earlier src/engine)
  foreach(_layer IN LISTS game_layers)
    list(APPEND ${folders_var} src/${_layer})
    set(allowed_src/${_layer} ${_earlier})
    list(APPEND _earlier src/${_layer})
  endforeach()
  foreach(_rule IN LISTS HB_INCLUDE_RULES)
    string(REGEX MATCH "^([^:]+):(.*)$" _matched "${_rule}")
    set(_folder ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" _allowed)
    separate_arguments(_allowed UNIX_COMMAND "${_allowed}")
    if(_folder MATCHES "^(.*)/\\*$")
      file(GLOB _each LIST_DIRECTORIES true RELATIVE ${repo} ${repo}/${CMAKE_MATCH_1}/*)
      foreach(_one IN LISTS _each)
        if(IS_DIRECTORY ${repo}/${_one})
          list(APPEND ${folders_var} ${_one})
          set(allowed_${_one} ${_allowed})
        endif()
      endforeach()
    else()
      list(APPEND ${folders_var} ${_folder})
      set(allowed_${_folder} ${_allowed})
    endif()
  endforeach()
endmacro()

# The rule folder that holds `file` (the deepest), or "" when none does.
function(_hb_rule_folder file folders out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    string(FIND "${file}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# What an include names: `target_var` the repository path ("src/meta/menu.h"), empty for a library's or
# the system's header; `fault_var` why it cannot be followed, if it cannot.
function(_hb_resolve_include repo file form header target_var fault_var)
  set(target "")
  set(fault "")
  get_filename_component(dir "${file}" DIRECTORY)
  if(form STREQUAL "\"" AND NOT header MATCHES "/")
    cmake_path(SET target NORMALIZE "${dir}/${header}")
  elseif(form STREQUAL "\"")
    cmake_path(SET beside NORMALIZE "${repo}/${dir}/${header}")
    if(EXISTS "${beside}" AND NOT IS_DIRECTORY "${beside}")
      cmake_path(IS_PREFIX repo "${beside}" NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH target ${repo} "${beside}")
      else()
        set(fault "it leaves the repository")
      endif()
    endif()
  endif()
  if(NOT target AND NOT fault)
    cmake_path(SET path NORMALIZE "${header}")
    string(REGEX REPLACE "/.*" "" first "${path}")
    if(IS_ABSOLUTE "${header}")
      set(fault "an absolute path")
    elseif(path STREQUAL ".." OR path MATCHES "^\\.\\./")
      set(fault "it climbs out of the include folders")
    elseif(DEFINED root_of_${first} AND path MATCHES "/")
      set(target "${root_of_${first}}${path}")
    endif()
  endif()
  set(${target_var} "${target}" PARENT_SCOPE)
  set(${fault_var} "${fault}" PARENT_SCOPE)
endfunction()

# Sets `out_var` to one message per include that breaks the rules, for the repository at `repo`.
# `engine_rules` is "core:|data:core|..." (hb_engine_layer_rules), `game_layers` the game's layers
# lowest first.
function(hb_include_errors repo engine_rules game_layers out_var)
  _hb_include_rule_table(${repo} "${engine_rules}" "${game_layers}" folders)
  # The first folder of a path read from the roots says which root: src/ holds the engine, the game
  # and the driver, the repository the rest, tests/ its support.
  file(GLOB src_tops LIST_DIRECTORIES true RELATIVE ${repo}/src ${repo}/src/*)
  file(GLOB test_tops LIST_DIRECTORIES true RELATIVE ${repo}/tests ${repo}/tests/*)
  foreach(top IN LISTS test_tops)
    set(root_of_${top} "tests/")
  endforeach()
  foreach(top IN LISTS HB_INCLUDE_CHECKED_FOLDERS)
    set(root_of_${top} "")
  endforeach()
  foreach(top IN LISTS src_tops)
    set(root_of_${top} "src/")
  endforeach()

  set(patterns "")
  foreach(folder IN LISTS HB_INCLUDE_CHECKED_FOLDERS)
    foreach(extension h hpp hh inl c cc cpp)
      list(APPEND patterns ${repo}/${folder}/*.${extension})
    endforeach()
  endforeach()
  file(GLOB_RECURSE files RELATIVE ${repo} ${patterns})
  list(FILTER files EXCLUDE REGEX "(^|/)node_modules/")
  list(SORT files)

  set(errors "")
  foreach(file IN LISTS files)
    _hb_rule_folder("${file}" "${folders}" rule)
    if(NOT rule)
      list(APPEND errors "${file}: no include rule covers its folder")
      continue()
    endif()
    if(rule STREQUAL "src/engine" AND file MATCHES "^src/engine/([^/]+)/")
      list(APPEND errors "${file}: ${CMAKE_MATCH_1} is not an engine subsystem declared in src/CMakeLists.txt")
      continue()
    endif()
    set(allowed ${rule} ${allowed_${rule}})
    list(JOIN allowed ", " allowed_text)

    file(STRINGS ${repo}/${file} lines REGEX "^[ \t]*#[ \t]*(include|import)")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*(include_next|include|import)[ \t]*([<\"])([^>\"]*)[>\"]")
        string(STRIP "${line}" line)
        list(APPEND errors "${file}: `${line}`: an include the check cannot read")
        continue()
      endif()
      set(form "${CMAKE_MATCH_2}")
      set(header "${CMAKE_MATCH_3}")
      if(form STREQUAL "<")
        set(written "<${header}>")
      else()
        set(written "\"${header}\"")
      endif()
      _hb_resolve_include(${repo} "${file}" "${form}" "${header}" target fault)
      if(fault)
        list(APPEND errors "${file} includes ${written}: ${fault}")
      elseif(NOT target)
        if(file MATCHES "^src/" AND header MATCHES "${HB_PLATFORM_HEADERS}")
          list(APPEND errors "${file} includes ${written}: nothing under src/ uses SDL, SQLite or Emscripten")
        endif()
      else()
        set(permitted FALSE)
        foreach(folder IN LISTS allowed)
          _hb_path_in("${target}" "${folder}" permitted)
          if(permitted)
            break()
          endif()
        endforeach()
        if(NOT permitted)
          list(APPEND errors "${file} includes ${written} (${target}), but ${rule}/ may include only ${allowed_text}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT HB_REPO OR NOT HB_ENGINE_RULES OR NOT HB_GAME_LAYERS)
    message(FATAL_ERROR "include_check.cmake: give -DHB_REPO=<root> -DHB_ENGINE_RULES=<core:|...> "
                        "-DHB_GAME_LAYERS=<a,b,...>")
  endif()
  string(REPLACE "," ";" layers "${HB_GAME_LAYERS}")
  hb_include_errors(${HB_REPO} "${HB_ENGINE_RULES}" "${layers}" errors)
  if(errors)
    list(LENGTH errors count)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "${count} include(s) break the rules of cmake/include_check.cmake:\n  ${text}")
  endif()
  message(STATUS "every include follows the rules of cmake/include_check.cmake")
endif()
