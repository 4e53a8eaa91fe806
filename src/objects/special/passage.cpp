// Crawling through a car, a phone box, a kennel, a window or a hole: a burglar alarm, a zombie, an item or
// the way through waits behind.
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/ostacoli.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::special {
namespace {

// The first is how long the alarm lasts, the second the length given to one pass of its blinking.
constexpr Millis kAlarmTime = 20s, kBlink = 500ms;
// One distance shared by several moves: the slide of the view, the offset of a zombie from the
// passage, the slide of a found item's picture and the hero's way through. Changing it shifts them
// together.
constexpr double kStep = 50;
// How far to his right the cat and the goat come out after him.
constexpr double kPetBeside = 50;

// A name that merely contains "finestra" gets the crawling sound, while the other names must match
// exactly. Null means silence, which goThrough() tests for before it plays.
const char* soundOf(const std::string& place) {
    if (place == "auto") return "portiera";
    if (place == "cabina") return "portiera2";
    if (place == "cuccia" || place == "squarcioE" || place.find("finestra") != std::string::npos)
        return "strisciare";
    return nullptr;
}

// The loop has no end of its own, so its starter has to stop it; soundAlarm() does so once
// kAlarmTime is over.
void blink(Node* node) {
    transition(node, {.alpha = 0, .time = kBlink, .easing = Easing::continuousLoop, .iterations = kForever});
}

class Passage {
public:
    explicit Passage(Ostacolo& passage) : passage_(passage) {
        passage.offerAction([this] { open(); });
    }

private:
    void open() {
        // The entry's "fileName" is a prefix for three layers: "auto" gives
        // "scenes/primipiani/auto1" for the view, "auto2" for the floor and "auto3" for the frame.
        const std::string name = "scenes/primipiani/" + passage_.def.text("fileName", "");
        closeUp_.open();
        view_ = closeUp_.add(name + "1");
        floor_ = closeUp_.add(name + "2");
        frame_ = closeUp_.add(name + "3");
        exit_ = closeUp_.addExit();
        constexpr int kGoThrough = 78;
        goThrough_ =
            closeUp_.addButton(kGoThrough, [this] { goThrough(); }, {screen::minX + 120, screen::maxY - 50});
    }

    // At most one outcome happens, in this order of precedence: alarm, zombie, item, way through.
    // An entry with both "chiaveAntifurto" and "contieneZombie" therefore takes the alarm branch
    // and never reaches meetZombie(). The close-up stays up for the time in closing, so that its
    // animation can be seen.
    Task goThrough() {
        const Record& entry = passage_.def;
        if (const char* sound = soundOf(entry.text("fileName", ""))) soundMng::effetto(sound).play();
        crawlForward();
        Millis closing = entry.flag("contieneZombie") ? 1000ms : 2000ms;
        if (entry.flag("chiaveAntifurto")) {
            // The alarm plays out in the level, so the close-up is hidden at once and closed
            // almost immediately.
            closing = 1ms;
            closeUp_.group()->isVisible = false;
            soundAlarm();
        } else if (entry.flag("contieneZombie")) {
            meetZombie(entry.text("contieneZombie"));
        } else if (entry.flag("contieneOggetto")) {
            findObject();
        } else if (entry.flag("passaggio")) {
            closing = 500ms;
            crawlThrough();
        }
        // Without "restaAttivo" the passage works once. The action goes before the wait, not after
        // it.
        if (!entry.flag("restaAttivo")) clearAction(passage_);
        co_await util::makeTimer(closing);
        closeUp_.close();
    }

    // The view grows, the floor spreads and the frame swells and fades out, which looks like
    // moving in past the frame.
    void crawlForward() {
        view_->setY(view_->y() - kStep);
        transition(view_, {.y = 0, .scale = 2.5});
        transitionCorners(floor_, {.x2 = -500, .x3 = 500});
        transition(floor_, {.y = 200});
        transition(frame_, {.y = -200, .scale = 3, .alpha = 0});
        // With the button hidden, a second press cannot start goThrough() again while the first is
        // still waiting.
        exit_->isVisible = goThrough_->isVisible = false;
    }

    void soundAlarm() {
        const Record& entry = passage_.def;
        Ostacolo* alarm = ostacoli::spawnObject({{"tipo", "arredo"},
                                                 {"x", entry.number("x", 0)},
                                                 {"y", entry.number("y", 0) + 1},
                                                 {"rotation", entry.number("rotation", 0)},
                                                 {"img", "scenes/arredi/" + entry.text("antifurtoImg", "")},
                                                 {"inerme", true},
                                                 {"chiave", entry.text("chiaveAntifurto")}});
        passage_.disabilitaAzione();
        level().generaZombie(entry);
        passage_.suono = "antifurto";
        attivaZombies(noiseRange(), &passage_);
        if (!alarm) return;
        alarm->chiave = entry.text("chiaveAntifurto");
        // Entered under its key, the alarm can be looked up in the level like an object from the
        // level's own data.
        level().oggettiByChiave[alarm->chiave] = alarm;
        alarm->node()->anchorY = 1;
        const Ref<Light> light = lights::creaLuce({.color = {1, 0.5, 0.5},
                                                   .img = "oggetti/pixelTondo",
                                                   .xScale = 4,
                                                   .yScale = 2,
                                                   .follower = alarm});
        blink(alarm->node());
        blink(light);
        // Undoes what the alarm started. The blink must be cancelled by hand because it repeats
        // forever, and the passage's sound is cleared along with the light.
        util::makeTimer(kAlarmTime, [this, alarm, light] {
            transitions::cancel(alarm->node());
            alarm->nascosto();
            if (light) light->rimuovi();
            passage_.suono.clear();
        });
    }

    // "dog" and "up" have pictures and states of their own; any other text gives the crawling
    // zombie, lying down.
    void meetZombie(const std::string& kind) {
        const std::string folder = "scenes/primipiani/";
        const bool isDog = kind == "dog", isUp = kind == "up";
        const Ref<Picture> zombie = closeUp_.add(folder + (isDog  ? "cane"
                                                           : isUp ? "zombieUp"
                                                                  : "zombieStrisciante"),
                                                 {0, isUp ? 100.0 : 0}, 1);
        // The picture starts as a black silhouette and takes on its own colours while it grows.
        zombie->setFillColor(kBlack);
        transitionFill(zombie, {.r = 1, .g = 1, .b = 1});
        transition(zombie, {.scale = 3});
        if (isDog)
            soundMng::effetto("attaccoCane2").play();
        else
            soundMng::effetto("zUrlo2").play(0.5);

        // The real creature goes into the level beside the passage, half a screen up from the
        // hero: with the hero at y 800 and a centerY of 300 it stands at y 500.
        const Vec2 at{passage_.def.number("x", 0) + kStep, hero().y() - screen::centerY};
        Record made{{"x", at.x}, {"y", at.y}, {"creaBody", true}};
        if (isDog) {
            made.set("tipo", "dog");
            made.set("stato", "dormi");
        } else {
            made.set("classe", 1);
            made.set("stato", isUp ? "attiva" : "sdraiato");
        }
        level().creaZombie({made});
    }

    void findObject() {
        const Record& entry = passage_.def;
        Entity* found = level().getOggetto(entry.text("contieneOggetto"));
        if (found) {
            const bool isBelow = hero().y() > passage_.y();
            // The item lands on the hero's far side from the passage: with the passage at y 250
            // and the hero at 300 it lies at 320; with the hero at 200 it lies at 180.
            found->setPosition({hero().x(), hero().y() + (isBelow ? 20 : -20)});
            Arma* weapon = found->asArma();
            // It is taken up at once only if the hero holds no weapon and the level allows picking
            // up; otherwise it stays lying there.
            if (weapon && !hero().arma && !level().raccogliOff) weapon->raccogli();
        }
        // The key may find nothing, and an entity may have no entry, so both are tested before def
        // is read. The picture is shown either way.
        const bool isAmmo = found && found->hasDef && found->def.flag("isAmmo");
        const Ref<Picture> picture =
            closeUp_.add(entry.text("contieneFileName", ""), {0, isAmmo ? 80.0 : 40.0}, isAmmo ? 4 : 3);
        if (isAmmo) picture->anchorY = 1;
        transition(picture, {.y = picture->y() + kStep, .scale = isAmmo ? 6 : 4.5});
    }

    void crawlThrough() {
        // Only a two-way passage can lead towards greater y. With the passage at y 200, a hero at
        // 180 comes out at 230, and from 230 he returns to 180. A one-way passage always takes 50
        // off his y.
        const bool goesDown = passage_.def.flag("bidirezionale") && hero().y() <= passage_.y();
        Hero& ch = hero();
        ch.setPosition(ch.position() + Vec2{0, goesDown ? kStep : -kStep});
        // The pets are placed from the hero's new position, so this has to follow his move. Either
        // of them may be absent.
        for (Pet* pet : {ch.gattino, ch.capra})
            if (pet) pet->setPosition(ch.position() + Vec2{kPetBeside, 0});
    }

    Ostacolo& passage_;
    CloseUp closeUp_;
    Ref<Picture> view_, floor_, frame_;
    Ref<MenuButton> exit_, goThrough_;
};

}  // namespace

void passaggio(Ostacolo& passage) {
    passage.attach<Passage>();
}

}  // namespace mirefall::special
