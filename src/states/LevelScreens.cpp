#include "states/LevelScreens.hpp"

#include "states/PlayState.hpp"

namespace zm {

namespace {

/// Shows the finished level: with `running`, it keeps updating and beating it as the win screen does.
class FinishedLevel : public SceneNode {
public:
    FinishedLevel(std::shared_ptr<PlayState> level, bool running) : level_(std::move(level)), running_(running) {}

    void update() override {
        if (running_) {
            level_->update();
        }
    }
    void sync() override {
        if (running_) {
            level_->sync();
        }
    }
    void draw() override { level_->draw(); }

private:
    std::shared_ptr<PlayState> level_;
    bool running_;
};

} // namespace

LevelScreens defaultLevelScreens() {
    LevelScreens screens;
    screens.win = [](const std::shared_ptr<PlayState>& level) { return std::make_shared<FinishedLevel>(level, true); };
    screens.lose = [](const std::shared_ptr<PlayState>& level) {
        return std::make_shared<FinishedLevel>(level, false);
    };
    return screens;
}

} // namespace zm
