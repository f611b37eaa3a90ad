#!/usr/bin/env bash
# The frame, scene-change and memory figures on the busiest home, briefly: fails only when one is several
# times over its target (test machines are slower and busier than a player's).
set -euo pipefail
exec "$1/bench" --check 8
