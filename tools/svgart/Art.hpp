#pragma once

// Every picture of the game, one function per kind, parametric over the world palette and the level.

#include "Canvas.hpp"
#include "Palette.hpp"

#include <string_view>

namespace zm::art {

// Rooms and hotels: a room spans 120 x 120, the hotel 120 x 240.
Canvas rentableRoom(const Palette& p, int level, int look);
Canvas hotel(const Palette& p);
Canvas baseTop(const Palette& p);

// Defence rooms; turrets, tubes and covers are centred on (0, 0) and point up.
Canvas cannonBase(const Palette& p);
Canvas cannonTurret(const Palette& p, int level);
Canvas laserTurret(const Palette& p, int level);
Canvas mineTube(const Palette& p, int level);
Canvas mineCover(const Palette& p, int level);
Canvas healBase(const Palette& p);
Canvas healLamp(int level, bool on);
Canvas oneShotRoom(const Palette& p, std::string_view stem);
Canvas healBolt(int frame);
Canvas alienBolt(int frame);

// Bosses.
Canvas cloudBoss(int frame);      ///< idle frames
Canvas cloudBossShoot(int frame); ///< 1..10, mouth widest at the mouth frame
Canvas bomberPlane();
Canvas bomb();
Canvas sawBossBody();
Canvas saw();
Canvas deathStar(int frame);                   ///< 1..3, powering up
Canvas crab(std::string_view pose, int frame); ///< pose "idle", "attack", "left" or "right"

// Interface.
Canvas topBar(const Palette& p);
Canvas moneyBox(const Palette& p);
Canvas bossHealthBar(const Palette& p, bool ipad);
Canvas pauseMenu(const Palette& p);
Canvas pauseMenuBg(const Palette& p);
Canvas winPanel(const Palette& p);
Canvas winBg(const Palette& p);
Canvas lossPanel();
Canvas lossBg();
Canvas levelLock();
Canvas levelLockLarge(bool ipad);
Canvas draftSelector(bool ipad);
Canvas draftBottom(const Palette& p, bool ipad);
Canvas helpArrow(bool ipad);
Canvas bottomBar();
Canvas button(std::string_view name);

// The same pictures painted into a canvas, for composed pictures (story cards).
void paintRentableRoom(Canvas& c, const Palette& p, int level, int look);
void paintHotel(Canvas& c, const Palette& p);
void paintCannonBase(Canvas& c, const Palette& p);
void paintCannonTurret(Canvas& c, const Palette& p, int level);
void paintMineTube(Canvas& c, const Palette& p, int level);
void paintMineCover(Canvas& c, const Palette& p, int level);
void paintHealBase(Canvas& c, const Palette& p);
void paintHealLamp(Canvas& c, int level, bool on);
void paintOneShotRoom(Canvas& c, const Palette& p, std::string_view stem);
void paintBomberPlane(Canvas& c);
void paintSawBossBody(Canvas& c);
void paintSaw(Canvas& c);
void paintDeathStar(Canvas& c, int frame);
void paintCloudBoss(Canvas& c, int frame);

// Story-card pictures, 768 x 1024.
Canvas storyPicture(std::string_view name);

} // namespace zm::art
