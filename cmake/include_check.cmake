# The include check of the game's layers: a file may include the engine, its own layer and the layers
# before it, nothing else of the repository. Static libraries link whatever a header declares inline, so
# the targets alone would let a wrong include through.
#
# include() it for hb_layer_include_errors(), or run it as a script:
#   cmake -DHB_SOURCE_DIR=src -DHB_GAME_LAYERS=progress,effects,... -P layer_check.cmake

cmake_policy(VERSION 3.20)

# Sets `out_var` to one message per include that goes against the order of `layers` (lowest first).
function(hb_layer_include_errors source_dir layers out_var)
  set(errors "")
  set(allowed engine)
  foreach(layer IN LISTS layers)
    list(APPEND allowed ${layer})
    list(JOIN allowed ", " allowed_text)
    file(GLOB_RECURSE files ${source_dir}/${layer}/*.h ${source_dir}/${layer}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        # A bare file name is the including file's own folder.
        if(NOT header MATCHES "/")
          continue()
        endif()
        string(REGEX REPLACE "/.*" "" folder "${header}")
        if(NOT folder IN_LIST allowed)
          file(RELATIVE_PATH where ${source_dir} ${file})
          list(APPEND errors "${where} includes \"${header}\", but ${layer}/ may include only ${allowed_text}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT HB_SOURCE_DIR OR NOT HB_GAME_LAYERS)
    message(FATAL_ERROR "layer_check.cmake: give -DHB_SOURCE_DIR=<src> -DHB_GAME_LAYERS=<a,b,...>")
  endif()
  string(REPLACE "," ";" layers "${HB_GAME_LAYERS}")
  hb_layer_include_errors(${HB_SOURCE_DIR} "${layers}" errors)
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "includes against the layer order:\n  ${text}")
  endif()
  message(STATUS "every include follows the layer order ${HB_GAME_LAYERS}")
endif()
