/*
 * Manages a stack of screens and an effects layer as two child groups. The stack operations edit
 * the member list of substates, whose first entry is the bottom screen. substate is a second
 * pointer to that entry, so code that swaps the bottom screen must set both, as changeState() and
 * replaceState() do.
 */
#include "core/WrapperState.hpp"

#include <algorithm>
#include <cstdio>

namespace zm {

WrapperState::WrapperState(std::shared_ptr<SceneNode> screen)
    : substates(std::make_shared<Group>()), particles(std::make_shared<Group>()) {
    // The order of these two calls fixes the layering: the effects group must come after the
    // screens to be drawn over them.
    add(substates);
    add(particles);
    substate = substates->add(std::move(screen));
}

void WrapperState::changeState(std::shared_ptr<SceneNode> newScreen) {
    if (substates->members.empty()) {
        substates->members.push_back(newScreen);
    } else {
        substates->members.front() = newScreen;
    }
    substate = std::move(newScreen);
}

std::shared_ptr<SceneNode> WrapperState::addState(std::shared_ptr<SceneNode> screen) {
    return substates->add(std::move(screen));
}

void WrapperState::addStateAbove(const std::shared_ptr<SceneNode>& existing, std::shared_ptr<SceneNode> screen) {
    auto& list = substates->members;
    const auto it = std::find(list.begin(), list.end(), existing);
    if (it == list.end()) {
        std::puts("could not find state to insert above");
        return;
    }
    // Inserting at it + 1 puts the screen directly over existing, not on top of the stack: C above
    // A in [A, B] gives [A, C, B].
    list.insert(it + 1, std::move(screen));
}

void WrapperState::replaceState(const std::shared_ptr<SceneNode>& existing, std::shared_ptr<SceneNode> screen) {
    auto& list = substates->members;
    const auto it = std::find(list.begin(), list.end(), existing);
    if (it == list.end()) {
        std::puts("could not find state to replace");
        return;
    }
    const bool bottom = it == list.begin();
    *it = screen;
    // screen was copied into the slot, not moved, because it is still needed here when the bottom
    // entry was the one replaced.
    if (bottom) {
        substate = std::move(screen);
    }
    existing->afterRemove();
}

void WrapperState::removeState(const std::shared_ptr<SceneNode>& screen) {
    substates->remove(screen);
}

void WrapperState::displayModal(std::shared_ptr<SceneNode> panel, const std::shared_ptr<SceneNode>& above) {
    modalModel = panel;
    if (above) {
        std::puts("adding modal above");
        addStateAbove(above, std::move(panel));
    } else {
        addState(std::move(panel));
    }
}

void WrapperState::hideModal() {
    if (modalModel) {
        removeState(modalModel);
    }
}

} // namespace zm
