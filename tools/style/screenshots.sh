#!/usr/bin/env bash
# Paints docs/screenshots/*.png from the scripts in docs/screenshots/scripts/ through the sim:
# the build phase, an unpowered weapon, a drag with the cells it would get power on, a fight with many
# enemies, the hits of a boss fight, the card panel, victory, defeat, a tutorial step, the settings
# panel and a fight at the largest text size.
#   tools/style/screenshots.sh [SIM]
set -euo pipefail
cd "$(dirname "$0")/../.."
sim=${1:-build/release/apps/sim/hexbastion-sim}
for name in build power drag fight hits cards victory defeat tutorial settings large-text; do
  "$sim" --script "docs/screenshots/scripts/$name.json" --screenshot "docs/screenshots/battle-$name.png"
done
