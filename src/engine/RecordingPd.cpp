/*
 * Stores sent messages and plays back scripted beats. Each update takes one count off the front of
 * the script and hands it to addBangs; with an empty script it only counts the frame. The elapsed
 * time has no influence.
 */
#include "engine/RecordingPd.hpp"

namespace zm {

RecordingPd::RecordingPd(std::vector<int> bangsPerFrame) : script_(bangsPerFrame.begin(), bangsPerFrame.end()) {}

void RecordingPd::send(std::string_view receiver, const PdList& list) {
    messages_.push_back({std::string(receiver), list});
}

void RecordingPd::update(double) {
    ++frames_;
    if (!script_.empty()) {
        addBangs(script_.front());
        script_.pop_front();
    }
}

void RecordingPd::scriptBangs(const std::vector<int>& bangsPerFrame) {
    script_.insert(script_.end(), bangsPerFrame.begin(), bangsPerFrame.end());
}

std::vector<PdList> RecordingPd::listsTo(std::string_view receiver) const {
    std::vector<PdList> lists;
    for (const Message& message : messages_) {
        if (message.receiver == receiver) {
            lists.push_back(message.list);
        }
    }
    return lists;
}

} // namespace zm
