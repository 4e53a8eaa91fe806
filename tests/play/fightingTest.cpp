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

}  // namespace
}  // namespace mirefall
