#pragma once

#include "core/Value.hpp"
#include "models/SaveFields.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zm {

/// The best score of one board and whether it still has to be sent.
struct ScoreRecord {
    long long value = 0;
    bool dirty = false;     ///< the value still has to be sent
    bool reporting = false; ///< a report of it is under way
};

/// The player's best score on every level board (named by the level's file name, "2_3") and what of it still
/// has to reach the platform's leaderboards (rt().platform). Reports go out only while the platform is
/// connected; a failed report marks its record to be sent again. Owned by the player model.
class LeaderboardModel {
public:
    /// Keeps value when the board has no record or a lower one (a new record, to be sent); then, while
    /// connected, reports every record that needs it. A value that is no whole number within the score range
    /// is ignored, but the report still runs.
    void addScore(std::string_view board, double value);
    /// Sends every dirty record that is not under way. Its result arrives later through the platform's
    /// callbacks and affects only the record it was sent for, even when a better score has replaced it.
    void reportScores();

    /// data with the field `scores`: board name to { value, dirty } and `reporting` while a report is under way.
    RecordPtr saveTo(RecordPtr data) const;
    /// Takes `scores` of data as the score table, skipping records without a usable value. A record saved while
    /// its report was under way never heard its result: it is marked to be sent again. The paths of the records
    /// and fields that were present but unreadable are added to dropped when it is given.
    void loadFrom(const Value& data, savefields::Dropped* dropped = nullptr);

    /// The record of that board, or null.
    const ScoreRecord* find(std::string_view board) const;
    std::size_t size() const { return scores_.size(); }

private:
    std::map<std::string, std::shared_ptr<ScoreRecord>, std::less<>> scores_;
};

} // namespace zm
