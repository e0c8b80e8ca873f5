/*
 * Turns SDL events into engine callbacks. Mouse and touch both become pointer calls, whose last
 * argument is a button number or a finger index, while a quit request only sets a flag. The finger
 * table gives each SDL finger id a small index that stays the same from touch to release, and the
 * stored window size scales touch positions to pixels.
 */
#include "engine/SdlEvents.hpp"

#include "engine/EngineCallbacks.hpp"

#include <SDL.h>

#include <algorithm>

namespace zm {

SdlEventTranslator::SdlEventTranslator(EngineCallbacks& callbacks, int windowWidth, int windowHeight)
    : callbacks_(callbacks), width_(windowWidth), height_(windowHeight) {}

// A finger's index is its slot in the table, and the lowest free slot, marked -1, is reused first.
// With fingers 0 and 1 down, lifting 0 leaves the other at 1, and the next finger gets 0.
int SdlEventTranslator::fingerIndex(std::int64_t fingerId, bool allocate) {
    const auto found = std::find(fingers_.begin(), fingers_.end(), fingerId);
    if (found != fingers_.end()) {
        return static_cast<int>(found - fingers_.begin());
    }
    if (!allocate) {
        return -1;
    }
    const auto free = std::find(fingers_.begin(), fingers_.end(), -1);
    if (free != fingers_.end()) {
        *free = fingerId;
        return static_cast<int>(free - fingers_.begin());
    }
    fingers_.push_back(fingerId);
    return static_cast<int>(fingers_.size()) - 1;
}

void SdlEventTranslator::releaseFinger(std::int64_t fingerId) {
    // Erasing the entry instead would shift the indices of fingers still down.
    std::replace(fingers_.begin(), fingers_.end(), fingerId, std::int64_t{-1});
}

void SdlEventTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // SDL numbers buttons from 1 and the callbacks from 0, so the left button arrives as
            // 0.
            callbacks_.pointerPressed(b.x, b.y, b.button - 1);
        } else {
            callbacks_.pointerReleased(b.x, b.y, b.button - 1);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        if (m.state == 0) {
            callbacks_.pointerMoved(m.x, m.y);
            return;
        }
        // With several buttons held, one motion is reported as a drag for each of them.
        for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
            if ((m.state & SDL_BUTTON(button)) != 0) {
                callbacks_.pointerDragged(m.x, m.y, button - 1);
            }
        }
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        const int index = fingerIndex(f.fingerId, event.type == SDL_FINGERDOWN);
        if (index < 0) {
            return; // a finger we never saw go down
        }
        // SDL gives touch positions as fractions of the window: 0.5 in a width of 800 is 400.
        const double x = f.x * width_;
        const double y = f.y * height_;
        if (event.type == SDL_FINGERDOWN) {
            callbacks_.pointerPressed(x, y, index);
        } else if (event.type == SDL_FINGERMOTION) {
            callbacks_.pointerDragged(x, y, index);
        } else {
            releaseFinger(f.fingerId);
            callbacks_.pointerReleased(x, y, index);
        }
        return;
    }
    case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
            callbacks_.keyPressed(event.key.keysym.sym);
        }
        return;
    case SDL_DROPFILE:
        if (event.drop.file != nullptr) {
            callbacks_.droppedFile(event.drop.file);
        }
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            callbacks_.gotFocus();
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The stored size is updated first, so touches handled from here on scale to the new
            // window.
            setWindowSize(event.window.data1, event.window.data2);
            callbacks_.windowResized(event.window.data1, event.window.data2);
        }
        return;
    case SDL_QUIT:
        quit_ = true;
        return;
    default:
        return;
    }
}

} // namespace zm
