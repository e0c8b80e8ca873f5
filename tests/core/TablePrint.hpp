#pragma once

#include "core/DataDumper.hpp"

#include <ostream>

namespace zm {

// Lets test failures show a value as its table-literal text.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << DataDumper(value, std::nullopt, true);
}

} // namespace zm
