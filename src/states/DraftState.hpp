#pragma once

#include "objects/Button.hpp"
#include "objects/TypeButton.hpp"
#include "states/MenuScreen.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zm {

class DragArea;
class MultilineString;
struct LevelRecord;
struct World;

/// Chooses which room types a level offers, at most five, before playing it: one row per room family with a
/// button per room class, the last pressed room's description in each row, and "Play" and back. The rows scroll
/// with the camera. The screen takes no keys. Only a developer command opens it.
class DraftState : public MenuScreen, public TypeSelector {
public:
    /// Rooms a draft offers at most.
    static constexpr int kMaxRooms = 5;

    /// backState: the screen to go back to (it hands over its "Play" button when it has one), or null.
    /// levelData: the record to play, which the screen changes: pass a copy, never a record someone else reuses.
    static std::shared_ptr<DraftState> create(std::shared_ptr<SceneNode> backState,
                                              std::shared_ptr<LevelRecord> levelData);

    std::shared_ptr<SceneNode> backState;
    std::shared_ptr<LevelRecord> levelData;
    /// The room buttons of every row, in catalogue order.
    std::vector<std::shared_ptr<TypeButton>> roomButtons;
    /// The room class of each button.
    std::vector<std::string> roomClasses;
    /// One description per row, or null until a room of the row is pressed.
    std::vector<std::shared_ptr<MultilineString>> descriptions;
    std::shared_ptr<Group> descriptionGroup;
    std::shared_ptr<DragArea> scroller;
    /// The bottom of the last row, in world pixels.
    double maxHeight = 0.0;

    /// Rooms chosen now.
    int chosenCount() const;
    /// A press on the unlocked room of roomButtons[index] in that row: shows its description in its row, then unchooses
    /// it, or chooses it while fewer than five are chosen; at five a "Max 5" pop rises from the button and nothing
    /// changes.
    void pressRoom(std::size_t index, std::size_t row);
    /// Counts the draft and opens a new play screen of the record with the chosen rooms.
    void play();
    /// Back to backState with the camera at scroll (0, 0) and zoom 1; a "Play" button taken over goes back too.
    void buttonback_callback() override;

private:
    DraftState(std::shared_ptr<SceneNode> back, std::shared_ptr<LevelRecord> level);
    void build();
    void addRows();
    void addFixedParts(double g);
    void addPlayButton();
    void addScroller(double g);
    void tintRoom(std::size_t index);
    bool chosen(const std::string& className) const;

    const World* world_ = nullptr;
    double rowHeight_ = 0.0;
    double bodyTop_ = 0.0;
    void giveBackPlayButton();

    /// A "Play" button taken over from backState, with the press and scroll factor it had there.
    std::shared_ptr<FancyButton> borrowedPlay_;
    TouchHandler borrowedPress_;
    std::shared_ptr<Vec2> borrowedScroll_;
};

} // namespace zm
