#pragma once

namespace zm {

/// The host platform's online services: cloud file, achievements and leaderboards. This build has none,
/// so the shipped object is never connected and every platform path takes its offline branch.
class Platform {
public:
    virtual ~Platform() = default;
    /// Whether the platform's services can be used now. Asked at start-up and at every save.
    virtual bool isSteamConnected() const { return false; }
};

} // namespace zm
