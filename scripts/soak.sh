#!/usr/bin/env bash
# Plays every packaged stage SOAK_RUNS times (default 50) under the sanitizer build, one test per stage, several
# at once, and as many times again with the goals met from the start (bonus time to the clear); beside them the
# whole game SOAK_GAME_RUNS times (default 10), from a fresh install or further along the map, seeded players at
# the screens and boards.
# Prints one summary line per stage and per game run, the game's summary (screens visited, stuck runs), every
# stuck run with its seed, the known faults seen and the stages never cleared; fails when a run got stuck or
# crashed.
# The full output is kept in build/test/soak.log; SOAK_BASE picks another family of seeds.
set -uo pipefail
cd "$(dirname "$0")/.."
export SOAK_RUNS=${SOAK_RUNS:-50}
export SOAK_GAME_RUNS=${SOAK_GAME_RUNS:-10}
log=build/test/soak.log
ctest --preset test -R '^(Packaged/StageSoak|GameSoak)\.' -j "${SOAK_JOBS:-6}" --timeout 0 -V >"$log" 2>&1
status=$?
grep -oE '\[soak\] (stage|bonus) +[0-9]+:.*' "$log" | sort -k2,2r -k3,3n
grep -oE '\[soak\] game( seed [0-9]+|: runs).*' "$log"
grep -oE '\[soak\] (STUCK|NOT LOADED|NEVER CLEARED) .*' "$log"
grep -oE '\[soak\] KNOWN .*' "$log" | sed -E 's/ seed [0-9]+:/:/; s/\(.*//' | sort | uniq -c | sort -rn | head -20
grep -E 'tests passed|tests failed' "$log"
exit $status
