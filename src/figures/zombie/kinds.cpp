/*
 * Turns the kind name of a level entry into a finished enemy, and gives zombies of certain classes
 * their extra traits. Creation and the name check both search one constant table, so a name that
 * passes the check can also be made. The class extras are a separate step on a zombie that already
 * exists, chosen by its class and not by its kind.
 */
#include "figures/zombie/kinds.h"

#include <array>

#include "base/util/timers.h"
#include "figures/zombie/bosses.h"
#include "figures/zombie/classes.h"
#include "figures/zombie/smallKinds.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

struct ZombieKind {
    std::string_view tipo;
    Enemy& (*make)(Group* grp);
};

// A pointer to a function returning Zombie& does not convert to one returning Enemy&, so each such
// maker gets a wrapper of the table's type.
template <Zombie& (*make)(Group*)>
Enemy& zombieOf(Group* grp) {
    return make(grp);
}

// A template argument must have the exact type Zombie& (*)(Group*), with no default arguments
// filled in; this function has it.
Zombie& plainCat(Group* grp) {
    return creaZombie_gatto(grp);
}

// TODO: the bosses still to come: a file and a row for each.
constexpr auto kKinds = std::to_array<ZombieKind>({
    {"blatta", zombieOf<creaZombie_blatta>},
    {"dog", zombieOf<creaZombie_dog>},
    {"gatto", zombieOf<plainCat>},
    {"gatto2", zombieOf<creaZombie_gatto2>},
    {"gatto3", zombieOf<creaZombie_gatto3>},
    {"maulke", zombieOf<creaZombie_maulke>},
    {"piccione", zombieOf<creaZombie_piccione>},
    {"polpo", zombieOf<creaZombie_polpo>},
    {"portantino", zombieOf<creaZombie_portantino>},
    {"ragnino", zombieOf<creaZombie_ragnino>},
    {"ragno", zombieOf<creaZombie_ragno>},
    {"sdraiato_1", zombieOf<creaZombie_sdraiato_1>},
    {"sdraiato_2", zombieOf<creaZombie_sdraiato_2>},
    {"sdraiato_3", zombieOf<creaZombie_sdraiato_3>},
    {"ulrico", creaZombie_ulrico},
    {"tarnic", creaZombie_tarnic},
    {"zuduzi", creaZombie_zuduzi},
    {"zuduzi2", creaZombie_zuduzi2},
    {"falenona", creaZombie_falenona},
    {"coccodrillo", creaZombie_coccodrillo},
    {"verme", creaZombie_verme},
    {"bambinoMostro", creaZombie_bambinoMostro},
    {"bambinoZuduzi", creaZombie_bambinoZuduzi},
    {"bambinoPrete", creaZombie_bambinoPrete},
    {"bambinoTarnic", creaZombie_bambinoTarnic},
    {"bambinoMaulke", creaZombie_bambinoMaulke},
});

// The pointer leads into the constant table, so it stays valid for the whole run.
const ZombieKind* findKind(std::string_view tipo) {
    for (const ZombieKind& kind : kKinds)
        if (kind.tipo == tipo) return &kind;
    return nullptr;
}

void makeBurning(Zombie& zombie) {
    zombie.suono = "fuoco";
    zombie.inossidabile = zombie.bruciatore = true;
    zombie.coloreFiamma = Color{0.15, 0.7, 0.258, 0.2};
    // The fire starts a second late, and a zombie killed in that second does not catch it.
    util::makeTimer(1s, [&zombie] {
        if (!zombie.morto) incendia(zombie);
    });
    // Replaces whatever onMorto held; muori calls it, which puts out the flames and the sound.
    zombie.onMorto = [&zombie] {
        zombie.spegni();
        zombie.suono.clear();
    };
}

void makeRunner(Zombie& zombie) {
    zombie.vita = 15;
    zombie.extraSpeed = 10;
    zombie.sanoMode = true;
    zombie.areaAttenzione = {200, 200};
    zombie.areaAttacco = Vec2{50, 50};
    zombie.discriminaAttenzione = [] { return hero().isMoving(); };
}

}  // namespace

Enemy* creaZombieDiTipo(std::string_view tipo, Group* grp) {
    const ZombieKind* kind = findKind(tipo);
    // An unknown name returns before anything is made.
    if (!kind) return nullptr;
    Enemy& enemy = kind->make(grp);
    enemy.tipo = tipo;
    return &enemy;
}

bool isZombieKind(std::string_view tipo) {
    return findKind(tipo) != nullptr;
}

void applyClassExtras(Zombie& zombie, const Record& entry) {
    switch (zombie.classe) {
        case zombieClass::kMould: return makeMouldy(zombie);
        case zombieClass::kSpitter: return makeSpitter(zombie);
        case zombieClass::kRunner: return makeRunner(zombie);
        case zombieClass::kFire:
            // The shop flag is set even when the entry forbids the burning itself.
            level().perShop.fuoco = true;
            if (!entry.flag("nonBruciare")) makeBurning(zombie);
    }
}

}  // namespace mirefall::personaggi
