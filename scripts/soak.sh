#!/usr/bin/env bash
# Plays every packaged stage SOAK_RUNS times (default 50) under the sanitizer build, one test per stage run in
# parallel; prints one summary line per stage, every stuck run with its seed, and fails when any run got stuck
# or crashed. The full output is kept in build/test/soak.log.
set -uo pipefail
cd "$(dirname "$0")/.."
export SOAK_RUNS=${SOAK_RUNS:-50}
log=build/test/soak.log
ctest --preset test -R '^Packaged/StageSoak\.' -j "${SOAK_JOBS:-6}" --timeout 0 -V >"$log" 2>&1
status=$?
grep -oE '\[soak\] (stage|STUCK|NOT LOADED).*' "$log" | sort -t' ' -k3,3n -s
grep -E 'tests passed|tests failed' "$log"
exit $status
