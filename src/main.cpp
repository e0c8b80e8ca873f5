#include "engine/CommandLine.hpp"
#include "engine/EngineCallbacks.hpp"
#include "engine/Host.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

/// Until the game's start-up takes over: a window cleared to the game's background colour.
class BlankGame final : public zm::EngineCallbacks {
public:
    void update(double) override {}
    void draw() override {}
};

std::unique_ptr<zm::quibGraphics> openGraphics(const zm::CommandLineOptions& options) {
    std::unique_ptr<zm::FrameClock> clock;
    if (options.fixedStep) {
        clock = std::make_unique<zm::FixedStepClock>();
    } else {
        clock = std::make_unique<zm::RealClock>();
    }
    if (options.headless) {
        return std::make_unique<zm::quibGraphics>(std::make_unique<zm::RecordingBackend>(), std::move(clock));
    }
    std::string error;
    auto backend = zm::SdlBackend::open({}, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "zellmorvo: %s (run with --headless to play without a window)\n", error.c_str());
        return nullptr;
    }
    return std::make_unique<zm::quibGraphics>(std::move(backend), std::move(clock));
}

} // namespace

int main(int argc, char** argv) {
    const zm::CommandLineResult parsed = zm::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "zellmorvo: %s\n%s", parsed.error.c_str(), zm::commandLineUsage().c_str());
        return zm::kUsageExitCode;
    }
    const zm::CommandLineOptions& options = parsed.options;
    if (options.help) {
        std::fputs(zm::commandLineUsage().c_str(), stdout);
        return 0;
    }
    const auto env = [](const char* name) { return std::getenv(name); };
    const auto exists = [](const std::string& dir) { return std::filesystem::is_directory(dir); };
    std::string bundleError;
    if (zm::findBundleRoot(options, zm::executableDir(argv[0]), env, exists, &bundleError).empty()) {
        std::fprintf(stderr, "zellmorvo: %s\n", bundleError.c_str());
        if (!options.bundle.empty()) {
            return zm::kUsageExitCode;
        }
    }
    auto graphics = openGraphics(options);
    if (graphics == nullptr) {
        return 1;
    }
    graphics->setBackgroundColor(30, 30, 30);
    zm::quibRenderer renderer;
    BlankGame game;
    zm::HostOptions host;
    host.frames = options.frames.value_or(0);
    host.paced = !options.fixedStep;
    host.screenshot = options.screenshot;
    return zm::runHost(*graphics, renderer, game, host);
}
