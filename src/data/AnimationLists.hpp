#pragma once

#include "data/DataFiles.hpp"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// The five lists whose entries are boss art under "boss/" rather than frames of the enemies atlas.
std::span<const std::string_view> svgAnimationListNames();
/// Every list that an enemy class reads, atlas and SVG lists alike.
std::span<const std::string_view> enemyAnimationListNames();

/// The enemy animation frame lists: global lists of frame names, each entry one step of the animation's rate,
/// so a frame is held by repeating it. Read from the file "AnimationTimings".
class AnimationLists {
public:
    /// Loads "AnimationTimings" from the level-data folder of bundleRoot. A name it defines that is not a list
    /// of texts is skipped with a console line.
    static DataResult<AnimationLists> load(std::string_view bundleRoot);
    static AnimationLists fromText(const TableText& text, DataLog& log);

    /// The list of that name, or null.
    const std::vector<std::string>* find(std::string_view name) const;
    const std::map<std::string, std::vector<std::string>, std::less<>>& all() const { return lists_; }
    /// Every frame name of the atlas lists: the frames that the enemies atlas must hold.
    std::set<std::string> atlasFrameNames() const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

} // namespace zm
