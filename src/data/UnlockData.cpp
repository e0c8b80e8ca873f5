/*
 * Builds a map from level ids to unlock keys. `load` reads the data file and picks out its table;
 * a failure in either step sets an error and returns early. `fromRecord` then fills the map, and
 * the entries it rejects become warnings beside a usable value. `grants` answers lookups from the
 * finished map.
 */
#include "data/UnlockData.hpp"

namespace zm {

DataResult<UnlockData> UnlockData::load(std::string_view bundleRoot) {
    DataResult<UnlockData> result;
    const std::string path = levelDataPath(bundleRoot, "unlock_data");
    DataResult<TableText> file = readDataFile(path);
    if (!file) {
        result.error = std::move(file.error);
        return result;
    }
    const RecordPtr table = definedTable(*file.value, "unlock_data");
    if (!table) {
        result.error = path + ": defines no table unlock_data";
        return result;
    }
    DataLog log;
    result.value = fromRecord(*table, log);
    result.warnings = log.take();
    return result;
}

UnlockData UnlockData::fromRecord(const Record& table, DataLog& log) {
    UnlockData data;
    for (const auto& [key, list] : table.keyed()) {
        auto keys = textListOf(list);
        if (key.isText() && keys) {
            data.lists_.emplace(std::string(key.asText()), std::move(*keys));
        } else {
            log.warn("unlock_data: skipped an entry that is not a level id and a list of unlock keys");
        }
    }
    if (table.length() > 0) {
        log.warn("unlock_data: skipped " + std::to_string(table.length()) + " entries without a level id");
    }
    return data;
}

// The static empty list lets a miss return a reference that stays valid after the call, just as a
// hit does.
const std::vector<std::string>& UnlockData::grants(std::string_view shortId) const {
    static const std::vector<std::string> nothing;
    const auto it = lists_.find(shortId);
    return it == lists_.end() ? nothing : it->second;
}

} // namespace zm
