/*
 * Reads the room-type order and the room descriptions from one data file and answers lookups by
 * class name. load requires the roomTypes table but not the descriptions, and passes both to
 * fromRecords, which copies the usable entries and logs the rest. Positions are worked out from
 * the copied lists at each lookup, not stored.
 */
#include "data/RoomTypes.hpp"

namespace zm {

DataResult<RoomTypes> RoomTypes::load(std::string_view bundleRoot) {
    DataResult<RoomTypes> result;
    const std::string path = levelDataPath(bundleRoot, "roomDescriptions");
    DataResult<TableText> file = readDataFile(path);
    if (!file) {
        result.error = std::move(file.error);
        return result;
    }
    const Value& types = file.value->global("roomTypes");
    const Value& descriptions = file.value->global("roomDescriptions");
    if (!types.isRecord()) {
        result.error = path + ": defines no table roomTypes";
        return result;
    }
    DataLog log;
    // The records returned by asRecord live until the end of this statement, which keeps the raw
    // pointers good for the whole call. Descriptions that are not a table arrive as null and give
    // an empty map.
    result.value = fromRecords(types.asRecord().get(), descriptions.asRecord().get(), log);
    result.warnings = log.take();
    return result;
}

RoomTypes RoomTypes::fromRecords(const Record* types, const Record* descriptions, DataLog& log) {
    RoomTypes table;
    if (types) {
        for (std::size_t i = 1; i <= types->length(); ++i) {
            const RecordPtr family = types->at(i).asRecord();
            if (!family) {
                log.warn("roomTypes: skipped family " + std::to_string(i) + ", which is not a table");
                // A skipped family leaves no gap: if family 2 of 3 is not a table, the third is
                // stored second and position reports it as family 2. Skipped levels close up in
                // the same way.
                continue;
            }
            RoomFamily entry{std::string(family->text("title")), {}};
            for (std::size_t level = 1; level <= family->length(); ++level) {
                if (auto name = textOf(family->at(level))) {
                    entry.levels.push_back(std::move(*name));
                } else {
                    log.warn("roomTypes: skipped level " + std::to_string(level) + " of family \"" + entry.title +
                             "\", which is not a class name");
                }
            }
            table.families_.push_back(std::move(entry));
        }
    }
    if (descriptions) {
        for (const auto& [key, text] : descriptions->keyed()) {
            if (key.isText() && text.isText()) {
                table.descriptions_.emplace(std::string(key.asText()), std::string(text.asText()));
            } else {
                log.warn("roomDescriptions: skipped an entry that is not a class name and its text");
            }
        }
    }
    return table;
}

// Searches family by family, so a class name listed twice gets its first place. The indexes count
// from 0 and the result from 1: the first level of the second family gives {2, 1}.
std::optional<RoomTypePosition> RoomTypes::position(std::string_view className) const {
    for (std::size_t f = 0; f < families_.size(); ++f) {
        const auto& levels = families_[f].levels;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            if (levels[l] == className) {
                return RoomTypePosition{static_cast<int>(f + 1), static_cast<int>(l + 1)};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> RoomTypes::description(std::string_view className) const {
    const auto it = descriptions_.find(className);
    if (it == descriptions_.end()) {
        return std::nullopt;
    }
    // The view points into the stored string, so it must not outlive this RoomTypes.
    return it->second;
}

} // namespace zm
