#pragma once

#include "core/Group.hpp"
#include "objects/TypeButton.hpp"

#include <functional>
#include <memory>

namespace zm {

class DevCommands;

/// A screen of room-type buttons scattered at random: what fills the screen with buttons looks like.
class TonsOfRooms : public Group, public TypeSelector {
public:
    /// Side of a button, in design units.
    static constexpr double kSide = 50.0;
    /// Families of the room-type order it draws from (the one-shot family comes after them).
    static constexpr int kFamilies = 5;

    /// One button at a random whole-number position inside the screen, showing a random room class: a uniform
    /// family of the first five, then a uniform level of it.
    void addRoom();
};

/// Puts a new screen holder in place of rt().mainState (a level shown by the old one is abandoned), then changes
/// it to the screen that makeScreen builds.
void newHolderOn(const std::function<std::shared_ptr<SceneNode>()>& makeScreen);
/// Calls the press of the current screen's "Play" button; throws DevCommandError when it has none.
void pressPlay();

/// Adds the shortcuts: repl and resolutionTesting, EnemyTestRepl, TonsOfRoomsRepl, blockPlacementRebuild.
void addShortcuts(DevCommands& commands);
/// Adds the ways into screens: title, level ID, sounds, draft ID, svg PATH, gallery, and print TEXT.
void addScreenCommands(DevCommands& commands);
/// upload (the bundle's picture to ZELLMORVO_UPLOAD_URL), fetch HOST[:PORT] (its robots.txt) and name (a made-up
/// name): the network checks run on a thread of their own and print as they go.
void addNetworkCommands(DevCommands& commands);

} // namespace zm
