#include "ui/popups/keyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/util/state.h"
#include "platform/core/runState.h"
#include "platform/display/group.h"
#include "platform/display/screen.h"
#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"
#include "ui/popups/tapBlocker.h"
#include "ui/theme.h"

namespace mirefall::keyboardNavigation {
namespace {

constexpr double kFramePadding = 4, kFrameWidth = 2;
/// Going down, a button further across counts this many times its distance down.
constexpr double kAcrossWeight = 2;
/// Buttons whose tops lie this close read as one row.
constexpr double kRowTolerance = 10;

struct Navigation {
    bool isListening = false;
    Ref<Button> target;
    bool isByMouse = false;  ///< Lit because the mouse is over it, and so dark once it leaves.
    Ref<Shape> frame;
    ListenerId follower = 0;
};

Navigation& navigation() {
    return runState<Navigation>();
}

struct Layer {
    std::vector<Ref<Button>> buttons;
    bool hasBlocker = false;
};

bool isOnScreen(const Node& node) {
    const Bounds box = node.contentBounds();
    return box.width() > 0 && box.height() > 0 && box.overlaps(screen::bounds);
}

/// Walks in drawing order. A blocker starts the layer afresh: what lies behind it cannot be reached.
void collect(Node& node, Layer& layer) {
    if (dynamic_cast<const TapBlocker*>(&node)) {
        layer = {.hasBlocker = true};
        return;
    }
    if (!node.isVisible || node.alpha <= 0 || &node == navigation().frame.get()) return;
    // A picture that only swallows taps does nothing when pressed.
    if (Button* button = buttonOf(&node);
        button && button->cbAction && !button->disabled && button->isListening() && isOnScreen(node))
        layer.buttons.emplace_back(button);
    if (const Group* group = node.asGroup())
        for (const Ref<Node>& child : std::vector(group->children())) collect(*child, layer);
}

/// The buttons that the player can reach now. None while a level is played with nothing over it: its keys
/// walk the hero then.
std::vector<Ref<Button>> reachable() {
    Layer layer;
    collect(*stage(), layer);
    if (util::state().giocando && !layer.hasBlocker) return {};
    return layer.buttons;
}

bool isReachable(const Button* button, const std::vector<Ref<Button>>& buttons) {
    return button &&
           std::ranges::any_of(buttons, [button](const Ref<Button>& each) { return each == button; });
}

void dropFrame() {
    Navigation& state = navigation();
    state.target = nullptr;
    if (state.frame) state.frame->remove();
    state.frame = nullptr;
    if (state.follower) frameEvents().enterFrame.remove(std::exchange(state.follower, 0));
}

void placeFrame() {
    Navigation& state = navigation();
    const Bounds box = state.target->node()->contentBounds();
    state.frame->setPosition(box.centre());
    state.frame->setSize(box.width() + 2 * kFramePadding, box.height() + 2 * kFramePadding);
    state.frame->toFront();
}

/// Keeps the frame on the button as it moves, and takes it away when the button can no longer be reached.
void follow() {
    Navigation& state = navigation();
    if (!isReachable(state.target.get(), reachable())) return dropFrame();
    placeFrame();
}

void light(Button* button, bool byMouse = false) {
    Navigation& state = navigation();
    if (!button) return dropFrame();
    state.target = button;
    state.isByMouse = byMouse;
    if (!state.frame) {
        state.frame = newRect(nullptr, 0, 0, 1, 1, kBlack.withAlpha(0));
        state.frame->setStroke(theme::kHighlight, kFrameWidth);
        state.follower = frameEvents().enterFrame.add(follow);
    }
    placeFrame();
}

Vec2 centreOf(const Button& button) {
    return button.node()->contentBounds().centre();
}

/// The nearest button that lies that way from the lit one, or the first of all when none is lit.
Button* towards(const std::vector<Ref<Button>>& buttons, Vec2 way) {
    Button* from = navigation().target.get();
    if (!isReachable(from, buttons)) return buttons.front().get();
    const Vec2 start = centreOf(*from);
    Button* best = nullptr;
    double bestScore = 0;
    for (const Ref<Button>& button : buttons) {
        const Vec2 offset = centreOf(*button) - start;
        const double ahead = offset.x * way.x + offset.y * way.y;
        const double across = std::abs(offset.x * way.y - offset.y * way.x);
        if (button == from || ahead <= 0) continue;
        const double score = ahead + kAcrossWeight * across;
        if (!best || score < bestScore) best = button.get(), bestScore = score;
    }
    return best ? best : from;
}

/// The next in reading order, round to the first.
Button* next(std::vector<Ref<Button>> buttons) {
    std::ranges::stable_sort(buttons, [](const Ref<Button>& a, const Ref<Button>& b) {
        const Bounds boxA = a->node()->contentBounds(), boxB = b->node()->contentBounds();
        if (std::abs(boxA.yMin - boxB.yMin) > kRowTolerance) return boxA.yMin < boxB.yMin;
        return boxA.xMin < boxB.xMin;
    });
    const Button* target = navigation().target.get();
    const auto lit =
        std::ranges::find_if(buttons, [target](const Ref<Button>& button) { return button == target; });
    if (lit == buttons.end() || lit + 1 == buttons.end()) return buttons.front().get();
    return (lit + 1)->get();
}

std::optional<Vec2> wayOf(std::string_view key) {
    if (key == "up") return Vec2{0, -1};
    if (key == "down") return Vec2{0, 1};
    if (key == "left") return Vec2{-1, 0};
    if (key == "right") return Vec2{1, 0};
    return std::nullopt;
}

bool onKey(const KeyEvent& event) {
    if (event.ignore || event.phase != KeyPhase::down) return false;
    const bool isPress = event.keyName == "enter" || event.keyName == "space";
    const auto way = wayOf(event.keyName);
    if (!isPress && !way && event.keyName != "tab") return false;
    const std::vector<Ref<Button>> buttons = reachable();
    if (buttons.empty()) return false;

    if (!isPress) {
        light(way ? towards(buttons, *way) : next(buttons));
        return true;
    }
    const Ref<Button> lit = navigation().target;
    if (!isReachable(lit.get(), buttons)) return false;
    lit->click({.phase = TouchPhase::ended, .target = lit->node()});
    return true;
}

void onHover(Vec2 at) {
    // In play with nothing over the level, the mouse aims: no need to look through its many objects.
    const util::State& mode = util::state();
    if (mode.giocando && !mode.isPaused && !mode.isCongelato && !navigation().target) return;
    const std::vector<Ref<Button>> buttons = reachable();
    // The frontmost, as the touch would find it.
    const auto under = std::ranges::find_if(
        buttons.rbegin(), buttons.rend(),
        [at](const Ref<Button>& button) { return button->node()->contentBounds().contains(at); });
    if (under != buttons.rend()) return light(under->get(), true);
    if (navigation().isByMouse) dropFrame();
}

}  // namespace

void listen() {
    if (std::exchange(navigation().isListening, true)) return;
    inputEvents().key.add(onKey);
    inputEvents().hover.add(onHover);
}

}  // namespace mirefall::keyboardNavigation
