#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zm {

/// The bytes of a file, or why there are none.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string reason; ///< names the path and what failed, when bytes is empty

    explicit operator bool() const { return bytes.has_value(); }
};

/// Reads the whole file at path when it is a regular file of at most maxBytes. The file is opened without
/// blocking, so a FIFO or a device in its place is refused at once instead of hanging; a folder, a socket or a
/// file over the limit is refused with the reason. Thread-safe.
FileBytes readRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace zm
