#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, FreeType, SDL2_ttf, SDL2_mixer) from Debian's
# source packages with Debian's emscripten, into a cache keyed by the sources' versions, the
# compiler and this script, so a second build reuses them. Prints the install prefix.
# Needs the deb-src entries and packages that scripts/setup installs.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${OH_BUILD_JOBS:-$(nproc)}"
packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer)

# The cache key: each source package's candidate version, emcc's version, this script.
key_text="$(emcc --version 2>/dev/null | head -n 1)"
for package in "${packages[@]}"; do
    version="$(apt-cache showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1)"
    [ -n "$version" ] || { echo "web/deps: no source package $package (deb-src missing?)" >&2; exit 1; }
    key_text+=" $package=$version"
done
key_text+=" $(sha256sum web/deps.sh | cut -c1-16)"
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
cache="${OH_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/orbital-haul/web-deps}"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/$key.work"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
log="$work/build.log"
{
    echo "web/deps: building $key_text"
    (cd "$work/src" && apt-get source -qq "${packages[@]}")
    source_dir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

    common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
            -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
            -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-O2")
    build() {  # folder, then cmake options
        local src="$1"
        shift
        emcmake cmake -S "$src" -B "$src/build" "${common[@]}" "$@"
        cmake --build "$src/build" -j "$jobs"
        cmake --install "$src/build"
    }

    build "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
    build "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    build "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_VENDORED=OFF
    build "$(source_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
} >"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    echo "web/deps: the build failed (log in $log)" >&2
    exit 1
}
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
