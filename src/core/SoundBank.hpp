#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zm {

/// A loaded sample that the host can play. Audio of the game goes through the patch; the bank exists for
/// tools and effects that want a sample of their own.
class SamplePlayer {
public:
    virtual ~SamplePlayer() = default;
};

/// Makes and loads the player of a sample file; null when the file cannot be loaded.
using SampleLoader = std::function<std::shared_ptr<SamplePlayer>(const std::string& file)>;

/// The cache of sample players (`rt().sounds`): one player per file, loaded on its first request.
class SoundBank {
public:
    /// Without a loader every file gets a player that plays nothing, so the cache still works headless.
    explicit SoundBank(SampleLoader loader = nullptr);

    /// The player of file, loaded on the first request and cached; null (and not cached) when loading fails.
    std::shared_ptr<SamplePlayer> addSound(const std::string& file);
    /// The file of a cached player; empty for a player the bank did not make.
    std::string getFilename(const SamplePlayer* player) const;

private:
    SampleLoader loader_;
    std::map<std::string, std::shared_ptr<SamplePlayer>> byFile_;
    std::map<const SamplePlayer*, std::string> byPlayer_;
};

} // namespace zm
