// Loading a large SVG art file: 2000 shapes of every kind the loader reads, in named groups.
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The art depends on nothing but the shape number, so repeated runs time the same text. Four kinds
// of shape take turns by i % 4, and a new group opens at each multiple of 20, which makes 100
// groups for 2000 shapes.
std::string generatedArt(int shapes) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"960\">\n";
    char line[256];
    for (int i = 0; i < shapes; ++i) {
        // The first group has none before it to close, so the closing tag is left out at i = 0.
        // The last group is closed after the loop, which therefore needs at least one shape. Shape
        // 20 opens room_6_ with opacity 0.3, and the ids start over after seven groups.
        if (i % 20 == 0) {
            std::snprintf(line, sizeof line, "%s<g id=\"room_%d_\" opacity=\"0.%d\">\n", i ? "</g>\n" : "", i % 7,
                          1 + i % 9);
            text += line;
        }
        // Scatters the base positions over 0 to 599 and 0 to 899, inside the 640 by 960 picture:
        // shape 17 lands at x = 629 % 600 = 29 and y = 901 % 900 = 1.
        const double x = (i * 37) % 600;
        const double y = (i * 53) % 900;
        switch (i % 4) {
        case 0:
            std::snprintf(line, sizeof line,
                          "<rect id=\"r%d\" x=\"%.1f\" y=\"%.1f\" width=\"24.5\" height=\"12\" fill=\"#%06x\" "
                          "transform=\"matrix(0.98 0.17 -0.17 0.98 %.2f 3.5)\"/>\n",
                          i, x, y, (i * 7919) & 0xffffff, x * 0.1);
            break;
        case 1:
            std::snprintf(line, sizeof line,
                          "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6.25\" fill=\"#%06x\" opacity=\"0.5\"/>\n", x, y,
                          (i * 104729) & 0xffffff);
            break;
        case 2:
            std::snprintf(line, sizeof line, "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"9\" ry=\"4.5\" fill=\"#%06x\"/>\n",
                          x, y, (i * 1299709) & 0xffffff);
            break;
        default:
            std::snprintf(line, sizeof line,
                          "<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"#336699\"/>\n", x, y,
                          x + 10, y, x + 12, y + 8, x - 2, y + 8);
            break;
        }
        text += line;
    }
    text += "</g>\n</svg>\n";
    return text;
}

constexpr int kShapes = 2000;

void BM_ReadSvgArt(benchmark::State& state) {
    const std::string text = generatedArt(kShapes);
    for (auto _ : state) {
        std::optional<zm::SvgArt> art = zm::readSvgArt(text);
        benchmark::DoNotOptimize(art);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSvgArt)->Unit(benchmark::kMillisecond);

void BM_SvgLoader(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zm_bench_svg_loader";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the first load opens it.
    std::ofstream(dir / "art.svg", std::ios::binary) << generatedArt(kShapes);
    zm::Runtime runtime;
    zm::RuntimeScope scope(runtime);
    runtime.bundleRoot = dir.string() + "/";
    runtime.screen.r_scale = 4.0;
    runtime.sheets["tiles"] = std::make_shared<zm::quibSpriteSheet>();
    for (const char* name : {"white.png", "circle.png", "circleBlur.png"}) {
        runtime.sprites["tiles"][name] = std::make_shared<zm::quibSprite>();
    }
    for (auto _ : state) {
        auto art = zm::SvgLoader("art.svg", true, std::nullopt, true);
        // Each shape must have become one quad, so a load that drops some is reported instead of
        // being timed as a fast one. Leaving by break, not return, still reaches the removal of
        // the folder below.
        if (!art || art->quadCount() != kShapes) {
            state.SkipWithError("the generated art did not load whole");
            break;
        }
        benchmark::DoNotOptimize(art);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SvgLoader)->Unit(benchmark::kMillisecond);

} // namespace
