// The darkness, the torch and the lights of the running level.
#pragma once

#include <optional>
#include <string>

#include "platform/display/shapes.h"
#include "world/record.h"

namespace mirefall {

class Entity;

/// The picture of most lights: white, fading out towards its edge.
inline constexpr std::string_view kSoftDot = "lib/img/oggetti/pixelTondo.png";
inline constexpr Vec2 kHeroGlowScale{3, 2};

struct LightDef {
    /// An offset from the screen centre; with a follower, only the first placement.
    double x = 0, y = 0;
    Color color;
    std::string img = "oggetti/pixelTondo";
    double scale = 1;
    std::optional<double> xScale, yScale;
    double rotation = 0;
    bool pulsa = false;
    double pulsaAlpha = 0;
    Millis pulsaTime = 3000ms;
    bool moschini = false, moschiniOnTop = false;

    /// A rectangle of repeated, drifting tiles in place of one picture.
    struct Tiled {
        double w = 0, h = 0, fillW = 0, fillH = 0;
        Vec2 movimento;
        double spin = 0;
    };
    std::optional<Tiled> tiled;

    Entity* follower = nullptr;

    /// Throws `LevelError` when a required key is missing.
    static LightDef from(const Record& entry);
};

class Light : public Shape {
public:
    using Shape::Shape;

    void rimuovi();
    /// When set, it overrules `isVisible` while the follower is near.
    std::optional<bool> visibilita;
    Entity* follower = nullptr;
    Vec2 home;  ///< Its place in the world while it follows nothing.
};

namespace lights {
/// Gives every entity of the level its body and builds the darkness and the lights asked for so far.
void init();
/// Builds a light at once; before `init` it only joins the list, and the result is null.
Ref<Light> creaLuce(LightDef def);
/// Makes a bare picture, such as a shot in flight, something that a light can follow: it counts as near the
/// hero wherever it goes, and lives as long as the level.
Entity& lightCarrier(Node* picture);
/// The level calls it on every frame; it works on every second.
void forzaCiclo();
void visoreNotturno(bool on);
void setBlackout(bool on);
bool isBlackout();
/// The hero's own glow.
Shape* luceSuperiore();
}  // namespace lights

}  // namespace mirefall
