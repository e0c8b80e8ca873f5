#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zm {

/// The key-press subscription list. A press goes to the subscriptions present when it arrives, the
/// last subscribed first. Subscribers are held weakly: one that has gone is skipped and forgotten.
class KeySubscriptions {
public:
    using Handler = std::function<void(int key)>;

    /// Appends (handler, owner). One owner may hold several entries.
    void pressedSubscribe(const std::shared_ptr<void>& owner, Handler handler);
    /// Removes every entry of that owner, also while a press is being delivered.
    void pressedUnsubscribe(const void* owner);
    /// Delivers one key press. An entry added during delivery does not receive it; one removed
    /// before its turn does not either.
    void deliver(int key);

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<void> owner;
        const void* identity;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace zm
