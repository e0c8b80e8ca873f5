#pragma once

#include "engine/PdMessage.hpp"

#include <string_view>

namespace zm {

/// The engine's link to the audio patch: list messages go out to named receivers of the patch, beats
/// come back as a count. Every call is made on the game's thread and none of them blocks.
class quibPd {
public:
    virtual ~quibPd() = default;

    /// Sends one list message (selector first) to the named receiver of the patch.
    virtual void send(std::string_view receiver, const PdList& list) = 0;
    /// Called once per frame with the frame time in seconds (>= 0): reads what the patch has signalled
    /// and advances the internal clocks.
    virtual void update(double seconds) = 0;

    /// Beats signalled since the last clearBangs().
    int getBangs() const { return bangs_; }
    void clearBangs() { bangs_ = 0; }

protected:
    void addBangs(int count) { bangs_ += count; }

private:
    int bangs_ = 0;
};

} // namespace zm
