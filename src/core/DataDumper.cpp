/*
 * Writes a tree of values as source text in Lua's table syntax, which rebuilds the tree when it is
 * run. DataDumper() starts a Dumper at the root, and the work recurses from values to records to
 * their children, each child carrying the path that reaches it from the root. In the normal mode a
 * record or function met again is written as nil and restored by a statement after the main table,
 * so sharing and cycles survive. Compact mode writes repeats out in full on one line and refuses
 * cycles.
 */
#include "core/DataDumper.hpp"

#include "core/TableWords.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <vector>

namespace zm {

namespace {

constexpr std::size_t kLineMeasure = 80;
// The attach call's own share of the measure of a record that carries a behaviour record.
constexpr std::size_t kAttachMeasure = 16;

constexpr std::array<std::string_view, 21> kReservedWords = {
    "and",   "break", "do",  "else", "elseif", "end",    "false", "for",  "function", "if",   "in",
    "local", "nil",   "not", "or",   "repeat", "return", "then",  "true", "until",    "while"};

// For each first letter from a to z, the lengths of the reserved words that start with it, one bit each.
constexpr std::array<std::uint16_t, 26> kReservedLengths = [] {
    // For the letter e, the words else, elseif and end set bits 4, 6 and 3, which makes 88. The
    // longest word has 8 letters, so 16 bits are enough.
    std::array<std::uint16_t, 26> lengths{};
    for (const std::string_view word : kReservedWords) {
        lengths[static_cast<std::size_t>(word[0] - 'a')] |= static_cast<std::uint16_t>(1u << word.size());
    }
    return lengths;
}();

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void appendSpaces(std::string& out, int level) {
    // A negative level gives no indent; without the clamp, the conversion to an unsigned size
    // would ask for an enormous string.
    out.append(static_cast<std::size_t>(std::max(0, 2 * level)), ' ');
}

std::string keyIndexText(const Value& key) {
    if (key.isText()) {
        return quoteText(key.asText());
    }
    if (key.isBoolean()) {
        return key.asBool() ? "true" : "false";
    }
    return formatNumber(key.asNumber());
}

// Serves a single dump: the noted paths and the repair statements build up over the whole tree and
// would be wrong for a second one.
class Dumper {
public:
    explicit Dumper(bool compact) : compact_(compact) {}

    std::string valueText(const Value& value, const std::string& path, int level);
    const std::vector<std::string>& fixups() const { return fixups_; }

private:
    std::string functionText(const FunctionPtr& function, const std::string& path);
    std::string recordText(const RecordPtr& record, const std::string& path, int level);
    std::string behaviourText(const RecordPtr& record, const std::string& recordPath, int level);
    std::string childText(const Value& value, const std::string& parentPath, const Value& key, bool positional,
                          std::size_t position, int level);
    static std::string layout(const std::vector<std::string>& items, std::size_t measure, int level, bool oneLine);
    // Notes the first path of a record or function; returns the earlier path when it was already written.
    const std::string* noteOrFind(const void* identity, const std::string& path);

    bool compact_;
    // Keyed by address, so the dumped values must stay alive and in place until the dump is
    // finished.
    std::unordered_map<const void*, std::string> firstPaths_;
    std::vector<const Record*> open_; // compact mode: the records being written, to refuse a cycle
    // Statements to run after the main table exists, in the order the repeats were met.
    std::vector<std::string> fixups_;
};

const std::string* Dumper::noteOrFind(const void* identity, const std::string& path) {
    // The path is stored before the contents are written, so a record that contains itself finds
    // its own entry. The returned pointer stays good as the map grows, because unordered_map does
    // not move its elements.
    const auto [it, inserted] = firstPaths_.try_emplace(identity, path);
    return inserted ? nullptr : &it->second;
}

std::string Dumper::valueText(const Value& value, const std::string& path, int level) {
    switch (value.kind()) {
    case ValueKind::Nil:
        return "nil";
    case ValueKind::Boolean:
        return value.asBool() ? "true" : "false";
    case ValueKind::Number:
        return formatNumber(value.asNumber());
    case ValueKind::Text:
        return quoteText(value.asText());
    case ValueKind::Function:
        return functionText(value.asFunction(), path);
    case ValueKind::Record:
        return recordText(value.asRecord(), path, level);
    }
    throw DumpError("cannot write a value of unknown kind at " + path);
}

std::string Dumper::functionText(const FunctionPtr& function, const std::string& path) {
    // Compact mode skips the bookkeeping, so a function used twice has its code written twice and
    // comes back as two functions.
    if (!compact_) {
        if (const std::string* first = noteOrFind(function.get(), path)) {
            fixups_.push_back(path + " = " + *first);
            return "nil";
        }
    }
    std::string text(tablewords::rebuild);
    text += '(';
    text += quoteText(function->code);
    text += ')';
    return text;
}

std::string Dumper::behaviourText(const RecordPtr& record, const std::string& recordPath, int level) {
    const RecordPtr& behaviour = record->behaviour();
    std::string path = std::string(tablewords::behaviourOf) + "(" + recordPath + ")";
    if (!compact_) {
        // recordText notes the first path; a repeat here becomes an attach statement instead of an assignment.
        if (const auto first = firstPaths_.find(behaviour.get()); first != firstPaths_.end()) {
            fixups_.push_back(std::string(tablewords::attach) + "(" + recordPath + ", " + first->second + ")");
            return "nil";
        }
    }
    return recordText(behaviour, path, level);
}

std::string Dumper::childText(const Value& value, const std::string& parentPath, const Value& key, bool positional,
                              std::size_t position, int level) {
    // Paths matter just for records and functions, the kinds that can be shared, so plain values
    // skip building one.
    if (!value.isRecord() && !value.isFunction()) {
        return valueText(value, {}, level);
    }
    // Below t, position 2 gives t[2], the key speed gives t.speed, and the reserved word end gives
    // t["end"], since t.end would not parse.
    std::string path = parentPath;
    if (positional) {
        path += '[' + std::to_string(position) + ']';
    } else if (key.isText() && isIdentifier(key.asText()) && !isReservedWord(key.asText())) {
        path += '.';
        path += key.asText();
    } else {
        path += '[' + keyIndexText(key) + ']';
    }
    return valueText(value, path, level);
}

std::string Dumper::recordText(const RecordPtr& record, const std::string& path, int level) {
    if (compact_) {
        // Only records still being written are on this list, so the same record in two separate
        // branches is fine and is simply written twice.
        if (std::find(open_.begin(), open_.end(), record.get()) != open_.end()) {
            throw DumpError("cannot write a record that contains itself, at " + path);
        }
        open_.push_back(record.get());
    } else if (const std::string* first = noteOrFind(record.get(), path)) {
        fixups_.push_back(path + " = " + *first);
        return "nil";
    }
    const bool attached = record->behaviour() != nullptr;
    // An attached record becomes an argument of the attach call, so its text sits one step deeper.
    if (attached) {
        ++level;
    }
    std::string behaviour = attached ? behaviourText(record, path, level) : std::string();

    std::vector<std::string> items;
    items.reserve(record->size());
    // Estimates the length on one line: each item counts its text plus 2 for the separator. A
    // child whose item text exceeds 78 characters therefore already puts its parent on several
    // lines.
    std::size_t measure = attached ? behaviour.size() + kAttachMeasure : 0;
    std::size_t position = 1;
    record->forEach([&](const Value& key, const Value& value) {
        std::string item;
        // Keys are left out while they arrive as 1, 2, 3 and so on. With 1, 2 and 4, the third is
        // written as [4]= because position 3 was expected; keys of other kinds in between do not
        // disturb the count.
        if (key.isNumber() && key.asNumber() == static_cast<double>(position)) {
            item = childText(value, path, key, true, position, level + 1);
            ++position;
        } else {
            // The three forms are speed=, ["end"] = with spaces, and ["two words"]= without them.
            if (key.isText() && isIdentifier(key.asText())) {
                if (isReservedWord(key.asText())) {
                    item = "[" + quoteText(key.asText()) + "] = ";
                } else {
                    item = std::string(key.asText()) + "=";
                }
            } else {
                item = "[" + keyIndexText(key) + "]=";
            }
            item += childText(value, path, key, false, 0, level + 1);
        }
        measure += item.size() + 2;
        items.push_back(std::move(item));
    });
    if (compact_) {
        // Taken off once the behaviour and the children are done, as both may lead back to this
        // record.
        open_.pop_back();
    }

    const bool oneLine = compact_ || measure <= kLineMeasure;
    std::string text = layout(items, measure, level, oneLine);
    if (!attached) {
        return text;
    }
    std::string call(tablewords::attach);
    call += '(';
    // The record comes first and its behaviour second; the short form is attach({ a=1 },{ b=2 }),
    // with the actual call word in place of attach.
    if (oneLine) {
        call += text + "," + behaviour + ")";
        return call;
    }
    call += '\n';
    appendSpaces(call, level);
    call += text;
    call += ",\n";
    appendSpaces(call, level);
    call += behaviour;
    call += '\n';
    appendSpaces(call, level - 1);
    call += ')';
    return call;
}

std::string Dumper::layout(const std::vector<std::string>& items, std::size_t measure, int level, bool oneLine) {
    std::string text;
    // Only a capacity guess to spare regrowth; the text may end up shorter or longer.
    text.reserve(measure + 8 + (oneLine ? 0 : items.size() * static_cast<std::size_t>(2 * level + 4)));
    if (oneLine) {
        // With no items this gives two braces with two spaces between them.
        text += "{ ";
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            text += items[i];
        }
        text += " }";
        return text;
    }
    text += '{';
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += '\n';
        appendSpaces(text, level + 1);
        text += items[i];
        // The last item takes no comma; a space and a line break follow it instead.
        if (i + 1 < items.size()) {
            text += ',';
        }
    }
    text += " \n";
    appendSpaces(text, level);
    text += '}';
    return text;
}

} // namespace

std::string formatNumber(double number) {
    // Source text has no literal for these values, so NaN becomes 0 and an infinity becomes the
    // largest finite double of its sign.
    if (std::isnan(number)) {
        number = 0.0;
    } else if (std::isinf(number)) {
        number = number > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    }
    std::array<char, 32> buffer{};
    // Keeps 14 significant digits, so 0.1 + 0.2 is written as 0.3 and 1e15 as 1e+15. The decimal
    // mark is a point in any locale, and the longest result has 21 characters, which fits the
    // buffer.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::general, 14);
    return std::string(buffer.data(), result.ptr);
}

std::string quoteText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so bytes from 128 up are not mistaken for control characters and pass through
        // unchanged.
        const auto c = static_cast<unsigned char>(text[i]);
        // A line break stays a real line break behind a backslash, which the syntax reads as a
        // newline inside the string.
        if (c == '"' || c == '\\' || c == '\n') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            // A decimal escape takes up to three digits, so byte 1 followed by the character 5
            // must be written \0015; the short form \15 would be read as byte 15.
            const bool digitFollows = i + 1 < text.size() && isDigit(text[i + 1]);
            std::array<char, 8> code{};
            const int n = digitFollows ? std::snprintf(code.data(), code.size(), "\\%03u", c)
                                       : std::snprintf(code.data(), code.size(), "\\%u", c);
            out.append(code.data(), static_cast<std::size_t>(n));
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

bool isIdentifier(std::string_view text) {
    // Reserved words pass this test too, so callers that need a usable name also ask
    // isReservedWord().
    if (text.empty() || !isLetter(text[0])) {
        return false;
    }
    return std::all_of(text.begin() + 1, text.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// The word enemy stops at the filter, as no reserved word on e has 5 letters; elk passes it,
// because end has 3, and fails the full comparison. The limit of 15 keeps the shift within the 16
// bits of the table.
bool isReservedWord(std::string_view text) {
    // The reader asks for each name key, and nearly every key fails on its first letter and length before any
    // comparison.
    if (text.size() > 15 || text.empty() || text[0] < 'a' || text[0] > 'z' ||
        ((kReservedLengths[static_cast<std::size_t>(text[0] - 'a')] >> text.size()) & 1u) == 0) {
        return false;
    }
    return std::find(kReservedWords.begin(), kReservedWords.end(), text) != kReservedWords.end();
}

std::string DataDumper(const Value& value, std::optional<std::string_view> name, bool compact, int depth) {
    Dumper dumper(compact);
    // The root path must be t, because the repair statements refer to the local variable of that
    // name declared below.
    std::string body = dumper.valueText(value, "t", depth);
    std::string start = "return ";
    if (name) {
        // A plain name such as save gives "save = "; any other text is put in front exactly as
        // given, so it must bring its own assignment or separator.
        start = isIdentifier(*name) && !isReservedWord(*name) ? std::string(*name) + " = " : std::string(*name);
    }
    if (dumper.fixups().empty()) {
        return start + body;
    }
    // If t.b is the same record as t.a, the table holds nil for b, the line t.b = t.a follows, and
    // the text ends with the prefix and t. Compact dumps never get here, as they record no
    // repairs.
    std::string text = "local t = " + body + "\n";
    for (const std::string& line : dumper.fixups()) {
        text += line;
        text += '\n';
    }
    text += start;
    text += 't';
    return text;
}

} // namespace zm
