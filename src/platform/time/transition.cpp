#include "platform/time/transition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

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

/// Whether a channel writes its number in place or through the node's place or rotation, which call nothing
/// that could change the transitions; the others call what the node or the caller gave.
bool isDirect(Reach reach) {
    return reach == Reach::member || reach == Reach::x || reach == Reach::y || reach == Reach::rotation;
}

double readDirect(const Node& node, Reach reach, const double* member) {
    switch (reach) {
        case Reach::x: return node.x();
        case Reach::y: return node.y();
        case Reach::rotation: return node.rotation;
        default: return *member;
    }
}

void writeDirect(Node& node, Reach reach, double* member, double value) {
    switch (reach) {
        case Reach::x: return node.setX(value);
        case Reach::y: return node.setY(value);
        case Reach::rotation: node.rotation = value; return;
        default: *member = value; return;
    }
}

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

/// What a frame's step reads of a transition, in one cache line: its node, its timing, where it stands, and
/// its first channel when all of its channels are direct, as those of fades, pulses and moves are. Its state
/// keeps the callbacks and the other channels, and a step reads it only for a transition that moves more than
/// one number or writes through functions.
struct alignas(64) Track {
    Node* node = nullptr;  // The state holds the reference.
    double* member = nullptr;
    Millis start, delay, time;
    double from = 0, to = 0;
    int iterations = 1;
    Easing easing = Easing::linear;
    Subject subject = Subject::node;
    Reach reach = Reach::member;
    // Cleared when its state is cancelled or completes and lets go; the next step's sweep drops the track.
    bool isPending : 1 = true;
    bool isPaused : 1 = false;
    bool hasStartValues : 1 = false;
    bool writesThroughState : 1 = false;  ///< Some channel is not direct: the state holds them all.
    std::uint8_t otherChannels : 4 = 0;   ///< Direct ones after the first, in its state.
};
static_assert(sizeof(Track) == 64);

}  // namespace

// What a transition's step does not read on every frame: its callbacks, and the channels of one that moves
// more than one number or moves it through a setter or functions.
struct alignas(64) TransitionState : Outcome {
    Ref<Node> node;          // Keeps alive what the channels point at.
    std::uint32_t slot = 0;  ///< Its track's, while it is pending.
    Subject subject = Subject::node;
    bool hasStartValues = false, isWriting = false;
    std::uint8_t channelCount = 0;  ///< Without the first when its track moves that one.
    Millis pausedAt{};
    // On a line of their own: a step that writes the other channels of a direct transition reads one line of
    // its state for up to two of them, and two for up to four.
    alignas(64) std::array<Channel, kMaxChannels> channels;
    std::unique_ptr<HookedChannel> hooked;
    std::unique_ptr<HookedChannel> dropped;
    Action onComplete;

    Track& track();
    void pause();
    void resume();
    /// Cancels it unless it has completed, and lets go of what its callbacks hold.
    void stop() {
        const Ref<TransitionState> held(this);
        cancel();
        dropCallbacks();
    }

    double read(const Channel& channel) const {
        switch (channel.reach) {
            case Reach::width: return node->width();
            case Reach::height: return node->height();
            case Reach::hooks: return hooked->read();
            default: return readDirect(*node, channel.reach, channel.member);
        }
    }

    void write(const Channel& channel, double value) {
        switch (channel.reach) {
            case Reach::width: return node->setWidth(value);
            case Reach::height: return node->setHeight(value);
            case Reach::hooks: return hooked->write(value);
            default: return writeDirect(*node, channel.reach, channel.member, value);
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

    // For a transition whose track moves its first channel: the others, all direct, whose count the track
    // keeps too, so that these read nothing of the state but the channels.
    void readStartValues(const Node& on, std::size_t others) {
        for (std::size_t i = 0; i < others; ++i)
            channels[i].from = readDirect(on, channels[i].reach, channels[i].member);
    }
    void writeOthers(Node& on, std::size_t others, double progress) {
        for (std::size_t i = 0; i < others; ++i)
            writeDirect(on, channels[i].reach, channels[i].member,
                        std::lerp(channels[i].from, channels[i].to, progress));
    }

    void finish() {
        const Ref<Node> held = node;
        const Action callback = onComplete;
        complete([&callback] { guarded("the end of a transition", callback); });
        stop();
    }

    void dropCallbacks();
};

namespace {

/// The transitions that exist, oldest first. Tracks keep their slot for their transition's life, so that
/// its state finds its track; `order` lists the slots in the order the transitions began, which is the
/// order they step in. Slots leave `order` only in `sweep`, so a walk by index survives whatever
/// callbacks do, and a freed slot is taken by the next transition made.
struct Transitions {
    Transitions() = default;
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;
    ~Transitions() {
        for (std::size_t i = 0; i < order.size(); ++i) states[order[i]]->stop();
    }

    void add(Ref<TransitionState> state, const Track& track) {
        std::uint32_t slot = static_cast<std::uint32_t>(tracks.size());
        if (freeSlots.empty()) {
            tracks.push_back(track);
            states.push_back(std::move(state));
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
            tracks[slot] = track;
            states[slot] = std::move(state);
        }
        states[slot]->slot = slot;
        order.push_back(slot);
    }

    void sweep() {
        std::erase_if(order, [this](std::uint32_t slot) {
            if (tracks[slot].isPending) return false;
            states[slot] = nullptr;
            freeSlots.push_back(slot);
            return true;
        });
    }

    /// Visits the pending transitions that exist now.
    template <class F>
    void forEach(F visit) {
        for (std::size_t i = 0, count = order.size(); i < count; ++i) {
            const std::uint32_t slot = order[i];
            if (tracks[slot].isPending && states[slot]->isPending()) visit(*states[slot]);
        }
    }

    /// How many transitions each node has, by subject. It spares the many nodes without one a walk of the
    /// list when they are removed, and a node that has some only the walks for the subjects it has.
    std::unordered_map<const Node*, std::array<int, kSubjects>> countByNode;
    std::vector<Track> tracks;                 // By slot.
    std::vector<Ref<TransitionState>> states;  // By slot; null in a free one.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> freeSlots;
};

Transitions& all() {
    return runState<Transitions>();
}

template <class AnyTween>
Transition start(Node* node, Subject subject, const AnyTween& timing, Channels&& channels,
                 Action onComplete) {
    const auto state = makeRef<TransitionState>();
    state->node = node;
    state->subject = subject;
    Track track{.node = node,
                .start = now(),
                .delay = timing.delay,
                .time = timing.time,
                .iterations = timing.iterations,
                .easing = timing.easing,
                .subject = subject};
    const auto listed = std::span(channels.list).first(channels.count);
    if (!listed.empty() && std::ranges::all_of(listed, [](const Channel& c) { return isDirect(c.reach); })) {
        track.member = listed[0].member;
        track.reach = listed[0].reach;
        track.to = listed[0].to;
        std::ranges::copy(listed.subspan(1), state->channels.begin());
        state->channelCount = static_cast<std::uint8_t>(listed.size() - 1);
        track.otherChannels = state->channelCount;
    } else {
        track.writesThroughState = true;
        std::ranges::copy(listed, state->channels.begin());
        state->channelCount = channels.count;
    }
    state->hooked = std::move(channels.hooked);
    state->onComplete = std::move(onComplete);
    ++all().countByNode[node][static_cast<int>(subject)];
    all().add(state, track);
    return Transition(state);
}

Transition neverCompleting() {
    const auto state = makeRef<TransitionState>();
    state->cancel();
    return Transition(state);
}

void forEachOf(const Node* node, Subject subject, void (TransitionState::*action)()) {
    Transitions* transitions = existingRunState<Transitions>();
    if (!transitions) return;
    const auto counts = transitions->countByNode.find(node);
    if (counts == transitions->countByNode.end() || counts->second[static_cast<int>(subject)] == 0) return;
    for (std::size_t i = 0, count = transitions->order.size(); i < count; ++i) {
        const std::uint32_t slot = transitions->order[i];
        const Track& track = transitions->tracks[slot];
        if (track.isPending && track.node == node && track.subject == subject &&
            transitions->states[slot]->isPending())
            (*transitions->states[slot].*action)();
    }
}

/// One step of a running transition. Direct channels are written here; the others through the state, whose
/// writes may call anything, so that nothing here is held across one.
void advance(Transitions& transitions, std::uint32_t slot, Millis time) {
    Track& track = transitions.tracks[slot];
    const Millis active = time - track.start - track.delay + kRoundingSlack;
    if (active < 0ms) return;
    const double passes = track.time > 0ms ? active / track.time : std::max(track.iterations, 1);
    const bool isOver = track.iterations > 0 && passes >= track.iterations;
    const double progress = ease(track.easing, isOver ? 1 : passes - std::floor(passes));
    if (track.writesThroughState) {
        guarded("a transition", [&] { transitions.states[slot]->write(progress); });
    } else {
        Node& node = *track.node;
        if (!track.hasStartValues) {
            track.from = readDirect(node, track.reach, track.member);
            if (track.otherChannels > 0) transitions.states[slot]->readStartValues(node, track.otherChannels);
            track.hasStartValues = true;
        }
        writeDirect(node, track.reach, track.member, std::lerp(track.from, track.to, progress));
        if (track.otherChannels > 0)
            transitions.states[slot]->writeOthers(node, track.otherChannels, progress);
    }
    if (isOver && transitions.states[slot]->isPending()) transitions.states[slot]->finish();
}

}  // namespace

Track& TransitionState::track() {
    return all().tracks[slot];
}

void TransitionState::pause() {
    Track& mine = track();
    if (mine.isPaused) return;
    mine.isPaused = true;
    pausedAt = now();
}

void TransitionState::resume() {
    Track& mine = track();
    if (!mine.isPaused) return;
    mine.start += now() - pausedAt;
    mine.isPaused = false;
}

void TransitionState::dropCallbacks() {
    if (!node) return;
    Transitions& transitions = all();
    transitions.tracks[slot].isPending = false;
    auto& counts = transitions.countByNode;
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
    forEachOf(node, Subject::node, &TransitionState::stop);
}

void transitions::cancelFill(Node* node) {
    forEachOf(node, Subject::fill, &TransitionState::stop);
}

void transitions::cancelCorners(Node* node) {
    forEachOf(node, Subject::corners, &TransitionState::stop);
}

void transitions::pause(Node* node) {
    forEachOf(node, Subject::node, &TransitionState::pause);
}

void transitions::resume(Node* node) {
    forEachOf(node, Subject::node, &TransitionState::resume);
}

void transitions::cancelAll() {
    all().forEach([](TransitionState& state) { state.stop(); });
}

void transitions::pauseAll() {
    all().forEach([](TransitionState& state) { state.pause(); });
}

void transitions::resumeAll() {
    all().forEach([](TransitionState& state) { state.resume(); });
}

void transitions::step() {
    Transitions& transitions = all();
    transitions.sweep();
    const Millis time = now();
    for (std::size_t i = 0, count = transitions.order.size(); i < count; ++i) {
        const std::uint32_t slot = transitions.order[i];
        const Track& track = transitions.tracks[slot];
        if (!track.isPending) continue;
        if (track.node->isRemoved())
            transitions.states[slot]->stop();
        else if (!track.isPaused)
            advance(transitions, slot, time);
    }
}

}  // namespace mirefall
