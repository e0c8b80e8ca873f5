// Feeds arbitrary text through the reader into every data-table builder: whatever the content, a builder skips what
// it cannot use and never crashes.
#include "core/TableReader.hpp"
#include "data/AnimationLists.hpp"
#include "data/GameSettings.hpp"
#include "data/LevelRecord.hpp"
#include "data/ParticlePreset.hpp"
#include "data/RoomTypes.hpp"
#include "data/StoryCards.hpp"
#include "data/UnlockData.hpp"
#include "data/Worlds.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view carries its length, so the input needs no terminating zero and may contain zero
    // bytes.
    const zm::ReadResult read = zm::readTableLiteral(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    zm::DataLog log;
    // Takes the whole read text and not just its value, so it runs before the test for a table and
    // also sees inputs whose value is something else.
    zm::AnimationLists::fromText(*read.text, log);
    const zm::RecordPtr table = read.text->value.asRecord();
    if (!table) {
        return 0;
    }
    // One table plays both parts, and the level below is built from it too, so a single input can
    // define room types and offer them. The results are dropped, since reaching the end is the
    // test.
    const zm::RoomTypes types = zm::RoomTypes::fromRecords(table.get(), table.get(), log);
    if (const auto level = zm::LevelRecord::fromRecord(*table, "level_data_fuzz"); level) {
        level.value->offeredRooms(types);
        level.value->offersSameRooms(*level.value);
    }
    zm::GameSettings::fromRecord(*table, log);
    zm::Worlds::fromRecord(*table, log);
    zm::UnlockData::fromRecord(*table, log);
    zm::StoryCards::fromRecord(*table, log);
    zm::ParticlePreset::fromRecord(*table, "fuzz", log);
    return 0;
}
