/*
 * Turns SDL events into the game's pointer and key events and tracks window size, focus and quit
 * requests. Poll empties the queue through Handle, which converts positions to bottom-left pixels
 * and lets one pointer, mouse or finger, be down at a time. The pump remembers what is held so
 * that losing focus can release it. That state is kept even with no input attached; only the
 * forwarding is skipped.
 */
#include "engine/platform/EventPump.h"

#include "engine/core/Screen.h"
#include "engine/input/LiveInputSource.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

// The ranges are mapped by offset, so the Key values for letters, digits, keypad digits and
// function keys must stay consecutive and in SDL's order. SDLK_c, for instance, is 2 past SDLK_a
// and gives Key::A + 2.
Key KeyFromSdlKeycode(int32_t keycode) {
    // Key codes follow the keyboard layout, so the letter a player reads on a key is the letter the game gets.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return Key(int(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return Key(int(Key::Digit0) + (keycode - SDLK_0));
    // SDL numbers keypad 0 after keypad 9, so it falls outside this range and has its own case
    // below.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return Key(int(Key::Keypad1) + (keycode - SDLK_KP_1));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return Key(int(Key::F1) + (keycode - SDLK_F1));
    switch (keycode) {
        case SDLK_KP_0: return Key::Keypad0;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

EventPump::EventPump(LiveInputSource* input, Window* window) : m_input(input), m_window(window) {
    if (window) {
        SetWindowSize(Vector2(float(window->width()), float(window->height())),
                      Vector2(float(window->pixelWidth()), float(window->pixelHeight())));
    } else {
        // With no window, units and pixels start out equal, so mouse positions are flipped but not
        // scaled.
        SetWindowSize(Vector2(float(Screen::width), float(Screen::height)),
                      Vector2(float(Screen::width), float(Screen::height)));
    }
}

void EventPump::SetWindowSize(Vector2 windowUnits, Vector2 pixels) {
    // At least 1 in each direction, because FromWindow and Resize divide by the window units and a
    // size of zero would break them.
    m_windowUnits = glm::max(windowUnits, Vector2(1.0f));
    m_pixels = glm::max(pixels, Vector2(1.0f));
}

// Reads and clears the flag together, so several resizes before a call are reported once.
bool EventPump::TakeResized() { return std::exchange(m_resized, false); }

Vector2 EventPump::FromWindow(float x, float y) const {
    // Height is flipped in window units, then scaled. With an 800×600 window and 1600×1200 pixels
    // the scale is 2, so (100, 50) becomes (200, 1100).
    const Vector2 scale = m_pixels / m_windowUnits;
    return Vector2(x * scale.x, (m_windowUnits.y - y) * scale.y);
}

// Touches are already fractions of the window, so only the pixel size matters: at 1600×1200,
// (0.25, 0.25) becomes (400, 900).
Vector2 EventPump::FromTouch(float x, float y) const { return Vector2(x * m_pixels.x, (1.0f - y) * m_pixels.y); }

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_quitRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize(event.window.data1, event.window.data2);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseEverything();
                m_focused = false;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_focused = true;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_quitRequested = true;
            break;
        // SDL also reports touches as mouse events (and the other way round when asked); the touch itself is
        // what counts, so mouse events made up from touches are dropped.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // A finger already holds the pointer. Leaving m_mouseDown false also makes the moves
            // and the release of this click drop out below.
            if (m_primaryFinger) break;
            m_mouseDown = true;
            PointerDown(FromWindow(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Phones have no hover: the pointer moves only while it is down.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
            PointerMove(FromWindow(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // A release counts only after an accepted press; after a focus loss the pointer has
            // already been released, and a second PointerUp must not follow.
            if (!m_mouseDown) break;
            m_mouseDown = false;
            PointerUp(FromWindow(float(event.button.x), float(event.button.y)));
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (m_primaryFinger || m_mouseDown) break;  // the first finger down is the pointer until it lifts
            m_primaryFinger = int64_t(event.tfinger.fingerId);
            PointerDown(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // An empty m_primaryFinger differs from every id, so this one test drops other fingers
            // as well as movement when no finger is the pointer.
            if (m_primaryFinger != int64_t(event.tfinger.fingerId) || event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            PointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (m_primaryFinger != int64_t(event.tfinger.fingerId) || event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            m_primaryFinger.reset();
            PointerUp(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;  // a held key is one press
            const Key key = KeyFromSdlKeycode(event.key.keysym.sym);
            if (key == Key::None) break;
            const bool down = event.type == SDL_KEYDOWN;
            // Recorded for ReleaseEverything, which sends a KeyUp for each key still marked here.
            m_keysDown.set(size_t(key), down);
            if (m_input) m_input->Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            break;
        }
        default: break;
    }
}

void EventPump::PointerDown(Vector2 pixels) {
    m_lastPointer = pixels;
    if (m_input) m_input->Push(InputEvent::PointerDown(pixels));
}

void EventPump::PointerMove(Vector2 pixels) {
    m_lastPointer = pixels;
    if (m_input) m_input->Push(InputEvent::PointerMove(pixels));
}

void EventPump::PointerUp(Vector2 pixels) {
    m_lastPointer = pixels;
    if (m_input) m_input->Push(InputEvent::PointerUp(pixels));
}

// Sends the pointer release at the last known position, since no event supplies one, then a KeyUp
// for each held key. Clearing the state afterwards keeps a second focus loss from sending them
// again.
void EventPump::ReleaseEverything() {
    // The releases happen outside the window and never arrive; without them the hero would run on by itself.
    if (m_mouseDown || m_primaryFinger) PointerUp(m_lastPointer);
    m_mouseDown = false;
    m_primaryFinger.reset();
    for (int k = 1; k < kKeyCount; ++k) {
        if (!m_keysDown.test(size_t(k))) continue;
        if (m_input) m_input->Push(InputEvent::KeyUp(Key(k)));
    }
    m_keysDown.reset();
}

void EventPump::Resize(int windowWidth, int windowHeight) {
    Vector2 pixels;
    if (m_window) {
        // Must run before Screen is read, as the new pixel size is taken from there.
        m_window->UpdateScreen();
        pixels = Vector2(float(Screen::width), float(Screen::height));
    } else {
        // No window to ask: the drawable keeps the ratio of pixels to window units it had.
        pixels = Vector2(float(windowWidth), float(windowHeight)) * (m_pixels / m_windowUnits);
        // Adding 0.5 rounds to the nearest whole pixel. If 800×600 units had 1600×1200 pixels, a
        // resize to 1000×500 gives 2000×1000.
        Screen::SetSize(int(pixels.x + 0.5f), int(pixels.y + 0.5f));
    }
    // Comes after the ratio above is used, because it overwrites the old sizes that ratio is made
    // from.
    SetWindowSize(Vector2(float(windowWidth), float(windowHeight)), pixels);
    m_resized = true;
}

}  // namespace engine
