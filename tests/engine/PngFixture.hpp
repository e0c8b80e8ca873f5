#pragma once

// PNG files built byte by byte for the decoder's tests and its fuzz target: right check sums, any header
// fields, any stored rows.
#include <libdeflate.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zm::test {

inline void putBigEndian32(std::string& out, std::uint32_t n) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((n >> shift) & 0xFF);
    }
}

/// One chunk: its length, type, data and check sum.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    std::string out;
    putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typeAndData = std::string(type) + std::string(data);
    out += typeAndData;
    putBigEndian32(out, libdeflate_crc32(0, typeAndData.data(), typeAndData.size()));
    return out;
}

inline std::string zlibCompress(std::string_view raw) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

/// A PNG of the given header fields around scanlines (each row's filter byte and its bytes, as stored).
inline std::string pngFile(std::uint32_t width, std::uint32_t height, int depth, int colour,
                           std::string_view scanlines) {
    std::string header;
    putBigEndian32(header, width);
    putBigEndian32(header, height);
    header += {static_cast<char>(depth), static_cast<char>(colour), 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", zlibCompress(scanlines)) +
           pngChunk("IEND", "");
}

} // namespace zm::test
