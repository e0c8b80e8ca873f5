#include "core/Value.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zm {

namespace {

const RecordPtr kNoRecord;
const FunctionPtr kNoFunction;
const Value kNil;

bool isInteger(double n) {
    return std::floor(n) == n;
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
    return "unknown";
}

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
    const double n = std::trunc(number_);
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

bool Value::truthy() const {
    return !isNil() && !(isBoolean() && !asBool());
}

const Value& Value::operator[](std::string_view key) const {
    return isRecord() ? record_->get(key) : kNil;
}

const Value& Value::at(std::size_t index) const {
    return isRecord() ? record_->at(index) : kNil;
}

std::size_t Value::length() const {
    return isRecord() ? record_->length() : 0;
}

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
        return a.asFunction() == b.asFunction() || a.asFunction()->code == b.asFunction()->code;
    case ValueKind::Record:
        break;
    }
    const Record& ra = *a.asRecord();
    const Record& rb = *b.asRecord();
    if (&ra == &rb) {
        return true;
    }
    const bool sameBehaviour = ra.behaviour() == rb.behaviour() ||
                               (ra.behaviour() && rb.behaviour() && Value(ra.behaviour()) == Value(rb.behaviour()));
    return sameBehaviour && ra.items() == rb.items() && ra.keyed() == rb.keyed();
}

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

Record::~Record() {
    if (!holdsRecords()) {
        return;
    }
    // Children that hold records themselves are taken apart here, one at a time, instead of in their own
    // destructors, which would recurse as deep as the chain.
    std::vector<RecordPtr> pending;
    moveChildRecordsTo(pending);
    while (!pending.empty()) {
        RecordPtr record = std::move(pending.back());
        pending.pop_back();
        if (record.use_count() == 1) {
            record->moveChildRecordsTo(pending);
        }
    }
}

bool Record::holdsRecords() const {
    if (behaviour_) {
        return true;
    }
    const auto isRecord = [](const Value& value) { return value.isRecord(); };
    return std::any_of(list_.begin(), list_.end(), isRecord) ||
           std::any_of(keyed_.begin(), keyed_.end(), [](const Entry& e) { return e.second.isRecord(); });
}

void Record::moveChildRecordsTo(std::vector<RecordPtr>& out) {
    const auto take = [&out](Value& value) {
        if (value.isRecord()) {
            // A child without records of its own is freed at once: its destructor does not recurse.
            if (value.record_.use_count() == 1 && !value.record_->holdsRecords()) {
                value.reset();
            } else {
                out.push_back(std::move(value.record_));
                value.reset();
            }
        }
    };
    for (Value& item : list_) {
        take(item);
    }
    for (Entry& entry : keyed_) {
        take(entry.second);
    }
    if (behaviour_) {
        out.push_back(std::move(behaviour_));
    }
}

RecordPtr Record::fromItems(std::span<Value> items) {
    auto record = make();
    const auto hole = std::find_if(items.begin(), items.end(), [](const Value& v) { return v.isNil(); });
    if (hole == items.end()) {
        record->list_.reserve(items.size());
        for (Value& item : items) {
            record->list_.push_back(std::move(item));
        }
        return record;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        record->set(Value(static_cast<double>(i + 1)), std::move(items[i]));
    }
    return record;
}

namespace {

bool usableKey(const Value& key) {
    return key.isBoolean() || key.isText() || (key.isNumber() && !std::isnan(key.asNumber()));
}

} // namespace

RecordPtr Record::fromEntries(std::span<Entry> entries) {
    auto record = make();
    // Sort positions rather than entries, so that each surviving entry is moved once; equal keys stay in
    // their written order and the last one wins.
    constexpr std::size_t kOnStack = 64;
    std::array<std::uint32_t, kOnStack> stackOrder;
    std::vector<std::uint32_t> heapOrder;
    std::uint32_t* order = stackOrder.data();
    if (entries.size() > kOnStack) {
        heapOrder.resize(entries.size());
        order = heapOrder.data();
    }
    const auto n = static_cast<std::uint32_t>(entries.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        order[i] = i;
    }
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const int c = compareKeysQuickly(entries[a].first, entries[b].first);
        return c < 0 || (c == 0 && a < b);
    };
    // Text the writer made lists its keys in order already.
    std::uint32_t ordered = 1;
    while (ordered < n && compareKeysQuickly(entries[ordered - 1].first, entries[ordered].first) < 0) {
        ++ordered;
    }
    const bool sorted = ordered >= n;
    if (sorted) {
        // nothing to sort, and every key stands once
    } else if (n <= 16) {
        for (std::uint32_t i = 1; i < n; ++i) {
            const std::uint32_t moving = order[i];
            std::uint32_t j = i;
            for (; j > 0 && before(moving, order[j - 1]); --j) {
                order[j] = order[j - 1];
            }
            order[j] = moving;
        }
    } else {
        std::sort(order, order + n, before);
    }
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Entry& entry = entries[order[i]];
        const bool lastOfKey =
            sorted || i + 1 == n || compareKeysQuickly(entry.first, entries[order[i + 1]].first) != 0;
        if (lastOfKey && !entry.second.isNil() && usableKey(entry.first)) {
            order[kept++] = order[i];
        }
    }
    // The keys 1, 2, ... n form the list part; fractions between them stay keyed.
    std::uint32_t listed = 0;
    double next = 1.0;
    for (std::uint32_t i = 0; i < kept; ++i) {
        const Value& key = entries[order[i]].first;
        if (!key.isNumber() || key.asNumber() < 1.0) {
            continue;
        }
        if (key.asNumber() == next) {
            ++listed;
            next += 1.0;
        } else if (isInteger(key.asNumber())) {
            break;
        }
    }
    record->list_.reserve(listed);
    record->keyed_.reserve(kept - listed);
    next = 1.0;
    for (std::uint32_t i = 0; i < kept; ++i) {
        Entry& entry = entries[order[i]];
        if (record->list_.size() < listed && entry.first.isNumber() && entry.first.asNumber() == next) {
            record->list_.push_back(std::move(entry.second));
            next += 1.0;
        } else {
            record->keyed_.push_back(std::move(entry));
        }
    }
    return record;
}

const Value& Record::nil() {
    return kNil;
}

std::vector<Record::Entry>::const_iterator Record::findKeyed(const Value& key) const {
    const auto it = std::lower_bound(keyed_.begin(), keyed_.end(), key,
                                     [](const Entry& e, const Value& k) { return KeyLess()(e.first, k); });
    return it != keyed_.end() && !KeyLess()(key, it->first) ? it : keyed_.end();
}

const Value& Record::get(const Value& key) const {
    if (key.isNumber()) {
        const double n = key.asNumber();
        if (n >= 1.0 && n <= static_cast<double>(list_.size()) && isInteger(n)) {
            return list_[static_cast<std::size_t>(n) - 1];
        }
    }
    const auto it = findKeyed(key);
    return it == keyed_.end() ? kNil : it->second;
}

const Value& Record::get(std::string_view key) const {
    const auto it = std::lower_bound(keyed_.begin(), keyed_.end(), key,
                                     [](const Entry& e, std::string_view k) { return KeyLess()(e.first, k); });
    return it != keyed_.end() && it->first.isText() && it->first.asText() == key ? it->second : kNil;
}

std::string_view Record::text(std::string_view key, std::string_view fallback) const {
    return get(key).asText(fallback);
}

bool Record::set(const Value& key, Value value) {
    assert(usableKey(key) && "record keys are booleans, numbers or texts");
    if (!usableKey(key)) {
        return false;
    }
    if (key.isNumber() && isInteger(key.asNumber()) && key.asNumber() >= 1.0) {
        const double n = key.asNumber();
        const double length = static_cast<double>(list_.size());
        if (n <= length) {
            const auto index = static_cast<std::size_t>(n) - 1;
            if (!value.isNil()) {
                list_[index] = std::move(value);
                return true;
            }
            // A hole ends the list part: the items after it become keyed entries.
            for (std::size_t i = index + 1; i < list_.size(); ++i) {
                keyed_.emplace_back();
                keyed_.back().first = Value(static_cast<double>(i + 1));
                keyed_.back().second = std::move(list_[i]);
            }
            list_.resize(index);
            std::sort(keyed_.begin(), keyed_.end(),
                      [](const Entry& a, const Entry& b) { return KeyLess()(a.first, b.first); });
            return true;
        }
        if (n == length + 1.0) {
            push(std::move(value));
            return true;
        }
    }
    const auto it = std::lower_bound(keyed_.begin(), keyed_.end(), key,
                                     [](const Entry& e, const Value& k) { return KeyLess()(e.first, k); });
    const bool found = it != keyed_.end() && !KeyLess()(key, it->first);
    if (value.isNil()) {
        if (found) {
            keyed_.erase(it);
        }
    } else if (found) {
        it->second = std::move(value);
    } else {
        keyed_.emplace(it, key, std::move(value));
    }
    return true;
}

void Record::push(Value value) {
    if (value.isNil()) {
        return;
    }
    list_.push_back(std::move(value));
    absorbFollowingKeys();
}

void Record::absorbFollowingKeys() {
    while (!keyed_.empty()) {
        const auto it = findKeyed(Value(static_cast<double>(list_.size() + 1)));
        if (it == keyed_.end()) {
            return;
        }
        list_.push_back(std::move(const_cast<Entry&>(*it).second));
        keyed_.erase(it);
    }
}

void Record::clear() {
    list_.clear();
    keyed_.clear();
    behaviour_.reset();
}

} // namespace zm
