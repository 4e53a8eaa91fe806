#include "figures/figuresFixture.h"
#include "figures/zombie/smallKinds.h"

namespace mirefall {
namespace {

class SmallKindsTest : public FiguresFixture {
public:
    static Zombie& addKind(std::string_view tipo, Vec2 offset) {
        auto& zombie = static_cast<Zombie&>(*personaggi::creaZombieDiTipo(tipo, level().mainFrame));
        level().zombies.push_back(&zombie);
        place(zombie, offset);
        return zombie;
    }
};

TEST_F(SmallKindsTest, ALyingZombieSleepsUntilWokenOnceAndCrawls) {
    Zombie& zombie = addKind("sdraiato_2", {300, 0});
    EXPECT_TRUE(zombie.isPlaying("dormi"));
    EXPECT_TRUE(zombie.strisciante);
    EXPECT_EQ(zombie.vita, 1);

    zombie.invoke("svegliati");
    EXPECT_TRUE(zombie.isPlaying("sveglia"));
    wait(700ms);
    EXPECT_TRUE(zombie.isPlaying("stay"));
    EXPECT_FALSE(zombie.tryInvoke("svegliati")) << "it wakes only once";

    bool up = false;
    zombie.play("alzati", [&] { up = true; });
    EXPECT_TRUE(up) << "it never stood, so it has no getting up to do";
}

}  // namespace
}  // namespace mirefall
