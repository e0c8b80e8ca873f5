// Feeds arbitrary bytes to the table-literal reader. Whatever it accepts must write, read back and write
// again to the same text; nothing may crash, hang or leak.
#include "core/DataDumper.hpp"
#include "core/TableReader.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zm::ReadResult first = zm::readTableLiteral(text);
    if (!first) {
        return 0;
    }
    const zm::ReadLimits limits;
    const auto roundTrip = [&](const zm::Value& value) {
        const std::string written = zm::DataDumper(value);
        if (written.size() > limits.maxBytes) {
            return; // names can copy a text many times over; the copy may not fit the reader's limit
        }
        const zm::ReadResult again = zm::readTableLiteral(written);
        if (!again || zm::DataDumper(again.text->value) != written) {
            std::abort();
        }
    };
    roundTrip(first.text->value);
    for (const auto& [name, value] : first.text->globals) {
        roundTrip(value);
    }
    return 0;
}
