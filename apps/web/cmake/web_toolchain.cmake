# What the browser build needs beside Emscripten's toolchain file. Included by the top CMakeLists.txt.
set(HB_BUILD_TESTS OFF)
set(HB_BUILD_BENCH OFF)
set(HB_BUILD_DESKTOP OFF)

# nlohmann/json is header-only. A copy of its headers keeps the host's /usr/include, and with it the host's
# C library headers, out of em++'s search path.
find_path(HB_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(HB_WEB_THIRD_PARTY ${CMAKE_BINARY_DIR}/third_party/include)
file(COPY ${HB_NLOHMANN_INCLUDE}/nlohmann DESTINATION ${HB_WEB_THIRD_PARTY})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${HB_WEB_THIRD_PARTY})

# A phone fetches the code over a slow network before anything plays: code cut for size, across the whole
# program, comes a fifth smaller in brotli than code cut for speed, and starts sooner on such a phone.
set(HB_WEB_OPTIMIZE -Oz CACHE STRING "How the browser build is optimised, compiled and linked (-Oz, -Os, -O2, -O3)")
set(CMAKE_CXX_FLAGS_RELEASE "${HB_WEB_OPTIMIZE} -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "${HB_WEB_OPTIMIZE} -DNDEBUG")
add_compile_options(-flto)
add_link_options(-flto)

# The scene loader reports bad data with exceptions; Emscripten leaves catching them off unless asked.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Emscripten 3.1's libc++ has coroutines only under <experimental/coroutine>, which clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
