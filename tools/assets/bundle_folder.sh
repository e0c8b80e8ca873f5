# Shared by the asset scripts: they run from the bundle folder, and every folder they write is found
# from it, so a mistyped setting cannot point them at anything else.

# Fails, saying why, unless the working folder is a bundle folder (zellMorvo_ holding assets/levelData).
require_bundle_folder() {
    local script=$1
    if [[ $(basename -- "$PWD") != zellMorvo_ || ! -d assets/levelData ]]; then
        echo "$script: run me from the bundle folder zellMorvo_ (the one holding assets/levelData), not $PWD" >&2
        return 1
    fi
}

# Prints the loose-sprite folder: ZM_UNGROUPED_SPRITES, or ungrouped_sprites three folders above the
# bundle folder. Fails unless the folder's own name is ungrouped_sprites.
ungrouped_dir() {
    local script=$1
    local dir=${ZM_UNGROUPED_SPRITES:-../../../ungrouped_sprites}
    if [[ $(basename -- "$dir") != ungrouped_sprites ]]; then
        echo "$script: ZM_UNGROUPED_SPRITES must name a folder called ungrouped_sprites, not $dir" >&2
        return 1
    fi
    printf '%s\n' "$dir"
}
