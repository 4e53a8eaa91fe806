// One pull of a trigger, and the steps from which each gun's way of firing is made.
#pragma once

#include <string_view>

#include "platform/display/shapes.h"
#include "platform/time/transition.h"
#include "weapons/guns/gun.h"
#include "world/entity.h"

namespace mirefall::armeria {

/// Above the hero's feet: where flames and sparks start, and where bullets do.
inline constexpr double kMuzzleHeight = 30, kBarrelHeight = 25;
inline constexpr std::string_view kBulletPicture = "lib/img/oggetti/proiettile.png";

/// What follows from a shot keeps a copy, and so its target, wherever the player aims next.
struct Shot {
    Gun& gun;
    Target target;

    /// The target when it is a zombie, else null.
    Entity* zombie() const;
    /// The target's place, raised by `height` unless it is small.
    Vec2 aimPoint(double height) const;
    /// A millisecond for each unit across and each in depth.
    Millis flightTime() const;

    /// Damages the target, and sets off one that is about to explode; false when it could do neither.
    bool hit() const;
    void hitWithSound() const;
    void playReport(double volume = 0.5) const;
    /// Sends a new picture from the barrel by `flight`, which gets its time here, and removes it on arrival.
    void launch(Shape* missile, Tween flight, Action onArrival) const;
    /// A bullet that hits when it arrives.
    Ref<Shape> bullet(Color tint = kWhite, std::string_view picture = kBulletPicture) const;
};

Vec2 aboveHero(double height);
/// The rotation of something at `from` that points at `to`.
double angleTo(Vec2 from, Vec2 to);
void ejectCasing(Color tint = kWhite, Vec2 scale = {1, 1});
/// An unseen spot that can burn, and lights what touches it.
Entity& makeBurningPoint(Vec2 place, int seconds, double halfWidth = 10);
/// Puts its fire out in three seconds.
void putOutLater(Entity& burning);

/// Fires in the way of the shot's gun.
void fire(const Shot& shot);

// fireGuns.cpp
void fireFlamethrower(const Shot& shot);
void fireLaser(const Shot& shot);
void fireProtonGun(const Shot& shot);

}  // namespace mirefall::armeria
