// The pilot's fighting, against the real level: the throws it makes have to land.
#include "play/extras/extraItems.h"
#include "playFixture.h"

namespace mirefall {
namespace {

class Fighting : public PlayFixture {};

// A weapon held against a wall meets the wall as it leaves his hands, and a throw at a near zombie then falls
// short with nothing to carry it on; he steps clear of the wall first.
TEST_F(Fighting, AThrowAlongAWallIsMadeClearOfIt) {
    for (const double side : {-1, 1}) {
        SCOPED_TRACE(side);
        const double alongWall = 100 + side * 25;
        enter(concat(R"({"zombies": [{"classe": 1, "chiave": "z", "vita": 10, "distratto": true, "x": )",
                     alongWall, R"(, "y": -120}]})"));
        standAt({alongWall, -60});
        aggiungiArmaExtra("pala", false);
        step(5);
        ASSERT_TRUE(hero().arma);
        pilot->execute("throw-at z");
        EXPECT_EQ(object("z").asEnemy()->vita, 7);
    }
}

// The radio breaks on the zombie, and nothing else in the level could hurt it: that is said as it is.
TEST_F(Fighting, SaysSoWhenTheWeaponsHaveRunOut) {
    enter(R"({"zombies": [{"classe": 1, "chiave": "z", "vita": 10, "distratto": true, "x": 300, "y": -60}],
              "armi": [{"tipo": "radio", "x": 150, "y": -60}]})");
    EXPECT_THAT([&] { pilot->execute("fight z"); },
                testing::ThrowsMessage<PilotFailure>(testing::HasSubstr("the weapons have run out")));
    EXPECT_EQ(object("z").asEnemy()->vita, 9);
}

}  // namespace
}  // namespace mirefall
