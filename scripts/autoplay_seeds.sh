#!/usr/bin/env bash
# One job of an auto-play batch shared out among processes or machines (GNU parallel, see the README): plays the
# tester headless with the batch seeds FIRST to FIRST+COUNT-1 and writes their report to OUT; the options after
# OUT go to the tester (--stage, --stages, --runs, --watchdog). Reports of disjoint seed ranges merge with
# devtools/merge_autoplay_reports into the report of one process that played them all.
#   scripts/autoplay_seeds.sh FIRST COUNT OUT [tester options]
# TESSALOOM names the tester (default build/release/app/tessaloom).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ] || ! [[ $1 =~ ^[0-9]+$ && $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/autoplay_seeds.sh FIRST COUNT OUT [tester options]" >&2
  exit 2
fi
first=$1 count=$2 out=$3
shift 3
seeds=$(seq -s, "$first" $((first + count - 1)))
mkdir -p "$(dirname -- "$out")"
"${TESSALOOM:-build/release/app/tessaloom}" --scene Threematch_Auto --headless --seeds "$seeds" --report "$out" "$@" \
  >/dev/null
