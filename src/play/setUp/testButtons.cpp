/*
 * Puts the developer's controls on a level's GUI, each set only when its own condition holds. The
 * zombie row wraps a function into a button action that runs over the level's zombies at the
 * moment of the press. The two steppers rewrite the level number in the progress and then call
 * gioco::rigioca().
 */
#include "play/setUp/testButtons.h"

#include "base/base.h"
#include "platform/display/screen.h"
#include "play/leaving.h"
#include "ui/buttons/menuButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

Action forEveryZombie(void (*act)(Enemy&)) {
    return [act] {
        // Runs over a copy, so an act that changes the level's list can't upset the loop.
        for (Enemy* zombie : std::vector(level().zombies)) act(*zombie);
    };
}

void addZombieButtons() {
    const Ref<Group> row = newGroup(level().GUI, screen::centerX, screen::maxY - 15);
    row->alpha = 0.5;
    const auto add = [&row](const char* label, double x, Action action) {
        const Ref<MenuButton> button = createCoolButtonMenu(label, action, x, 0, row, 110);
        button->setScale(0.5);
        button->sangue->isVisible = false;
        return button;
    };
    add("spegni", -120, forEveryZombie([](Enemy& zombie) { zombie.aspe = true; }));
    add("via body", -30, forEveryZombie([](Enemy& zombie) { zombie.isNascosto = true; }));
    add("uccidi", 30, forEveryZombie([](Enemy& zombie) { zombie.colpisci({.forza = 100}); }));
    add("pulisci", 100, [] {
        gameProgress::settings().testZombies = false;
    })->bg->setFillColor(Color::grey(0.5));
}

void stepLevel(int step) {
    constexpr int kPerChapter = util::kLevelsPerChapter;
    Progress& progress = gameProgress::progress();
    const bool isSurvival = level().isSopravvivenza;
    int& scn = isSurvival ? progress.sopScn : progress.currScn;
    int& lvl = isSurvival ? progress.sopLvl : progress.currLvl;
    // Levels are counted from 0 across all chapters, so a step can cross a chapter's edge; the
    // clamp holds it between the first level and the last. With 10 levels to a chapter, stepping
    // back from chapter 2, level 1 gives index 9, hence chapter 1, level 10.
    const int index = std::clamp((scn - 1) * kPerChapter + lvl - 1 + step, 0, util::scnTot * kPerChapter - 1);
    scn = index / kPerChapter + 1;
    lvl = index % kPerChapter + 1;
    if (isSurvival) progress.sop = std::max(1, progress.sop + step);
    gioco::rigioca();
}

void addLevelSteppers() {
    Level& scene = level();
    for (const int step : {-1, 1}) {
        const Ref<Shape> disc =
            newCircle(scene.GUI, step < 0 ? screen::minX : screen::maxX, screen::maxY, 20);
        disc->alpha = 0.1;
        createButton(disc, [step] { stepLevel(step); });
    }
    const Ref<Node> number =
        createOutlinedText(scene.GUI, util::formattaLvl(scene.scn, scene.lvl), screen::centerX, 40);
    util::makeTimer(2s, [number] { number->remove(); });
}

}  // namespace

void addTestButtons() {
    if (gameProgress::settings().testZombies) addZombieButtons();
    if (util::isSimulator()) addLevelSteppers();
}

}  // namespace mirefall
