/*
 * Turns the global tables of the timings file into named lists of frame names. load() reads the
 * file and hands its text to fromText(), which keeps the usable lists and logs the others. Lookups
 * then go through find(), and atlasFrameNames() gathers the distinct frames outside the SVG lists.
 */
#include "data/AnimationLists.hpp"

#include <algorithm>
#include <array>

namespace zm {

namespace {

constexpr std::array<std::string_view, 5> kSvgLists{"deathStarAnimation", "bossCrabIdleAnimation",
                                                    "bossCrabAttackAnimation", "bossCrabLeftAnimation",
                                                    "bossCrabRightAnimation"};

// The last five names are those of kSvgLists, so a new boss list belongs in both arrays. The size
// must match the number of names: a larger one would leave empty names at the end.
constexpr std::array<std::string_view, 36> kEnemyLists{
    "childRunAnimation",     "childHitAnimation",         "childAngryRunAnimation", "childAngryHitAnimation",
    "alienRunAnimation",     "alienHitAnimation",         "swimmerRunAnimation",    "swimmerHitAnimation",
    "mechanicRunAnimation",  "mechanicHitAnimation",      "yetiRunAnimation",       "yetiHitAnimation",
    "gulAnimation",          "gulAngryAnimation",         "balloonAnimation",       "dinoAnimation",
    "planeAnimation",        "snakeBlueAnimation",        "snakeOrangeAnimation",   "snakeGreenAnimation",
    "ratAnimation",          "ratGreenAnimation",         "cloudAnimation",         "cloudAttackAnimation",
    "cloudAngryAnimation",   "cloudAngryAttackAnimation", "flyAnimation",           "flyAttackAnimation",
    "beeAnimation",          "beeAttackAnimation",        "ufoAnimation",           "deathStarAnimation",
    "bossCrabIdleAnimation", "bossCrabAttackAnimation",   "bossCrabLeftAnimation",  "bossCrabRightAnimation"};

bool isSvgList(std::string_view name) {
    return std::find(kSvgLists.begin(), kSvgLists.end(), name) != kSvgLists.end();
}

} // namespace

std::span<const std::string_view> svgAnimationListNames() {
    // The span refers to a constant with static storage, so it stays valid for the whole run.
    return kSvgLists;
}

std::span<const std::string_view> enemyAnimationListNames() {
    return kEnemyLists;
}

DataResult<AnimationLists> AnimationLists::load(std::string_view bundleRoot) {
    DataResult<AnimationLists> result;
    DataResult<TableText> file = readDataFile(levelDataPath(bundleRoot, "AnimationTimings"));
    if (!file) {
        // Only a file that cannot be read or parsed leaves value empty; skipped lists still give a
        // result, with warnings.
        result.error = std::move(file.error);
        return result;
    }
    DataLog log;
    result.value = fromText(*file.value, log);
    // take() empties the log, so it has to follow fromText(), which fills it.
    result.warnings = log.take();
    return result;
}

AnimationLists AnimationLists::fromText(const TableText& text, DataLog& log) {
    AnimationLists lists;
    for (const auto& [name, value] : text.globals) {
        auto frames = textListOf(value);
        // Empty lists are refused too, so a list returned by find() has at least one frame.
        if (!frames || frames->empty()) {
            log.warn("AnimationTimings: skipped " + name + ", which is not a list of frame names");
            continue;
        }
        lists.lists_.insert_or_assign(name, std::move(*frames));
    }
    return lists;
}

const std::vector<std::string>* AnimationLists::find(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a
    // std::string.
    const auto it = lists_.find(name);
    return it == lists_.end() ? nullptr : &it->second;
}

std::set<std::string> AnimationLists::atlasFrameNames() const {
    std::set<std::string> frames;
    for (const auto& [name, list] : lists_) {
        if (!isSvgList(name)) {
            // The set merges the repeats that hold a frame longer: a, a, b adds just a and b.
            frames.insert(list.begin(), list.end());
        }
    }
    return frames;
}

} // namespace zm
