#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// Which rows of a leaderboard a page request asks for.
enum class LeaderboardMode {
    Global = 0,     ///< the whole board, counted from the first rank asked for
    AroundUser = 1, ///< the whole board, around the player's own row
    Friends = 2,    ///< the player's friends only
};

/// One row of a leaderboard page.
struct LeaderboardRow {
    int rank = 0;
    std::string username;
    long long score = 0;
};

/// The host platform's online services: a cloud file, achievements and statistics, leaderboards. This build
/// has none, so the shipped object is never connected; callers test isSteamConnected() before every other call
/// and take their offline branch without it. A connected platform delivers results later, from
/// runCallbacks(), never from inside the call that asked for them.
class Platform {
public:
    virtual ~Platform() = default;

    /// Whether the platform's services can be used now. Asked at start-up and at every save.
    virtual bool isSteamConnected() const { return false; }

    /// Delivers the results that have arrived since the last call. The frame loop calls it once per frame.
    virtual void runCallbacks() {}

    /// The text of the cloud file of that name, or nothing when there is none or it cannot be read.
    virtual std::optional<std::string> readCloudFile(std::string_view /*name*/) { return std::nullopt; }
    /// Replaces the cloud file of that name by text. False, with the reason in error, when it was not written.
    virtual bool writeCloudFile(std::string_view /*name*/, std::string_view /*text*/, std::string* error) {
        if (error) {
            *error = "no cloud storage on this host";
        }
        return false;
    }

    /// Sets the integer statistic of that name. Nothing comes back.
    virtual void setStatInt(std::string_view /*name*/, int /*value*/) {}
    /// Marks the achievement with that id as done. Nothing comes back.
    virtual void setAchievementComplete(std::string_view /*id*/) {}
    /// Opens the platform's own achievement overlay.
    virtual void displayOverlay() {}

    /// Called once with true when the platform accepted the score, false otherwise.
    using ReportDone = std::function<void(bool accepted)>;
    /// Called once with the rows of the page asked for, in rank order; the list may be empty.
    using RowsDone = std::function<void(std::vector<LeaderboardRow> rows)>;

    /// Sends value to the board of that name; done runs later from runCallbacks(). Without a connection the
    /// score is dropped and done never runs.
    virtual void reportScore(std::string_view /*board*/, long long /*value*/, ReportDone /*done*/) {}
    /// Asks for a page of the board from firstRank (counted from 1); done runs later from runCallbacks().
    /// Without a connection done never runs.
    virtual void getScores(std::string_view /*board*/, LeaderboardMode /*mode*/, int /*firstRank*/, RowsDone /*done*/) {
    }
};

} // namespace zm
