// The healer: blows glance off him except in the moment after he has bitten thin air, and every ten seconds
// he heals, or, once the level's healers are broken, calls up spiderlings.
#include "base/util/timers.h"
#include "figures/zombie/bossParts.h"
#include "figures/zombie/bosses.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// Builds a boss on the common zombie by filling its hooks: a missed bite leads to weaken, a blow
// is put to checkHit, and a one-second timer drives cycle. The three share vulnerabile_, isAttivo
// and distratto. While distratto is set they all stand back, and trasforma is what clears it.
// Healing depends on the level's healers, whose breaking also puts out the glow.
constexpr double kLife = 50;
constexpr Color kGreen{0.3, 0.84, 0.2};
constexpr Vec2 kGlowOffset{0, -40};
constexpr Millis kCyclePeriod = 1000ms, kRecovery = 1000ms, kDialogueDelay = 1000ms;
constexpr int kRunsPerSpell = 10;

class FaithHealer final : public Zombie {
public:
    explicit FaithHealer(Group* grp);

    void trasforma();

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    void weaken();
    bool checkHit(bool byAmico);
    void cycle(TimerEvent tick);

    Ref<Effect> glow_;
    Timer timerTarnic_;
    int runs_ = 0;
    bool vulnerabile_ = false, ricaricando_ = false;
};

FaithHealer::FaithHealer(Group* grp) : Zombie(grp, "chr_tarnic", 0) {
    id = "chr_tarnic";
    vita = vitaMax = kLife;
    extraSpeed = 5;
    attackSeq1 = "attack1";
    attackSeq2 = "attack2";
    isUmano = apriPorte = possoCadere = strisciante = sanoMode = isBoss = true;
    aliasAnimation("walk", "walk2");
    aliasAnimation("stay", "stay2");
    aliasAnimation("attack", "attack1");
    areaAttacco = Vec2{80, 60};
    tempoAttacco = 800ms;
    piedi = BodyBox{.x = 0, .y = -4, .halfWidth = 15, .halfHeight = 5};
    personaggi::bossSize(*this);
    personaggi::ridiOgni(*this, "risataTarnic", "zUrlo1");
    play("stay");

    glow_ =
        createEffect(node()->parent(), "guaritore", {{"maxParticles", 20}, {"sourcePositionVariancex", 10}});
    glow_->setPosition(position() + kGlowOffset);
    dipendenze.push_back({.node = glow_, .segui = kGlowOffset});

    // The count belongs to the level, so it is reset here before the callback below relies on
    // which healers still stand.
    level().guaritoriRotti = 0;
    level().onGuaritoreRotto = [this] {
        if (!personaggi::isGuaritoreInPiedi()) glow_->stopEffect();
    };
    onLisciato = [this] { weaken(); };
    colpoCheck = [this](bool byAmico) { return checkHit(byAmico); };
    onMorto2 = [this] {
        // The dialogue is optional: a level without that object just plays the sound.
        if (Entity* dialogue = level().getOggetto("dialogo"))
            util::makeTimer(kDialogueDelay, [dialogue] { dialogue->eseguiAzione(); });
        soundMng::effetto("redivivi").play();
    };
    util::makeTimer(
        kCyclePeriod, [this](TimerEvent tick) { cycle(tick); }, kForever);
}

void FaithHealer::trasforma() {
    play("trasformati", [this] {
        // Cleared only when the transformation has played out, so until then blows are refused and
        // no spell is cast.
        distratto = false;
        play("stay");
        attiva();
    });
}

// The weak window is the length of "debole" and "offDebole" together; content/figures.md gives it.
void FaithHealer::weaken() {
    if (distratto) return;
    // He stays inactive through the whole chain, including "goDebole", when blows are still
    // refused; cycle keeps counting but casts nothing.
    isAttivo = false;
    sprite()->callBack = [this] {
        play("goDebole", [this] {
            vulnerabile_ = true;
            play("debole", [this] {
                play("offDebole", [this] {
                    play("stay");
                    vulnerabile_ = false;
                    isAttivo = true;
                });
            });
        });
    };
}

bool FaithHealer::checkHit(bool byAmico) {
    if (distratto) return false;
    // A friend's blow is accepted without the weak window and without the recovery pause below.
    if (byAmico) return true;
    const bool accepted = vulnerabile_;
    if (accepted) {
        soundMng::effetto("zUrlo1").play();
        if (soundMng::effetto("risataTarnic").isPlaying()) soundMng::effetto("risataTarnic").forceFree();
        // While a healer stands, an accepted blow first restores full life, so damage from earlier
        // blows does not add up.
        if (personaggi::isGuaritoreInPiedi()) vita = vitaMax;
    } else {
        play("attack3", [this] { play("stay"); });
        soundMng::effetto("attaccoGrosso").play(0.5);
    }
    isAttivo = false;
    timerTarnic_.cancel();
    // Accepted and refused blows both restart this pause: blows at 0 and 0.6 s bring him back at
    // 1.6 s. It also closes the weak window, even if "debole" is still playing.
    timerTarnic_ = util::makeTimer(kRecovery, [this] {
        vulnerabile_ = false;
        isAttivo = true;
        isKnockedDown = false;
    });
    return accepted;
}

void FaithHealer::cycle(TimerEvent tick) {
    // Counted before the early returns, so spell runs fall on every tenth second of his existence.
    // One that finds him inactive is lost, and the next comes ten seconds later.
    ++runs_;
    if (morto) return tick.source.cancel();
    if (!isAttivo || distratto || !level().isReady) return;
    const bool isSpellRun = runs_ % kRunsPerSpell == 0;
    // A life of exactly 1 asks for healing on any tick, without waiting for the tenth.
    if (personaggi::isGuaritoreInPiedi() && (isSpellRun || vita == 1.0) && !isKnockedDown && !cicloAttacco &&
        !isAttacking()) {
        // A spell in progress blocks a second one; with life at 1 this branch could otherwise be
        // entered every second.
        if (ricaricando_) return;
        play("stay");
        personaggi::guarisci(*this, kGreen, ricaricando_, [this] { attiva(); });
    } else if (isSpellRun) {
        // Also reached on a spell run with a healer standing, if he is knocked down or busy
        // attacking.
        const Record place{{"x", x()}, {"y", y()}};
        level().generaZombie({{"tipoZ", "ragnino"}, {"puntoZ", place}});
        soundMng::effetto("sparaBlatte").play(0.5);
    }
}

bool FaithHealer::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<FaithHealer> kMethods[] = {
        {"trasforma", [](FaithHealer& self, const ScriptArgs&) { self.trasforma(); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
}

}  // namespace

Enemy& personaggi::creaZombie_tarnic(Group* grp) {
    return level().make<FaithHealer>(grp);
}

}  // namespace mirefall
