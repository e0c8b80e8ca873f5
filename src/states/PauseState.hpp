#pragma once

#include "core/Group.hpp"
#include "core/SvgLoader.hpp"
#include "engine/HttpFetch.hpp"
#include "states/MenuRoutes.hpp"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zm {

class Object;
class PlayState;
class StringObject;

/// The panel over a frozen level: resume, replay or back to level selection. The level's money controller
/// makes one when the level starts and shows it on every pause. The screen holds the level without making it a
/// member: weakly, as the level owns this screen, while a task keeps the level alive as long as the screen is
/// shown. It draws the level under itself but neither updates it nor gives it the beat; tweens still run.
class PauseState : public Group {
public:
    /// Escape resumes.
    static constexpr int kResumeKey = 27;

    /// level: the play screen being built; its pause art (pauseSvg, pauseSvgData) must be loaded.
    static std::shared_ptr<PauseState> create(const std::shared_ptr<PlayState>& level,
                                              MenuRoutes routes = defaultMenuRoutes());

    /// Called by the money controller right after it made this the current screen: "levelPause", the labels
    /// on the first showing, and escape subscribed as resume.
    void onLoad();
    /// Resume: "unPause", back to the level, which takes its escape key again.
    void closebutton_callback();
    /// "levelStop", then a new play screen of the same level record.
    void replaybutton_callback();
    /// "levelStop", then level selection.
    void levelselectbutton_callback();

    /// The level first, then the panel.
    void draw() override;
    /// The level under the panel, or null once it has gone.
    std::shared_ptr<PlayState> level() const { return substate_.lock(); }
    /// Stops answering keys.
    void leave();

    /// The environment variable naming the developer's settings host, "host" or "host:port" (port 80 by default).
    static constexpr const char* kSettingsHostVariable = "ZELLMORVO_SETTINGS_HOST";
    /// The host that kSettingsHostVariable names, or nothing with why set.
    static std::optional<FetchOptions> settingsHost(std::string& why);
    /// A developer's routine that nothing calls: fetches "/zmsettings/index.php" from the settings host on a
    /// worker thread; once the reply is in, a frame stores its comma-separated lines in the tuning table and
    /// shows "newSettingsLoaded". A failure is one console line. The future is for whoever wants to wait.
    std::shared_future<HttpBody> loadNewSettings();
    std::shared_future<HttpBody> loadNewSettings(FetchOptions from);
    /// "newSettingsLoaded", once a download has been applied.
    std::shared_ptr<StringObject> settingsLabel;

    /// Screen height / 960.
    double panelScale = 1.0;
    std::shared_ptr<Object> background;
    std::shared_ptr<Object> panel;
    /// "resume", "replay" and "menu", made on the first showing where the art has their boxes.
    std::vector<std::shared_ptr<StringObject>> labels;
    /// The panel's operations by box id.
    SvgCallbacks callbacks;

private:
    PauseState(const std::shared_ptr<PlayState>& level, MenuRoutes routes);
    void build(PlayState& level);
    void makeLabels(PlayState& level);
    void keepLevelWhileShown(std::shared_ptr<PlayState> level);

    std::weak_ptr<PlayState> substate_;
    MenuRoutes routes_;
    bool labelsMade_ = false;
    std::shared_ptr<int> keyOwner_ = std::make_shared<int>(0);
};

} // namespace zm
