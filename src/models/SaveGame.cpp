#include "models/SaveGame.hpp"

#include "core/Core.hpp"
#include "core/DataDumper.hpp"
#include "core/TableReader.hpp"
#include "core/persistence.hpp"
#include "engine/Platform.hpp"
#include "models/PlayerModel.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace zm {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Platform> connectedPlatform(const Runtime& rt) {
    return rt.platform && rt.platform->isSteamConnected() ? rt.platform : nullptr;
}

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string consoleText(const Value& value) {
    switch (value.kind()) {
    case ValueKind::Number:
        return formatNumber(value.asNumber());
    case ValueKind::Text:
        return std::string(value.asText());
    case ValueKind::Boolean:
        return value.asBool() ? "true" : "false";
    default:
        return std::string(kindName(value.kind()));
    }
}

std::string savePath(const std::string& docRoot) {
    return docRoot + std::string(kSaveFileName);
}

std::string savePath(const Runtime& rt) {
    return savePath(rt.docRoot);
}

void saveToDocuments(const std::string& docRoot, const RecordPtr& data) {
    for (const auto& [key, value] : data->keyed()) {
        say(consoleText(key) + "\t" + consoleText(value));
    }
    if (docRoot.empty()) {
        say("couldn't save: there is no documents folder");
        return;
    }
    std::error_code error;
    fs::create_directories(docRoot, error);
    if (error) {
        say("couldn't save: cannot make the documents folder " + docRoot + ": " + error.message());
        return;
    }
    if (const persistence::StoreResult stored = persistence::store(savePath(docRoot), Value(data)); !stored) {
        say("couldn't save: " + stored.reason);
    }
}

// A failure inside a save is reported, never raised: the game goes on, and the old file stays whole.
void reportingFailure(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        say(std::string("couldn't save: ") + e.what());
    }
}

// Moves an unreadable save aside under the first free name, so that the next save does not replace it.
std::optional<std::string> keepUnreadable(const std::string& path) {
    for (int n = 1; n <= 100; ++n) {
        const std::string kept = path + std::string(kUnreadableSuffix) + (n == 1 ? "" : "." + std::to_string(n));
        std::error_code error;
        if (fs::exists(kept, error) || error) {
            continue;
        }
        fs::rename(path, kept, error);
        return error ? std::nullopt : std::optional<std::string>(kept);
    }
    return std::nullopt;
}

// An interrupted save leaves its temporary file beside the save file (the save itself stays whole). Only old
// ones are removed: a fresh one may be a save in progress of another copy of the game.
void removeStaleTemporaries(const Runtime& rt) {
    constexpr auto kStale = std::chrono::minutes(1);
    std::error_code error;
    const std::string prefix = std::string(kSaveFileName) + ".tmp-";
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(rt.docRoot, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(error)) {
            continue;
        }
        const auto written = entry.last_write_time(error);
        if (!error && now - written > kStale) {
            fs::remove(entry.path(), error);
        }
    }
}

void reportUnreadable(const std::string& what, const std::string& reason, const std::optional<std::string>& kept) {
    say("couldn't find file");
    say("the save " + what + " could not be read (" + reason + "); " +
        (kept ? "it is kept as " + *kept : std::string("it could not be moved aside and will be replaced")));
}

void restoreFromCloud(Runtime& rt, Platform& platform) {
    const std::optional<std::string> text = platform.readCloudFile(kSaveFileName);
    if (!text) {
        say("couldn't find file");
        return;
    }
    ReadResult read = readTableLiteral(*text);
    if (read && read.text->value.isRecord()) {
        rt.player->loadFrom(read.text->value);
        return;
    }
    const std::string kept = std::string(kSaveFileName) + std::string(kUnreadableSuffix);
    std::string error;
    const bool moved = platform.writeCloudFile(kept, *text, &error);
    reportUnreadable("cloud file", read ? "it holds no record" : read.error,
                     moved ? std::optional<std::string>("cloud file " + kept) : std::nullopt);
}

void restoreFromDocuments(Runtime& rt) {
    if (rt.docRoot.empty()) {
        say("couldn't find file");
        return;
    }
    removeStaleTemporaries(rt);
    const std::string path = savePath(rt);
    std::error_code error;
    if (!fs::exists(path, error)) {
        say("couldn't find file");
        return;
    }
    const persistence::LoadResult loaded = persistence::load(path);
    if (loaded && loaded.value->isRecord()) {
        rt.player->loadFrom(*loaded.value);
        return;
    }
    reportUnreadable("file " + path, loaded ? "it holds no record" : loaded.reason, keepUnreadable(path));
}

} // namespace

std::function<void()> takeSave(Runtime& rt) {
    std::function<void()> write = [] {};
    reportingFailure([&] {
        if (!rt.player) {
            return;
        }
        const RecordPtr data = rt.player->saveTo(Record::make());
        // The platform's calls belong to the frame thread; its cloud write is a quick local one.
        if (const std::shared_ptr<Platform> platform = connectedPlatform(rt)) {
            std::string error;
            if (!platform->writeCloudFile(kSaveFileName, DataDumper(Value(data)), &error)) {
                say("couldn't save to the cloud file " + std::string(kSaveFileName) + ": " + error);
            }
            return;
        }
        write = [docRoot = rt.docRoot, data] { reportingFailure([&] { saveToDocuments(docRoot, data); }); };
    });
    return write;
}

void saveGame(Runtime& rt) {
    takeSave(rt)();
}

void restoreSave(Runtime& rt) {
    if (!rt.player) {
        return;
    }
    if (const std::shared_ptr<Platform> platform = connectedPlatform(rt)) {
        restoreFromCloud(rt, *platform);
    } else {
        restoreFromDocuments(rt);
    }
}

void installPlayerHooks(CoreOptions& options) {
    options.createPlayer = [](Runtime& rt) { rt.player = std::make_shared<PlayerModel>(); };
    options.restoreSave = restoreSave;
    options.saveGame = saveGame;
    options.takeSave = takeSave;
    options.windowShape = [](const Runtime& rt) -> std::optional<WindowSize> {
        if (!rt.player) {
            return std::nullopt;
        }
        const std::optional<ResolutionOption> chosen = rt.player->windowedResolution();
        if (!chosen) {
            return std::nullopt;
        }
        return WindowSize{chosen->width, chosen->height};
    };
}

} // namespace zm
