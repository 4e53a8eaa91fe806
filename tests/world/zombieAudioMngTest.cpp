/*
 * Places sound sources at measured gaps from the hero, runs the mixer's loop by hand and reads
 * back which effects play and how loudly. Nothing is heard of a change until mix() is called
 * again.
 */
#include "support/levelFixture.h"
#include "world/zombieAudioMng.h"

namespace mirefall {
namespace {

using soundMng::effetto;

class Mixer : public LevelFixture {
public:
    Mixer() { soundMng::loadAllSoundEffects({}, true); }

    static void mix() { zombieAudioMng::loop(level().oggetti); }
    /// Leaves that gap between the source's box and the hero's.
    static void placeAt(Entity& source, double gap) {
        // Half of both widths is added, so the gap lies between the edges: widths of 40 and 60
        // with a gap of 200 put the centres 250 apart.
        source.setPosition(hero().position() + Vec2{gap + (hero().width() + source.width()) / 2, 0});
    }
    static int moans() {
        int count = 0;
        for (int voice = 1; voice <= 10; ++voice) count += effetto(concat("zombie", voice)).isPlaying();
        return count;
    }
};

TEST_F(Mixer, AHumFollowsItsDistanceAndAStereoPlaysOnInSilence) {
    Entity &engine = addThing({}), &stereo = addThing({});
    engine.suono = "motore";
    stereo.suono = "stereo";
    placeAt(engine, 200);
    mix();
    EXPECT_DOUBLE_EQ(effetto("motore").vImpostato(), 0.25);
    EXPECT_DOUBLE_EQ(effetto("stereo").vImpostato(), 0.5);

    // At this gap the engine stops altogether, whereas the stereo keeps playing at volume 0 and so
    // does not lose its place.
    placeAt(engine, 283);
    placeAt(stereo, 400);
    mix();
    EXPECT_FALSE(effetto("motore").isPlaying());
    EXPECT_TRUE(effetto("stereo").isPlaying());
    EXPECT_EQ(effetto("stereo").vImpostato(), 0);
}

TEST_F(Mixer, AnAliasIsHeardAsItsGroupAndAnUnknownNameNotAtAll) {
    for (const char* name : {"gatto3", "dog", "tvBg", "nessuno"}) {
        Entity& source = addThing({});
        source.suono = name;
        placeAt(source, 0);
    }
    mix();
    EXPECT_DOUBLE_EQ(effetto("gatto").vImpostato(), 0.2);
    EXPECT_DOUBLE_EQ(effetto("cane").vImpostato(), 0.2);
    EXPECT_DOUBLE_EQ(effetto("tvBg").vImpostato(), 0.025);
    // The unknown name must not fall back to some other effect.
    EXPECT_FALSE(effetto("passiNPC").isPlaying());
}

TEST_F(Mixer, ZombiesShareTheirStepsMoanOnceEachAndRoarAsAHorde) {
    const auto addWalkers = [](int count) {
        for (int i = 0; i < count; ++i) {
            TestZombie& zombie = addZombie({});
            zombie.isUmano = true;
            zombie.play("walk");
            placeAt(zombie, 200);
        }
    };
    addWalkers(3);
    mix();
    // Mixing again with nothing changed must not give a zombie a second voice.
    mix();
    EXPECT_DOUBLE_EQ(effetto("zombiePassi").vImpostato(), 0.5);
    EXPECT_EQ(moans(), 3);

    addWalkers(6);
    // Nine zombies with one lying down still make a horde; once another is dead they no longer do.
    level().zombies.front()->play("sdraiato");
    mix();
    EXPECT_TRUE(effetto("orda3").isPlaying());
    EXPECT_GT(effetto("orda3").vImpostato(), 0);

    level().zombies.back()->morto = true;
    mix();
    EXPECT_FALSE(effetto("orda3").isPlaying());
}

}  // namespace
}  // namespace mirefall
