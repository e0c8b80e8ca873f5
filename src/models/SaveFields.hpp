#pragma once

#include "core/Value.hpp"

#include "core/DataDumper.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The save fields that a load left out because they could not be read, by path ("highscores.1_3"), in the
/// order met.
using Dropped = std::vector<std::string>;

/// The path of key inside the field at parent: "parent.key" for a text key, "parent[5]" for any other.
inline std::string fieldPath(std::string_view parent, const Value& key) {
    const std::string head(parent);
    if (key.isText()) {
        return head.empty() ? std::string(key.asText()) : head + "." + std::string(key.asText());
    }
    const std::string shown = key.isNumber()                    ? formatNumber(key.asNumber())
                              : key.isBoolean() && key.asBool() ? "true"
                                                                : "false";
    return head + "[" + shown + "]";
}

/// The largest magnitude a score may have: every whole number up to it is exact in a 64-bit real.
inline constexpr long long kMaxScore = 9007199254740991LL;

} // namespace zm::savefields
