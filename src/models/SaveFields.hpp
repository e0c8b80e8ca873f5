#pragma once

#include "core/Value.hpp"

#include <cmath>
#include <optional>

namespace zm::savefields {

/// Checked reads of values from a save file: each gives nothing for a value that is missing, of the wrong kind
/// or out of range, so the caller keeps its default for that one field.

/// A whole number in [min, max].
inline std::optional<long long> whole(const Value& value, long long min, long long max) {
    if (!value.isNumber()) {
        return std::nullopt;
    }
    const double n = value.asNumber();
    if (!std::isfinite(n) || n != std::floor(n) || n < static_cast<double>(min) || n > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<long long>(n);
}

/// A finite number of at least min.
inline std::optional<double> finiteAtLeast(const Value& value, double min) {
    if (!value.isNumber() || !std::isfinite(value.asNumber()) || value.asNumber() < min) {
        return std::nullopt;
    }
    return value.asNumber();
}

/// A boolean.
inline std::optional<bool> flag(const Value& value) {
    if (!value.isBoolean()) {
        return std::nullopt;
    }
    return value.asBool();
}

/// The largest magnitude a score may have: every whole number up to it is exact in a 64-bit real.
inline constexpr long long kMaxScore = 9007199254740991LL;

} // namespace zm::savefields
