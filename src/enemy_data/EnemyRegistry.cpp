/*
 * Maps class names to the functions that build enemies, so a spawn needs only a name and a place.
 * The register functions fill the one table that standard hands out; create then looks up the
 * entry, calls its make and adds the physics body.
 */
#include "enemy_data/EnemyRegistry.hpp"

#include "enemy_data/CloudBossEnemy.hpp"
#include "enemy_data/CloudEnemy.hpp"
#include "enemy_data/CrabBossEnemy.hpp"
#include "enemy_data/Enemy.hpp"
#include "enemy_data/FlyingEnemy.hpp"
#include "enemy_data/GullEnemy.hpp"
#include "enemy_data/KidEnemy.hpp"
#include "enemy_data/WoodBossEnemy.hpp"

#include <cstdio>

namespace zm {

void EnemyRegistry::add(std::string name, EnemyClassEntry entry) {
    entries_.insert_or_assign(std::move(name), std::move(entry));
}

const EnemyClassEntry* EnemyRegistry::find(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// Callers must expect null, both for an unknown name and from a make that returns nothing.
std::shared_ptr<Enemy> EnemyRegistry::create(std::string_view name, double x, double y, EnemyWorld& world) const {
    const EnemyClassEntry* entry = find(name);
    if (!entry || !entry->make) {
        std::printf("unknown enemy class %.*s; nothing spawned\n", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    auto enemy = entry->make(x, y, world);
    if (enemy) {
        enemy->makeBody(); // needs the owning pointer, so not from the constructor
    }
    return enemy;
}

// Unlike create, an unknown name passes in silence here.
void EnemyRegistry::preload(std::string_view name) const {
    if (const EnemyClassEntry* entry = find(name); entry && entry->preload) {
        entry->preload();
    }
}

const EnemyRegistry& EnemyRegistry::standard() {
    // Built in full before the first caller gets it; a later registration under the same name
    // would replace an earlier one.
    static const EnemyRegistry registry = [] {
        EnemyRegistry r;
        registerGullEnemies(r);
        registerKidEnemies(r);
        registerWoodBossEnemy(r);
        registerCrabBossEnemy(r);
        registerCloudEnemies(r);
        registerCloudBossEnemies(r);
        registerFlyingEnemy(r);
        return r;
    }();
    return registry;
}

} // namespace zm
