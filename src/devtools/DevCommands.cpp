/*
 * Runs small developer scripts against a table of named commands. `run` works in two passes: the
 * first splits the text, looks up each command and checks its argument, and the second calls the
 * actions. A typing mistake on the last line therefore stops the script before the first action
 * has changed anything. A failing action ends the script, but the effects of the lines before it
 * remain.
 */
#include "devtools/DevCommands.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>

namespace zm {

namespace {

// The cast to unsigned char is needed because `isspace` is undefined for negative values, which a
// plain char can hold. Carriage returns count as blanks, so scripts with Windows line ends work
// too.
std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A checked line waiting for the second pass. `command` points into `commands_`, so no action may
// add commands while a script runs: growing the vector would leave the pointer dangling.
struct ScriptLine {
    int number = 0;
    const DevCommand* command = nullptr;
    std::string argument;
};

void report(int line, std::string_view what) {
    std::printf("eval: line %d: %.*s\n", line, static_cast<int>(what.size()), what.data());
    std::fflush(stdout);
}

} // namespace

namespace devargs {

// As in the other checks, an empty optional means the argument is accepted, and a text says what
// is wrong.
std::optional<std::string> none(std::string_view argument) {
    if (argument.empty()) {
        return std::nullopt;
    }
    return "takes no argument";
}

std::optional<std::string> text(std::string_view argument) {
    if (!argument.empty()) {
        return std::nullopt;
    }
    return "needs an argument";
}

std::optional<std::string> levelId(std::string_view argument) {
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 3 &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Splits at the first '_', so "1_2_3" fails: its second part "2_3" is not all digits. Each
    // part has one to three digits, which also rules out path characters.
    const std::size_t mark = argument.find('_');
    if (mark != std::string_view::npos && digits(argument.substr(0, mark)) && digits(argument.substr(mark + 1))) {
        return std::nullopt;
    }
    return "'" + std::string(argument) + "' is not a level id such as 1_3";
}

} // namespace devargs

void DevCommands::add(DevCommand command) {
    const auto same = [&](const DevCommand& c) { return c.name == command.name; };
    // Replacing in place keeps the command's position in the list.
    if (const auto it = std::find_if(commands_.begin(), commands_.end(), same); it != commands_.end()) {
        *it = std::move(command);
        return;
    }
    commands_.push_back(std::move(command));
}

const DevCommand* DevCommands::find(std::string_view name) const {
    const auto it =
        std::find_if(commands_.begin(), commands_.end(), [&](const DevCommand& c) { return c.name == name; });
    return it == commands_.end() ? nullptr : &*it;
}

bool DevCommands::run(std::string_view script) const {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!script.empty()) {
        // Without a further newline, `find` gives npos and the minimum turns that into the rest of
        // the text. The clamp on end + 1 below does the same for removing a newline that is not
        // there.
        const std::size_t end = std::min(script.find('\n'), script.size());
        const std::string_view line = trim(script.substr(0, end));
        script.remove_prefix(std::min(end + 1, script.size()));
        // Counted before blank lines and comments are skipped, so reported numbers match the
        // script as written.
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t space = std::min(line.find_first_of(" \t"), line.size());
        const std::string_view name = line.substr(0, space);
        const std::string_view argument = trim(line.substr(space));
        const DevCommand* command = find(name);
        if (command == nullptr) {
            report(number, "unknown command '" + std::string(name) + "'");
            return false;
        }
        if (const std::optional<std::string> wrong = command->check(argument)) {
            report(number, command->name + ": " + *wrong);
            return false;
        }
        lines.push_back({number, command, std::string(argument)});
    }
    for (const ScriptLine& line : lines) {
        try {
            line.command->action(line.argument);
        } catch (const std::exception& failure) {
            report(line.number, line.command->name + ": " + failure.what());
            return false;
        }
    }
    return true;
}

} // namespace zm
