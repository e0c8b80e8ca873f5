/*
 * Connects a level with the screens around it, and ends a level when something else takes over the
 * display. levelShownBy() finds the level by testing the screen's dynamic type, abandonLevel()
 * uses that to silence the level, and changeScreenAbandoningLevel() puts the replacement in place
 * afterwards.
 */
#include "states/LevelScreens.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "objects/MoneyController.hpp"
#include "states/LoseState.hpp"
#include "states/OverlayState.hpp"
#include "states/PauseState.hpp"
#include "states/PlayState.hpp"
#include "states/WinState.hpp"

namespace zm {

LevelScreens defaultLevelScreens() {
    LevelScreens screens;
    screens.win = [](const std::shared_ptr<PlayState>& level) { return WinState::create(level); };
    screens.lose = [](const std::shared_ptr<PlayState>& level) { return LoseState::create(level); };
    screens.pause = [](const std::shared_ptr<PlayState>& level) { return PauseState::create(level); };
    screens.storyCard = [](const std::shared_ptr<PlayState>& level) { return OverlayState::forLevel(*level); };
    return screens;
}

// A further kind of screen that shows a level needs a branch here, or abandonLevel() leaves its
// level running.
std::shared_ptr<PlayState> levelShownBy(SceneNode& screen) {
    if (auto* level = dynamic_cast<PlayState*>(&screen)) {
        // The caller passes a plain reference, so shared ownership is recovered from the object,
        // which a shared_ptr must already hold.
        return std::static_pointer_cast<PlayState>(level->shared_from_this());
    }
    if (auto* pause = dynamic_cast<PauseState*>(&screen)) {
        return pause->level();
    }
    if (auto* win = dynamic_cast<WinState*>(&screen)) {
        return win->substate;
    }
    if (auto* lose = dynamic_cast<LoseState*>(&screen)) {
        return lose->substate;
    }
    return nullptr;
}

void abandonLevel(SceneNode& screen) {
    const std::shared_ptr<PlayState> level = levelShownBy(screen);
    if (!level) {
        return;
    }
    if (auto* pause = dynamic_cast<PauseState*>(&screen)) {
        pause->leave();
    }
    level->moneyController->unsubscribeKeyInput();
    rt().pd->send(pdmsg::levelStop, {1});
}

void changeScreenAbandoningLevel(const std::function<std::shared_ptr<SceneNode>()>& makeScreen) {
    // Held: the level may be the screen whose code runs now.
    const std::shared_ptr<SceneNode> old = rt().mainState->substate;
    if (old) {
        abandonLevel(*old);
    }
    // The factory is called only now; given a finished screen instead, this function could not
    // stop the old level before the new screen was built.
    rt().mainState->changeState(makeScreen());
}

} // namespace zm
