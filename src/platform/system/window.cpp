/*
 * Opens an SDL window with an OpenGL ES context, visible or offscreen, and turns SDL's events into
 * calls on a `Run`. `deliverEvents` empties the event queue and passes window, key, mouse and
 * finger events to their handlers, which translate names and positions and hand them on. The left
 * mouse button plays the part of a finger with a fixed number, so mouse and touch screen share one
 * path. A visible window shuts SDL's video down when it closes, while an offscreen one leaves it
 * running for the next.
 */
#include "platform/system/window.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/input/dispatch.h"
#include "platform/input/textField.h"
#include "platform/render/renderer.h"
#include "platform/system/run.h"

namespace mirefall {
namespace {

constexpr PixelSize kSmallestWindow{400, 200};
/// The share of the desktop that a new window may take, leaving room for its frame.
constexpr double kDesktopShare = 0.95;

void startVideo(bool isOffscreen) {
    if (isOffscreen) {
        // The hints come before the start of video, which reads them. This one overrides even a
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning interrupt and termination signals into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report each touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(concat("There is no display to draw on (", SDL_GetError(), ")."));
    // With no desktop SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that shows nothing is accepted if a hint or the environment names a driver.
    if (!isOffscreen && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw StartupError("There is no display to open a window on.");
}

// Shrinks both sides by the same factor and never enlarges. On a usable desktop of 700 by 600, a
// window of 800 by 400 gets the smaller of 665/800 and 570/400, about 0.83, and becomes about 665
// by 332.
PixelSize fittedToDesktop(PixelSize size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const double scale =
        std::min({1.0, kDesktopShare * desktop.w / size.width, kDesktopShare * desktop.h / size.height});
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

/// Empty for a key that the game has no name for.
std::string keyName(SDL_Keycode key) {
    // SDL's codes for these keys are their ASCII characters, so the code itself is the name.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return {static_cast<char>(key)};
    switch (key) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_TAB: return "tab";
        case SDLK_LSHIFT: return "leftShift";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_BACKSPACE: return "deleteBack";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        default: return {};
    }
}

}  // namespace

// The attributes count only for windows and contexts made afterwards, so this must run before
// both.
void requestGameContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

Window::Window(const RunOptions& options) : isOffscreen_(options.headless), lastFinger_(0) {
    // Video may still be running from an earlier offscreen window.
    const bool isFirst = !SDL_WasInit(SDL_INIT_VIDEO);
    if (isFirst) startVideo(isOffscreen_);
    requestGameContext();

    // Offscreen, video and the GL driver stay loaded for the process. Unloading the driver after each run is
    // slow, and makes its global tables look like leaks.
    if (isFirst && isOffscreen_) SDL_GL_LoadLibrary(nullptr);

    // Offscreen, the size stays exactly as asked; only a visible window is fitted to the desktop.
    PixelSize size{options.width, options.height};
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!isOffscreen_) {
        size = fittedToDesktop(size);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Also true when the window itself could not be made.
    if (!context_) {
        // Copied before `close`, whose SDL calls may change the message.
        const std::string reason = SDL_GetError();
        // The destructor does not run for a constructor that throws, so the window is released
        // here.
        close();
        throw StartupError(concat("OpenGL ES 3 is not available (", reason, ")."));
    }
    if (isOffscreen_) return;
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
    // `present` then waits for the screen's refresh where the driver allows it; elsewhere the
    // sleeps in `Run::play` set the pace.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    close();
}

// The context goes before its window. The pointers are not cleared, so this may run only once:
// from the failing constructor or from the destructor.
void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (!isOffscreen_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
    PixelSize size;
    // This is in pixels, which can outnumber the window's own units on a dense screen.
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

Vec2 Window::toContent(Vec2 point) const {
    int width = 0, height = 0;
    // Mouse positions come in window units, not pixels. In a window of 800 by 400 with 1600 by 800
    // pixels, the middle is reported as (400, 200), so the letterbox is worked out from the
    // window's size.
    SDL_GetWindowSize(window_, &width, &height);
    return render::Viewport::letterboxed(width, height).toContent(point);
}

void Window::deliverEvents(Run& run) {
    // Outside a text field, an input method must not swallow the game's keys.
    const bool isTyping = keyboardFocus() != nullptr;
    // Switches text input only when it differs from what the focus needs.
    if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE))
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Only notes the wish; the loop in `Run::play` ends when it next checks.
            case SDL_QUIT: device::requestExit(); break;
            case SDL_APP_LOWMEMORY: input::post([] { device::events().memoryWarning(); }); break;
            case SDL_WINDOWEVENT: onWindowEvent(event, run); break;
            case SDL_TEXTINPUT: run.type(event.text.text); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: onKey(event, run); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL: onMouse(event, run); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: onFinger(event, run); break;
        }
    }
}

void Window::onWindowEvent(const SDL_Event& event, Run& run) {
    switch (event.window.event) {
        // Takes effect at once, since no step runs while the window is minimized.
        case SDL_WINDOWEVENT_MINIMIZED: return run.suspend();
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        // Gaining the focus without having been suspended changes nothing, because `resume` checks
        // for that.
        case SDL_WINDOWEVENT_FOCUS_GAINED: return run.resume();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return run.refreshScreen();
    }
}

void Window::onKey(const SDL_Event& event, Run& run) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool isDown = event.type == SDL_KEYDOWN;
    const bool isTyping = keyboardFocus() != nullptr;
    // A held key counts once, except that backspace goes on deleting in a text field.
    if (event.key.repeat && !(isTyping && key == SDLK_BACKSPACE)) return;

    if (isDown && key == SDLK_F11) {
        const bool isFullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        // This mode keeps the desktop's resolution instead of switching the screen's.
        SDL_SetWindowFullscreen(window_, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (isDown && isTyping && key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        // SDL allocates the text, so `SDL_free` must release it. The paste then takes the same way
        // as typed text.
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) run.type(clipboard.get());
    } else if (const std::string name = keyName(key); !name.empty()) {
        run.key(name, isDown ? KeyPhase::down : KeyPhase::up);
    }
}

void Window::onMouse(const SDL_Event& event, Run& run) {
    // Aims at the middle of the pixel: the corner (0, 0) becomes (0.5, 0.5).
    const auto at = [this](int x, int y) { return toContent({x + 0.5, y + 0.5}); };
    if (event.type == SDL_MOUSEWHEEL) {
        // SDL counts scrolling to the right as positive; the horizontal sign is turned here and
        // the vertical one kept.
        run.wheel(at(event.wheel.mouseX, event.wheel.mouseY), {-event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        // Moving with the left button held is a drag; without it, the pointer only hovers.
        if (event.motion.state & SDL_BUTTON_LMASK)
            run.touch(TouchPhase::moved, kMouseFinger, at(event.motion.x, event.motion.y));
        else
            run.hover(at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        run.touch(isDown ? TouchPhase::began : TouchPhase::ended, kMouseFinger,
                  at(event.button.x, event.button.y));
    }
}

void Window::onFinger(const SDL_Event& event, Run& run) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Fingers on a trackpad are skipped, since their positions do not refer to points in the
    // window.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Each press gets a fresh number, starting at 1, even if SDL uses the same id again.
    if (event.type == SDL_FINGERDOWN) fingers_[touch.fingerId] = ++lastFinger_;
    const auto finger = fingers_.find(touch.fingerId);
    // A move or lift whose press was not seen here is dropped.
    if (finger == fingers_.end()) return;

    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                             : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                          : TouchPhase::moved;
    // SDL gives finger positions as shares of the window: 0.25 across a width of 800 is 200.
    run.touch(phase, finger->second, toContent({touch.x * width, touch.y * height}));
    // Erased last, because the call above still reads the number through the iterator.
    if (phase == TouchPhase::ended) fingers_.erase(finger);
}

}  // namespace mirefall
