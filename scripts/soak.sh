#!/usr/bin/env bash
# Plays every packaged stage SOAK_RUNS times (default 50) under the sanitizer build, one test per stage run in
# parallel (and once more with the goals met from the start, through bonus time); prints one summary line per stage, every stuck run with its seed, and fails when any run got stuck
# or crashed. The full output is kept in build/test/soak.log.
set -uo pipefail
cd "$(dirname "$0")/.."
export SOAK_RUNS=${SOAK_RUNS:-50}
log=build/test/soak.log
ctest --preset test -R '^Packaged/StageSoak\.' -j "${SOAK_JOBS:-6}" --timeout 0 -V >"$log" 2>&1
status=$?
grep -oE '\[soak\] (stage|bonus) +[0-9]+:.*' "$log" | sort -k2,2r -k3,3n
grep -oE '\[soak\] (STUCK|NOT LOADED) .*' "$log" 
grep -E 'tests passed|tests failed' "$log"
exit $status
