#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zm {

/// One line of an input script (`--events FILE`): input replayed as if the window had delivered it.
struct ScriptedEvent {
    enum class Kind { Down, Move, Up, Key, Drop };
    std::int64_t frame = 0; ///< frames count from 1
    Kind kind = Kind::Down;
    double x = 0, y = 0; ///< window pixels
    int button = 0;
    int key = 0;
    std::string path;
};

/// Result of reading a script: the events in file order, or an error naming the line.
struct EventScript {
    std::vector<ScriptedEvent> events;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Reads the format `<frame> down|move|up <x> <y> <button>`, `<frame> key <code>`,
/// `<frame> drop <path>`; blank lines and lines starting with '#' are skipped.
EventScript parseEventScript(const std::string& text);
/// Reads a script file; a file that cannot be read is an error too.
EventScript loadEventScript(const std::string& path);

} // namespace zm
