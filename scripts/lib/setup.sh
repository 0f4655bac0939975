# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run; expects `set -euo pipefail` from the caller.

readonly PROJECT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Debian packages the program needs to build and run beyond a bare toolchain; the X platform
# plugin is only a recommendation of Qt's libraries, which are installed without those. The
# translations are built with lrelease (qt6-l10n-tools) through CMake's Qt6LinguistTools
# (qt6-tools-dev). Saved pictures are written as SVG through Qt SVG (qt6-svg-dev).
readonly PROGRAM_PACKAGES=(
    g++ cmake make qt6-base-dev qt6-qpa-plugins fonts-liberation2 qt6-l10n-tools qt6-tools-dev
    qt6-svg-dev qt6-translations-l10n
)
# What the tests and benchmarks need besides.
readonly TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev libx11-dev xvfb xauth
    # the test suite: real X input and screenshots under a window manager, checks of the
    # installed desktop files, manual page and changelog
    xdotool imagemagick openbox x11-utils appstream desktop-file-utils dpkg-dev man-db
    # printed pages are checked as pictures of the PDF they print to
    poppler-utils
    # the Debian package is built by the tests: CPack reads the binaries' types with file(1)
    file
    # the program in a GNOME session: GNOME's compositor (mutter) headless, with its XWayland,
    # on a D-Bus session of its own and in namespaces of its own; the toolkit's Wayland plugin
    # for the program drawing through Wayland itself
    mutter xwayland dbus dbus-daemon util-linux mount qt6-wayland
    # a screen reader's view: the accessibility bus and its Python client
    at-spi2-core python3-pyatspi
)

# The browser edition: the compiler to WebAssembly (its optimiser runs on Node with acorn), and a
# browser for its tests, driven by puppeteer-core from npm at the version the lock file pins.
readonly WEB_PACKAGES=(emscripten node-acorn nodejs)
readonly WEB_TEST_PACKAGES=(chromium)

missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

# Installs those of the named packages that are missing.
install_missing_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some packages are missing. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The presets name no job count, so that they fit any machine: the builds and the quick test run
# take one job for each core.
readonly CORES="$(nproc)"

# Configures and builds one of the presets in CMakePresets.json ("default" unless named). A job
# count the caller sets in CMAKE_BUILD_PARALLEL_LEVEL wins over the core count.
build_project() {
    local preset="${1:-default}"
    cd "$PROJECT_ROOT"
    cmake --preset "$preset" >/dev/null
    CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$CORES}" cmake --build --preset "$preset"
}

# The browser tests' own packages, exactly as tests/web/package-lock.json names them.
# A Node.js from outside Debian brings its own npm, and conflicts with Debian's npm package.
install_browser_test_modules() {
    command -v npm >/dev/null || install_missing_packages npm
    (cd "$PROJECT_ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
}
