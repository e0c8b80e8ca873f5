// Feeds PNGs to the texture decoder: the input as it stands, and a well-formed file built around it (a small
// size from its first two bytes, the rest as the stored rows, compressed and with right check sums), so that the
// fuzzer reaches the row filters past the check sums. Whatever the quick way decodes, libpng must decode to the
// same words; nothing may crash, hang or leak.
#include "engine/PngFixture.hpp"
#include "engine/PngImage.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(std::string_view bytes) {
    const std::optional<zm::TextureImage> quick = zm::decodeRgbaPngQuickly(bytes);
    zm::TextureImage reference;
    std::string error;
    const bool decoded = zm::decodePngWithLibpng(bytes, reference, &error);
    if (quick && (!decoded || quick->width != reference.width || quick->height != reference.height ||
                  quick->pixels != reference.pixels)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    if (size >= 2) {
        check(zm::test::pngFile(1u + data[0] % 64u, 1u + data[1] % 64u, 8, 6, bytes.substr(2)));
    }
    return 0;
}
