#pragma once

#include "core/Value.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zm {

/// What one table-literal text defines: the value of its final return, and the names it assigns without
/// "local" (the older data files define their tables as such names, some files two of them).
struct TableText {
    Value value;                                        ///< the returned value; nil when the text returns nothing
    std::vector<std::pair<std::string, Value>> globals; ///< in order of first assignment, with their last values

    /// The line on which each record of the text opens, when the read was asked for them (ReadLimits).
    std::unordered_map<const Record*, int> recordLines;

    /// The value assigned to name, or nil.
    const Value& global(std::string_view name) const;
    /// The line on which record opens in the text, or 0 when it is not known.
    int lineOf(const Record& record) const;
};

/// Bounds on what the reader accepts; text beyond them is rejected, never cut.
struct ReadLimits {
    std::size_t maxBytes = 4u << 20; ///< whole text
    int maxDepth = 100; ///< nesting of records and calls and the height of the result; bounds recursion too
    std::size_t maxTextBytes = 1u << 20;    ///< one quoted text after its escapes
    std::size_t maxCopiedBytes = 64u << 20; ///< texts copied by naming an earlier value
    std::size_t maxWork = 64u << 20;        ///< steps spent on assignments through paths and on shared records
    bool recordLines = false;               ///< also note the line on which every record opens (TableText::recordLines)
};

/// The outcome of reading: the text's definitions, or the reason it was rejected.
struct ReadResult {
    std::optional<TableText> text;
    std::string error; ///< "line N: expected ..., found ..." when text is empty

    explicit operator bool() const { return text.has_value(); }
};

/// Parses table-literal text without running anything: comments, "local" bindings, assignments to names and
/// to paths through earlier names, the attach statement, and a final return; records with "," or ";"
/// separators (a trailing one allowed), bracketed keys, a later duplicate key replacing an earlier one; texts in
/// double or single quotes; the call words of core/TableWords.hpp, with a function's code kept as bytes.
/// A record may not end up containing itself.
/// Work is bounded by the limits, so no text can make it run long. Thread-safe: shares no state between calls.
ReadResult readTableLiteral(std::string_view text, const ReadLimits& limits = {});

} // namespace zm
