/*
 * Checks how SDL events become engine callbacks. Small builders fill in events, the translator
 * handles them one by one, and CallLog writes each resulting callback as a line, so one list
 * comparison checks kind, order, coordinates and button together. The translator carries state
 * from event to event: which fingers are down, the current window size and whether quitting was
 * requested. Events that should be ignored are mixed in and must leave no line.
 */
#include "engine/SdlEvents.hpp"

#include "engine/EngineCallbacks.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

namespace zm {
namespace {

/// Writes each callback as one line of text.
class CallLog final : public EngineCallbacks {
public:
    std::vector<std::string> calls;
    void update(double) override {}
    void draw() override {}
    void pointerPressed(double x, double y, int b) override { log("pressed", x, y, b); }
    void pointerDragged(double x, double y, int b) override { log("dragged", x, y, b); }
    void pointerReleased(double x, double y, int b) override { log("released", x, y, b); }
    void pointerMoved(double x, double y) override { log("moved", x, y, -1); }
    void keyPressed(int key) override { calls.push_back("key " + std::to_string(key)); }
    void droppedFile(const std::string& path) override { calls.push_back("dropped " + path); }
    void gotFocus() override { calls.push_back("focus"); }
    void windowResized(int w, int h) override { log("resized", w, h, -1); }

private:
    void log(const char* what, double x, double y, int b) {
        std::ostringstream s;
        s << what << ' ' << x << ' ' << y;
        if (b >= 0) {
            // Callbacks without a button pass -1 and get no suffix. Whole coordinates print
            // without decimals, so 400.0 reads as 400.
            s << " #" << b;
        }
        calls.push_back(s.str());
    }
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL sets which to SDL_TOUCH_MOUSEID on mouse events that it makes up from touches.
    e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    return e;
}

SDL_Event motion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // The state is a mask of the buttons held during the motion, not a single button number.
    e.motion.x = x, e.motion.y = y, e.motion.state = state, e.motion.which = which;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym, e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 event, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event, e.window.data1 = a, e.window.data2 = b;
    return e;
}

TEST(SdlEventTranslator, MouseButtonsBecomePointerEventsWithZeroBasedButtons) {
    CallLog log;
    SdlEventTranslator translator(log, 800, 600);
    // SDL counts buttons from 1, so left (1) becomes 0 and right (3) becomes 2. The motion with
    // two buttons held yields two drags, one for each button, and the motion with none is a plain
    // move. The last two events come from touch and are dropped, since the finger events already
    // report that touch and it would count twice.
    for (const SDL_Event& e : {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT),
                               motion(15, 25, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), motion(16, 26, 0),
                               mouseButton(SDL_MOUSEBUTTONUP, 17, 27, SDL_BUTTON_RIGHT),
                               mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                               motion(1, 1, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID)}) {
        translator.handle(e);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"pressed 10 20 #0", "dragged 15 25 #0", "dragged 15 25 #2",
                                                   "moved 16 26", "released 17 27 #2"}));
}

TEST(SdlEventTranslator, FingersGetTheLowestFreeIndexAndWindowPixels) {
    CallLog log;
    SdlEventTranslator translator(log, 800, 600);
    // Positions are fractions of the window: 0.25 of 800 is 200. Finger 901 takes index 0 and 555
    // takes 1; lifting 901 frees 0, which 777 then gets although 555 is still down. Finger 12345
    // never went down, so its motion is ignored.
    for (const SDL_Event& e : {finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 555, 0.25f, 0.0f),
                               finger(SDL_FINGERMOTION, 555, 0.5f, 0.25f), finger(SDL_FINGERUP, 901, 1.0f, 1.0f),
                               finger(SDL_FINGERDOWN, 777, 0.0f, 0.0f), finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f)}) {
        translator.handle(e);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"pressed 400 300 #0", "pressed 200 0 #1", "dragged 400 150 #1",
                                                   "released 800 600 #0", "pressed 0 0 #0"}));
}

TEST(SdlEventTranslator, KeysDropsFocusResizeAndQuit) {
    CallLog log;
    SdlEventTranslator translator(log, 800, 600);
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    char path[] = "/tmp/art.svg";
    // The path is a local array, so handle must not free it; releasing the text of a real drop is
    // left to the caller.
    drop.drop.file = path;
    for (const SDL_Event& e :
         {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_a), drop, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768)}) {
        translator.handle(e);
    }
    EXPECT_FALSE(translator.quitRequested());
    // Half of 1024 x 768 is 512, 384; with the size given to the constructor it would be 400, 300.
    translator.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)); // placed in the resized window
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    translator.handle(quit);
    // Quitting is kept as a flag for the caller to ask about, and the log below has no line for
    // it.
    EXPECT_TRUE(translator.quitRequested());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"key 27", "key 97", "dropped /tmp/art.svg", "focus",
                                                   "resized 1024 768", "pressed 512 384 #0"}));
}

} // namespace
} // namespace zm
