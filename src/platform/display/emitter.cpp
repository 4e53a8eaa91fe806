#include "platform/display/emitter.h"

#include <algorithm>
#include <random>

#include "platform/core/runState.h"
#include "platform/render/quads.h"
#include "platform/time/clock.h"

namespace mirefall {
namespace {

constexpr double kStepSeconds = kFrameTime / 1s;

}  // namespace

struct Emitter::Particle {
    Vec2 origin;  // Where the emitter was in its absolute space.
    Vec2 offset, velocity;
    double age = 0, lifespan = 0;
    double startSize = 0, finishSize = 0, startRotation = 0, finishRotation = 0;
    Color startColor, finishColor;
};

/// Steps every emitter once the frame's moves are done.
struct ParticleSystem {
    ParticleSystem() {
        frameEvents().lateUpdate.add(lifetime.guard([this] {
            std::erase_if(emitters, [](const Ref<Emitter>& emitter) { return emitter->isRemoved(); });
            for (const Ref<Emitter>& emitter : emitters) emitter->step();
        }));
    }

    /// Particles have a generator of their own, so that how the game looks never changes how it plays.
    double vary(double value, double variance) {
        if (variance == 0) return value;
        return value + variance * (2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1);
    }

    std::vector<Ref<Emitter>> emitters;
    std::vector<Quad> quads;
    std::minstd_rand random;
    Lifetime lifetime;
};

Emitter::Emitter(EmitterParams parameters, Ref<Texture> texture)
    : params(std::move(parameters)), texture_(std::move(texture)) {
    runState<ParticleSystem>().emitters.emplace_back(this);
}

Emitter::~Emitter() = default;

void Emitter::dispose() {
    state_ = EmitterState::stopped;
    space_ = nullptr;
    texture_ = nullptr;
    particles_ = std::vector<Particle>();
}

void Emitter::start() {
    if (isRemoved()) return;
    if (state_ != EmitterState::paused) elapsed_ = 0;
    if (state_ == EmitterState::stopped) owed_ = 1;
    state_ = EmitterState::playing;
}

void Emitter::stop() {
    state_ = EmitterState::stopped;
}

void Emitter::pause() {
    if (state_ == EmitterState::playing) state_ = EmitterState::paused;
}

int Emitter::particleCount() const {
    return static_cast<int>(particles_.size());
}

void Emitter::setAbsolutePosition(Group* space) {
    if (isRemoved() || space == space_) return;
    space_ = space;
    particles_.clear();
}

void Emitter::step() {
    if (state_ == EmitterState::paused) return;
    if (space_ && space_->isRemoved()) setAbsolutePosition(nullptr);
    if (!particles_.empty()) moveParticles();
    if (state_ == EmitterState::playing) emit();
}

void Emitter::moveParticles() {
    const Vec2 gravity{params.gravityx, params.gravityy};
    const bool isSwirled = params.radialAcceleration != 0 || params.tangentialAcceleration != 0;
    for (Particle& particle : particles_) {
        Vec2 acceleration = gravity;
        if (const double distance = isSwirled ? particle.offset.length() : 0; distance > 0) {
            const Vec2 outward = particle.offset / distance;
            acceleration += outward * params.radialAcceleration +
                            Vec2{-outward.y, outward.x} * params.tangentialAcceleration;
        }
        particle.velocity += acceleration * kStepSeconds;
        particle.offset += particle.velocity * kStepSeconds;
        particle.age += kStepSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

void Emitter::emit() {
    const bool isEndless = params.duration < 0;
    const double period =
        isEndless ? params.particleLifespan : std::min(params.particleLifespan, params.duration);
    const int room = std::max(0, params.maxParticles - particleCount());
    const double rate = params.maxParticles / std::max(period, kStepSeconds);
    owed_ = std::min(owed_ + rate * kStepSeconds, std::max(1.0, static_cast<double>(room)));

    if (const int count = std::min(room, static_cast<int>(owed_)); count > 0) {
        Vec2 origin = position();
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
        const std::optional<Matrix> fromScreen = worldMatrix().inverse();
        if (!fromScreen) return;
        fromSpace = *fromScreen * space_->worldMatrix();
    }
    std::vector<Quad>& quads = runState<ParticleSystem>().quads;
    quads.clear();
    for (const Particle& p : particles_) {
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
