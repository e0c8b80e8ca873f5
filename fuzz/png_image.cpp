// Feeds PNGs to the texture decoder: the input as it stands, and a well-formed file built around it (a small
// size from its first two bytes, the rest as the stored rows, compressed and with right check sums), so that the
// fuzzer reaches the row filters past the check sums. Whatever the quick way decodes, libpng must decode to the
// same words; nothing may crash, hang or leak.
#include "engine/PngImage.hpp"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void putBigEndian32(std::string& out, std::uint32_t n) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((n >> shift) & 0xFF);
    }
}

std::string chunk(std::string_view type, std::string_view data) {
    std::string out;
    putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typeAndData = std::string(type) + std::string(data);
    out += typeAndData;
    putBigEndian32(out, libdeflate_crc32(0, typeAndData.data(), typeAndData.size()));
    return out;
}

std::string rgbaPngAround(std::uint32_t width, std::uint32_t height, std::string_view rows) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    std::string compressed(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
    compressed.resize(
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    std::string header;
    putBigEndian32(header, width);
    putBigEndian32(header, height);
    header += std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", "");
}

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
        check(rgbaPngAround(1u + data[0] % 64u, 1u + data[1] % 64u, bytes.substr(2)));
    }
    return 0;
}
