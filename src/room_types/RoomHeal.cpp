/*
 * Runs a healing cycle on the beat: sync() counts down, patient() searches the play screen's
 * rooms, and heal() raises the health of the room found and adds the effects. The healing flag
 * ties this to the picture, as sync() clears it, heal() sets it and draw() picks the lamp by it. A
 * cycle that ends without a patient starts over, so missed heals are not saved up.
 */
#include "room_types/RoomHeal.hpp"

#include "core/Camera.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/DataFiles.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleZip.hpp"
#include "states/PlayState.hpp"

#include <algorithm>
#include <array>

namespace zm {

namespace {

constexpr std::array<RoomLevel, 5> kHealLevels{{
    {"RoomHeal", "room_heal_", "1"},
    {"RoomHeal2", "room_heal2_", "2"},
    {"RoomHeal3", "room_heal3_", "3"},
    {"RoomHeal4", "room_heal4_", "4"},
    {"RoomHeal5", "room_heal5_", "5"},
}};

constexpr int kHealTypecount = 4;

std::shared_ptr<ObjectGroup> loadArt(const std::string& name) {
    return SvgLoader(std::string(svg_root) + name, true);
}

} // namespace

std::span<const RoomLevel> healLevels() {
    return kHealLevels;
}

RoomHeal::RoomHeal(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level)
    : Room(x, y, world, options), prefix(level.prefix) {
    rtype = level.className;
    settingName = level.settingName;
    typecount = kHealTypecount;
    const TuningFamily family = roomFamily(level.className);
    const double full = roomSetting(family, settingName, "health");
    setHealth(full, full);
    healRate = static_cast<int>(roomSetting(family, settingName, "rate"));
    // The first heal takes a full cycle: with a rate of 4 it can come on the fourth beat.
    nextHeal = healRate;
    power = roomSetting(family, settingName, "power");
    svg = loadArt(svgart::healBase(worldId()));
    if (svg) {
        drawType = DrawType::Svg;
        svg->setPosition(x, y);
    }
    healOn = loadArt(svgart::healLamp(prefix, true));
    healOff = loadArt(svgart::healLamp(prefix, false));
}

void RoomHeal::sync() {
    // Cleared before the check for life, so a room that dies just after healing does not keep its
    // lamp on.
    healing = false;
    if (!alive) {
        return;
    }
    Room::sync();
    if (nextHeal > 0) {
        --nextHeal;
    }
    // A rate of 0 acts on each beat, just as 1 does; a negative rate never reaches 0, so it never
    // heals.
    if (nextHeal != 0) {
        return;
    }
    nextHeal = healRate;
    if (const auto room = patient()) {
        heal(*room);
    }
}

std::shared_ptr<Room> RoomHeal::patient() const {
    if (!world || !world->rooms) {
        return nullptr;
    }
    for (const auto& member : world->rooms->members) {
        auto room = std::dynamic_pointer_cast<Room>(member);
        // The first match wins, not the worst hurt: a room at 11 of 12 listed ahead of one at 1 of
        // 12 is healed first. Leaving out heal rooms keeps them from restoring each other.
        if (room && room->alive && room.get() != this && room->health < room->maxHealth &&
            !dynamic_cast<const RoomHeal*>(room.get())) {
            return room;
        }
    }
    return nullptr;
}

void RoomHeal::heal(Room& room) {
    healing = true;
    Runtime& runtime = rt();
    runtime.pd->send(pdmsg::healRoom, {1.0});
    // setHealth() does not cap, so the sum is limited here: 10 + 5 with a maximum of 12 gives 12.
    room.setHealth(std::min(room.health + power, room.maxHealth));
    // The health and the sound are done by now; only the effects need the main state.
    if (!runtime.mainState) {
        return;
    }
    Group& effects = *runtime.mainState->particles;
    effects.addRecycle(std::make_shared<PlayerLightning>(*this, room));
    ParticleOptions stream;
    stream.preroll = 0.25;
    stream.lifetime = 0.5;
    const Vec2 to = room.center();
    effects.addRecycle(std::make_shared<ParticleZip>(
        pos.x, pos.y, to.x, to.y, "particle_data_heal" + std::string(kDataExtension), "heal_cross.png", stream));
}

void RoomHeal::draw() {
    Room::draw();
    const auto& lamp = healing ? healOn : healOff;
    if (!exists || !lamp) {
        return;
    }
    const Camera& main = *rt().quibG->camera;
    const Tint t = tint->clamped();
    // The Room setters reach the base art but not the lamps, so position, scroll factor and tint
    // are copied over at each draw. Scale is not, which is why setScale() handles both lamps
    // itself.
    lamp->setPosition(pos.x, pos.y);
    lamp->setScrollFactor(scrollFactor->x, scrollFactor->y);
    lamp->setColor(t.r, t.g, t.b, t.a);
    lamp->draw(main.scroll.x, main.scroll.y, main.scale);
}

void RoomHeal::setScale(double s) {
    Room::setScale(s);
    for (const auto& lamp : {healOn, healOff}) {
        if (lamp) {
            lamp->scale(s, s);
        }
    }
}

} // namespace zm
