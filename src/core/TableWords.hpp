#pragma once

#include <string_view>

namespace zm::tablewords {

// The three call words of table-literal text, shared by the writer and the reader. They are only ever
// read, never run: the reader attaches records and keeps function code as opaque bytes.

/// attach(record, behaviour): gives a record its behaviour record, as a value or as a statement.
inline constexpr std::string_view attach = "setmetatable";
/// behaviourOf(path): the behaviour record of the record at path.
inline constexpr std::string_view behaviourOf = "getmetatable";
/// rebuild("code"): a function value from its quoted compiled form.
inline constexpr std::string_view rebuild = "load";

} // namespace zm::tablewords
