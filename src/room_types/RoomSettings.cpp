/*
 * Looks up tuning values for rooms and prints a line when a read fails, so a constructor can go on
 * with the value it gets.
 */
#include "room_types/RoomSettings.hpp"

#include "core/Runtime.hpp"
#include "data/GameData.hpp"

#include <cstdio>

namespace zm {

double roomSetting(TuningFamily family, std::string_view settingName, std::string_view property) {
    if (!rt().data) {
        // A string_view need not end in a null character, so its length is passed along with it.
        std::printf("room %.*s: no tuning table\n", static_cast<int>(settingName.size()), settingName.data());
        return 0.0;
    }
    const SettingRead read = rt().data->settings.read(family, settingName, property);
    if (!read) {
        std::printf("room: %s\n", read.error.c_str());
    }
    return read.value;
}

std::optional<double> roomSettingIfPresent(std::string_view settingName, std::string_view property) {
    if (!rt().data) {
        return std::nullopt;
    }
    // The two parts are simply joined: "room_freeze_" and "health" look up "room_freeze_health".
    return rt().data->settings.find(std::string(settingName) + std::string(property));
}

TuningFamily roomFamily(std::string_view className) {
    const GameClass* cls = findRoomClass(className);
    return cls ? cls->family : TuningFamily::Rentable;
}

} // namespace zm
