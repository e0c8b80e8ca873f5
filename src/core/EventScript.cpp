/*
 * Turns the text of an input script into a list of events and gives up at the first bad line. The
 * loader reads the file whole and hands its text to the parser, which trims each line and passes
 * those with content to a one-line parser. Errors travel upward as strings, empty meaning success:
 * the one-line parser gives the bare reason, the parser puts the line number before it and the
 * loader the path.
 */
#include "core/EventScript.hpp"

#include <fstream>
#include <sstream>

namespace zm {

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Parses one non-blank, non-comment line; returns an error text or empty.
std::string parseLine(const std::string& line, ScriptedEvent& out) {
    std::istringstream in(line);
    std::string kind;
    // Extraction also fails on a word or on a number too large for 64 bits, so these get the same
    // message as frame 0.
    if (!(in >> out.frame) || out.frame < 1) {
        return "expected a frame number of 1 or more";
    }
    if (!(in >> kind)) {
        return "expected an event kind after the frame";
    }
    if (kind == "down" || kind == "move" || kind == "up") {
        out.kind = kind == "down"   ? ScriptedEvent::Kind::Down
                   : kind == "move" ? ScriptedEvent::Kind::Move
                                    : ScriptedEvent::Kind::Up;
        if (!(in >> out.x >> out.y >> out.button)) {
            return "expected <x> <y> <button> after '" + kind + "'";
        }
    } else if (kind == "key") {
        out.kind = ScriptedEvent::Kind::Key;
        if (!(in >> out.key)) {
            return "expected a key code after 'key'";
        }
    } else if (kind == "drop") {
        out.kind = ScriptedEvent::Kind::Drop;
        // Takes the rest of the line, so "5 drop my file.png" keeps the space in "my file.png".
        std::getline(in, out.path);
        out.path = trimmed(out.path);
        if (out.path.empty()) {
            return "expected a path after 'drop'";
        }
        return "";
    } else {
        return "unknown event kind '" + kind + "' (expected down, move, up, key or drop)";
    }
    std::string rest;
    if (in >> rest) {
        return "unexpected '" + rest + "' at the end of the line";
    }
    return "";
}

} // namespace

EventScript parseEventScript(const std::string& text) {
    EventScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the reported number matches the
        // file.
        ++number;
        const std::string body = trimmed(line);
        if (body.empty() || body[0] == '#') {
            continue;
        }
        ScriptedEvent event;
        const std::string error = parseLine(body, event);
        if (!error.empty()) {
            script.events.clear();
            script.error = "line " + std::to_string(number) + ": " + error;
            return script;
        }
        script.events.push_back(std::move(event));
    }
    return script;
}

EventScript loadEventScript(const std::string& path) {
    // Binary mode leaves carriage returns in the text; trimmed removes them from the line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        EventScript script;
        script.error = "cannot read the event script " + path;
        return script;
    }
    std::ostringstream text;
    text << file.rdbuf();
    EventScript script = parseEventScript(text.str());
    if (!script.ok()) {
        script.error = path + ": " + script.error;
    }
    return script;
}

} // namespace zm
