#!/usr/bin/env bash
# Paints docs/screenshots/*.png from the scripts in docs/screenshots/scripts/ through the sim:
# the build phase, an unpowered weapon, a drag with the cells it would get power on, a fight with many
# enemies, the hits of a boss fight, the card panel, victory, defeat, a tutorial step, the settings
# panel, a fight at the largest text size, and the battle and the deck in colour-safe colours.
#   tools/style/screenshots.sh [SIM]
set -euo pipefail
cd "$(dirname "$0")/../.."
sim=${1:-build/release/apps/sim/hexbastion-sim}
for name in build power drag fight hits cards victory defeat tutorial settings large-text; do
  "$sim" --script "docs/screenshots/scripts/$name.json" --screenshot "docs/screenshots/battle-$name.png"
done
# What tools/style/colour_check.py --sim checks: every weapon and the deck with colour-safe colours on.
for name in colour-safe-battle colour-safe-deck; do
  "$sim" --script "docs/screenshots/scripts/$name.json" --screenshot "docs/screenshots/$name.png"
done
