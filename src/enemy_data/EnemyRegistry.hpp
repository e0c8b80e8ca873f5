#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zm {

class Enemy;
class EnemyWorld;

/// How one enemy class is built: made as make(x, y, world); preload, when set, runs once per copy of the
/// class in a level's waves before the level starts.
struct EnemyClassEntry {
    std::function<std::shared_ptr<Enemy>(double x, double y, EnemyWorld& world)> make;
    std::function<void()> preload;
};

/// Enemy classes by the names the level files give them.
class EnemyRegistry {
public:
    /// Registers (or replaces) a class.
    void add(std::string name, EnemyClassEntry entry);
    /// Registers every row of a family table (rows with a className) under its class name; make(row, x, y,
    /// world) builds an enemy of that row. The table must outlive the registry.
    template <class Options, class Make> void addFamily(std::span<const Options> classes, Make make) {
        for (const Options& options : classes) {
            const Options* row = &options;
            add(std::string(options.className),
                {.make = [row, make](double x, double y, EnemyWorld& world) { return make(*row, x, y, world); },
                 .preload = nullptr});
        }
    }
    /// The entry of that name, or null.
    const EnemyClassEntry* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    /// A new enemy of the class with its body in the world's physics world. A name it does not know prints one
    /// console line and gives null.
    std::shared_ptr<Enemy> create(std::string_view name, double x, double y, EnemyWorld& world) const;
    /// Runs the class's preload when it has one.
    void preload(std::string_view name) const;

    /// Every enemy class the game builds, built once on first use and never changed.
    static const EnemyRegistry& standard();

private:
    std::map<std::string, EnemyClassEntry, std::less<>> entries_;
};

/// The row of a family table with that class name, or null.
template <class Options> const Options* findFamilyClass(std::span<const Options> classes, std::string_view className) {
    const auto it = std::find_if(classes.begin(), classes.end(),
                                 [&](const Options& options) { return options.className == className; });
    return it == classes.end() ? nullptr : &*it;
}

} // namespace zm
