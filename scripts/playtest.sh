#!/usr/bin/env bash
# Measures how far a player with human limits gets: the bot plays seeded games (torreta
# --autoplay, each from a fresh store) at three skills, a casual player, a good one and a
# perfect aim with a human's reaction, and the table of the levels reached and of what ended
# the games is written to docs/PLAYTEST.md. A benchmark-style run of some minutes, not part of
# the test command. Usage: scripts/playtest.sh [BUILD_DIR] [GAMES]  (defaults: build, 200)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
games=${2:-200}
jobs=${TORRETA_JOBS:-$(nproc)}
binary=$build/torreta
out=docs/PLAYTEST.md
[ -x "$binary" ] || { echo "no game at $binary: build it first (cmake --build $build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

skills=(casual good perfect)
chunk=10
started=$(date +%s)
# Each job plays a run of seeds at one skill; the runs spread over the machine's cores.
for skill in "${skills[@]}"; do
  for ((first = 1; first <= games; first += chunk)); do
    echo "$skill $first $((games - first + 1 < chunk ? games - first + 1 : chunk))"
  done
done | xargs -P "$jobs" -L 1 sh -c \
  '"$0" --autoplay --skill "$2" --seed "$3" --games "$4" 2>/dev/null | grep -v "\"summary\"" >"$1/$2-$3.jsonl"' \
  "$binary" "$work"
seconds=$(($(date +%s) - started))

# field NAME: the value of a number or string field of the JSON lines on standard input.
field() { sed -n "s/.*\"$1\":\"\{0,1\}\([^,\"}]*\).*/\1/p"; }

summary_row() {  # summary_row SKILL
  local lines="$work/$1.all"
  local levels
  levels=$(field level <"$lines" | sort -n)
  local n
  n=$(echo "$levels" | wc -l)
  rank() { echo "$levels" | sed -n "$(awk -v n="$n" -v f="$1" 'BEGIN { r = int(n * f); if (r < n * f) r++; if (r < 1) r = 1; print r }')p"; }
  local ends
  ends=$(field endedBy <"$lines")
  count() { echo "$ends" | grep -cx "$1" || true; }
  local level_of_skill
  level_of_skill=$(field skill <"$lines" | head -n 1)
  printf '| %s (%s) | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$1" "$level_of_skill" "$n" \
    "$(rank 0.5)" "$(rank 0.1)" "$(rank 0.9)" "$(echo "$levels" | tail -n 1)" \
    "$(field points <"$lines" | awk '{ s += $1 } END { printf "%.0f", s / NR }')" \
    "$(field accuracy <"$lines" | awk '{ s += $1 } END { printf "%.1f%%", 100 * s / NR }')" \
    "$(field gameSeconds <"$lines" | awk '{ s += $1 } END { printf "%.1f", s / NR / 60 }')" \
    "$(count bullets)" "$(count bombs)" "$(count 'boss bombs')" "$(count 'side bombers')" "$(count 'time limit')"
}

# A sentence a skill: the median against the bar of level 5, the threat that ended most games,
# and how many ended at a boss level (10, 20, ...) under the boss's bombs.
reading() {  # reading SKILL
  local lines="$work/$1.all" n median top top_count boss
  n=$(wc -l <"$lines")
  median=$(field level <"$lines" | sort -n | sed -n "$(((n + 1) / 2))p")
  read -r top_count top < <(field endedBy <"$lines" | sort | uniq -c | sort -rn | head -n 1)
  boss=$(awk '/"endedBy":"boss bombs"/ { if (match($0, /"level":[0-9]+/)) { l = substr($0, RSTART + 8, RLENGTH - 8); if (l % 10 == 0) c++ } } END { print c + 0 }' "$lines")
  echo "- $1: median level $median ($([ "$median" -ge 5 ] && echo "at or above" || echo "below") level 5);" \
    "$top_count of $n games ended by $top; $boss ended at a boss level under the boss's bombs."
}

for skill in "${skills[@]}"; do cat "$work/$skill"-*.jsonl | sort -t: -k2 -n >"$work/$skill.all"; done
max_level=$(cat "$work"/*.all | field level | sort -n | tail -n 1)

{
  cat <<HEADER
# Playtest: how far a player gets

Made by \`scripts/playtest.sh\` ($games games per skill, seeds 1 to $games, $seconds s on $jobs
cores); do not edit by hand. Each game is \`torreta --autoplay --skill K --seed S\`: the bot plays
a new game from a fresh store through the player's controls, seeing only the screen and the
radar, with a reaction of 0.25 s, a thumb that moves the knob at most 6 throws a second, bursts
of 0.45 s and a pause between them. The skill scales its aim noise (3 degrees each way at 0, none
at 1), the aim it fires on (0.4 to 1.6 degrees beyond the target's own size) and the pause
between bursts (0.25 to 0.75 s). A game is stopped after an hour of play ("time limit").

## Levels reached

| skill | games | median | 10th pct | 90th pct | best | mean points | accuracy | mean game (min) | ended by bullets | by bombs | by boss bombs | by side bombers | time limit |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
HEADER
  for skill in "${skills[@]}"; do summary_row "$skill"; done
  cat <<TABLE

"Ended by" names what took the last life: the planes' gunfire, a plane's bomb, the boss's bombs,
or a side bomber's bomb reaching the cabin.

## Games per level reached

| level | ${skills[0]} | ${skills[1]} | ${skills[2]} |
|---|---|---|---|
TABLE
  for ((level = 1; level <= max_level; ++level)); do
    row="| $level"
    for skill in "${skills[@]}"; do row="$row | $(field level <"$work/$skill.all" | grep -cx "$level" || true)"; done
    echo "$row |"
  done
  echo
  echo "## Reading the table"
  echo
  for skill in "${skills[@]}"; do reading "$skill"; done
} >"$out"
echo "wrote $out ($seconds s)"
