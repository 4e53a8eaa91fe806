// The SDL window with its GL context, and the translation of its events into the run's input.
#pragma once

#include <cstdint>
#include <map>

#include "platform/core/types.h"
#include "platform/input/events.h"

struct SDL_Window;
union SDL_Event;

namespace mirefall {

class Run;
struct RunOptions;

/// Asks the next GL context for OpenGL ES 3.0, no depth buffer and 8 bits a colour channel, as the game
/// draws with.
void requestGameContext();

struct PixelSize {
    int width = 0, height = 0;
};

class Window {
public:
    /// Offscreen for a headless run. Throws `StartupError`.
    explicit Window(const RunOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize size() const;
    void present();
    /// Hands what has happened since the last call to `run`.
    void deliverEvents(Run& run);

private:
    void close();
    void onWindowEvent(const SDL_Event& event, Run& run);
    void onKey(const SDL_Event& event, Run& run);
    void onMouse(const SDL_Event& event, Run& run);
    void onFinger(const SDL_Event& event, Run& run);
    /// From the window's coordinates, which on a dense screen are not its pixels.
    Vec2 toContent(Vec2 point) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool isOffscreen_;
    std::map<std::int64_t, int> fingers_;  ///< From SDL's numbers to ours.
    int lastFinger_;
};

}  // namespace mirefall
