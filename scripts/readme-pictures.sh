#!/usr/bin/env bash
# The README's pictures: each stage from the player's eye (replaying
# examples/all-tasks.timeline from a fresh store), the main menu, the opening
# view, and the main screens from their moments in examples/screens/.
# Run after a build: scripts/readme-pictures.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build}/app/caretaker"
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT
shot() { printf -- '--screenshot %s:docs/%s.png ' "$1" "$2"; }
# Each moment faces the stage's things, just before the player works on them.
# shellcheck disable=SC2046
"$game" play --fixed-dt 0.02 --seconds 150 --store "$store/all.db" --input examples/all-tasks.timeline \
  $(shot 6.9 main-menu) \
  $(shot 24.4 stage-1-machine) $(shot 30.5 stage-1-clean) \
  $(shot 34.2 stage-2-seller) $(shot 42.5 stage-2-bench) \
  $(shot 53.6 stage-3-fence) $(shot 62.5 stage-3-built) \
  $(shot 69.8 stage-4-rubbish) \
  $(shot 86.2 stage-5-clean) \
  $(shot 114.25 stage-6-poster) \
  $(shot 124.2 stage-7-visitors) \
  $(shot 134.6 stage-8-building) \
  $(shot 149.0 stage-9-ground-floor) \
  --log-level warning >/dev/null
"$game" play --scene GamePlay --fixed-dt 0.02 --seconds 3 --store "$store/view.db" \
  --input docs/gameplay.timeline --screenshot 3:docs/gameplay.png --log-level warning >/dev/null
# A moment's own replay line (its third) names the scene, the time and the options.
for name in shop-decorations tool-panel pause-settings map daily-rewards wheel-prize quests touch-controls; do
  timeline="examples/screens/$name.timeline"
  line="$(sed -n 3p "$timeline")"
  at="$(sed -E 's/.*--seconds ([0-9.]+).*/\1/' <<<"$line")"
  scene="$(sed -E 's/.*--scene ([A-Za-z]+).*/\1/' <<<"$line")"
  controls=()
  if grep -q -- '--controls touch' <<<"$line"; then controls=(--controls touch); fi
  rm -f "$store/screen.db"
  "$game" play --scene "$scene" --fixed-dt 0.02 --seconds "$at" "${controls[@]}" --store "$store/screen.db" \
    --input "$timeline" --screenshot "$at:docs/$name.png" --log-level warning >/dev/null
done
