/*
 * The tuning table is held as two maps, one for numbers and one for texts, filled from the
 * "game_settings" record. Beside it stand constant rule lists, one per family and one for loose
 * keys, that say what to use when a key is absent. A read builds the full key, finds the
 * property's rule and lets apply() choose between the stored number, the fallback and an error.
 * Fallbacks are not written into the maps, so find() and numbers() show only what was loaded or
 * set.
 */
#include "data/GameSettings.hpp"

#include <algorithm>
#include <array>

namespace zm {

namespace {

// Short names for the factory functions, so that the rule rows below stay readable; each is called
// to make a fallback.
constexpr auto none = TuningFallback::none;
constexpr auto value = TuningFallback::value;
constexpr auto fromKey = TuningFallback::fromKey;

// A none() rule behaves like having no rule, since both give an error when the key is absent. It
// is still listed so that tuningRules() names every property the family reads.
constexpr std::array kRentable{TuningRule{"health", none()}, TuningRule{"earning", none()}, TuningRule{"cost", none()}};
// All shooter levels share the first level's health: "room_shooter3_health" falls back to
// "room_shooter_health". For the first level the two keys are the same, so its absence is an
// error.
constexpr std::array kShooter{TuningRule{"shot_rate", value(10)}, TuningRule{"aim_speed", value(8)},
                              TuningRule{"health", fromKey("room_shooter_health")}, TuningRule{"cost", none()}};
constexpr std::array kFreeze{TuningRule{"freeze_time", value(10)}, TuningRule{"shot_rate", none()},
                             TuningRule{"aim_speed", value(8)}, TuningRule{"health", none()},
                             TuningRule{"cost", none()}};
constexpr std::array kHeal{TuningRule{"health", none()}, TuningRule{"rate", none()}, TuningRule{"power", none()},
                           TuningRule{"cost", none()}};
// The launcher hands its fuse, radius and power to the mine, which applies its own defaults.
constexpr std::array kMine{TuningRule{"shot_rate", none()},
                           TuningRule{"aim_speed", none()},
                           TuningRule{"health", none()},
                           TuningRule{"fuse_start", value(0.5)},
                           TuningRule{"fuse_end", value(5)},
                           TuningRule{"radius", value(150)},
                           TuningRule{"power", fromKey("mine_damage")},
                           TuningRule{"cost", none()}};
constexpr std::array kFreezeOneShot{TuningRule{"health", none()}, TuningRule{"freeze_time", value(10)},
                                    TuningRule{"cost", none()}};
constexpr std::array kHaloOneShot{TuningRule{"num_shots", value(10)}, TuningRule{"damage", value(1)},
                                  TuningRule{"health", none()}, TuningRule{"cost", none()}};
// These are the four rules of kHaloOneShot followed by the mine's fuse, radius and power rules
// with the same fallbacks as in kMine. A change to either source list has to be repeated here.
constexpr std::array kHaloMineOneShot{
    TuningRule{"num_shots", value(10)},   TuningRule{"damage", value(1)},
    TuningRule{"health", none()},         TuningRule{"cost", none()},
    TuningRule{"fuse_start", value(0.5)}, TuningRule{"fuse_end", value(5)},
    TuningRule{"radius", value(150)},     TuningRule{"power", fromKey("mine_damage")}};
constexpr std::array kKid{TuningRule{"hit_power", value(0.5)}, TuningRule{"health", none()},
                          TuningRule{"hit_rate", none()}, TuningRule{"run_rate", none()}};
// The fallback keys are the plain gull's own, so "gull_" entries serve the entire family.
// "dino_damage" may be left out as long as "gull_damage" is present.
constexpr std::array kGull{TuningRule{"health", fromKey("gull_health")}, TuningRule{"speed", fromKey("gull_speed")},
                           TuningRule{"damage", fromKey("gull_damage")}};
// Only speed falls back to the snake; health and damage fall back to the gull. Without its own
// keys, a rat takes "snake_speed" but "gull_health".
constexpr std::array kGround{TuningRule{"health", fromKey("gull_health")}, TuningRule{"speed", fromKey("snake_speed")},
                             TuningRule{"damage", fromKey("gull_damage")}};
// Here the property is "shoot_rate", while the rooms use "shot_rate". The spelling must match the
// family: the wrong one finds no rule and so loses the fallback.
constexpr std::array kCloud{TuningRule{"shoot_rate", fromKey("cloud_shoot_rate")},
                            TuningRule{"health", fromKey("cloud_health")}};
constexpr std::array kCloudBoss{TuningRule{"health", fromKey("cloud_health")}, TuningRule{"shoot_rate", value(20)}};
constexpr std::array kBomberBoss{TuningRule{"health", fromKey("cloud_health")}, TuningRule{"shoot_rate", value(2)}};
// The death star is built as a cloud boss, then reads its own rates; these are the values it ends with.
constexpr std::array kDeathStar{TuningRule{"health", fromKey("cloud_health")}, TuningRule{"move_rate", value(4)},
                                TuningRule{"shoot_rate", value(20)}, TuningRule{"hit_power", value(10)}};
constexpr std::array kCrabBoss{TuningRule{"health", value(90)}, TuningRule{"power", value(10)},
                               TuningRule{"jump_distance", value(100)}, TuningRule{"jump_power", value(600)},
                               TuningRule{"run_rate", value(120)}};
constexpr std::array kWoodBoss{TuningRule{"health", value(80)}, TuningRule{"run_rate", value(120)},
                               TuningRule{"hit_power", value(10)}, TuningRule{"backup_distance", value(120)}};

// For these rules the property is the whole key, with no prefix in front. "mine_damage" is also
// the fallback key of the mine families' power, so leaving it out affects them as well.
constexpr std::array kLoose{TuningRule{"bullet_damage", none()}, TuningRule{"bomb_drop_damage", value(2)},
                            TuningRule{"mine_damage", none()}, TuningRule{"mini_mine_scale", value(0.5)},
                            TuningRule{"room_root_health", none()}};

// The entries that are texts: the help site's address, and two that nothing reads.
constexpr std::array<std::string_view, 3> kTextEntries{"device_address", "game_settings", "help_site_address"};

// Returns the first rule for the property, or null when the family has none. Callers read null as
// no fallback, not as an error in itself.
const TuningRule* ruleFor(std::span<const TuningRule> rules, std::string_view property) {
    const auto it =
        std::find_if(rules.begin(), rules.end(), [&](const TuningRule& r) { return r.property == property; });
    return it == rules.end() ? nullptr : &*it;
}

std::string missing(std::string_view key) {
    return "game_settings: missing key \"" + std::string(key) + "\"";
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// family added without a rule list.
std::span<const TuningRule> tuningRules(TuningFamily family) {
    switch (family) {
    case TuningFamily::Rentable:
        return kRentable;
    case TuningFamily::Shooter:
        return kShooter;
    case TuningFamily::Freeze:
        return kFreeze;
    case TuningFamily::Mine:
        return kMine;
    case TuningFamily::Heal:
        return kHeal;
    case TuningFamily::FreezeOneShot:
        return kFreezeOneShot;
    case TuningFamily::HaloOneShot:
        return kHaloOneShot;
    case TuningFamily::HaloMineOneShot:
        return kHaloMineOneShot;
    case TuningFamily::Kid:
        return kKid;
    case TuningFamily::Gull:
        return kGull;
    case TuningFamily::Ground:
        return kGround;
    case TuningFamily::Cloud:
        return kCloud;
    case TuningFamily::CloudBoss:
        return kCloudBoss;
    case TuningFamily::BomberBoss:
        return kBomberBoss;
    case TuningFamily::DeathStar:
        return kDeathStar;
    case TuningFamily::CrabBoss:
        return kCrabBoss;
    case TuningFamily::WoodBoss:
        return kWoodBoss;
    }
    // Reached only for a value outside the enumerators; the empty list makes each property read
    // without a fallback.
    return {};
}

std::span<const TuningRule> looseTuningRules() {
    return kLoose;
}

// Only an unreadable file or a missing table fails the load. Bad entries inside the table become
// warnings, so one wrong line does not cost the rest of the tuning.
DataResult<GameSettings> GameSettings::load(std::string_view bundleRoot) {
    DataResult<GameSettings> result;
    const std::string path = levelDataPath(bundleRoot, "game_settings");
    DataResult<TableText> file = readDataFile(path);
    if (!file) {
        result.error = std::move(file.error);
        return result;
    }
    const RecordPtr table = definedTable(*file.value, "game_settings");
    if (!table) {
        result.error = path + ": defines no table game_settings";
        return result;
    }
    DataLog log;
    result.value = fromRecord(*table, log);
    result.warnings = log.take();
    return result;
}

// Each entry goes to one map at most, and keys and texts are copied into strings, so the settings
// do not depend on the record afterwards.
GameSettings GameSettings::fromRecord(const Record& table, DataLog& log) {
    GameSettings settings;
    table.forEach([&](const Value& key, const Value& entry) {
        if (!key.isText()) {
            log.warn("game_settings: skipped an entry whose key is not a text");
            return;
        }
        const std::string_view name = key.asText();
        const bool textEntry = std::find(kTextEntries.begin(), kTextEntries.end(), name) != kTextEntries.end();
        // The number test comes first, so a number under one of the text keys is accepted and
        // stored as a number. A text is accepted only under a known text key: "cloud_health" given
        // as a text is skipped with a warning.
        if (entry.isNumber()) {
            settings.numbers_.emplace(std::string(name), entry.asNumber());
        } else if (textEntry && entry.isText()) {
            settings.texts_.emplace(std::string(name), std::string(entry.asText()));
        } else {
            log.warn("game_settings: skipped \"" + std::string(name) + "\", which is not a " +
                     (textEntry ? "text" : "number"));
        }
    });
    return settings;
}

// Absence is kept apart from zero: a stored 0 is returned as a value, and no fallback replaces it.
std::optional<double> GameSettings::find(std::string_view key) const {
    const auto it = numbers_.find(key);
    if (it == numbers_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The view points into the stored string, so it must not be kept across a setText or setNumber on
// the same key.
std::optional<std::string_view> GameSettings::findText(std::string_view key) const {
    const auto it = texts_.find(key);
    if (it == texts_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Uses only the caller's fallback; the tuning rules are not consulted, so this can differ from
// read() for an absent key.
double GameSettings::numberOr(std::string_view key, double fallback) const {
    return find(key).value_or(fallback);
}

// On failure the value is 0.0, which is also a possible setting, so callers must test the result
// and not the number.
SettingRead GameSettings::require(std::string_view key) const {
    if (const auto found = find(key)) {
        return {*found, {}};
    }
    return {0.0, missing(key)};
}

// The key itself comes first, then the fallback. A fallback key is looked up once and its own rule
// is not followed. For "room_mine_power", an absent key with "mine_damage" at 3 gives 3; with both
// absent the error names both.
SettingRead GameSettings::apply(std::string_view key, const TuningFallback& fallback) const {
    if (const auto found = find(key)) {
        return {*found, {}};
    }
    switch (fallback.kind) {
    case TuningFallback::Kind::Number:
        return {fallback.number, {}};
    case TuningFallback::Kind::Key:
        if (const auto other = find(fallback.key)) {
            return {*other, {}};
        }
        return {0.0, missing(key) + " and its fallback \"" + std::string(fallback.key) + "\""};
    case TuningFallback::Kind::None:
        break;
    }
    return {0.0, missing(key)};
}

// Prefix and property are joined with nothing between them, so the prefix must bring its own "_".
// For the Gull family, "gull_angry_" and "speed" give "gull_angry_speed", and the rule for "speed"
// supplies "gull_speed" if that is absent.
SettingRead GameSettings::read(TuningFamily family, std::string_view settingName, std::string_view property) const {
    const std::string key = std::string(settingName) + std::string(property);
    const TuningRule* rule = ruleFor(tuningRules(family), property);
    return apply(key, rule ? rule->fallback : TuningFallback::none());
}

// The full key doubles as the property to search for. An absent "bomb_drop_damage" gives 2, while
// an absent "mine_damage" or a key without a rule gives an error.
SettingRead GameSettings::readLoose(std::string_view key) const {
    const TuningRule* rule = ruleFor(kLoose, key);
    return apply(key, rule ? rule->fallback : TuningFallback::none());
}

// The key is removed from the other map first, so that it is never both a number and a text.
// Without this, find() and findText() could both answer for one key.
void GameSettings::setNumber(std::string_view key, double value) {
    texts_.erase(std::string(key));
    numbers_.insert_or_assign(std::string(key), value);
}

void GameSettings::setText(std::string_view key, std::string value) {
    numbers_.erase(std::string(key));
    texts_.insert_or_assign(std::string(key), std::move(value));
}

} // namespace zm
