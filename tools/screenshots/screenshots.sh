#!/usr/bin/env bash
# Pictures of every screen of the game at every window size the settings offer, made by the game itself: each run replays an
# input script (--events) with a fixed step and writes its last frame (--screenshot). Only the high-score
# screen, which needs a connected platform, comes from the menu tool (tools/menushot).
#
#   tools/screenshots/screenshots.sh [--readme] [OUT_DIR]
#
# OUT_DIR defaults to build/screenshots/; ZM_SIZES="800x600 1920x1080" makes only those sizes. With --readme
# it also copies the pictures that the README shows, at 800x600 and 1920x1080, into docs/screenshots/. Needs a built game (scripts/build.sh; ZM_BUILD_DIR names another build folder); without a
# display it runs itself under xvfb-run. Every run plays in a fresh documents folder whose save file chooses the
# window size, so the player's own save is never touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZM_BUILD_DIR:-$root/build}
game=$build/zellmorvo
args=("$@")

readme=0
if [[ "${1:-}" == "--readme" ]]; then
    readme=1
    shift
fi
out=${1:-$build/screenshots}

if [[ ! -x "$game" ]]; then
    echo "screenshots: no game at $game (run scripts/build.sh first)" >&2
    exit 1
fi
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "${args[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Input scripts are written in window pixels; each screen's script is an awk program over W and H (the window
# size), R (the game's scale, W / 320) and B (the play screen's bar scale, the smaller of R and H / 240) with
# helpers for a tap, a drag and a key.
helpers='
function px(v) { return sprintf("%d", v + 0.5) }
function tap(f, x, y) { print f " down " px(x) " " px(y) " 0"; print f + 1 " up " px(x) " " px(y) " 0" }
function key(f, k) { print f " key " k }
# A drag as a finger makes it: down, two moves on the way, a pause at the end, up.
function drag(f, x0, y0, x1, y1) {
    print f " down " px(x0) " " px(y0) " 0"
    print f + 2 " move " px((x0 + x1) / 2) " " px((y0 + y1) / 2) " 0"
    print f + 4 " move " px(x1) " " px(y1) " 0"
    print f + 6 " move " px(x1) " " px(y1) " 0"
    print f + 8 " up " px(x1) " " px(y1) " 0"
}
# The menus: the Play button sits on the middle of the ground band.
function groundBand(plusOne) { return H * 320 / 480 * 365 / 768 + plusOne }
function playX() { return W / 2 }
function playY() { return H - groundBand(1) / 2 }
# The play screen: the room-type buttons in equal columns along the bottom, the hotel (60 x 120 design units)
# on the ground line, which the start view shows 97 units above the bottom.
function typeX(i, n) { return W / n * (i + 0.5) }
function typeY() { return H - 35 * B }
function beside(side) { return W / 2 + side * 60 * R }
function groundFloorY() { return H - 97 * B - 30 * R }
# The win panel (scaled by H / 1024, centred): its next, replay and level-selection regions.
function winNextX() { return W / 2 + 0.1833 * H }
function winRegionY() { return 0.3516 * H }
BEGIN { R = W / 320; B = H / 240 < R ? H / 240 : R }
'

# At most ZM_JOBS pictures are made at once.
waitForSlot() {
    while (($(jobs -rp | wc -l) >= ${ZM_JOBS:-4})); do
        wait -n || true
    done
}

# shot NAME FRAMES "GAME OPTIONS" 'AWK EVENTS': one picture, made in the background.
shot() {
    local name=$1 frames=$2 options=$3 events=$4
    local docs=$work/docs-$name-$size
    mkdir -p "$docs"
    printf 'return { fullscreen=1, resolution=%d }\n' "$resolution" >"$docs/storage.lua"
    awk -v W="$width" -v H="$height" "$helpers BEGIN { $events }" >"$work/$name-$size.events"
    waitForSlot
    # shellcheck disable=SC2086 # options are words
    ZELLMORVO_DOCS=$docs ZELLMORVO_BUNDLE=$build/bundle "$game" --fixed-step --no-audio --frames "$frames" \
        --events "$work/$name-$size.events" --screenshot "$out/$name-$size.png" $options \
        >"$work/$name-$size.log" 2>&1 || echo "$name-$size" >>"$work/failed" &
}

# The high-score screen is reached only while the platform is connected, which this build never is: the menu
# tool draws it over a stand-in connected platform instead.
highscores() {
    local menushot=$build/tools/menushot/zm_menushot
    if [[ ! -x "$menushot" ]]; then
        echo "screenshots: no $menushot: no picture of the high-score screen" >&2
        return
    fi
    waitForSlot
    "$menushot" "$build/bundle" highscores 1 "$size" "$out/high-scores-$size.png" >"$work/high-scores-$size.log" 2>&1 ||
        echo "high-scores-$size" >>"$work/failed" &
}

# Index into the game's table of window resolutions, then the size: every size the settings page offers.
resolutions=("0 800 600" "1 1024 768" "2 1280 720" "3 1280 800" "4 1280 1024" "5 1600 1200" "6 1920 1080" "7 1920 1200")
for entry in "${resolutions[@]}"; do
    read -r resolution width height <<<"$entry"
    size=${width}x${height}
    if [[ -n "${ZM_SIZES:-}" && " $ZM_SIZES " != *" $size "* ]]; then
        continue
    fi

    shot title 60 "" ''
    shot settings 120 "" 'tap(30, W / 5, playY())'
    shot world-select 130 "" 'tap(30, playX(), playY())'
    shot level-select 220 "" 'tap(30, playX(), playY()); tap(120, playX(), playY())'
    highscores
    shot story-card 60 "--level 1_0" ''
    shot level 700 "--level 2_3" '
        tap(20, W / 2, H / 3)
        drag(30, typeX(0, 4), typeY(), beside(1), groundFloorY())
        drag(120, typeX(1, 4), typeY(), beside(-1), groundFloorY())'
    shot pause 200 "--level 1_2" '
        tap(20, W / 2, H / 3)
        drag(30, typeX(0, 2), typeY(), beside(1), groundFloorY())
        key(150, 27)'
    shot win 600 "--level 1_0 --quick-win" '
        tap(20, W / 2, H / 3)
        drag(30, typeX(0, 1), typeY(), beside(1), groundFloorY())'
    shot lose 1900 "--level 1_0" '
        tap(20, W / 2, H / 3)
        drag(30, typeX(0, 1), typeY(), beside(1), groundFloorY())'
    shot game-over 400 "--level 5_5 --quick-win" '
        tap(20, W / 2, H / 3)
        drag(30, typeX(0, 5), typeY(), beside(1), groundFloorY())
        tap(300, winNextX(), winRegionY())'
done
wait
if [[ -f "$work/failed" ]]; then
    while read -r failed; do
        echo "screenshots: $failed failed; its console:" >&2
        tail -n 20 "$work/$failed.log" >&2
    done <"$work/failed"
    exit 1
fi
ls "$out"/*.png

if [[ $readme == 1 ]]; then
    mkdir -p "$root/docs/screenshots"
    for name in title world-select level win; do
        for size in 800x600 1920x1080; do
            cp "$out/$name-$size.png" "$root/docs/screenshots/$name-$size.png"
        done
    done
    echo "copied the README's pictures into docs/screenshots/"
fi
