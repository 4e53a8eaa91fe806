/*
 * Counts frames and sends a wave of zombies in at the door each time a period is full. `step` does
 * the counting and calls `spawnWave`, while `setPaused` stops or restarts the waves together with
 * the marker over the door. `tryBoarding` pauses and leaves `creaAssi` to finish the work; scripts
 * can reach both the pause and the boards directly. The frame entry and the door's actions hold
 * `this`, so the object must stay in place for as long as they can run.
 */
#include "objects/spawnerDoor.h"

#include <algorithm>

#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/ostacoli.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kFramesPerBeat = 500, kSpawnGap = 20;
constexpr int kDefaultCap = 50, kLargestWave = 100;

Ref<Effect> newMarker() {
    return createEffect(level().mainFrame, "fiocchi",
                        {{"sourcePositionVariancex", 0},
                         {"startColorRed", 1},
                         {"startColorGreen", 0.4},
                         {"startColorBlue", 0.4},
                         {"maxParticles", 1},
                         {"startParticleSize", 100},
                         {"finishParticleSize", 50},
                         {"textureFileName", std::string("lib/img/oggetti/zombie.png")}});
}

}  // namespace

// A wave is capped at 100, so a `matriceZombie` of 150 counts as 100. A `ritmo` of 2 means a wave
// every 1000 frames. `frames_` starts out full, which brings the first wave on the first step that
// is neither paused nor over the limit.
SpawnerDoor::SpawnerDoor(Ostacolo& door)
    : door_(door),
      marker_(newMarker()),
      waveSize_(std::min(door.def.integer("matriceZombie"), kLargestWave)),
      mostZombies_(door.def.integer("max", kDefaultCap)),
      framesPerWave_(door.def.number("ritmo", 1) * kFramesPerBeat),
      frames_(framesPerWave_) {
    marker_->setPosition(door.x(), door.y() - 50);
    level().addFrameEntry([this] { step(); });
    door.defineAction("pause", [this] { setPaused(true); });
    door.defineAction("resume", [this] { setPaused(false); });
    door.defineAction("creaAssi", [this] { creaAssi(); });
}

void SpawnerDoor::step() {
    // The limit is tested before a wave, not within it: with a `max` of 50, a level of exactly 50
    // still gets a whole wave. Frames are not counted meanwhile, so the period goes on from where
    // it stood.
    if (matriceInPausa_ || std::ssize(level().zombies) > mostZombies_) {
        if (marker_->inFunzione) marker_->stopEffect();
    } else if (++frames_ >= framesPerWave_) {
        frames_ = 0;
        spawnWave();
    }
}

void SpawnerDoor::spawnWave() {
    const Record& entry = door_.def;
    marker_->setPosition(door_.x(), door_.y() - 50);
    std::vector<Record> wave;
    // Each zombie draws its own class. It appears 20 above the entry's place with the default
    // `dir` of 1, and 20 below it with -1.
    for (int i = 0; i < waveSize_; ++i)
        wave.push_back({{"classe", ostacoli::randomZombieClass(entry)},
                        {"x", entry.offset().x},
                        {"y", entry.offset().y - kSpawnGap * entry.number("dir", 1)},
                        {"creaBody", true},
                        {"daMatrice", true}});
    level().creaZombie(std::move(wave));
}

void SpawnerDoor::setPaused(bool paused) {
    matriceInPausa_ = paused;
    door_.isApribile = !paused;
    if (paused) return marker_->stopEffect();
    marker_->setPosition(door_.x(), door_.y() - 30);
    marker_->playEffect();
}

void SpawnerDoor::tryBoarding() {
    // Pauses here already, so that no wave comes in should the callback run only later.
    if (inventory::usa("assi", door_, [this] { creaAssi(); }))
        setPaused(true);
    else
        warning_.pop(1.2, 1);
}

void SpawnerDoor::creaAssi() {
    const Ref<Picture> picture =
        createNewImage("lib/img/scenes/arredi/assi2.png", door_.x(), door_.y() + 1, level().mainFrame);
    picture->anchorY = 1;
    Entity& boards = level().make(picture.get());
    level().oggetti.push_back(&boards);
    creaOggetto(boards);
    boards.idx = 0;
    picture->toBack();

    // Needed even though `tryBoarding` pauses too, as the script action comes straight here. The
    // entry's commands run last, when the boards are up and the waves have stopped.
    setPaused(true);
    door_.onDone();
    soundMng::effetto("assi").play();
    door_.runEntryCommands();
}

}  // namespace mirefall
