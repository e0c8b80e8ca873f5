/*
 * Turns a particle data file into a preset: a name and a map of finite numbers. load finds and
 * reads the file, then hands the table it returns to fromRecord, which sorts each key into the
 * name, a setting or a warning. An unreadable file or a missing table sets error and returns
 * before value is assigned, while a bad entry costs only itself. The key list given to callers is
 * the one fromRecord filters by, so both change together.
 */
#include "data/ParticlePreset.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zm {

namespace {

// The array size must match the number of names: too small does not compile, and too large leaves
// empty names at the end that would count as valid keys.
constexpr std::array<std::string_view, 24> kKeys{
    "EMISSION",  "SPREAD",         "DIRECTION",    "LIFE MIN",     "LIFE MAX", "SPEED MIN",
    "SPEED MAX", "GRAVITY MIN",    "GRAVITY MAX",  "SIZE START",   "SIZE END", "SPIN START",
    "SPIN END",  "SPIN VARIATION", "ROTATION MIN", "ROTATION MAX", "R START",  "G START",
    "B START",   "A START",        "R END",        "G END",        "B END",    "A END"};

constexpr std::array<std::string_view, 10> kNames{"bullet_explode_pink",
                                                  "bullet_explode_blue",
                                                  "bullet_explode_orange",
                                                  "bullet_explode_night",
                                                  "bullet_explode_green",
                                                  "cloudExplosion",
                                                  "feathers_start",
                                                  "heal",
                                                  "money",
                                                  "snowsplosion"};

constexpr std::string_view kNameKey = "Particle Name";

} // namespace

std::span<const std::string_view> particlePresetKeys() {
    return kKeys;
}

std::span<const std::string_view> particlePresetNames() {
    return kNames;
}

// "heal" gives "particle_data_heal" plus the data extension, which is the whole file name load
// expects.
std::string particlePresetFileName(std::string_view name) {
    return "particle_data_" + std::string(name) + std::string(kDataExtension);
}

// A setting stored as 0 comes back as 0, not as nullopt, so callers can tell it from one the
// preset leaves out.
std::optional<double> ParticlePreset::find(std::string_view key) const {
    const auto it = settings.find(key);
    if (it == settings.end()) {
        return std::nullopt;
    }
    return it->second;
}

DataResult<ParticlePreset> ParticlePreset::load(std::string_view bundleRoot, std::string_view fileName) {
    DataResult<ParticlePreset> result;
    const std::string path = particleDataPath(bundleRoot, fileName);
    DataResult<TableText> file = readDataFile(path);
    if (!file) {
        result.error = std::move(file.error);
        return result;
    }
    const RecordPtr table = file.value->value.asRecord();
    if (!table) {
        result.error = path + ": returns no preset table";
        return result;
    }
    DataLog log;
    result.value = fromRecord(*table, fileName, log);
    // Taken after fromRecord has run, since that call fills the log.
    result.warnings = log.take();
    return result;
}

ParticlePreset ParticlePreset::fromRecord(const Record& table, std::string_view where, DataLog& log) {
    ParticlePreset preset;
    const std::string place(where);
    table.forEach([&](const Value& key, const Value& value) {
        const std::string_view name = key.asText();
        // The name key is tested first because it is not in kKeys; further down it would be
        // skipped as an unknown key.
        if (key.isText() && name == kNameKey) {
            preset.name = std::string(value.asText());
        } else if (!key.isText() || std::find(kKeys.begin(), kKeys.end(), name) == kKeys.end()) {
            log.warn(place + ": skipped a key outside the preset keys");
        } else if (!value.isNumber() || !std::isfinite(value.asNumber())) {
            log.warn(place + ": skipped \"" + std::string(name) + "\", which is not a number");
        } else {
            preset.settings.emplace(std::string(name), value.asNumber());
        }
    });
    return preset;
}

} // namespace zm
