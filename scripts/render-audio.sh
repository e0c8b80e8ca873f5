#!/usr/bin/env bash
# Renders the game's audio patch from a score of its messages to a sound file, with a spectrogram and
# sox's statistics beside it, to hear or look at a change to the patch without playing.
#   scripts/render-audio.sh SCORE SECONDS OUT.wav
# SCORE is qlist text, one message a line: "<ms since the previous line> fromOF <selector> <args>;",
# for example "0 fromOF bpm 175;" then "343 fromOF monoMode 1 0.25 0 0.5;".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -ne 3 ]]; then
    echo "usage: $0 SCORE SECONDS OUT.wav" >&2
    exit 2
fi
score=$(realpath "$1")
seconds=$2
out=$(realpath -m "$3")
[[ -f "$score" ]] || { echo "$0: no score at $score" >&2; exit 1; }
[[ "$seconds" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "$0: SECONDS must be a number, not '$seconds'" >&2; exit 1; }
# pd splits its -send message at spaces, so the paths must not hold any.
[[ "$score$out" != *[[:space:]]* ]] || { echo "$0: the score and output paths must not contain spaces" >&2; exit 1; }
pd -nogui -batch -nosound -nrt -noprefs -stderr \
    -open "$root/bundle/zellMorvo_/audio/zellmorvo.pd" -open "$root/tests/engine/data/render_harness.pd" \
    -send "zm_render $seconds $out $score"
sox "$out" -n spectrogram -x 1200 -y 400 -o "${out%.*}.png"
sox "$out" -n stat 2>&1 | grep -E "Length|Maximum amplitude|Minimum amplitude|RMS +amplitude"
echo "wrote $out and ${out%.*}.png"
