#!/usr/bin/env bash
# Screenshots of each stage from the player's eye, of the main menu and of the
# map, as the README shows them. Replays examples/all-tasks.timeline from a
# fresh store; run after a build: scripts/stage-shots.sh [build dir]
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
  $(shot 115.5 stage-6-poster) \
  $(shot 124.2 stage-7-visitors) \
  $(shot 134.6 stage-8-building) \
  $(shot 149.0 stage-9-ground-floor) \
  --log-level warning >/dev/null
"$game" play --scene GamePlay --fixed-dt 0.02 --seconds 8 --store "$store/map.db" \
  --input examples/screens/map.timeline --screenshot 7:docs/map.png --log-level warning >/dev/null
