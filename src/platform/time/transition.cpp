#include "platform/time/transition.h"

#include <unordered_map>

#include "platform/core/guard.h"
#include "platform/core/runState.h"
#include "platform/display/shapes.h"
#include "platform/time/scheduled.h"

namespace mirefall {
namespace {

/// A node, its fill and its corners are cancelled separately.
enum class Subject { node, fill, corners };

/// One number on the move.
struct Channel {
    std::function<double()> read;
    std::function<void(double)> write;
    double to = 0, from = 0;
};

struct Channels : std::vector<Channel> {
    void add(std::optional<double> to, double& member) {
        if (to) push_back({[&member] { return member; }, [&member](double value) { member = value; }, *to});
    }
    template <auto read, auto write>
    void add(std::optional<double> to, Node* node) {
        if (to)
            push_back(
                {[node] { return (node->*read)(); }, [node](double value) { (node->*write)(value); }, *to});
    }
};

}  // namespace

struct TransitionState : Scheduled {
    Ref<Node> node;  // Keeps alive what the channels point at.
    Subject subject = Subject::node;
    Timing timing;
    std::vector<Channel> channels;
    Action onComplete;
    bool hasStartValues = false, isWriting = false;
    std::vector<Channel> dropped;

    void step() {
        const Millis active = elapsed() - timing.delay + kRoundingSlack;
        if (active < 0ms) return;
        const double passes = timing.time > 0ms ? active / timing.time : std::max(timing.iterations, 1);
        const bool isOver = timing.iterations > 0 && passes >= timing.iterations;
        guarded("a transition",
                [&] { write(ease(timing.easing, isOver ? 1 : passes - std::floor(passes))); });
        if (isOver && isPending()) finish();
    }

    void write(double progress) {
        if (!std::exchange(hasStartValues, true))
            for (Channel& channel : channels) channel.from = channel.read();
        // A write may cancel this transition, which drops the node and the channels: those wait in
        // `dropped` until the writing is over, as one of them is running.
        const Ref<Node> held = node;
        struct Writing {
            explicit Writing(TransitionState& writer) : state(writer) { state.isWriting = true; }
            ~Writing() {
                state.isWriting = false;
                std::exchange(state.dropped, {});
            }
            TransitionState& state;
        } writing(*this);
        for (std::size_t i = 0; i < channels.size(); ++i)
            channels[i].write(std::lerp(channels[i].from, channels[i].to, progress));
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
    /// Spares the many nodes without a transition a walk of the list when they are removed.
    std::unordered_map<const Node*, int> countByNode;
    Schedule<TransitionState> schedule;
};

Schedule<TransitionState>& schedule() {
    return runState<Transitions>().schedule;
}

template <class AnyTween>
Transition start(Node* node, Subject subject, const AnyTween& timing, Channels channels, Action onComplete) {
    const auto state = makeRef<TransitionState>();
    state->node = node;
    state->subject = subject;
    state->timing = {timing.time, timing.delay, timing.easing, timing.iterations};
    state->channels = std::move(channels);
    state->onComplete = std::move(onComplete);
    ++runState<Transitions>().countByNode[node];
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
    if (!all || !all->countByNode.contains(node)) return;
    all->schedule.forEach([&](TransitionState& state) {
        if (state.node == node && state.subject == subject) (state.*action)();
    });
}

}  // namespace

void TransitionState::dropCallbacks() {
    if (!node) return;
    auto& counts = runState<Transitions>().countByNode;
    if (--counts[node] == 0) counts.erase(node);
    const Ref<Node> last = std::move(node);
    if (isWriting)
        dropped = std::exchange(channels, {});
    else
        std::exchange(channels, {});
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
    channels.add<&Node::x, &Node::setX>(to.x, node);
    channels.add<&Node::y, &Node::setY>(to.y, node);
    channels.add(to.xScale ? to.xScale : to.scale, node->xScale);
    channels.add(to.yScale ? to.yScale : to.scale, node->yScale);
    channels.add(to.rotation, node->rotation);
    channels.add(to.alpha, node->alpha);
    channels.add<&Node::width, &Node::setWidth>(to.width, node);
    channels.add<&Node::height, &Node::setHeight>(to.height, node);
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
    channels.push_back({[shape, name] { return shape->fill.effectParameter(name); },
                        [shape, name](double value) { shape->fill.setEffectParameter(name, value); }, to});
    return start(shape, Subject::fill, timing, std::move(channels), std::move(onComplete));
}

Transition transitionValue(Node* owner, double from, double to, const Timing& timing,
                           Hook<void(double)> apply, Action onComplete) {
    if (!isLive(owner)) return neverCompleting();
    Channels channels;
    channels.push_back({[from] { return from; }, std::move(apply), to});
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
