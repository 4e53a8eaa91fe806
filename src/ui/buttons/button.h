// Makes any node a button: `createButton(icon, [this] { open(); })`.
#pragma once

#include <type_traits>

#include "platform/display/node.h"
#include "platform/input/scrollView.h"

namespace mirefall {

/// A function that takes the `TouchEvent`, or one that takes nothing.
struct TouchAction : Hook<void(const TouchEvent&)> {
    TouchAction() = default;
    TouchAction(std::nullptr_t) {}
    TouchAction(Hook hook) : Hook(std::move(hook)) {}
    // Spelt out rather than inherited, which clang does not do for constrained templates.
    template <class F>
    requires(std::is_invocable_v<F&, const TouchEvent&> && !std::is_base_of_v<Hook, F>)
        TouchAction(F function)
        : Hook(std::move(function)) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, const TouchEvent&>) TouchAction(F function) {
        if constexpr (std::is_same_v<F, Action>)
            if (!function) return;
        Hook::operator=([function = std::move(function)](const TouchEvent&) mutable { function(); });
    }
};

/// What makes a node a button. The node keeps it alive, and its hooks go when the node is removed.
class Button : public RefCounted {
public:
    Button(Node* node, TouchAction action, bool noColors, ScrollView* scrollView);

    /// Null once the node is removed.
    Node* node() const { return node_; }
    /// Whether it takes a touch now.
    bool isListening() const;
    /// Does what a release does: the action with its sound and vibration, or the disabled sound.
    void click(TouchEvent event = {});

    TouchAction cbAction;
    Ref<ScrollView> scrollView;  ///< Takes over a touch that moves too far.
    Action onCustomTouchBegan, onCustomTouchEnded;
    Action onPressing;

    bool disabled = false;  ///< A release only plays the disabled sound, and runs `onDisabledClick`.
    Action onDisabledClick;
    bool isMuted = false;
    bool noClickPause = false;                    ///< It does not rest after a click.
    bool paused = false, sospendiAzione = false;  ///< Either makes it ignore touches.
    bool isPressed = false, isFocused = false;

    // Read by `KeySelector`.
    bool suppressCbAction = false;
    Action customNoLight;  ///< Recolours it when it loses the highlight, in place of white.
    Action onUnselected;

private:
    friend Ref<Button> createButton(Node*, TouchAction, bool, ScrollView*);

    void handle(const TouchEvent& event);
    void letGo();
    void animateScale(double from, double to);
    void onTouchEnded();
    void detach();

    Ref<Node> node_;
    bool noColors_;
    bool isGrowing_ = false;  ///< Away from its rest size, which is `restScale_`.
    double restScale_ = 1;
    Millis restsUntil_{};
    ListenerId touchListener_ = 0;
};

/// As `noColors`: the button does not grow while pressed, and so keeps whatever scale it has.
inline constexpr bool kNoGrow = true;

/// On a node that is a button already, the new button replaces the old one.
Ref<Button> createButton(Node* node, TouchAction cbAction, bool noColors = false,
                         ScrollView* scrollView = nullptr);
/// Null when the node is no button, or was removed.
Button* buttonOf(const Node* node);
/// Lets buttons react again at once after one has acted.
void resetButtonsCooldown();

}  // namespace mirefall
