#pragma once

#include "data/DataFiles.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zm {

/// The 24 numeric keys a preset may set, in the editor's order.
std::span<const std::string_view> particlePresetKeys();
/// The names of the ten presets the game plays.
std::span<const std::string_view> particlePresetNames();
/// The file name of a preset: "particle_data_" + name + extension.
std::string particlePresetFileName(std::string_view name);

/// One particle preset: the emitter settings of an effect.
struct ParticlePreset {
    std::string name; ///< "Particle Name"; the file name, not this, identifies the preset
    std::map<std::string, double, std::less<>> settings; ///< only keys of particlePresetKeys()

    /// The setting at key, or nullopt when the preset leaves it to the emitter.
    std::optional<double> find(std::string_view key) const;

    /// Loads a preset file (its whole name, extension included) from bundleRoot's particle-data folder. Presets
    /// are read afresh each time; nothing caches them. Keys outside the vocabulary and values that are not
    /// numbers are skipped with a console line.
    static DataResult<ParticlePreset> load(std::string_view bundleRoot, std::string_view fileName);
    static ParticlePreset fromRecord(const Record& table, std::string_view where, DataLog& log);
};

} // namespace zm
