/*
 * Converts atlas frames to and from a text form that wraps a table literal in a fixed opening and
 * closing. The writer streams the pieces in order; the reader skips leading comments, peels the
 * wrapper off both ends and turns the parsed middle into frame records. Both sides share the
 * wrapper constants, so changing one also makes existing files unreadable.
 */
#include "core/FrameList.hpp"

#include "core/TableReader.hpp"

#include <sstream>

namespace zm {

namespace {

void writeRect(std::ostringstream& out, const char* key, int x, int y, int w, int h) {
    out << "\t\t\t" << key << " = { x = " << x << ", y = " << y << ", width = " << w << ", height = " << h << " },\n";
}

// Escapes quotes and backslashes, so a"b is written as "a\"b".
std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Skips the comment lines and blank lines that open the file.
std::string_view afterComments(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const auto first = line.find_first_not_of(" \t\r");
        // A blank line has no first character and is skipped like a comment; a comment may be
        // indented.
        if (first != std::string_view::npos && line.substr(first, 2) != "--") {
            break;
        }
        // The last line may lack a line break. Without this case npos + 1 would wrap to 0, substr
        // would return the same text and the loop would never end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return text;
}

// Only width and height must be numbers; x and y are taken as asInt gives them. The outputs may
// already be written when this returns false, so the caller must discard them.
bool readRect(const Value& rect, int& x, int& y, int& w, int& h) {
    if (!rect.isRecord()) {
        return false;
    }
    x = rect["x"].asInt();
    y = rect["y"].asInt();
    w = rect["width"].asInt();
    h = rect["height"].asInt();
    return rect["width"].isNumber() && rect["height"].isNumber();
}

} // namespace

std::string writeFrameList(const std::vector<FrameRecord>& frames, const std::vector<std::string>& comments) {
    std::ostringstream out;
    for (const std::string& line : comments) {
        out << "-- " << line << "\n";
    }
    out << "\n" << kFrameListOpening << "return {\n\tframes = {\n";
    for (const FrameRecord& f : frames) {
        out << "\t\t{\n\t\t\tname = " << quoted(f.name) << ",\n";
        writeRect(out, "spriteColorRect", f.colorX, f.colorY, f.colorWidth, f.colorHeight);
        writeRect(out, "textureRect", f.textureX, f.textureY, f.textureWidth, f.textureHeight);
        out << "\t\t\tspriteSourceSize = { width = " << f.sourceWidth << ", height = " << f.sourceHeight << " },\n";
        out << "\t\t\tspriteTrimmed = " << (f.trimmed ? "true" : "false") << ",\n";
        out << "\t\t\ttextureRotated = false\n\t\t},\n";
    }
    out << "\t}\n}\n" << kFrameListClosing;
    return out.str();
}

FrameListResult readFrameList(std::string_view text) {
    FrameListResult result;
    std::string_view body = afterComments(text);
    // A text shorter than the opening simply compares unequal, since substr cuts the count to what
    // is there.
    if (body.substr(0, kFrameListOpening.size()) != kFrameListOpening) {
        result.error = "the frame list does not define SpriteSheet.getSpriteSheetData";
        return result;
    }
    body.remove_prefix(kFrameListOpening.size());
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' ')) {
        body.remove_suffix(1);
    }
    // The trailing line breaks of body are gone by now, so the closing is compared without its own
    // last one.
    const std::string_view closing = kFrameListClosing.substr(0, kFrameListClosing.size() - 1);
    // The size test must come first: on a shorter body the subtraction would wrap and substr would
    // throw.
    if (body.size() < closing.size() || body.substr(body.size() - closing.size()) != closing) {
        result.error = "the frame list does not end with \"return SpriteSheet\"";
        return result;
    }
    body.remove_suffix(closing.size());
    const ReadResult read = readTableLiteral(body);
    if (!read) {
        result.error = "frame list: " + read.error;
        return result;
    }
    const Value& frames = read.text->value["frames"];
    if (!frames.isRecord()) {
        result.error = "the frame list's record has no frames";
        return result;
    }
    // List positions count from 1, and the error message uses the same number.
    for (std::size_t i = 1; i <= frames.length(); ++i) {
        const Value& v = frames.at(i);
        FrameRecord f;
        f.name = std::string(v["name"].asText());
        const bool ok = !f.name.empty() &&
                        readRect(v["spriteColorRect"], f.colorX, f.colorY, f.colorWidth, f.colorHeight) &&
                        readRect(v["textureRect"], f.textureX, f.textureY, f.textureWidth, f.textureHeight) &&
                        v["spriteSourceSize"].isRecord();
        if (!ok) {
            // One bad frame rejects the whole list, so a caller never gets part of it.
            result.frames.clear();
            result.error = "frame " + std::to_string(i) + " of the frame list lacks a name or a rectangle";
            return result;
        }
        f.sourceWidth = v["spriteSourceSize"]["width"].asInt();
        f.sourceHeight = v["spriteSourceSize"]["height"].asInt();
        f.trimmed = v["spriteTrimmed"].asBool();
        result.frames.push_back(std::move(f));
    }
    return result;
}

} // namespace zm
