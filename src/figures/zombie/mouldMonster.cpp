// The mould monster, what the child really is: shown dying beside the hero, then awake, it hunts him with
// paralysing tentacles, burrows and comes up under him, calls creatures and heals, throws acid and leaves
// mould behind. No hit can kill it; only its level's finale calls `uccidi`.
#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "figures/zombie/bosses.h"
#include "figures/zombie/spit.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kLife = 99999999, kReach = 100, kGripReach = 120, kFarAway = 300;
// The trail's 30 branches at 50 ms each make a burrowing last about a second and a half.
constexpr int kTentacles = 8, kLashes = 3, kTrailLength = 30, kVolley = 5;
// These count calls of ciclo, one a frame, and not milliseconds.
constexpr int kBurrowEvery = 500, kSpawnEvery = 3000, kVolleyEvery = 2000, kMoundEvery = 1000,
              kStainEvery = 30;
constexpr Vec2 kTentaclesAt{-5, -35}, kHeroBeside{-70, 50};
constexpr double kBallRise = 175, kBallSpeed = 250, kBranchSize = 50;
constexpr Millis kGripDelay = 1000ms, kBallLife = 5000ms, kMoundLife = 10000ms, kMoundFade = 3000ms;
constexpr std::string_view kUpright[] = {"walk",  "sclera", "attack", "attack2", "stay1",
                                         "stay2", "stay3",  "stay4",  "stay5"};
constexpr int kCreatureClasses[] = {18, 19, 32, 40, 42};

// finito_ marks the first blow, hasBody_ that the ball has still to be cleared. The life timer and
// breakUp both take hasBody_ by exchange, so whichever comes second does nothing.
class AcidBall final : public Entity {
public:
    AcidBall(Zombie& boss, Vec2 from);

private:
    void meet(const PreCollisionEvent& event);
    Task breakUp();

    Zombie& boss_;
    Ref<Effect> acid_;
    bool finito_ = false, hasBody_ = true;
};

AcidBall::AcidBall(Zombie& boss, Vec2 from) : Entity(newGroup(boss.node()->parent()).get()), boss_(boss) {
    setPosition(from);
    acid_ = createEffect(node()->asGroup(), "acido", {{"duration", 4}});
    body().create(
        {.shapes = {BodyBox{.x = -5, .y = 0, .halfWidth = 3, .halfHeight = 3}}, .filter = kHostileFilter});
    isProiettile = noOmbra = isOggettoVicino = true;
    // The same id as the thrown kitchen knife, so code that tests the id treats both alike.
    id = "coltello";
    node()->toBack();
    luce = lights::creaLuce({.color = {0.27, 1, 0}, .scale = 1, .follower = this});
    node()->onPreCollision.add([this](const PreCollisionEvent& event) { meet(event); });
    personaggi::launch(*this, hero().worldPosition(), kBallSpeed);
    // A ball that strikes nothing clears itself after five seconds.
    util::makeTimer(kBallLife, [this] {
        if (!std::exchange(hasBody_, false)) return;
        rimuoviLuce();
        remove();
    });
}

// Weapons and other projectiles are let through as well, so the balls of a volley do not burst on
// one another. The first contact that counts ends the ball, and later ones are disabled.
void AcidBall::meet(const PreCollisionEvent& event) {
    const Entity* other = entityOf(event.other);
    if (!other || other->attraversabile || other == &boss_ || other->isArma || other->isProiettile)
        return event.disable();
    if (std::exchange(finito_, true)) return event.disable();
    if (other->isPersonaggioPrincipale) hero().colpito(nullptr);
    node()->isVisible = false;
    breakUp();
}

Task AcidBall::breakUp() {
    const Vec2 line = hero().worldPosition() - boss_.position();
    // Scales the line from boss to hero to the ball's speed: (30, 40) has length 50, so the factor
    // is 5 and the velocity (150, 200). A zero line is skipped, as it would divide by zero.
    if (line != Vec2{}) body().setLinearVelocity(line * (kBallSpeed / line.length()));
    co_await util::makeTimer(50ms);
    if (!std::exchange(hasBody_, false)) co_return;
    acid_->stopEffect();
    rimuoviLuce();
    rimuoviBody();
    remove();
}

// Lies in the level's floor group and not under the boss, so it stays put when the boss moves. It
// starts transparent, and the caller has to fade it in.
Ref<Shape> newBranch(Vec2 at, double rotation) {
    const Ref<Shape> branch =
        newRect(level().gruppoPavimentoImpermeabile, at.x, at.y, kBranchSize, kBranchSize);
    assets().imagePaint(branch, "lib/img/scenes/arredi/muffaRamo.png");
    branch->rotation = rotation;
    branch->alpha = 0;
    return branch;
}

// Scripts lead it through its stages: hidden, dying beside the hero, awake. Once awake, ciclo runs
// each frame and starts the attacks, the longer of which are tasks that go on beside it. The flags
// distratto, morto and burrowing_ are what hold that cycle back.
class MouldMonster final : public Zombie {
public:
    explicit MouldMonster(Group* grp);

    void sposta();
    void inizializza();
    void sparisci();
    void sbuca(Action cb);
    void kill();

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    Task wake();
    void ciclo();
    Task burrow();
    void spawn();
    Task volley();
    void mound();
    void stain();
    void tentacles();
    void lash(SmartSprite& tentacle, bool wasUpright);
    bool isUpright() const { return util::isContained(kUpright, sprite()->currSeq()); }

    Ref<Group> growth_;
    Ref<Effect> spores_;
    std::vector<Ref<SmartSprite>> tentacles_;
    FrameEntryId cycle_ = 0;
    int tick_ = 0;
    bool burrowing_ = false, dieDone_ = false;
};

MouldMonster::MouldMonster(Group* grp) : Zombie(grp, "chr_bambinoMostro", 0) {
    isBoss = isGrosso = isUmano = sanoMode = true;
    maxSpeed = 3;
    suonoAttacco = "urloBambinoMostro";
    node()->isVisible = false;
    setIsSensor = noOmbra = distratto = true;
    body().setSensor(true);
    unitaDiScala = 2;
    shiftaY = -15;
    // riprendi and muori ask for these two names; here both lead to the attack animation.
    aliasAnimation("alzati", "attack");
    aliasAnimation("die", "attack");
    density = kLife;
    vita = vitaMax = kLife;
    piedi = BodyBox{.x = 0, .y = -15, .halfWidth = 20, .halfHeight = 10};
    creaCono(*this);
    areaAttenzione = {100, 100};

    // The growth is a sibling of the monster's node, not its child, so its parts do not take on
    // the monster's scale and must be moved to its position every frame.
    growth_ = newGroup(grp);
    dipendenza = growth_;
    spores_ = createEffect(growth_, "spore");
    spores_->stopEffect();
    // Steps of 45 degrees spread the tentacles round the full circle, each shorter and darker than
    // the last. The second has length 1.5, rotation 90 and grey 0.8, and like every even one it is
    // mirrored.
    for (int i = 1; i <= kTentacles; ++i) {
        const auto tentacle = newSmartSprite("insertoMuffoso2.png", "stay", growth_);
        tentacle->setAnchor(0.02, 0.75);
        tentacle->xScale = 2 - 0.25 * i;
        tentacle->rotation = i * 45;
        if (i % 2 == 0) tentacle->yScale = -tentacle->yScale;
        tentacle->setFillColorGrp(Color::grey(1 - 0.1 * i));
        tentacles_.push_back(tentacle);
    }
    uccidi = [this] { kill(); };
}

// The hero is moved to the monster, not the other way round, so the scene works wherever he stood.
void MouldMonster::sposta() {
    node()->isVisible = true;
    play("morente");
    hero().setPosition(position() + kHeroBeside);
    hero().turnTo(1);
}

void MouldMonster::inizializza() {
    wake();
}

// Grows in two steps, to 1.5 and then to 2. It turns solid, active and attentive after the second,
// and the frame entry comes last because ciclo would do nothing but hide the growth while
// distratto is set.
Task MouldMonster::wake() {
    spores_->playEffect();
    soundMng::effetto("blatta").play();
    // Not awaited: the growth runs alongside the animation that the next line waits for. The
    // facing factor in xScale keeps the figure turned the way it was.
    transition(node(), {.xScale = 1.5 * facing(), .yScale = 1.5, .time = 3000ms});
    co_await Until([this](Action done) { play("trasformati", std::move(done)); });
    soundMng::effetto("redivivi").play();
    play("trasformati2", [this] { play("stay"); });
    co_await transition(node(), {.xScale = 2 * facing(), .yScale = 2, .time = 500ms});
    setIsSensor = distratto = noOmbra = false;
    body().setSensor(false);
    isAttivo = true;
    play("stay");
    cycle_ = level().addFrameEntry([this] { ciclo(); });
}

// Slides just the sprite's layer down by the figure's height; node and body stay where they are.
// Any running slide is cancelled first, so that this and sbuca do not pull against each other.
void MouldMonster::sparisci() {
    transitions::cancel(sprite()->strato1());
    transition(sprite()->strato1(), {.y = height(), .time = 500ms});
}

// Brings the layer back up and calls cb when it has arrived.
void MouldMonster::sbuca(Action cb) {
    transitions::cancel(sprite()->strato1());
    transition(sprite()->strato1(), {.y = 0, .time = 500ms}, std::move(cb));
}

void MouldMonster::ciclo() {
    if (distratto || morto) {
        growth_->isVisible = false;
        return;
    }
    // The counter stands still during a burrowing, so no attack falls due underground.
    if (burrowing_) return;
    ++tick_;
    const Vec2 gap = hero().worldPosition() - position();
    const bool hasLostHim = !isOggettoVicino || gap.x > kFarAway || gap.y > kFarAway ||
                            !isAccessibile(*this, hero().worldPosition(), Rays::one);
    // A burrowing replaces whatever else was due on this tick. When the hero has not been lost,
    // the tick goes on to the attacks below.
    if (tick_ % kBurrowEvery == 0 && hasLostHim) {
        burrow();
        return;
    }
    // The rarest comes first, because one tick can fit several periods: 3000 is also a multiple of
    // 1000 and 30, yet only spawn runs. Without burrowings a round has a mound at 1000, a volley
    // at 2000 and creatures at 3000, where spawn sets the count back to zero.
    if (tick_ % kSpawnEvery == 0)
        spawn();
    else if (tick_ % kVolleyEvery == 0)
        volley();
    else if (tick_ % kMoundEvery == 0)
        mound();
    else if (tick_ % kStainEvery == 0)
        stain();
    tentacles();
}

void MouldMonster::tentacles() {
    growth_->isVisible = true;
    spores_->setPosition(x(), y() - 30);
    const Vec2 gap = hero().worldPosition() - position();
    // A hero already immobilised is left alone. The reach is tested on each axis, so it is a
    // square and not a circle.
    const bool strikes = !hero().immobilizzato && isAttivo && !isKnockedDown && std::abs(gap.x) < kReach &&
                         std::abs(gap.y) < kReach;
    if (strikes) soundMng::effetto("tentacoli3").playSingle();
    const bool shows = !isKnockedDown && isUpright();
    for (const Ref<SmartSprite>& tentacle : tentacles_) {
        tentacle->isVisible = shows;
        tentacle->setPosition(position() + kTentaclesAt);
        // Only a tentacle at rest starts a lash, so one in mid-swing is not restarted on every
        // frame.
        if (strikes && tentacle->currSeq() == "stay") lash(*tentacle, isUpright());
    }
}

// Chains a wind-up, a strike and the return to rest, with random variants. The grip is judged a
// second after the strike begins, from the positions at that time. Its reach is wider than the one
// that starts a lash: a hero who has backed off from 90 to 110 is still caught, one at 130 has
// escaped.
void MouldMonster::lash(SmartSprite& tentacle, bool wasUpright) {
    tentacle.play(concat("sbrodola", randomInt(kLashes)), [this, &tentacle, wasUpright] {
        tentacle.play(concat("attack", randomInt(kLashes)), [&tentacle] { tentacle.play("stay"); });
        util::makeTimer(kGripDelay, [this, wasUpright] {
            if (wasUpright && !isKnockedDown && !morto &&
                isWithin(position(), hero().worldPosition(), kGripReach, kGripReach) &&
                isAccessibile(*this, hero().worldPosition(), Rays::one))
                hero().contamina();
        });
    });
}

Task MouldMonster::burrow() {
    burrowing_ = true;
    isAttivo = false;
    // With the body a sensor, the hidden monster blocks nobody while its trail spreads.
    setIsSensor = ombraInPausa = true;
    body().setSensor(true);
    sparisci();

    // Taken once, before the trail: the monster comes up where the hero was, which gives him the
    // time of the trail to get away.
    const Vec2 centre = hero().worldPosition();
    for (int i = 0; i < kTrailLength; ++i) {
        const Vec2 offset{randomInt(1, 10) * 10.0 * randomSign(), randomInt(1, 10) * 10.0 * randomSign()};
        const Ref<Shape> branch = newBranch(centre + offset, randomInt(1, 360));
        co_await transition(branch, {.alpha = 1, .time = 50ms});
        // Not awaited, so the branches overlap: each stays three seconds and then fades while
        // later ones are still appearing.
        transitionAndRemove(branch, {.alpha = 0, .time = 500ms, .delay = 3000ms});
    }
    burrowing_ = false;
    // The old route began at the old place and would lead the monster wrong after the jump.
    vaiQui.reset();
    vaiQuiDaPorta = false;
    pathFinded.clear();
    setPosition(centre);
    prossimoAggiornamento = 0;
    // It becomes active and solid again only when it has fully risen.
    sbuca([this] {
        isAttivo = true;
        setIsSensor = ombraInPausa = false;
        body().setSensor(false);
    });
}

// One time in three the level picks from the creature classes, otherwise it makes a cockroach or a
// small spider with even odds. Either way the monster's life is filled up again.
void MouldMonster::spawn() {
    tick_ = 0;
    const Record place{{"x", x()}, {"y", y()}};
    if (oneIn(3)) {
        level().generaZombie(
            {{"classi", std::vector<double>(std::begin(kCreatureClasses), std::end(kCreatureClasses))},
             {"puntoZ", place}});
    } else {
        level().generaZombie({{"tipoZ", oneIn(2) ? "blatta" : "ragnino"}, {"puntoZ", place}});
    }
    vita = vitaMax;
}

Task MouldMonster::volley() {
    co_await util::makeTimer(1000ms);
    // Death is tested before each ball, so a volley stops when the monster dies. A ball whose line
    // is blocked is left out but still takes its second.
    for (int ball = 0; ball < kVolley && !morto; ++ball) {
        // The line of sight is tested from the ball's own starting point, well above the monster's
        // feet, and not from the monster's position.
        const Vec2 from = position() - Vec2{0, kBallRise};
        if (isAccessibile(from, hero().worldPosition(), Rays::one)) {
            triplettaSuoni("acido", 3);
            level().oggetti.push_back(&level().make<AcidBall>(*this, from));
        }
        co_await util::makeTimer(1000ms);
    }
}

void MouldMonster::mound() {
    soundMng::effetto("pistolaPolizColpito3").play();
    // The level entry takes places relative to the screen's centre, so the centre is subtracted
    // from the position.
    const Vec2 at = position() - screen::center;
    Entity* heap =
        level().creaOstacolo({{"tipo", "arredo"},
                              {"x", at.x},
                              {"y", at.y},
                              {"img", concat("scenes/arredi/muffa", randomInt(1, 4))},
                              {"isMuffaKiller", true},
                              {"piedi", Record{{"halfWidth", 30}, {"halfHeight", 5}, {"x", 0}, {"y", -15}}}});
    if (!heap) return;
    level().oggetti.push_back(heap);
    creaOggetto(*heap);
    heap->idx = 1;
    heap->node()->setAnchor(heap->node()->anchorX, 1);
    heap->id = "muffaGenAut";
    heap->node()->toBack();
    heap->body().setSensor(true);
    // After ten seconds the heap counts as broken and loses its shadow, and its dependants fade
    // along with it, as they are separate nodes.
    util::makeTimer(kMoundLife, [heap] {
        heap->noOmbra = heap->isRotto = true;
        transition(heap->node(), {.alpha = 0, .time = kMoundFade});
        for (const Dependant& part : heap->dipendenze)
            transition(part.node, {.alpha = 0, .time = kMoundFade});
    });
}

void MouldMonster::stain() {
    const Ref<Picture> mark =
        createNewImage("lib/img/scenes/arredi/muffaRamo.png", x(), y(), level().gruppoPavimentoImpermeabile);
    mark->rotation = randomInt(0, 360);
    mark->setScale(0.5);
    mark->alpha = 0;
    transitionAndRemove(mark, {.alpha = 1, .time = 5000ms, .easing = Easing::continuousLoop});
}

// Sets morto itself instead of going through muori, so the death callbacks and kill counters there
// do not run, and a later muori returns at once. With distratto set, ciclo hides the growth on its
// next frame.
void MouldMonster::kill() {
    setIsSensor = morto = distratto = true;
    body().setSensor(true);
    play("die");
    spores_->stopEffect();
    soundMng::effetto("redivivi").play();
    // A second call repeats the pose and the sound, but the darkening, the shrinking and the smoke
    // happen once.
    if (std::exchange(dieDone_, true)) return;
    transitionFill(sprite()->strato1(), {.r = 0, .g = 0, .b = 0, .time = 5000ms});
    // Shrinking ends 3 + 6 = 9 seconds after the kill, one second before the smoke is removed.
    transition(node(), {.xScale = 0.8 * facing(), .yScale = 0.8, .time = 6000ms, .delay = 3000ms});
    const Ref<Effect> smoke = createEffect(
        node()->parent(), "fumo",
        {{"maxParticles", 2}, {"duration", 5}, {"startParticleSize", 200}, {"finishParticleSize", 300}});
    smoke->setPosition(x(), y() - 70);
    util::makeTimer(10000ms, [smoke] { smoke->remove(); });
}

bool MouldMonster::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<MouldMonster> kMethods[] = {
        {"sposta", [](MouldMonster& self, const ScriptArgs&) { self.sposta(); }},
        {"inizializza", [](MouldMonster& self, const ScriptArgs&) { self.inizializza(); }},
        {"inizializzaLento",
         [](MouldMonster& self, const ScriptArgs&) {
             // The same waking, two seconds later.
             util::makeTimer(2000ms, [&self] { self.inizializza(); });
         }},
        {"sparisci", [](MouldMonster& self, const ScriptArgs&) { self.sparisci(); }},
        {"uccidi", [](MouldMonster& self, const ScriptArgs&) { self.kill(); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
}

}  // namespace

Enemy& personaggi::creaZombie_bambinoMostro(Group* grp) {
    return level().make<MouldMonster>(grp);
}

}  // namespace mirefall
