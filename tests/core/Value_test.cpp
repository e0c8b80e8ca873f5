/*
 * Checks the dynamically typed value and the record that holds such values, using small literals
 * built in each test. A record keeps the keys 1 to n as a list part and the remaining keys as
 * sorted entries, and keys move between the two as gaps close or open. The tests follow those
 * moves through length, which counts the list part, and size, which counts both parts. They also
 * cover storage of texts, deep equality and the release of deeply nested records.
 */
#include "core/Value.hpp"

#include "core/TablePrint.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zm {
namespace {

TEST(Value, TypedReadsFallBackOnOtherKinds) {
    const Value number(2.7);
    // Conversion to an integer cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. A number too
    // large for the result, such as 1e300, yields the fallback instead of an overflowing cast.
    EXPECT_EQ(number.asInt(), 2);
    EXPECT_EQ(Value(-2.7).asInt(), -2);
    EXPECT_EQ(Value(1e300).asInt(7), 7);
    EXPECT_EQ(number.asText("none"), "none");
    EXPECT_TRUE(Value("x").asBool(true));
    EXPECT_FALSE(Value().truthy());
    EXPECT_FALSE(Value(false).truthy());
    // Zero counts as true, while nil and false do not, as in Lua.
    EXPECT_TRUE(Value(0).truthy());
    // Indexing something that is not a record gives nil, so chained lookups need no check at each
    // step.
    EXPECT_TRUE(Value(7)["key"].isNil());
    EXPECT_TRUE(Value().at(1).isNil());

    auto record = Record::make();
    record->set("money", 663);
    record->set("name", "planning permission");
    EXPECT_EQ(record->integer("money"), 663);
    EXPECT_EQ(record->integer("bpm", 350), 350);
    EXPECT_EQ(record->text("name"), "planning permission");
    EXPECT_EQ(record->text("money", "?"), "?");
    EXPECT_FALSE(record->record("name"));
}

// Short texts live inside the value and longer ones on the heap; both must copy, move and compare alike.
TEST(Value, TextsOfEveryLengthCopyAndMoveIntact) {
    for (const std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 40u}) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) {
            // The zero byte in the middle shows that the length is stored and not found by
            // scanning for a terminator. At length 40 the later bytes also go beyond 127.
            bytes += static_cast<char>(i == length / 2 ? '\0' : 'a' + i);
        }
        Value original(bytes);
        const Value copy = original;
        EXPECT_EQ(copy.asText(), bytes) << length;
        Value moved = std::move(original);
        // A moved-from value must become nil, so that it no longer refers to a heap text that now
        // belongs to the target.
        EXPECT_TRUE(original.isNil()) << length;
        EXPECT_EQ(moved.asText(), bytes) << length;
        moved = copy;
        EXPECT_EQ(moved, copy) << length;
        // Overwriting one of two equal texts releases its storage, and the other must still read
        // its own bytes.
        moved = Value(7);
        EXPECT_EQ(copy.asText(), bytes) << length;
    }
}

TEST(Record, ListPartFollowsItsKeys) {
    auto record = Record::make();
    record->set(2, "b");
    EXPECT_EQ(record->length(), 0u);
    record->set(1, "a"); // joins 2 into the list part
    EXPECT_EQ(record->length(), 2u);
    record->push("c");
    // Key 5 stays outside the list because 4 is missing. Setting 4 then pulls in both, taking the
    // length from 3 to 5.
    record->set(5, "e");
    EXPECT_EQ(record->length(), 3u);
    record->set(4, "d");
    EXPECT_EQ(record->length(), 5u);
    record->set(2, Value()); // a hole: 3 to 5 become keyed
    EXPECT_EQ(record->length(), 1u);
    EXPECT_EQ(record->get(Value(4)).asText(), "d");
    // Keys 1, 3, 4 and 5 remain: the list ends at 1, but the entries after the hole still count.
    EXPECT_EQ(record->size(), 4u);
    EXPECT_FALSE(record->set(Value(), 1));
}

// Booleans come first, then numbers, then texts. The list keys are merged with the keyed numbers,
// so 2.5 lands between 2 and 3 although they are stored apart. Nine entries give eight keys
// because "a" occurs twice.
TEST(Record, IteratesInKeyOrderWithTheListAmongTheNumbers) {
    auto record = Record::fromEntries(
        {{"b", 1}, {2.5, "half"}, {1, "one"}, {true, 0}, {"a", 2}, {2, "two"}, {3, "three"}, {"a", 3}, {0, "zero"}});
    std::vector<Value> keys;
    record->forEach([&](const Value& key, const Value&) { keys.push_back(key); });
    const std::vector<Value> expected = {true, 0, 1, 2, 2.5, 3, "a", "b"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(record->length(), 3u);
    EXPECT_EQ(record->integer("a"), 3); // the later entry wins
}

// A record made from known entries has room for exactly those; every later change moves them out intact.
TEST(Record, ARecordMadeFromEntriesGrowsAndShrinksIntact) {
    auto record = Record::fromEntries({{1, "one"}, {2, "two"}, {"name", "a text longer than sixteen bytes"}});
    record->set(record->at(1), 1); // the key lies in the storage that this insertion moves
    for (int i = 3; i <= 40; ++i) {
        record->push(i);
    }
    for (int i = 0; i < 40; ++i) {
        record->set("k" + std::to_string(i), i);
    }
    EXPECT_EQ(record->length(), 40u);
    // 40 list entries, 40 "k" keys, "name" and "one" make 82.
    EXPECT_EQ(record->size(), 82u);
    EXPECT_EQ(record->text("name"), "a text longer than sixteen bytes");
    EXPECT_EQ(record->integer("one"), 1);
    EXPECT_EQ(record->integer("k39"), 39);

    record->set(10, Value()); // 11 to 40 become keyed
    EXPECT_EQ(record->length(), 9u);
    EXPECT_EQ(record->get(Value(40)).asInt(), 40);
    record->set(10, 10); // and return to the list
    EXPECT_EQ(record->length(), 40u);
    for (int i = 0; i < 40; ++i) {
        record->set("k" + std::to_string(i), Value());
    }
    EXPECT_EQ(record->size(), 42u);
    const auto keyed = record->keyed();
    EXPECT_TRUE(std::is_sorted(keyed.begin(), keyed.end(), [](const Record::Entry& a, const Record::Entry& b) {
        return KeyLess()(a.first, b.first);
    }));
    EXPECT_EQ(record->at(2).asText(), "two");
    EXPECT_EQ(record->at(40).asInt(), 40);
    record->clear();
    EXPECT_TRUE(record->empty());
    record->push("again");
    EXPECT_EQ(record->at(1).asText(), "again");
}

TEST(Record, FreesALongChainWithoutRecursion) {
    RecordPtr head = Record::make();
    for (int i = 0; i < 200'000; ++i) {
        auto next = Record::make();
        // The child is pushed before head is replaced, and the assignment then drops the old
        // handle. Each record is thus owned by its parent alone, and releasing the head sets off
        // the whole chain.
        next->push(head);
        head = std::move(next);
    }
    head.reset(); // a recursive free would overflow the stack here
    SUCCEED();
}

TEST(Value, EqualityIsDeepAndIdentityIsSeparate) {
    auto a = Record::list({1, "x"});
    auto b = Record::list({1, "x"});
    EXPECT_EQ(Value(a), Value(b));
    EXPECT_FALSE(Value(a).sameAs(Value(b)));
    EXPECT_TRUE(Value(a).sameAs(Value(a)));
    // The behaviour record takes part in equality, so two lists with the same items differ once
    // one of them has it.
    b->setBehaviour(Record::make());
    EXPECT_NE(Value(a), Value(b));
}

} // namespace
} // namespace zm
