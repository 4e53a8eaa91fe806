/*
 * Steps the zombies and turns the number that hunt the hero into a heartbeat and an alarm.
 * checkZombieKillRatio counts afresh from the zombies' flags. checkHunters compares that with the
 * count kept from the last check, and isHunterAlarmOn only reads the result.
 */
#include "play/update/hunters.h"

#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kMostHunters = 4;
constexpr int kUnsteadyChecksToCalm = 5;

struct Alarm {
    int hunters = 0;
    int unsteadyChecks = kUnsteadyChecksToCalm;  ///< Since two in a row last saw the same hunters.
};

bool isHunting(const Enemy& zombie) {
    return zombie.vistoCh && zombie.vita > 0 && !zombie.morto && !zombie.distratto && !zombie.isNascosto;
}

}  // namespace

void aggiornaZombie() {
    const Level& scene = level();
    // The size and isClosed() are read at each turn, since a zombie's step may change both.
    for (std::size_t i = 0; i < scene.zombies.size() && !scene.isClosed(); ++i) {
        Enemy& zombie = *scene.zombies[i];
        if (!zombie.morto && (zombie.vistoCh || zombie.isDueSoon()) && zombie.exists()) zombie.elabora();
    }
}

int checkZombieKillRatio(bool consideraIgnorabili) {
    // With `gatto` set, three hunting zombies already reach the cap of 4.
    int hunters = hero().gatto ? 1 : 0;
    for (const Enemy* zombie : level().zombies)
        if (isHunting(*zombie) && (consideraIgnorabili || !zombie->ignorabile) && ++hunters == kMostHunters)
            break;
    return hunters;
}

void checkHunters() {
    Alarm& alarm = level().state<Alarm>();
    const int hunters = checkZombieKillRatio(true);
    // A changed count is unsteady, and so is 0. Counts of 2, 2, 3 end with one unsteady check; at
    // five the alarm goes off.
    const bool isSteady = std::exchange(alarm.hunters, hunters) == hunters && hunters > 0;
    alarm.unsteadyChecks = isSteady ? 0 : alarm.unsteadyChecks + 1;

    for (int beat = 1; beat <= kMostHunters; ++beat) {
        SoundEffect& heart = soundMng::effetto(concat("cuore", beat));
        if (beat == hunters)
            heart.playSingle();
        else if (heart.isPlaying())
            heart.forceFree();
    }
}

bool isHunterAlarmOn() {
    return level().state<Alarm>().unsteadyChecks < kUnsteadyChecksToCalm;
}

}  // namespace mirefall
