#pragma once

#include "data/DataFiles.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// The unlock lists `unlock_data`: for a level's short id, the unlock keys a win grants, in order (level base
/// names and "world_<id>" keys).
class UnlockData {
public:
    /// Loads "unlock_data" from the level-data folder of bundleRoot; a list that is not all texts is skipped
    /// with a console line.
    static DataResult<UnlockData> load(std::string_view bundleRoot);
    static UnlockData fromRecord(const Record& table, DataLog& log);

    /// The keys a win of the level grants, in order; empty for a level without an entry.
    const std::vector<std::string>& grants(std::string_view shortId) const;
    const std::map<std::string, std::vector<std::string>, std::less<>>& all() const { return lists_; }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

} // namespace zm
