#!/usr/bin/env bash
# The same autoplayed session natively and as WebAssembly under node, side by side on the same machine:
# prints `ratio wasm_vs_native_autoplay <wasm seconds / native seconds>` and fails unless the two wrote a
# byte-identical report and profile.
#   scripts/web-autoplay-compare.sh [LEVELS] [SEED]   (defaults: 300 levels, seed 1)
# Needs both builds: cmake --build --preset default --target shatterlane, and the web preset's shatterlane.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-300}
seed=${2:-1}
native=build/default/app/shatterlane
wasm=build/web/app/shatterlane.js
for f in "$native" "$wasm"; do
  [ -f "$f" ] || { echo "web-autoplay-compare: $f is not built" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # name, command...
  local name=$1
  shift
  mkdir -p "$work/$name"
  local start end
  start=$(date +%s.%N)
  "$@" --headless --autoplay "$levels" --seed "$seed" --data-dir "$work/$name/data" --report "$work/$name/report.csv" \
    >"$work/$name/out.txt" 2>&1 || { echo "web-autoplay-compare: the $name run failed:" >&2; tail -n 5 "$work/$name/out.txt" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$start $end" >"$work/$name/time"
}
# Both at once, so a busy machine slows them alike.
run native "$native" &
native_pid=$!
run wasm node --no-experimental-fetch "$wasm" &
wasm_pid=$!
wait "$native_pid"
wait "$wasm_pid"

seconds() { awk '{ printf "%.2f", $2 - $1 }' "$work/$1/time"; }
echo "native $(seconds native) s, wasm $(seconds wasm) s for $levels levels (seed $seed)"
awk -v n="$(seconds native)" -v w="$(seconds wasm)" 'BEGIN { printf "ratio wasm_vs_native_autoplay %.3f\n", w / n }'
status=0
for f in report.csv data/Prog/SData.json; do
  if cmp -s "$work/native/$f" "$work/wasm/$f"; then
    echo "identical: $f ($(wc -c <"$work/native/$f") bytes)"
  else
    echo "DIFFERENT: $f" >&2
    status=1
  fi
done
exit $status
