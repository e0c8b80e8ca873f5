/*
 * Implements the behaviour of table-literal values and of the records that hold them. A record
 * keeps keys 1 to n in an item array and its other keys in a second array sorted by compareKeys,
 * the order that lookups, insertion and bulk building share. Bulk building sorts and filters
 * positions first, then fills storage of the exact size inside the record's own allocation; later
 * growth moves both arrays to a separate heap block. Each change has to leave the list part
 * without nil and key n + 1 out of the keyed part, which set, push and absorbFollowingKeys manage
 * between them.
 */
#include "core/Value.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace zm {

namespace {

// Lookups return const references, so a miss needs an object that outlives the call; these three
// static objects fill that role.
const RecordPtr kNoRecord;
const FunctionPtr kNoFunction;
const Value kNil;

// Infinity passes this test because its floor is itself, while NaN fails; callers therefore add
// their own range check before using the number as a position.
bool isInteger(double n) {
    return std::floor(n) == n;
}

// NaN is neither below nor above another number, so compareKeys would report it equal to each of
// them and the sorted order would break.
bool usableKey(const Value& key) {
    return key.isBoolean() || key.isText() || (key.isNumber() && !std::isnan(key.asNumber()));
}

} // namespace

std::string_view kindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Nil:
        return "nil";
    case ValueKind::Boolean:
        return "boolean";
    case ValueKind::Number:
        return "number";
    case ValueKind::Text:
        return "text";
    case ValueKind::Record:
        return "record";
    case ValueKind::Function:
        return "function";
    }
    // Reached only when the argument holds a number outside the enumerators, for instance after a
    // cast.
    return "unknown";
}

// A null pointer leaves kind_ at its Nil default, so a value of kind Record made here has a
// pointer that can be dereferenced; operator[], at and length rely on that. Placement new is
// needed because the union member is not alive yet.
Value::Value(RecordPtr record) noexcept {
    if (record) {
        new (&record_) RecordPtr(std::move(record));
        kind_ = ValueKind::Record;
    }
}

Value::Value(FunctionPtr function) noexcept {
    if (function) {
        new (&function_) FunctionPtr(std::move(function));
        kind_ = ValueKind::Function;
    }
}

// Expects a target that owns nothing, since the old payload is overwritten without being freed. A
// text gets its own buffer, while records and functions gain one more reference. Kind_ is written
// by copyFrom after this returns.
void Value::copyStorage(const Value& other) {
    switch (other.kind_) {
    case ValueKind::Text:
        setText(other.asText());
        break;
    case ValueKind::Record:
        new (&record_) RecordPtr(other.record_);
        break;
    case ValueKind::Function:
        new (&function_) FunctionPtr(other.function_);
        break;
    default:
        break;
    }
}

int Value::asInt(int fallback) const {
    if (!isNumber()) {
        return fallback;
    }
    // Truncating before the range test lets 2147483647.9 give 2147483647 instead of the fallback.
    const double n = std::trunc(number_);
    // The condition is negated so that NaN, which fails both comparisons, also takes the fallback;
    // casting it or an out-of-range number to int would be undefined behaviour.
    if (!(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())) {
        return fallback;
    }
    return static_cast<int>(n);
}

const RecordPtr& Value::asRecord() const {
    return isRecord() ? record_ : kNoRecord;
}

const FunctionPtr& Value::asFunction() const {
    return isFunction() ? function_ : kNoFunction;
}

// Zero and the empty text count as true here.
bool Value::truthy() const {
    return !isNil() && !(isBoolean() && !asBool());
}

// A miss yields nil, which can itself be indexed, so a chain such as v["a"]["b"] needs no check
// between its steps. The reference points into the record's storage and ends with the next change
// that moves or removes the entry.
const Value& Value::operator[](std::string_view key) const {
    return isRecord() ? record_->get(key) : kNil;
}

const Value& Value::at(std::size_t index) const {
    return isRecord() ? record_->at(index) : kNil;
}

std::size_t Value::length() const {
    return isRecord() ? record_->length() : 0;
}

// Two records built separately from equal contents are equal under operator== but not the same
// here, since their pointers differ.
bool Value::sameAs(const Value& other) const {
    if (kind() != other.kind()) {
        return false;
    }
    if (isRecord()) {
        return asRecord() == other.asRecord();
    }
    if (isFunction()) {
        return asFunction() == other.asFunction();
    }
    return *this == other;
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) {
        return false;
    }
    switch (a.kind()) {
    case ValueKind::Nil:
        return true;
    case ValueKind::Boolean:
        return a.asBool() == b.asBool();
    case ValueKind::Number:
        return a.asNumber() == b.asNumber();
    case ValueKind::Text:
        return a.asText() == b.asText();
    case ValueKind::Function:
        // Reading code through both pointers relies on the constructors turning a null function
        // into nil.
        return a.asFunction() == b.asFunction() || a.asFunction()->code == b.asFunction()->code;
    case ValueKind::Record:
        break;
    }
    const Record& ra = *a.asRecord();
    const Record& rb = *b.asRecord();
    // Besides saving the walk, this makes a record equal to itself even if it holds a NaN, which
    // would fail the comparison by contents.
    if (&ra == &rb) {
        return true;
    }
    // The first test covers two null behaviours as well as a shared one. Otherwise both are
    // wrapped in a Value to reuse this deep comparison, which ends because records must not
    // contain themselves.
    const bool sameBehaviour = ra.behaviour() == rb.behaviour() ||
                               (ra.behaviour() && rb.behaviour() && Value(ra.behaviour()) == Value(rb.behaviour()));
    // Both keyed parts are in the same key order, so comparing pair by pair is enough and no
    // lookup is needed.
    return sameBehaviour && std::ranges::equal(ra.items(), rb.items()) && std::ranges::equal(ra.keyed(), rb.keyed());
}

// Different kinds are ordered by rank, so each kind of key forms one run in a sorted record:
// booleans, numbers, texts. Callers may use only the sign of the result, as the text comparison
// can return other values than -1 and 1.
int compareKeys(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) {
        const auto rank = [](ValueKind kind) {
            return kind == ValueKind::Boolean ? 0 : kind == ValueKind::Number ? 1 : kind == ValueKind::Text ? 2 : 3;
        };
        return rank(a.kind()) < rank(b.kind()) ? -1 : 1;
    }
    switch (a.kind()) {
    case ValueKind::Text:
        return a.asText().compare(b.asText());
    case ValueKind::Number:
        return a.asNumber() < b.asNumber() ? -1 : b.asNumber() < a.asNumber() ? 1 : 0;
    case ValueKind::Boolean:
        return static_cast<int>(a.asBool()) - static_cast<int>(b.asBool());
    default:
        return 0;
    }
}

bool KeyLess::operator()(const Value& a, const Value& b) const {
    return compareKeys(a, b) < 0;
}

namespace {

// Lets one allocation hold a record, its shared count and the storage of its entries: allocate() adds the
// requested bytes behind the object and reports where they start.
struct TrailingRequest {
    std::size_t bytes = 0;
    void* storage = nullptr;
};

// allocate_shared rebinds this to the type of its combined block of count and object. The
// converting constructor hands the same request pointer on, and that is how the storage address
// gets back to withRoom.
template <class T> struct TrailingAllocator {
    using value_type = T;
    static constexpr std::size_t kAlign = alignof(std::max_align_t);

    explicit TrailingAllocator(TrailingRequest* request) noexcept : request(request) {}
    template <class U> TrailingAllocator(const TrailingAllocator<U>& other) noexcept : request(other.request) {}

    T* allocate(std::size_t n) {
        // Rounds the head up so that the trailing storage starts aligned: with kAlign 16, a head
        // of 120 bytes becomes 128.
        const std::size_t head = (n * sizeof(T) + kAlign - 1) / kAlign * kAlign;
        char* block = static_cast<char*>(::operator new(head + request->bytes));
        request->storage = block + head;
        return reinterpret_cast<T*>(block);
    }
    // Frees the trailing bytes together with the head, so the values placed there must already be
    // destroyed; ~Record does that.
    void deallocate(T* block, std::size_t) noexcept { ::operator delete(block); }
    template <class U> bool operator==(const TrailingAllocator<U>&) const noexcept { return true; }

    // Read only while allocating; the copy that the shared count keeps for freeing never touches it.
    TrailingRequest* request;
};

// Room is stored in 32 bits; a larger size has to fail here rather than be cut to a small number
// that no longer matches the storage.
std::uint32_t checkedCount(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a record holds at most 2^32 - 1 entries in each part");
    }
    return static_cast<std::uint32_t>(n);
}

// Room goes 0, 4, 8, 16 and so on. Doubling in size_t matters: 3,000,000,000 becomes
// 6,000,000,000, which checkedCount refuses, where 32-bit arithmetic would wrap.
std::size_t grown(std::uint32_t room) {
    return std::max<std::size_t>(4, std::size_t{room} * 2);
}

} // namespace

// Items come first in the trailing storage and entries directly behind them. The counts stay 0
// until the caller has built objects there, so a record dropped early destroys nothing.
// heapStorage_ stays null, which tells the destructor that there is no separate block to delete.
RecordPtr Record::withRoom(std::size_t items, std::size_t entries) {
    if (items == 0 && entries == 0) {
        return make();
    }
    TrailingRequest request{items * sizeof(Value) + entries * sizeof(Entry)};
    auto record = std::allocate_shared<Record>(TrailingAllocator<Record>(&request));
    record->items_ = static_cast<Value*>(request.storage);
    record->entries_ = reinterpret_cast<Entry*>(static_cast<char*>(request.storage) + items * sizeof(Value));
    record->itemRoom_ = checkedCount(items);
    record->entryRoom_ = checkedCount(entries);
    return record;
}

// The given rooms must not be below the current counts. The steps that can throw, the count checks
// and the allocation, come before the first move, so a failure leaves the record as it was.
// References into either part are invalid afterwards.
void Record::relocate(std::size_t itemRoom, std::size_t entryRoom) {
    const std::uint32_t newItemRoom = checkedCount(itemRoom);
    const std::uint32_t newEntryRoom = checkedCount(entryRoom);
    void* block = ::operator new(itemRoom * sizeof(Value) + entryRoom * sizeof(Entry));
    auto* items = static_cast<Value*>(block);
    auto* entries = reinterpret_cast<Entry*>(static_cast<char*>(block) + itemRoom * sizeof(Value));
    for (std::uint32_t i = 0; i < itemCount_; ++i) {
        new (items + i) Value(std::move(items_[i]));
        items_[i].~Value();
    }
    for (std::uint32_t i = 0; i < entryCount_; ++i) {
        new (entries + i) Entry(std::move(entries_[i]));
        entries_[i].~Entry();
    }
    ::operator delete(heapStorage_);
    // On the first move the old pointer was null and the delete did nothing; the trailing room
    // inside the record's allocation then lies idle until the record itself is freed.
    heapStorage_ = block;
    items_ = items;
    entries_ = entries;
    itemRoom_ = newItemRoom;
    entryRoom_ = newEntryRoom;
}

// Taking the value by copy or move means it is already outside the storage when relocate runs.
// Callers pass no nil and follow up with absorbFollowingKeys where the next key may be in the
// keyed part.
void Record::appendItem(Value value) {
    if (itemCount_ == itemRoom_) {
        relocate(grown(itemRoom_), entryRoom_);
    }
    new (items_ + itemCount_) Value(std::move(value));
    ++itemCount_;
}

// Position at must come from lowerBound for a key that is absent, or order and uniqueness are
// lost. Being an index, it still holds after relocate.
void Record::insertEntry(std::size_t at, const Value& key, Value value) {
    // Built before any move of the storage, which key may point into.
    Entry entry(key, std::move(value));
    if (entryCount_ == entryRoom_) {
        relocate(itemRoom_, grown(entryRoom_));
    }
    Entry* const end = entries_ + entryCount_;
    if (at == entryCount_) {
        new (end) Entry(std::move(entry));
    } else {
        // The slot at end is raw memory, so the last entry is constructed there, while the others
        // shift by assignment. Inserting at 1 among 3 entries builds entry 2 in slot 3, assigns
        // entry 1 to slot 2, then fills slot 1.
        new (end) Entry(std::move(end[-1]));
        std::move_backward(entries_ + at, end - 1, end);
        entries_[at] = std::move(entry);
    }
    ++entryCount_;
}

// Shifts the later entries down by one, then destroys the last slot, whose contents have been
// moved out or were the erased entry. Room is kept.
void Record::eraseEntry(std::size_t at) {
    std::move(entries_ + at + 1, entries_ + entryCount_, entries_ + at);
    --entryCount_;
    entries_[entryCount_].~Entry();
}

// Zeroing the counts leaves a valid empty record that can be refilled, and prevents a second
// destruction of the same objects.
void Record::destroyContents() noexcept {
    std::destroy_n(items_, itemCount_);
    std::destroy_n(entries_, entryCount_);
    itemCount_ = 0;
    entryCount_ = 0;
}

Record::~Record() {
    if (holdsRecords()) {
        // Children that hold records themselves are taken apart here, one at a time, instead of in their own
        // destructors, which would recurse as deep as the chain.
        std::vector<RecordPtr> pending;
        moveChildRecordsTo(pending);
        while (!pending.empty()) {
            RecordPtr record = std::move(pending.back());
            pending.pop_back();
            // A count of 1 means that pending held the last reference, so the record dies at the
            // end of this pass and its children must be taken out first. With other owners left,
            // only this reference is dropped. In a chain A, B, C, D, destroying A queues B, B
            // queues C, and D is freed while C is emptied.
            if (record.use_count() == 1) {
                record->moveChildRecordsTo(pending);
            }
        }
    }
    destroyContents();
    if (heapStorage_ != nullptr) {
        ::operator delete(heapStorage_);
    }
}

// The behaviour record counts too, because a long chain can also run through behaviours.
bool Record::holdsRecords() const {
    if (behaviour_) {
        return true;
    }
    const auto isRecord = [](const Value& value) { return value.isRecord(); };
    return std::any_of(items_, items_ + itemCount_, isRecord) ||
           std::any_of(entries_, entries_ + entryCount_, [](const Entry& e) { return e.second.isRecord(); });
}

// Leaves nil in the list part and in keyed entries, which breaks the rules of a record, so it is
// meant for records about to be destroyed.
void Record::moveChildRecordsTo(std::vector<RecordPtr>& out) {
    const auto take = [&out](Value& value) {
        if (value.isRecord()) {
            // A child without records of its own is freed at once: its destructor does not recurse.
            if (value.record_.use_count() == 1 && !value.record_->holdsRecords()) {
                value.reset();
            } else {
                out.push_back(std::move(value.record_));
                // The move left an empty pointer under kind Record; reset turns the value back
                // into a proper nil.
                value.reset();
            }
        }
    };
    for (Value& item : std::span(items_, itemCount_)) {
        take(item);
    }
    for (Entry& entry : std::span(entries_, entryCount_)) {
        take(entry.second);
    }
    if (behaviour_) {
        out.push_back(std::move(behaviour_));
    }
}

RecordPtr Record::fromItems(std::span<Value> items) {
    const auto hole = std::find_if(items.begin(), items.end(), [](const Value& v) { return v.isNil(); });
    if (hole == items.end()) {
        auto record = withRoom(items.size(), 0);
        for (Value& item : items) {
            new (record->items_ + record->itemCount_) Value(std::move(item));
            // Counting after each construction keeps the number of live items exact at every step.
            ++record->itemCount_;
        }
        return record;
    }
    auto record = make();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Going through set sorts out the holes: for a, nil, c the first is pushed, the nil at 2
        // changes nothing, and c becomes the keyed entry 3, giving length 1 and size 2.
        record->set(Value(static_cast<double>(i + 1)), std::move(items[i]));
    }
    return record;
}

namespace {

constexpr std::uint32_t kInsertionSortLimit = 16;

// Sorts the positions of entries by key, equal keys in their written order; returns whether a key repeats.
bool sortPositions(std::span<const Record::Entry> entries, std::uint32_t* order) {
    const auto n = static_cast<std::uint32_t>(entries.size());
    const auto compare = [&](std::uint32_t a, std::uint32_t b) {
        return compareKeysQuickly(entries[a].first, entries[b].first);
    };
    if (n <= kInsertionSortLimit) {
        // Each entry stops at the first key not above its own, so an equal key is always met.
        bool repeats = false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint32_t j = i;
            for (; j > 0; --j) {
                // Positions before i are sorted already. For keys b, a, b the order grows from 0
                // to 1, 0; the last b then meets the equal key at position 0, sets repeats and
                // stays behind it, giving 1, 0, 2.
                const int c = compare(i, order[j - 1]);
                if (c >= 0) {
                    repeats = repeats || c == 0;
                    break;
                }
                order[j] = order[j - 1];
            }
            order[j] = i;
        }
        return repeats;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        order[i] = i;
    }
    // Text the writer made lists its keys in order already.
    std::uint32_t ordered = 1;
    // The comparison is strict, so a run that reaches the end also proves that no key repeats.
    while (ordered < n && compare(ordered - 1, ordered) < 0) {
        ++ordered;
    }
    if (ordered == n) {
        return false;
    }
    std::sort(order, order + n, [&](std::uint32_t a, std::uint32_t b) {
        const int c = compare(a, b);
        // std::sort is not stable; breaking ties by position keeps equal keys in written order,
        // which keepEntries needs to find the last one.
        return c < 0 || (c == 0 && a < b);
    });
    for (std::uint32_t i = 1; i < n; ++i) {
        if (compare(order[i - 1], order[i]) == 0) {
            return true;
        }
    }
    return false;
}

struct Kept {
    std::uint32_t count = 0;  // entries the record holds
    std::uint32_t listed = 0; // of them, the keys 1, 2, ... without a gap: the list part
};

// Keeps, at the front of the sorted positions, the entries a record holds: the last of equal keys, without nil
// values and unusable keys. Fractions between the listed keys stay keyed.
Kept keepEntries(std::span<const Record::Entry> entries, std::uint32_t* order, bool repeats) {
    const auto n = static_cast<std::uint32_t>(entries.size());
    Kept kept;
    bool listing = true;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Record::Entry& entry = entries[order[i]];
        // This test comes before the one for nil, so a later nil cancels an earlier value: x = 1
        // followed by x = nil leaves no x at all.
        if (repeats && i + 1 < n && compareKeysQuickly(entry.first, entries[order[i + 1]].first) == 0) {
            continue;
        }
        if (entry.second.isNil() || !usableKey(entry.first)) {
            continue;
        }
        // Compacting in place works because count never passes i, so the positions still to be
        // read are untouched.
        order[kept.count++] = order[i];
        if (listing && entry.first.isNumber() && entry.first.asNumber() >= 1.0) {
            // For keys 1, 1.5, 2, 4 the list part takes 1, passes over 1.5, takes 2 and stops at 4
            // because 3 is missing; 1.5 and 4 stay keyed.
            if (entry.first.asNumber() == static_cast<double>(kept.listed + 1)) {
                ++kept.listed;
            } else {
                listing = !isInteger(entry.first.asNumber());
            }
        }
    }
    return kept;
}

} // namespace

RecordPtr Record::fromEntries(std::span<Entry> entries) {
    // Positions are sorted rather than entries, so that each surviving entry is moved once.
    constexpr std::size_t kOnStack = 64;
    // Left uninitialised, as sortPositions writes each position that is later read.
    std::array<std::uint32_t, kOnStack> stackOrder;
    std::vector<std::uint32_t> heapOrder;
    std::uint32_t* order = stackOrder.data();
    if (entries.size() > kOnStack) {
        heapOrder.resize(checkedCount(entries.size()));
        order = heapOrder.data();
    }
    const bool repeats = sortPositions(entries, order);
    const Kept kept = keepEntries(entries, order, repeats);
    auto record = withRoom(kept.listed, kept.count - kept.listed);
    Value* item = record->items_;
    Entry* entry = record->entries_;
    // The listed keys come first among the positive numbers, in order.
    for (std::uint32_t i = 0; i < kept.count; ++i) {
        Entry& source = entries[order[i]];
        // The next list key is the number of items already placed plus one. With 1, 1.5, 2, 4 the
        // entries for 1 and 2 go to the items and the rest to the keyed part, which comes out
        // sorted because the positions are.
        if (item != record->items_ + kept.listed && source.first.isNumber() &&
            source.first.asNumber() == static_cast<double>(item - record->items_ + 1)) {
            new (item++) Value(std::move(source.second));
        } else {
            new (entry++) Entry(std::move(source));
        }
    }
    record->itemCount_ = kept.listed;
    record->entryCount_ = kept.count - kept.listed;
    return record;
}

const Value& Record::nil() {
    return kNil;
}

std::size_t Record::lowerBound(const Value& key) const {
    const Entry* it = std::lower_bound(entries_, entries_ + entryCount_, key,
                                       [](const Entry& e, const Value& k) { return KeyLess()(e.first, k); });
    return static_cast<std::size_t>(it - entries_);
}

// lowerBound gives the first key not below the wanted one; if the wanted key is not below that one
// either, the two are equal.
std::size_t Record::findEntry(const Value& key) const {
    const std::size_t at = lowerBound(key);
    return at < entryCount_ && !KeyLess()(key, entries_[at].first) ? at : entryCount_;
}

const Value& Record::get(const Value& key) const {
    if (key.isNumber()) {
        const double n = key.asNumber();
        // The range is checked before the cast to an index. Keys such as 0, 2.5 or length + 3 go
        // on to the search of the keyed part.
        if (n >= 1.0 && n <= static_cast<double>(itemCount_) && isInteger(n)) {
            return items_[static_cast<std::size_t>(n) - 1];
        }
    }
    const std::size_t at = findEntry(key);
    return at == entryCount_ ? kNil : entries_[at].second;
}

// Compares against the view directly, so no Value is built and a long key costs no allocation.
// Booleans and numbers count as below any text, matching the sorted order.
const Value& Record::get(std::string_view key) const {
    const Entry* begin = entries_;
    const Entry* end = begin + entryCount_;
    const Entry* it =
        std::lower_bound(begin, end, key, [](const Entry& e, std::string_view k) { return KeyLess()(e.first, k); });
    return it != end && it->first.isText() && it->first.asText() == key ? it->second : kNil;
}

std::string_view Record::text(std::string_view key, std::string_view fallback) const {
    return get(key).asText(fallback);
}

bool Record::set(const Value& key, Value value) {
    // Debug builds stop here; with NDEBUG defined the assert is gone and the test below refuses
    // the key.
    assert(usableKey(key) && "record keys are booleans, numbers or texts");
    if (!usableKey(key)) {
        return false;
    }
    // With three items, key 2 replaces or cuts the list, key 4 appends, and keys 7, 2.5 or 0
    // belong to the keyed part.
    if (key.isNumber() && isInteger(key.asNumber()) && key.asNumber() >= 1.0) {
        const double n = key.asNumber();
        const double length = static_cast<double>(itemCount_);
        if (n <= length) {
            const auto index = static_cast<std::size_t>(n) - 1;
            if (!value.isNil()) {
                items_[index] = std::move(value);
                return true;
            }
            // A hole ends the list part: the items after it become keyed entries.
            const std::size_t moved = itemCount_ - index - 1;
            // Room is made before any item moves, since relocate can throw.
            if (entryRoom_ < entryCount_ + moved) {
                relocate(itemRoom_, std::max(grown(entryRoom_), std::size_t{entryCount_} + moved));
            }
            // Setting key 2 to nil among four items gives index 1 and moved 2: the items at 3 and
            // 4 become entries with those keys, and one list item remains.
            for (std::size_t i = index + 1; i < itemCount_; ++i) {
                new (entries_ + entryCount_) Entry(Value(static_cast<double>(i + 1)), std::move(items_[i]));
                ++entryCount_;
            }
            // Ends the removed value and the emptied items behind it while itemCount_ still marks
            // where they stop.
            std::destroy(items_ + index, items_ + itemCount_);
            itemCount_ = static_cast<std::uint32_t>(index);
            // The moved number keys were appended behind the existing entries, possibly after text
            // keys, and lookups need the whole part sorted.
            std::sort(entries_, entries_ + entryCount_,
                      [](const Entry& a, const Entry& b) { return KeyLess()(a.first, b.first); });
            return true;
        }
        // This key belongs to the list part, and push also draws in entries that now follow it. A
        // nil changes nothing, as the key is absent already.
        if (n == length + 1.0) {
            push(std::move(value));
            return true;
        }
    }
    // The position is needed even when the key is absent, as the place to insert, so findEntry
    // would not do.
    const std::size_t at = lowerBound(key);
    const bool found = at < entryCount_ && !KeyLess()(key, entries_[at].first);
    if (value.isNil()) {
        if (found) {
            eraseEntry(at);
        }
    } else if (found) {
        entries_[at].second = std::move(value);
    } else {
        insertEntry(at, key, std::move(value));
    }
    return true;
}

// Ignoring nil keeps holes out of the list part.
void Record::push(Value value) {
    if (value.isNil()) {
        return;
    }
    appendItem(std::move(value));
    absorbFollowingKeys();
}

// With items 1 to 3 and keyed entries 4, 5 and 9, entries 4 and 5 move over one at a time and the
// loop stops at the missing 6, leaving 9 keyed.
void Record::absorbFollowingKeys() {
    while (entryCount_ > 0) {
        const std::size_t at = findEntry(Value(static_cast<double>(itemCount_ + 1)));
        if (at == entryCount_) {
            return;
        }
        // appendItem may relocate both parts, but the value has left its entry by then and the
        // index at remains right for the erase.
        appendItem(std::move(entries_[at].second));
        eraseEntry(at);
    }
}

// Storage and room stay with the record, so refilling it needs no new block until that room is
// used up.
void Record::clear() {
    destroyContents();
    behaviour_.reset();
}

} // namespace zm
