/*
 * Shows a help arrow at the first room button and kills it after a placement that leaves at least
 * two living rooms. The buttons must be loaded first, or nothing is added.
 */
#include "states/PlayState.hpp"

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/ObjectGroup.hpp"

namespace zm {

void PlayState::addTutorialArrow() {
    if (!buttons || buttons->members.empty()) {
        return;
    }
    const Object* first = buttons->members.front()->asObject();
    if (first == nullptr) {
        return;
    }
    auto arrow = std::make_shared<Object>(first->pos.x + first->w, first->pos.y, 0, 0);
    arrow->svg = SvgLoader(std::string(svg_root) + svgart::helpArrow(rt().screen.ipad), true);
    if (!arrow->svg) {
        return;
    }
    arrow->drawType = DrawType::Svg;
    arrow->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    tutorialArrow = add(arrow);
    // The arrow goes with the placement that makes the tower two rooms tall or wide.
    onRoomPlaced = [this, placed = std::move(onRoomPlaced)] {
        if (placed) {
            placed();
        }
        if (tutorialArrow && rooms && rooms->countLiving() >= 2) {
            tutorialArrow->kill();
            tutorialArrow = nullptr;
        }
    };
}

} // namespace zm
