/*
 * Turns the world table of a data file into a list of worlds and answers lookups on it. `load`
 * stops with an error if the file or its table cannot be had; below that level, faults only cost
 * the smallest usable piece and leave a warning. `fromRecord` hands each record to `readWorld`,
 * which in turn uses `readLayer` for the gradients. The lookups scan the finished list and return
 * pointers into it, so these hold only while the table lives unchanged.
 */
#include "data/Worlds.hpp"

#include <algorithm>

namespace zm {

namespace {

// One bad stop rejects the whole layer, as does an empty list, so a layer that is returned has at
// least one stop and each has a number and a colour. The caller writes the warning.
std::optional<std::vector<GradientStop>> readLayer(const Value& layer) {
    const RecordPtr stops = layer.asRecord();
    if (!stops || stops->length() == 0) {
        return std::nullopt;
    }
    std::vector<GradientStop> result;
    for (const Value& stop : stops->items()) {
        const auto color = colorOf(stop["c"]);
        if (!stop["p"].isNumber() || !color) {
            return std::nullopt;
        }
        result.push_back({stop["p"].asNumber(), *color});
    }
    return result;
}

std::optional<World> readWorld(const Record& record, const std::string& where, DataLog& log) {
    World world;
    auto id = textOf(record.get("id"));
    auto name = textOf(record.get("name"));
    auto levels = textListOf(record.get("levels"));
    // Only these three fields are vital. The warning uses `where`, the position in the list,
    // because the id may be the very thing that is missing; later warnings can name the world by
    // id.
    if (!id || !name || !levels) {
        log.warn(where + ": skipped, it needs an id, a name and a list of levels");
        return std::nullopt;
    }
    world.id = std::move(*id);
    world.name = std::move(*name);
    world.levels = std::move(*levels);
    const std::string named = "world \"" + world.id + "\"";
    // A missing or unreadable colour leaves `out` at the default it got in `World`, so the world
    // is still usable.
    const auto color = [&](std::string_view key, DataColor& out) {
        if (auto c = colorOf(record.get(key))) {
            out = *c;
        } else {
            log.warn(named + ": \"" + std::string(key) + "\" is not a colour");
        }
    };
    color("bg_color", world.bgColor);
    color("top_color", world.topColor);
    color("bottom_color", world.bottomColor);
    color("ground_color", world.groundColor);
    color("wave_bg", world.waveBg);
    world.bgSheetName = std::string(record.text("bg_sheet_name"));
    world.bgPrefix = std::string(record.text("bg_prefix"));
    if (world.bgSheetName.empty() || world.bgPrefix.empty()) {
        log.warn(named + ": names no backdrop atlas and prefix");
    }
    // The label colour is optional: absent stays silent, while present but unreadable is warned
    // about. Both end up as an empty optional.
    if (record.has("type_button_color")) {
        world.typeButtonColor = colorOf(record.get("type_button_color"));
        if (!world.typeButtonColor) {
            log.warn(named + ": \"type_button_color\" is not a colour");
        }
    }
    const Value& gradients = record.get("bg_gradients");
    // The table counts from 1, so the warning gives the layer's place in the data. Skipped layers
    // leave no gap: if layer 2 of 3 is bad, `bgGradients` holds layers 1 and 3 at indexes 0 and 1.
    for (std::size_t i = 1; i <= gradients.length(); ++i) {
        if (auto layer = readLayer(gradients.at(i))) {
            world.bgGradients.push_back(std::move(*layer));
        } else {
            log.warn(named + ": skipped gradient layer " + std::to_string(i));
        }
    }
    world.draftGradient = colorOf(record.get("draft_gradient"));
    return world;
}

} // namespace

DataResult<Worlds> Worlds::load(std::string_view bundleRoot) {
    DataResult<Worlds> result;
    const std::string path = levelDataPath(bundleRoot, "world_data");
    DataResult<TableText> file = readDataFile(path);
    if (!file) {
        result.error = std::move(file.error);
        return result;
    }
    const RecordPtr list = definedTable(*file.value, "worlds");
    if (!list) {
        result.error = path + ": defines no table worlds";
        return result;
    }
    DataLog log;
    result.value = fromRecord(*list, log);
    result.warnings = log.take();
    return result;
}

Worlds Worlds::fromRecord(const Record& list, DataLog& log) {
    Worlds table;
    // Skipped records close up as well, so `atPosition` counts the worlds that were kept. If
    // record 2 of 3 is rejected, record 3 becomes position 2.
    for (std::size_t i = 1; i <= list.length(); ++i) {
        const std::string where = "worlds " + std::to_string(i);
        const RecordPtr record = list.at(i).asRecord();
        if (!record) {
            log.warn(where + ": skipped, not a table");
        } else if (auto world = readWorld(*record, where, log)) {
            table.worlds_.push_back(std::move(*world));
        }
    }
    return table;
}

const World* Worlds::atPosition(int n) const {
    // Testing n < 1 first keeps zero and negative numbers from wrapping to huge values in the
    // cast. Position 1 is index 0.
    if (n < 1 || static_cast<std::size_t>(n) > worlds_.size()) {
        return nullptr;
    }
    return &worlds_[static_cast<std::size_t>(n - 1)];
}

const World* Worlds::find(std::string_view id) const {
    const auto it = std::find_if(worlds_.begin(), worlds_.end(), [&](const World& w) { return w.id == id; });
    return it == worlds_.end() ? nullptr : &*it;
}

// If several worlds list the same base name, the first in play order wins.
const World* Worlds::worldOfLevel(std::string_view baseName) const {
    const auto it = std::find_if(worlds_.begin(), worlds_.end(), [&](const World& w) {
        return std::find(w.levels.begin(), w.levels.end(), baseName) != w.levels.end();
    });
    return it == worlds_.end() ? nullptr : &*it;
}

} // namespace zm
