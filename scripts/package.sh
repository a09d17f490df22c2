#!/usr/bin/env bash
# Makes the Debian package build-package/torreta_<version>_<arch>.deb: a Release build of the
# game alone (no tests, no benchmarks) with Debian's build flags, installed by CPack into /usr
# (the executable in /usr/games, as Debian keeps games),
# its library dependencies worked out by dpkg-shlibdeps. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build-package
jobs=${TORRETA_JOBS:-$(nproc)}
# Debian's hardening and optimisation flags, as a package built by dpkg-buildpackage gets them.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# The manual page's date is the release's, not the day of the build.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l data/debian/changelog -STimestamp)
export SOURCE_DATE_EPOCH
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DTORRETA_PACKAGE=ON \
  -DTORRETA_FRONTEND=ON -DTORRETA_TESTS=OFF -DTORRETA_BENCH=OFF -DTORRETA_FUZZ=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target torreta torreta_install_files
# A package of an older version left in the folder must not be mistaken for this one.
rm -f "$build"/torreta_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/torreta_*.deb
