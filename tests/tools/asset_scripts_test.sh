#!/usr/bin/env bash
# The asset scripts on a fixture bundle: asset_scripts_test.sh TOOLS_DIR BUILD_DIR
set -uo pipefail
tools=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A bundle folder three levels below the scratch folder, where the loose sprites sit by default.
bundle=$scratch/a/b/zellMorvo_
mkdir -p "$bundle/assets/levelData" "$bundle/sounds/sub folder"

# downsample: a file with a space and an upper-case extension is resampled in place; a file sox cannot
# read is left byte for byte as it was.
sox -n -r 44100 -c 1 "$bundle/sounds/sub folder/Big Bang.WAV" synth 0.1 sine 440
printf 'not a sound' >"$bundle/sounds/broken.wav"
(cd "$bundle" && "$tools/downsample" >/dev/null 2>&1)
rate=$(soxi -r "$bundle/sounds/sub folder/Big Bang.WAV" 2>/dev/null)
[[ $rate == 22050 ]] || fail "downsample left Big Bang.WAV at ${rate:-nothing}"
[[ $(cat "$bundle/sounds/broken.wav") == 'not a sound' ]] || fail "downsample changed a file sox could not read"
[[ -d $bundle/tmp && -z $(ls -A "$bundle/tmp") ]] || fail "downsample did not leave ./tmp empty"

# copy_assets: refuses a missing setting, an empty source and a folder outside a bundle; mirrors with
# deletion, skipping .DS_Store.
mkdir -p "$bundle/assets/svg_assets" "$scratch/project/svg_assets" "$scratch/project/ungrouped_sprites/tiles"
echo keep >"$bundle/assets/svg_assets/kept.svg"
(cd "$bundle" && env -u ZM_ART_PROJECT "$tools/copy_assets" >/dev/null 2>&1) && fail "copy_assets ran without a project"
(cd "$bundle" && ZM_ART_PROJECT=$scratch/project "$tools/copy_assets" >/dev/null 2>&1) &&
    fail "copy_assets reported success from an empty source"
[[ -f $bundle/assets/svg_assets/kept.svg ]] || fail "copy_assets wiped a folder from an empty source"
(cd "$scratch" && ZM_ART_PROJECT=$scratch/project "$tools/copy_assets" >/dev/null 2>&1) &&
    fail "copy_assets ran outside a bundle folder"
echo art >"$scratch/project/svg_assets/room.svg"
echo junk >"$scratch/project/svg_assets/.DS_Store"
echo png >"$scratch/project/ungrouped_sprites/tiles/white.png"
(cd "$bundle" && ZM_ART_PROJECT=$scratch/project ZM_UNGROUPED_SPRITES=$scratch/elsewhere "$tools/copy_assets" \
    >/dev/null 2>&1) && fail "copy_assets accepted a loose-sprite folder not named ungrouped_sprites"
(cd "$bundle" && ZM_ART_PROJECT=$scratch/project "$tools/copy_assets" >/dev/null 2>&1) ||
    fail "copy_assets failed on a good project"
[[ -f $bundle/assets/svg_assets/room.svg ]] || fail "copy_assets did not copy room.svg"
[[ ! -e $bundle/assets/svg_assets/kept.svg ]] || fail "copy_assets kept a file the source lacks"
[[ ! -e $bundle/assets/svg_assets/.DS_Store ]] || fail "copy_assets copied .DS_Store"
[[ -f $scratch/ungrouped_sprites/tiles/white.png ]] || fail "copy_assets did not mirror the loose sprites"

# texture_pack: the build's own loose frames repacked give the build's atlases byte for byte, four
# outputs a sheet; spriteHeaderGen writes every frame's record.
rm -rf "$scratch/ungrouped_sprites"
cp -r "$build/ungrouped_sprites" "$scratch/ungrouped_sprites"
(cd "$bundle" && ZM_TEXTURE_PACK=$build/tools/assets/zm_texture_pack "$tools/texture_pack" >/dev/null) ||
    fail "texture_pack failed"
for sheet in tiles enemies overlayone overlaytwo desertBackground beachBackground forestBackground \
    nightBackground marsBackground; do
    for file in "assets/$sheet@2x.png" "assets/$sheet.png" "sprite_lists/${sheet}_list-hd" "sprite_lists/${sheet}_list"; do
        cmp -s "$bundle/$file" "$build/bundle/zellMorvo_/$file" || fail "texture_pack: $file differs from the build's"
    done
done
(cd "$bundle" && ZM_SPRITE_HEADER_GEN=$build/tools/assets/zm_sprite_header_gen "$tools/spriteHeaderGen" enemies \
    >/dev/null) || fail "spriteHeaderGen failed"
grep -q 'static animation_t alien_hit_1 = {0, 0, 1, 0.701388889f, 0.701388889f,' "$bundle/enemies_sprites.h" ||
    fail "spriteHeaderGen: no 101/144 record for alien_hit_1"
records=$(grep -c '^static animation_t' "$bundle/enemies_sprites.h")
frames=$(grep -c '^      name=' "$build/bundle/zellMorvo_/sprite_lists/enemies_list-hd")
[[ $records -gt 100 && $records == "$frames" ]] || fail "spriteHeaderGen wrote $records records for $frames frames"

if ((failures > 0)); then
    echo "$failures asset script checks failed"
    exit 1
fi
echo "asset scripts: all checks passed"
