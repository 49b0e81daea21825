#!/usr/bin/env bash
# Fails when a source file includes a header of a folder at or above its own layer, unless that edge is listed.
# The layer order and the allowed edges are in scripts/layers.txt (its head says how to read it).
# Usage: scripts/check-layers.sh [source root] [layers file]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
layers=${2:-$root/scripts/layers.txt}
cd "$root"

# Folders that have a layer, the lowest first, as "folder layer" lines.
mapfile -t folders < <(awk '
  /^\[order\]/ { section = "order"; next }
  /^\[/        { section = ""; next }
  section == "order" && NF && $1 !~ /^#/ { n++; for (i = 1; i <= NF; i++) print $i, n }' "$layers")
dirs=$(for f in "${folders[@]}"; do d=${f% *}; d=${d%%/*}; [ -d "$d" ] && echo "$d"; done | sort -u)

# Every quoted include of those folders, as "file<TAB>header".
# shellcheck disable=SC2086
grep -rHE --include='*.h' --include='*.cpp' --include='*.hpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $dirs \
  | sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1\t\2/' \
  | awk -F'\t' -v layersfile="$layers" '
    function key(path,   best, k) {           # the longest listed folder that holds path
      best = ""
      for (k in layer) if ((path == k || index(path, k "/") == 1) && length(k) > length(best)) best = k
      return best
    }
    BEGIN {
      while ((getline line < layersfile) > 0) {
        sub(/#.*/, "", line)
        if (line ~ /^\[order\]/) { section = "order"; continue }
        if (line ~ /^\[allow\]/) { section = "allow"; continue }
        if (line ~ /^\[/) { section = ""; continue }
        if (line !~ /[^[:space:]]/) continue
        if (section == "order") { n++; m = split(line, w, /[[:space:]]+/); for (i = 1; i <= m; i++) if (w[i] != "") layer[w[i]] = n }
        if (section == "allow") {
          gsub(/[[:space:]]+/, " ", line); sub(/^ /, "", line); sub(/ $/, "", line)
          allowed[line] = 0; order[++na] = line
        }
      }
    }
    {
      from = key($1); to = key($2)
      if (from == "" || to == "" || from == to || layer[to] < layer[from]) next
      edge = from " -> " $2
      if (edge in allowed) { allowed[edge]++; next }
      printf "%s: includes %s (%s is not below %s)\n", $1, $2, to, from
      bad++
    }
    END {
      for (i = 1; i <= na; i++) if (allowed[order[i]] == 0) {
        printf "%s: listed edge \"%s\" is no longer used; take it off the list\n", layersfile, order[i]
        bad++
      }
      if (bad) { printf "%d layer fault(s): include only lower folders, or call up through an interface the lower folder owns\n", bad; exit 1 }
      printf "layers: every include goes down or is listed (%d listed edges)\n", na
    }'
