/*
 * Holds the player's unlocks, best scores and window choices, and turns them, together with the
 * achievements and leaderboards, into one save record and back. A write to either map runs the
 * autosave hook, which calls whatever save routine the runtime holds at that moment. Loading fills
 * the maps without that hook, checks each field on its own and collects the paths of what it could
 * not use. The best scores have to be loaded before the leaderboards, which are filled from them
 * when the file has no such record.
 */
#include "models/PlayerModel.hpp"

#include "core/Runtime.hpp"
#include "data/GameData.hpp"
#include "engine/quibGraphics.hpp"
#include "models/SaveFields.hpp"

#include <algorithm>
#include <iterator>

namespace zm {

namespace {

// Every write of either map saves the whole file through the save routine of the moment.
void autosave() {
    // The constructor already writes unlocks, so this can run before a runtime exists.
    if (!hasRuntime()) {
        return;
    }
    // The copy keeps the routine alive for the whole call, even if the handler is replaced
    // meanwhile.
    const std::function<void()> save = rt().saveHandler;
    if (save) {
        save();
    }
}

// The autosave marker as the file stores it. Its content is never used on reading: loading attaches the
// model's own hook.
RecordPtr autosaveMarker() {
    auto marker = Record::make();
    marker->set("__index", std::make_shared<StoredFunction>(StoredFunction{"autosave index"}));
    marker->set("__newindex", std::make_shared<StoredFunction>(StoredFunction{"autosave newindex"}));
    return marker;
}

// The entries go one level down, under "shadow", where loadMap looks for them; the marker is
// attached as behaviour and is not one of the record's fields.
template <class T> RecordPtr mapRecord(const AutosaveMap<T>& map, const RecordPtr& marker) {
    auto shadow = Record::make();
    for (const auto& [key, value] : map) {
        shadow->set(key, Value(value));
    }
    auto record = Record::make();
    record->set("shadow", shadow);
    record->setBehaviour(marker);
    return record;
}

// Loads a stored map's shadow record into map, entry by entry; an entry that read() refuses is dropped. A
// stored map that is no record with a shadow record leaves map as it is.
template <class T, class Read>
void loadMap(AutosaveMap<T>& map, const Value& stored, std::string_view name, Read read, savefields::Dropped& dropped) {
    if (stored.isNil()) {
        return;
    }
    const RecordPtr& shadow = stored["shadow"].asRecord();
    if (!shadow) {
        dropped.emplace_back(name);
        return;
    }
    // Entries gather here first and replace the map in one step, so loading does not save once per
    // entry. With best scores of 250 for "1_3" and 2.5 for "1_4", the map ends up with 250 alone
    // and "highscores.1_4" is noted as dropped.
    typename AutosaveMap<T>::Entries entries;
    shadow->forEach([&](const Value& key, const Value& value) {
        const std::optional<T> entry = key.isText() ? read(value) : std::nullopt;
        if (entry) {
            entries.emplace(std::string(key.asText()), *entry);
        } else {
            dropped.push_back(savefields::fieldPath(name, key));
        }
    });
    map.replaceAll(std::move(entries));
}

// A stored choice index in [0, count), or the fallback; a value present but out of range is dropped.
int choiceIndex(const Value& data, std::string_view name, std::size_t count, int fallback,
                savefields::Dropped& dropped) {
    const Value& stored = data[name];
    // With two options 0 and 1 are accepted; a stored 2 gives the fallback and is noted, while a
    // missing value gives the fallback silently.
    const auto index = savefields::whole(stored, 0, static_cast<long long>(count) - 1);
    if (!index && !stored.isNil()) {
        dropped.emplace_back(name);
    }
    return static_cast<int>(index.value_or(fallback));
}

// These must match the keys that saveTo writes: a field added there but not here would still be
// saved, yet each load would list it as dropped.
constexpr std::string_view kSaveKeys[] = {"achievements", "fullscreen", "highscores",
                                          "leaderboards", "resolution", "unlocks"};

const World* firstWorld() {
    // The size test guards front(), which needs at least one world. The result points into the
    // runtime's tables, so it is valid only as long as they are.
    if (!hasRuntime() || !rt().data || rt().data->worlds.size() == 0) {
        return nullptr;
    }
    return &rt().data->worlds.all().front();
}

} // namespace

PlayerModel::PlayerModel() : unlocks(autosave), highscores(autosave), currentWorld(firstWorld()) {
    unlockStartingPoints();
}

// Goes through set(), so each mark also triggers a save once a save routine is installed.
void PlayerModel::unlockStartingPoints() {
    unlocks.set("level_data_1_0", true);
    unlocks.set("world_pink", true);
}

RecordPtr PlayerModel::saveTo(RecordPtr data) const {
    const RecordPtr marker = autosaveMarker();
    data->set("unlocks", mapRecord(unlocks, marker));
    data->set("highscores", mapRecord(highscores, marker));
    data->set("achievements", achievements.saveTo(Record::make()));
    data->set("leaderboards", leaderboards.saveTo(Record::make()));
    data->set("fullscreen", fullscreen);
    data->set("resolution", resolution);
    return data;
}

savefields::Dropped PlayerModel::loadFrom(const Value& data) {
    savefields::Dropped dropped;
    // Unknown keys are only noted; they do not stop the known fields from loading.
    if (const RecordPtr& record = data.asRecord()) {
        record->forEach([&](const Value& key, const Value&) {
            if (!key.isText() ||
                std::find(std::begin(kSaveKeys), std::end(kSaveKeys), key.asText()) == std::end(kSaveKeys)) {
                dropped.push_back(savefields::fieldPath("", key));
            }
        });
    }
    loadMap(
        highscores, data["highscores"], "highscores",
        [](const Value& v) { return savefields::whole(v, -savefields::kMaxScore, savefields::kMaxScore); }, dropped);
    loadMap(
        unlocks, data["unlocks"], "unlocks", [](const Value& v) { return savefields::flag(v); }, dropped);
    // The fallbacks, 1 and 0, repeat the defaults of the header, windowed at the first resolution,
    // and have to change with them.
    fullscreen = choiceIndex(data, "fullscreen", fullscreenOptions.size(), 1, dropped);
    resolution = choiceIndex(data, "resolution", resolutionOptions.size(), 0, dropped);
    if (const Value& stored = data["achievements"]; stored.isRecord()) {
        achievements.loadFrom(stored, &dropped);
    } else if (!stored.isNil()) {
        dropped.emplace_back("achievements");
    }
    if (const Value& stored = data["leaderboards"]; stored.isRecord()) {
        leaderboards.loadFrom(stored, &dropped);
    } else {
        if (!stored.isNil()) {
            dropped.emplace_back("leaderboards");
        }
        // A file from before the leaderboards: the best scores become the boards' first records.
        for (const auto& [level, score] : highscores) {
            // Also reached when the stored field is present but no record. Each score becomes a
            // dirty record, and addScore sends it at once if the platform is connected.
            leaderboards.addScore(level, static_cast<double>(score));
        }
    }
    // Loading may have replaced the unlocks with a set that lacks the starting points, so this has
    // to come after it.
    unlockStartingPoints();
    if (hasRuntime() && rt().bg) {
        // The index needs no check here because choiceIndex has already kept it within the
        // options.
        rt().bg->setFullScreen(fullscreenOptions[static_cast<std::size_t>(fullscreen)].fullScreen);
    }
    return dropped;
}

void PlayerModel::addShot(int n) {
    achievements.addBulletLifetime(n);
    levelShotCount_ = levelShotCount_.value_or(0) + n;
    // The lifetime count takes the increment, this one the new total: after 7 shots, addShot(3)
    // passes 3 above and 10 here. The total must therefore be updated first.
    achievements.addBulletLevel(*levelShotCount_);
}

std::optional<ResolutionOption> PlayerModel::windowedResolution() const {
    // Both indices are public fields that can change after loading, so they are checked again. A
    // bad full-screen index forces no size, as full screen does; a bad resolution index falls back
    // to the first resolution.
    if (fullscreen < 0 || fullscreen >= static_cast<int>(fullscreenOptions.size()) ||
        fullscreenOptions[static_cast<std::size_t>(fullscreen)].fullScreen) {
        return std::nullopt;
    }
    if (resolution < 0 || resolution >= static_cast<int>(resolutionOptions.size())) {
        return resolutionOptions.front();
    }
    return resolutionOptions[static_cast<std::size_t>(resolution)];
}

void PlayerModel::developerSaveCheck() {
    // The first call writes 1 and the next 2; the number is stored with the best scores, so it
    // goes on counting after a reload.
    highscores.set("save_check", highscores.get("save_check").value_or(0) + 1);
}

std::string playedWorldId() {
    // Asks for the runtime directly, so one must exist by now; only the player and its world may
    // be absent.
    const PlayerModel* player = rt().player.get();
    return player && player->currentWorld ? player->currentWorld->id : std::string("pink");
}

} // namespace zm
