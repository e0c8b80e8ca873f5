#pragma once

#include "core/Value.hpp"
#include "models/SaveFields.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

/// One achievement's progress. The field names are also the keys of its record in the save file.
struct AchievementEntry {
    std::string t;                  ///< kind: "rooms", "enemies", "level", "height", "profit", ...
    std::optional<double> amount;   ///< threshold of completion; a level entry has none until its level is won
    std::string st;                 ///< level kind only: the level file name ("1_5") that completes it
    std::string steamStatName;      ///< the platform statistic reported with the progress; empty: none
    std::optional<double> progress; ///< absent until first counted
    bool dirty = false;             ///< progress changed since the last report
    bool complete = false;          ///< reported complete; never reported again
    bool reporting = false;         ///< set only while the entry is being reported
};

/// The player's achievements: counts progress as the game reports events, and reports progress and
/// completions to the platform (rt().platform) while it is connected. Progress is counted either way; dirty
/// entries wait for a connected report. Owned by the player model, which saves and restores it.
class AchievementsModel {
public:
    /// The built-in table of fourteen achievements.
    AchievementsModel();

    /// A room was placed: rooms entries count one.
    void addRoom();
    /// An enemy was killed by a hit: enemies entries count one.
    void killedEnemy();
    /// The tower is h design units high: height entries keep the greater of h and their progress.
    void newHeight(double h);
    /// A level ended with money m: profit entries keep the greater of m and their progress; always reports.
    void newMoney(double m);
    /// n projectiles were fired: bulletLife entries count n.
    void addBulletLifetime(double n);
    /// The level has fired n projectiles so far: a bulletLevel entry reaches its threshold once n does.
    void addBulletLevel(double n);
    /// The level with that file name was won: its level entries get progress and threshold 1.
    void completeLevel(std::string_view name);
    /// The draft screen was used: draft entries (none is built in) complete.
    void useDraft();

    /// Reports every dirty entry that is neither complete nor being reported; nothing without a connection.
    void submitUpdates();

    /// data with the field `achievements`: id to entry record.
    RecordPtr saveTo(RecordPtr data) const;
    /// Restores entries from a record of the saveTo shape. Each stored entry replaces the built-in one; a field
    /// that is missing, of the wrong kind or out of range keeps the built-in value (or none for an id the
    /// table lacks). A built-in entry keeps the built-in statistic name; an id the table lacks keeps its own.
    /// The paths of the fields that were present but unreadable are added to dropped when it is given.
    void loadFrom(const Value& data, savefields::Dropped* dropped = nullptr);

    const std::map<std::string, AchievementEntry, std::less<>>& entries() const { return entries_; }
    /// The entry of that id, or null.
    const AchievementEntry* find(std::string_view id) const;

private:
    template <class Update> void count(std::string_view kind, Update update);

    std::map<std::string, AchievementEntry, std::less<>> entries_;
};

} // namespace zm
