#!/usr/bin/env bash
# The frame, scene-change and memory figures on the busiest home, briefly: a time fails only when it is several
# times over its target (test machines are slower and busier than a player's); memory is held to its target.
set -euo pipefail
exec "$1/bench" --check 8
