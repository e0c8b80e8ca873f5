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
    /// The entry of that name, or null.
    const EnemyClassEntry* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    /// A new enemy of the class with its body in the world's physics world. A class the game knows but does not build
    /// yet, and a name it does not know at all, print one console line each and give null.
    std::shared_ptr<Enemy> create(std::string_view name, double x, double y, EnemyWorld& world) const;
    /// Runs the class's preload when it has one.
    void preload(std::string_view name) const;

    /// Every enemy class the game builds, built once on first use and never changed.
    static const EnemyRegistry& standard();

private:
    std::map<std::string, EnemyClassEntry, std::less<>> entries_;
};

/// The row of a class table (rows with a className) for that name, or null.
template <class Row> const Row* findClassRow(std::span<const Row> table, std::string_view className) {
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Row& row) { return row.className == className; });
    return it == table.end() ? nullptr : &*it;
}

/// Registers every row of a class table, which outlives the registry, under its className; make(x, y, world, row)
/// builds an enemy of that row.
template <class Row, class Make>
void registerClassRows(EnemyRegistry& registry, std::span<const Row> table, Make make) {
    for (const Row& row : table) {
        const Row* r = &row;
        registry.add(std::string(row.className),
                     {.make = [r, make](double x, double y, EnemyWorld& world) { return make(x, y, world, *r); },
                      .preload = nullptr});
    }
}

} // namespace zm
