#pragma once

#include "data/DataFiles.hpp"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace zm::test {

/// The build tree's copy of the bundle, ending with '/'.
inline std::string bundleRoot() {
    return std::string(ZM_BUNDLE_DIR) + "/";
}

/// A bundle of its own in a fresh temporary folder, removed at the end of the test: for data files that a test
/// writes to see how the loaders treat bad content.
class TempBundle {
public:
    TempBundle() {
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() /
                ("zm_bundle_" + std::to_string(seed()) + "_" + std::to_string(seed()));
        std::filesystem::create_directories(root_);
    }
    ~TempBundle() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempBundle(const TempBundle&) = delete;
    TempBundle& operator=(const TempBundle&) = delete;

    /// The folder that holds zellMorvo_/, ending with '/'.
    std::string root() const { return root_.string() + "/"; }
    /// Writes text as the level-data file name + extension.
    void writeLevelData(std::string_view name, std::string_view text) const {
        write(levelDataPath(root(), name), text);
    }
    /// Writes text as the particle-data file fileName.
    void writeParticleData(std::string_view fileName, std::string_view text) const {
        write(particleDataPath(root(), fileName), text);
    }

private:
    static void write(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

} // namespace zm::test
