// The stretcher-bearer: a man who can be seen dying and turning, and who then comes for you with the chase
// music behind him.
#include "base/util/timers.h"
#include "figures/zombie/smallKinds.h"
#include "media/sound/soundMng.h"
#include "world/level.h"

namespace mirefall::personaggi {
namespace {

constexpr Millis kMusicFade = 4s, kTurning = 4s;

// Becomes a hunting zombie after 4 seconds. Until then any immortality given by "trasformando"
// still holds, and distratto, if set, keeps Zombie::isAwakeToThink from letting it think. Both are
// cleared only together with the activation, and not at all if it has died.
void trasforma(Zombie& zombie) {
    zombie.play("zombifica");
    soundMng::playMusic("zombies", kMusicFade);
    util::makeTimer(kTurning, [&zombie] {
        if (zombie.morto) return;
        zombie.play("stay");
        zombie.attiva();
        zombie.immortale = zombie.distratto = false;
    });
}

}  // namespace

Zombie& creaZombie_portantino(Group* grp) {
    Zombie& zombie = creaZombie(grp, "zombie_portantino");
    zombie.vita = 5;
    zombie.extraSpeed = 4;
    // With sanoMode it walks straight at its goal in Zombie::moveTowards, without the stagger of
    // the others.
    zombie.isUmano = zombie.apriPorte = zombie.possoCadere = zombie.strisciante = zombie.sanoMode = true;
    zombie.areaAttacco = Vec2{80, 40};
    zombie.attackSeq1 = zombie.attackSeq2 = "attack";
    zombie.aliasAnimation("sdraiati", "attack2");
    zombie.aliasAnimation("alzati2", "attack2");
    zombie.aliasAnimation("striscia", "walk");
    zombie.aliasAnimation("strisciaTurn", "turn");

    // The script calls "trasformando" for the dying, which lasts until it calls "trasforma";
    // nothing here ends it by time.
    zombie.defineMethod("trasformando", [&zombie](const ScriptArgs&) {
        zombie.play("morente");
        zombie.immortale = true;
    });
    zombie.defineMethod("trasforma", [&zombie](const ScriptArgs&) { trasforma(zombie); });
    zombie.onMorto2 = [] { soundMng::playMusic("lv1", kMusicFade); };
    return zombie;
}

}  // namespace mirefall::personaggi
