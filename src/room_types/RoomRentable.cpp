/*
 * Builds a room that pays rent, from one row of a level table. The constructor copies the row's
 * names, picks one of several looks at random and reads health and earning from the tuning table,
 * so two levels differ only by their row and their tuning values. A pulse runs the base room's
 * part first and pays the rent after it.
 */
#include "room_types/RoomRentable.hpp"

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/MoneyController.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <array>
#include <cstdio>
#include <random>

namespace zm {

namespace {

constexpr std::array<RentableLevel, 5> kLevels{{
    {"RoomRentable", "room_rentable_", "1star"},
    {"RoomRentable2", "room_rentable2_", "2star"},
    {"RoomRentable3", "room_rentable3_", "3star"},
    {"RoomRentable4", "room_rentable4_", "4star"},
    {"RoomRentable5", "room_rentable5_", "5star"},
}};

/// A tuning value of the family, or 0 with a console line when the table lacks it.
double tuning(std::string_view settingName, std::string_view property) {
    if (!rt().data) {
        return 0.0;
    }
    const SettingRead read = rt().data->settings.read(TuningFamily::Rentable, settingName, property);
    if (!read) {
        std::printf("%s\n", read.error.c_str());
    }
    return read.value;
}

} // namespace

std::span<const RentableLevel> rentableLevels() {
    return kLevels;
}

RoomRentable::RoomRentable(double x, double y, PlayState* world, RoomOptions options, const RentableLevel& level)
    : Room(x, y, world, options), prefix(level.prefix) {
    rtype = level.className;
    settingName = level.settingName;
    typecount = 1;
    // Both ends of the range are included, so the look runs from 1 to kRentableLooks; it is drawn
    // once and kept for the room's life.
    const int look = std::uniform_int_distribution<int>(1, svgart::kRentableLooks)(rt().random);
    svg = SvgLoader(std::string(svg_root) + svgart::rentableRoom(prefix, look, worldId()), true);
    if (svg) {
        drawType = DrawType::Svg;
        svg->setPosition(x, y);
    }
    const double full = tuning(settingName, "health");
    setHealth(full, full);
    earning = tuning(settingName, "earning");
}

void RoomRentable::pulse() {
    Room::pulse();
    // The base pulse runs whether or not rent is due. moneyController is used without a test, so a
    // world whose waves have started must have one.
    if (world && world->waveController && world->waveController->started) {
        world->moneyController->setAmount(world->moneyController->getAmount() + earning);
        world->emitMoneyParticle(center());
    }
}

} // namespace zm
