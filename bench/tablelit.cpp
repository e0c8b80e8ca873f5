// Reading and writing table-literal text: a save file in the writer's form and a large level file in the
// older framing, read by our reader and, on the same texts, loaded and run by Lua 5.4 for comparison.
#include "core/DataDumper.hpp"
#include "core/TableReader.hpp"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace zm;

// Holds the code as plain text; nothing in these benchmarks calls it, so a short phrase serves as
// well as real code.
FunctionPtr storedFunction(std::string code) {
    return std::make_shared<StoredFunction>(StoredFunction{std::move(code)});
}

// Lets nested tables be written as nested braces: the inner records are built first and handed in
// as values. Entries are set in the order listed, and the list's elements are const, so each value
// is copied into the record.
RecordPtr keyed(std::initializer_list<std::pair<const char*, Value>> entries) {
    auto record = Record::make();
    for (const auto& [key, value] : entries) {
        record->set(key, value);
    }
    return record;
}

// A well-played save: every level won with a score and a leaderboard entry, every room type unlocked, all
// achievements tracked.
std::string saveText() {
    // One marker record serves as the behaviour of both highscores and unlocks below, so the
    // writer meets the same object by two paths and not two equal ones.
    auto marker =
        keyed({{"__index", storedFunction("autosave index")}, {"__newindex", storedFunction("autosave newindex")}});
    auto scores = Record::make();
    auto boards = Record::make();
    auto unlocked = Record::make();
    for (int world = 1; world <= 5; ++world) {
        // World 1 also has a level 0, so the ids run from 1_0 to 5_5 and number 6 + 4 * 5 = 26.
        // Scores go from 1137 for 1_0 up to 1000 + 685 + 355 = 2040 for 5_5.
        for (int level = world == 1 ? 0 : 1; level <= 5; ++level) {
            const std::string id = std::to_string(world) + "_" + std::to_string(level);
            scores->set(id, 1000 + world * 137 + level * 71);
            boards->set(id, keyed({{"value", 1000 + world * 137 + level * 71}, {"dirty", false}}));
            unlocked->set("level_data_" + id, true);
        }
        unlocked->set("world_" + std::to_string(world), true);
    }
    for (const char* family : {"RoomRentable", "RoomShooter", "RoomMine", "RoomHeal", "RoomFreeze"}) {
        for (int level = 1; level <= 5; ++level) {
            // Level 1 carries no number, so a family gives RoomMine, then RoomMine2 to RoomMine5.
            unlocked->set(std::string(family) + (level > 1 ? std::to_string(level) : ""), true);
        }
    }
    auto achievements = Record::make();
    for (int i = 1; i <= 20; ++i) {
        // Mixes text, whole numbers, fractions and booleans in one record. Entry 4, for example,
        // has amount 400, progress about 1.48, and both dirty and complete true; from entry 5 on
        // complete is false.
        achievements->set("achievement" + std::to_string(i), keyed({{"t", "rooms"},
                                                                    {"amount", 100 * i},
                                                                    {"st", "count"},
                                                                    {"steamStatName", "rooms"},
                                                                    {"progress", 0.37 * i},
                                                                    {"dirty", i % 2 == 0},
                                                                    {"complete", i < 5},
                                                                    {"reporting", false}}));
    }
    auto highscores = keyed({{"shadow", scores}});
    highscores->setBehaviour(marker);
    auto unlocks = keyed({{"shadow", unlocked}});
    unlocks->setBehaviour(marker);
    return DataDumper(keyed({{"achievements", keyed({{"achievements", achievements}})},
                             {"fullscreen", 1},
                             {"highscores", highscores},
                             {"leaderboards", keyed({{"scores", boards}})},
                             {"resolution", 3},
                             {"unlocks", unlocks}}));
}

// A level as long as the longest one: 24 waves of many entries, in the older framing with tabs and ";".
std::string levelText() {
    const char* enemies[] = {"GullEnemy",  "GullAngryEnemy", "KidEnemy",      "CloudEnemy", "BalloonEnemy",
                             "DinoEnemy",  "PlaneEnemy",     "GroundEnemy",   "BeeEnemy",   "YetiEnemy",
                             "AlienEnemy", "UfoEnemy",       "MechanicEnemy", "FlyEnemy",   "SwimmerEnemy"};
    // The framing is a runnable Lua chunk: a comment, an empty table of shared objects, then the
    // data as a local that the last line returns. Both our reader and Lua have to get through all
    // of it.
    std::string text = "-- Persistent Data\nlocal multiRefObjects = {\n\n} -- multiRefObjects\nlocal obj1 = {\n";
    text += "\t[\"rooms\"] = {\n";
    for (int i = 0; i < 30; ++i) {
        text += "\t\t[\"Room" + std::to_string(i) + "\"] = " + (i % 5 == 0 ? "true" : "false") + ";\n";
    }
    text += "\t};\n\t[\"waves\"] = {\n";
    for (int wave = 1; wave <= 24; ++wave) {
        // The time wraps at wave 20: wave 19 gets 24, wave 20 gets 5 and wave 24 gets 9.
        text += "\t\t[" + std::to_string(wave) + "] = {\n\t\t\t[\"time\"] = " + std::to_string(5 + wave % 20) +
                ";\n\t\t\t[\"enemies\"] = {\n";
        // Gives 24 * 23 = 552 small tables, the bulk of the text. Names go round the list of 15,
        // so wave 1 starts at index 2, KidEnemy, and counts cycle through 0 to 5. The 15 here and
        // below must match the length of enemies.
        for (int entry = 1; entry <= 23; ++entry) {
            text += "\t\t\t\t[" + std::to_string(entry) + "] = {\n\t\t\t\t\t[\"t\"] = \"" +
                    enemies[(wave + entry) % 15] + "\";\n\t\t\t\t\t[\"count\"] = " + std::to_string(entry % 6) +
                    ";\n\t\t\t\t};\n";
        }
        text += "\t\t\t};\n";
        // Puts four named numbers next to the time and enemies keys of the wave. Their indexes are
        // consecutive modulo 15, so no name comes twice within one wave.
        for (int stale = 0; stale < 4; ++stale) {
            text += "\t\t\t[\"" + std::string(enemies[(wave + stale) % 15]) + "\"] = " + std::to_string(stale) + ";\n";
        }
        text += "\t\t};\n";
    }
    // The next_level entry uses single quotes for both key and value, so the text holds both
    // quoting styles.
    text += "\t};\n\t[\"money\"] = 8826;\n\t[\"name\"] = \"pelko strikes back\";\n\t[\"filename\"] = \"5_6\";\n"
            "\t['next_level'] = 'game_over';\n}\nreturn obj1\n";
    return text;
}

// Built on the first call and kept, so the benchmarks that share this text get identical bytes and
// its making is not repeated when a benchmark function is called again.
const std::string& save() {
    static const std::string text = saveText();
    return text;
}

const std::string& level() {
    static const std::string text = levelText();
    return text;
}

void readWithOurReader(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // The result lives for one pass of the loop, so the time covers freeing what was read as
        // well as reading it.
        ReadResult read = readTableLiteral(text);
        if (!read) {
            state.SkipWithError(read.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Lua compiles and runs the same text in a state made once, with the base library for the call words.
void loadWithLua(benchmark::State& state, const std::string& text) {
    // The deleter closes the state on the early return below as well as at the normal end.
    std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), &lua_close);
    luaL_openlibs(lua.get());
    for (auto _ : state) {
        // Mode "t" accepts source text and refuses precompiled chunks. Loading leaves a function
        // on the stack, which the call replaces with its one result; a failure of either step
        // leaves the error message there instead, and the next line reads it.
        if (luaL_loadbufferx(lua.get(), text.data(), text.size(), "bench", "t") != LUA_OK ||
            lua_pcall(lua.get(), 0, 1, 0) != LUA_OK) {
            state.SkipWithError(lua_tostring(lua.get(), -1));
            return;
        }
        // Without this each pass would leave one more table on the Lua stack, and the tables could
        // not be collected.
        lua_pop(lua.get(), 1);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void writeWithOurWriter(benchmark::State& state, const std::string& text) {
    // Parsed once, outside the timed loop. The result is used without a test, so the text must be
    // one the reader accepts. The value is kept on its own because the read result is a temporary
    // that ends with this statement.
    const Value value = readTableLiteral(text).text->value;
    for (auto _ : state) {
        std::string written = DataDumper(value);
        benchmark::DoNotOptimize(written);
    }
}

void BM_ReadSave(benchmark::State& state) {
    readWithOurReader(state, save());
}
void BM_LuaLoadSave(benchmark::State& state) {
    loadWithLua(state, save());
}
void BM_WriteSave(benchmark::State& state) {
    writeWithOurWriter(state, save());
}
void BM_ReadLevel(benchmark::State& state) {
    readWithOurReader(state, level());
}
void BM_LuaLoadLevel(benchmark::State& state) {
    loadWithLua(state, level());
}
void BM_WriteLevel(benchmark::State& state) {
    writeWithOurWriter(state, level());
}

// For each text the reader, Lua and the writer are registered next to each other, so their times
// appear together.
BENCHMARK(BM_ReadSave);
BENCHMARK(BM_LuaLoadSave);
BENCHMARK(BM_WriteSave);
BENCHMARK(BM_ReadLevel);
BENCHMARK(BM_LuaLoadLevel);
BENCHMARK(BM_WriteLevel);

} // namespace
