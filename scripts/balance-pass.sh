#!/usr/bin/env bash
# The balancing pass: LEVELS autoplayed levels of a new profile on three seeds and both styles of play, all
# six sessions at once in their own processes; each session's summary, report, and one plot per seed with
# both styles (the strong session drawn with the casual one beside it) land in OUT.
#   scripts/balance-pass.sh [LEVELS] [OUT]   (defaults: 500 levels, /tmp/balance)
# Needs the game: cmake --build --preset default --target shatterlane.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-500}
out=${2:-/tmp/balance}
game=build/default/app/shatterlane
[ -x "$game" ] || { echo "balance-pass: $game is not built" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/*.done
pids=()
for style in casual strong; do
  for seed in 1 2 3; do
    name=$style$seed
    rm -rf "$out/$name.data"
    # The strong sessions wait for their seed's casual report to draw it beside them.
    (
      if [ "$style" = strong ]; then
        while [ ! -f "$out/casual$seed.done" ]; do sleep 0.2; done
        beside=(--plot "$out/both$seed.svg" --plot-beside "$out/casual$seed.csv")
      else
        beside=()
      fi
      # A session that runs away (a level with thousands of shards) stops at 3 GB instead of
      # taking the shared machine's memory.
      ulimit -v 3000000
      # A session that gives up still marks itself done, or its strong partner would wait for ever.
      rc=0
      "$game" --headless --autoplay "$levels" --seed "$seed" --autoplay-style "$style" \
        --data-dir "$out/$name.data" --report "$out/$name.csv" "${beside[@]}" 2>/dev/null |
        sed -n '/^Autoplay:/,$p' >"$out/$name.txt" || rc=$?
      touch "$out/$name.done"
      exit $rc
    ) &
    pids+=($!)
  done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for style in strong casual; do
  for seed in 1 2 3; do
    echo "== $style, seed $seed"
    cat "$out/$style$seed.txt"
  done
done
exit $status
