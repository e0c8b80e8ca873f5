/*
 * Keeps the best score of each board and hands new bests to the platform while it is connected. A
 * new best enters as a dirty record; reporting it swaps dirty for reporting, and the platform's
 * answer, which may come later, clears reporting and on refusal sets dirty again. Saving stores
 * these marks with the scores, and loading turns a report that was still waiting for its answer
 * back into a dirty record.
 */
#include "models/LeaderboardModel.hpp"

#include "core/Runtime.hpp"
#include "engine/Platform.hpp"
#include "models/SaveFields.hpp"

namespace zm {

namespace {

std::shared_ptr<Platform> connectedPlatform() {
    std::shared_ptr<Platform> platform = hasRuntime() ? rt().platform : nullptr;
    return platform && platform->isSteamConnected() ? platform : nullptr;
}

} // namespace

void LeaderboardModel::addScore(std::string_view board, double value) {
    if (const auto score = savefields::whole(value, -savefields::kMaxScore, savefields::kMaxScore)) {
        const auto it = scores_.find(board);
        // An equal score is no new best. A better one gets a fresh record instead of changing the
        // old one: if 120 is under way when 150 arrives, the answer for 120 finds its record gone
        // and cannot touch the marks of 150.
        if (it == scores_.end() || it->second->value < *score) {
            scores_.insert_or_assign(std::string(board),
                                     std::make_shared<ScoreRecord>(ScoreRecord{*score, true, false}));
        }
    }
    if (connectedPlatform()) {
        reportScores();
    }
}

void LeaderboardModel::reportScores() {
    const std::shared_ptr<Platform> platform = connectedPlatform();
    if (!platform) {
        return;
    }
    for (const auto& [board, record] : scores_) {
        if (!record->dirty || record->reporting) {
            continue;
        }
        // Both marks change before the call, so an answer given during the call has the last word;
        // set afterwards, they would wipe out a refusal.
        record->reporting = true;
        record->dirty = false;
        platform->reportScore(board, record->value, [weak = std::weak_ptr<ScoreRecord>(record)](bool accepted) {
            if (const std::shared_ptr<ScoreRecord> sent = weak.lock()) {
                sent->reporting = false;
                if (!accepted) {
                    sent->dirty = true;
                }
            }
        });
    }
}

RecordPtr LeaderboardModel::saveTo(RecordPtr data) const {
    auto table = Record::make();
    for (const auto& [board, record] : scores_) {
        auto stored = Record::make();
        stored->set("value", static_cast<double>(record->value));
        stored->set("dirty", record->dirty);
        if (record->reporting) {
            stored->set("reporting", true);
        }
        table->set(board, stored);
    }
    data->set("scores", table);
    return data;
}

void LeaderboardModel::loadFrom(const Value& data, savefields::Dropped* dropped) {
    savefields::Dropped unused;
    savefields::Dropped& out = dropped ? *dropped : unused;
    const Value& table = data["scores"];
    const RecordPtr& stored = table.asRecord();
    if (!stored) {
        if (!table.isNil()) {
            out.emplace_back("leaderboards.scores");
        }
        return;
    }
    // The present scores go only once a stored table is found.
    scores_.clear();
    stored->forEach([&](const Value& key, const Value& value) {
        const std::string path = savefields::fieldPath("leaderboards.scores", key);
        const auto score = savefields::whole(value["value"], -savefields::kMaxScore, savefields::kMaxScore);
        if (!key.isText() || !score) {
            out.push_back(path);
            return;
        }
        const auto mark = [&](std::string_view field, bool fallback) {
            const Value& given = value[field];
            const std::optional<bool> flag = savefields::flag(given);
            if (!flag && !given.isNil()) {
                out.push_back(path + "." + std::string(field));
            }
            return flag.value_or(fallback);
        };
        auto record = std::make_shared<ScoreRecord>();
        record->value = *score;
        const bool wasUnderWay = mark("reporting", false);
        // A missing dirty mark counts as true, so a score of unknown state is sent again. A record
        // stored as 300, not dirty, but reporting loads as dirty and not reporting. The mark is
        // read before the test of wasUnderWay, so an unreadable one is noted either way.
        record->dirty = mark("dirty", true) || wasUnderWay;
        scores_.emplace(std::string(key.asText()), std::move(record));
    });
}

const ScoreRecord* LeaderboardModel::find(std::string_view board) const {
    const auto it = scores_.find(board);
    return it == scores_.end() ? nullptr : it->second.get();
}

} // namespace zm
