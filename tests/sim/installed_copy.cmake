# Installs the build into a scratch prefix and runs the installed sim from another folder: it must play
# the battle and paint it from its own copy of the assets and of the painter module.
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -P installed_copy.cmake
set(prefix ${WORK}/prefix)
set(elsewhere ${WORK}/elsewhere)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${elsewhere})

function(run_sim expected_code)
  execute_process(COMMAND ${prefix}/bin/hexbastion-sim ${ARGN} WORKING_DIRECTORY ${elsewhere}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "hexbastion-sim ${ARGN}: exit ${code}, expected ${expected_code}\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

run_sim(0 --scene 1 --run 0.5 --dump "#tile@0" --screenshot shot.png)
if(NOT EXISTS ${elsewhere}/shot.png)
  message(FATAL_ERROR "the installed sim wrote no screenshot")
endif()

# Without its battle scene the installed copy must fail on it, not fall back to the source tree's.
file(REMOVE ${prefix}/share/hexbastion/assets/scenes/battle.json)
run_sim(2 --scene 1)
if(NOT output MATCHES "not found in ${prefix}/share/hexbastion/assets")
  message(FATAL_ERROR "the installed sim did not read its own assets:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK})
