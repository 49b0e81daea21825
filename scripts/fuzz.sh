#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for a bounded time, several at once, each on its seed corpus, its kept
# regression inputs and the corpus it grew on earlier runs (with its dictionary of tokens, fuzz/dict/, if any); prints the executions of each and fails when any
# target found a fault (the input is kept under build/fuzz/artifacts/<target>/).
#   scripts/fuzz.sh SECONDS       FUZZ_JOBS (default 6) targets at once; FUZZ_SEED fixes the fuzzers' seed.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-6}
bin=build/fuzz/fuzz
out=build/fuzz/run
mkdir -p "$out/logs"
export TL_FUZZ_SCRATCH
TL_FUZZ_SCRATCH=$(mktemp -d)
trap 'rm -rf "$TL_FUZZ_SCRATCH"' EXIT

targets=()
for f in "$bin"/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f")"); done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin (build the 'fuzz' preset first)" >&2
  exit 1
fi

run_one() {
  local target=$1 name=${1#fuzz_}
  local corpus="$out/corpus/$name" artifacts="$out/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  local dirs=("$corpus")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  # Inputs that once made a target fail are each run once, first, whatever the time limit.
  local kept=()
  [ -d "fuzz/regressions/$name" ] && mapfile -t kept < <(find "fuzz/regressions/$name" -type f | sort)
  : >"$out/logs/$name.log"
  echo ${#kept[@]} >"$out/logs/$name.kept"
  if [ ${#kept[@]} -gt 0 ] && ! "$bin/$target" "${kept[@]}" >>"$out/logs/$name.log" 2>&1; then
    echo 1 >"$out/logs/$name.rc"
    return
  fi
  local extra=()
  [ -n "${FUZZ_SEED:-}" ] && extra+=("-seed=$FUZZ_SEED")
  [ -f "fuzz/dict/$name.dict" ] && extra+=("-dict=fuzz/dict/$name.dict")
  "$bin/$target" "${extra[@]}" -use_value_profile=1 -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "${dirs[@]}" >>"$out/logs/$name.log" 2>&1
  echo $? >"$out/logs/$name.rc"
}
export -f run_one
export bin out seconds

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  rc=$(cat "$out/logs/$name.rc" 2>/dev/null || echo 1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$name.log" | tail -1)
  kept=$(cat "$out/logs/$name.kept" 2>/dev/null || echo 0)
  if [ "$rc" -eq 0 ]; then
    printf '  %-16s %12s executions  ok (%s kept inputs)\n' "$name" "${execs:-?}" "$kept"
  else
    printf '  %-16s %12s executions  FAILED (log: %s)\n' "$name" "${execs:-?}" "$out/logs/$name.log"
    grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$out/logs/$name.log" | head -8 | sed 's/^/      /'
    failed=1
  fi
done
exit $failed
