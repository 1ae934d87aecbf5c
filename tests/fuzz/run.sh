#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz and runs their CTest entries: by default the regression inputs and the short runs; with
# --long the million-input runs too. Skips, and says so, where clang or libFuzzer is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
labels='^fuzz$'
[ "${1:-}" = "--long" ] && labels='^fuzz(-long)?$'

if ! command -v clang++ >/dev/null || ! echo 'int main(){}' | clang++ -x c++ -fsanitize=fuzzer-no-link -c -o /dev/null - 2>/dev/null \
   || [ -z "$(find /usr/lib/llvm-*/lib/clang -name 'libclang_rt.fuzzer-*.a' 2>/dev/null | head -1)" ]; then
  echo "tests/fuzz/run.sh: clang with libFuzzer is not installed; the fuzz targets are not run" >&2
  exit 0
fi
jobs=$(nproc)
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DHB_FUZZ=ON -DHB_SANITIZE=ON -DHB_BUILD_BENCH=OFF -DHB_BUILD_DESKTOP=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_words fuzz_scene_loader fuzz_script fuzz_sim_arguments fuzz_stored_values \
  fuzz_store_pages
ctest --test-dir build/fuzz -j "$jobs" -L "$labels" --output-on-failure
