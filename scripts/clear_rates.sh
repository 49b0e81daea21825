#!/usr/bin/env bash
# Plays every packaged stage RUNS times (default 200) with the auto-play tester of the release build, in JOBS
# processes (default 4, one range of stages each), and checks each stage's clear rate against its place on the
# map: stage n should clear about 98 - 38 (n - 1) / 51 per cent of its runs (the first stages nearly always, a
# gentle rise in difficulty after), within BAND points (default 15); the first three stages at least 90 per cent
# and no stage under 5. Prints the table (stage, moves, clear rate, target) and fails when a stage is off.
#   scripts/clear_rates.sh [SEED]     RUNS, JOBS, BAND from the environment; TESSALOOM names the tester
set -uo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1}
runs=${RUNS:-200}
jobs=${JOBS:-4}
band=${BAND:-15}
tester=${TESSALOOM:-build/release/app/tessaloom}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
stages=$(find assets/Data/Stage -maxdepth 1 -name '[0-9]*.txt' | sed 's|.*/||; s|\.txt||' | sort -n | tail -1)
[ -n "$stages" ] || { echo "no packaged stages" >&2; exit 1; }
per=$(((stages + jobs - 1) / jobs))
for ((first = 1; first <= stages; first += per)); do
  count=$((first + per - 1 > stages ? stages - first + 1 : per))
  "$tester" --scene Threematch_Auto --headless --seed "$seed" --stage "$first" --stages "$count" --runs "$runs" \
    --report "$out/$first.json" >"$out/$first.txt" 2>&1 &
done
wait
cat "$out"/*.txt | grep -E '^stage [0-9]+:' | sort -t' ' -k2,2n | while read -r _ n _ _ cleared _; do
  moves=$(grep -o '"limit_Move": [0-9]*' "assets-src/Stage/${n%:}.json" | grep -o '[0-9]*$')
  echo "${n%:} $cleared $moves"
done | awk -v runs="$runs" -v band="$band" '
  { n = $1; rate = 100 * $2 / runs; target = 98 - 38 * (n - 1) / 51; off = rate - target
    bad = (off > band || off < -band || rate < 5 || (n <= 3 && rate < 90))
    printf "%3d  moves %2d  clears %5.1f %%  target %4.1f %%%s\n", n, $3, rate, target, bad ? "  OFF" : ""
    failed += bad; total++ }
  END { printf "%d stages, %d off their place on the map\n", total, failed; exit failed > 0 }'
