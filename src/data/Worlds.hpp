#pragma once

#include "data/DataFiles.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// One stop of a backdrop gradient: position p from 0 (top of the screen) to 1 (bottom), and its colour.
struct GradientStop {
    double p = 0.0;
    DataColor c;
};

/// One world: its levels, its colours and the names of its art.
struct World {
    std::string id;                  ///< "pink", "blue", ...: the suffix of the world's asset names and unlock keys
    std::string name;                ///< display name
    std::vector<std::string> levels; ///< level base names, in order
    DataColor bgColor, topColor, bottomColor, groundColor, waveBg;
    std::string bgSheetName;                            ///< atlas of the three backdrop layers
    std::string bgPrefix;                               ///< the layers are <bgPrefix>1.png to <bgPrefix>3.png
    std::optional<DataColor> typeButtonColor;           ///< price labels; black when absent
    std::vector<std::vector<GradientStop>> bgGradients; ///< full-screen layers, drawn in order
    std::optional<DataColor> draftGradient;
};

/// The world table `worlds`, in play order.
class Worlds {
public:
    /// Loads "world_data" from the level-data folder of bundleRoot. A world record that lacks its id, name or
    /// levels is skipped with a console line; a bad colour or gradient is left out with one.
    static DataResult<Worlds> load(std::string_view bundleRoot);
    /// Builds the table from the list already read.
    static Worlds fromRecord(const Record& list, DataLog& log);

    const std::vector<World>& all() const { return worlds_; }
    std::size_t size() const { return worlds_.size(); }
    /// The world at position n counted from 1 (as "world_<n>" names it), or null.
    const World* atPosition(int n) const;
    /// The world of that id, or null.
    const World* find(std::string_view id) const;
    /// The world whose level list holds that base name, or null.
    const World* worldOfLevel(std::string_view baseName) const;

private:
    std::vector<World> worlds_;
};

} // namespace zm
