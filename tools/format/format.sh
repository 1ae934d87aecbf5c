#!/usr/bin/env bash
# Formats the C++ sources of the tree with the house style (.clang-format), or checks that they are.
#   tools/format/format.sh            formats every tracked .cpp and .h in place
#   tools/format/format.sh --check    names the files that differ and exits 1; 0 when all are formatted
# The style is read by clang-format 14 (Debian's); another version may wrap a few lines otherwise.
set -euo pipefail
cd "$(dirname "$0")/../.."
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "format.sh: clang-format is not installed (apt-get install -y clang-format)" >&2
  exit 2
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format.sh: not a git checkout; nothing to list" >&2
  exit 77
fi
list_sources() { git ls-files -z -- '*.cpp' '*.h'; }
if [ "${1:-}" = --check ]; then
  # --dry-run reports each unformatted line as "FILE:LINE:COL: error: ..."; one line a file is enough.
  unformatted=$(list_sources | xargs -0 -n 40 -P "$(nproc)" "$formatter" --dry-run 2>&1 \
    | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*clang-format-violations.*/\1/p' | sort -u)
  if [ -n "$unformatted" ]; then
    printf 'not formatted: %s\n' $unformatted
    echo "tools/format/format.sh formats them"
    exit 1
  fi
  exit 0
fi
list_sources | xargs -0 -n 40 -P "$(nproc)" "$formatter" -i
