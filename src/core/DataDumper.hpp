#pragma once

#include "core/Value.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zm {

/// Raised by the writer for a value it cannot write (a record that contains itself, in compact mode).
class DumpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The table-literal text of value, byte for byte in the data files' form.
///
/// Without a name the text is "return " and the value; a name shaped like an identifier makes it start with
/// the name and " = " instead, any other name is used as the start as it stands. When a record or function is
/// reachable along several paths, the text is "local t = " and the value, then one fix-up line per repeat,
/// then the return (or the name) and "t". The text never ends with a line break.
///
/// Records are written with sorted keys, on one line while their items measure at most 80, else one item per
/// line indented by two spaces per level; depth is the indentation level of the outermost value. compact
/// writes everything on one line without measuring and writes a repeated record in full each time; it
/// throws DumpError on a record that contains itself.
///
/// A number that is not finite is never written as such: an infinity is written as the largest finite
/// number of its sign (1.7976931348623e+308) and NaN as 0, so the file always reads back.
std::string DataDumper(const Value& value, std::optional<std::string_view> name = std::nullopt, bool compact = false,
                       int depth = 0);

/// The writer's text of one number: at most 14 significant digits, no trailing zeros, exponent notation
/// below 1e-4 and from 1e14 on ("350", "0.40816326530612", "1e+20").
std::string formatNumber(double number);

/// The writer's quoted text: double quotes around it; a quote, a backslash and a line break get a backslash
/// before them, any other control byte (0 to 31 and 127) is a backslash and its decimal code, three digits
/// when a digit follows.
std::string quoteText(std::string_view text);

/// True for a letter or "_" followed by letters, digits or "_".
bool isIdentifier(std::string_view text);

/// True for the words that cannot stand as names (and, break, do, ... while).
bool isReservedWord(std::string_view text);

} // namespace zm
