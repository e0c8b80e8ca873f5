#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zm {

/// One windowed resolution the player can choose.
struct ResolutionOption {
    std::string_view label;
    int width = 0; ///< pixels
    int height = 0;
};

/// The windowed resolutions, indexed by the player's `resolution`.
inline constexpr std::array<ResolutionOption, 8> resolutionOptions = {{
    {"800x600", 800, 600},
    {"1024x768", 1024, 768},
    {"1280x720", 1280, 720},
    {"1280x800", 1280, 800},
    {"1280x1024", 1280, 1024},
    {"1600x1200", 1600, 1200},
    {"1920x1080", 1920, 1080},
    {"1920x1200", 1920, 1200},
}};

/// One full-screen choice.
struct FullscreenOption {
    std::string_view label;
    bool fullScreen = false;
};

/// The full-screen choices, indexed by the player's `fullscreen`: 0 full screen, 1 windowed.
inline constexpr std::array<FullscreenOption, 2> fullscreenOptions = {{{"yes", true}, {"no", false}}};

} // namespace zm
