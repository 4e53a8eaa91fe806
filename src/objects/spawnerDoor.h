// A door that lets waves of zombies in until the hero boards it up.
#pragma once

#include "objects/ostacolo.h"

namespace mirefall {

class SpawnerDoor {
public:
    explicit SpawnerDoor(Ostacolo& door);

    /// Boards it up when the hero carries boards, and else warns him off.
    void tryBoarding();

private:
    void step();
    void spawnWave();
    void setPaused(bool paused);
    void creaAssi();

    Ostacolo& door_;
    Ref<Effect> marker_;
    HintIcon warning_{"zombie"};
    int waveSize_, mostZombies_;
    double framesPerWave_, frames_;
    bool matriceInPausa_ = false;
};

}  // namespace mirefall
