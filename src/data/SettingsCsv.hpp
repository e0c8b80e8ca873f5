#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zm {

class GameSettings;

/// Cuts one line at `separator`. A field that starts with a double quote runs to its closing quote and
/// may hold separators; two double quotes in a row inside it stand for one. A line of n separators
/// outside quotes gives n + 1 fields.
std::vector<std::string> ParseCSVLine(std::string_view line, char separator = ',');

/// Stores, for every line of `text` whose first two fields are present and whose key is not empty, the
/// second field in the tuning table under the first: as a number when the whole field reads as a
/// finite one, else as text. Returns the number of entries stored.
int applySettingsCsv(GameSettings& settings, std::string_view text);

} // namespace zm
