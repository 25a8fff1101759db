# Shared by the scripts in this folder. Progress goes to standard error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

say() { printf '==> %s\n' "$*" >&2; }

# install_packages [PACKAGE...]: what the Windows build needs, and the given packages.
install_packages() {
    local package missing=() as_root=()
    for package in g++-mingw-w64-x86-64-posix wine wine64 cmake ninja-build nlohmann-json3-dev \
        libvalijson-dev googletest "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# The scripts share the build tree and the Wine prefix, so they take turns.
lock_build_tree() {
    mkdir -p build
    exec 9>build/.lock
    flock --nonblock 9 || { say "Waiting for another script that is using build/" && flock 9; }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building $preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}

# Brings Wine up on the project's own prefix, until the script ends.
start_wine() {
    export WINEPREFIX=$root/build/wine WINEARCH=win64 WINEDEBUG=-all
    # With its debugger, Wine lets a program that crashes exit with 0.
    export WINEDLLOVERRIDES=mscoree,mshtml,explorer.exe,winemenubuilder.exe,winedbg.exe=
    # Wine decodes arguments and file names by the locale.
    [[ $(locale charmap 2>&1) == UTF-8 ]] || export LC_ALL=C.UTF-8

    stop_wine
    trap stop_wine EXIT
    if [[ ! -f $WINEPREFIX/.ready ]]; then
        say "Creating the Wine prefix in build/wine"
        rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    # The first program boots the prefix; wineboot would do it again and start a second service
    # manager. Wine's background processes would hold the lock and the caller's pipes open.
    if ! { wineserver -p && wine cmd /c exit; } </dev/null >build/wine.log 2>&1 9>&-; then
        cat build/wine.log >&2
        return 1
    fi
    touch "$WINEPREFIX/.ready"
}

stop_wine() {
    [[ -d $WINEPREFIX ]] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w
}
