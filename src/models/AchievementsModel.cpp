/*
 * Tracks achievement progress in entries_, keyed by id, and hands it to the Platform. Game events
 * go through count, which updates the entries of one kind and calls submitUpdates when one of them
 * asks for it. The dirty mark links the two halves: an update sets it and only a submit with a
 * connected platform clears it, so progress made offline waits, even across a save and load, for a
 * later submit. Loading lays the stored fields over the entries already in the map.
 */
#include "models/AchievementsModel.hpp"

#include "core/Runtime.hpp"
#include "engine/Platform.hpp"
#include "models/SaveFields.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace zm {

namespace {

// An empty level or stat means the entry has none. Level entries carry no amount, because
// completeLevel sets it together with the progress.
struct BuiltIn {
    const char* id;
    const char* kind;
    std::optional<double> amount;
    const char* level;
    const char* stat;
};

// The ids are also the keys in the save and the names given to the platform, so a renamed id no
// longer picks up its saved progress. Amounts are saved too, and a stored amount replaces the one
// here on loading. Two rows may share a level: finishing 5_5 completes both boss5 and complete1.
const std::array<BuiltIn, 14> kBuiltIn = {{
    {"rooms1", "rooms", 2000, "", "rooms"},
    {"enemies1", "enemies", 500, "", "enemies"},
    {"boss1", "level", std::nullopt, "1_5", ""},
    {"boss2", "level", std::nullopt, "2_5", ""},
    {"boss3", "level", std::nullopt, "3_5", ""},
    {"boss4", "level", std::nullopt, "4_5", ""},
    {"boss5", "level", std::nullopt, "5_5", ""},
    {"tutorial1", "level", std::nullopt, "1_0", ""},
    {"complete1", "level", std::nullopt, "5_5", ""},
    {"height1", "height", 600, "", ""},  // ten rooms of 60 design units
    {"height2", "height", 1200, "", ""}, // twenty rooms
    {"cost1", "profit", 2000, "", ""},
    {"bullets1", "bulletLevel", 500, "", "bullets_per_level"},
    {"bullets2", "bulletLife", 100000, "", "bullets_fired"},
}};

// The kinds accepted from a save. A kind missing here is refused on loading, and the entry then
// keeps its earlier kind.
constexpr std::array<std::string_view, 8> kKinds = {"rooms",  "enemies",     "level",      "height",
                                                    "profit", "bulletLevel", "bulletLife", "draft"};

bool isKind(std::string_view text) {
    return std::find(kKinds.begin(), kKinds.end(), text) != kKinds.end();
}

// Rounds down, so 599.9 is sent as 599. The clamp comes before the cast because converting a
// double outside the range of int is undefined.
int statValue(double progress) {
    return static_cast<int>(
        std::clamp(std::floor(progress), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// An entry without a positive amount is never reached, which also keeps the division away from
// zero. With an amount of 600, a progress of 599 gives about 99.8 and fails, 600 gives 100 and
// passes.
bool reachedThreshold(const AchievementEntry& entry) {
    if (!entry.amount || *entry.amount <= 0.0) {
        return false;
    }
    return entry.progress.value_or(0.0) / *entry.amount * 100.0 >= 100.0;
}

// Progress that grows by n, or takes the greater of its value and m.
void add(AchievementEntry& entry, double n) {
    entry.progress = entry.progress.value_or(0.0) + n;
    entry.dirty = true;
}
void keepGreater(AchievementEntry& entry, double m) {
    // The first value is taken as it is, even a negative one. Later a smaller m leaves the
    // progress alone, yet the entry is still marked dirty.
    entry.progress = std::max(m, entry.progress.value_or(m));
    entry.dirty = true;
}

// Reads the fields of one stored entry over entry; a field present but unreadable keeps entry's value and is
// added to dropped under path.
AchievementEntry entryFromRecord(const Record& stored, AchievementEntry entry, const std::string& path,
                                 savefields::Dropped& dropped) {
    // Separates absent from unreadable: a nil field is skipped silently, while one that read
    // rejects is listed under the entry's path, for example with ".amount" at its end.
    const auto take = [&](std::string_view field, auto read, auto assign) {
        const Value& value = stored.get(field);
        if (value.isNil()) {
            return;
        }
        if (const auto got = read(value)) {
            assign(*got);
        } else {
            dropped.push_back(path + "." + std::string(field));
        }
    };
    const auto kind = [](const Value& v) {
        return v.isText() && isKind(v.asText()) ? std::optional<std::string>(v.asText()) : std::nullopt;
    };
    const auto text = [](const Value& v) { return v.isText() ? std::optional<std::string>(v.asText()) : std::nullopt; };
    // finiteAtLeast lets 0 through, so the second test is what keeps a zero amount out of the
    // entry.
    const auto positive = [](const Value& v) {
        const auto n = savefields::finiteAtLeast(v, 0.0);
        return n && *n > 0.0 ? n : std::nullopt;
    };
    const auto atLeastZero = [](const Value& v) { return savefields::finiteAtLeast(v, 0.0); };
    const auto flag = [](const Value& v) { return savefields::flag(v); };
    take("t", kind, [&](std::string t) { entry.t = std::move(t); });
    take("amount", positive, [&](double amount) { entry.amount = amount; });
    take("st", text, [&](std::string st) { entry.st = std::move(st); });
    take("progress", atLeastZero, [&](double progress) { entry.progress = progress; });
    take("dirty", flag, [&](bool dirty) { entry.dirty = dirty; });
    take("complete", flag, [&](bool complete) { entry.complete = complete; });
    take("reporting", flag, [](bool) {}); // a report cannot be under way at start-up
    // Cleared even when the save has no such field: submitUpdates skips entries with this mark, so
    // one carried over would block the entry.
    entry.reporting = false;
    return entry;
}

// Unset fields are left out. They read back as nil, and entryFromRecord then keeps the value of
// the entry it started from.
RecordPtr entryRecord(const AchievementEntry& entry) {
    auto record = Record::make();
    if (!entry.t.empty()) {
        record->set("t", entry.t);
    }
    if (entry.amount) {
        record->set("amount", *entry.amount);
    }
    if (!entry.st.empty()) {
        record->set("st", entry.st);
    }
    if (!entry.steamStatName.empty()) {
        record->set("steamStatName", entry.steamStatName);
    }
    if (entry.progress) {
        record->set("progress", *entry.progress);
    }
    // Marks are stored only while set, as a fresh entry has none.
    for (const auto& [name, mark] : {std::pair{"dirty", entry.dirty}, std::pair{"complete", entry.complete},
                                     std::pair{"reporting", entry.reporting}}) {
        if (mark) {
            record->set(name, true);
        }
    }
    return record;
}

} // namespace

AchievementsModel::AchievementsModel() {
    for (const BuiltIn& b : kBuiltIn) {
        AchievementEntry entry;
        entry.t = b.kind;
        entry.amount = b.amount;
        entry.st = b.level;
        entry.steamStatName = b.stat;
        entries_.emplace(b.id, std::move(entry));
    }
}

const AchievementEntry* AchievementsModel::find(std::string_view id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

// The update runs on every entry of the kind, without stopping at the first that asks for a
// report, because one event can move several entries. The submit follows the loop, so it happens
// at most once per event and sees them all updated.
template <class Update> void AchievementsModel::count(std::string_view kind, Update update) {
    bool report = false;
    for (auto& [id, entry] : entries_) {
        if (entry.t == kind && update(entry)) {
            report = true;
        }
    }
    if (report) {
        submitUpdates();
    }
}

void AchievementsModel::addRoom() {
    count("rooms", [](AchievementEntry& e) {
        add(e, 1.0);
        // A completed entry goes on counting but no longer asks for a submit.
        return !e.complete;
    });
}

void AchievementsModel::killedEnemy() {
    count("enemies", [](AchievementEntry& e) {
        add(e, 1.0);
        return !e.complete;
    });
}

void AchievementsModel::newHeight(double h) {
    // A NaN would replace the stored height in keepGreater, and an infinity would reach every
    // height at once. A height of 650 reaches height1 at 600 and leaves height2 at 650 of 1200.
    if (!std::isfinite(h)) {
        return;
    }
    count("height", [h](AchievementEntry& e) {
        keepGreater(e, h);
        return !e.complete;
    });
}

void AchievementsModel::newMoney(double m) {
    if (!std::isfinite(m)) {
        return;
    }
    count("profit", [m](AchievementEntry& e) {
        keepGreater(e, m);
        // Asks for a submit even when the entry is complete; submitUpdates skips that entry but
        // still sends other dirty ones.
        return true;
    });
}

void AchievementsModel::addBulletLifetime(double n) {
    // Added to a running sum, a NaN or infinity could never be taken out again.
    if (!std::isfinite(n)) {
        return;
    }
    count("bulletLife", [n](AchievementEntry& e) {
        add(e, n);
        return !e.complete;
    });
}

void AchievementsModel::addBulletLevel(double n) {
    count("bulletLevel", [n](AchievementEntry& e) {
        // n is compared as a whole, not added up: against 500, a call with 480 changes nothing and
        // one with 520 stores 500. The negated comparison also turns NaN away.
        if (e.complete || !e.amount || !(n >= *e.amount)) {
            return false;
        }
        e.progress = *e.amount;
        e.dirty = true;
        return true;
    });
}

void AchievementsModel::completeLevel(std::string_view name) {
    count("level", [name](AchievementEntry& e) {
        if (e.st != name) {
            return false;
        }
        // Progress and amount are set together so that reachedThreshold sees 1 of 1, which is 100
        // percent.
        e.progress = 1.0;
        e.amount = 1.0;
        e.dirty = true;
        return true;
    });
}

void AchievementsModel::useDraft() {
    // No row of kBuiltIn has this kind, so this touches only entries that came from a save.
    count("draft", [](AchievementEntry& e) {
        e.amount = 100.0;
        e.progress = 100.0;
        e.dirty = true;
        return true;
    });
}

void AchievementsModel::submitUpdates() {
    const std::shared_ptr<Platform> platform = hasRuntime() ? rt().platform : nullptr;
    // Returning here leaves the dirty marks in place, so nothing is lost while the platform is
    // away.
    if (!platform || !platform->isSteamConnected()) {
        return;
    }
    for (auto& [id, entry] : entries_) {
        if (!entry.dirty || entry.complete || entry.reporting) {
            continue;
        }
        // Both marks change before the platform is called: a nested submit would skip this entry,
        // and a change made meanwhile would mark it dirty again.
        entry.reporting = true;
        entry.dirty = false;
        if (!entry.steamStatName.empty()) {
            platform->setStatInt(entry.steamStatName, statValue(entry.progress.value_or(0.0)));
        }
        if (reachedThreshold(entry)) {
            platform->setAchievementComplete(id);
            // From now on the entry is skipped altogether, so its stat keeps the value sent in
            // this pass.
            entry.complete = true;
        }
        entry.reporting = false;
    }
}

// Writes into the given record, which must not be null, and returns that same record.
RecordPtr AchievementsModel::saveTo(RecordPtr data) const {
    auto table = Record::make();
    for (const auto& [id, entry] : entries_) {
        table->set(id, entryRecord(entry));
    }
    data->set("achievements", table);
    return data;
}

void AchievementsModel::loadFrom(const Value& data, savefields::Dropped* dropped) {
    savefields::Dropped unused;
    savefields::Dropped& out = dropped ? *dropped : unused;
    const Value& table = data["achievements"];
    const RecordPtr& stored = table.asRecord();
    // A missing table is normal and passes silently; a value of another type is reported. Either
    // way the entries stay as they are.
    if (!stored) {
        if (!table.isNil()) {
            out.emplace_back("achievements.achievements");
        }
        return;
    }
    stored->forEach([&](const Value& key, const Value& value) {
        const std::string path = savefields::fieldPath("achievements.achievements", key);
        if (!key.isText() || !value.isRecord()) {
            out.push_back(path);
            return;
        }
        const std::string id(key.asText());
        const auto builtIn = entries_.find(id);
        // An id not yet in the map starts from an empty entry and is kept, so the next save writes
        // it back.
        AchievementEntry base = builtIn != entries_.end() ? builtIn->second : AchievementEntry{};
        AchievementEntry loaded = entryFromRecord(*value.asRecord(), base, path, out);
        // The stat name is read from the save only for such new ids; known entries keep the one
        // they already have.
        if (builtIn == entries_.end()) {
            if (value["steamStatName"].isText()) {
                loaded.steamStatName = value["steamStatName"].asText();
            } else if (!value["steamStatName"].isNil()) {
                out.push_back(path + ".steamStatName");
            }
        }
        entries_.insert_or_assign(id, std::move(loaded));
    });
}

} // namespace zm
