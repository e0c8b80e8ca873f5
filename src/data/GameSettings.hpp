#pragma once

#include "data/DataFiles.hpp"
#include "data/GameClasses.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zm {

/// What a reader uses when its key is absent: nothing (the key must be present), a fixed number, or the value of
/// another key (which must then be present).
struct TuningFallback {
    enum class Kind { None, Number, Key };
    Kind kind = Kind::None;
    double number = 0.0;
    std::string_view key;

    static constexpr TuningFallback none() { return {}; }
    static constexpr TuningFallback value(double n) { return {Kind::Number, n, {}}; }
    static constexpr TuningFallback fromKey(std::string_view k) { return {Kind::Key, 0.0, k}; }
};

/// One property a family reads, as settingName + property, and its fallback.
struct TuningRule {
    std::string_view property;
    TuningFallback fallback;
};

/// The properties that the classes of a family read, with their fallbacks.
std::span<const TuningRule> tuningRules(TuningFamily family);

/// Keys outside the prefix scheme, with their readers' fallbacks: "bullet_damage", "bomb_drop_damage",
/// "mine_damage", "mini_mine_scale" and "room_root_health".
std::span<const TuningRule> looseTuningRules();

/// The result of one tuning read: the number, or an error that names the missing key.
struct SettingRead {
    double value = 0.0;
    std::string error; ///< empty on success

    explicit operator bool() const { return error.empty(); }
};

/// The tuning table `game_settings`: numbers keyed by setting prefix + property. Loaded once at start-up; only a
/// developer's settings download changes it afterwards. Every lookup is by full key.
class GameSettings {
public:
    /// Loads "game_settings" from the level-data folder of bundleRoot. Entries that are not numbers, other than
    /// the known text entries, are skipped with a console line.
    static DataResult<GameSettings> load(std::string_view bundleRoot);
    /// Builds the table from a record already read; bad entries are reported to log and skipped.
    static GameSettings fromRecord(const Record& table, DataLog& log);

    /// The number at key, or nullopt.
    std::optional<double> find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }
    /// The number at key, or fallback.
    double numberOr(std::string_view key, double fallback) const;
    /// The number at key; without it an error naming the key.
    SettingRead require(std::string_view key) const;
    /// settingName + property, with the fallback of that property's rule in family. A property that the family
    /// has no rule for reads without a fallback.
    SettingRead read(TuningFamily family, std::string_view settingName, std::string_view property) const;
    /// The same for a class: its family and prefix.
    SettingRead read(const GameClass& cls, std::string_view property) const {
        return read(cls.family, cls.settingName, property);
    }
    /// A key outside the prefix scheme, with its rule's fallback.
    SettingRead readLoose(std::string_view key) const;

    /// Every number, by key.
    const std::map<std::string, double, std::less<>>& numbers() const { return numbers_; }

    /// The text entry at key ("help_site_address", "device_address"), or nullopt.
    std::optional<std::string_view> findText(std::string_view key) const;

    /// Stores a number at key, replacing a number or text there.
    void setNumber(std::string_view key, double value);
    /// Stores a text at key, replacing a number or text there.
    void setText(std::string_view key, std::string value);

private:
    SettingRead apply(std::string_view key, const TuningFallback& fallback) const;

    std::map<std::string, double, std::less<>> numbers_;
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace zm
