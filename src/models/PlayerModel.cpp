#include "models/PlayerModel.hpp"

#include "core/Runtime.hpp"
#include "data/GameData.hpp"
#include "engine/quibGraphics.hpp"
#include "models/SaveFields.hpp"

namespace zm {

namespace {

// Every write of either map saves the whole file through the save routine of the moment.
void autosave() {
    if (!hasRuntime()) {
        return;
    }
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

// The entries of a stored map's shadow record that read() accepts; nothing when the map is not a record.
template <class T, class Read>
std::optional<typename AutosaveMap<T>::Entries> storedEntries(const Value& map, Read read) {
    const RecordPtr& shadow = map["shadow"].asRecord();
    if (!shadow) {
        return std::nullopt;
    }
    typename AutosaveMap<T>::Entries entries;
    // Keys are texts, so only the keyed part can hold entries.
    for (const auto& [key, value] : shadow->keyed()) {
        if (!key.isText()) {
            continue;
        }
        if (const std::optional<T> entry = read(value)) {
            entries.emplace(std::string(key.asText()), *entry);
        }
    }
    return entries;
}

const World* firstWorld() {
    if (!hasRuntime() || !rt().data || rt().data->worlds.size() == 0) {
        return nullptr;
    }
    return &rt().data->worlds.all().front();
}

} // namespace

PlayerModel::PlayerModel() : unlocks(autosave), highscores(autosave), currentWorld(firstWorld()) {
    unlockStartingPoints();
}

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

void PlayerModel::loadFrom(const Value& data) {
    if (auto stored = storedEntries<long long>(data["highscores"], [](const Value& v) {
            return savefields::whole(v, -savefields::kMaxScore, savefields::kMaxScore);
        })) {
        highscores.replaceAll(std::move(*stored));
    }
    if (auto stored = storedEntries<bool>(data["unlocks"], [](const Value& v) { return savefields::flag(v); })) {
        unlocks.replaceAll(std::move(*stored));
    }
    fullscreen = static_cast<int>(savefields::whole(data["fullscreen"], 0, fullscreenOptions.size() - 1).value_or(1));
    resolution = static_cast<int>(savefields::whole(data["resolution"], 0, resolutionOptions.size() - 1).value_or(0));
    if (data["achievements"].isRecord()) {
        achievements.loadFrom(data["achievements"]);
    }
    if (data["leaderboards"].isRecord()) {
        leaderboards.loadFrom(data["leaderboards"]);
    } else {
        // A file from before the leaderboards: the best scores become the boards' first records.
        for (const auto& [level, score] : highscores) {
            leaderboards.addScore(level, static_cast<double>(score));
        }
    }
    unlockStartingPoints();
    if (hasRuntime() && rt().bg) {
        rt().bg->setFullScreen(fullscreenOptions[static_cast<std::size_t>(fullscreen)].fullScreen);
    }
}

void PlayerModel::addShot(int n) {
    achievements.addBulletLifetime(n);
    levelShotCount_ = levelShotCount_.value_or(0) + n;
    achievements.addBulletLevel(*levelShotCount_);
}

std::optional<ResolutionOption> PlayerModel::windowedResolution() const {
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
    highscores.set("save_check", highscores.get("save_check").value_or(0) + 1);
}

} // namespace zm
