#include "platform/time/transition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/guard.h"
#include "platform/core/runState.h"
#include "platform/display/shapes.h"
#include "platform/time/scheduled.h"

namespace mirefall {
namespace {

/// A node, its fill and its corners are cancelled separately.
enum class Subject : std::uint8_t { node, fill, corners };
constexpr std::size_t kSubjects = 3;

/// How a channel reaches its number: in place, through one of the node's setters, or through functions.
enum class Reach : std::uint8_t { member, x, y, rotation, width, height, hooks };

/// One number on the move.
struct Channel {
    double* member = nullptr;  ///< For `Reach::member`: a number of the node, its fill or its corners.
    Reach reach = Reach::member;
    double to = 0, from = 0;
};

/// The functions of a `Reach::hooks` channel, which only an effect's parameter and a free number have.
struct HookedChannel {
    std::function<double()> read;
    std::function<void(double)> write;
};

/// A transition moves at most the nine numbers of a fill.
constexpr std::size_t kMaxChannels = 9;

struct Channels {
    void add(std::optional<double> to, double& member) {
        if (to) push({&member, Reach::member, *to});
    }
    void add(std::optional<double> to, Reach reach) {
        if (to) push({nullptr, reach, *to});
    }
    void push(Channel channel) { list[count++] = channel; }

    std::array<Channel, kMaxChannels> list;
    std::uint8_t count = 0;
    std::unique_ptr<HookedChannel> hooked;
};

}  // namespace

// Stepping a transition reads its schedule, node, timing and channels, which lie side by side from the start
// of a cache line of their own: two lines for one channel. The channels' numbers are written in place, with
// no function to call.
struct alignas(64) TransitionState : Scheduled {
    Ref<Node> node;  // Keeps alive what the channels point at.
    Timing timing;
    Subject subject = Subject::node;
    bool hasStartValues = false, isWriting = false;
    std::uint8_t channelCount = 0;
    std::array<Channel, kMaxChannels> channels;
    std::unique_ptr<HookedChannel> hooked;
    std::unique_ptr<HookedChannel> dropped;
    Action onComplete;

    void step() {
        const Millis active = elapsed() - timing.delay + kRoundingSlack;
        if (active < 0ms) return;
        const double passes = timing.time > 0ms ? active / timing.time : std::max(timing.iterations, 1);
        const bool isOver = timing.iterations > 0 && passes >= timing.iterations;
        guarded("a transition",
                [&] { write(ease(timing.easing, isOver ? 1 : passes - std::floor(passes))); });
        if (isOver && isPending()) finish();
    }

    double read(const Channel& channel) const {
        switch (channel.reach) {
            case Reach::member: return *channel.member;
            case Reach::x: return node->x();
            case Reach::y: return node->y();
            case Reach::rotation: return node->rotation;
            case Reach::width: return node->width();
            case Reach::height: return node->height();
            case Reach::hooks: return hooked->read();
        }
        return 0;
    }

    void write(const Channel& channel, double value) {
        switch (channel.reach) {
            case Reach::member: *channel.member = value; return;
            case Reach::x: return node->setX(value);
            case Reach::y: return node->setY(value);
            case Reach::rotation: node->rotation = value; return;
            case Reach::width: return node->setWidth(value);
            case Reach::height: return node->setHeight(value);
            case Reach::hooks: return hooked->write(value);
        }
    }

    void write(double progress) {
        if (!std::exchange(hasStartValues, true))
            for (std::size_t i = 0; i < channelCount; ++i) channels[i].from = read(channels[i]);
        // A write may cancel this transition, which drops the node and the channels: the functions that
        // one of them is running wait in `dropped` until the writing is over.
        const Ref<Node> held = node;
        struct Writing {
            explicit Writing(TransitionState& writer) : state(writer) { state.isWriting = true; }
            ~Writing() {
                state.isWriting = false;
                if (!state.node) state.dropped.reset();
            }
            TransitionState& state;
        } writing(*this);
        for (std::size_t i = 0; i < channelCount; ++i)
            write(channels[i], std::lerp(channels[i].from, channels[i].to, progress));
    }

    void finish() {
        const Ref<Node> held = node;
        const Action callback = onComplete;
        complete([&callback] { guarded("the end of a transition", callback); });
        stop();
    }

    void dropCallbacks() override;
};

namespace {

struct Transitions {
    /// How many transitions each node has, by subject. It spares the many nodes without one a walk of the
    /// list when they are removed, and a node that has some only the walks for the subjects it has.
    std::unordered_map<const Node*, std::array<int, kSubjects>> countByNode;
    Schedule<TransitionState> schedule;
};

Schedule<TransitionState>& schedule() {
    return runState<Transitions>().schedule;
}

template <class AnyTween>
Transition start(Node* node, Subject subject, const AnyTween& timing, Channels&& channels,
                 Action onComplete) {
    const auto state = makeRef<TransitionState>();
    state->node = node;
    state->subject = subject;
    state->timing = {timing.time, timing.delay, timing.easing, timing.iterations};
    std::ranges::copy(channels.list, state->channels.begin());
    state->channelCount = channels.count;
    state->hooked = std::move(channels.hooked);
    state->onComplete = std::move(onComplete);
    ++runState<Transitions>().countByNode[node][static_cast<int>(subject)];
    schedule().add(state);
    return Transition(state);
}

Transition neverCompleting() {
    const auto state = makeRef<TransitionState>();
    state->cancel();
    return Transition(state);
}

void forEachOf(const Node* node, Subject subject, void (Scheduled::*action)()) {
    Transitions* all = existingRunState<Transitions>();
    if (!all) return;
    const auto counts = all->countByNode.find(node);
    if (counts == all->countByNode.end() || counts->second[static_cast<int>(subject)] == 0) return;
    all->schedule.forEach([&](TransitionState& state) {
        if (state.node == node && state.subject == subject) (state.*action)();
    });
}

}  // namespace

void TransitionState::dropCallbacks() {
    if (!node) return;
    auto& counts = runState<Transitions>().countByNode;
    std::array<int, kSubjects>& ofNode = counts[node];
    --ofNode[static_cast<int>(subject)];
    if (ofNode == std::array<int, kSubjects>{}) counts.erase(node);
    const Ref<Node> last = std::move(node);
    channelCount = 0;
    if (isWriting)
        dropped = std::move(hooked);
    else
        hooked.reset();
    std::exchange(onComplete, nullptr);
}

Transition::Transition(TransitionState* state) : state_(state) {}

void Transition::cancel() {
    if (state_) state_->stop();
}

void Transition::pause() {
    if (isActive()) state_->pause();
}

void Transition::resume() {
    if (isActive()) state_->resume();
}

bool Transition::isActive() const {
    return state_ && state_->isPending() && isLive(state_->node);
}

bool Transition::await_ready() const {
    return !state_ || state_->isCompleted();
}

void Transition::await_suspend(std::coroutine_handle<> waiting) {
    state_->addWaiter(waiting);
}

Transition transition(Node* node, const Tween& to, Action onComplete) {
    if (!isLive(node)) return neverCompleting();
    Channels channels;
    channels.add(to.x, Reach::x);
    channels.add(to.y, Reach::y);
    channels.add(to.xScale ? to.xScale : to.scale, node->xScale);
    channels.add(to.yScale ? to.yScale : to.scale, node->yScale);
    channels.add(to.rotation, Reach::rotation);
    channels.add(to.alpha, node->alpha);
    channels.add(to.width, Reach::width);
    channels.add(to.height, Reach::height);
    return start(node, Subject::node, to, std::move(channels), std::move(onComplete));
}

Transition transitionFill(Shape* shape, const FillTween& to, Action onComplete) {
    if (!isLive(shape)) return neverCompleting();
    Fill& fill = shape->fill;
    Channels channels;
    channels.add(to.r, fill.color.r);
    channels.add(to.g, fill.color.g);
    channels.add(to.b, fill.color.b);
    channels.add(to.a, fill.color.a);
    channels.add(to.x, fill.x);
    channels.add(to.y, fill.y);
    channels.add(to.scaleX, fill.scaleX);
    channels.add(to.scaleY, fill.scaleY);
    channels.add(to.rotation, fill.rotation);
    return start(shape, Subject::fill, to, std::move(channels), std::move(onComplete));
}

Transition transitionCorners(Shape* shape, const CornerTween& to, Action onComplete) {
    if (!isLive(shape)) return neverCompleting();
    Corners& path = shape->path;
    Channels channels;
    channels.add(to.x1, path.x1);
    channels.add(to.y1, path.y1);
    channels.add(to.x2, path.x2);
    channels.add(to.y2, path.y2);
    channels.add(to.x3, path.x3);
    channels.add(to.y3, path.y3);
    channels.add(to.x4, path.x4);
    channels.add(to.y4, path.y4);
    return start(shape, Subject::corners, to, std::move(channels), std::move(onComplete));
}

Transition transitionEffect(Shape* shape, std::string_view parameter, double to, const Timing& timing,
                            Action onComplete) {
    if (!isLive(shape)) return neverCompleting();
    const std::string name(parameter);
    Channels channels;
    channels.push({nullptr, Reach::hooks, to});
    channels.hooked.reset(
        new HookedChannel{[shape, name] { return shape->fill.effectParameter(name); },
                          [shape, name](double value) { shape->fill.setEffectParameter(name, value); }});
    return start(shape, Subject::fill, timing, std::move(channels), std::move(onComplete));
}

Transition transitionValue(Node* owner, double from, double to, const Timing& timing,
                           Hook<void(double)> apply, Action onComplete) {
    if (!isLive(owner)) return neverCompleting();
    Channels channels;
    channels.push({nullptr, Reach::hooks, to});
    channels.hooked.reset(new HookedChannel{[from] { return from; }, std::move(apply)});
    return start(owner, Subject::node, timing, std::move(channels), std::move(onComplete));
}

Transition transitionAndRemove(Node* node, const Tween& to) {
    return transition(node, to, [node] { node->remove(); });
}

void transitions::cancel(Node* node) {
    forEachOf(node, Subject::node, &Scheduled::stop);
}

void transitions::cancelFill(Node* node) {
    forEachOf(node, Subject::fill, &Scheduled::stop);
}

void transitions::cancelCorners(Node* node) {
    forEachOf(node, Subject::corners, &Scheduled::stop);
}

void transitions::pause(Node* node) {
    forEachOf(node, Subject::node, &Scheduled::pause);
}

void transitions::resume(Node* node) {
    forEachOf(node, Subject::node, &Scheduled::resume);
}

void transitions::cancelAll() {
    schedule().forEach([](TransitionState& state) { state.stop(); });
}

void transitions::pauseAll() {
    schedule().forEach([](TransitionState& state) { state.pause(); });
}

void transitions::resumeAll() {
    schedule().forEach([](TransitionState& state) { state.resume(); });
}

void transitions::step() {
    schedule().sweep();
    schedule().forEach([](TransitionState& state) {
        if (state.node->isRemoved())
            state.stop();
        else if (state.isRunning())
            state.step();
    });
}

}  // namespace mirefall
