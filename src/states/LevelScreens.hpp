#pragma once

#include <functional>
#include <memory>

namespace zm {

class PauseState;
class PlayState;
class SceneNode;

/// The screens around a level, made by the play screen when it needs them. Each factory is given the play
/// screen; a factory that is empty, or gives null, means the level has no such screen.
struct LevelScreens {
    using Factory = std::function<std::shared_ptr<SceneNode>(const std::shared_ptr<PlayState>&)>;
    using PauseFactory = std::function<std::shared_ptr<PauseState>(const std::shared_ptr<PlayState>&)>;
    Factory win;        ///< shown once the level is won; it goes on updating and beating the level under it
    Factory lose;       ///< shown once the hotel is gone; it only draws the level
    PauseFactory pause; ///< made once at set-up, shown by the pause region and escape
    Factory storyCard;  ///< the level's card over the play screen, the screen's last member
};

/// The game's screens around a level: the win, lose and pause screens and the level's story card.
LevelScreens defaultLevelScreens();

/// The level a screen shows: the play screen itself, or the level under a pause, win or lose screen; else null.
std::shared_ptr<PlayState> levelShownBy(SceneNode& screen);

/// For a screen that is being replaced by one outside the level's own flow (the dropped-file viewer, a developer
/// command): the level it shows stops answering escape and ends its beat, so nothing of it stays live.
void abandonLevel(SceneNode& screen);
/// Changes rt().mainState's screen from outside the flow of the current one: a level it shows is abandoned first,
/// then makeScreen builds the new screen (so a new level's beat starts after the old one's ended).
void changeScreenAbandoningLevel(const std::function<std::shared_ptr<SceneNode>()>& makeScreen);

} // namespace zm
