/*
 * Breaks boards, panes and a display case through the shared fixture and checks what stays solid,
 * hittable or awake afterwards. Each test builds its objects from field text, acts on them by
 * press, blow or named invocation, and then steps or waits, since effects show only once time has
 * run. The strings collected in `notes` prove that an ending ran, and ran once.
 */
#include "objectFixture.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using Breakables = ObjectFixture;

TEST_F(Breakables, TheGlassBreakerTakesOneBoardAPressAndTheLastEndsItOnce) {
    gameProgress::progress().frangivetroOn = true;
    Ostacolo& boards = build(R"("tipo": "assi", "quante": 3, "onEnd": "test.note#clear")");
    boards.mostraBlocco();
    boards.mostraBlocco();
    wait(600ms);
    EXPECT_TRUE(boards.colpibile && boards.body().isActive());
    boards.mostraBlocco();
    boards.mostraBlocco();
    wait(600ms);
    // A blow after the boards have gone must add no second note: `ElementsAre("clear")` fails on a
    // duplicate as well as on a missing one.
    boards.colpisci({.forza = 1});
    step(2);
    EXPECT_THAT(notes, ElementsAre("clear"));
    EXPECT_FALSE(boards.colpibile || boards.body().isActive() || press(boards));
}

TEST_F(Breakables, APaneWakesZombiesAndClearsTheWayUnlessItsFrameStays) {
    const Enemy& zombie = addZombie({300, 0});
    Ostacolo& framed =
        build(R"("tipo": "vetrata", "w": 100, "h": 126, "img2": "scenes/pavimenti/vetrataRotta")");
    press(framed);
    EXPECT_TRUE(gameProgress::settings().rompibile);
    EXPECT_EQ(level().oggetti.back()->def.record("azione").integer("from"), 117008);
    // The pane built with `img2` keeps its body after breaking, and this silent variant leaves the
    // zombie asleep.
    framed.invoke("sfondaSilenzioso");
    step(2);
    EXPECT_TRUE(framed.body().isActive());
    EXPECT_FALSE(zombie.isAttivo);

    Ostacolo& bare = build(R"("tipo": "vetrata", "w": 100, "h": 126)");
    // Without `img2` the body goes too, and the plain `sfonda` is what wakes the same zombie.
    bare.invoke("sfonda");
    step(2);
    EXPECT_FALSE(bare.body().isActive() || bare.colpibile);
    EXPECT_TRUE(zombie.isAttivo);
    wait(7s);
    EXPECT_EQ(level().gruppoPavimentoImpermeabile->numChildren(), 0) << "the splinters are swept up";
}

TEST_F(Breakables, ACaseBreaksOnceOpensItsDoorAndLetsItsZombieOut) {
    Ostacolo& door = build(R"("tipo": "porta", "seq": 4, "chiave": "d", "x": 200)");
    Ostacolo& tank = build(R"("tipo": "arredo", "sprite": "lab2", "espositore": true, "isApribile": true,
                              "controlloPorta": "d", "onEnd": "test.note#broken")");
    Enemy& zombie = addZombie({300, 300});
    tank.inserisci(zombie);
    step(2);
    // The case names the door's key "d" in `controlloPorta`, so breaking it must also open that
    // door.
    tank.invoke("rompiLentamente");
    wait(2200ms);
    EXPECT_TRUE(door.isAperta);
    EXPECT_TRUE(zombie.isAttivo);
    EXPECT_FALSE(tank.colpibile);
    tank.colpisci({.forza = 1});
    EXPECT_THAT(notes, ElementsAre("broken"));
}

}  // namespace
}  // namespace mirefall
