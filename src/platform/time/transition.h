// Transitions move the properties of a node, its fill or its corners to new values over time. They end
// with their node.
#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/core/hook.h"
#include "platform/core/ref.h"
#include "platform/core/types.h"
#include "platform/time/task.h"

namespace mirefall {

class Node;
class Shape;
struct TransitionState;

enum class Easing : std::uint8_t {
    linear,
    continuousLoop,  ///< There and back within one duration.
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inExpo,
    outExpo,
    inBack,
    outBack,
    inElastic,
    outElastic,
    outBounce,
};

/// How far along a transition is when `t`, from 0 to 1, of its time has passed.
double ease(Easing easing, double t);

inline constexpr Millis kDefaultTransitionTime = 500ms;

struct Timing {
    Millis time = kDefaultTransitionTime;
    Millis delay{};  ///< Start values are read after it.
    Easing easing = Easing::linear;
    int iterations = 1;  ///< Or `kForever`.
};

/// Target values; what is left out does not move. `scale` stands for both axes.
struct Tween {
    std::optional<double> x, y, scale, xScale, yScale, rotation, alpha, width, height;
    Millis time = kDefaultTransitionTime;
    Millis delay{};
    Easing easing = Easing::linear;
    int iterations = 1;
};

/// Colour, then the offset, scale and rotation of an image fill.
struct FillTween {
    std::optional<double> r, g, b, a, x, y, scaleX, scaleY, rotation;
    Millis time = kDefaultTransitionTime;
    Millis delay{};
    Easing easing = Easing::linear;
    int iterations = 1;
};

/// Corner offsets: 1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right.
struct CornerTween {
    std::optional<double> x1, y1, x2, y2, x3, y3, x4, y4;
    Millis time = kDefaultTransitionTime;
    Millis delay{};
    Easing easing = Easing::linear;
    int iterations = 1;
};

// g++ 12 destroys the members of a braced temporary inside co_await twice.
static_assert(std::is_trivially_destructible_v<Timing> && std::is_trivially_destructible_v<Tween> &&
              std::is_trivially_destructible_v<FillTween> && std::is_trivially_destructible_v<CornerTween>);

/// Names a transition without owning it. Everything is harmless on an empty or finished one.
class Transition {
public:
    Transition() = default;
    explicit Transition(TransitionState* state);

    void cancel();
    void pause();
    void resume();
    bool isActive() const;

    /// `co_await` goes on when it completes.
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    Ref<TransitionState> state_;
};

// On a null or removed node these start nothing and never complete.
Transition transition(Node* node, const Tween& to, Action onComplete = {});
Transition transitionFill(Shape* shape, const FillTween& to, Action onComplete = {});
Transition transitionCorners(Shape* shape, const CornerTween& to, Action onComplete = {});
/// Moves one parameter of the fill's effect; cancelled with the fill's transitions.
Transition transitionEffect(Shape* shape, std::string_view parameter, double to, const Timing& timing,
                            Action onComplete = {});
/// Moves any number, handing it to `apply` on each frame; cancelled with the transitions of `owner`.
Transition transitionValue(Node* owner, double from, double to, const Timing& timing,
                           Hook<void(double)> apply, Action onComplete = {});
/// A transition that removes its node when it completes.
Transition transitionAndRemove(Node* node, const Tween& to);

namespace transitions {
void cancel(Node* node);
void cancelFill(Node* node);
void cancelCorners(Node* node);
void pause(Node* node);
void resume(Node* node);
/// These three reach the transitions that exist; later ones run.
void cancelAll();
void pauseAll();
void resumeAll();

/// The run calls this once a frame.
void step();
}  // namespace transitions

}  // namespace mirefall
