// What the six chapter backdrops share: the life cycle of their layers and the pieces they are built of.
// Positions are offsets from the screen's centre unless a comment says otherwise.
#pragma once

#include <string_view>

#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "menu/scenario.h"
#include "platform/time/timer.h"

namespace mirefall::backdrop {

/// A backdrop of a fixed number of layers. `init` and `free` follow the same steps in every chapter; the
/// chapter fills its layers in `build`.
class Layered : public Scenario {
public:
    Layered(int title, double heroScale, int layerCount, Color boxTint);

    void init(Group* mainGrp) final;
    void free() final;

    Timer tmr;  ///< Only chapter 2's crawling hand runs on it.

protected:
    /// Layer `n`, counted from 1 at the back.
    Group* layer(int n) const { return gruppi.at(static_cast<std::size_t>(n - 1)).get(); }
    virtual void build() = 0;
    /// Runs in `free` before the group goes.
    virtual void teardown() {}

private:
    /// Stops the timer and the listeners and removes the picture.
    void release();

    int layerCount_;
    Color boxTint_;
};

/// Whether that level of the story is completed, with any number of stars.
bool done(int chapter, int level);

inline constexpr Color kShadowGrey = Color::grey(0.5);
/// The friends stand in front, a little larger than life.
inline constexpr double kFriendScale = 1.5;
/// The ragged strip of verge and road that the outdoor chapters stand on.
inline constexpr std::string_view kVerge = "lib/img/scenes/menu/2/bg2.png";

// Everything below lies at (x, y) from the screen's centre and is inserted on top of `grp`.

/// A rectangle the screen's size plus 50 both ways.
Ref<Shape> fullScreen(Group* grp, Color color);
/// The same, tiled with `path`.
Ref<Shape> fullScreen(Group* grp, std::string_view path, Vec2 tile);
/// A gradient from `top` down to `bottom` over the whole screen, or over its upper half.
Ref<Shape> sky(Group* grp, Color top, Color bottom, bool upperHalfOnly = false);
/// A band of the screen's width plus 50 whose bottom edge is at `bottom`, tiled with `path`.
Ref<Shape> band(Group* grp, std::string_view path, double bottom, double height, Vec2 tile);
/// A band whose top edge is at `top`; it grows downwards when it is scaled.
Ref<Shape> bandFrom(Group* grp, std::string_view path, double top, double height, Vec2 tile);
/// A floor below `top` whose near corners reach `spread` outwards, seen in perspective.
Ref<Shape> floorBelow(Group* grp, std::string_view path, double top, double height, Vec2 tile, double spread);
/// A ceiling above `bottom` whose near (top) corners reach `spread` outwards.
Ref<Shape> ceilingAbove(Group* grp, std::string_view path, double bottom, double height, Vec2 tile,
                        double spread);
/// The vignette at the given scale of a half-screen picture.
Ref<Picture> darkness(Group* grp, double scaleX = 2, double scaleY = 2);

Ref<Picture> picture(Group* grp, std::string_view path, double x, double y, double scale = 1);
/// A picture that stands with its bottom edge at `y`.
Ref<Picture> standing(Group* grp, std::string_view path, double x, double y, double scale = 1);

struct Pose {
    double scale = 1;
    bool flip = false;
    bool grey = false;  ///< In shadow.
};
/// A figure whose feet are at (x, y). `dataName` is its catalogue entry, when that is not the file's name.
Ref<SmartSprite> figure(Group* grp, std::string_view sheet, std::string_view seq, double x, double y,
                        Pose pose = {}, std::string_view dataName = {});
/// A zombie that walks once from `fromX` to `toX` and stops there; it faces the way it goes.
Ref<SmartSprite> walker(Group* grp, std::string_view sheet, double fromX, double toX, double y, Millis time,
                        double scale = 1);
/// The fog that drifts over the whole screen.
Ref<Effect> fog(Group* grp);
/// A gradient over the whole screen whose alpha swings from `from` to the other end and back, for ever.
Ref<Shape> fadingSky(Group* grp, Color top, Color bottom, double from, Millis period);

}  // namespace mirefall::backdrop
