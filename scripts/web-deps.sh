#!/usr/bin/env bash
# Installs the browser build's tools (Debian's emscripten, Chromium, Node.js) and builds the
# libraries the game links (SDL2, Bullet, SQLite, Dear ImGui) with emscripten from Debian's
# source packages, at the same versions the desktop build uses. The libraries go into a cache
# folder outside the clone, keyed by the emscripten version, the package versions and this
# script, so a second run (or a fresh clone on the same machine) rebuilds nothing.
# Prints the folder holding include/ and lib/ as its last line.
#
#   TORRETA_WEB_CACHE  cache folder (default: ${XDG_CACHE_HOME:-~/.cache}/torreta-web)
#   TORRETA_JOBS       parallel compile jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
script=$PWD/scripts/web-deps.sh

bash scripts/install-deps.sh >&2

packages=(emscripten chromium nodejs npm dpkg-dev tcl xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# A Node.js from elsewhere that already brings npm will do.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

cache=${TORRETA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torreta-web}
jobs=${TORRETA_JOBS:-$(nproc)}

# The source package and version behind each desktop library package.
declare -A source_of version_of
for dev in libsdl2-dev libbullet-dev libsqlite3-dev libimgui-dev; do
  read -r name version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$dev")
  source_of[$dev]=$name
  version_of[$dev]=$version
done
emcc_version=$(emcc --version | sed -n 1p)  # sed reads it all: no broken pipe for emcc
key=$(printf '%s\n' "$emcc_version" "${source_of[@]}" "${version_of[@]}" "$(sha256sum <"$script")" |
  sha256sum | cut -c 1-16)
prefix=$cache/libs-$key
# One build at a time: others sharing the cache wait for it, then find it done.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.done" ]; then
  touch "$prefix/.done"  # in use: kept by the clean-up below
  echo "$prefix"
  exit 0
fi

echo "Building the browser libraries into $prefix (once; later runs reuse them)" >&2
work=$cache/work-$key
# Other checkouts may still use builds for other versions: only those unused for a month go.
rm -rf "$work"
for old in "$cache"/libs-*; do
  [ -d "$old" ] && [ -n "$(find "$old" -maxdepth 1 -name .done -mtime +30)" ] && rm -rf "$old"
done
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# Source packages are fetched with a private apt state: deb-src lines derived from this
# machine's own apt sources for the Debian release, leaving the system's set-up untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
python3 - "$apt_dir/sources/debian.sources" <<'EOF'
import glob, re, sys

codename = ""
for line in open("/etc/os-release"):
    if line.startswith("VERSION_CODENAME="):
        codename = line.split("=", 1)[1].strip().strip('"')

def release_suite(suite):
    return re.sub(r"-(updates|security|backports)$", "", suite) == codename

stanzas = []
# One-line format: deb [options] URI suite components...
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        line = line.split("#", 1)[0].strip()
        m = re.match(r"deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.+)", line)
        if not m or not release_suite(m.group(3)):
            continue
        opts = (m.group(1) or "").strip("[] \t")
        signed = re.search(r"signed-by=(\S+)", opts)
        stanza = {"URIs": m.group(2), "Suites": m.group(3), "Components": m.group(4)}
        if signed:
            stanza["Signed-By"] = signed.group(1)
        stanzas.append(stanza)
# deb822 format: blank-line separated stanzas.
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for block in re.split(r"\n\s*\n", open(path).read()):
        fields = {}
        for line in block.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            name, value = line.split(":", 1)
            fields[name.strip()] = value.strip()
        if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no":
            continue
        suites = [s for s in fields.get("Suites", "").split() if release_suite(s)]
        if not suites or "URIs" not in fields:
            continue
        stanza = {"URIs": fields["URIs"], "Suites": " ".join(suites),
                  "Components": fields.get("Components", "main")}
        if "Signed-By" in fields:
            stanza["Signed-By"] = fields["Signed-By"]
        stanzas.append(stanza)
if not stanzas:
    sys.exit("no apt source for the Debian release '%s' found in /etc/apt" % codename)
with open(sys.argv[1], "w") as out:
    for s in stanzas:
        out.write("Types: deb-src\n" + "".join("%s: %s\n" % kv for kv in s.items()) + "\n")
EOF
apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_private[@]}" update -qq >&2
src=$work/src
mkdir -p "$src"
for dev in libsdl2-dev libbullet-dev libsqlite3-dev libimgui-dev; do
  (cd "$src" && apt-get "${apt_private[@]}" source -qq --download-only "${source_of[$dev]}=${version_of[$dev]}" >&2)
done
for dsc in "$src"/*.dsc; do
  (cd "$src" && dpkg-source --no-check -x "$dsc" >/dev/null)
done
sdl_src=$(echo "$src"/libsdl2-*/)
bullet_src=$(echo "$src"/bullet-*/)
sqlite_src=$(echo "$src"/sqlite3-*/)
imgui_src=$(echo "$src"/imgui-*/)

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emcc's minifier needs Debian's acorn
cflags=(-O2 -DNDEBUG -w)  # the libraries' own warnings are not ours to act on

# SDL2: video, audio, events and joysticks in the browser, without threads.
emcmake cmake -S "$sdl_src" -B "$work/sdl-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_RENDER=OFF >/dev/null
cmake --build "$work/sdl-build" -j "$jobs" >/dev/null
cmake --install "$work/sdl-build" >/dev/null

# The rest are plain compiles; run them side by side.
compile() {  # output.o source [flags...]
  local out=$1 source=$2
  shift 2
  em++ "${cflags[@]}" "$@" -c "$source" -o "$out"
}
objects=$work/objects
mkdir -p "$objects"
pending=()
queue() { pending+=("$*"); }

# Bullet: collision, dynamics and its maths library in single precision, from its unity files.
for unit in btLinearMathAll btBulletCollisionAll btBulletDynamicsAll; do
  queue "compile $objects/bullet-$unit.o $bullet_src/src/$unit.cpp -I$bullet_src/src"
done
# SQLite: the amalgamation is generated on the host (it needs tclsh), then compiled without
# threads; the settings store is its only user.
(cd "$work" && mkdir -p sqlite-host && cd sqlite-host && "$sqlite_src/configure" --disable-tcl >/dev/null &&
  make -j "$jobs" sqlite3.c >/dev/null)
cp "$work/sqlite-host/sqlite3.c" "$work/sqlite-host/sqlite3.h" "$objects/"
queue "emcc -O2 -DNDEBUG -w -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c $objects/sqlite3.c -o $objects/sqlite3.o"
# Dear ImGui's core: the game draws its lists with a renderer of its own, so no back end.
for unit in imgui imgui_draw imgui_tables imgui_widgets; do
  queue "compile $objects/imgui-$unit.o $imgui_src/$unit.cpp -I$imgui_src"
done
# stb_image_write, which Debian ships as a compiled library too (screenshots).
printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >"$objects/stb.c"
queue "emcc -O2 -DNDEBUG -isystem /usr/include/stb -c $objects/stb.c -o $objects/stb.o"
running=0
for command in "${pending[@]}"; do
  eval "$command" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n
  running=$((running - 1))
done

emar rcs "$prefix/lib/libBulletDynamics.a" "$objects/bullet-btBulletDynamicsAll.o"
emar rcs "$prefix/lib/libBulletCollision.a" "$objects/bullet-btBulletCollisionAll.o"
emar rcs "$prefix/lib/libLinearMath.a" "$objects/bullet-btLinearMathAll.o"
emar rcs "$prefix/lib/libsqlite3.a" "$objects/sqlite3.o"
emar rcs "$prefix/lib/libimgui.a" "$objects"/imgui-*.o
emar rcs "$prefix/lib/libstb.a" "$objects/stb.o"

mkdir -p "$prefix/include/bullet" "$prefix/include/imgui"
(cd "$bullet_src/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
cp "$objects/sqlite3.h" "$prefix/include/"
cp "$imgui_src"/*.h "$prefix/include/imgui/"
# Header-only libraries come straight from Debian's packages, kept apart from the host's
# other headers.
ln -s /usr/include/glm "$prefix/include/glm"
ln -s /usr/include/stb "$prefix/include/stb"

rm -rf "$work"
touch "$prefix/.done"
echo "$prefix"
