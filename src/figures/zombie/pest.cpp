// The pests that ride the hero: zombie cats and a cockroach. They never bite from the floor; they leap onto
// his back and bite every 100 frames until he shakes them off.
#include "base/util/timers.h"
#include "figures/zombie/smallKinds.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "world/level.h"

namespace mirefall::personaggi {
namespace {

// The generic attack animation is replaced by decide, which may send the pest into aggancia. That
// claims the hero through hero().gatto and starts a leap timer; startRiding then hangs the picture
// on his and adds a frame entry that bites. The ride ends through sgancia, which throws the pest
// off, or through muori. Whatever ends it must clear hero().gatto, or no other pest could leap,
// and must drop the frame entry.
constexpr Millis kLeapTime = 250ms, kThrowTime = 500ms;
constexpr Vec2 kSaddle{-5, 20};  ///< Where it clings, in the hero's picture.
constexpr double kThrowSpeed = 250, kThrowDrop = 20;
constexpr int kFramesBetweenBites = 100;

void instant(Action onEnd) {
    onEnd();
}

class Pest : public Zombie {
public:
    Pest(Group* grp, std::string_view fileName) : Zombie(grp, fileName, 0) {
        isGatto = isPiccolo = true;
        colpiscitore = false;
        vita = 1;
        extraSpeed = 2;
        suonoAttacco = "attaccoGatto";
        attackSeq1 = attackSeq2 = "attackAnimation";
        piedi = BodyBox{.y = -4, .halfWidth = 10, .halfHeight = 1};
        creaCono(*this);

        // Ending at once lets whatever waits for these animations carry on, though nothing is
        // played.
        for (const char* name : {"sdraiati", "alzati", "cadi", "alzati2"}) overrideAnimation(name, instant);
        aliasAnimation("striscia", "walk");
        aliasAnimation("strisciaTurn", "turn");
        overrideAnimation("sclera", [this](Action onEnd) { play("stay", std::move(onEnd)); });
        // During a leap or a ride a request for "stay" is dropped, its callback included, so it
        // cannot break off the attack. Code that wants the pose must clear attackModeOn first, as
        // rest does.
        overrideAnimation("stay", [this](Action onEnd) {
            if (!attackModeOn) sprite()->play("stay", std::move(onEnd));
        });
        // The generic attack plays one of these at its target: for a pest that is the leap.
        for (const char* name : {"attack", "attack2"}) overrideAnimation(name, [this](Action) { decide(); });
    }

    /// Only the pest that rides him lets go: a burning one nearby must not free him from another.
    void sgancia() override {
        if (!isRider()) return;
        // The hero is claimed when the leap starts, so he may shake the pest off before it lands.
        // Without the cancel, startRiding would still fire.
        tmrAttacco_.cancel();
        stopRiding();
        hero().gatto = nullptr;
        // While riding, the position is an offset within the hero's picture, so it has to be
        // replaced when the node goes back to the main frame.
        setPosition(hero().position());
        level().mainFrame->insert(node());
        node()->toBack();
        resumeBody();
        body().setActive(true);
        skipZsorting = false;
        play("saltaGiu");
        node()->xScale = -hero().node()->xScale;
        cicloAttacco = inVolo = true;
        // Thrown against the way he faces: with his xScale at 1 the sideways speed is -250. rest
        // stops counting this as flight after kThrowTime.
        body().setLinearVelocity({kThrowSpeed * -hero().node()->xScale, kThrowDrop});
        util::makeTimer(kThrowTime, [this] {
            body().setLinearVelocity({});
            rest();
        });
    }

    void muori() override {
        // Dying on his back frees him and leaves the body on the floor beside him.
        if (isRider()) {
            tmrAttacco_.cancel();
            stopRiding();
            hero().gatto = nullptr;
            setPosition(hero().position());
            level().mainFrame->insert(node());
            skipZsorting = false;
            attackModeOn = false;
        }
        Zombie::muori();
    }

    void aggancia() {
        if (attackModeOn || colpendo || aFuoco || hero().gatto || morto) return rest();
        attackModeOn = true;
        // Claimed at the start of the leap, not on landing, so a second pest is turned away during
        // those 250 ms.
        hero().gatto = this;
        play("saltaSu");
        tmrAttacco_ = util::makeTimer(kLeapTime, [this] { startRiding(); });
    }

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override {
        static constexpr ScriptMethod<Pest> kMethods[] = {
            {"aggancia", [](Pest& self, const ScriptArgs&) { self.aggancia(); }},
            {"sgancia", [](Pest& self, const ScriptArgs&) { self.sgancia(); }},
        };
        return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
    }

private:
    // The level's hero is tested first, so hero() is not reached when there is none.
    bool isRider() const { return level().ch && hero().gatto == this; }

    // An unshielded hero with no rider is leapt upon, and a stereo is struck on the spot. Anything
    // else, a shielded hero included, leaves the pest standing.
    void decide() {
        Entity* target = inFaseAttacco;
        if (target && target == level().ch && !target->scudo && !hero().gatto && !morto) return aggancia();
        if (target && target->isStereo) {
            if (target->colpito) target->colpito(this);
            return;
        }
        play("stay");
    }

    void startRiding() {
        // Death or a blow during the leap calls it off. The claim is released only if it is still
        // this pest's own.
        if (morto || colpendo) {
            if (isRider()) hero().gatto = nullptr;
            return rest();
        }
        hero().sprite()->insert(node());
        setPosition(kSaddle);
        // From here the hero's picture carries the pest, so its own body is paused and switched
        // off. sgancia and rest switch it on again.
        pauseBody();
        body().setActive(false);
        skipZsorting = true;
        isAttivo = false;
        node()->xScale = 1;
        play("attackAnimation");
        ride_ = level().addFrameEntry([this] { rideStep(); });
    }

    void rideStep() {
        if (morto || vita.value_or(0) < 1) return stopRiding();
        sprite()->play("attackAnimation");
        // The count rises before the test, so the first bite falls on the 100th frame and the next
        // on the 200th. rest sets it back to zero.
        if (++colpoCounter_ % kFramesBetweenBites == 0) {
            hero().colpito(this);
            soundMng::effetto("attaccoGatto2").play(0.5);
        }
        if (isRider()) node()->setX(kSaddle.x);
    }

    // The id is zeroed as it is handed over, so a second call cannot pass on an entry already
    // removed.
    void stopRiding() { level().rimuoviMetodoFrame(std::exchange(ride_, 0)); }

    void rest() {
        attackModeOn = cicloAttacco = inVolo = false;
        skipZsorting = false;
        resumeBody();
        body().setActive(true);
        if (!morto) {
            play("stay");
            isAttivo = true;
        }
        colpoCounter_ = 0;
        stopRiding();
    }

    Timer tmrAttacco_;
    FrameEntryId ride_ = 0;
    int colpoCounter_ = 0;
};

}  // namespace

Zombie& creaZombie_gatto(Group* grp, std::string_view fileName) {
    return level().make<Pest>(grp, fileName);
}

Zombie& creaZombie_gatto2(Group* grp) {
    Zombie& cat = creaZombie_gatto(grp, "zombie_gatto2");
    cat.bestiaryKey = "zombie_gatto.png";
    return cat;
}

Zombie& creaZombie_gatto3(Group* grp) {
    Zombie& cat = creaZombie_gatto(grp, "zombie_gatto3");
    cat.bestiaryKey = "zombie_gatto.png";
    return cat;
}

Zombie& creaZombie_blatta(Group* grp) {
    Zombie& roach = creaZombie_gatto(grp, "zombie_blatta");
    // Set after construction, to replace the cat's sound that the constructor gave it.
    roach.suonoAttacco = "attaccoBlatta";
    return roach;
}

}  // namespace mirefall::personaggi
