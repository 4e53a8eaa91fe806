// Particle emitters. An effect file is a JSON object with the keys of `EmitterParams`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"

namespace mirefall {

/// Times are seconds, angles degrees. A variance spreads its value evenly to both sides.
struct EmitterParams {
    std::string textureFileName;
    int maxParticles = 20;
    double duration = -1;  ///< How long it emits; -1 for ever.
    double particleLifespan = 1, particleLifespanVariance = 0;
    double angle = -90, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    double sourcePositionVariancex = 0, sourcePositionVariancey = 0;
    double gravityx = 0, gravityy = 0;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    double startParticleSize = 4, startParticleSizeVariance = 0;
    double finishParticleSize = 4, finishParticleSizeVariance = 0;
    double startRotation = 0, startRotationVariance = 0, finishRotation = 0, finishRotationVariance = 0;
    double startColorRed = 1, startColorGreen = 1, startColorBlue = 1, startColorAlpha = 1;
    double startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0,
           startColorVarianceAlpha = 0;
    double finishColorRed = 1, finishColorGreen = 1, finishColorBlue = 1, finishColorAlpha = 0;
    double finishColorVarianceRed = 0, finishColorVarianceGreen = 0, finishColorVarianceBlue = 0,
           finishColorVarianceAlpha = 0;
    int blendFuncSource = 770, blendFuncDestination = 771;  ///< GL's numbers.

    /// Sets a numeric key by its name in the file; false when there is no such key.
    bool set(std::string_view key, double value);
    /// Nothing when the text is not a JSON object.
    static std::optional<EmitterParams> parse(std::string_view json);
};

enum class EmitterState { playing, paused, stopped };

/// Starts when it is made. It gives off `maxParticles` over one lifespan, or over its whole duration when
/// that is shorter. Directions, gravity and sizes are in its own space, so they turn and scale with it.
class Emitter : public Node {
public:
    Emitter(EmitterParams params, Ref<Texture> texture);
    ~Emitter() override;

    /// Goes on after a pause; otherwise its duration begins afresh.
    void start();
    /// Live particles finish.
    void stop();
    void pause();
    EmitterState state() const { return state_; }
    int particleCount() const;
    /// Particles stay where they were born in `space` when the emitter moves; with null they move along.
    void setAbsolutePosition(Group* space);

    /// Changes count for particles born from now on.
    EmitterParams params;

    void draw(Painter& painter, const Placement& placement) override;
    Emitter* asEmitter() override { return this; }

protected:
    void dispose() override;

private:
    friend struct ParticleSystem;
    struct Particle;

    void step();
    /// Whether a step would do anything: a paused one waits, and a stopped one without particles rests.
    bool hasWork() const;
    void moveParticles();
    void emit();
    Particle newParticle(Vec2 origin) const;

    Ref<Texture> texture_;
    Ref<Group> space_;
    std::vector<Particle> particles_;
    EmitterState state_ = EmitterState::playing;
    double elapsed_ = 0;
    double owed_ = 1;  ///< Particles due; the first comes at once.
    int serial_ = 0;   ///< The order in which emitters were made, and are stepped.
    bool isAwake_ = false;
};

}  // namespace mirefall
