#include "engine/PngImage.hpp"

#include <libdeflate.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <system_error>
#include <thread>

namespace zm {

namespace {

// Four pixels worked on together.
using FourWords = std::uint32_t __attribute__((vector_size(16)));

// c * a / 255 rounded, exactly, for channels c and alphas a of 0 to 255, without a division.
template <typename T> T timesAlpha(T c, T a) {
    const T x = c * a + 127;
    return (x + 1 + (x >> 8)) >> 8;
}

// Straight RGBA words (R in the lowest byte) to premultiplied ARGB ones.
template <typename T> T premultiplied(T p) {
    const T a = p >> 24;
    return a << 24 | timesAlpha<T>(p & 0xFF, a) << 16 | timesAlpha<T>(p >> 8 & 0xFF, a) << 8 |
           timesAlpha<T>(p >> 16 & 0xFF, a);
}

// Straight RGBA bytes to premultiplied ARGB words, in place, four pixels at a time. Most atlas pixels come in
// runs of empty ones, which skip the arithmetic.
void premultiplyInPlace(std::span<std::uint32_t> pixels) {
    std::size_t i = 0;
    for (; i + 4 <= pixels.size(); i += 4) {
        std::uint64_t halves[2];
        std::memcpy(halves, pixels.data() + i, sizeof halves);
        constexpr std::uint64_t kAlphas = 0xFF000000FF000000u;
        if (((halves[0] | halves[1]) & kAlphas) == 0) {
            std::memset(pixels.data() + i, 0, sizeof halves);
            continue;
        }
        FourWords four;
        std::memcpy(&four, pixels.data() + i, sizeof four);
        four = premultiplied(four);
        std::memcpy(pixels.data() + i, &four, sizeof four);
    }
    for (; i < pixels.size(); ++i) {
        pixels[i] = premultiplied(pixels[i]);
    }
}

// The decoder's input and its last error. libpng reports errors by a long jump, so what the decoding frame
// holds across one is plain data.
struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
    char error[160] = "";
};

void readPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at) {
        png_error(png, "the file ends inside the image");
    }
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

[[noreturn]] void keepPngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// Decodes straight into the texture's own words, as RGBA bytes, so a large image is held once while it decodes.
// False with the reason in source.error. rows: storage for the row pointers, the caller's so that no object
// lives across a long jump.
bool decodeRgbaWithLibpng(PngSource& source, TextureImage& image, std::vector<png_bytep>& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, keepPngError, ignorePngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(source.error, sizeof source.error, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_set_user_limits(png, quibSpriteSheet::kMaxTextureSize, quibSpriteSheet::kMaxTextureSize);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * width);
    }
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// A PNG starts with its signature and then its header chunk, which holds the width and the height.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngHeaderEnd = 24;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        n = n << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return n;
}

// The chunks of a PNG that the quick decoder reads: the header's fields and the compressed image.
struct RgbaPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string compressed; ///< the IDAT chunks' data, joined
};

bool isIntactChunk(std::string_view typeAndData, std::uint32_t crc) {
    return libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) == crc;
}

// The image of an 8-bit RGBA PNG without interlacing whose chunks are all intact and in order; nothing otherwise.
std::optional<RgbaPng> readRgbaChunks(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) {
        return std::nullopt;
    }
    RgbaPng png;
    bool header = false;
    bool imageBegun = false;
    bool imageEnded = false;
    int palettes = 0;
    for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) {
            return std::nullopt;
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (!isIntactChunk(bytes.substr(at + 4, 4 + length), bigEndian32(bytes, at + 8 + length))) {
            return std::nullopt;
        }
        at += 12 + std::size_t{length};
        if (!header) {
            // 8 bits a channel, RGBA, deflate, adaptive filters, no interlacing.
            if (type != "IHDR" || data.size() != 13 || data.substr(8) != std::string_view("\x08\x06\0\0\0", 5)) {
                return std::nullopt;
            }
            png.width = bigEndian32(data, 0);
            png.height = bigEndian32(data, 4);
            header = true;
        } else if (type == "IDAT") {
            if (imageEnded) {
                return std::nullopt;
            }
            imageBegun = true;
            png.compressed.append(data);
        } else if (type == "IEND") {
            const bool limits = png.width > 0 && png.height > 0 && png.width <= quibSpriteSheet::kMaxTextureSize &&
                                png.height <= quibSpriteSheet::kMaxTextureSize;
            return limits && !png.compressed.empty() ? std::optional(std::move(png)) : std::nullopt;
        } else {
            // Only ancillary chunks (lower-case first letter) and one suggested palette before the image may
            // come between.
            const bool ancillary = (type[0] & 0x20) != 0;
            const bool palette = type == "PLTE" && palettes++ == 0 && !imageBegun;
            if (!ancillary && !palette) {
                return std::nullopt;
            }
            imageEnded = imageBegun;
        }
    }
    return std::nullopt;
}

constexpr int kBytesPerPixel = 4;

// The four channels of a pixel, one 16-bit lane each, worked on together.
using Channels = std::int16_t __attribute__((vector_size(8)));

Channels loadPixel(const std::uint8_t* p) {
    return Channels{p[0], p[1], p[2], p[3]};
}

Channels absolute(Channels x) {
    const Channels sign = x >> 15;
    return (x ^ sign) - sign;
}

// The Paeth predictor of each channel without a branch: of left, above and upper left, the one nearest to
// left + above - upper left, ties in that order.
Channels paeth(Channels a, Channels b, Channels c) {
    const Channels pa = absolute(b - c);
    const Channels pb = absolute(a - c);
    const Channels pc = absolute(a + b - c - c);
    const Channels takeA = (pa <= pb) & (pa <= pc);
    const Channels takeB = ~takeA & (pb <= pc);
    return (takeA & a) | (takeB & b) | (~(takeA | takeB) & c);
}

// Undoes one row's filter of n bytes (whole pixels). in may sit a little after out in the same buffer: each
// byte is read before any write reaches it. up is the row above, already unfiltered (zeros for the first row).
// The left and upper-left pixels are kept in registers, so the channels run side by side instead of waiting on
// the store of the byte before. False for an unknown filter.
bool unfilterRow(int filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* up, std::size_t n) {
    const auto eachPixel = [&](auto predict) {
        Channels left{};
        Channels upLeft{};
        for (std::size_t i = 0; i < n; i += kBytesPerPixel) {
            const Channels above = loadPixel(up + i);
            left = (loadPixel(in + i) + predict(left, above, upLeft)) & 0xFF;
            upLeft = above;
            for (int k = 0; k < kBytesPerPixel; ++k) {
                out[i + k] = static_cast<std::uint8_t>(left[k]);
            }
        }
    };
    switch (filter) {
    case 0:
        std::memmove(out, in, n);
        return true;
    case 1:
        eachPixel([](Channels a, Channels, Channels) { return a; });
        return true;
    case 2:
        eachPixel([](Channels, Channels b, Channels) { return b; });
        return true;
    case 3:
        eachPixel([](Channels a, Channels b, Channels) { return (a + b) >> 1; });
        return true;
    case 4:
        eachPixel(paeth);
        return true;
    default:
        return false;
    }
}

// Fresh memory is paid for by a page fault on the first write to each page, about 4 us a page here: 15 ms for a
// 2048 x 2048 texture on one thread. Faults on different pages run side by side, so a few threads touch the
// buffer's pages before the image is written. (Asking the kernel to populate the range instead holds the
// address space's lock and stalls the other atlas's allocations meanwhile.) A part no thread could be started
// for is faulted in by the writes as before.
void touchPagesSideBySide(void* data, std::size_t bytes) {
    constexpr std::size_t kParts = 4;
    constexpr std::size_t kWorthIt = std::size_t{4} << 20;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end <= begin || end - begin < kWorthIt) {
        return;
    }
    const std::uintptr_t part = ((end - begin) / kParts + page - 1) / page * page;
    const auto touch = [end, part, page](std::uintptr_t from) {
        for (std::uintptr_t at = from; at < std::min(from + part, end); at += page) {
            *reinterpret_cast<volatile unsigned char*>(at) = 0;
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (std::uintptr_t from = begin + part; from < end; from += part) {
            helpers.emplace_back(touch, from);
        }
    } catch (const std::system_error&) {
        // Fewer helpers than parts: the writes fault in the rest.
    }
    touch(begin);
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

} // namespace

std::string checkPngHeader(std::string_view bytes) {
    if (bytes.size() < kPngHeaderEnd || !bytes.starts_with(kPngSignature) || bytes.substr(12, 4) != "IHDR") {
        return "not a PNG image";
    }
    const std::uint32_t w = bigEndian32(bytes, 16);
    const std::uint32_t h = bigEndian32(bytes, 20);
    constexpr auto limit = static_cast<std::uint32_t>(quibSpriteSheet::kMaxTextureSize);
    if (w > limit || h > limit) {
        return "the image is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, larger than " +
               std::to_string(limit) + " x " + std::to_string(limit);
    }
    return {};
}

std::optional<TextureImage> decodeRgbaPngQuickly(std::string_view bytes) {
    const std::optional<RgbaPng> png = readRgbaChunks(bytes);
    if (!png) {
        return std::nullopt;
    }
    // The rows inflate into the texture's own words, each behind its filter byte, and are unfiltered in place
    // towards the front: one image-sized buffer in all.
    const std::size_t rowBytes = std::size_t{png->width} * kBytesPerPixel;
    const std::size_t filteredBytes = (rowBytes + 1) * png->height;
    TextureImage image;
    image.width = static_cast<int>(png->width);
    image.height = static_cast<int>(png->height);
    const std::size_t words = (filteredBytes + 3) / 4;
    image.pixels.reserve(words);
    touchPagesSideBySide(image.pixels.data(), words * sizeof(std::uint32_t)); // the reserved storage
    image.pixels.resize(words);
    auto* bytesOut = reinterpret_cast<std::uint8_t*>(image.pixels.data());

    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(libdeflate_alloc_decompressor());
    std::size_t inflated = 0;
    if (inflater == nullptr ||
        libdeflate_zlib_decompress(inflater.get(), png->compressed.data(), png->compressed.size(), bytesOut,
                                   filteredBytes, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filteredBytes) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    const auto rowWords = [&](std::size_t y) { return std::span(image.pixels.data() + y * png->width, png->width); };
    for (std::size_t y = 0; y < png->height; ++y) {
        const std::uint8_t* in = bytesOut + y * (rowBytes + 1);
        std::uint8_t* out = bytesOut + y * rowBytes;
        const std::uint8_t* up = y > 0 ? out - rowBytes : zeros.data();
        if (!unfilterRow(in[0], in + 1, out, up, rowBytes)) {
            return std::nullopt;
        }
        // The row above is done with once this one is unfiltered.
        if (y > 0) {
            premultiplyInPlace(rowWords(y - 1));
        }
    }
    premultiplyInPlace(rowWords(png->height - 1));
    image.pixels.resize(std::size_t{png->width} * png->height);
    return image;
}

bool decodePngWithLibpng(std::string_view bytes, TextureImage& image, std::string* error) {
    PngSource source{bytes};
    std::vector<png_bytep> rows;
    if (!decodeRgbaWithLibpng(source, image, rows)) {
        if (error != nullptr) {
            *error = source.error;
        }
        return false;
    }
    premultiplyInPlace(image.pixels);
    return true;
}

bool decodePng(std::string_view bytes, TextureImage& image, std::string* error) {
    if (std::optional<TextureImage> quick = decodeRgbaPngQuickly(bytes)) {
        image = std::move(*quick);
        return true;
    }
    return decodePngWithLibpng(bytes, image, error);
}

} // namespace zm
