#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zm {

class Enemy;
class ObjectGroup;

/// Seconds of the camera shake a boss's arrival starts.
inline constexpr double kBossShakeSeconds = 1.5;

/// Boss art already read, by file name: lists that share a frame share its art.
using BossArtCache = std::map<std::string, std::shared_ptr<ObjectGroup>, std::less<>>;

/// The art files under "boss/" of the SVG root, loaded scaled to the screen, one new art per distinct name: a
/// name repeated in the list (a held frame) is the same art. Every call loads afresh, so each boss owns (and
/// may shatter) its frames, unless it passes a cache of its own to share art between its lists. A file that cannot
/// be read is left out of the list.
std::vector<std::shared_ptr<ObjectGroup>> loadBossFrames(std::span<const std::string> names,
                                                         BossArtCache* shared = nullptr);

/// A boss's arrival: its health bar, at 1, added to the play screen and set as the boss's, and a camera shake; a boss
/// that hovers above the tower also has the view fit again to take in its sky.
void announceBoss(Enemy& boss);

/// A dead boss's fade and fall: alpha to 255 over 1 s, then to 0 over 2.5 s; its top 200 design units lower
/// over 3.5 s ("inExpo"), after which it stops existing. The tweens hold the boss until then, and reach
/// nothing else of its level.
void sinkDeadBoss(Enemy& boss);

} // namespace zm
