#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zm {

/// The whole text of a file, or the reason there is none.
struct FileText {
    std::optional<std::string> text;
    std::string reason; ///< names the path: "cannot open PATH: ...", "PATH: not a regular file", ...

    explicit operator bool() const { return text.has_value(); }
};

/// Reads the regular file at path whole when it holds at most maxBytes. A folder, a device, a pipe or a larger
/// file gives no text and the reason, without reading it or waiting on it.
FileText readBoundedFile(const std::string& path, std::size_t maxBytes);

} // namespace zm
