/*
 * Caches sample players under two keys, file name and player address, both filled on a file's
 * first successful load.
 */
#include "core/SoundBank.hpp"

namespace zm {

SoundBank::SoundBank(SampleLoader loader) : loader_(std::move(loader)) {
    if (!loader_) {
        loader_ = [](const std::string&) { return std::make_shared<SamplePlayer>(); };
    }
}

std::shared_ptr<SamplePlayer> SoundBank::addSound(const std::string& file) {
    if (const auto found = byFile_.find(file); found != byFile_.end()) {
        return found->second;
    }
    std::shared_ptr<SamplePlayer> player = loader_(file);
    if (player) {
        byFile_.emplace(file, player);
        // The raw pointer stays a valid key because byFile_ shares ownership of the player and
        // nothing here removes entries.
        byPlayer_.emplace(player.get(), file);
    }
    return player;
}

std::string SoundBank::getFilename(const SamplePlayer* player) const {
    const auto found = byPlayer_.find(player);
    return found == byPlayer_.end() ? std::string() : found->second;
}

} // namespace zm
