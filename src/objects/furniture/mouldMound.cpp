// A mould mound: a heap of mould whose tentacles paralyse a hero who comes close, and which only fire
// destroys. In the gardener's level the mounds also hide him: he shows in the unburnt mound nearest to the
// hero and strikes from there along a creeping chain of mould, until the last mound burns.
#include <algorithm>

#include "base/assets/bundleReader.h"
#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/furniture/behaviours.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::furniture {
namespace {

constexpr int kTentacles = 8, kTentacleEvery = 17, kLashes = 3;
constexpr double kReach = 100, kActionReach = 50;
constexpr Millis kCoolDown = 5000ms, kGripDelay = 1000ms, kSporesLinger = 5000ms, kBlackOut = 5000ms;
// The gardener rises 150 ticks into his count of 200, so his first strike comes 50 frames after he shows.
constexpr int kRiseCount = 150, kStrikeEvery = 200, kMostBranches = 30;
constexpr double kBranchSize = 50, kBranchStep = 25, kBranchArrived = 5;
constexpr Millis kBranchFadeIn = 50ms, kStrikeDelay = 500ms, kBranchFadeOut = 100ms, kEndDelay = 1000ms;

struct Mounds {
    std::vector<Entity*> muffeKiller;
    bool saidMissing = false;
};

std::vector<Entity*>& muffeKiller() {
    return level().state<Mounds>().muffeKiller;
}

bool isFirebrand(Entity& thing) {
    const Arma* weapon = thing.asArma();
    return weapon && weapon->isTizzone;
}

bool lightsIt(Entity& other) {
    const bool heroWithBrand = other.isPersonaggioPrincipale && hero().arma && isFirebrand(*hero().arma);
    return isFirebrand(other) || other.aFuoco || other.isAccendente || other.infiammatore || heroWithBrand;
}

class Mound {
public:
    explicit Mound(Ostacolo& mound);

private:
    void lightUp();
    Task blackOut();
    void end();
    void tentacles();
    void lash(SmartSprite& tentacle, bool grips);
    void bossControl();
    Entity* nearestMound() const;
    Task strike();
    Task striker(Entity& hitter, Vec2 at, double range);
    void withdrawBranches();
    Task trasforma();
    void attiva();
    void azioneOutput();

    Ostacolo& mound_;
    const bool hasBoss_;
    Ref<Group> insert_;
    Ref<SmartSprite> insertSprite_, boss_;
    std::vector<Ref<SmartSprite>> tentacles_;
    Ref<Effect> spores_, flame_;
    std::vector<Ref<Node>> ramificazioni_;
    FrameEntryId tentacleEntry_ = 0, controlEntry_ = 0;
    int frames_ = 0, counter_ = 0;
    bool acceso_ = false, coolDown_ = false, isAttivo_ = false, avevoControllo_ = false;
};

Mound::Mound(Ostacolo& mound) : mound_(mound), hasBoss_(mound.def.flag("contieneMaulke")) {
    muffeKiller().push_back(&mound);
    insert_ = newGroup(mound.node()->parent());
    mound.dipendenze.push_back({.node = insert_, .cicciaSu = true, .segui = Vec2{}});
    insert_->setPosition(mound.position());
    insertSprite_ = newSmartSprite("insertoMuffoso.png", "stay", insert_, 0, -20);
    if (hasBoss_) {
        boss_ = newSmartSprite("chr_maulke2.png", "stay", insert_, 0, 0);
        boss_->alpha = 0;
    }
    for (int i = 1; i <= kTentacles; ++i) {
        const auto tentacle = newSmartSprite("insertoMuffoso2.png", "stay", insert_, 0, -40);
        tentacle->setAnchor(0.02, 0.75);
        tentacle->xScale = 1 - 0.25 * i;
        if (i % 2 == 0) tentacle->yScale = -tentacle->yScale;
        tentacle->setFillColorGrp(Color::grey(1 - 0.1 * i));
        tentacles_.push_back(tentacle);
    }
    spores_ = createEffect(mound.node()->parent(), "spore");
    spores_->setPosition(mound.x(), mound.y() - 30);

    mound.isInfiammabile = mound.colpibile = true;
    mound.serratura = HintIcon("incendiabile");
    mound.mostraBlocco = [&mound] {
        soundMng::effetto(util::state().suonoDomanda).play();
        mound.serratura.pop();
    };
    mound.offerAction([this] { azioneOutput(); });
    mound.def.set("areaApribileX", kActionReach);
    mound.def.set("areaApribileY", kActionReach);
    mound.onContact([this](Entity& other, ContactPhase phase) {
        if (phase == ContactPhase::began && !acceso_ && lightsIt(other)) lightUp();
    });
    mound.onMorto = [this] { end(); };
    tentacleEntry_ = level().addFrameEntry([this] {
        if (++frames_ % kTentacleEvery == 0) tentacles();
    });
    if (hasBoss_) {
        mound.defineAction("trasforma", [this] { trasforma(); });
        mound.defineAction("attiva", [this] { attiva(); });
        controlEntry_ = level().addFrameEntry([this] { bossControl(); });
    }
}

/// The gardener strikes with the level's fist and skull; a level without them keeps him down.
void Mound::attiva() {
    for (const char* key : {"pugno", "teschio"})
        if (!level().getOggetto(key)) {
            if (!std::exchange(level().state<Mounds>().saidMissing, true))
                print(level().schema.source(), ": the mould mounds need an object \"", key,
                      "\", and the gardener stays hidden");
            return;
        }
    isAttivo_ = true;
}

void Mound::azioneOutput() {
    if (acceso_) return;
    if (hero().arma && isFirebrand(*hero().arma)) return lightUp();
    mound_.mostraBlocco();
}

void Mound::lightUp() {
    acceso_ = true;
    flame_ = createEffect(mound_.node()->parent(), "fiammaIncendio");
    flame_->setPosition(mound_.x(), mound_.y() - 50);
    mound_.rimuoviAzione();
    mound_.suono = "fuoco";
    mound_.dipendenza = flame_;
    Entity& fire = level().addDecor(flame_.get());
    fire.oggettoPrincipale = &mound_;
    mound_.luce = lights::creaLuce({.color = {1, 0.5, 0}, .scale = 3, .follower = &fire});
    soundMng::effetto("fiammifero").play();
    soundMng::effetto("zUrlo2").play(0.25);
    withdrawBranches();
    if (boss_) boss_->play("die", [boss = boss_] { boss->alpha = 0; });

    std::vector<Entity*>& mounds = muffeKiller();
    if (mounds.size() == 1 && mounds.front() == &mound_) util::makeTimer(1ms, [this] { mound_.onMorto(); });
    std::erase(mounds, &mound_);
    mound_.isRotto = true;
    mound_.rimuoviColpibile();
    blackOut();
}

Task Mound::blackOut() {
    transitionFill(mound_.node()->asShape(), {.r = 0, .g = 0, .b = 0, .time = kBlackOut});
    transitionFill(insertSprite_->strato1(), {.r = 0, .g = 0, .b = 0, .time = kBlackOut});
    co_await transition(insert_, {.scale = 0.01, .time = kBlackOut});
    co_await transition(mound_.node(), {.scale = 0.01});
    mound_.node()->isVisible = false;
    if (flame_->isVisible) flame_->stopEffect();
    mound_.rimuoviBody();
    insert_->isVisible = false;
    mound_.rimuoviLuce();
}

void Mound::end() {
    soundMng::effetto("redivivi").play();
    if (Entity* dialogue = level().getOggetto("dialogoMorto"))
        util::makeTimer(kEndDelay, [dialogue] { dialogue->picka(); });
    if (const Action allKilled = std::exchange(level().allKilled, nullptr)) allKilled();
}

void Mound::tentacles() {
    if (mound_.isRotto) {
        spores_->stopEffect();
        level().rimuoviMetodoFrame(tentacleEntry_);
        for (const Ref<SmartSprite>& tentacle : tentacles_) tentacle->isVisible = false;
        util::makeTimer(kSporesLinger, [spores = spores_] { spores->remove(); });
        return;
    }
    spores_->setPosition(mound_.x(), mound_.y() - 30);
    const Vec2 heroAt = hero().worldPosition();
    const bool attacks =
        !coolDown_ && !hero().immobilizzato && isWithin(heroAt, mound_.position(), kReach, kReach);
    if (attacks) {
        coolDown_ = true;
        util::makeTimer(kCoolDown, [this] { coolDown_ = false; });
        soundMng::effetto("tentacoli2").playSingle(0.5);
    }
    const double toHero = degrees(std::atan2(heroAt.y - mound_.y(), heroAt.x - mound_.x()));
    bool isFirst = true;
    for (int i = 1; i <= kTentacles; ++i) {
        SmartSprite& tentacle = *tentacles_[i - 1];
        tentacle.rotation = 0;
        tentacle.isVisible = true;
        if (!attacks) continue;
        tentacle.rotation = toHero - 5 + 5 * i;
        if (tentacle.currSeq() == "stay") lash(tentacle, std::exchange(isFirst, false));
    }
}

/// The first tentacle's lash decides the grip.
void Mound::lash(SmartSprite& tentacle, bool grips) {
    tentacle.play(concat("sbrodola", randomInt(kLashes)), [this, &tentacle, grips] {
        tentacle.play(concat("attack", randomInt(kLashes)), [&tentacle] { tentacle.play("stay"); });
        if (!grips) return;
        util::makeTimer(kGripDelay, [this] {
            if (!mound_.isRotto && isWithin(hero().worldPosition(), mound_.position(), kReach, kReach) &&
                isAccessibile(mound_, hero().worldPosition(), Rays::one))
                hero().contamina();
        });
    });
}

Entity* Mound::nearestMound() const {
    Entity* nearest = nullptr;
    double best = HUGE_VAL;
    for (Entity* each : muffeKiller()) {
        if (each->isRotto) continue;
        const double distance =
            maths::distanceBetweenVectorsSquared(each->position(), hero().worldPosition());
        if (distance < best) {
            best = distance;
            nearest = each;
        }
    }
    return nearest;
}

void Mound::bossControl() {
    if (!isAttivo_) return;
    if (mound_.isRotto && !avevoControllo_) return level().rimuoviMetodoFrame(controlEntry_);
    const Entity* target = nearestMound();
    if (!target) return;
    const bool isHere = target == &mound_;
    if (avevoControllo_ && !isHere) {
        boss_->play("spuntaOff", [boss = boss_] { boss->alpha = 0; });
    } else if (!avevoControllo_ && isHere) {
        boss_->alpha = 1;
        boss_->play("spunta", [boss = boss_] { boss->play("stay"); });
        counter_ = kRiseCount;
    } else if (avevoControllo_ && isHere && ++counter_ % kStrikeEvery == 0) {
        counter_ = 0;
        strike();
    }
    avevoControllo_ = isHere;
}

Task Mound::strike() {
    soundMng::effetto("risataMaulke2").playSingle();
    soundMng::effetto("ramiMuffa").playSingle();
    // Branches left on the floor by a strike that found play frozen do not shorten this chain.
    Vec2 at = mound_.position();
    for (int made = 1;; ++made) {
        const Ref<Shape> branch = newRect(level().gruppoOmbre, at.x, at.y, kBranchSize, kBranchSize);
        assets().imagePaint(branch, "lib/img/scenes/arredi/muffaRamo.png");
        branch->rotation = randomInt(1, 360);
        branch->alpha = 0;
        ramificazioni_.push_back(branch);
        co_await transition(branch, {.alpha = 1, .time = kBranchFadeIn});
        const Vec2 heroAt = hero().worldPosition(), gap = heroAt - at;
        const bool goesOn = !mound_.isRotto && made < kMostBranches &&
                            (std::abs(gap.x) > kBranchArrived || std::abs(gap.y) > kBranchArrived);
        if (!goesOn) break;
        at += Vec2{heroAt.x >= at.x ? kBranchStep : -kBranchStep,
                   heroAt.y >= at.y ? kBranchStep : -kBranchStep};
    }
    co_await util::makeTimer(kStrikeDelay);
    if (ramificazioni_.empty() || mound_.isRotto || util::isPausedOrCongelato()) co_return;

    const bool isSkull = oneIn(3);
    Entity* hitter = level().getOggetto(isSkull ? "teschio" : "pugno");
    if (!hitter) co_return withdrawBranches();
    co_await striker(*hitter, ramificazioni_.back()->position(), isSkull ? 50 : 30);
    withdrawBranches();
}

Task Mound::striker(Entity& hitter, Vec2 at, double range) {
    hitter.node()->xScale = std::abs(hitter.node()->xScale) * randomSign();
    hitter.play("stay");
    hitter.setPosition(at);
    soundMng::effetto("ramiMuffa").free();
    soundMng::effetto("attaccoGrosso2").play();
    soundMng::effetto("trappola2").play();
    co_await Until([&hitter](Action done) { hitter.play("attaccoOn", std::move(done)); });
    if (isWithin(hero().worldPosition(), at, range, range)) hero().colpito(nullptr);
    co_await Until([&hitter](Action done) { hitter.play("riposo", std::move(done)); });
    co_await Until([&hitter](Action done) { hitter.play("attaccoOff", std::move(done)); });
    hitter.play("stay");
    hitter.setPosition({9999, 9999});
}

void Mound::withdrawBranches() {
    for (std::size_t i = 0; i < ramificazioni_.size(); ++i)
        transitionAndRemove(
            ramificazioni_[i],
            {.alpha = 0, .time = kBranchFadeOut, .delay = kBranchFadeOut * static_cast<int>(i)});
    ramificazioni_.clear();
}

Task Mound::trasforma() {
    congela();
    co_await util::makeTimer(1000ms);
    Entity* figure = level().getOggetto("maulke");
    if (figure) {
        mound_.setPosition(figure->position() + Vec2{0, 2});
        if (Entity* heap = level().getOggetto("mucchio0")) {
            heap->setPosition(figure->position() + Vec2{0, 1});
            heap->node()->setScale(0.1);
            transition(heap->node(), {.scale = 1, .time = 1000ms});
        }
        const Ref<Effect> sparkles =
            createEffect(mound_.node()->parent(), "boostOn", {{"startColorGreen", 0}});
        sparkles->setPosition(mound_.x(), mound_.y() + 3);
        transition(figure->node(), {.alpha = 0}, [sparkles] { sparkles->stopEffect(); });
    }
    co_await transition(mound_.node(), {.alpha = 1});
    scongela();
}

}  // namespace

void makeMouldMound(Ostacolo& mound) {
    mound.attach<Mound>();
}

}  // namespace mirefall::furniture
