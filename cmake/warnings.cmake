# Warnings are errors on our own code; third-party headers come in as system includes.
function(hb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
endfunction()
