#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// Raised by a command that cannot run in the game's present state (no play screen for a boss, say).
class DevCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One command of the developer language. A script is lines of "name argument"; the argument is the rest of the
/// line without its surrounding blanks, and may be empty. Lines that are blank or start with '#' are skipped.
struct DevCommand {
    std::string name;
    /// What is wrong with an argument, or nothing when the command takes it.
    std::function<std::optional<std::string>(std::string_view argument)> check;
    /// Runs the command on the frame thread; throws DevCommandError when it cannot.
    std::function<void(std::string_view argument)> action;
    /// The argument's form, for the list of commands ("" for none).
    std::string usage;
};

/// Argument checks of the common forms.
namespace devargs {
std::optional<std::string> none(std::string_view argument);
/// Any text that is not empty.
std::optional<std::string> text(std::string_view argument);
/// A level's short id: digits, '_', digits ("2_3"), so that it can only ever name a level file.
std::optional<std::string> levelId(std::string_view argument);
} // namespace devargs

/// The commands by name, and the runner of scripts written in them. Never a general interpreter: a script can do
/// exactly what its commands do.
class DevCommands {
public:
    /// Adds a command; one of the same name is replaced.
    void add(DevCommand command);
    const DevCommand* find(std::string_view name) const;
    const std::vector<DevCommand>& commands() const { return commands_; }

    /// Checks every line first; a line with an unknown command or a bad argument prints one console line and the
    /// script runs not at all. Then runs the lines in order; a command that fails prints one console line and ends
    /// the script. False when the script did not run to its end.
    bool run(std::string_view script) const;

private:
    std::vector<DevCommand> commands_;
};

} // namespace zm
