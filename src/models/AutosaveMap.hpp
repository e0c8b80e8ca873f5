#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zm {

/// A map that saves the game on every write. Reads and iteration see the stored entries; set() stores the
/// value and then calls the save hook, also when the key already held that value. The hook is the player
/// model's, which calls the save routine; before start-up installs that routine a write saves nothing.
template <class T> class AutosaveMap {
public:
    using Entries = std::map<std::string, T, std::less<>>;

    explicit AutosaveMap(std::function<void()> hook = {}) : hook_(std::move(hook)) {}

    /// The entry at key, or nothing when absent.
    std::optional<T> get(std::string_view key) const {
        const auto it = entries_.find(key);
        if (it == entries_.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

    /// Stores value at key, then saves.
    void set(std::string_view key, T value) {
        entries_.insert_or_assign(std::string(key), std::move(value));
        if (hook_) {
            hook_();
        }
    }

    /// Replaces every entry at once without saving (loading a save file).
    void replaceAll(Entries entries) { entries_ = std::move(entries); }
    void setHook(std::function<void()> hook) { hook_ = std::move(hook); }

    const Entries& entries() const { return entries_; }
    typename Entries::const_iterator begin() const { return entries_.begin(); }
    typename Entries::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    Entries entries_;
    std::function<void()> hook_;
};

} // namespace zm
