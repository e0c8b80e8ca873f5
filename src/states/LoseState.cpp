/*
 * Runs the failure screen as a chain in which the end of each animation starts the next step.
 * start() darkens the level, the finished blackout calls slidePanelIn(), and the finished slide
 * calls panelArrived(), which adds the title and the touch regions. The regions are built from
 * callbacks and panelScale, so start() fills both before any animation begins. Until the panel has
 * arrived there is nothing on it to press.
 */
#include "states/LoseState.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/CameraButton.hpp"
#include "objects/StringObject.hpp"
#include "states/PanelArt.hpp"
#include "states/PlayState.hpp"

namespace zm {

namespace {

// At a screen height of 768 the title's y is 120.
constexpr double kTitleTop = 160.0 / 1024.0; // of the screen height

} // namespace

std::shared_ptr<LoseState> LoseState::create(std::shared_ptr<PlayState> level, MenuRoutes routes) {
    // start() calls shared_from_this(), so the object must already be owned by a shared pointer,
    // which a constructor cannot offer.
    std::shared_ptr<LoseState> lose(new LoseState(std::move(level), std::move(routes)));
    lose->start();
    return lose;
}

LoseState::LoseState(std::shared_ptr<PlayState> level, MenuRoutes routes)
    : substate(std::move(level)), routes_(std::move(routes)) {}

void LoseState::start() {
    panelScale = rt().quibG->camera->h / kEndPanelHeight;
    callbacks.emplace(svgart::box::replaybutton, [this] { replaybutton_callback(); });
    callbacks.emplace(svgart::box::levelselectbutton, [this] { levelselectbutton_callback(); });
    blackout = add(makeBlackout());
    rt().pd->send(pdmsg::levelLose, {1});
    // Held weakly, so a fade that ends after this screen was replaced does nothing and does not
    // keep the screen alive.
    const std::weak_ptr<LoseState> weak = std::static_pointer_cast<LoseState>(shared_from_this());
    fadeInBlackout(blackout, [weak] {
        if (const auto lose = weak.lock()) {
            lose->slidePanelIn();
        }
    });
}

void LoseState::slidePanelIn() {
    EndPanel art =
        makeEndPanel(svgart::interfaceArt(svgart::kLossBg), svgart::interfaceArt(svgart::kLossPanel), panelScale);
    background = add(art.background);
    panel = add(art.panel);
    const std::weak_ptr<LoseState> weak = std::static_pointer_cast<LoseState>(shared_from_this());
    slideDown(background, panel, [weak] {
        if (const auto lose = weak.lock()) {
            lose->panelArrived();
        }
    });
}

void LoseState::panelArrived() {
    title = add(makeSlidingTitle("YOU FAIL", rt().quibG->camera->h * kTitleTop));
    // Without panel art the box map is empty, so no regions are made from it.
    for (auto& region : svgRegionButtons(panel->svg ? panel->svg->id : std::map<std::string, IdBox>{}, panel->pos.x,
                                         panel->pos.y, panelScale, callbacks)) {
        add(std::move(region));
    }
    regionsMade = true;
}

void LoseState::replaybutton_callback() {
    rt().mainState->changeState(PlayState::create(substate->waveData, substate->screens));
}

void LoseState::levelselectbutton_callback() {
    rt().mainState->changeState(routes_.levelSelect());
}

// The level is not a group member, so Group::draw() alone would leave it out. It goes first so
// that the blackout and panel cover it.
void LoseState::draw() {
    substate->draw();
    Group::draw();
}

} // namespace zm
