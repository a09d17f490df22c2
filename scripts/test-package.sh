#!/usr/bin/env bash
# Makes the Debian package (scripts/package.sh) and checks it as an installed game: its file
# list, the menu entry and the metainfo through their validators, the icons' sizes, the manual
# page against --help, the game installed into a scratch root run headless from its menu
# entry's command, then moved elsewhere, then with its data folder or settings folder broken,
# and lintian without errors.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(bash scripts/package.sh | tail -n 1)
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

echo "Checking $deb"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for path in /usr/games/torreta /usr/share/torreta/fonts/DejaVuSans-Bold.ttf \
  /usr/share/applications/torreta.desktop /usr/share/icons/hicolor/scalable/apps/torreta.svg \
  /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/torreta.png \
  /usr/share/metainfo/org.torreta.Torreta.metainfo.xml /usr/share/man/man6/torreta.6.gz \
  /usr/share/doc/torreta/copyright /usr/share/doc/torreta/changelog.gz; do
  grep -qxF "$path" "$work/files" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libsdl2-2.0-0 libopenal1 libc6 fonts-dejavu-core; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/torreta.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# With the web address of docs/screenshots given, the metainfo lists its pictures and still
# validates (a configure alone writes it).
cmake -S . -B "$work/with-screenshots" -DTORRETA_TESTS=OFF -DTORRETA_BENCH=OFF \
  -DTORRETA_SCREENSHOT_URL=https://example.org/torreta/screenshots >/dev/null
appstreamcli validate --no-net "$work"/with-screenshots/install/*.metainfo.xml >/dev/null ||
  fail "the metainfo with screenshots does not validate"
[ "$(grep -c '<image type="source"' "$work"/with-screenshots/install/*.metainfo.xml)" -ge 4 ] ||
  fail "the metainfo lists too few screenshots"
for size in 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/torreta.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a $size-pixel PNG"
done

# The manual page renders without warnings and holds every option of --help.
game=$root/usr/games/torreta
manual=$work/torreta.txt
MANWIDTH=100 man --warnings -l "$root/usr/share/man/man6/torreta.6.gz" >"$manual" 2>"$work/man.err"
[ ! -s "$work/man.err" ] || fail "the manual page has warnings: $(cat "$work/man.err")"
for option in $("$game" --help | grep -oE '^  --[a-z-]+'); do
  grep -qE -- "^ +$option( |$)" "$manual" || fail "the manual page lacks $option"
done

# Started as the menu entry starts it (its Exec line on the PATH, from another folder), the
# installed game prints its version and plays a second headless, its settings in the XDG place.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/torreta.desktop")
run_entry() { (cd / && PATH="$root/usr/games:$PATH" XDG_DATA_HOME="$work/xdg" $exec_line "$@"); }
[ "$(run_entry --version)" = "torreta $version" ] || fail "--version does not print 'torreta $version'"
run_entry --headless --seconds 1 >"$work/dump.json" || fail "the installed game failed headless"
grep -q '"scene"' "$work/dump.json" || fail "the headless run printed no dump"
[ -f "$work/xdg/torreta/settings.db" ] || fail "no settings.db in \$XDG_DATA_HOME/torreta"
echo "installed game: $(run_entry --version), a headless second played"

# Moved to another folder, the tree still runs.
mv "$root/usr" "$work/moved"
"$work/moved/games/torreta" --headless --seconds 1 --data-dir "$work/moved-settings" >/dev/null ||
  fail "the moved installation does not run"

# A data folder missing from the installation, and a settings folder the game cannot write in:
# a message naming the folder and exit code 1.
expect_exit_one() {  # expect_exit_one FOLDER COMMAND...
  local folder=$1 status=0
  shift
  "$@" >/dev/null 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "exit code $status, not 1, for $*"
  grep -qF "'$folder'" "$work/err" || fail "the message does not name $folder: $(cat "$work/err")"
}
mkdir -p "$work/locked"
chmod a-w "$work/locked"
if touch "$work/locked/probe" 2>/dev/null; then
  locked=/proc/self  # permissions do not stop root: a folder of the kernel's does
else
  locked=$work/locked
fi
expect_exit_one "$locked" "$work/moved/games/torreta" --headless --seconds 0 --data-dir "$locked"
mv "$work/moved/share/torreta" "$work/torreta-data"
expect_exit_one "$work/moved/share/torreta" "$work/moved/games/torreta" --headless --seconds 0 \
  --data-dir "$work/moved-settings"

# lintian: no errors; its warnings and notes are listed.
lintian --fail-on error --display-level '>=warning' "$deb" ||
  fail "lintian found errors"
echo "package checks passed: $deb"
