#include "core/Value.hpp"

#include <cassert>
#include <cmath>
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

Value::Value(RecordPtr record) {
    if (record) {
        data_ = std::move(record);
    }
}

Value::Value(FunctionPtr function) {
    if (function) {
        data_ = std::move(function);
    }
}

bool Value::asBool(bool fallback) const {
    return isBoolean() ? std::get<bool>(data_) : fallback;
}

double Value::asNumber(double fallback) const {
    return isNumber() ? std::get<double>(data_) : fallback;
}

int Value::asInt(int fallback) const {
    if (!isNumber()) {
        return fallback;
    }
    const double n = std::trunc(std::get<double>(data_));
    if (!(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())) {
        return fallback;
    }
    return static_cast<int>(n);
}

std::string_view Value::asText(std::string_view fallback) const {
    return isText() ? std::string_view(std::get<std::string>(data_)) : fallback;
}

const RecordPtr& Value::asRecord() const {
    return isRecord() ? std::get<RecordPtr>(data_) : kNoRecord;
}

const FunctionPtr& Value::asFunction() const {
    return isFunction() ? std::get<FunctionPtr>(data_) : kNoFunction;
}

bool Value::truthy() const {
    return !isNil() && !(isBoolean() && !asBool());
}

const Value& Value::operator[](std::string_view key) const {
    return isRecord() ? std::get<RecordPtr>(data_)->get(key) : kNil;
}

const Value& Value::at(std::size_t index) const {
    return isRecord() ? std::get<RecordPtr>(data_)->at(index) : kNil;
}

std::size_t Value::length() const {
    return isRecord() ? std::get<RecordPtr>(data_)->length() : 0;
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

bool KeyLess::operator()(const Value& a, const Value& b) const {
    const auto rank = [](const Value& v) {
        switch (v.kind()) {
        case ValueKind::Boolean:
            return 0;
        case ValueKind::Number:
            return 1;
        case ValueKind::Text:
            return 2;
        default:
            return 3;
        }
    };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb) {
        return ra < rb;
    }
    switch (a.kind()) {
    case ValueKind::Boolean:
        return !a.asBool() && b.asBool();
    case ValueKind::Number:
        return a.asNumber() < b.asNumber();
    case ValueKind::Text:
        return a.asText() < b.asText();
    default:
        return false;
    }
}

RecordPtr Record::list(std::vector<Value> items) {
    auto record = make();
    for (auto& item : items) {
        record->push(std::move(item));
    }
    return record;
}

const Value& Record::nil() {
    return kNil;
}

const Value& Record::get(const Value& key) const {
    if (key.isNumber()) {
        const double n = key.asNumber();
        if (n >= 1.0 && n <= static_cast<double>(list_.size()) && isInteger(n)) {
            return list_[static_cast<std::size_t>(n) - 1];
        }
    }
    const auto it = keyed_.find(key);
    return it == keyed_.end() ? kNil : it->second;
}

const Value& Record::get(std::string_view key) const {
    const auto it = keyed_.find(key);
    return it == keyed_.end() ? kNil : it->second;
}

std::string_view Record::text(std::string_view key, std::string_view fallback) const {
    return get(key).asText(fallback);
}

bool Record::set(const Value& key, Value value) {
    const bool usableKey = key.isBoolean() || key.isText() || (key.isNumber() && !std::isnan(key.asNumber()));
    assert(usableKey && "record keys are booleans, numbers or texts");
    if (!usableKey) {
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
                keyed_.emplace(Value(static_cast<double>(i + 1)), std::move(list_[i]));
            }
            list_.resize(index);
            return true;
        }
        if (n == length + 1.0) {
            if (!value.isNil()) {
                list_.push_back(std::move(value));
                absorbFollowingKeys();
            }
            return true;
        }
    }
    if (value.isNil()) {
        keyed_.erase(key);
    } else {
        keyed_.insert_or_assign(key, std::move(value));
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
    if (keyed_.empty()) {
        return;
    }
    for (;;) {
        const auto it = keyed_.find(Value(static_cast<double>(list_.size() + 1)));
        if (it == keyed_.end()) {
            return;
        }
        list_.push_back(std::move(it->second));
        keyed_.erase(it);
    }
}

void Record::clear() {
    list_.clear();
    keyed_.clear();
    behaviour_.reset();
}

} // namespace zm
