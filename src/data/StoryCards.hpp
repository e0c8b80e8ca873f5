#pragma once

#include "data/DataFiles.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// Milliseconds per picture of a story card that sets no rate.
inline constexpr double kDefaultCardRate = 200.0;

/// One story card: pictures, text and optional colour and title.
struct StoryCard {
    std::vector<std::string> img;       ///< picture names; N is the art "level_overlay/" + N + "_ipad.svg"
    std::string text;                   ///< may be empty or one space: no visible text
    std::optional<DataColor> textColor; ///< title and text colour; white when absent
    std::optional<std::string> title;   ///< without it the card shows the level's name
    double aniRate = kDefaultCardRate;  ///< milliseconds per picture
};

/// The story-card table `overlay_data`, keyed by level short id, plus "game_over".
class StoryCards {
public:
    /// Loads "overlay_data" from the level-data folder of bundleRoot; a card that is not well-formed is
    /// skipped with a console line.
    static DataResult<StoryCards> load(std::string_view bundleRoot);
    static StoryCards fromRecord(const Record& table, DataLog& log);

    /// The card of that key, or null.
    const StoryCard* find(std::string_view key) const;
    /// The card of that key, or a card without picture and text (whose title is then the level's name).
    StoryCard cardFor(std::string_view key) const;
    const std::map<std::string, StoryCard, std::less<>>& all() const { return cards_; }

private:
    std::map<std::string, StoryCard, std::less<>> cards_;
};

} // namespace zm
