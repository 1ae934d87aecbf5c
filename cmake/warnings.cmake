# Warnings are errors on our own code; third-party headers come in as system includes.
function(hb_warnings target)
  # -Wshadow: a name that hides another of the same scope's reach reads as the other.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror
    -Wno-missing-field-initializers)
  # GCC 12 reports std::string concatenation at -O3 as overlapping copies (a known false positive).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
