/*
 * Builds the developer language's commands out of the game's own screens. The command tables at
 * the end bind names to small helpers that replace the screen holder, press Play, load level
 * records or start network checks. Screens are reached through rt(), so nearly every helper reads
 * or changes the shared runtime. A helper that cannot go on throws DevCommandError; steps already
 * taken, such as a replaced holder, stay in effect.
 */
#include "devtools/Shortcuts.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "devtools/DevCommands.hpp"
#include "devtools/NameGen.hpp"
#include "devtools/NetworkTests.hpp"
#include "enemy_data/Enemy.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "engine/quibGraphics.hpp"
#include "models/PlayerModel.hpp"
#include "models/WindowSettings.hpp"
#include "objects/Effects.hpp"
#include "objects/FancyButton.hpp"
#include "states/DraftState.hpp"
#include "states/LevelScreens.hpp"
#include "states/MenuScreen.hpp"
#include "states/PlayState.hpp"
#include "states/PlayWorld.hpp"
#include "states/SoundTestState.hpp"
#include "states/SvgTestState.hpp"
#include "states/TitleScreenState.hpp"
#include "states/WidgetGalleryState.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace zm {

namespace {

std::shared_ptr<SceneNode> newTitle() {
    return TitleScreenState::create(nullptr);
}

/// Title screen, world selection, level selection, then the level it chose.
void walkToLevel() {
    // Starting on a new title makes the walk independent of the screen shown before. Each press
    // must leave a menu with a Play button for the next one; otherwise pressPlay throws and the
    // walk stops at the screen it reached.
    newHolderOn(newTitle);
    for (int i = 0; i < 3; ++i) {
        pressPlay();
    }
}

void nextResolution() {
    Runtime& runtime = rt();
    if (!runtime.player) {
        throw DevCommandError("there is no player to keep the resolution");
    }
    const int count = static_cast<int>(resolutionOptions.size());
    // The index wraps: with four options, 3 goes to (3 + 1) % 4 = 0. The list must not be empty,
    // as the remainder divides by its size.
    runtime.player->resolution = (runtime.player->resolution + 1) % count;
    const ResolutionOption& option = resolutionOptions[static_cast<std::size_t>(runtime.player->resolution)];
    runtime.bg->setWindowShape(option.width, option.height);
    buildScreenInfo(runtime);
}

std::shared_ptr<PlayState> currentLevel() {
    // The cast gives null both for an empty holder and for any other kind of screen, so one test
    // covers both.
    auto level = std::dynamic_pointer_cast<PlayState>(rt().mainState->substate);
    if (!level) {
        throw DevCommandError("the current screen is not a level in play");
    }
    return level;
}

void addWoodBoss() {
    const std::shared_ptr<PlayState> level = currentLevel();
    const double y = rt().quibG->camera->h / 2.0;
    // A null result from the registry adds nothing and reports nothing.
    if (auto boss = EnemyRegistry::standard().create("WoodBossEnemy", 0.0, y, *level->enemyWorld)) {
        level->enemies->addRecycle(std::move(boss));
    }
}

void fillWithRooms() {
    newHolderOn([] {
        // This runs after newHolderOn has installed the new holder, so an error thrown by addRoom
        // leaves that holder on its empty group.
        auto screen = std::make_shared<TonsOfRooms>();
        for (int i = 0; i < 50; ++i) {
            screen->addRoom();
        }
        return screen;
    });
}

/// A fresh copy of a level's record: whatever a screen changes in it, no other screen sees.
std::shared_ptr<LevelRecord> loadLevel(std::string_view shortId) {
    Runtime& runtime = rt();
    auto record = LevelRecord::load(runtime.bundleRoot, levelBaseName(shortId));
    if (!record) {
        throw DevCommandError(record.error);
    }
    auto level = std::make_shared<LevelRecord>(std::move(*record.value));
    // The player's current world changes only when the data tables know a world for this level;
    // otherwise the previous one stays.
    if (runtime.player && runtime.data) {
        if (const World* world = runtime.data->worlds.worldOfLevel(level->baseName)) {
            runtime.player->currentWorld = world;
        }
    }
    return level;
}

void openDraft(std::string_view shortId) {
    // Loading comes first, so an id without a readable record throws while the current screen is
    // still in place.
    std::shared_ptr<LevelRecord> level = loadLevel(shortId);
    std::shared_ptr<SceneNode> back = rt().mainState->substate;
    // Back from the draft never returns to a level that the draft has left.
    if (!back || levelShownBy(*back)) {
        back = newTitle();
    }
    changeScreenAbandoningLevel([&] { return DraftState::create(back, level); });
}

DevCommand command(std::string name, std::function<void()> action) {
    // Adapts an action without arguments to the handler signature, which passes the argument text;
    // the text is ignored.
    return {std::move(name), devargs::none, [action = std::move(action)](std::string_view) { action(); }, ""};
}

void printNow(std::string_view text) {
    // The view need not end in a NUL, so its length is passed along. The flush shows partial lines
    // at once, which matters for replies printed block by block.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::optional<std::string> fetchArgument(std::string_view argument) {
    // Returns the complaint, or nothing when the argument is good. The fetch handler dereferences
    // fetchTarget's result without testing it and so relies on this check having passed.
    if (argument.empty() || !fetchTarget(argument)) {
        return "fetch needs HOST or HOST:PORT";
    }
    return std::nullopt;
}

} // namespace

void TonsOfRooms::addRoom() {
    Runtime& runtime = rt();
    if (!runtime.data) {
        throw DevCommandError("there are no data tables to take room types from");
    }
    const auto& families = runtime.data->roomTypes.families();
    const int familyCount = std::min<int>(kFamilies, static_cast<int>(families.size()));
    if (familyCount == 0) {
        throw DevCommandError("the room-type order is empty");
    }
    // Choosing the family first makes rooms of small families likelier: with five families, a room
    // in a family of two comes up with chance 1/10, one in a family of ten with 1/50.
    const RoomFamily& family = families[static_cast<std::size_t>(randomWhole(0, familyCount - 1))];
    if (family.levels.empty()) {
        throw DevCommandError("room family " + family.title + " has no rooms");
    }
    const std::string& className =
        family.levels[static_cast<std::size_t>(randomWhole(0, static_cast<int>(family.levels.size()) - 1))];
    const Camera& camera = *runtime.quibG->camera;
    // The ranges leave space for the whole button: a camera 800 wide at scale 2 gives a side of
    // 100 and x from 0 to 700. The camera must be at least one side wide and high.
    const double side = kSide * runtime.screen.r_scale;
    const int x = randomWhole(0, static_cast<int>(std::floor(camera.w - side)));
    const int y = randomWhole(0, static_cast<int>(std::floor(camera.h - side)));
    add(std::make_shared<TypeButton>(x, y, side, side, this, className));
}

void newHolderOn(const std::function<std::shared_ptr<SceneNode>()>& makeScreen) {
    Runtime& runtime = rt();
    // The old level is abandoned while its holder is still in place. The new holder is installed
    // before makeScreen runs, so code in it that reads rt().mainState finds the new holder, still
    // on an empty group.
    if (runtime.mainState && runtime.mainState->substate) {
        abandonLevel(*runtime.mainState->substate);
    }
    runtime.mainState = std::make_shared<WrapperState>(std::make_shared<Group>());
    runtime.mainState->changeState(makeScreen());
}

void pressPlay() {
    // The press may replace the screen; keep it for the call.
    const std::shared_ptr<SceneNode> screen = rt().mainState->substate;
    auto* menu = dynamic_cast<MenuScreen*>(screen.get());
    if (!menu || !menu->playButton || !menu->playButton->onPress) {
        throw DevCommandError("the current screen has no Play button");
    }
    // The shared pointer keeps the button, and with it the function being called, alive even if
    // the press removes it from the menu.
    const std::shared_ptr<FancyButton> play = menu->playButton;
    const Vec2 centre = play->center();
    play->onPress(centre.x, centre.y, 0);
}

void addNetworkCommands(DevCommands& commands) {
    // Both wait on the network, so they run on a thread of their own and the frame goes on.
    commands.add(command("upload", [] {
        const char* endpoint = std::getenv(kUploadEndpointVariable);
        // The options are built on the calling thread and copied into the worker. An unset
        // variable gives an empty endpoint.
        UploadOptions options{.endpoint = endpoint ? endpoint : "", .imagePath = uploadImagePath(rt().bundleRoot)};
        // Destroying the future waits for the upload, so it must happen off the frame's thread;
        // get() does the waiting on the detached one.
        std::thread([options] { blockingCurl(options, printNow).get(); }).detach();
    }));
    commands.add({"fetch", fetchArgument,
                  [](std::string_view argument) {
                      // Parsed here and captured by value, because the argument's text may be gone
                      // by the time the thread runs.
                      std::thread([options = *fetchTarget(argument)] {
                          if (loadSites(options, printNow)) {
                              printNow("\n");
                          }
                      }).detach();
                  },
                  "HOST[:PORT]"});
    commands.add(command("name", [] { printNow(nameGen::getName(rt().random) + "\n"); }));
}

void addShortcuts(DevCommands& commands) {
    const auto repl = [] {
        // The resolution changes before the walk, so the screens on the way are built after the
        // screen measures have been renewed.
        nextResolution();
        walkToLevel();
    };
    commands.add(command("repl", repl));
    commands.add(command("resolutionTesting", repl));
    commands.add(command("EnemyTestRepl", [] {
        walkToLevel();
        addWoodBoss();
    }));
    commands.add(command("TonsOfRoomsRepl", fillWithRooms));
    commands.add(command("blockPlacementRebuild", [] {
        // Set before the title is built, and not set back by this command, so it also holds for
        // screens opened later.
        rt().edgeTieBreakByCorner = true;
        newHolderOn(newTitle);
    }));
}

void addScreenCommands(DevCommands& commands) {
    commands.add(command("title", [] { newHolderOn(newTitle); }));
    commands.add(command("sounds", [] { changeScreenAbandoningLevel(SoundTestState::create); }));
    commands.add({"level", devargs::levelId,
                  [](std::string_view id) {
                      std::shared_ptr<LevelRecord> level = loadLevel(id);
                      // The lambda borrows the local record by reference, so it has to be called
                      // before this handler returns.
                      changeScreenAbandoningLevel([&level] { return PlayState::create(level); });
                  },
                  "ID"});
    commands.add({"draft", devargs::levelId, openDraft, "ID"});
    commands.add(
        {"svg", devargs::text, [](std::string_view path) { openDroppedFile(rt(), std::string(path)); }, "PATH"});
    commands.add(command("gallery", [] { changeScreenAbandoningLevel(WidgetGalleryState::create); }));
    commands.add({"print", devargs::text,
                  [](std::string_view text) {
                      std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
                      std::fflush(stdout);
                  },
                  "TEXT"});
}

} // namespace zm
