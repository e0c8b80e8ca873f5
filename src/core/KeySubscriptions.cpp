/*
 * Keeps an ordered list of key handlers and calls them newest first, tolerating handlers that
 * change the list while it is being walked.
 */
#include "core/KeySubscriptions.hpp"

#include <algorithm>

namespace zm {

void KeySubscriptions::pressedSubscribe(const std::shared_ptr<void>& owner, Handler handler) {
    // The raw pointer is stored beside the weak one so that unsubscribing can match by address
    // without locking.
    entries_.push_back(std::make_shared<Entry>(Entry{owner, owner.get(), std::move(handler)}));
}

void KeySubscriptions::pressedUnsubscribe(const void* owner) {
    std::erase_if(entries_, [owner](const std::shared_ptr<Entry>& e) {
        if (e->identity != owner) {
            return false;
        }
        e->removed = true;
        return true;
    });
}

void KeySubscriptions::deliver(int key) {
    // The copy shares the entries, so the walk survives changes to entries_ and still sees removed
    // being set.
    const auto snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& entry = *it;
        if (entry->removed) {
            continue;
        }
        // Keep the owner alive while its handler runs, even if the handler drops the last reference.
        auto owner = entry->owner.lock();
        if (!owner) {
            continue;
        }
        entry->handler(key);
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->owner.expired(); });
}

} // namespace zm
