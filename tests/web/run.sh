#!/usr/bin/env bash
# The browser tests: builds the web version, installs playwright-core when missing, runs every
# browser/*.test.mjs in headless Chromium, and the web figures once briefly so that they cannot break
# unseen. Called by ./test; the screenshots go to build/web/test-output.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
for tool in em++ node npm /usr/bin/chromium; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "tests/web/run.sh: $tool is missing, so the web build and its browser tests are SKIPPED" >&2
    echo "  (install with: sudo apt-get install -y emscripten chromium nodejs npm)" >&2
    exit 0
  fi
done
cmake --preset web >/dev/null
cmake --build --preset web -j "${HB_JOBS:-6}"
if [ ! -d tests/web/node_modules/playwright-core ]; then
  echo "Installing playwright-core into tests/web/node_modules"
  # Only the driver: the browser is Debian's chromium, never a download of Playwright's own.
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
cd tests/web
node --test --test-concurrency=1 browser/*.test.mjs
echo "The web figures, briefly (node tests/web/bench.mjs for the full run):"
node bench.mjs --brief
