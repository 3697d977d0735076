# Shared by scripts/run and scripts/test: Debian packages, configure, build.
# Sourced, not run; expects ROOT to be the project's root.

ZV_PACKAGES="cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-serialport-dev qt6-translations-l10n fonts-wqy-microhei fonts-liberation2 xvfb xauth locales"

zv_install_packages() {
    local missing=""
    for pkg in $ZV_PACKAGES "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $pkg"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some Debian packages are missing. Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
    echo "Installing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

# The tests also run under a German locale (decimal comma), to prove numbers never follow the locale.
zv_german_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    if [ "$(id -u)" -eq 0 ] && [ -f /etc/locale.gen ]; then
        sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
        locale-gen >/dev/null
    else
        echo "Note: the de_DE.UTF-8 locale is missing; the locale tests run in the C locale only."
    fi
}

# Parallel jobs of the build and the tests: ZV_JOBS when set, else one per processor.
zv_jobs() {
    echo "${ZV_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# zv_configure <build dir> [cmake options...]: configures the folder, once.
zv_configure() {
    local dir="$1"; shift
    if [ ! -f "$ROOT/$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@"
    fi
}

# zv_build <build dir> [cmake options...]: everything, tests and benchmarks included.
zv_build() {
    zv_configure "$@"
    cmake --build "$ROOT/$1" -j "$(zv_jobs)"
}

# zv_build_targets <build dir> <target...>: only those targets and what they need.
zv_build_targets() {
    local dir="$1"; shift
    zv_configure "$dir"
    cmake --build "$ROOT/$dir" -j "$(zv_jobs)" --target "$@"
}
