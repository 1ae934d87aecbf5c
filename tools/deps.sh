# Sourced by ./play and ./test: installs the Debian packages the build needs, or says how to.
# Usage: hb_require_packages pkg...
hb_require_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || { echo "apt-get update failed" >&2; return 1; }
    apt-get install -y -qq --no-install-recommends "${missing[@]}" || { echo "apt-get install failed" >&2; return 1; }
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}

HB_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core)
HB_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev xvfb xauth clang clang-format libclang-rt-14-dev)

# The browser build and its tests (./play --web, ./test): Emscripten, Chromium for Playwright, fonttools to
# cut the fonts down. Node.js and npm come from Debian unless the machine has them already.
HB_WEB_PACKAGES=(emscripten chromium fonttools python3-brotli)
command -v node >/dev/null 2>&1 || HB_WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || HB_WEB_PACKAGES+=(npm)
