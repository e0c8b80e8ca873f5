#include "core/TableReader.hpp"

#include "core/DataDumper.hpp"
#include "core/TableWords.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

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

namespace {

enum class Tok : std::uint8_t { End, Name, Number, Text, Symbol };

struct Token {
    Tok kind = Tok::End;
    char symbol = 0;
    std::string_view raw; // the token as it stands in the text
    double number = 0.0;
    std::string text; // a quoted text after its escapes
    int line = 1;
};

// Thrown inside the reader only; readTableLiteral turns it into the error of its result.
struct SyntaxError {
    std::string message;
};

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isNameStart(c) || isDigitChar(c);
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

class Lexer {
public:
    Lexer(std::string_view text, const ReadLimits& limits)
        : p_(text.data()), end_(text.data() + text.size()), limits_(limits) {
        advance();
    }

    const Token& current() const { return token_; }
    /// The current text token's bytes, to be moved out before advancing.
    std::string& currentText() { return token_.text; }
    int line() const { return token_.line; }

    [[noreturn]] void fail(const std::string& what) const {
        throw SyntaxError{"line " + std::to_string(token_.line) + ": " + what};
    }
    [[noreturn]] void expected(std::string_view what) const {
        fail("expected " + std::string(what) + ", found " + describe(token_));
    }

    bool atSymbol(char c) const { return token_.kind == Tok::Symbol && token_.symbol == c; }
    bool atName(std::string_view name) const { return token_.kind == Tok::Name && token_.raw == name; }
    // The next character after the current token, skipping nothing: tells "a = " from "a == ".
    bool nextSymbolIs(char c) {
        skipSpace();
        return p_ < end_ && *p_ == c;
    }

    void expect(char c, std::string_view what) {
        if (!atSymbol(c)) {
            expected(what);
        }
        advance();
    }

    void advance() {
        skipSpace();
        token_.line = line_;
        if (p_ >= end_) {
            token_.kind = Tok::End;
            token_.raw = {};
            return;
        }
        const char* start = p_;
        const char c = *p_;
        if (isNameStart(c)) {
            while (p_ < end_ && isNameChar(*p_)) {
                ++p_;
            }
            token_.kind = Tok::Name;
        } else if (isDigitChar(c) || ((c == '-' || c == '+' || c == '.') && startsNumber(p_ + 1, c))) {
            readNumber();
        } else if (c == '"' || c == '\'') {
            readText(c);
        } else {
            ++p_;
            token_.kind = Tok::Symbol;
            token_.symbol = c;
        }
        token_.raw = std::string_view(start, static_cast<std::size_t>(p_ - start));
        if (token_.kind == Tok::Symbol && !isKnownSymbol(c)) {
            fail("unexpected character " + describeByte(c));
        }
    }

private:
    static bool isKnownSymbol(char c) {
        switch (c) {
        case '{':
        case '}':
        case '[':
        case ']':
        case '(':
        case ')':
        case '=':
        case ',':
        case ';':
        case '.':
            return true;
        default:
            return false;
        }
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

    void skipSpace() {
        while (p_ < end_) {
            const char c = *p_;
            if (c == '\n') {
                ++line_;
                ++p_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++p_;
            } else if (c == '-' && p_ + 1 < end_ && p_[1] == '-') {
                while (p_ < end_ && *p_ != '\n') {
                    ++p_;
                }
            } else {
                return;
            }
        }
    }

    void readNumber() {
        const char* start = p_;
        bool negative = false;
        if (*p_ == '-' || *p_ == '+') {
            negative = *p_ == '-';
            ++p_;
        }
        const char* digits = p_;
        while (p_ < end_ && isDigitChar(*p_)) {
            ++p_;
        }
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            while (p_ < end_ && isDigitChar(*p_)) {
                ++p_;
            }
        }
        bool negativeExponent = false;
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) {
                negativeExponent = *p_ == '-';
                ++p_;
            }
            if (p_ >= end_ || !isDigitChar(*p_)) {
                token_.line = line_;
                fail("malformed number " + std::string(start, p_));
            }
            while (p_ < end_ && isDigitChar(*p_)) {
                ++p_;
            }
        }
        if (p_ < end_ && isNameChar(*p_)) {
            fail("malformed number near " + std::string(start, p_ + 1));
        }
        double value = 0.0;
        const auto result = std::from_chars(digits, p_, value);
        if (result.ec == std::errc::result_out_of_range && negativeExponent) {
            value = 0.0; // too small to hold: it reads as zero
        } else if (result.ec != std::errc() || result.ptr != p_) {
            fail("number " + std::string(start, p_) + " is out of range");
        }
        token_.kind = Tok::Number;
        token_.number = negative ? -value : value;
    }

    void readText(char quote) {
        const int openLine = line_;
        ++p_;
        std::string& out = token_.text;
        out.clear();
        for (;;) {
            const char* run = p_;
            while (p_ < end_ && *p_ != quote && *p_ != '\\' && *p_ != '\n') {
                ++p_;
            }
            out.append(run, static_cast<std::size_t>(p_ - run));
            if (out.size() > limits_.maxTextBytes) {
                token_.line = openLine;
                fail("text longer than " + std::to_string(limits_.maxTextBytes) + " bytes");
            }
            if (p_ >= end_ || *p_ == '\n') {
                token_.line = openLine;
                fail("unfinished text: expected a closing " + std::string(1, quote) + " on the same line");
            }
            if (*p_ == quote) {
                ++p_;
                break;
            }
            ++p_; // the backslash
            readEscape(out, openLine);
        }
        token_.kind = Tok::Text;
    }

    void readEscape(std::string& out, int openLine) {
        if (p_ >= end_) {
            token_.line = openLine;
            fail("unfinished text: expected an escape after '\\'");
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
            ++line_;
            if (p_ < end_ && *p_ == '\r') {
                ++p_;
            }
            out += '\n';
            return;
        case '\r':
            if (p_ < end_ && *p_ == '\n') {
                ++p_;
                ++line_;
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
            token_.line = line_;
            fail("invalid escape '\\" + std::string(1, c) + "' in a text");
        }
        int code = c - '0';
        for (int i = 0; i < 2 && p_ < end_ && isDigitChar(*p_); ++i) {
            code = code * 10 + (*p_++ - '0');
        }
        if (code > 255) {
            token_.line = line_;
            fail("escape '\\" + std::to_string(code) + "' is above 255");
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
                token_.line = line_;
                fail("expected two hexadecimal digits after '\\x'");
            }
            code = code * 16 + digit;
            ++p_;
        }
        out += static_cast<char>(code);
    }

    const char* p_;
    const char* end_;
    const ReadLimits& limits_;
    int line_ = 1;
    Token token_;
};

class Parser {
public:
    Parser(std::string_view text, const ReadLimits& limits) : lex_(text, limits), limits_(limits) {}

    ~Parser() {
        // On a rejected text, records may form cycles or long chains: empty every one so that nothing leaks
        // and nothing is freed recursively. On success created_ is released first.
        for (const RecordPtr& record : created_) {
            record->clear();
        }
    }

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
        if (needsStructureCheck_) {
            checkStructure();
        }
        for (auto& [name, value] : globals_) {
            result.globals.emplace_back(name, value);
        }
        created_.clear();
        return result;
    }

private:
    struct Binding {
        Value value;
        int global = -1; // index in globals_, or -1 for a local
    };

    // A value and whether it came from naming an earlier value (a name, a path or a behaviour reference):
    // storing such a record elsewhere can share it, so the result is checked for cycles and height.
    struct Parsed {
        Value value;
        bool named = false;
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
        const int line = lex_.line();
        std::string described;
        Value holder = parsePathStart(described, 0);
        if (!lex_.atSymbol('.') && !lex_.atSymbol('[')) {
            lex_.expected("'.' or '[' after " + described);
        }
        std::string holderPath = described;
        Value key = parseSegment(described, 0);
        while (lex_.atSymbol('.') || lex_.atSymbol('[')) {
            holder = index(holder, key, holderPath, line);
            holderPath = described;
            key = parseSegment(described, 0);
        }
        lex_.expect('=', "'=' after the path " + described);
        Parsed value = parseValue(0);
        const RecordPtr& record = recordAt(holder, holderPath, line);
        if (value.value.isRecord()) {
            needsStructureCheck_ = true;
        }
        record->set(key, std::move(value.value));
    }

    void parseAttachStatement() {
        const int line = lex_.line();
        lex_.advance();
        lex_.expect('(', "'(' after '" + std::string(tablewords::attach) + "'");
        std::string described;
        Value target = parsePath(described, 0);
        const RecordPtr& record = recordAt(target, described, line);
        lex_.expect(',', "',' between the record and its behaviour record");
        Parsed behaviour = parseValue(0);
        lex_.expect(')', "')' to close '" + std::string(tablewords::attach) + "('");
        attachBehaviour(record, behaviour.value, line);
        needsStructureCheck_ = true;
    }

    void attachBehaviour(const RecordPtr& record, const Value& behaviour, int line) {
        if (!behaviour.isNil() && !behaviour.isRecord()) {
            failAt(line,
                   "a behaviour record must be a record or nil, not a " + std::string(kindName(behaviour.kind())));
        }
        record->setBehaviour(behaviour.asRecord());
    }

    // A path: an earlier name or a behaviour reference, then any number of segments.
    Value parsePath(std::string& described, int depth) {
        const int line = lex_.line();
        Value value = parsePathStart(described, depth);
        while (lex_.atSymbol('.') || lex_.atSymbol('[')) {
            std::string holderPath = described;
            Value key = parseSegment(described, depth);
            value = index(value, key, holderPath, line);
        }
        return value;
    }

    Value parsePathStart(std::string& described, int depth) {
        if (lex_.atName(tablewords::behaviourOf)) {
            const int line = lex_.line();
            lex_.advance();
            lex_.expect('(', "'(' after '" + std::string(tablewords::behaviourOf) + "'");
            std::string inner;
            Value target = parsePath(inner, depth + 1);
            lex_.expect(')', "')' to close '" + std::string(tablewords::behaviourOf) + "('");
            described = std::string(tablewords::behaviourOf) + "(" + inner + ")";
            return Value(recordAt(target, inner, line)->behaviour());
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
        Value key = parseValue(depth + 1).value;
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

    Value index(const Value& holder, const Value& key, const std::string& described, int line) {
        return recordAt(holder, described, line)->get(key);
    }

    const RecordPtr& recordAt(const Value& value, const std::string& described, int line) {
        if (!value.isRecord()) {
            failAt(line, described + " is " + std::string(kindName(value.kind())) + ", not a record");
        }
        return value.asRecord();
    }

    void checkKey(const Value& key) {
        const bool usable = key.isBoolean() || key.isText() || (key.isNumber() && !std::isnan(key.asNumber()));
        if (!usable) {
            lex_.fail("a key must be a boolean, a number or a text, not " + std::string(kindName(key.kind())));
        }
    }

    [[noreturn]] static void failAt(int line, const std::string& what) {
        throw SyntaxError{"line " + std::to_string(line) + ": " + what};
    }

    std::string expectName(std::string_view what) {
        const Token& token = lex_.current();
        if (token.kind != Tok::Name || isReservedWord(token.raw)) {
            lex_.expected(what);
        }
        std::string name(token.raw);
        lex_.advance();
        return name;
    }

    void enter(int depth) const {
        if (depth >= limits_.maxDepth) {
            lex_.fail("nesting deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
    }

    Parsed parseValue(int depth) {
        enter(depth);
        const Token& token = lex_.current();
        switch (token.kind) {
        case Tok::Number: {
            const double n = token.number;
            lex_.advance();
            return {Value(n)};
        }
        case Tok::Text: {
            Value text(std::move(lex_.currentText()));
            lex_.advance();
            return {std::move(text)};
        }
        case Tok::Symbol:
            if (token.symbol == '{') {
                return {Value(parseRecord(depth))};
            }
            lex_.expected("a value");
        case Tok::Name:
            return parseNamedValue(depth);
        case Tok::End:
            break;
        }
        lex_.expected("a value");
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
        const int line = lex_.line();
        lex_.advance();
        lex_.expect('(', "'(' after '" + std::string(tablewords::attach) + "'");
        Parsed target = parseValue(depth + 1);
        const RecordPtr& record =
            recordAt(target.value, "the first argument of " + std::string(tablewords::attach), line);
        lex_.expect(',', "',' between the record and its behaviour record");
        Parsed behaviour = parseValue(depth + 1);
        lex_.expect(')', "')' to close '" + std::string(tablewords::attach) + "('");
        attachBehaviour(record, behaviour.value, line);
        if (target.named || behaviour.named) {
            needsStructureCheck_ = true;
        }
        return target.value;
    }

    Value parseRebuild() {
        lex_.advance();
        lex_.expect('(', "'(' after '" + std::string(tablewords::rebuild) + "'");
        if (lex_.current().kind != Tok::Text) {
            lex_.expected("the quoted code of a function");
        }
        auto function = std::make_shared<StoredFunction>(StoredFunction{std::move(lex_.currentText())});
        lex_.advance();
        lex_.expect(')', "')' to close '" + std::string(tablewords::rebuild) + "('");
        return Value(std::move(function));
    }

    RecordPtr parseRecord(int depth) {
        const int openLine = lex_.line();
        lex_.advance();
        RecordPtr record = Record::make();
        created_.push_back(record);
        double position = 1.0;
        while (!lex_.atSymbol('}')) {
            parseField(*record, position, depth);
            if (lex_.atSymbol(',') || lex_.atSymbol(';')) {
                lex_.advance();
                continue;
            }
            if (!lex_.atSymbol('}')) {
                lex_.expected("',' or ';' or '}' to close the record opened on line " + std::to_string(openLine));
            }
        }
        lex_.advance();
        return record;
    }

    void parseField(Record& record, double& position, int depth) {
        Value key;
        if (lex_.atSymbol('[')) {
            lex_.advance();
            key = parseValue(depth + 1).value;
            lex_.expect(']', "']' to close the key");
            checkKey(key);
            lex_.expect('=', "'=' after the key");
        } else if (lex_.current().kind == Tok::Name && !isReservedWord(lex_.current().raw) && lex_.nextSymbolIs('=')) {
            key = Value(lex_.current().raw);
            lex_.advance();
            lex_.advance(); // '='
        } else {
            key = Value(position);
            position += 1.0;
        }
        Parsed value = parseValue(depth + 1);
        if (value.named && value.value.isRecord()) {
            needsStructureCheck_ = true;
        }
        record.set(key, std::move(value.value));
    }

    // Rejects a record that contains itself and a result nested deeper than the limit. Runs only when the
    // text named an earlier record inside another or assigned through a path: otherwise the records form a
    // tree as deep as the text's own nesting, which the parser has bounded already.
    void checkStructure() {
        enum : int { Open = -1 };
        std::unordered_map<const Record*, int> height;
        struct Frame {
            const Record* record;
            std::vector<const Record*> children;
            std::size_t next = 0;
        };
        for (const RecordPtr& root : created_) {
            if (height.count(root.get())) {
                continue;
            }
            std::vector<Frame> stack;
            const auto push = [&](const Record* record) {
                height[record] = Open;
                stack.push_back({record, childrenOf(*record)});
            };
            push(root.get());
            while (!stack.empty()) {
                Frame& frame = stack.back();
                if (frame.next < frame.children.size()) {
                    const Record* child = frame.children[frame.next++];
                    const auto it = height.find(child);
                    if (it == height.end()) {
                        push(child);
                    } else if (it->second == Open) {
                        throw SyntaxError{"a record would contain itself"};
                    }
                    continue;
                }
                int h = 1;
                for (const Record* child : frame.children) {
                    h = std::max(h, height[child] + 1);
                }
                if (h > limits_.maxDepth) {
                    throw SyntaxError{"records nested deeper than " + std::to_string(limits_.maxDepth) + " levels"};
                }
                height[frame.record] = h;
                stack.pop_back();
            }
        }
    }

    static std::vector<const Record*> childrenOf(const Record& record) {
        std::vector<const Record*> children;
        if (record.behaviour()) {
            children.push_back(record.behaviour().get());
        }
        for (const Value& item : record.items()) {
            if (item.isRecord()) {
                children.push_back(item.asRecord().get());
            }
        }
        for (const auto& [key, value] : record.keyed()) {
            if (value.isRecord()) {
                children.push_back(value.asRecord().get());
            }
        }
        return children;
    }

    Lexer lex_;
    const ReadLimits& limits_;
    std::unordered_map<std::string, Binding> bindings_;
    std::vector<std::pair<std::string, Value>> globals_;
    std::vector<RecordPtr> created_;
    std::size_t copiedBytes_ = 0;
    bool needsStructureCheck_ = false;
};

} // namespace

ReadResult readTableLiteral(std::string_view text, const ReadLimits& limits) {
    ReadResult result;
    if (text.size() > limits.maxBytes) {
        result.error = "text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                       std::to_string(limits.maxBytes);
        return result;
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
