#pragma once

// Helpers for the tests that run the real pd and sox.

#include "support/ScratchDir.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zm::test {

/// Copies `file` to <build>/audio_check/`name` for a developer to look at or listen to. The copy is
/// renamed into place, so a reader never sees half a file.
inline void keepForViewing(const std::filesystem::path& file, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(ZM_BUILD_DIR) / "audio_check";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::filesystem::path temporary = dir / (name + "." + std::to_string(::getpid()) + ".part");
    if (std::filesystem::copy_file(file, temporary, std::filesystem::copy_options::overwrite_existing, error)) {
        std::filesystem::rename(temporary, dir / name, error);
    }
}

/// True when `program` is on PATH.
inline bool installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs a shell command and returns what it printed on both outputs. Arguments come from the tests
/// themselves (build paths), never from outside input.
inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            out += buffer;
        }
        ::pclose(pipe);
    }
    return out;
}

/// Renders the game's patch for `seconds` from a qlist score to a stereo sound file, in pd's batch mode
/// without a sound card; returns pd's console output.
inline std::string renderPatch(double seconds, const std::string& score, const std::string& sound) {
    const std::string patch = std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/audio/zellmorvo.pd";
    const std::string harness = std::string(ZM_SOURCE_DIR) + "/tests/engine/data/render_harness.pd";
    return run("pd -nogui -batch -nosound -nrt -noprefs -stderr -open '" + patch + "' -open '" + harness +
               "' -send 'zm_render " + std::to_string(seconds) + " " + sound + " " + score + "'");
}

/// The lines of pd's console output that report a fault in the patch (ALSA's complaints about a missing
/// sound card are not the patch's).
inline std::vector<std::string> patchErrors(const std::string& console) {
    std::vector<std::string> errors;
    std::size_t start = 0;
    while (start < console.size()) {
        std::size_t end = console.find('\n', start);
        if (end == std::string::npos) {
            end = console.size();
        }
        const std::string line = console.substr(start, end - start);
        const bool alsa = line.rfind("ALSA", 0) == 0;
        if (!alsa && (line.find("rror") != std::string::npos || line.find("no such object") != std::string::npos ||
                      line.find("bad arguments") != std::string::npos ||
                      line.find("couldn't create") != std::string::npos || line.find("warning") != std::string::npos)) {
            errors.push_back(line);
        }
        start = end + 1;
    }
    return errors;
}

} // namespace zm::test
