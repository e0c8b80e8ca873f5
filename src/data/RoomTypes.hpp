#pragma once

#include "data/DataFiles.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// One family of the room-type order: a title and the class names of its five levels.
struct RoomFamily {
    std::string title;
    std::vector<std::string> levels; ///< level 1 first
};

/// Where a room class stands in the room-type order, both counted from 1.
struct RoomTypePosition {
    int family = 0;
    int level = 0;
    friend auto operator<=>(const RoomTypePosition&, const RoomTypePosition&) = default;
};

/// The room-type order `roomTypes` and the draft screen's `roomDescriptions`, both defined by the file
/// "roomDescriptions".
class RoomTypes {
public:
    /// Loads "roomDescriptions" from the level-data folder of bundleRoot. A family or description that is not
    /// well-formed is skipped with a console line.
    static DataResult<RoomTypes> load(std::string_view bundleRoot);
    /// Builds both tables from records already read (either may be null: that table is then empty).
    static RoomTypes fromRecords(const Record* types, const Record* descriptions, DataLog& log);

    /// The families in order.
    const std::vector<RoomFamily>& families() const { return families_; }
    /// The position of a room class, or nullopt for a name the order does not hold.
    std::optional<RoomTypePosition> position(std::string_view className) const;
    /// The draft screen's line about a room class, or nullopt.
    std::optional<std::string_view> description(std::string_view className) const;
    const std::map<std::string, std::string, std::less<>>& descriptions() const { return descriptions_; }

private:
    std::vector<RoomFamily> families_;
    std::map<std::string, std::string, std::less<>> descriptions_;
};

} // namespace zm
