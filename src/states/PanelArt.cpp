/*
 * Builds and moves the screen-fixed pieces of the screens shown over a level: scaled art, a black
 * cover, text, and the backdrop with its panel. Nothing built here joins a group, so the caller
 * must add what it gets. Pieces start out of sight, transparent or beyond a screen edge, and the
 * tweens bring them in. Those functions return at once; what must wait for the end of a fade or
 * slide goes into done.
 */
#include "states/PanelArt.hpp"

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "objects/StringObject.hpp"

#include <algorithm>

namespace zm {

namespace {

std::shared_ptr<Vec2> fixedOnScreen() {
    return std::make_shared<Vec2>(0.0, 0.0);
}

constexpr double kBlackoutAlpha = 191.0;
constexpr double kTitleSize = 0.8;

} // namespace

// Scales the very art passed in, not a copy, and measures it afterwards, so the size is in window
// pixels. Without art it stays 0 by 0.
std::shared_ptr<Object> makePanelObject(std::shared_ptr<ObjectGroup> art, double sx, double sy) {
    double w = 0.0;
    double h = 0.0;
    if (art) {
        art->scale(sx, sy);
        w = art->getMaxX();
        h = art->getMaxY();
    }
    auto panel = std::make_shared<Object>(0.0, 0.0, w, h);
    panel->svg = std::move(art);
    panel->drawType = DrawType::Svg;
    panel->setScrollFactor(fixedOnScreen());
    return panel;
}

std::shared_ptr<Object> makeBlackout() {
    const Camera& main = *rt().quibG->camera;
    auto blackout = std::make_shared<Object>(0.0, 0.0, main.w, main.h);
    blackout->setScrollFactor(fixedOnScreen());
    blackout->setColor(0.0, 0.0, 0.0, 0.0);
    return blackout;
}

// A 1920 by 1080 window gives 1080 * 4 / 3 / 1920 = 0.75; a portrait one would exceed 1 and is
// capped. Zero width is caught before the division.
double endPanelTextScale() {
    const Camera& main = *rt().quibG->camera;
    return main.w > 0.0 ? std::min(1.0, main.h * 4.0 / 3.0 / main.w) : 1.0;
}

std::shared_ptr<StringObject> makeFixedText(const std::string& text, double size, double x, double y, double r,
                                            double g, double b) {
    auto label = std::make_shared<StringObject>(x, y, text, std::string(kDefaultFont), size);
    label->setScrollFactor(fixedOnScreen());
    label->setColor(r, g, b);
    return label;
}

bool isCurrentScreen(const SceneNode& node) {
    return hasRuntime() && rt().mainState && rt().mainState->substate.get() == &node;
}

EndPanel makeEndPanel(std::string_view backgroundArt, std::string_view panelArt, double panelScale) {
    const Camera& main = *rt().quibG->camera;
    auto bgArt = SvgLoader(std::string(svg_root) + std::string(backgroundArt));
    // Read before makePanelObject scales this same art; afterwards the factor would come out
    // wrong.
    const double bgW = bgArt ? bgArt->getMaxX() : 0.0;
    EndPanel out;
    out.background = makePanelObject(bgArt, bgW > 0.0 ? main.w / bgW : 1.0, main.h / kEndPanelHeight);
    out.background->setPosition(0.0, -main.h);
    out.panel = makePanelObject(SvgLoader(std::string(svg_root) + std::string(panelArt)), panelScale, panelScale);
    out.panel->setPosition((main.w - out.panel->w) / 2.0, -main.h);
    return out;
}

void fadeInBlackout(const std::shared_ptr<Object>& blackout, std::function<void()> done) {
    TweenOptions options;
    options.onComplete = std::move(done);
    rt().tweener->addTween(blackout->tint, {{&blackout->tint->a, kBlackoutAlpha}}, std::move(options));
}

void slideDown(const std::shared_ptr<Object>& background, const std::shared_ptr<Object>& panel,
               std::function<void()> done) {
    TweenOptions slide;
    slide.func = "outElastic";
    rt().tweener->addTween(background, {{&background->pos.y, 0.0}}, slide);
    // Set after the backdrop's tween took its options, so done hangs on the panel's tween alone
    // and is not called twice.
    slide.onComplete = std::move(done);
    rt().tweener->addTween(panel, {{&panel->pos.y, 0.0}}, std::move(slide));
}

std::shared_ptr<StringObject> makeSlidingTitle(const std::string& text, double y) {
    const Camera& main = *rt().quibG->camera;
    auto title = makeFixedText(text, kTitleSize * endPanelTextScale(), 0.0, y, 0.0, 0.0, 0.0);
    // The width is known once the text exists. At 200 wide in a 1024 window it travels from -200
    // to 412.
    title->setPosition(-title->w, y);
    rt().tweener->addTween(title, {{&title->pos.x, (main.w - title->w) / 2.0}});
    return title;
}

} // namespace zm
