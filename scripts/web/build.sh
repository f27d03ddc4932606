#!/usr/bin/env bash
# Builds the game for the browser: the page, stormfang.js, stormfang.wasm and stormfang.data (the
# generated assets, the content and the fonts) in build-web/.
#
# The libraries (SDL2 and its companions, FreeType, libwebp, Box2D, SQLite, Nettle) are built for wasm from
# Debian's source packages, fetched with apt-get through a private configuration under
# build-web-deps/ (the machine's own apt setup is only read, never changed) and cached there: a
# second run rebuilds only the game. emscripten's ports download from the network: none is used.
#
# Needs the desktop build's assets (build/assets, or SF_WEB_ASSETS): build the desktop game first.
#   SF_WEB_DEPS    library cache         (default build-web-deps)
#   SF_WEB_BUILD   the game's web build  (default build-web)
#   SF_WEB_ASSETS  generated assets      (default build/assets)
#   SF_WEB_JOBS    parallel jobs         (default 4)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
deps=$(realpath -m "${SF_WEB_DEPS:-$root/build-web-deps}")
out=$(realpath -m "${SF_WEB_BUILD:-$root/build-web}")
assets=$(realpath -m "${SF_WEB_ASSETS:-$root/build/assets}")
jobs=${SF_WEB_JOBS:-4}
prefix=$deps/prefix
log=$deps/logs

say() { echo "web: $*"; }
die() {
  echo "web: $*" >&2
  exit 1
}

# --- tools (Debian packages; not in scripts/packages.txt: only this script needs them) ---
tools=(emscripten nodejs node-acorn tcl chromium)
missing=()
for p in "${tools[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -d "$assets" ] || die "no generated assets in $assets: build the desktop game first (cmake --build build)"

export NODE_PATH=/usr/share/nodejs # emcc's optimiser needs acorn
# emcmake's try-run passes a flag node 20 rejects; node 20's fetch cannot read local files.
emulator="-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix"
  -DBUILD_SHARED_LIBS=OFF "$emulator")
mkdir -p "$deps/apt/lists/partial" "$deps/apt/parts" "$deps/apt/cache" "$deps/src" "$deps/stamps" "$log" "$prefix"

# --- source packages, through a private apt configuration ---
apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$deps/apt/parts"
  -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache" -o "Dir::Cache::pkgcache="
  -o "Dir::Cache::srcpkgcache=")
# As root apt would hand the download to its _apt user, who cannot write our folder.
[ "$(id -u)" -eq 0 ] && apt_private+=(-o "APT::Sandbox::User=root")
sources=(libsdl2 box2d freetype libwebp libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 nettle)
have_source() { ls "$deps/src/$1"_*.orig.tar.* >/dev/null 2>&1; }
to_fetch=()
for p in "${sources[@]}"; do have_source "$p" || to_fetch+=("$p"); done
if [ ${#to_fetch[@]} -gt 0 ]; then
  # The machine's first Debian archive (its URI and key), as a source entry of its release.
  system_sources=/etc/apt/sources.list.d/debian.sources
  [ -f "$system_sources" ] || die "no $system_sources to take the archive from"
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  sed -n '1,/^$/p' "$system_sources" | sed "s/^Types: .*/Types: deb-src/; s/^Suites: .*/Suites: $codename/" \
    >"$deps/apt/parts/web-sources.sources"
  say "fetching source packages"
  apt-get "${apt_private[@]}" update -qq
  (cd "$deps/src" && for p in "${to_fetch[@]}"; do apt-get "${apt_private[@]}" source --download-only -qq "$p"; done)
fi

# The libraries are built by the recipe below: when this script changes, what it built before is
# built again (a library added or built with other options reaches the ones that depend on it).
recipe=$(sha1sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)
if [ "$(cat "$deps/stamps/recipe" 2>/dev/null || true)" != "$recipe" ]; then
  rm -rf "$deps/stamps" "$prefix" "$deps/build"
  mkdir -p "$deps/stamps" "$prefix"
  echo "$recipe" >"$deps/stamps/recipe"
fi

# The unpacked upstream tree of a source package (its .orig tarball), unpacked on first use.
src() {
  local tarball dir
  tarball=$(ls "$deps/src/$1"_*.orig.tar.* 2>/dev/null | head -1)
  [ -n "$tarball" ] || die "no source of $1 in $deps/src"
  dir=$(tar tf "$tarball" | head -1 | cut -d/ -f1)
  [ -d "$deps/src/$dir" ] || tar xf "$tarball" -C "$deps/src"
  echo "$deps/src/$dir"
}

# step NAME COMMAND...: runs once (a stamp marks it done), its output in logs/NAME.log.
step() {
  local name=$1
  shift
  [ -f "$deps/stamps/$name" ] && return 0
  say "building $name (log: $log/$name.log)"
  local start=$SECONDS
  if ! "$@" >"$log/$name.log" 2>&1; then
    tail -20 "$log/$name.log" >&2
    die "$name failed"
  fi
  touch "$deps/stamps/$name"
  say "$name done in $((SECONDS - start)) s"
}

# cmake_lib NAME SOURCE-PACKAGE CMAKE-OPTIONS...
cmake_lib() {
  local name=$1 dir
  dir=$(src "$2") || return 1
  shift 2
  rm -rf "$deps/build/$name"
  emcmake cmake -S "$dir" -B "$deps/build/$name" "${cmake_common[@]}" "$@" &&
    cmake --build "$deps/build/$name" -j "$jobs" && cmake --install "$deps/build/$name"
}

sqlite_lib() {
  local dir b=$deps/build/sqlite
  dir=$(src sqlite3) || return 1
  rm -rf "$b" && mkdir -p "$b" && cd "$b"
  # The amalgamation is generated with the host's compiler and tclsh, then compiled for wasm.
  # Exclusive locking keeps WAL's index in memory (no shared-memory file, which wasm lacks).
  "$dir/configure" --disable-tcl && make -j "$jobs" sqlite3.c &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
      -DSQLITE_DEFAULT_LOCKING_MODE=1 &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/"
}

nettle_lib() {
  local dir b=$deps/build/nettle
  dir=$(src nettle) || return 1
  rm -rf "$b" && mkdir -p "$b" && cd "$b"
  emconfigure "$dir/configure" --prefix="$prefix" --host=wasm32-unknown-emscripten --disable-assembler \
    --disable-shared --disable-public-key --disable-openssl --disable-documentation --disable-fat &&
    emmake make -j "$jobs" libnettle.a && emmake make install-headers install-pkgconfig && cp libnettle.a "$prefix/lib/"
}

# Header-only libraries come from the machine's -dev packages, linked into the prefix one folder
# each (never all of /usr/include, whose C library would shadow emscripten's).
host_headers() {
  mkdir -p "$prefix/host/include"
  for d in nlohmann boost spdlog fmt CLI; do
    [ -d "/usr/include/$d" ] || die "/usr/include/$d missing: run scripts/install-deps.sh"
    ln -sfn "/usr/include/$d" "$prefix/host/include/$d"
  done
}

mkdir -p "$prefix/lib" "$prefix/include"
# SDL2's configure checks are known for the versions of this Debian release: preloaded, not run.
sdl_checks=()
if [ "$(basename "$(src libsdl2)")" = SDL2-2.26.5 ] && emcc --version | head -1 | grep -q ' 3\.1\.6 '; then
  sdl_checks=(-C "$root/scripts/web/sdl2-2.26.5-emscripten-3.1.6.cmake")
fi
step sdl2 cmake_lib sdl2 libsdl2 "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
step box2d cmake_lib box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
step freetype cmake_lib freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step sdl2_ttf cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The atlas pages are WebP: SDL_image reads them through libwebp (single-threaded, no SIMD).
step webp cmake_lib webp libwebp -DWEBP_USE_THREAD=OFF -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
  -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
  -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF
step sdl2_image_webp cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=ON
step sdl2_mixer cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
step sqlite sqlite_lib
step nettle nettle_lib
host_headers
[ "${1:-}" = "--deps-only" ] && exit 0

# --- the game ---
say "building the game into $out"
start=$SECONDS
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release "$emulator" "-DSF_WEB_PREFIX=$prefix" \
  -DSF_GENERATE_ASSETS=OFF "-DSF_ASSET_DIR=$assets" -DSF_BENCH=OFF >"$log/game-configure.log" ||
  { tail -20 "$log/game-configure.log" >&2; die "configuring the game failed"; }
cmake --build "$out" -j "$jobs" --target stormfang
say "game built in $((SECONDS - start)) s: $out/index.html"
