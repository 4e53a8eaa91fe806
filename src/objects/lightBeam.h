// The light beams of the mould monster's lair, and the end of the story that they bring about.
#pragma once

#include <optional>
#include <vector>

#include "objects/ostacolo.h"

namespace mirefall::lightBeam {

/// What the beams have done to the level's target, "puntoLuce".
struct Target {
    /// The sources whose beam has reached it, each once; absent until a beam first meets a block.
    std::optional<std::vector<const Entity*>> goalCount;
    bool fatt = false;  ///< The finale has run.
};
/// The running level's.
Target& target();

/// The colour of a beam whose burn shift is `shift`: it goes towards red as the shift grows.
Color beamColour(Color base, double shift);
/// Draws one stretch of beam into `grp`: a thin line and a wide, fainter one.
void drawBeam(Group* grp, Vec2 from, Vec2 to, Color colour);

/// The closing scene that a source shows once the monster is gone.
class ClosingScene {
public:
    explicit ClosingScene(Ostacolo& source) : source_(source) {}

    /// The monster dies in the light, the sources go out and the screen fades to the scene.
    void finale(Color colour);
    /// The scene and its dialogue.
    void startVideo();
    /// Takes the scene away and lets the hero out.
    void freeVideo();

private:
    void build(Group* video);

    Ostacolo& source_;
    Ref<Group> video_;
};

}  // namespace mirefall::lightBeam
