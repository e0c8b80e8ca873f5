#include "models/SaveGame.hpp"

#include "core/Core.hpp"
#include "core/DataDumper.hpp"
#include "core/TableReader.hpp"
#include "core/persistence.hpp"
#include "engine/Platform.hpp"
#include "models/PlayerModel.hpp"
#include "models/SaveFields.hpp"

#include <atomic>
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

// Writes the save file; the console line that tells why it could not be written, or nothing.
std::optional<std::string> saveToDocuments(const std::string& docRoot, const RecordPtr& data) {
    for (const auto& [key, value] : data->keyed()) {
        say(consoleText(key) + "\t" + consoleText(value));
    }
    if (docRoot.empty()) {
        return "couldn't save: there is no documents folder";
    }
    std::error_code error;
    fs::create_directories(docRoot, error);
    if (error) {
        return "couldn't save: cannot make the documents folder " + docRoot + ": " + error.message();
    }
    if (const persistence::StoreResult stored = persistence::store(savePath(docRoot), Value(data)); !stored) {
        return "couldn't save: " + stored.reason;
    }
    return std::nullopt;
}

// One report for a run of failures: a save is tried at every unlock, and each would say the same. Saves are
// written on the save thread, one at a time, so the flag is only ever touched by one writer at once.
void reportOutcome(std::atomic<bool>& failureReported, const std::optional<std::string>& failure) {
    if (failure && !failureReported.load()) {
        say(*failure);
    }
    failureReported.store(failure.has_value());
}

// A failure inside a save is reported, never raised: the game goes on, and the old file stays whole.
std::optional<std::string> failureOf(const std::function<std::optional<std::string>()>& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        return std::string("couldn't save: ") + e.what();
    }
}

// Where a save that could not be read (in whole or in part) was kept, or why it could not be.
struct KeptSave {
    std::optional<std::string> path;
    std::error_code error;
};

// Moves (or copies) a save aside under the first free name, so that the next save does not replace it.
KeptSave keepAside(const std::string& path, bool copy) {
    for (int n = 1; n <= 100; ++n) {
        const std::string kept = path + std::string(kUnreadableSuffix) + (n == 1 ? "" : "." + std::to_string(n));
        std::error_code error;
        if (fs::exists(kept, error) || error) {
            continue;
        }
        if (copy) {
            fs::copy_file(path, kept, error);
        } else {
            fs::rename(path, kept, error);
        }
        return error ? KeptSave{std::nullopt, error} : KeptSave{kept, {}};
    }
    return {std::nullopt, std::make_error_code(std::errc::file_exists)};
}

// What became of the original: kept under its new name, or why not and whether a save can still replace it.
std::string keptText(const KeptSave& kept) {
    if (kept.path) {
        return "it is kept as " + *kept.path;
    }
    const std::error_code error = kept.error;
    const bool folderLocked = error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
                              error == std::errc::read_only_file_system;
    return "it could not be kept aside (" + error.message() + ")" +
           (folderLocked ? std::string(" and stays in place") : std::string("; the next save replaces it"));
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

void reportUnreadable(const std::string& what, const std::string& reason, const std::string& kept) {
    say("couldn't find file");
    say("the save " + what + " could not be read (" + reason + "); " + kept);
}

void reportDropped(const std::string& what, const savefields::Dropped& dropped, const std::string& kept) {
    std::string fields;
    for (const std::string& path : dropped) {
        fields += (fields.empty() ? "" : ", ") + path;
    }
    say("the save " + what + " has fields that could not be read and were left out (" + fields + "); as it was, " +
        kept);
}

void restoreFromCloud(Runtime& rt, Platform& platform) {
    const std::optional<std::string> text = platform.readCloudFile(kSaveFileName);
    if (!text) {
        say("couldn't find file");
        return;
    }
    const std::string keptName = std::string(kSaveFileName) + std::string(kUnreadableSuffix);
    const auto keepCopy = [&] {
        std::string error;
        return platform.writeCloudFile(keptName, *text, &error) ? "it is kept as cloud file " + keptName
                                                                : "it could not be kept aside (" + error + ")";
    };
    ReadResult read = readTableLiteral(*text);
    if (read && read.text->value.isRecord()) {
        if (const savefields::Dropped dropped = rt.player->loadFrom(read.text->value); !dropped.empty()) {
            reportDropped("cloud file " + std::string(kSaveFileName), dropped, keepCopy());
        }
        return;
    }
    reportUnreadable("cloud file", read ? "it holds no record" : read.error, keepCopy());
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
        if (const savefields::Dropped dropped = rt.player->loadFrom(*loaded.value); !dropped.empty()) {
            reportDropped("file " + path, dropped, keptText(keepAside(path, true)));
        }
        return;
    }
    reportUnreadable("file " + path, loaded ? "it holds no record" : loaded.reason, keptText(keepAside(path, false)));
}

} // namespace

std::function<void()> takeSave(Runtime& rt) {
    std::function<void()> write = [] {};
    const std::shared_ptr<std::atomic<bool>> reported = rt.saveFailureReported;
    const std::optional<std::string> failure = failureOf([&]() -> std::optional<std::string> {
        if (!rt.player) {
            return std::nullopt;
        }
        const RecordPtr data = rt.player->saveTo(Record::make());
        // The platform's calls belong to the frame thread; its cloud write is a quick local one.
        if (const std::shared_ptr<Platform> platform = connectedPlatform(rt)) {
            std::string error;
            if (!platform->writeCloudFile(kSaveFileName, DataDumper(Value(data)), &error)) {
                return "couldn't save to the cloud file " + std::string(kSaveFileName) + ": " + error;
            }
            return std::nullopt;
        }
        write = [docRoot = rt.docRoot, data, reported] {
            reportOutcome(*reported, failureOf([&] { return saveToDocuments(docRoot, data); }));
        };
        return std::nullopt;
    });
    if (failure) {
        reportOutcome(*reported, failure);
    }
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
