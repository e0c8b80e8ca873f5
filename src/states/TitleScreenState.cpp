#include "states/TitleScreenState.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/Platform.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibSprite.hpp"
#include "objects/Effects.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "states/SettingState.hpp"
#include "states/WorldSelectState.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace zm {

namespace {

constexpr double kTitleWidth = 60.0;  ///< units
constexpr double kTitleGap = 10.0;    ///< units between the title's bottom and the hotel's height
constexpr double kPlayBelowTop = 5.0; ///< units from the Play button's top to playButtonY
constexpr double kSmallLabel = 0.5;

double units(double n) {
    return n * rt().screen.r_scale;
}

const Camera& mainCamera() {
    return *rt().quibG->camera;
}

// An address the system browser may be handed: http or https, no blanks or control characters.
bool isWebAddress(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    return web && std::none_of(address.begin(), address.end(),
                               [](char c) { return static_cast<unsigned char>(c) <= 32 || c == 127; });
}

// The help page's address from the game settings, or nothing with the reason.
std::optional<std::string> helpPageAddress(std::string* reason) {
    const std::optional<std::string_view> site =
        rt().data ? rt().data->settings.findText(TitleScreenState::kHelpSiteSetting) : std::nullopt;
    if (!site) {
        *reason = "game_settings has no " + std::string(TitleScreenState::kHelpSiteSetting);
        return std::nullopt;
    }
    if (!isWebAddress(*site)) {
        *reason = std::string(TitleScreenState::kHelpSiteSetting) + " \"" + std::string(*site) +
                  "\" is not an http or https address";
        return std::nullopt;
    }
    std::string_view trimmed = *site;
    while (trimmed.ends_with('/')) {
        trimmed.remove_suffix(1);
    }
    return std::string(trimmed) + std::string(TitleScreenState::kHelpPath);
}

// The hotel picture's height that the title floats above: the silhouette at half r_scale, at every width (the
// 1280-wide windows once took twice that and left a hotel's height of sky between them).
double titleHotelHeight() {
    const World* world = menuWorld();
    const std::shared_ptr<quibSprite> silhouette =
        world ? findSprite("tiles", "silhouette_" + world->id + ".png") : nullptr;
    return silhouette ? silhouette->getHeight() * rt().screen.r_scale * 0.5 : 0.0;
}

} // namespace

std::shared_ptr<TitleScreenState> TitleScreenState::create(const MenuScreen* lastState) {
    auto screen = std::make_shared<TitleScreenState>();
    screen->setup(lastState);
    return screen;
}

void TitleScreenState::setup(const MenuScreen* lastState) {
    Camera& camera = *rt().quibG->camera;
    camera.scroll = {0.0, 0.0};
    camera.scale = 1.0;

    addMenuBackdrop(groundHeight(true));
    addHotel(lastState, 1.0);
    addTitle();

    playButton = add(makeStandardPlayButton());
    playButtonY = playButton->pos.y + units(kPlayBelowTop);
    onPress(*playButton, [](MenuScreen& s) { static_cast<TitleScreenState&>(s).play(); });
    helpButton = addButtonBesidePlay("?", svgart::kButtonDraft, mainCamera().w * 4.0 / 5.0);
    onPress(*helpButton, [](MenuScreen& s) { static_cast<TitleScreenState&>(s).help(); });
    if (rt().PC_VERSION) {
        settingsButton = addButtonBesidePlay("GEAR", svgart::kButtonGear, mainCamera().w * 2.0 / 6.0);
        onPress(*settingsButton, [](MenuScreen& s) { static_cast<TitleScreenState&>(s).settings(); });
    }
    if (rt().platform && rt().platform->isSteamConnected()) {
        addAchievementsButton();
    }
    keepLeftButtonsClearOfPlay();
    // Everything but the title and the achievements button scrolls away under the settings page.
    const auto scrolls = std::make_shared<Vec2>(1.0, 1.0);
    for (FancyButton* b : {playButton.get(), helpButton.get(), settingsButton.get()}) {
        if (b) {
            b->setScrollFactor(scrolls);
        }
    }

    answerKeys([](int key) {
        if (key == kBackKey) {
            rt().bg->quit();
        }
    });
}

void TitleScreenState::addTitle() {
    const double width = units(kTitleWidth);
    title = std::make_shared<MultilineString>(0.0, 0.0, width, std::string(kTitle));
    title->setColor(0.0, 0.0, 0.0);
    title->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    const double groundLine = ground->pos.y;
    const double bottom = groundLine - titleHotelHeight() - units(kTitleGap);
    title->setPosition(mainCamera().w / 2.0 - width / 2.0, bottom - title->h);
    title->center();
    add(title);
}

std::shared_ptr<FancyButton> TitleScreenState::addButtonBesidePlay(const char* label, std::string_view art,
                                                                   double centreX) {
    auto button = std::make_shared<FancyButton>(0.0, 0.0, std::string(label), std::string(art), kSmallLabel);
    const double playMiddle = playButton->pos.y + playButton->h / 2.0;
    button->setPosition(centreX - button->w / 2.0, playMiddle - button->h / 2.0);
    const Tint& tint = *playButton->tint;
    button->setColor(tint.r, tint.g, tint.b, tint.a);
    return add(button);
}

void TitleScreenState::addAchievementsButton() {
    achievementsButton = std::make_shared<FancyButton>(0.0, 0.0, std::nullopt, std::string(svgart::kButtonAchievement));
    achievementsButton->setPosition(mainCamera().w / 6.0 - achievementsButton->w / 2.0, mainCamera().h);
    const Tint& tint = *playButton->tint;
    achievementsButton->setColor(tint.r, tint.g, tint.b, tint.a);
    add(achievementsButton);
    show(*achievementsButton);
    onPress(*achievementsButton, [](MenuScreen& s) { static_cast<TitleScreenState&>(s).achievements(); });
}

void TitleScreenState::keepLeftButtonsClearOfPlay() {
    // The Play art is wider than the spacing of the buttons on its left allows: at a sixth and two sixths of the
    // width the gear would cover Play's left end. Alone, the gear mirrors the help button; with the achievements
    // button both share the room left of Play evenly.
    const double w = mainCamera().w;
    if (settingsButton && !achievementsButton) {
        const double centre = w - (helpButton->pos.x + helpButton->w / 2.0);
        settingsButton->setPosition(centre - settingsButton->w / 2.0, settingsButton->pos.y);
        return;
    }
    if (settingsButton && achievementsButton) {
        const double gap = (playButton->pos.x - achievementsButton->w - settingsButton->w) / 3.0;
        achievementsButton->setPosition(gap, achievementsButton->pos.y);
        settingsButton->setPosition(gap + achievementsButton->w + gap, settingsButton->pos.y);
    }
}

void TitleScreenState::play() {
    const std::shared_ptr<WorldSelectState> worldSelect = WorldSelectState::create(this);
    rt().mainState->changeState(worldSelect);
    stopAnsweringKeys();
    explodeTitle(*worldSelect);
}

void TitleScreenState::help() {
    std::string reason;
    const std::optional<std::string> address = helpPageAddress(&reason);
    if (!address) {
        std::printf("help page not opened: %s\n", reason.c_str());
        return;
    }
    if (const OpenUrlResult opened = rt().bg->openURL(*address); !opened.ok) {
        std::printf("help page not opened: %s\n", opened.error.c_str());
    }
}

void TitleScreenState::settings() {
    const auto self = std::static_pointer_cast<TitleScreenState>(shared_from_this());
    showInNewHolder(SettingState::create(self, false));
    stopAnsweringKeys();
}

void TitleScreenState::achievements() {
    rt().platform->displayOverlay();
    stopAnsweringKeys();
}

void TitleScreenState::explodeTitle(const WorldSelectState& worldSelect) {
    // The world selection's pages are one screen width each; it opens on the world it shows.
    const double sx = worldSelect.currentWorld * mainCamera().w;
    Group& effects = *rt().mainState->particles;
    for (const std::shared_ptr<SceneNode>& node : title->lines->members) {
        const auto* line = dynamic_cast<const StringObject*>(node.get());
        if (!line) {
            continue;
        }
        for (const std::shared_ptr<Object>& glyph : line->subs) {
            const Vec2 c = glyph->center();
            effects.addRecycle(
                std::make_shared<DeathSpin>(c.x + sx, c.y, glyph->sprite, *glyph->tint, glyph->sheet, 0));
        }
        rt().pd->send(pdmsg::titlescreen, {1});
    }
}

} // namespace zm
