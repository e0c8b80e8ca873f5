#include "core/TableReader.hpp"

#include "core/DataDumper.hpp"
#include "core/TableWords.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace zm {

const Value& TableText::global(std::string_view name) const {
    static const Value nil;
    for (const auto& [globalName, value] : globals) {
        if (globalName == name) {
            return value;
        }
    }
    return nil;
}

int TableText::lineOf(const Record& record) const {
    const auto it = recordLines.find(&record);
    return it == recordLines.end() ? 0 : it->second;
}

namespace {

enum class Tok : std::uint8_t { End, Name, Number, Text, Symbol };

struct Token {
    Tok kind = Tok::End;
    char symbol = 0;      // the character of a symbol token; 0 for every other kind
    std::string_view raw; // the token as it stands in the text; empty at the end, placed there
    double number = 0.0;
    std::string_view plainText; // a quoted text without escapes, as it stands between its quotes
    std::string text;           // a quoted text with escapes, after them
    bool escaped = false;
};

// Thrown inside the reader only; readTableLiteral turns it into the error of its result.
struct SyntaxError {
    std::string message;
};

enum CharClass : std::uint8_t {
    kSpace = 1,     // blanks, the line break among them
    kNameStart = 2, // letters and "_"
    kDigit = 4,
    kTextStop = 8, // ends a run of plain text bytes: quotes, backslash, line break
    kSymbol = 16,  // a token of its own: { } [ ] ( ) = , ;  (and "." when no digit follows)
};

constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\f', '\v', '\n'}) {
        classes[static_cast<unsigned char>(c)] |= kSpace;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
        classes[static_cast<std::size_t>(c)] |= kNameStart;
        classes[static_cast<std::size_t>(c - 'a' + 'A')] |= kNameStart;
    }
    classes['_'] |= kNameStart;
    for (int c = '0'; c <= '9'; ++c) {
        classes[static_cast<std::size_t>(c)] |= kDigit;
    }
    for (const char c : {'"', '\'', '\\', '\n'}) {
        classes[static_cast<unsigned char>(c)] |= kTextStop;
    }
    for (const char c : {'{', '}', '[', ']', '(', ')', '=', ',', ';'}) {
        classes[static_cast<unsigned char>(c)] |= kSymbol;
    }
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

bool has(char c, std::uint8_t mask) {
    return (kClasses[static_cast<unsigned char>(c)] & mask) != 0;
}
bool isNameStart(char c) {
    return has(c, kNameStart);
}
bool isDigitChar(char c) {
    return has(c, kDigit);
}
bool isNameChar(char c) {
    return has(c, kNameStart | kDigit);
}

std::string describe(const Token& token) {
    switch (token.kind) {
    case Tok::End:
        return "the end of the text";
    case Tok::Name:
        return "'" + std::string(token.raw) + "'";
    case Tok::Number:
        return "the number " + std::string(token.raw);
    case Tok::Text:
        return token.raw.size() > 24 ? "a text" : "the text " + std::string(token.raw);
    case Tok::Symbol:
        break;
    }
    return "'" + std::string(token.raw) + "'";
}

// Line numbers are worked out only for an error, from the position where it lies: the common path keeps no
// count of line breaks.
class Lexer {
public:
    Lexer(std::string_view text, const ReadLimits& limits)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), limits_(limits) {
        advance();
    }

    const Token& current() const { return token_; }
    /// The current text token's bytes, taken out before advancing.
    std::string takeText() { return token_.escaped ? std::move(token_.text) : std::string(token_.plainText); }
    /// The current text token's bytes, valid until advancing.
    std::string_view textView() const { return token_.escaped ? std::string_view(token_.text) : token_.plainText; }
    /// Where the current token starts; lineAt() tells its line.
    const char* position() const { return token_.raw.data(); }
    int lineAt(const char* position) const { return 1 + static_cast<int>(std::count(begin_, position, '\n')); }
    const char* begin() const { return begin_; }

    [[noreturn, gnu::noinline, gnu::cold]] void failAt(const char* position, const std::string& what) const {
        throw SyntaxError{"line " + std::to_string(lineAt(position)) + ": " + what};
    }
    [[noreturn]] void fail(const std::string& what) const { failAt(position(), what); }
    [[noreturn, gnu::noinline, gnu::cold]] void expected(std::string_view what) const {
        fail("expected " + std::string(what) + ", found " + describe(token_));
    }

    bool atSymbol(char c) const { return token_.symbol == c; }
    bool atName(std::string_view name) const { return token_.kind == Tok::Name && token_.raw == name; }
    // The next character after the current token, skipping nothing: tells "a = " from "a == ".
    bool nextSymbolIs(char c) {
        p_ = skipSpace(p_);
        return p_ < end_ && *p_ == c;
    }

    // With the current token a "[" and the text after it shaped like `"key"] =` (any quotes, no escapes) or
    // `12] =` (a whole number of up to 15 digits), sets key and moves to the token after the "="; otherwise
    // changes nothing and returns false. The data files write nearly every key so; this saves three rounds of
    // the general tokenizer.
    bool takeBracketedKey(Value& key) {
        const char* p = skipBlanks(p_);
        if (p >= end_) {
            return false;
        }
        if (*p == '"' || *p == '\'') {
            const char quote = *p++;
            const char* text = p;
            p = skipPlainText(p, quote);
            if (p >= end_ || *p != quote || static_cast<std::size_t>(p - text) > limits_.maxTextBytes) {
                return false;
            }
            const std::string_view bytes(text, static_cast<std::size_t>(p - text));
            p = closeBracketedKey(p + 1);
            if (p == nullptr) {
                return false;
            }
            key = Value(bytes);
        } else if (isDigitChar(*p)) {
            std::int64_t whole = 0;
            const char* digits = p;
            while (p < end_ && isDigitChar(*p) && p - digits < 15) {
                whole = whole * 10 + (*p++ - '0');
            }
            p = closeBracketedKey(p);
            if (p == nullptr) {
                return false;
            }
            key = Value(static_cast<double>(whole));
        } else {
            return false;
        }
        p_ = p;
        advance();
        return true;
    }

    // With the current token a name and "=" next, moves to the token after the "=".
    void skipNameAndEquals() {
        ++p_; // nextSymbolIs('=') left p_ on the "="
        advance();
    }

    void expect(char c, std::string_view what) {
        if (!atSymbol(c)) {
            expected(what);
        }
        advance();
    }

    // Symbols, the most frequent tokens, are read inline; the other kinds out of line.
    void advance() {
        const char* p = skipSpace(p_);
        if (p < end_ && has(*p, kSymbol)) {
            p_ = p + 1;
            token_.kind = Tok::Symbol;
            token_.symbol = *p;
            token_.raw = std::string_view(p, 1);
            return;
        }
        p_ = p;
        readOtherToken();
    }

private:
    // The "]" and "=" after a bracketed key, from p; the position after the "=", or null.
    const char* closeBracketedKey(const char* p) const {
        p = skipBlanks(p);
        if (p >= end_ || *p != ']') {
            return nullptr;
        }
        p = skipBlanks(p + 1);
        if (p >= end_ || *p != '=') {
            return nullptr;
        }
        return p + 1;
    }

    const char* skipBlanks(const char* p) const {
        while (p < end_ && has(*p, kSpace)) {
            ++p;
        }
        return p;
    }

    // "." and the characters that are no token at all.
    [[gnu::noinline]] void readOddSymbol(char c) {
        if (c != '.') {
            failAt(p_, "unexpected character " + describeByte(c));
        }
        ++p_;
        token_.kind = Tok::Symbol;
        token_.symbol = c;
    }

    static std::string describeByte(char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 33 && byte < 127) {
            return std::string("'") + c + "'";
        }
        return "with code " + std::to_string(byte);
    }

    bool startsNumber(const char* next, char sign) const {
        if (next >= end_) {
            return false;
        }
        if (sign == '.') {
            return isDigitChar(*next);
        }
        return isDigitChar(*next) || (*next == '.' && next + 1 < end_ && isDigitChar(next[1]));
    }

    const char* skipSpace(const char* p) const {
        for (;;) {
            p = skipBlanks(p);
            if (end_ - p < 2 || p[0] != '-' || p[1] != '-') {
                return p;
            }
            p = skipComment(p);
        }
    }

    [[gnu::noinline]] const char* skipComment(const char* p) const {
        const void* lineEnd = std::memchr(p, '\n', static_cast<std::size_t>(end_ - p));
        return lineEnd ? static_cast<const char*>(lineEnd) : end_;
    }

    [[gnu::noinline]] void readOtherToken() {
        const char* p = p_;
        token_.symbol = 0;
        if (p >= end_) {
            token_.kind = Tok::End;
            token_.raw = std::string_view(end_, 0);
            return;
        }
        const char c = *p;
        if (isNameStart(c)) {
            const char* end = end_;
            ++p;
            while (p < end && isNameChar(*p)) {
                ++p;
            }
            token_.kind = Tok::Name;
            token_.raw = std::string_view(p_, static_cast<std::size_t>(p - p_));
            p_ = p;
            return;
        }
        if (isDigitChar(c) || ((c == '-' || c == '+' || c == '.') && startsNumber(p + 1, c))) {
            readNumber();
        } else if (c == '"' || c == '\'') {
            readText(c);
        } else {
            readOddSymbol(c);
        }
        token_.raw = std::string_view(p, static_cast<std::size_t>(p_ - p));
    }

    void readNumber() {
        const char* p = p_;
        const char* end = end_;
        const char* start = p;
        bool negative = false;
        if (*p == '-' || *p == '+') {
            negative = *p == '-';
            ++p;
        }
        const char* digits = p;
        std::int64_t whole = 0;
        while (p < end && isDigitChar(*p)) {
            whole = whole * 10 + (*p - '0');
            ++p;
            if (p - digits > 15) {
                break;
            }
        }
        // Whole numbers of up to 15 digits are exact as doubles; others go through the full conversion.
        if (p > digits && (p == end || !has(*p, kNameStart | kDigit)) && (p == end || *p != '.')) {
            p_ = p;
            token_.kind = Tok::Number;
            token_.number = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
            return;
        }
        readGeneralNumber(start, digits, p, negative);
    }

    // Fractions, exponents and long numbers; kept out of line so that the common tokens stay small.
    [[gnu::noinline]] void readGeneralNumber(const char* start, const char* digits, const char* p, bool negative) {
        const char* end = end_;
        while (p < end && isDigitChar(*p)) {
            ++p;
        }
        if (p < end && *p == '.') {
            ++p;
            while (p < end && isDigitChar(*p)) {
                ++p;
            }
        }
        bool negativeExponent = false;
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < end && (*p == '+' || *p == '-')) {
                negativeExponent = *p == '-';
                ++p;
            }
            if (p >= end || !isDigitChar(*p)) {
                failAt(start, "malformed number " + std::string(start, p));
            }
            while (p < end && isDigitChar(*p)) {
                ++p;
            }
        }
        if (p < end && isNameChar(*p)) {
            failAt(start, "malformed number near " + std::string(start, p + 1));
        }
        p_ = p;
        double value = 0.0;
        const auto result = std::from_chars(digits, p, value);
        if (result.ec == std::errc::result_out_of_range && negativeExponent) {
            value = 0.0; // too small to hold: it reads as zero
        } else if (result.ec != std::errc() || result.ptr != p) {
            failAt(start, "number " + std::string(start, p) + " is out of range");
        }
        token_.kind = Tok::Number;
        token_.number = negative ? -value : value;
    }

    void readText(char quote) {
        const char* opened = p_;
        ++p_;
        token_.kind = Tok::Text;
        const char* run = skipPlainText(p_, quote);
        if (run < end_ && *run == quote && static_cast<std::size_t>(run - p_) <= limits_.maxTextBytes) {
            token_.plainText = std::string_view(p_, static_cast<std::size_t>(run - p_));
            token_.escaped = false;
            p_ = run + 1;
            return;
        }
        readEscapedText(quote, opened);
    }

    [[gnu::noinline]] void readEscapedText(char quote, const char* opened) {
        token_.escaped = true;
        std::string& out = token_.text;
        out.clear();
        for (;;) {
            const char* start = p_;
            p_ = skipPlainText(p_, quote);
            out.append(start, static_cast<std::size_t>(p_ - start));
            if (out.size() > limits_.maxTextBytes) {
                failAt(opened, "text longer than " + std::to_string(limits_.maxTextBytes) + " bytes");
            }
            if (p_ >= end_ || *p_ == '\n') {
                failAt(opened, "unfinished text: expected a closing " + std::string(1, quote) + " on the same line");
            }
            if (*p_ == quote) {
                ++p_;
                break;
            }
            ++p_; // the backslash
            readEscape(out, opened);
        }
    }

    // The end of the run of bytes from p that stand for themselves in a text closed by quote.
    const char* skipPlainText(const char* p, char quote) const {
        for (;;) {
            while (p < end_ && !has(*p, kTextStop)) {
                ++p;
            }
            if (p < end_ && (*p == '"' || *p == '\'') && *p != quote) {
                ++p; // the other quote mark is plain here
                continue;
            }
            return p;
        }
    }

    void readEscape(std::string& out, const char* opened) {
        if (p_ >= end_) {
            failAt(opened, "unfinished text: expected an escape after '\\'");
        }
        const char c = *p_++;
        switch (c) {
        case 'a':
            out += '\a';
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'v':
            out += '\v';
            return;
        case '\\':
        case '"':
        case '\'':
            out += c;
            return;
        case '\n':
            if (p_ < end_ && *p_ == '\r') {
                ++p_;
            }
            out += '\n';
            return;
        case '\r':
            if (p_ < end_ && *p_ == '\n') {
                ++p_;
            }
            out += '\n';
            return;
        case 'x':
            readHexEscape(out);
            return;
        default:
            break;
        }
        if (!isDigitChar(c)) {
            failAt(p_, "invalid escape '\\" + std::string(1, c) + "' in a text");
        }
        int code = c - '0';
        for (int i = 0; i < 2 && p_ < end_ && isDigitChar(*p_); ++i) {
            code = code * 10 + (*p_++ - '0');
        }
        if (code > 255) {
            failAt(p_, "escape '\\" + std::to_string(code) + "' is above 255");
        }
        out += static_cast<char>(code);
    }

    void readHexEscape(std::string& out) {
        int code = 0;
        for (int i = 0; i < 2; ++i) {
            const char h = p_ < end_ ? *p_ : '\0';
            int digit = -1;
            if (isDigitChar(h)) {
                digit = h - '0';
            } else if (h >= 'a' && h <= 'f') {
                digit = h - 'a' + 10;
            } else if (h >= 'A' && h <= 'F') {
                digit = h - 'A' + 10;
            }
            if (digit < 0) {
                failAt(p_, "expected two hexadecimal digits after '\\x'");
            }
            code = code * 16 + digit;
            ++p_;
        }
        out += static_cast<char>(code);
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    const ReadLimits& limits_;
    Token token_;
};

class Parser {
public:
    Parser(std::string_view text, const ReadLimits& limits)
        : lex_(text, limits), limits_(limits), scratch_(static_cast<std::size_t>(std::max(limits.maxDepth, 0))) {}

    TableText parseChunk() {
        TableText result;
        while (lex_.current().kind != Tok::End) {
            if (lex_.atName("return")) {
                lex_.advance();
                result.value = parseValue(0).value;
                skipSemicolons();
                if (lex_.current().kind != Tok::End) {
                    lex_.expected("the end of the text after the return");
                }
                break;
            }
            parseStatement();
            skipSemicolons();
        }
        for (auto& [name, value] : globals_) {
            result.globals.emplace_back(name, value);
        }
        if (needsHeightCheck_) {
            checkHeight(result);
        }
        if (limits_.recordLines) {
            noteRecordLines(result);
        }
        return result;
    }

private:
    struct Binding {
        Value value;
        int global = -1; // index in globals_, or -1 for a local
    };

    // A value and whether it came from naming an earlier value (a name, a path or a behaviour reference):
    // storing such a record inside another can make the result deeper than the text's nesting.
    struct Parsed {
        Value value;
        bool named = false;
    };

    struct Scratch {
        std::vector<Value> items;
        std::vector<Record::Entry> entries;
    };

    void skipSemicolons() {
        while (lex_.atSymbol(';')) {
            lex_.advance();
        }
    }

    void parseStatement() {
        if (lex_.atName("local")) {
            lex_.advance();
            const std::string name = expectName("a name after 'local'");
            lex_.expect('=', "'=' after the name of the local binding");
            Value value = parseValue(0).value;
            auto& binding = bindings_[name];
            binding.value = std::move(value);
            binding.global = -1;
            return;
        }
        if (lex_.atName(tablewords::attach)) {
            parseAttachStatement();
            return;
        }
        if (lex_.current().kind != Tok::Name) {
            lex_.expected("a statement ('local', an assignment or 'return')");
        }
        if (lex_.atName(tablewords::behaviourOf) || lex_.nextSymbolIs('.') || lex_.nextSymbolIs('[')) {
            parsePathAssignment();
            return;
        }
        const std::string name = expectName("a name");
        lex_.expect('=', "'=' after '" + name + "'");
        assignName(name, parseValue(0).value);
    }

    void assignName(const std::string& name, Value value) {
        auto it = bindings_.find(name);
        if (it == bindings_.end()) {
            globals_.emplace_back(name, Value());
            it = bindings_.emplace(name, Binding{Value(), static_cast<int>(globals_.size() - 1)}).first;
        }
        if (it->second.global >= 0) {
            globals_[static_cast<std::size_t>(it->second.global)].second = value;
        }
        it->second.value = std::move(value);
    }

    void parsePathAssignment() {
        const char* where = lex_.position();
        std::string described;
        Value holder = parsePathStart(described, 0);
        if (!lex_.atSymbol('.') && !lex_.atSymbol('[')) {
            lex_.expected("'.' or '[' after " + described);
        }
        std::string holderPath = described;
        Value key = parseSegment(described, 0);
        while (lex_.atSymbol('.') || lex_.atSymbol('[')) {
            holder = index(holder, key, holderPath, where);
            holderPath = described;
            key = parseSegment(described, 0);
        }
        lex_.expect('=', "'=' after the path " + described);
        Parsed value = parseValue(0);
        const RecordPtr& record = recordAt(holder, holderPath, where);
        if (value.value.isRecord()) {
            refuseCycle(value.value.asRecord(), record.get(), described, where);
            needsHeightCheck_ = true;
        }
        spend(record->size() + 1, where); // an insertion may move every entry
        record->set(key, std::move(value.value));
    }

    void parseAttachStatement() {
        const char* where = lex_.position();
        lex_.advance();
        lex_.expect('(', "'(' after '" + std::string(tablewords::attach) + "'");
        std::string described;
        Value target = parsePath(described, 0);
        const RecordPtr& record = recordAt(target, described, where);
        lex_.expect(',', "',' between the record and its behaviour record");
        Parsed behaviour = parseValue(0);
        lex_.expect(')', "')' to close '" + std::string(tablewords::attach) + "('");
        attachBehaviour(record, behaviour.value, where);
        needsHeightCheck_ = true;
    }

    void attachBehaviour(const RecordPtr& record, const Value& behaviour, const char* where) {
        if (!behaviour.isNil() && !behaviour.isRecord()) {
            failAt(where,
                   "a behaviour record must be a record or nil, not a " + std::string(kindName(behaviour.kind())));
        }
        if (behaviour.isRecord()) {
            refuseCycle(behaviour.asRecord(), record.get(), "the behaviour record", where);
        }
        record->setBehaviour(behaviour.asRecord());
    }

    // A path: an earlier name or a behaviour reference, then any number of segments.
    Value parsePath(std::string& described, int depth) {
        const char* where = lex_.position();
        Value value = parsePathStart(described, depth);
        while (lex_.atSymbol('.') || lex_.atSymbol('[')) {
            std::string holderPath = described;
            Value key = parseSegment(described, depth);
            value = index(value, key, holderPath, where);
        }
        return value;
    }

    Value parsePathStart(std::string& described, int depth) {
        if (lex_.atName(tablewords::behaviourOf)) {
            const char* where = lex_.position();
            const Nesting nesting(*this);
            lex_.advance();
            lex_.expect('(', "'(' after '" + std::string(tablewords::behaviourOf) + "'");
            std::string inner;
            Value target = parsePath(inner, depth);
            lex_.expect(')', "')' to close '" + std::string(tablewords::behaviourOf) + "('");
            described = std::string(tablewords::behaviourOf) + "(" + inner + ")";
            return Value(recordAt(target, inner, where)->behaviour());
        }
        const std::string name = expectName("a name");
        const auto it = bindings_.find(name);
        if (it == bindings_.end()) {
            lex_.fail("unknown name '" + name + "': a path must start at a name bound earlier");
        }
        described = name;
        return it->second.value;
    }

    Value parseSegment(std::string& described, int depth) {
        if (lex_.atSymbol('.')) {
            lex_.advance();
            std::string key = expectName("a name after '.'");
            described += "." + key;
            return Value(std::move(key));
        }
        lex_.expect('[', "'[' or '.'");
        Value key = parseValue(depth).value;
        lex_.expect(']', "']' to close the key");
        checkKey(key);
        described += "[" + describeKey(key) + "]";
        return key;
    }

    static std::string describeKey(const Value& key) {
        if (key.isText()) {
            return quoteText(key.asText());
        }
        if (key.isBoolean()) {
            return key.asBool() ? "true" : "false";
        }
        return formatNumber(key.asNumber());
    }

    Value index(const Value& holder, const Value& key, const std::string& described, const char* where) {
        return recordAt(holder, described, where)->get(key);
    }

    const RecordPtr& recordAt(const Value& value, const std::string& described, const char* where) {
        if (!value.isRecord()) {
            failAt(where, described + " is " + std::string(kindName(value.kind())) + ", not a record");
        }
        return value.asRecord();
    }

    void checkKey(const Value& key) {
        const bool usable = key.isBoolean() || key.isText() || (key.isNumber() && !std::isnan(key.asNumber()));
        if (!usable) {
            lex_.fail("a key must be a boolean, a number or a text, not " + std::string(kindName(key.kind())));
        }
    }

    [[noreturn]] void failAt(const char* where, const std::string& what) const { lex_.failAt(where, what); }

    std::string expectName(std::string_view what) {
        const Token& token = lex_.current();
        if (token.kind != Tok::Name || isReservedWord(token.raw)) {
            lex_.expected(what);
        }
        std::string name(token.raw);
        lex_.advance();
        return name;
    }

    [[noreturn]] void failTooDeep() const {
        lex_.fail("nesting deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }

    // Bounds the parser's own recursion (calls and paths nest without records); records are bounded by their
    // depth in parseRecord, which matches the height of the value they build.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : parser_(parser) {
            if (++parser_.recursion_ > 2 * parser_.limits_.maxDepth + 8) {
                parser_.failTooDeep();
            }
        }
        ~Nesting() { --parser_.recursion_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    // depth: how many records enclose the value.
    Parsed parseValue(int depth) {
        Parsed parsed;
        parsed.named = parseInto(parsed.value, depth);
        return parsed;
    }

    // Parses a value into out, which is nil; returns whether it came from naming an earlier value.
    bool parseInto(Value& out, int depth) {
        const Token& token = lex_.current();
        if (token.kind == Tok::Number) {
            out = Value(token.number);
            lex_.advance();
            return false;
        }
        if (token.kind == Tok::Text) {
            out = Value(lex_.textView());
            lex_.advance();
            return false;
        }
        return parseCompoundInto(out, depth);
    }

    // Records and the values that start with a name.
    [[gnu::noinline]] bool parseCompoundInto(Value& out, int depth) {
        const Token& token = lex_.current();
        if (token.symbol == '{') {
            const Nesting nesting(*this);
            out = Value(parseRecord(depth));
            return false;
        }
        if (token.kind != Tok::Name) {
            lex_.expected("a value");
        }
        const Nesting nesting(*this);
        Parsed parsed = parseNamedValue(depth);
        out = std::move(parsed.value);
        return parsed.named;
    }

    Parsed parseNamedValue(int depth) {
        const Token& token = lex_.current();
        if (token.raw == "nil") {
            lex_.advance();
            return {Value()};
        }
        if (token.raw == "true" || token.raw == "false") {
            const bool b = token.raw == "true";
            lex_.advance();
            return {Value(b)};
        }
        if (token.raw == tablewords::attach) {
            return {parseAttachValue(depth)};
        }
        if (token.raw == tablewords::rebuild) {
            return {parseRebuild()};
        }
        std::string described;
        Value value = parsePath(described, depth);
        if (value.isText()) {
            copiedBytes_ += value.asText().size();
            if (copiedBytes_ > limits_.maxCopiedBytes) {
                lex_.fail("more than " + std::to_string(limits_.maxCopiedBytes) + " bytes of text copied by name");
            }
        }
        return {std::move(value), true};
    }

    Value parseAttachValue(int depth) {
        const char* where = lex_.position();
        lex_.advance();
        lex_.expect('(', "'(' after '" + std::string(tablewords::attach) + "'");
        Parsed target = parseValue(depth);
        const RecordPtr& record =
            recordAt(target.value, "the first argument of " + std::string(tablewords::attach), where);
        lex_.expect(',', "',' between the record and its behaviour record");
        Parsed behaviour = parseValue(depth);
        lex_.expect(')', "')' to close '" + std::string(tablewords::attach) + "('");
        attachBehaviour(record, behaviour.value, where);
        if (target.named || behaviour.named) {
            needsHeightCheck_ = true;
        }
        return target.value;
    }

    Value parseRebuild() {
        lex_.advance();
        lex_.expect('(', "'(' after '" + std::string(tablewords::rebuild) + "'");
        if (lex_.current().kind != Tok::Text) {
            lex_.expected("the quoted code of a function");
        }
        auto function = std::make_shared<StoredFunction>(StoredFunction{lex_.takeText()});
        lex_.advance();
        lex_.expect(')', "')' to close '" + std::string(tablewords::rebuild) + "('");
        return Value(std::move(function));
    }

    RecordPtr parseRecord(int depth) {
        if (depth >= limits_.maxDepth) {
            failTooDeep();
        }
        const char* opened = lex_.position();
        lex_.advance();
        // Buffers are kept per depth and reused, so that reading allocates little besides the records.
        Scratch& scratch = scratch_[static_cast<std::size_t>(depth)];
        std::vector<Value>& items = scratch.items;
        std::vector<Record::Entry>& entries = scratch.entries;
        items.clear();
        entries.clear();
        while (!lex_.atSymbol('}')) {
            parseField(items, entries, depth);
            if (lex_.atSymbol(',') || lex_.atSymbol(';')) {
                lex_.advance();
                continue;
            }
            if (!lex_.atSymbol('}')) {
                lex_.expected("',' or ';' or '}' to close the record opened on line " +
                              std::to_string(lex_.lineAt(opened)));
            }
        }
        lex_.advance();
        RecordPtr record;
        if (entries.empty()) {
            record = Record::fromItems(items);
        } else {
            // Positional items go last, so that they win over a bracketed key naming the same position.
            for (std::size_t i = 0; i < items.size(); ++i) {
                entries.emplace_back(Value(static_cast<double>(i + 1)), std::move(items[i]));
            }
            record = Record::fromEntries(std::span<Record::Entry>(entries));
        }
        if (limits_.recordLines) {
            recordStarts_.emplace_back(record.get(), opened);
        }
        return record;
    }

    // One walk over the text gives every noted record its line. A record made later may sit where a dropped
    // one was (a repeated key), so later notes win.
    void noteRecordLines(TableText& result) {
        std::vector<std::pair<const char*, std::size_t>> byPosition;
        byPosition.reserve(recordStarts_.size());
        for (std::size_t i = 0; i < recordStarts_.size(); ++i) {
            byPosition.emplace_back(recordStarts_[i].second, i);
        }
        std::sort(byPosition.begin(), byPosition.end());
        std::vector<int> lines(recordStarts_.size());
        const char* counted = lex_.begin();
        int line = 1;
        for (const auto& [position, index] : byPosition) {
            line += static_cast<int>(std::count(counted, position, '\n'));
            counted = position;
            lines[index] = line;
        }
        for (std::size_t i = 0; i < recordStarts_.size(); ++i) {
            result.recordLines.insert_or_assign(recordStarts_[i].first, lines[i]);
        }
    }

    // Fields are parsed straight into their slot of the depth's buffer; deeper records use other buffers, so
    // the slot stays where it is meanwhile.
    void parseField(std::vector<Value>& items, std::vector<Record::Entry>& entries, int depth) {
        if (lex_.atSymbol('[')) {
            Record::Entry& entry = entries.emplace_back();
            if (lex_.takeBracketedKey(entry.first)) {
                parseStored(entry.second, depth);
                return;
            }
            lex_.advance();
            parseInto(entry.first, depth + 1);
            lex_.expect(']', "']' to close the key");
            checkKey(entry.first);
            lex_.expect('=', "'=' after the key");
            parseStored(entry.second, depth);
        } else if (lex_.current().kind == Tok::Name && !isReservedWord(lex_.current().raw) && lex_.nextSymbolIs('=')) {
            Record::Entry& entry = entries.emplace_back();
            entry.first = Value(lex_.current().raw);
            lex_.skipNameAndEquals();
            parseStored(entry.second, depth);
        } else {
            parseStored(items.emplace_back(), depth);
        }
    }

    // A field's value. A named record stored in a new record cannot make a cycle (nothing refers to the new
    // record yet), but it can make the result deeper than the text's own nesting.
    void parseStored(Value& out, int depth) {
        if (parseInto(out, depth + 1) && out.isRecord()) {
            needsHeightCheck_ = true;
        }
    }

    void spend(std::size_t steps, const char* where) {
        work_ += steps;
        if (work_ > limits_.maxWork) {
            failAt(where, "too much work: more than " + std::to_string(limits_.maxWork) +
                              " steps spent on assignments and shared records");
        }
    }

    // Fails when storing value inside holder would make holder reachable from itself.
    void refuseCycle(const RecordPtr& value, const Record* holder, const std::string& described, const char* where) {
        std::vector<const Record*> pending{value.get()};
        std::unordered_set<const Record*> seen;
        while (!pending.empty()) {
            const Record* record = pending.back();
            pending.pop_back();
            if (record == holder) {
                failAt(where, "storing " + described + " would make a record contain itself");
            }
            if (!seen.insert(record).second) {
                continue;
            }
            spend(record->size() + 1, where);
            forEachChild(*record, [&](const Record* child) { pending.push_back(child); });
        }
    }

    template <class Visit> static void forEachChild(const Record& record, Visit&& visit) {
        if (record.behaviour()) {
            visit(record.behaviour().get());
        }
        for (const Value& item : record.items()) {
            if (item.isRecord()) {
                visit(item.asRecord().get());
            }
        }
        for (const auto& entry : record.keyed()) {
            if (entry.second.isRecord()) {
                visit(entry.second.asRecord().get());
            }
        }
    }

    // Rejects a result nested deeper than the limit. Needed only when the text stored a named record inside
    // another or assigned through a path; otherwise the records are as deep as the text's own nesting.
    // Depth first, with one frame per record on the current path; the records form no cycle (refuseCycle saw to
    // that). Only a record held in more than one place can be met twice, so only such heights are remembered.
    void checkHeight(const TableText& result) {
        struct Frame {
            const Record* record;
            bool shared;
            std::size_t next = 0; // the child to visit next, as nextChild counts them
            int height = 1;       // so far, from the children visited
        };
        std::unordered_map<const Record*, int> sharedHeights;
        std::vector<Frame> path;
        const auto tooDeep = [this] {
            throw SyntaxError{"records nested deeper than " + std::to_string(limits_.maxDepth) + " levels"};
        };
        const auto measure = [&](const Value& root) {
            if (!root.isRecord()) {
                return;
            }
            path.push_back({root.asRecord().get(), true});
            while (!path.empty()) {
                Frame& frame = path.back();
                if (const RecordPtr* child = nextChild(*frame.record, frame.next)) {
                    const bool shared = child->use_count() > 1;
                    const auto known = shared ? sharedHeights.find(child->get()) : sharedHeights.end();
                    if (known != sharedHeights.end()) {
                        frame.height = std::max(frame.height, known->second + 1);
                    } else if (path.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
                        tooDeep();
                    } else {
                        path.push_back({child->get(), shared});
                    }
                    continue;
                }
                const Frame done = frame;
                path.pop_back();
                if (done.height > limits_.maxDepth) {
                    tooDeep();
                }
                if (done.shared) {
                    sharedHeights.emplace(done.record, done.height);
                }
                if (!path.empty()) {
                    path.back().height = std::max(path.back().height, done.height + 1);
                }
            }
        };
        measure(result.value);
        for (const auto& global : result.globals) {
            measure(global.second);
        }
    }

    // The records a record holds, one per call: its behaviour record, then those among its items and entries.
    // position counts through all three and moves past the child returned; null after the last.
    static const RecordPtr* nextChild(const Record& record, std::size_t& position) {
        const std::span<const Value> items = record.items();
        const std::span<const Record::Entry> keyed = record.keyed();
        while (position < 1 + items.size() + keyed.size()) {
            const std::size_t at = position++;
            if (at == 0) {
                if (record.behaviour()) {
                    return &record.behaviour();
                }
                continue;
            }
            const Value& value = at <= items.size() ? items[at - 1] : keyed[at - 1 - items.size()].second;
            if (value.isRecord()) {
                return &value.asRecord();
            }
        }
        return nullptr;
    }

    Lexer lex_;
    const ReadLimits& limits_;
    std::unordered_map<std::string, Binding> bindings_;
    std::vector<std::pair<std::string, Value>> globals_;
    std::vector<Scratch> scratch_; // one per depth below maxDepth, never resized while references are held
    std::vector<std::pair<const Record*, const char*>> recordStarts_; // when limits_.recordLines
    std::size_t copiedBytes_ = 0;
    std::size_t work_ = 0;
    int recursion_ = 0;
    bool needsHeightCheck_ = false;
};

} // namespace

ReadResult readTableLiteral(std::string_view text, const ReadLimits& limits) {
    ReadResult result;
    if (text.size() > limits.maxBytes) {
        result.error = "text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                       std::to_string(limits.maxBytes);
        return result;
    }
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    try {
        Parser parser(text, limits);
        result.text = parser.parseChunk();
    } catch (const SyntaxError& error) {
        result.error = error.message;
    }
    return result;
}

} // namespace zm
