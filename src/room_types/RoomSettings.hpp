#pragma once

#include "data/GameClasses.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zm {

/// One upgrade level of a defending room family: the class name the level files use, its tuning-key prefix
/// and its art prefix.
struct RoomLevel {
    std::string_view className;
    std::string_view settingName;
    std::string_view prefix;
};

/// settingName + property read with the family's fallback; 0 with a console line naming the key when the
/// table has neither (or there is no table).
double roomSetting(TuningFamily family, std::string_view settingName, std::string_view property);

/// settingName + property as the table holds it, without any fallback.
std::optional<double> roomSettingIfPresent(std::string_view settingName, std::string_view property);

/// The tuning family of a room class that the level files name; Rentable for an unknown name.
TuningFamily roomFamily(std::string_view className);

} // namespace zm
