/*
 * Feeds texts to readTableLiteral and checks the values, error messages and limits that result.
 * The texts use a small part of Lua's syntax: comments, local and global assignments, table
 * literals, paths, a few known call words and an optional return. A successful read holds the
 * returned value and the globals assigned by name, while a failed one holds an error that names a
 * line and a reason. Most tests go through readValue or readError, which each check that the read
 * ended the expected way before handing over the value or the message.
 */
#include "core/TableReader.hpp"

#include "core/TablePrint.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zm {
namespace {

// If the read fails, the error is recorded and nil is returned, so the caller carries on with a
// usable Value instead of reaching into a missing result.
Value readValue(std::string_view text) {
    ReadResult read = readTableLiteral(text);
    EXPECT_TRUE(read) << read.error;
    return read ? read.text->value : Value();
}

// Returns the message for the caller to search. The default limits apply unless a test passes
// tighter ones.
std::string readError(std::string_view text, const ReadLimits& limits = {}) {
    ReadResult read = readTableLiteral(text, limits);
    EXPECT_FALSE(read) << "accepted: " << text;
    return read.error;
}

// The older level framing: a comment line, an unused shared-objects table with a comment after its brace,
// tab indentation, bracketed keys, ";" after every entry, single quotes and a key written twice.
constexpr std::string_view kOlderLevel = "-- Persistent Data\n"
                                         "local multiRefObjects = {\n"
                                         "\n"
                                         "} -- multiRefObjects\n"
                                         "local obj1 = {\n"
                                         "\t[\"rooms\"] = {\n"
                                         "\t\t[\"RoomRentable\"] = true;\n"
                                         "\t\t[\"RoomShooter\"] = false;\n"
                                         "\t};\n"
                                         "\t[\"waves\"] = {\n"
                                         "\t\t[2] = {\n"
                                         "\t\t\t[\"time\"] = 5;\n"
                                         "\t\t\t[\"enemies\"] = {\n"
                                         "\t\t\t};\n"
                                         "\t\t};\n"
                                         "\t\t[1] = {\n"
                                         "\t\t\t[\"time\"] = 5;\n"
                                         "\t\t\t[\"enemies\"] = {\n"
                                         "\t\t\t\t[1] = {\n"
                                         "\t\t\t\t\t[\"t\"] = \"GullEnemy\";\n"
                                         "\t\t\t\t\t[\"count\"] = 1;\n"
                                         "\t\t\t\t};\n"
                                         "\t\t\t};\n"
                                         "\t\t\t[\"GullEnemy\"] = 10;\n"
                                         "\t\t};\n"
                                         "\t};\n"
                                         "\t[\"money\"] = 663;\n"
                                         "\t[\"next_level\"] = \"\";\n"
                                         "\t[\"filename\"] = \"5_1\";\n"
                                         "\t['next_level'] = 'level_data_5_2';\n"
                                         "}\n"
                                         "return obj1\n";

TEST(TableReader, ReadsTheOlderLevelFraming) {
    const Value level = readValue(kOlderLevel);
    // Stops the test if no record came back, since everything below looks inside it.
    ASSERT_TRUE(level.isRecord());
    EXPECT_EQ(level["next_level"].asText(), "level_data_5_2"); // the later entry wins
    EXPECT_EQ(level["filename"].asText(), "5_1");
    EXPECT_EQ(level["money"].asInt(), 663);
    EXPECT_TRUE(level["rooms"]["RoomRentable"].asBool());
    // A missing key is not truthy either, so this check is what tells a stored false from nil.
    EXPECT_TRUE(level["rooms"]["RoomShooter"].isBoolean());
    EXPECT_FALSE(level["rooms"]["RoomShooter"].truthy());
    ASSERT_EQ(level["waves"].length(), 2u); // keys written out of order still form the list
    // Positions count from 1, so this is the wave written second in the text, under [1].
    const Value& firstWave = level["waves"].at(1);
    EXPECT_EQ(firstWave["enemies"].at(1)["t"].asText(), "GullEnemy");
    EXPECT_EQ(firstWave["enemies"].at(1)["count"].asInt(), 1);
    EXPECT_EQ(level["waves"].at(2)["enemies"].length(), 0u);
    EXPECT_TRUE(level["bpm"].isNil());
    // A key that is absent reads as nil, and asInt then gives the caller's fallback.
    EXPECT_EQ(level["bpm"].asInt(350), 350);
}

TEST(TableReader, ExposesEveryGlobalAssignedByName) {
    const ReadResult read = readTableLiteral("-- two tables by name\n"
                                             "roomTypes = { { \"RoomRentable\", title = 'rent' } }\n"
                                             "roomDescriptions = { RoomRentable = \"earns money\" }\n"
                                             "roomDescriptions.RoomShooter = \"shoots\"\n");
    ASSERT_TRUE(read) << read.error;
    // Assigning roomDescriptions.RoomShooter adds to a global that already exists and must not
    // count as a third one. Globals keep the order in which they were first assigned.
    ASSERT_EQ(read.text->globals.size(), 2u);
    EXPECT_EQ(read.text->globals[0].first, "roomTypes");
    // There is no return in this text, so the tables can be reached by name only.
    EXPECT_TRUE(read.text->value.isNil());
    EXPECT_EQ(read.text->global("roomTypes").at(1)["title"].asText(), "rent");
    EXPECT_EQ(read.text->global("roomDescriptions")["RoomShooter"].asText(), "shoots");
    EXPECT_TRUE(read.text->global("worlds").isNil());

    const ReadResult returned = readTableLiteral("game_settings = { [\"gull_speed\"] = 2.2; }\nreturn game_settings");
    ASSERT_TRUE(returned) << returned.error;
    EXPECT_DOUBLE_EQ(returned.text->value["gull_speed"].asNumber(), 2.2);
    // A returned global can be reached both ways, and both must lead to the same table.
    EXPECT_TRUE(returned.text->value.sameAs(returned.text->global("game_settings")));
}

TEST(TableReader, ReadsScalarsAndEscapes) {
    struct Case {
        std::string_view text;
        Value expected;
    };
    // A decimal escape takes at most three digits, so \0011 is byte 1 followed by the digit 1, and
    // \127 and \255 are the bytes that the expected text writes in octal as \177 and \377. Its
    // length of 10 is given because it starts with a zero byte, where a plain C string would end.
    // 1e-400 is too small for a double and reads as 0, while 4.9406564584125e-324, the smallest
    // positive double, must survive.
    const Case cases[] = {
        {"return nil", Value()},
        {"return true", Value(true)},
        {"return -12.5e1", Value(-125.0)},
        {"return +.5", Value(0.5)},
        {"return 5.", Value(5.0)},
        {"return 1e-400", Value(0.0)},
        {"return 4.9406564584125e-324", Value(4.9406564584125e-324)},
        {"return \"a\\\"b\\\\c\\\nd\"", Value("a\"b\\c\nd")},
        {"return 'single \"quoted\"'", Value("single \"quoted\"")},
        {"\xEF\xBB\xBFreturn 1 -- after a byte-order mark", Value(1)},
        {"return \"\\0\\0011\\127\\255\\x41\\t\\r\\n\\'\"", Value(std::string("\0\0011\177\377A\t\r\n'", 10))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readValue(c.text), c.expected) << c.text;
    }
}

TEST(TableReader, ReadsRecordsPathsAndTheCallWords) {
    // Assigning t.a to t.b shares the record instead of copying it. The marker set through t.a is
    // therefore also found through t.b, which is where getmetatable fetches it for t.m.
    const Value v = readValue("local shared = { 1 }\n"
                              "local t = { a = shared, [\"b c\"] = 2, [3] = 'x', [true] = 1, 10, 20; }\n"
                              "t.b = t.a\n"
                              "t[\"d\"] = t[\"b c\"]\n"
                              "local marker = { __index = load(\"code \\0 bytes\") }\n"
                              "setmetatable(t.a, marker)\n"
                              "t.m = setmetatable({}, getmetatable(t.b))\n"
                              "return t;");
    ASSERT_TRUE(v.isRecord());
    // Entries without a key take positions 1 and 2, so [3] continues the list even though it is
    // written before them.
    EXPECT_EQ(v.length(), 3u); // 10, 20 and the bracketed [3]
    EXPECT_EQ(v.at(3).asText(), "x");
    EXPECT_TRUE(v["a"].sameAs(v["b"]));
    EXPECT_EQ(v["d"].asInt(), 2);
    // A boolean key stays a boolean and does not count towards the length.
    EXPECT_EQ(v.asRecord()->get(Value(true)).asInt(), 1);
    // The second argument of setmetatable becomes the behaviour record of the first. The checks
    // below expect t.m to hold this very record, not a copy of it.
    const RecordPtr& marker = v["a"].asRecord()->behaviour();
    ASSERT_TRUE(marker);
    EXPECT_EQ(v["m"].asRecord()->behaviour(), marker);
    ASSERT_TRUE(marker->get("__index").isFunction());
    // The code of load is kept as text, zero byte included. The length of 12 is needed because a
    // plain C string would end after "code ".
    EXPECT_EQ(marker->get("__index").asFunction()->code, std::string("code \0 bytes", 12));
}

// Only names assigned earlier and the known call words are accepted, so print and os fail as
// unknown names. A record may hold an older one, as in a = { a }, but storing the new record
// inside the old one would close a loop and is refused. A behaviour record counts as contained
// too, which is why setmetatable(a, a) fails.
TEST(TableReader, RejectsTextOutsideTheGrammarWithLineAndReason) {
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    const Case cases[] = {
        {"return {\n x = \"open\n}", "line 2: unfinished text"},
        {"return {\n 'open", "line 2: unfinished text"},
        {"return t.x", "line 1: unknown name 't'"},
        {"local a = {}\nb.x = 1", "line 2: unknown name 'b'"},
        {"return { 1 } x", "line 1: expected the end of the text after the return, found 'x'"},
        {"return { 1 }\n}", "line 2: expected the end of the text after the return, found '}'"},
        {"return { 1 2 }", "line 1: expected ',' or ';' or '}' to close the record opened on line 1, found the "
                           "number 2"},
        {"return print(\"x\")", "line 1: unknown name 'print'"},
        {"os.execute(\"rm -rf /\")", "line 1: unknown name 'os'"},
        {"return 1 + 2", "line 1: unexpected character '+'"},
        {"return 0x10", "line 1: malformed number"},
        {"return 1e999", "line 1: number 1e999 is out of range"},
        {"return \"\\q\"", "line 1: invalid escape"},
        {"return \"\\256\"", "line 1: escape '\\256' is above 255"},
        {"local end = 1", "line 1: expected a name after 'local', found 'end'"},
        {"return { [nil] = 1 }", "line 1: a key must be a boolean, a number or a text, not nil"},
        {"local a = 1\na.b = 2", "line 2: a is number, not a record"},
        {"local a = {}\na = { a }\na[1].x = a", "line 3: storing a[1].x would make a record contain itself"},
        {"local a = {}\nsetmetatable(a, a)", "line 2: storing the behaviour record would make a record contain itself"},
        {"return load(1)", "line 1: expected the quoted code of a function, found the number 1"},
        // Line breaks count wherever they stand: between tokens, in comments, inside a bracketed key and escaped
        // in a text, with or without a carriage return.
        {"return {\n  -- a comment\n  x = 1,\n  y = \"a\\\nb\\q\"\n}", "line 5: invalid escape '\\q'"},
        {"return {\r\n x = 1\r\n y = 2 }", "line 3: expected ',' or ';' or '}' to close the record opened on line 1"},
        {"return {\n [\n\"k\"\n] = \n}", "line 5: expected a value, found '}'"},
        {"local t = {\n a = {\n  1,\n  2\n  3 } }", "line 5: expected ',' or ';' or '}' to close the record opened on "
                                                    "line 2, found the number 3"},
        {"return {\n  x = \"a\\\r\nb\\\n\\\rc\\xZZ\" }", "line 4: expected two hexadecimal digits"},
        {"return \"a\\\n\\\n", "line 1: unfinished text"},
        {"local a = {}\n\na\n.b\n.c = 1", "line 3: a.b is nil, not a record"},
    };
    for (const Case& c : cases) {
        const std::string error = readError(c.text);
        // The expected text may stand anywhere in the message, so a case can give just the part
        // that matters. On failure the full message is shown.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST(TableReader, NotesTheLineOfEachRecordWhenAsked) {
    const std::string text = "-- a comment\n"
                             "return {\n"
                             "  a = { 1,\n"
                             "    { 2 } },\n"
                             "  b = { 3 }, b = { 4 },\n"
                             "}";
    ReadLimits limits;
    // Set before reading, because lines are noted while the text is read.
    limits.recordLines = true;
    const ReadResult read = readTableLiteral(text, limits);
    ASSERT_TRUE(read) << read.error;
    const Value& v = read.text->value;
    EXPECT_EQ(read.text->lineOf(*v.asRecord()), 2);
    EXPECT_EQ(read.text->lineOf(*v["a"].asRecord()), 3);
    EXPECT_EQ(read.text->lineOf(*v["a"].at(2).asRecord()), 4);
    EXPECT_EQ(read.text->lineOf(*v["b"].asRecord()), 5) << "the later of a repeated key";
    EXPECT_TRUE(readTableLiteral(text).text->recordLines.empty()) << "only when asked";
}

TEST(TableReader, EnforcesItsLimits) {
    std::string deep = "return ";
    // The braces are never closed, so the message must come from opening the 101st and not from
    // the missing ends.
    for (int i = 0; i < 101; ++i) {
        deep += "{";
    }
    EXPECT_NE(readError(deep).find("nesting deeper than 100 levels"), std::string::npos);

    // Chains built through names are measured on the result.
    std::string chain = "local a0 = {}\n";
    // Each table holds the one before it, so a120 is 121 levels deep although no literal here has
    // more than one pair of braces. Counting braces while reading can't catch this.
    for (int i = 1; i <= 120; ++i) {
        chain += "local a" + std::to_string(i) + " = { a" + std::to_string(i - 1) + " }\n";
    }
    EXPECT_TRUE(readTableLiteral(chain)) << "a deep chain that is not returned does no harm";
    EXPECT_NE(readError(chain + "return a120").find("records nested deeper than 100 levels"), std::string::npos);

    // A record shared along many paths is measured once: this ladder has 2^99 paths from top to bottom.
    std::string ladder = "local a1 = {}\n";
    // a1 is one level and each step adds another, so a100 is exactly at the limit and a101 is one
    // level over. Walking each path separately would not finish in any reasonable time.
    for (int i = 2; i <= 101; ++i) {
        ladder +=
            "local a" + std::to_string(i) + " = { a" + std::to_string(i - 1) + ", a" + std::to_string(i - 1) + " }\n";
    }
    EXPECT_TRUE(readTableLiteral(ladder + "return a100")) << "100 levels are within the limit";
    EXPECT_NE(readError(ladder + "return a101").find("records nested deeper than 100 levels"), std::string::npos);

    // Calls and paths nest without records; they are bounded too.
    std::string calls = "local t = {}\nreturn ";
    // No record is opened inside these calls, so a count of braces alone would let them through.
    // They are left unfinished because the limit has to strike first.
    for (int i = 0; i < 300; ++i) {
        calls += "setmetatable(";
    }
    EXPECT_NE(readError(calls).find("nesting deeper than 100 levels"), std::string::npos);

    ReadLimits small;
    // Counts the whole input, which is 25 bytes here with the return and the quotes, and not just
    // the 16 characters between them.
    small.maxBytes = 16;
    EXPECT_NE(readError("return \"0123456789abcdef\"", small).find("larger than the limit of 16"), std::string::npos);
    // Back to the defaults, so that each check tightens a single limit and can't fail because of
    // the one before.
    small = {};
    small.maxTextBytes = 4;
    EXPECT_NE(readError("return \"12345\"", small).find("text longer than 4 bytes"), std::string::npos);
    small = {};
    // Each use of s by name adds its 6 bytes: one copy fits within 10, and the second brings the
    // total to 12. This bounds how far a short input can grow by repeating a name.
    small.maxCopiedBytes = 10;
    EXPECT_NE(readError("local s = \"123456\"\nreturn { s, s }", small).find("copied by name"), std::string::npos);
}

} // namespace
} // namespace zm
