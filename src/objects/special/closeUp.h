// The full-screen close-up that special interactions open over a frozen level: one frame for all of them.
#pragma once

#include <optional>
#include <string_view>

#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "ui/buttons/menuButton.h"
#include "world/entity.h"

namespace mirefall {

/// Its group lies in the level's choice layer with its origin at the middle of the screen, so children are
/// placed by their offset from there and the whole close-up can be zoomed about it.
class CloseUp {
public:
    static constexpr Vec2 kExitAt{screen::maxX - 120, screen::maxY - 50};
    static constexpr double kButtonWidth = 180;

    /// Freezes the level, hides the stick and lays a touch blocker over the screen. Closes one still open.
    void open();
    /// Removes it, thaws the level and shows the stick again. Harmless when it is not open.
    void close();
    bool isOpen() const { return isLive(group_); }
    Group* group() const { return group_; }

    /// A picture of "lib/img/" (`path` without ".png"), at `offset` from the middle of the screen.
    Ref<Picture> add(std::string_view path, Vec2 offset = {}, double scale = 2);
    /// A picture stretched to the screen's height, keeping its proportions.
    Ref<Picture> addFillingHeight(std::string_view path, Vec2 offset = {});
    /// Dark fades round the edges of `picture`, which lies at the middle.
    void darkenEdges(const Node& picture);

    /// A menu button at a place on the screen.
    Ref<MenuButton> addButton(int textId, TouchAction action, Vec2 at);
    /// The exit button: it closes the close-up, then runs `onExit`.
    Ref<MenuButton> addExit(Action onExit = {}, Vec2 at = kExitAt);

private:
    Ref<Group> group_;
};

/// Takes away the object's action for good.
void clearAction(Entity& object);

}  // namespace mirefall
