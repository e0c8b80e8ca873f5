#pragma once

#include "core/TableReader.hpp"
#include "core/Value.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

/// Extension of the bundle's table-literal data files.
inline constexpr std::string_view kDataExtension = ".lua";

/// The data file `name` (without extension) of the level-data folder: bundleRoot + "zellMorvo_/assets/levelData/"
/// + name + extension. bundleRoot may end with '/' or not.
std::string levelDataPath(std::string_view bundleRoot, std::string_view name);

/// A particle preset's file under bundleRoot + "zellMorvo_/assets/particleData/"; fileName carries its extension.
std::string particleDataPath(std::string_view bundleRoot, std::string_view fileName);

/// Collects the console lines of one load: each line is printed to standard output at once and kept, so that a
/// caller (or a test) can see what was skipped.
class DataLog {
public:
    /// Prints line and keeps it.
    void warn(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

/// The outcome of loading one data table: the table, or why its file could not be loaded. Content that was bad
/// but skipped does not fail the load; its console lines are in warnings.
template <class T> struct DataResult {
    std::optional<T> value;
    std::string error;                 ///< names the file and what failed, when value is empty
    std::vector<std::string> warnings; ///< the console lines printed for skipped content

    explicit operator bool() const { return value.has_value(); }
};

/// Reads and parses the table-literal file at path. Missing, unreadable or ill-formed files give an error that
/// names the path.
DataResult<TableText> readDataFile(const std::string& path, const ReadLimits& limits = {});

/// The table a data file defines under globalName, or, when it assigns no such name, the table it returns.
/// Null when neither is a record.
RecordPtr definedTable(const TableText& text, std::string_view globalName);

/// The value as a text, or nullopt when it is none.
std::optional<std::string> textOf(const Value& value);

/// A colour of the data tables: channels 0 to 255, which may be fractional; alpha 255 when the data gives three.
struct DataColor {
    double r = 0.0, g = 0.0, b = 0.0, a = 255.0;
    friend bool operator==(const DataColor&, const DataColor&) = default;
};

/// A list of three or four numbers as a colour, or nullopt when the value is not such a list.
std::optional<DataColor> colorOf(const Value& value);

/// A list of texts, or nullopt when the value is not a list of texts only.
std::optional<std::vector<std::string>> textListOf(const Value& value);

} // namespace zm
