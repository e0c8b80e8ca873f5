#pragma once

#include "engine/quibPd.hpp"

#include <deque>
#include <string>
#include <vector>

namespace zm {

/// A patch link for tests: records every message and plays back a scripted number of beats per frame.
class RecordingPd final : public quibPd {
public:
    struct Message {
        std::string receiver;
        PdList list;
    };

    /// `bangsPerFrame[i]` beats are signalled in the i-th update; later updates signal none.
    explicit RecordingPd(std::vector<int> bangsPerFrame = {});

    void send(std::string_view receiver, const PdList& list) override;
    void update(double seconds) override;

    /// Appends counts to the script, for the updates after those already scripted.
    void scriptBangs(const std::vector<int>& bangsPerFrame);
    /// Every message sent so far, oldest first.
    const std::vector<Message>& messages() const { return messages_; }
    /// The lists sent to one receiver, oldest first.
    std::vector<PdList> listsTo(std::string_view receiver) const;
    void clearMessages() { messages_.clear(); }
    /// Updates made so far.
    int frames() const { return frames_; }

private:
    std::vector<Message> messages_;
    std::deque<int> script_;
    int frames_ = 0;
};

} // namespace zm
