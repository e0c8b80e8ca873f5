#pragma once

#include "engine/Platform.hpp"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zm::testing {

/// A connected platform that records every call as one line of text and holds every result until the test
/// delivers it (runCallbacks(), or answerNextReport() for one score report at a time).
class FakePlatform final : public Platform {
public:
    bool connected = true;
    std::vector<std::string> calls;                ///< "setStatInt rooms 5", "reportScore 1_3 700", ...
    std::map<std::string, std::string> cloudFiles; ///< name to text
    bool cloudWritesFail = false;
    bool acceptScores = true;         ///< the result runCallbacks() gives every report waiting
    std::vector<LeaderboardRow> rows; ///< the page every getScores receives

    bool isSteamConnected() const override { return connected; }

    void runCallbacks() override {
        while (!reports_.empty()) {
            answerNextReport(acceptScores);
        }
        auto pages = std::move(pages_);
        pages_.clear();
        for (RowsDone& done : pages) {
            done(rows);
        }
    }

    /// Delivers the result of the oldest report still waiting.
    void answerNextReport(bool accepted) {
        ReportDone done = std::move(reports_.front());
        reports_.pop_front();
        done(accepted);
    }
    std::size_t reportsWaiting() const { return reports_.size(); }

    std::optional<std::string> readCloudFile(std::string_view name) override {
        calls.push_back("readCloudFile " + std::string(name));
        const auto it = cloudFiles.find(std::string(name));
        return it == cloudFiles.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool writeCloudFile(std::string_view name, std::string_view text, std::string* error) override {
        calls.push_back("writeCloudFile " + std::string(name));
        if (cloudWritesFail) {
            *error = "the cloud is full";
            return false;
        }
        cloudFiles[std::string(name)] = std::string(text);
        return true;
    }
    void setStatInt(std::string_view name, int value) override {
        calls.push_back("setStatInt " + std::string(name) + " " + std::to_string(value));
    }
    void setAchievementComplete(std::string_view id) override {
        calls.push_back("setAchievementComplete " + std::string(id));
    }
    void displayOverlay() override { calls.push_back("displayOverlay"); }
    void reportScore(std::string_view board, long long value, ReportDone done) override {
        calls.push_back("reportScore " + std::string(board) + " " + std::to_string(value));
        reports_.push_back(std::move(done));
    }
    void getScores(std::string_view board, LeaderboardMode mode, int firstRank, RowsDone done) override {
        calls.push_back("getScores " + std::string(board) + " " + std::to_string(static_cast<int>(mode)) + " " +
                        std::to_string(firstRank));
        pages_.push_back(std::move(done));
    }

    /// The calls recorded so far, and forgets them.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

private:
    std::deque<ReportDone> reports_;
    std::vector<RowsDone> pages_;
};

} // namespace zm::testing
