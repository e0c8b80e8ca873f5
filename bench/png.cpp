// Decoding the start-up atlases' images (2048 x 2048 RGBA), the quick way and through libpng, from bytes
// already in memory.
#include "engine/PngImage.hpp"
#include "engine/RegularFile.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string atlasBytes(const std::string& name) {
    const std::string path = std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/assets/" + name + "@2x.png";
    // The second argument is 64 shifted left by 20 bits, or 67,108,864 bytes (64 MiB).
    zm::FileBytes file = zm::readRegularFile(path, std::size_t{64} << 20);
    // A failed read is not reported here but turned into an empty string; the caller reports when
    // the bytes do not decode.
    return file ? *file.bytes : std::string();
}

void decodeAtlas(benchmark::State& state, const char* name, bool quick) {
    const std::string bytes = atlasBytes(name);
    for (auto _ : state) {
        // A fresh image for each pass, so no pixel buffer is carried over and its allocation is
        // part of the measured time.
        zm::TextureImage image;
        const bool ok = quick ? zm::decodePng(bytes, image, nullptr) : zm::decodePngWithLibpng(bytes, image, nullptr);
        if (!ok) {
            state.SkipWithError("the atlas image does not decode (is the bundle built?)");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
// The two thin wrappers give each decoder its own benchmark name over the same loop.
void DecodeAtlas(benchmark::State& state, const char* name) {
    decodeAtlas(state, name, true);
}
void DecodeAtlasWithLibpng(benchmark::State& state, const char* name) {
    decodeAtlas(state, name, false);
}
// The second macro argument is only the case's label; the string after it is the atlas name passed
// to the function.
BENCHMARK_CAPTURE(DecodeAtlas, tiles, "tiles")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeAtlas, enemies, "enemies")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeAtlasWithLibpng, tiles, "tiles")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeAtlasWithLibpng, enemies, "enemies")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
