/*
 * Keeps an ordered list of shared components without duplicates and steps them from a snapshot of
 * it.
 */
#include "engine/quibComponentManager.hpp"

#include <algorithm>

namespace zm {

void quibComponentManager::addComponent(std::shared_ptr<quibComponent> c) {
    if (c && std::find(components_.begin(), components_.end(), c) == components_.end()) {
        components_.push_back(std::move(c));
    }
}

void quibComponentManager::removeComponent(const std::shared_ptr<quibComponent>& c) {
    std::erase(components_, c);
}

void quibComponentManager::step(double seconds) {
    // A copy: a component may add or remove components while it steps.
    const std::vector<std::shared_ptr<quibComponent>> stepping = components_;
    for (const auto& c : stepping) {
        // Skips a component that an earlier one removed in this pass; a newly added one waits for
        // the next pass. The snapshot also keeps a component alive while it removes itself.
        if (std::find(components_.begin(), components_.end(), c) != components_.end()) {
            c->step(seconds);
        }
    }
}

} // namespace zm
