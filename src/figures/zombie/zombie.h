// The generic zombie. A kind starts from one and changes its fields, hooks and animations, or derives from
// it. Its methods are spread by subject: thinking.cpp, contacts.cpp, attack.cpp and hits.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/util/lastFew.h"
#include "platform/time/task.h"
#include "world/figure.h"

namespace mirefall {

/// The numbered classes that differ from the rest in more than their looks.
namespace zombieClass {
inline constexpr int kMould = 18, kRoachNest = 19, kBrute = 27, kSpitter = 29, kFire = 31, kArmoured = 35,
                     kSpiderNest = 40, kGiant = 41, kRunner = 42;
}

class Zombie : public Enemy {
public:
    /// `spriteId` is the sheet's name without ".png"; without one it is a human, of `zombieClass` if not 0.
    Zombie(Group* grp, std::string_view spriteId, int zombieClass);

    Ref<SmartSprite> costruttore(Group* parent) const override;
    /// Does nothing but warn once it has died.
    void play(std::string_view name, Action onEnd = {}) override;
    /// Goes back to "stay", unless it lies on the floor.
    void idle();
    bool isAttacking() const override;
    bool isAlzando() const;

    void elabora() override;
    void attiva() override;
    void cammina() override;
    /// Ends a leg of wandering: it looks around for a while and then turns back.
    void impostaCamminando();
    virtual void attacca(Entity& target);

    void muori() override;
    void muoriConSuono();
    void riprendi() override;
    void riattiva() override;
    void fermaTimer() override;

private:
    // What a thought reads on most frames, down to `allaRicercaDi_`. These come first, right after the
    // hunting flags that end `Enemy`, so that a thought reads a few neighbouring cache lines here rather than
    // many scattered ones: once drawing has swept the caches, a crowd's thinking waits on memory far longer
    // than it computes.
    Routine thought_;
    bool contatoComeAttivo_ = false, isRestingFromAttack_ = false, hasDied_ = false;

public:
    bool cicloAttacco = false;  ///< A special attack has taken over from its thinking.
    bool attackModeOn = false;
    bool sclerando = false;
    bool strisciando = false;  ///< It is climbing over furniture.
    bool inVolo = false;    ///< Leaping or thrown: its own speed carries it, and thinking does not stop it.
    bool sanoMode = false;  ///< Homes straight at its goal in place of staggering.
    Entity* inFaseAttacco = nullptr;  ///< What it touches and attacks.
    double maxSpeed = 10;
    std::string attackSeq1 = "attack1", attackSeq2 = "attack2";
    Action onAttivazione;  ///< Once, at its first thought while active.

private:
    /// Where it has been while chasing, oldest first, held in place: every thought that sees its target
    /// compares its place with the last one.
    util::LastFew<Vec2, 3> trail_;
    int patienceLeft_ = 0;                 ///< Thoughts until it gives up on a hidden hero.
    std::optional<Target> allaRicercaDi_;  ///< The lure or the spot that it goes for in place of the hero.

public:
    // Its nature.
    bool strisciante = false;  ///< A crawler never climbs, falls only with `possoCadere`...
    bool possoCadere = false, apriPorte = false;  ///< ...and opens doors only with `apriPorte`.
    bool ignoraAttraePt = false;
    Vec2 areaAttenzione{80, 80};  ///< Half sizes, as all areas.

    // Its attack.
    bool colpiscitore = true;
    std::optional<Vec2> areaAttacco;  ///< Half of `areaAttenzione` when absent.
    double ampiezzaMorso = 15;        ///< This close, it bites without facing.
    Millis tempoAttacco = 400ms;
    std::string suonoAttacco;  ///< Empty for one of the human voices.
    double volSuonoAttacco = 0.3;
    bool caricaInfettante = false;

    Hook<bool(bool byAmico)> colpoCheck;  ///< False wards a hit off.
    Hook<bool()> discriminaAttenzione;    ///< False keeps it from noticing the hero.
    Action onColpisci, onLisciato;        ///< After each attack; after a miss.

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    void carry(Entity& object);
    void rumoreOggetto();
    void releaseCarried();

    Routine step();
    bool isAwakeToThink();
    void perceive();
    bool isOpenToAmbush(Vec2 heroAt) const;
    void announceWaking();
    void wander();
    void loseStillHero();
    void loseHero();
    bool isReadyToChase();
    std::optional<Target> chooseTarget();
    Entity* followLures(Entity* target);
    std::optional<Target> searchForHidden();
    void recordPosition();
    int patience() const;
    void moveTowards(Vec2 goal);

    void touch(Entity& other, ContactPhase phase);
    void bumpWhileWandering(Entity& other);
    void bumpWhileHunting(Entity& other);
    void goThrough(Entity& door);
    Task climb(Entity& furniture);
    bool passesThrough(Entity& other) const;

    Task bite(Entity& target);
    void growlAt(const Entity& target);

    void takeHit(const Hit& hit);
    Task startle();
    void knockDown();
    void dropLoot();

    std::string sheet_;
    double startX_ = 0;  ///< Where this leg of wandering began.
    int yDir_ = 1;
    int chFermoDa_ = 0;
    bool coolDownStrisciando_ = false, isJingling_ = false;
    Entity* carried_ = nullptr;
    Timer stordimentoTmr_, squeezeTmr_;
    ListenerId contactListener_ = 0, passListener_ = 0;
};

namespace personaggi {
/// Makes a zombie of the running level at the origin of `grp`. The caller places it and adds it to the lists.
Zombie& creaZombie(Group* grp, std::string_view id = {}, int classe = 0);
/// How long a knock-down lasts.
Millis tempoStordimento();
}  // namespace personaggi

}  // namespace mirefall
