#pragma once

#include "core/Group.hpp"
#include "core/SvgLoader.hpp"
#include "states/MenuRoutes.hpp"

#include <memory>

namespace zm {

class Object;
class PlayState;
class StringObject;

/// The panel over a lost level: the level stands still under a darkening screen, the failure panel slides in
/// titled "YOU FAIL", and offers replay and level selection. It holds the level without making it a member,
/// draws it first and neither updates it nor gives it the beat. It takes no keys.
class LoseState : public Group {
public:
    /// Sends "levelLose" and starts the blackout; the panel follows when it has finished.
    static std::shared_ptr<LoseState> create(std::shared_ptr<PlayState> level, MenuRoutes routes = defaultMenuRoutes());

    /// A new play screen of the same level record.
    void replaybutton_callback();
    /// Level selection.
    void levelselectbutton_callback();

    /// The level first, then the panel.
    void draw() override;

    std::shared_ptr<PlayState> substate;
    std::shared_ptr<Object> blackout;
    /// Made when the blackout has finished.
    std::shared_ptr<Object> background;
    std::shared_ptr<Object> panel;
    std::shared_ptr<StringObject> title;
    /// Screen height / 1024.
    double panelScale = 1.0;
    /// The panel's operations by box id; the regions exist once the panel has arrived.
    SvgCallbacks callbacks;
    bool regionsMade = false;

private:
    LoseState(std::shared_ptr<PlayState> level, MenuRoutes routes);
    void start();
    void slidePanelIn();
    void panelArrived();

    MenuRoutes routes_;
};

} // namespace zm
