#pragma once

#include "core/TableReader.hpp"
#include "core/Value.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zm::persistence {

/// The outcome of store(): ok, or the reason the file could not be written.
struct StoreResult {
    bool ok = false;
    std::string reason; ///< names the path and the system's message when !ok

    explicit operator bool() const { return ok; }
};

/// The outcome of load(): the value the file returns, or the reason there is none.
struct LoadResult {
    std::optional<Value> value;
    std::string reason; ///< "cannot open PATH: ..." or "PATH: line N: ..." when value is empty

    explicit operator bool() const { return value.has_value(); }
};

/// Raised by loadFromString() for text that is not well-formed.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the writer's text of value to path, replacing the file there. The text goes to a temporary file
/// beside path, is flushed to the disk and then renamed over path, so an interrupted store leaves the old
/// file whole. Never throws for a file-system failure: it reports it, and nothing at path changes.
[[nodiscard]] StoreResult store(const std::string& path, const Value& value);

/// Reads the file at path and returns the value of its final return (nil when it returns nothing). A missing,
/// unreadable or ill-formed file gives no value and the reason. The text is parsed, never run.
LoadResult load(const std::string& path);

/// The writer's text of value, as DataDumper(value).
std::string storeToString(const Value& value);

/// The value that text returns; throws LoadError with the reader's reason for ill-formed text.
Value loadFromString(std::string_view text);

} // namespace zm::persistence
