/*
 * Simulates particles in fixed steps and draws them as quads. One system for the run steps the
 * awake emitters on each late update: an emitter first moves and ages its particles, then gives
 * off new ones, and leaves the awake list when nothing is left to do. Starting an emitter, or
 * stopping it with particles left, puts it back. Drawing changes no particle; it blends each one's
 * start and finish values by its age.
 */
#include "platform/display/emitter.h"

#include <algorithm>
#include <random>

#include "platform/core/runState.h"
#include "platform/render/quads.h"
#include "platform/time/clock.h"

namespace mirefall {
namespace {

// Dividing two durations gives a plain number, here 1/60.
constexpr double kStepSeconds = kFrameTime / 1s;

}  // namespace

// The birth point and the travel since then are kept apart, because the origin may be in another
// space while the offset is always in the emitter's own.
struct Emitter::Particle {
    Vec2 origin;  // Where the emitter was in its absolute space.
    Vec2 offset, velocity;
    double age = 0, lifespan = 0;
    double startSize = 0, finishSize = 0, startRotation = 0, finishRotation = 0;
    Color startColor, finishColor;
};

/// Steps the emitters once the frame's moves are done, in the order they were made.
struct ParticleSystem {
    ParticleSystem() {
        frameEvents().lateUpdate.add(lifetime.guard([this] { step(); }));
    }

    void step() {
        // The awake list goes first: it holds bare pointers, and dropping the references in
        // `emitters` may destroy what they point to.
        if (std::exchange(anyRemoved, false)) {
            std::erase_if(awake, [](const Emitter* emitter) { return emitter->isRemoved(); });
            std::erase_if(emitters, [](const Ref<Emitter>& emitter) { return emitter->isRemoved(); });
        }
        // A step may end in `stop`, which calls `wake`. The emitter's flag is still set then, so
        // nothing is inserted into the list during this walk.
        for (Emitter* emitter : awake) emitter->step();
        // The flag is renewed in the same pass that removes, so it always agrees with membership
        // of the list.
        std::erase_if(awake, [](Emitter* emitter) { return !(emitter->isAwake_ = emitter->hasWork()); });
    }

    /// Has an emitter stepped again from the next step on, in its place among those made before and after it.
    void wake(Emitter* emitter) {
        if (std::exchange(emitter->isAwake_, true)) return;
        // Keeps the list sorted by serial: waking 2 among 1 and 4 gives 1, 2, 4.
        awake.insert(std::ranges::upper_bound(awake, emitter->serial_, {}, &Emitter::serial_), emitter);
    }

    /// Particles have a generator of their own, so that how the game looks never changes how it plays.
    double vary(double value, double variance) {
        // Spreads evenly, so 10 with a variance of 2 gives 8 to 12. Without a variance no random
        // number is drawn.
        if (variance == 0) return value;
        return value + variance * (2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1);
    }

    std::vector<Ref<Emitter>> emitters;  ///< Every one that is not removed, which this keeps alive.
    /// Those that are playing, or stopped with particles still alive, made first first. A figure carries a
    /// stopped emitter for its blood, and the crowd's would otherwise be looked at on every frame for
    /// nothing. One joins when it starts, or when it stops from a pause with particles left, and leaves when
    /// its step finds nothing left to do.
    std::vector<Emitter*> awake;
    int made = 0;
    bool anyRemoved = false;
    // Scratch space shared by every emitter's `draw`, so its memory is reused; the contents last
    // for one call.
    std::vector<Quad> quads;
    // Seeded by default, so each run begins with the same sequence.
    std::minstd_rand random;
    Lifetime lifetime;
};

Emitter::Emitter(EmitterParams parameters, Ref<Texture> texture)
    : params(std::move(parameters)), texture_(std::move(texture)) {
    ParticleSystem& system = runState<ParticleSystem>();
    // The serial must be set before `wake`, which sorts by it.
    serial_ = system.made++;
    system.emitters.emplace_back(this);
    system.wake(this);
}

Emitter::~Emitter() = default;

void Emitter::dispose() {
    // Only a flag is set, since the lists may be in the middle of a walk; the next step clears
    // them. Asking for the existing state avoids making a new system while the run is ending.
    if (ParticleSystem* system = existingRunState<ParticleSystem>()) system->anyRemoved = true;
    state_ = EmitterState::stopped;
    space_ = nullptr;
    texture_ = nullptr;
    // Assigning a new vector gives the memory back, which `clear` would not.
    particles_ = std::vector<Particle>();
}

void Emitter::start() {
    if (isRemoved()) return;
    // From a pause the elapsed time is kept. From a stop one particle is due at once, while a
    // restart during play leaves the amount owed as it was.
    if (state_ != EmitterState::paused) elapsed_ = 0;
    if (state_ == EmitterState::stopped) owed_ = 1;
    state_ = EmitterState::playing;
    runState<ParticleSystem>().wake(this);
}

void Emitter::stop() {
    state_ = EmitterState::stopped;
    if (!particles_.empty()) runState<ParticleSystem>().wake(this);
}

void Emitter::pause() {
    if (state_ == EmitterState::playing) state_ = EmitterState::paused;
}

bool Emitter::hasWork() const {
    return state_ == EmitterState::playing || (state_ == EmitterState::stopped && !particles_.empty());
}

int Emitter::particleCount() const {
    return static_cast<int>(particles_.size());
}

void Emitter::setAbsolutePosition(Group* space) {
    if (isRemoved() || space == space_) return;
    space_ = space;
    // The old origins are coordinates in the old space and would mean other places in the new one.
    particles_.clear();
}

void Emitter::step() {
    if (state_ == EmitterState::paused) return;
    if (space_ && space_->isRemoved()) setAbsolutePosition(nullptr);
    // Moving comes before emitting, so a new particle is first drawn at age 0, where it was born.
    if (!particles_.empty()) moveParticles();
    if (state_ == EmitterState::playing) emit();
}

void Emitter::moveParticles() {
    const Vec2 gravity{params.gravityx, params.gravityy};
    const bool isSwirled = params.radialAcceleration != 0 || params.tangentialAcceleration != 0;
    for (Particle& particle : particles_) {
        Vec2 acceleration = gravity;
        // The length is worked out only when it is needed, and a particle exactly at its origin
        // has no outward direction to divide for.
        if (const double distance = isSwirled ? particle.offset.length() : 0; distance > 0) {
            const Vec2 outward = particle.offset / distance;
            // The tangent is the outward direction turned by a quarter: (1, 0) becomes (0, 1),
            // clockwise with y downward.
            acceleration += outward * params.radialAcceleration +
                            Vec2{-outward.y, outward.x} * params.tangentialAcceleration;
        }
        // Velocity changes before the offset, so each step already moves at the new speed.
        particle.velocity += acceleration * kStepSeconds;
        particle.offset += particle.velocity * kStepSeconds;
        particle.age += kStepSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

void Emitter::emit() {
    const bool isEndless = params.duration < 0;
    // With 20 particles, a lifespan of 1 and a duration of 0.5, the period is 0.5 and the rate 40
    // a second.
    const double period =
        isEndless ? params.particleLifespan : std::min(params.particleLifespan, params.duration);
    const int room = std::max(0, params.maxParticles - particleCount());
    // The lower bound keeps a zero period from dividing by zero: all the particles then fall due
    // in one step.
    const double rate = params.maxParticles / std::max(period, kStepSeconds);
    // Fractions carry over: at 20 a second each step adds a third, so one is born about every
    // third step. The cap keeps time spent without room from building up a later burst.
    owed_ = std::min(owed_ + rate * kStepSeconds, std::max(1.0, static_cast<double>(room)));

    if (const int count = std::min(room, static_cast<int>(owed_)); count > 0) {
        Vec2 origin = position();
        // The emitter's position is already in its parent's space, so only another space needs
        // converting.
        if (space_ && space_ != parent()) origin = space_->contentToLocal(localToContent());
        for (int i = 0; i < count; ++i) particles_.push_back(newParticle(origin));
        owed_ -= count;
    }
    elapsed_ += kStepSeconds;
    if (!isEndless && elapsed_ >= params.duration) stop();
}

Emitter::Particle Emitter::newParticle(Vec2 origin) const {
    ParticleSystem& system = runState<ParticleSystem>();
    const auto vary = [&](double value, double variance) { return system.vary(value, variance); };
    const EmitterParams& p = params;
    const double angle = radians(vary(p.angle, p.angleVariance));
    const double speed = vary(p.speed, p.speedVariance);
    // A lifespan of at least one step keeps `draw` from dividing by zero, and sizes cannot go
    // negative. Colours may leave 0 to 1 here, as they are clamped when drawn.
    return {
        .origin = origin,
        .offset = {vary(0, p.sourcePositionVariancex), vary(0, p.sourcePositionVariancey)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * speed,
        .lifespan = std::max(kStepSeconds, vary(p.particleLifespan, p.particleLifespanVariance)),
        .startSize = std::max(0.0, vary(p.startParticleSize, p.startParticleSizeVariance)),
        .finishSize = std::max(0.0, vary(p.finishParticleSize, p.finishParticleSizeVariance)),
        .startRotation = vary(p.startRotation, p.startRotationVariance),
        .finishRotation = vary(p.finishRotation, p.finishRotationVariance),
        .startColor = {vary(p.startColorRed, p.startColorVarianceRed),
                       vary(p.startColorGreen, p.startColorVarianceGreen),
                       vary(p.startColorBlue, p.startColorVarianceBlue),
                       vary(p.startColorAlpha, p.startColorVarianceAlpha)},
        .finishColor = {vary(p.finishColorRed, p.finishColorVarianceRed),
                        vary(p.finishColorGreen, p.finishColorVarianceGreen),
                        vary(p.finishColorBlue, p.finishColorVarianceBlue),
                        vary(p.finishColorAlpha, p.finishColorVarianceAlpha)},
    };
}

void Emitter::draw(Painter& painter, const Placement& placement) {
    if (particles_.empty()) return;
    // Without an absolute space every origin counts as the emitter's own.
    Matrix fromSpace = Matrix::scaling(0, 0);
    if (space_) {
        // An emitter scaled to nothing has no inverse, and nothing to show.
        const std::optional<Matrix> fromScreen = worldMatrix().inverse();
        if (!fromScreen) return;
        // Takes birth points into the emitter's present space. When it has moved 10 to the right,
        // an old origin lands 10 to the left, and the particle seems to stay put.
        fromSpace = *fromScreen * space_->worldMatrix();
    }
    std::vector<Quad>& quads = runState<ParticleSystem>().quads;
    quads.clear();
    for (const Particle& p : particles_) {
        // A size going from 4 to 8 is 5 after a quarter of the lifespan.
        const auto now = [t = p.age / p.lifespan](double from, double to) { return from + (to - from) * t; };
        const Color &from = p.startColor, &to = p.finishColor;
        quads.push_back(
            {.centre = fromSpace * p.origin + p.offset,
             .size = now(p.startSize, p.finishSize),
             .rotation = now(p.startRotation, p.finishRotation),
             .color = {now(from.r, to.r), now(from.g, to.g), now(from.b, to.b), now(from.a, to.a)}});
    }
    drawQuads(painter, placement, texture_, quads, params.blendFuncSource, params.blendFuncDestination);
}

}  // namespace mirefall
