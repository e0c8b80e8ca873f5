/*
 * Pins the exact text that DataDumper writes, then checks that readTableLiteral turns this text
 * back into equal values. One list of cases serves both tests, so a new case is covered in both
 * directions. A record or function met a second time is written as nil and assigned by a line
 * after the table, which keeps it shared and lets a record contain itself. Compact mode has no
 * such lines: it writes repeats in full and throws on a cycle.
 */
#include "core/DataDumper.hpp"

#include "core/TablePrint.hpp"
#include "core/TableReader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace zm {
namespace {

// Entries may come in any order, because the writer sorts the keys. Passing one RecordPtr under
// two keys makes both share the same record, which is how the cases create repeats.
RecordPtr rec(std::initializer_list<std::pair<Value, Value>> entries) {
    auto record = Record::make();
    for (const auto& [key, value] : entries) {
        record->set(key, value);
    }
    return record;
}

// Each call makes a new function, even for the same code. A case that needs a repeated function
// has to reuse one pointer.
FunctionPtr fn(std::string code) {
    return std::make_shared<StoredFunction>(StoredFunction{std::move(code)});
}

// The player model's save data as a new player has it: two autosaving maps sharing one marker.
Value newPlayerSave() {
    auto marker = rec({{"__index", fn("autosave index")}, {"__newindex", fn("autosave newindex")}});
    auto highscores = rec({{"shadow", Record::make()}});
    // Both maps get the very same marker; two equal markers would each be written in full.
    highscores->setBehaviour(marker);
    auto unlocks = rec({{"shadow", rec({{"level_data_1_0", true}, {"world_pink", true}})}});
    unlocks->setBehaviour(marker);
    return rec({{"achievements", rec({{"achievements", Record::make()}})},
                {"fullscreen", 1},
                {"highscores", highscores},
                {"leaderboards", rec({{"scores", Record::make()}})},
                {"resolution", 0},
                {"unlocks", unlocks}});
}

// Keys are sorted, so highscores comes first and carries the marker in full. When unlocks is
// reached the marker is a repeat, so nil stands in its place and a setmetatable line follows the
// table. The space before a closing line break is part of the expected text.
constexpr std::string_view kNewPlayerSave =
    "local t = {\n"
    "  achievements={ achievements={  } },\n"
    "  fullscreen=1,\n"
    "  highscores=setmetatable(\n"
    "    {\n"
    "      shadow={  } \n"
    "    },\n"
    "    { __index=load(\"autosave index\"), __newindex=load(\"autosave newindex\") }\n"
    "  ),\n"
    "  leaderboards={ scores={  } },\n"
    "  resolution=0,\n"
    "  unlocks=setmetatable({ shadow={ level_data_1_0=true, world_pink=true } },nil) \n"
    "}\n"
    "setmetatable(t.unlocks, getmetatable(t.highscores))\n"
    "return t";

// A record with one text item whose measure (item length + 2) is exactly the given number.
Value measuredRecord(std::size_t measure) {
    // Key, equals sign and two quotes add 4 to the text, and the measure adds 2 more, so a measure
    // of 80 takes 74 letters. The argument must be at least 6, or the unsigned subtraction wraps
    // round.
    return rec({{"a", std::string(measure - 6, 'x')}});
}

Value repeatedRecord() {
    // One record under both keys, not two equal ones, so the second counts as a repeat.
    auto shared = Record::list({1});
    return rec({{"x", shared}, {"y", shared}});
}

// A record that contains itself; the writer must handle it, and the holder breaks the cycle afterwards so
// that the test does not leak it.
struct SelfContaining {
    SelfContaining() : value(make()) {}
    ~SelfContaining() { value.asRecord()->set("self", Value()); }
    static Value make();
    Value value;
};

Value SelfContaining::make() {
    auto record = rec({{"n", 1}});
    record->set("self", record);
    return record;
}

struct WriterCase {
    const char* what;
    Value value;
    std::string text;
};

// The cycle is declared before the list, so it is built before the constructor body reads it and
// outlives the case that refers to its record.
struct WriterCases {
    WriterCases();
    SelfContaining cycle;
    std::vector<WriterCase> list;
};

WriterCases::WriterCases() {
    const double inf = std::numeric_limits<double>::infinity();
    // Covers the order of key kinds: false, true, numbers outside the list part, the list run
    // without keys, then the rest. Since 3 is missing, the run stops after 2 and 4 is written with
    // its key.
    auto numberKeys = rec({{true, 1}, {false, 0}, {-1, "m"}, {0.5, "h"}, {1, 10}, {2, 20}, {4, 40}, {"z", 1}});
    // The innermost item is too long for one line, and that forces each record around it onto
    // several lines as well.
    auto deep = rec({{"a", rec({{"b", rec({{"c", std::string(80, 'x')}})}})}});
    auto sharedFunction = fn("f");
    // Serves as the behaviour of one entry and as the value of another, so the later one must be
    // reached through getmetatable.
    auto sharedBehaviourOnly = Record::make();
    auto withBehaviour = rec({{"k", 1}});
    withBehaviour->setBehaviour(sharedBehaviourOnly);
    // Met first inside a behaviour record, so the path back to it runs through getmetatable and
    // then its key.
    auto cached = Record::list({1});
    auto ownerOfCache = rec({{"k", 1}});
    ownerOfCache->setBehaviour(rec({{"cache", cached}}));
    // Numbers carry 14 significant digits, so 20 / 49 ends at 0.40816326530612, and 1e14 is the
    // first power of ten in exponent form. A control byte gets the shortest decimal escape unless
    // a digit follows: byte 1 before the digit 2 needs all three places, 001, as the digits would
    // otherwise be read together as 12.
    list = {
        {"nil", Value(), "return nil"},
        {"booleans", Value(false), "return false"},
        {"integer", Value(350), "return 350"},
        {"fraction", Value(20.0 / 49.0), "return 0.40816326530612"},
        {"two pi", Value(2 * std::numbers::pi), "return 6.2831853071796"},
        {"large", Value(1e20), "return 1e+20"},
        {"exponent from 14 on", Value(1e14), "return 1e+14"},
        {"13 digits", Value(1e13), "return 10000000000000"},
        {"small", Value(0.0001), "return 0.0001"},
        {"below 1e-4", Value(0.00001), "return 1e-05"},
        {"negative", Value(-2.5), "return -2.5"},
        {"NaN writes as 0", Value(std::nan("")), "return 0"},
        {"infinity writes as the largest finite", Value(inf), "return 1.7976931348623e+308"},
        {"minus infinity", Value(-inf), "return -1.7976931348623e+308"},
        {"quote, backslash, line break", Value("a\"b\\c\nd"), "return \"a\\\"b\\\\c\\\nd\""},
        {"control bytes", Value(std::string("\0\r\x7f\t", 4)), "return \"\\0\\13\\127\\9\""},
        {"control byte before a digit",
         Value(std::string("\x01"
                           "2\x1b"
                           "x",
                           4)),
         "return \"\\0012\\27x\""},
        {"high bytes unchanged", Value("caf\xc3\xa9"), "return \"caf\xc3\xa9\""},
        {"empty record", Record::make(), "return {  }"},
        {"list", Record::list({10, 20, 30}), "return { 10, 20, 30 }"},
        {"list with a gap", rec({{1, 1}, {2, 2}, {4, 4}}), "return { 1, 2, [4]=4 }"},
        {"sorted keys", rec({{"b", 1}, {"a", 2}}), "return { a=2, b=1 }"},
        {"reserved word key", rec({{"end", 1}}), "return { [\"end\"] = 1 }"},
        {"other text keys", rec({{"1_3", 5}, {"a b", true}, {"goto", 1}}),
         "return { [\"1_3\"]=5, [\"a b\"]=true, goto=1 }"},
        {"key kinds in order", numberKeys,
         "return { [false]=0, [true]=1, [-1]=\"m\", [0.5]=\"h\", 10, 20, [4]=40, z=1 }"},
        {"measure 80 stays on one line", measuredRecord(80), "return { a=\"" + std::string(74, 'x') + "\" }"},
        {"measure 81 takes a line per item", measuredRecord(81), "return {\n  a=\"" + std::string(75, 'x') + "\" \n}"},
        {"nested indentation", deep,
         "return {\n  a={\n    b={\n      c=\"" + std::string(80, 'x') + "\" \n    } \n  } \n}"},
        {"repeated record", repeatedRecord(), "local t = { x={ 1 }, y=nil }\nt.y = t.x\nreturn t"},
        {"record that contains itself", cycle.value, "local t = { n=1, self=nil }\nt.self = t\nreturn t"},
        {"repeated function", rec({{"f", sharedFunction}, {"g", sharedFunction}}),
         "local t = { f=load(\"f\"), g=nil }\nt.g = t.f\nreturn t"},
        {"behaviour record met again as an entry", rec({{"a", withBehaviour}, {"b", sharedBehaviourOnly}}),
         "local t = { a=setmetatable({ k=1 },{  }), b=nil }\nt.b = getmetatable(t.a)\nreturn t"},
        {"repeat first met inside a behaviour record", rec({{"a", ownerOfCache}, {"z", cached}}),
         "local t = { a=setmetatable({ k=1 },{ cache={ 1 } }), z=nil }\nt.z = getmetatable(t.a).cache\nreturn t"},
        {"new player's save", newPlayerSave(), std::string(kNewPlayerSave)},
    };
}

TEST(DataDumper, WritesTheExactTexts) {
    const WriterCases cases;
    for (const WriterCase& c : cases.list) {
        EXPECT_EQ(DataDumper(c.value), c.text) << c.what;
    }
}

TEST(DataDumper, RepeatAtABracketedKeyUsesTheKeyTextInItsPath) {
    auto shared = Record::make();
    // The number 7 sorts ahead of the text keys, so the record is written there and the other two
    // refer back to t[7].
    const Value value = rec({{"1_3", shared}, {"end", shared}, {7, shared}});
    EXPECT_EQ(DataDumper(value), "local t = { [7]={  }, [\"1_3\"]=nil, [\"end\"] = nil }\n"
                                 "t[\"1_3\"] = t[7]\n"
                                 "t[\"end\"] = t[7]\n"
                                 "return t");
}

TEST(DataDumper, NameDepthAndCompactMode) {
    const Value list = Record::list({1, 2});
    EXPECT_EQ(DataDumper(list, "settings"), "settings = { 1, 2 }");
    // A name that already ends in an equals sign is used as it stands, while a bare name gets one
    // added.
    EXPECT_EQ(DataDumper(list, "x.y = "), "x.y = { 1, 2 }");
    // With a repeat the table still goes into a local t first, because the assignment lines need a
    // name to refer to. The given name only appears in the last line.
    EXPECT_EQ(DataDumper(repeatedRecord(), "data"), "local t = { x={ 1 }, y=nil }\nt.y = t.x\ndata = t");
    // A depth of 2 adds two levels of two spaces: the item moves from 2 to 6 and the closing brace
    // from 0 to 4. The first line is not indented.
    EXPECT_EQ(DataDumper(measuredRecord(81), std::nullopt, false, 2),
              "return {\n      a=\"" + std::string(75, 'x') + "\" \n    }");
    // Compact mode stays on one line even past a measure of 80.
    EXPECT_EQ(DataDumper(measuredRecord(81), std::nullopt, true), "return { a=\"" + std::string(75, 'x') + "\" }");
    // Compact text loses the sharing: reading it back would give two separate records.
    EXPECT_EQ(DataDumper(repeatedRecord(), std::nullopt, true), "return { x={ 1 }, y={ 1 } }");
    const SelfContaining cycle;
    // Writing the record in full would never end here, so the writer has to notice the cycle and
    // throw.
    EXPECT_THROW(DataDumper(cycle.value, std::nullopt, true), DumpError);
}

TEST(DataDumper, EveryByteRoundTrips) {
    std::string all;
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
        // An escape with too few digits would take this digit as its own, and the text read back
        // would differ.
        all += static_cast<char>(c % 10 + '0'); // each byte once before a digit
        all += static_cast<char>(c);
    }
    const ReadResult read = readTableLiteral(DataDumper(Value(all)));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.text->value.asText(), all);
}

TEST(DataDumper, EveryWrittenTextReadsBackEqualAndWritesAgainUnchanged) {
    const WriterCases cases;
    for (const WriterCase& c : cases.list) {
        const std::string text = DataDumper(c.value);
        const ReadResult read = readTableLiteral(text);
        // Picks out the cycle case by its self entry. It can be written, but the reader refuses
        // it, so there is nothing to compare.
        if (c.value.isRecord() && c.value.asRecord()->get("self").isRecord()) {
            EXPECT_FALSE(read) << "a record that contains itself is refused on reading";
            continue;
        }
        ASSERT_TRUE(read) << c.what << ": " << read.error << "\n" << text;
        const Value& back = read.text->value;
        // NaN and the infinities are written as finite numbers and cannot come back equal, so only
        // finiteness is checked.
        if (c.value.isNumber() && !std::isfinite(c.value.asNumber())) {
            EXPECT_TRUE(std::isfinite(back.asNumber())) << c.what;
        } else if (c.value.isNumber()) {
            // Fourteen digits do not hold a full double, so the comparison allows a relative error
            // of 1e-13.
            EXPECT_NEAR(back.asNumber(), c.value.asNumber(), std::abs(c.value.asNumber()) * 1e-13) << c.what;
        } else {
            EXPECT_EQ(back, c.value) << c.what;
        }
        // Also shows that sharing survived the reading, since separate equal records would be
        // written out twice instead of being assigned by a later line.
        EXPECT_EQ(DataDumper(back), text) << c.what;
    }
}

TEST(DataDumper, SaveTextReadsBackWithItsMarkerShared) {
    const ReadResult read = readTableLiteral(kNewPlayerSave);
    ASSERT_TRUE(read) << read.error;
    const Value& save = read.text->value;
    const RecordPtr& marker = save["highscores"].asRecord()->behaviour();
    ASSERT_TRUE(marker);
    // Compares pointers: the setmetatable line after the table has to attach the same marker
    // record, not an equal copy.
    EXPECT_EQ(save["unlocks"].asRecord()->behaviour(), marker);
    EXPECT_TRUE(save["unlocks"]["shadow"]["world_pink"].asBool());
    EXPECT_EQ(save["fullscreen"].asInt(), 1);
}

} // namespace
} // namespace zm
