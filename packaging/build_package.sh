#!/bin/sh
# Builds the Debian package as a distribution builds it: in a tree of its own,
# with the hardening flags of dpkg-buildflags, the programs in /usr/games and
# neither tests nor benchmarks. Prints the package's path on standard output,
# the build's messages on standard error.
# Usage: build_package.sh BUILD_DIR [CMAKE_OPTION ...]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift

# Every hardening feature, immediate binding (BIND_NOW) included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

mkdir -p "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_BINDIR=games -DVELUMI_VOICE_INSTALL_DIR=lib/games/velumi \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    "$@" >"$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log" >&2; exit 1; }
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" --target velumi_shipped >&2
rm -f "$build_dir"/velumi_*.deb
(cd "$build_dir" && cpack -G DEB >cpack.log 2>&1) || { cat "$build_dir/cpack.log" >&2; exit 1; }
find "$build_dir" -maxdepth 1 -name 'velumi_*.deb'
