/*
 * Reads tuning values from comma-separated text and stores them in the game settings.
 * applySettingsCsv cuts the text into lines, has ParseCSVLine split each one, and uses wholeNumber
 * to choose between a number and a text entry. Lines are cut before quotes are looked at, so a
 * quoted field cannot span two lines.
 */
#include "data/SettingsCsv.hpp"

#include "data/GameSettings.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace zm {

std::vector<std::string> ParseCSVLine(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    size_t i = 0;
    while (true) {
        field.clear();
        // A quote opens a quoted field only as its first character; later in a plain field it is
        // kept as it is. Without a closing quote, the field takes the rest of the line.
        if (i < line.size() && line[i] == '"') {
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"') {
                    // A doubled quote adds one quote and skips its partner. The field """"
                    // therefore reads as a single quote character.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    field += line[i];
                }
            }
            // Whatever follows the closing quote up to the separator belongs to the field too.
            while (i < line.size() && line[i] != separator) {
                field += line[i++];
            }
        } else {
            while (i < line.size() && line[i] != separator) {
                field += line[i++];
            }
        }
        fields.push_back(field);
        // Tested before stepping over the separator, so "a," gives "a" and an empty field, and an
        // empty line gives one empty field.
        if (i >= line.size()) {
            return fields;
        }
        ++i; // the separator
    }
}

namespace {

// "Whole" means that the entire text must be used up: "1.5" is a number, but "12px" and " 5" are
// not. The finite test turns away "inf" and "nan", which from_chars accepts.
std::optional<double> wholeNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int applySettingsCsv(GameSettings& settings, std::string_view text) {
    int stored = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // With the carriage return left on, "speed,12\r" would store the text "12\r" instead of
        // the number 12.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::vector<std::string> fields = ParseCSVLine(line);
        if (fields.size() < 2 || fields[0].empty()) {
            continue;
        }
        // Quotes are already gone here, so a quoted "5" is stored as a number too.
        if (const std::optional<double> number = wholeNumber(fields[1])) {
            settings.setNumber(fields[0], *number);
        } else {
            settings.setText(fields[0], fields[1]);
        }
        ++stored;
    }
    return stored;
}

} // namespace zm
