#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

class Record;
struct StoredFunction;

using RecordPtr = std::shared_ptr<Record>;
using FunctionPtr = std::shared_ptr<StoredFunction>;

/// The kinds of value that table-literal text denotes.
enum class ValueKind : std::uint8_t { Nil, Boolean, Number, Text, Record, Function };

/// The name of a kind as error messages print it ("nil", "boolean", "number", "text", "record", "function").
std::string_view kindName(ValueKind kind);

/// One value of table-literal data: nil, a boolean, a number (64-bit real), a text (a byte string), a record
/// or a stored function. Records and functions are held by shared pointer: copying a Value copies the
/// reference, so one record may be reachable along several paths, and the writer keeps that identity.
/// Records must not contain themselves (the reader rejects text that would make a cycle).
class Value {
public:
    Value() noexcept : number_(0.0) {}
    Value(std::nullptr_t) noexcept : number_(0.0) {}
    Value(bool b) noexcept : boolean_(b), kind_(ValueKind::Boolean) {}
    Value(double n) noexcept : number_(n), kind_(ValueKind::Number) {}
    Value(int n) noexcept : Value(static_cast<double>(n)) {}
    Value(long n) noexcept : Value(static_cast<double>(n)) {}
    Value(long long n) noexcept : Value(static_cast<double>(n)) {}
    Value(unsigned n) noexcept : Value(static_cast<double>(n)) {}
    Value(unsigned long n) noexcept : Value(static_cast<double>(n)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(std::string_view text) { setText(text); }
    Value(const char* text) : Value(std::string_view(text)) {}
    /// A null record or function gives nil.
    Value(RecordPtr record) noexcept;
    Value(FunctionPtr function) noexcept;

    Value(const Value& other) { copyFrom(other); }
    Value(Value&& other) noexcept { moveFrom(std::move(other)); }
    Value& operator=(const Value& other) {
        if (this != &other) {
            Value copy(other);
            reset();
            moveFrom(std::move(copy));
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            reset();
            moveFrom(std::move(other));
        }
        return *this;
    }
    ~Value() { reset(); }

    ValueKind kind() const { return kind_; }
    bool isNil() const { return kind() == ValueKind::Nil; }
    bool isBoolean() const { return kind() == ValueKind::Boolean; }
    bool isNumber() const { return kind() == ValueKind::Number; }
    bool isText() const { return kind() == ValueKind::Text; }
    bool isRecord() const { return kind() == ValueKind::Record; }
    bool isFunction() const { return kind() == ValueKind::Function; }

    /// Typed reads: the value when it has that kind, otherwise the fallback.
    bool asBool(bool fallback = false) const { return isBoolean() ? boolean_ : fallback; }
    double asNumber(double fallback = 0.0) const { return isNumber() ? number_ : fallback; }
    /// The number rounded toward zero, or the fallback when this is no number or lies outside int's range.
    int asInt(int fallback = 0) const;
    /// The text, or the fallback; the view lives as long as this value (or the returned fallback).
    std::string_view asText(std::string_view fallback = {}) const {
        if (!isText()) {
            return fallback;
        }
        return textSize_ == kHeapText ? std::string_view(heapText_.data, heapText_.size)
                                      : std::string_view(inlineText_, textSize_);
    }
    /// The record, or null when this is no record.
    const RecordPtr& asRecord() const;
    /// The function, or null when this is no function.
    const FunctionPtr& asFunction() const;

    /// False only for nil and false, as a condition in the data's own sense.
    bool truthy() const;

    /// Lookups through a record value: the entry, or nil when this is no record or the key is absent.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// Positions go through at(): an integer index here would be taken for a text.
    const Value& operator[](int) const = delete;
    /// Positional lookup, counted from 1 as the data counts its lists.
    const Value& at(std::size_t index) const;
    /// The value's list length when it is a record, else 0.
    std::size_t length() const;

    /// Deep comparison: equal kinds and contents; records compare their entries and behaviour records.
    friend bool operator==(const Value& a, const Value& b);

    /// Identity comparison for records and functions, plain equality for the rest.
    bool sameAs(const Value& other) const;

private:
    friend class Record;

    // Nil, booleans and numbers own nothing: they are copied and dropped without a call.
    static bool ownsStorage(ValueKind kind) { return kind >= ValueKind::Text; }
    static bool isShared(ValueKind kind) { return kind >= ValueKind::Record; }

    void reset() noexcept {
        if (ownsStorage(kind_)) {
            destroyStorage();
        }
        kind_ = ValueKind::Nil;
    }
    // The whole payload as bytes: right for every kind but the shared ones, and for a heap text as a move.
    void copyBytes(const Value& other) noexcept {
        std::memcpy(static_cast<void*>(inlineText_), other.inlineText_, kInlineText);
        textSize_ = other.textSize_;
    }
    void copyFrom(const Value& other) {
        if (isShared(other.kind_) || (other.kind_ == ValueKind::Text && other.textSize_ == kHeapText)) {
            copyStorage(other);
        } else {
            copyBytes(other);
        }
        kind_ = other.kind_;
    }
    void moveFrom(Value&& other) noexcept {
        if (isShared(other.kind_)) {
            moveShared(std::move(other));
        } else {
            copyBytes(other); // a heap text changes hands with its pointer
        }
        kind_ = other.kind_;
        other.kind_ = ValueKind::Nil; // a moved-from shared pointer is empty: nothing is left to free
    }
    void destroyStorage() noexcept;
    void copyStorage(const Value& other);
    void moveShared(Value&& other) noexcept;

    // Texts up to kInlineText bytes (nearly every key) live inside the value; longer ones own a heap copy.
    static constexpr std::size_t kInlineText = 16;
    static constexpr std::uint8_t kHeapText = 0xFF;
    struct HeapText {
        char* data;
        std::size_t size;
    };
    // Copies n <= 16 bytes in at most two overlapping moves: a call to memcpy costs more than a short key.
    static void copyShort(char* to, const char* from, std::size_t n) noexcept {
        if (n >= 8) {
            copyBytesOf<std::uint64_t>(to, from, n);
        } else if (n >= 4) {
            copyBytesOf<std::uint32_t>(to, from, n);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    template <class Word> static void copyBytesOf(char* to, const char* from, std::size_t n) noexcept {
        Word head;
        Word tail;
        std::memcpy(&head, from, sizeof(Word));
        std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
        std::memcpy(to, &head, sizeof(Word));
        std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
    }
    void setText(std::string_view text) {
        if (text.size() <= kInlineText) {
            textSize_ = static_cast<std::uint8_t>(text.size());
            copyShort(inlineText_, text.data(), text.size());
        } else {
            textSize_ = kHeapText;
            heapText_.data = new char[text.size()];
            heapText_.size = text.size();
            std::memcpy(heapText_.data, text.data(), text.size());
        }
        kind_ = ValueKind::Text;
    }

    union {
        char inlineText_[kInlineText];
        bool boolean_;
        double number_;
        HeapText heapText_;
        RecordPtr record_;
        FunctionPtr function_;
    };
    std::uint8_t textSize_ = 0; // for a text: its length when inline, kHeapText when on the heap
    ValueKind kind_ = ValueKind::Nil;
};

inline void Value::destroyStorage() noexcept {
    switch (kind_) {
    case ValueKind::Text:
        if (textSize_ == kHeapText) {
            delete[] heapText_.data;
        }
        break;
    case ValueKind::Record:
        record_.~shared_ptr();
        break;
    case ValueKind::Function:
        function_.~shared_ptr();
        break;
    default:
        break;
    }
}

inline void Value::moveShared(Value&& other) noexcept {
    if (other.kind_ == ValueKind::Record) {
        new (&record_) RecordPtr(std::move(other.record_));
    } else {
        new (&function_) FunctionPtr(std::move(other.function_));
    }
}

/// Three-way comparison in key order: negative, zero or positive.
int compareKeys(const Value& a, const Value& b);

/// As compareKeys, with the common cases of two texts and two numbers decided inline.
inline int compareKeysQuickly(const Value& a, const Value& b) {
    if (a.kind() == b.kind()) {
        if (a.isText()) {
            const std::string_view x = a.asText();
            const std::string_view y = b.asText();
            // Keys mostly differ in their first byte.
            if (!x.empty() && !y.empty() && x[0] != y[0]) {
                return static_cast<unsigned char>(x[0]) < static_cast<unsigned char>(y[0]) ? -1 : 1;
            }
            return x.compare(y);
        }
        if (a.isNumber()) {
            return a.asNumber() < b.asNumber() ? -1 : b.asNumber() < a.asNumber() ? 1 : 0;
        }
    }
    return compareKeys(a, b);
}

/// Key order of records and of the writer: booleans (false first), then numbers ascending, then texts in
/// byte order. Keys are never nil, NaN, records or functions.
struct KeyLess {
    using is_transparent = void;
    bool operator()(const Value& a, const Value& b) const;
    bool operator()(const Value& a, std::string_view b) const { return !a.isText() || a.asText() < b; }
    bool operator()(std::string_view a, const Value& b) const { return b.isText() && a < b.asText(); }
};

/// A function value as stored in data: its compiled form kept as opaque bytes. The data never runs it; the
/// only ones in the game's data are the two entries of the player model's autosave marker.
struct StoredFunction {
    std::string code;
};

/// A record: a list part (keys 1, 2, ... n without gaps) and keyed entries (every other key). Setting a key
/// to nil removes it. Iteration visits the writer's key order. A record may carry a behaviour record.
/// Both parts share one block of storage; a record made from known entries keeps it inside its own
/// allocation, so that reading a record costs one allocation.
class Record {
public:
    using Entry = std::pair<Value, Value>;

    Record() noexcept = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    /// Frees nested records without recursion, so a long chain of records cannot exhaust the stack.
    ~Record();

    /// A new empty record.
    static RecordPtr make() { return std::make_shared<Record>(); }
    /// A new record holding the given list items at 1, 2, ...; a nil item ends the list part there, and the
    /// items after it keep their positions as keyed entries.
    static RecordPtr list(std::vector<Value> items) { return fromItems(items); }
    /// As list(), moving the items out of the span.
    static RecordPtr fromItems(std::span<Value> items);
    /// A new record from entries in the order they were written: a later entry for a key replaces an earlier
    /// one, nil values are dropped. Entries with unusable keys (nil, NaN, records, functions) are skipped.
    static RecordPtr fromEntries(std::vector<Entry> entries) { return fromEntries(std::span<Entry>(entries)); }
    /// As above, moving the entries out of the span.
    static RecordPtr fromEntries(std::span<Entry> entries);

    /// The entry at key, or nil when absent.
    const Value& get(const Value& key) const;
    const Value& get(std::string_view key) const;
    const Value& get(const char* key) const { return get(std::string_view(key)); }
    /// The list item at index (from 1), or nil.
    const Value& at(std::size_t index) const { return index >= 1 && index <= itemCount_ ? items_[index - 1] : nil(); }
    bool has(std::string_view key) const { return !get(key).isNil(); }

    /// Typed reads of a text key, with a fallback for an absent entry or one of another kind.
    double number(std::string_view key, double fallback = 0.0) const { return get(key).asNumber(fallback); }
    int integer(std::string_view key, int fallback = 0) const { return get(key).asInt(fallback); }
    bool boolean(std::string_view key, bool fallback = false) const { return get(key).asBool(fallback); }
    std::string_view text(std::string_view key, std::string_view fallback = {}) const;
    /// The record at key, or null.
    RecordPtr record(std::string_view key) const { return get(key).asRecord(); }

    /// Sets key to value; nil removes the entry. A key that is nil, NaN, a record or a function is refused
    /// (returns false and changes nothing).
    bool set(const Value& key, Value value);
    /// Appends value at length() + 1.
    void push(Value value);

    /// The length of the list part.
    std::size_t length() const { return itemCount_; }
    /// Number of entries of both parts.
    std::size_t size() const { return std::size_t{itemCount_} + entryCount_; }
    bool empty() const { return size() == 0; }
    /// The list part, items 1 to length() in order. Valid until the record changes.
    std::span<const Value> items() const { return {items_, itemCount_}; }
    /// The keyed part (every key that is not in the list part), sorted in key order, each key once. Valid
    /// until the record changes.
    std::span<const Entry> keyed() const { return {entries_, entryCount_}; }
    /// Calls visit(key, value) for every entry in the writer's key order: boolean keys, number keys
    /// ascending (the list part among them), then text keys in byte order.
    template <class Visit> void forEach(Visit&& visit) const;

    /// Removes every entry and the behaviour record.
    void clear();

    /// The behaviour record attached to this record, or null.
    const RecordPtr& behaviour() const { return behaviour_; }
    void setBehaviour(RecordPtr behaviour) { behaviour_ = std::move(behaviour); }

private:
    /// A new empty record with room for exactly this many items and entries in its own allocation.
    static RecordPtr withRoom(std::size_t items, std::size_t entries);
    static const Value& nil();
    void absorbFollowingKeys();
    /// The position of the first entry whose key is not below key.
    std::size_t lowerBound(const Value& key) const;
    /// The position of the entry at key, or entryCount_.
    std::size_t findEntry(const Value& key) const;
    void appendItem(Value value);
    void insertEntry(std::size_t at, const Value& key, Value value);
    void eraseEntry(std::size_t at);
    /// Moves both parts to a heap block with room for at least the given counts.
    void relocate(std::size_t itemRoom, std::size_t entryRoom);
    void destroyContents() noexcept;
    void moveChildRecordsTo(std::vector<RecordPtr>& out);
    bool holdsRecords() const;

    Value* items_ = nullptr;   // itemCount_ live items, room for itemRoom_
    Entry* entries_ = nullptr; // entryCount_ live entries sorted by KeyLess, keys unique, room for entryRoom_
    std::uint32_t itemCount_ = 0;
    std::uint32_t itemRoom_ = 0;
    std::uint32_t entryCount_ = 0;
    std::uint32_t entryRoom_ = 0;
    void* heapStorage_ = nullptr; // the block both parts live in once they outgrew the record's own room
    RecordPtr behaviour_;
};

template <class Visit> void Record::forEach(Visit&& visit) const {
    const Entry* it = entries_;
    const Entry* const end = entries_ + entryCount_;
    for (std::size_t i = 0; i < itemCount_; ++i) {
        const double index = static_cast<double>(i + 1);
        for (; it != end && (it->first.isBoolean() || (it->first.isNumber() && it->first.asNumber() < index)); ++it) {
            visit(it->first, it->second);
        }
        visit(Value(index), items_[i]);
    }
    for (; it != end; ++it) {
        visit(it->first, it->second);
    }
}

} // namespace zm
