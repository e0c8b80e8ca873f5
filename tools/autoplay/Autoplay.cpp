#include "Autoplay.hpp"

#include "LevelRig.hpp"
#include "core/Camera.hpp"
#include "core/Core.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/quibGraphics.hpp"
#include "objects/MoneyController.hpp"
#include "objects/TypeButton.hpp"
#include "room_types/Room.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace zm::autoplay {

namespace {

constexpr std::array<std::string_view, 5> kStrategies{"cheap", "mixed", "dear", "wall", "none"};
constexpr std::array<std::string_view, 5> kPlacements{"around", "column", "sides", "stagger", "random"};

/// A player's pace and patience: a quarter of a second between buys, a tower of at most this many rooms, and
/// how long after the waves' end a level that has not ended counts as never ending. A zombie balloon starts
/// twice the tower's diagonal away and crawls: against a wide tower it needs about four minutes.
constexpr int kFramesBetweenBuys = 15;
constexpr int kMaxLivingRooms = 40;
constexpr double kGraceSeconds = 300.0;
constexpr double kStepSeconds = 1.0 / 60.0;
/// A one-shot room goes off as soon as the pulse reaches it, so the player waits to buy one until enemies come
/// within this many design units of the tower: two of them, or the only one alive.
constexpr double kOneShotReach = 150.0;
constexpr int kOneShotTargets = 2;

/// Rentable rooms, hospitals, ice rooms (which slow but never hurt), and rooms that do damage.
enum class Family { Rent, Heal, Ice, Fight };

/// A type the level offers: its button and what the player weighs.
struct Offer {
    std::shared_ptr<TypeButton> button;
    Family family;
    bool oneShot;
    double cost;
    double health;
};

Family familyOf(const std::string& rtype) {
    if (rtype.starts_with("RoomRentable")) {
        return Family::Rent;
    }
    if (rtype.starts_with("RoomHeal")) {
        return Family::Heal;
    }
    return rtype.starts_with("RoomFreeze") || rtype.starts_with("FreezeOneShot") ? Family::Ice : Family::Fight;
}

std::vector<Offer> offersOf(const PlayState& play) {
    std::vector<Offer> offers;
    for (const auto& member : play.buttons->members) {
        auto button = std::dynamic_pointer_cast<TypeButton>(member);
        if (!button || !button->room) {
            continue;
        }
        const Room& room = *button->room;
        const double health = rt().data->settings.find(room.settingName + "health").value_or(0.0);
        const bool oneShot = room.rtype.find("OneShot") != std::string::npos;
        offers.push_back({button, familyOf(room.rtype), oneShot, PlayState::roomCost(room), health});
    }
    return offers;
}

/// The offers of the first family present among the given ones, in preference order.
std::vector<const Offer*> firstPresent(const std::vector<Offer>& offers, std::initializer_list<Family> families) {
    for (Family family : families) {
        std::vector<const Offer*> found;
        for (const Offer& offer : offers) {
            if (offer.family == family) {
                found.push_back(&offer);
            }
        }
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

const Offer* cheapest(const std::vector<const Offer*>& among) {
    const auto it = std::min_element(among.begin(), among.end(), [](auto* a, auto* b) { return a->cost < b->cost; });
    return it == among.end() ? nullptr : *it;
}

const Offer* dearest(const std::vector<const Offer*>& among) {
    const auto it = std::max_element(among.begin(), among.end(), [](auto* a, auto* b) { return a->cost < b->cost; });
    return it == among.end() ? nullptr : *it;
}

/// What each strategy buys as its buy-th room.
using Strategy = std::function<const Offer*(const std::vector<Offer>& offers, int buy)>;

const Offer* fighter(const std::vector<Offer>& offers, bool dear) {
    const auto among = firstPresent(offers, {Family::Fight, Family::Heal, Family::Ice, Family::Rent});
    return dear ? dearest(among) : cheapest(among);
}

Strategy strategyNamed(std::string_view name) {
    if (name == "cheap") {
        return [](const std::vector<Offer>& offers, int buy) {
            const Offer* rent = buy % 3 == 2 ? cheapest(firstPresent(offers, {Family::Rent})) : nullptr;
            return rent ? rent : fighter(offers, false);
        };
    }
    if (name == "mixed") {
        return [](const std::vector<Offer>& offers, int buy) {
            return offers.empty() ? nullptr : &offers[static_cast<std::size_t>(buy) % offers.size()];
        };
    }
    if (name == "dear") {
        return [](const std::vector<Offer>& offers, int buy) {
            // Without fighting rooms a tower of hospitals alone has nobody to heal: dear rent comes in between.
            const bool fights = !firstPresent(offers, {Family::Fight}).empty();
            const Offer* rent = !fights && buy % 2 == 1 ? dearest(firstPresent(offers, {Family::Rent})) : nullptr;
            return rent ? rent : fighter(offers, true);
        };
    }
    if (name == "wall") {
        return [](const std::vector<Offer>& offers, int buy) {
            const Offer* support =
                buy % 3 == 2 ? cheapest(firstPresent(offers, {Family::Heal, Family::Fight, Family::Ice})) : nullptr;
            if (support) {
                return support;
            }
            const auto rent = firstPresent(offers, {Family::Rent});
            const auto sturdiest = std::max_element(
                rent.begin(), rent.end(), [](auto* a, auto* b) { return a->health / a->cost < b->health / b->cost; });
            return sturdiest == rent.end() ? fighter(offers, false) : *sturdiest;
        };
    }
    return nullptr;
}

/// Where the buy-th room should go: the top-left corner the player aims at, in world pixels.
using Placement = std::function<Vec2(const PlayState& play, const TowerLimits& box, int buy, std::mt19937& random)>;

Placement placementNamed(std::string_view name) {
    if (name == "around") {
        return [](const PlayState& play, const TowerLimits&, int, std::mt19937&) {
            const Vec2 middle = play.rootRoom->center();
            const double side = play.rootRoom->w;
            return Vec2(middle.x - side / 2.0, middle.y - side / 2.0);
        };
    }
    if (name == "column") {
        return [](const PlayState& play, const TowerLimits& box, int, std::mt19937&) {
            return Vec2(play.rootRoom->pos.x, box.minY - play.rootRoom->w);
        };
    }
    if (name == "sides") {
        return [](const PlayState& play, const TowerLimits& box, int buy, std::mt19937&) {
            const double side = play.rootRoom->w;
            const double ground = play.rootRoom->pos.y + play.rootRoom->h;
            return Vec2(buy % 2 == 0 ? box.minX - side : box.maxX, ground - side);
        };
    }
    if (name == "stagger") {
        return [](const PlayState& play, const TowerLimits& box, int buy, std::mt19937&) {
            const double side = play.rootRoom->w;
            const double middle = play.rootRoom->center().x;
            return Vec2(middle - side / 2.0 + (buy % 2 == 0 ? -side : side), box.minY - side);
        };
    }
    if (name == "random") {
        return [](const PlayState& play, const TowerLimits& box, int, std::mt19937& random) {
            const double side = play.rootRoom->w;
            const double ground = play.rootRoom->pos.y + play.rootRoom->h;
            std::uniform_real_distribution<double> x(box.minX - side, box.maxX);
            std::uniform_real_distribution<double> y(box.minY - side, ground - side);
            return Vec2(x(random), y(random));
        };
    }
    return nullptr;
}

/// Buys and places rooms the way a finger does: down on the type's button, two moves to the spot (the board is
/// asked where the finger stood before each move), up there.
class Player {
public:
    Player(PlayState& play, Strategy strategy, Placement placement, unsigned seed)
        : play_(play), strategy_(std::move(strategy)), placement_(std::move(placement)), random_(seed),
          offers_(offersOf(play)) {}

    void act(int frame) {
        // A full tower still takes the room that ends a stalemate of healed rooms and lingering enemies.
        if (frame < nextBuyFrame_ || (living() >= kMaxLivingRooms && !finishing())) {
            return;
        }
        const auto box = play_.getTowerLimits();
        const Offer* offer = box ? choose(*box) : nullptr;
        const bool first = !play_.waveController->started;
        if (!offer || (!first && play_.moneyController->getAmount() < offer->cost)) {
            return;
        }
        const int livingBefore = play_.rooms->countLiving();
        touchToBuild(*offer, placement_(play_, *box, buys_, random_));
        nextBuyFrame_ = frame + kFramesBetweenBuys;
        if (play_.rooms->countLiving() > livingBefore) {
            ++buys_;
        }
    }

private:
    int living() const { return play_.rooms->countLiving() - (play_.rootRoom->alive ? 1 : 0); }

    /// The waves are over while enemies live on.
    bool finishing() const { return play_.waveController->setOver() && play_.enemies->countLiving() > 0; }

    /// The strategy's next room, unless the moment calls for another.
    const Offer* choose(const TowerLimits& box) const {
        const Offer* offer = strategy_(offers_, buys_);
        if (finishing()) {
            // The last enemies linger: whatever the plan, the player buys the strongest thing that hurts them.
            const Offer* finisher = dearest(firstPresent(offers_, {Family::Fight}));
            return finisher ? finisher : offer;
        }
        if (!offer || !offer->oneShot) {
            return offer;
        }
        if (!play_.waveController->started) {
            // The first room starts the waves, so it is one that stays.
            return cheapest(firstPresent(offers_, {Family::Rent, Family::Heal}));
        }
        // A one-shot room waits for enemies to come near; rent is built meanwhile.
        return targetsNear(box) ? offer : cheapest(firstPresent(offers_, {Family::Rent}));
    }

    bool targetsNear(const TowerLimits& box) const {
        const double reach = kOneShotReach * rt().screen.r_scale;
        int near = 0;
        const int alive = play_.enemies->countLiving();
        for (const auto& member : play_.enemies->members) {
            const auto* enemy = dynamic_cast<const Enemy*>(member.get());
            if (enemy && enemy->alive) {
                const Vec2 at = enemy->center();
                near += at.x > box.minX - reach && at.x < box.maxX + reach && at.y > box.minY - reach &&
                        at.y < box.maxY + reach;
            }
        }
        return near >= std::min(kOneShotTargets, alive) && near > 0;
    }

    void touchToBuild(const Offer& offer, const Vec2& corner) {
        const TypeButton& button = *offer.button;
        const double side = play_.rootRoom->w;
        const Camera& camera = *rt().quibG->camera;
        const Vec2 finger = camera.worldToScreen(Vec2(corner.x + side / 2.0, corner.y + side / 2.0));
        constexpr int kFinger = 0;
        play_.touchDown(button.pos.x + button.w / 2.0, button.pos.y + button.h / 2.0, kFinger);
        play_.touchMoved(finger.x, finger.y, kFinger);
        play_.touchMoved(finger.x, finger.y, kFinger);
        play_.touchUp(finger.x, finger.y, kFinger);
    }

    PlayState& play_;
    Strategy strategy_;
    Placement placement_;
    std::mt19937 random_;
    std::vector<Offer> offers_;
    int buys_ = 0;
    int nextBuyFrame_ = 0;
};

/// Every member a group has held, kept alive so that a freed slot's new member counts as new.
template <class T> class Seen {
public:
    void note(const Group& group, const std::shared_ptr<SceneNode>& skip = nullptr) {
        for (const auto& member : group.members) {
            auto typed = std::dynamic_pointer_cast<T>(member);
            if (typed && member != skip && known_.insert(typed.get()).second) {
                all_.push_back(std::move(typed));
            }
        }
    }
    const std::vector<std::shared_ptr<T>>& all() const { return all_; }

private:
    std::set<const T*> known_;
    std::vector<std::shared_ptr<T>> all_;
};

} // namespace

std::span<const std::string_view> strategyNames() {
    return kStrategies;
}

std::span<const std::string_view> placementNames() {
    return kPlacements;
}

std::optional<PlayResult> playLevel(const PlayOptions& options, std::string* error) {
    Strategy strategy = strategyNamed(options.strategy);
    if (!strategy && options.strategy != "none") {
        *error = "unknown strategy '" + options.strategy + "'";
        return std::nullopt;
    }
    Placement placement = placementNamed(options.placement);
    if (!placement) {
        *error = "unknown placement '" + options.placement + "'";
        return std::nullopt;
    }
    LevelRigOptions rig;
    rig.name = "zm_autoplay_" + std::to_string(::getpid());
    rig.bundleRoot = options.bundleRoot;
    rig.level = options.level;
    auto coreOptions = levelCoreOptions(rig, error);
    if (!coreOptions) {
        return std::nullopt;
    }
    // The seed goes in before the play screen is built, since building it shuffles the waves.
    coreOptions->titleScreen = [inner = coreOptions->titleScreen, seed = options.seed] {
        rt().random.seed(seed);
        return inner();
    };
    const std::string docs = coreOptions->docRoot;
    std::shared_ptr<quibGraphics> graphics = quibGraphics::headless();
    auto core = Core::start(graphics, std::move(*coreOptions), error);
    if (!core) {
        return std::nullopt;
    }
    const auto frame = [&] {
        graphics->clock().beginFrame();
        core->update(graphics->getMillis());
    };
    std::shared_ptr<PlayState> play;
    for (int tries = 0; !play && tries < 10; ++tries) {
        frame();
        play = std::dynamic_pointer_cast<PlayState>(core->runtime().mainState->substate);
    }
    if (!play) {
        *error = "level " + options.level + " did not open its play screen";
        return std::nullopt;
    }
    play->moneyController->setAmount(std::floor(play->waveData->money * options.moneyFraction));
    std::optional<Player> player;
    if (strategy) {
        player.emplace(*play, std::move(strategy), std::move(placement), options.seed);
    } else {
        play->waveController->startWaves();
    }
    Seen<Enemy> enemies;
    Seen<Room> rooms;
    PlayResult result;
    const int lastFrame = static_cast<int>((play->waveData->totalTime() + kGraceSeconds) / kStepSeconds);
    int frames = 0;
    for (; play->rootRoom->alive && !play->over && frames < lastFrame; ++frames) {
        if (player) {
            player->act(frames);
        }
        frame();
        enemies.note(*play->enemies);
        rooms.note(*play->rooms, play->rootRoom);
    }
    result.won = play->over;
    result.timedOut = frames >= lastFrame;
    result.seconds = frames * kStepSeconds;
    result.moneyLeft = play->moneyController->getAmount();
    result.roomsBuilt = static_cast<int>(rooms.all().size());
    result.roomsLost = static_cast<int>(
        std::count_if(rooms.all().begin(), rooms.all().end(), [](const auto& room) { return !room->alive; }));
    for (const auto& room : rooms.all()) {
        result.typesBuilt.insert(room->rtype);
    }
    for (const auto& enemy : enemies.all()) {
        if (enemy->alive) {
            result.leftAlive.insert(enemy->settingName);
        }
    }
    result.spawned = static_cast<int>(enemies.all().size());
    result.killed = static_cast<int>(std::count_if(enemies.all().begin(), enemies.all().end(),
                                                   [](const auto& e) { return !e->alive && e->health <= 0.0; }));
    play.reset();
    core.reset();
    std::error_code ignored;
    std::filesystem::remove_all(docs, ignored);
    return result;
}

} // namespace zm::autoplay
