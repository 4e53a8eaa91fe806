// The priest: two to four burning crosses circle him, the healers of the level keep him whole, and from time
// to time six beams of light grow out of him until they sweep the room.
#include "base/assets/bundleReader.h"
#include "base/util/timers.h"
#include "figures/zombie/bossParts.h"
#include "figures/zombie/bosses.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

// One repeating timer calls Priest::tick, which moves the crosses, heals him and runs the beam
// attack from a single counter. The attack may begin from tick 200 and is cleared past 500, or as
// soon as he is knocked down. Crosses and beams are entities whose contacts go through meet, which
// filters them, and spend, which uses the object up. Death only spends the crosses and resets a
// few flags; the timer runs on until it has cleared the beams, then cancels itself.
constexpr double kLife = 50;
constexpr Color kGold{1, 0.84, 0.2}, kCrossGlow{1, 0.8, 0}, kCrossLight{1, 0.7, 0};
constexpr double kAuraRise = 30, kOrbitRise = 40, kBeamRise = 30;
// At 4 degrees a tick a full circle takes 90 ticks.
constexpr double kOrbitStep = 4;  ///< Degrees a tick.
constexpr double kBeamLength = 1000, kBeamThickness = 6, kBeamGrowth = 1.125, kBeamDrift = 0.1;
constexpr double kBeamAngles[] = {45, 90, 140, 200, 280, 300};
constexpr int kHealEarliest = 1000;  ///< Ticks between two heals.
constexpr int kBeamsFrom = 200, kBeamsUntil = 500;
constexpr double kBeamReach = 0.4;  ///< Of the screen, across and in depth.
constexpr Millis kLightDelay = 100ms, kSecondBlast = 1000ms, kDialogueDelay = 1000ms, kFlameLingers = 1000ms;
constexpr Millis kSpentGlowTime = 250ms;

}  // namespace

Priest::Priest(Group* grp) : Zombie(grp, "chr_prete", 0) {
    id = "chr_prete";
    vita = vitaMax = kLife;
    attackSeq1 = attackSeq2 = "attack";
    isUmano = apriPorte = possoCadere = strisciante = noOmbra = isBoss = true;
    aliasAnimation("walk", "walk2");
    personaggi::bossSize(*this);
    personaggi::ridiOgni(*this, "risataVandel");
    level().guaritoriRotti = 0;
    level().onGuaritoreRotto = [] {};

    // The light comes a little later than the priest, so he may have died in the meantime.
    util::makeTimer(kLightDelay, [this] {
        if (!morto) luce = lights::creaLuce({.color = kCrossLight, .scale = 2, .follower = this});
    });

    const Ref<Picture> aura = createNewImage(kSoftDot, x(), y() - kAuraRise, node()->parent());
    aura->setFillColor({1, 0.8, 0, 0.5});
    aura->blendMode = BlendMode::add;
    aura->isVisible = false;
    transition(aura,
               {.alpha = 0.25, .time = 2000ms, .easing = Easing::continuousLoop, .iterations = kForever});
    aura_ = aura;
    dipendenze.push_back({.node = aura});

    addCross(0, 50);
    addCross(180, 50);

    // While isGuaritoreInPiedi() holds, a hit is undone by refilling his life, so damage lasts
    // only once it no longer does.
    onColpito = [this] {
        for (const std::string_view sound : {"fasciVandel", "guarigione", "fasciVandel2"})
            soundMng::effetto(sound).free();
        if (personaggi::isGuaritoreInPiedi()) vita = vitaMax;
    };
    onMorto2 = [this] { onDeath(); };
    util::makeTimer(
        1ms, [this](TimerEvent event) { tick(event); }, kForever);
}

// The radii become 50, 75, 100 and 125. Index 1 is still the cross that started at 180 degrees,
// because spent crosses stay in the list. The new angles are starting points, not places relative
// to the crosses already under way.
void Priest::potenzia() {
    addCross(90, 100);
    addCross(270, 125);
    if (croci_.size() > 1) croci_[1].radius = 75;
}

void Priest::addCross(double angle, double radius) {
    const Ref<Picture> picture =
        createNewImage("lib/img/scenes/arredi/crocifissino.png", x(), y() - kOrbitRise, level().gruppoTetti);
    Entity& cross = level().make<Entity>(picture.get());
    cross.id = "coltello";
    cross.isProiettile = cross.noOmbra = true;
    cross.isOstacolo = false;
    // The body is needed for contacts only. meet, hooked up below, decides which of them count.
    cross.body().create({.shapes = {}, .filter = kHostileFilter, .isFixedRotation = true});
    cross.node()->onPreCollision.add(
        [this, &cross](const PreCollisionEvent& event) { meet(cross, event, true); });

    const double w = cross.width(), h = cross.height();
    // The fire is scaled to the picture: a cross of 20 by 30 gets variances of 10 and 15 and at
    // most 6 particles.
    const Ref<Effect> flame = createEffect(level().mainFrame, "fiammaIncendio",
                                           {{"sourcePositionVariancex", w * 0.5},
                                            {"sourcePositionVariancey", h * 0.5},
                                            {"maxParticles", w * h * 0.01},
                                            {"startColorRed", 0.35}});
    croci_.push_back({.entity = &cross, .flame = flame, .angle = angle, .radius = radius});
    ++crociAttive_;
    // Puts the new cross in its place at once. It also turns the others one step further, and a
    // cross added at 0 degrees first shows at 4.
    moveCrosses();
}

void Priest::tick(TimerEvent event) {
    ++counter_;
    aura_->setPosition(x(), y() - kAuraRise);
    aura_->isVisible = !morto && (isAttacking() || cicloAttacco);
    moveCrosses();
    if (crociAttive_ > 0) soundMng::effetto("croceVandel").playSingle();

    ++ricarica_;
    // Healing waits for more than 1000 ticks since the last one and for the quiet stretch before
    // tick 200, so it does not cut into a beam attack.
    if (personaggi::isGuaritoreInPiedi() && counter_ < kBeamsFrom && ricarica_ > kHealEarliest &&
        !isKnockedDown && !cicloAttacco && !morto && !isAttacking() && !ricaricando_) {
        play("prepareAttack");
        // counter_ goes on rising while ricaricando_ holds, because it is raised before the early
        // return below. Zeroing it at the end keeps the beams from following straight on the
        // healing.
        personaggi::guarisci(*this, kGold, ricaricando_, [this] { counter_ = ricarica_ = 0; });
    }
    if (ricaricando_) return;

    // A knockdown holds the counter at zero, so after getting up he needs another 200 ticks before
    // he can attack.
    if (counter_ > kBeamsUntil || isKnockedDown) {
        counter_ = 0;
        cicloAttacco = false;
        clearBeams();
        if (morto) return event.source.cancel();
    } else if (morto) {
        // A dead priest is sent to the clean-up: the next tick raises 500 to 501, which passes the
        // limit, clears the beams and cancels the timer.
        counter_ = kBeamsUntil;
    } else {
        growBeams();
    }

    if (morto || counter_ < kBeamsFrom || cicloAttacco) return;
    // An ordinary attack starts the wait over, so beams do not follow right after it.
    if (isAttacking()) {
        counter_ = 0;
        return;
    }
    // The hero must be within 0.4 of the screen to either side, 400 units on a width of 1000. The
    // counter goes on while he is out of reach, so an attack that starts at 450 has only 50 ticks
    // of growth before its beams are cleared.
    const Vec2 gap = hero().worldPosition() - position();
    if (!isTurning() && !isKnockedDown && std::abs(gap.x) < kBeamReach * screen::width &&
        std::abs(gap.y) < kBeamReach * screen::height)
        startBeamAttack();
}

void Priest::moveCrosses() {
    for (Orbiter& cross : croci_) {
        // spent is tested first, because a spent cross's entity is removed soon after and must not
        // be asked anything.
        if (cross.spent || !cross.entity->exists()) continue;
        cross.angle += kOrbitStep;
        const double r = radians(cross.angle);
        cross.entity->setPosition(
            {x() + std::cos(r) * cross.radius, y() - kOrbitRise + std::sin(r) * cross.radius});
        cross.flame->setPosition(cross.entity->x() + cross.entity->width() * 0.5, cross.entity->y());
    }
}

void Priest::startBeamAttack() {
    // Keeps tick from starting a second attack, and shows the aura, until the counter runs out or
    // he is knocked down.
    cicloAttacco = true;
    play("prepareAttack", [this] { play("keepAttacking"); });
    soundMng::effetto("fasciVandel").play(0.5);
    util::makeTimer(kSecondBlast, [this] {
        if (!morto && !isKnockedDown) soundMng::effetto("fasciVandel2").play(1);
    });
    for (const double angle : kBeamAngles) addBeam(angle);
}

void Priest::addBeam(double angle) {
    const Ref<Shape> rect = newRect(node()->parent(), x(), y() - kBeamRise, 0.1, kBeamThickness, kGold);
    // Repeating is switched on just for this paint, so the texture can tile along the beam, and
    // off again for whatever is painted next.
    ripetizioneTexture();
    assets().imagePaint(rect, "lib/img/scenes/pavimenti/pozza.png");
    ripetizioneTextureOff();
    rect->fill.scaleX = 1;
    rect->fill.scaleY = 20;
    rect->setFillColor(kGold);
    rect->blendMode = BlendMode::screen;
    // Anchored at its near end, the beam grows outwards from him and not to both sides.
    rect->anchorX = 0;
    rect->rotation = angle;
    Entity& beam = level().make<Entity>(rect.get());
    beam.id = "coltello";
    beam.isProiettile = beam.noOmbra = beam.ignoraArma = true;
    dipendenze.push_back({.node = rect, .cicciaSu = false});
    fasci_.push_back({.entity = &beam, .angle = angle});
}

void Priest::growBeams() {
    for (Beam& beam : fasci_) {
        if (!beam.entity->exists()) continue;
        Shape* rect = beam.entity->node()->asShape();
        if (beam.width < kBeamLength) {
            // The growth speeds up, since the step itself is multiplied: a step of 8 is followed
            // by one of 9.
            beam.unit *= kBeamGrowth;
            beam.width += beam.unit;
            rect->setSize(beam.width, kBeamThickness);
        } else if (!beam.hasBody) {
            // The body is made once, on the first tick after full length is reached. Until then a
            // beam is only a picture and can hit nothing.
            beam.hasBody = true;
            beam.entity->body().create({.shapes = {}, .filter = kHostileFilter, .isFixedRotation = true});
            beam.entity->node()->onPreCollision.add(
                [this, entity = beam.entity](const PreCollisionEvent& event) {
                    meet(*entity, event, false);
                });
        }
        beam.entity->setPosition({x(), y() - kBeamRise});
        rect->fill.x += kBeamDrift;
    }
}

void Priest::clearBeams() {
    for (Beam& beam : fasci_) {
        // The dependant is found through the entity's node, so this has to come before the entity
        // is removed.
        std::erase_if(dipendenze,
                      [&beam](const Dependant& part) { return part.node == beam.entity->node(); });
        beam.entity->remove();
    }
    fasci_.clear();
}

void Priest::meet(Entity& object, const PreCollisionEvent& event, bool isCross) {
    Entity* other = entityOf(event.other);
    const Arma* weapon = other ? other->asArma() : nullptr;
    // The hero counts for both kinds, a weapon only against a cross and only while in use. Other
    // contacts are disabled, so they have no physical effect.
    const bool counts = other && (other->isPersonaggioPrincipale || (isCross && weapon && weapon->isUsing));
    if (!counts) return event.disable();
    const bool alreadySpent =
        isCross
            ? std::ranges::any_of(croci_, [&](const Orbiter& c) { return c.entity == &object && c.spent; })
            : std::ranges::any_of(fasci_, [&](const Beam& b) { return b.entity == &object && b.spent; });
    // A spent object can still report contacts, a cross until its removal and a beam until
    // clearBeams, and must not hurt twice.
    if (alreadySpent) return event.disable();
    spend(object, other, isCross);
}

void Priest::spend(Entity& object, Entity* touched, bool isCross) {
    // Kept in a local so that the flame can be put out after the loop.
    Ref<Effect> flame;
    if (isCross) {
        for (Orbiter& cross : croci_)
            if (cross.entity == &object) {
                cross.spent = true;
                flame = cross.flame;
            }
        // Only a cross lowers the count: the crosses' sound goes on while any still circles.
        --crociAttive_;
    } else {
        for (Beam& beam : fasci_)
            if (beam.entity == &object) beam.spent = true;
    }

    const Entity& above = touched ? *touched : object;
    const Ref<Picture> glow = createNewImage(kSoftDot, above.x(), above.y() - kBeamRise, node()->parent());
    glow->setFillColor(kCrossGlow);
    glow->setScale(0.1);
    glow->alpha = 0;
    Entity& shine = level().make<Entity>(glow.get());
    // The light follows the glow's entity, so the callback takes it away before the entity goes.
    shine.luce = lights::creaLuce({.color = kCrossLight, .scale = 2, .follower = &shine});
    transition(glow, {.scale = 2, .alpha = 1, .time = kSpentGlowTime, .easing = Easing::continuousLoop},
               [&shine] {
                   shine.rimuoviLuce();
                   shine.remove();
               });

    if (flame) {
        flame->stopEffect();
        util::makeTimer(kFlameLingers, [flame] { flame->remove(); });
    }
    if (touched && touched->isPersonaggioPrincipale) hero().colpito(nullptr);
    soundMng::effetto("fascioColpito").play();
    // Hidden at once but removed later. A beam stays in its list, spent and unseen, until
    // clearBeams.
    object.node()->isVisible = false;
    // Bodies may not go from inside the step that reported the contact.
    if (isCross) util::makeTimer(1ms, [&object] { object.remove(); });
}

void Priest::onDeath() {
    soundMng::effetto("croceVandel").free();
    soundMng::effetto("redivivi").play();
    if (Entity* dialogue = level().getOggetto("dialogo"))
        util::makeTimer(kDialogueDelay, [dialogue] { dialogue->picka(); });
    // Nobody is passed as touched, so the last crosses go out where they are without hurting the
    // hero. spend marks entries and leaves the list's length alone, so it can be called from this
    // loop.
    for (Orbiter& cross : croci_)
        if (!cross.spent && cross.entity->exists()) spend(*cross.entity, nullptr, true);
    aura_->isVisible = false;
    cicloAttacco = false;
    shiftaY = -20;
    if (Entity* spawner = level().getOggetto("matriceZombie")) spawner->invoke("pause");
}

bool Priest::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Priest> kMethods[] = {
        {"potenzia", [](Priest& self, const ScriptArgs&) { self.potenzia(); }},
    };
    // Priest's own script methods are tried first, then those of Zombie.
    return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
}

Enemy& personaggi::creaZombie_ulrico(Group* grp) {
    return level().make<Priest>(grp);
}

}  // namespace mirefall
