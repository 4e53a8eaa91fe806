// Sheets of paper, which flutter when somebody walks through them.
#include "objects/ground/paper.h"

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "objects/kinds.h"
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr Millis kFlutterStep = 300ms, kCurlTime = 200ms;
constexpr int kFlutterSteps = 3;
constexpr double kBodyMargin = 5;
// generaFogli() tests this once per burst, so a level at or just under the limit still gets all
// the sheets of that burst.
constexpr std::size_t kMostObjects = 500;
constexpr int kSheetsPerBurst = 3;

// A moving figure that touches the sheet starts a timer of three steps; the first two push and
// turn the sheet, the last lays it to rest. svolazzando is true in between and keeps further
// contacts from starting a second timer.
class Flutter {
public:
    // picture_ refers to the sheet's node, so the node has to be set before this is attached and
    // may not be exchanged later. The body is a sensor reaching 5 units past the sheet, so figures
    // walk through it but are still noticed.
    explicit Flutter(Ostacolo& sheet) : sheet_(sheet), picture_(*sheet.node()->asShape()) {
        sheet.carbonizzabile = sheet.noOmbra = true;
        picture_.rotation = randomInt(360);
        const BodyBox box{0, 0, sheet.width() / 2 + kBodyMargin, sheet.height() / 2 + kBodyMargin};
        sheet.body().create({.shapes = {box}, .isSensor = true, .isFixedRotation = true});
        listener_ = sheet.onContact([this](Entity& other, ContactPhase) { touchedBy(other); });
        sheet.defineAction("smettiSvolazzo", [this] { smettiSvolazzo(); });
    }

private:
    void touchedBy(Entity& other) {
        // Something static ends the fluttering for good, as the listener goes too. The timer puts
        // this off until the contact callback has returned: the body and the listener list should
        // not be changed while they are in use.
        if (other.isStatico) {
            util::makeTimer(1ms, [this] {
                smettiSvolazzo();
                picture_.onCollision.remove(listener_);
            });
        } else if (other.isMoving() && !sheet_.svolazzando) {
            // Set before the timer starts, because every step asks whether this figure is still
            // moving.
            ultimoContatto_ = &other;
            sheet_.svolazzando = true;
            steps_ = util::makeTimer(
                kFlutterStep, [this](TimerEvent run) { step(run.count); }, kFlutterSteps);
        }
    }

    // Steps 1 and 2 each begin from a standstill and give the body a fresh push. Step 3, or a
    // figure that has stopped, ends the flutter early through smettiSvolazzo().
    void step(int number) {
        Body& body = sheet_.body();
        if (!body.exists()) return;
        body.setSensor(false);
        body.setLinearVelocity({});
        if (number == kFlutterSteps || !ultimoContatto_->isMoving()) return smettiSvolazzo();
        // While flyOut() moves the sheet by transitions, a push from here would interfere. The
        // steps still count on, so the third one tidies up.
        if (sheet_.svolazzaPaused) return;

        transition(&picture_, {.rotation = picture_.rotation + 100 * randomSign(), .time = kFlutterStep});
        const int side = randomSign();
        // Negative y is up: the first step lifts the sheet and the second lets it drop. Sideways
        // it goes either way.
        body.setLinearVelocity({10.0 * side * randomInt(5), (number == 1 ? -10.0 : 10.0) * randomInt(5)});
        if (number == 1)
            transition(&picture_, {.xScale = -1, .easing = Easing::continuousLoop, .iterations = 2});
        transitionFill(&picture_,
                       {.r = 0.5, .g = 0.5, .b = 0.5, .time = kCurlTime, .easing = Easing::continuousLoop});
        transitionCorners(&picture_,
                          {.x1 = -6, .x4 = 6, .time = kCurlTime, .easing = Easing::continuousLoop});
    }

    void smettiSvolazzo() {
        // Cancelled first, so that no later step makes the body solid again after it is reset
        // below.
        steps_.cancel();
        // One that is still hopping out of a burst, or charring, has to get to the end of that.
        if (!sheet_.svolazzaPaused && !sheet_.aFuoco) {
            transitions::cancel(&picture_);
            // The cancelled flip may have stopped halfway and left the sheet squeezed or mirrored.
            picture_.xScale = 1;
        }
        // From here on the next contact may start the fluttering again.
        sheet_.svolazzando = false;
        sheet_.body().setSensor(true);
        sheet_.body().setLinearVelocity({});
    }

    Ostacolo& sheet_;
    Shape& picture_;
    Entity* ultimoContatto_ = nullptr;
    ListenerId listener_ = 0;
    Timer steps_;
};

// Moves the sheet by an offset from where it is now, mirroring it and turning its angle from, say,
// 30 to -30. The transition is returned so that flyOut() can wait for it. A soiled sheet takes a
// new shade of grey, 0.3 to 1, at every hop.
Transition hop(Shape& sheet, Vec2 by, Millis time, bool isSoiled) {
    if (isSoiled) sheet.setFillColor(Color::grey(randomInt(3, 10) / 10.0));
    return transition(&sheet, {.x = sheet.x() + by.x,
                               .y = sheet.y() + by.y,
                               .xScale = -sheet.xScale,
                               .rotation = -sheet.rotation,
                               .time = time});
}

// Two hops in a row: out of the source, then down a little. As a coroutine it goes on after the
// caller has returned, so the sheet must exist until the second hop is over.
Task flyOut(Ostacolo* sheet, int dir, bool isSoiled) {
    Shape& picture = *sheet->node()->asShape();
    // Stays true until both hops are done, so that Flutter neither pushes the sheet nor cancels
    // its transitions meanwhile.
    sheet->svolazzaPaused = true;
    picture.xScale = randomSign();
    const int side = randomSign();
    // Goes 4 to 10 units to one side and 10 to 20 up when dir is 1, or down when it is -1.
    const Vec2 away{2.0 * side * randomInt(2, 5), -1.0 * dir * randomInt(10, 20)};
    const Millis time = randomInt(5) * 100ms;
    co_await hop(picture, away, time, isSoiled);
    const Vec2 down{0, 1.0 * randomInt(15)};
    co_await hop(picture, down, time + 20ms, isSoiled);
    sheet->svolazzaPaused = false;
}

}  // namespace

void kinds::foglio(Ostacolo& sheet) {
    const Vec2 place = sheet.def.position();
    sheet.setNode(
        createNewImage(util::getImagePath(sheet.def.text("img")), place.x, place.y, level().mainFrame));
    sheet.isPiatto = sheet.isFoglio = true;
    sheet.isBloccante = false;
    // Attached after setNode(), as Flutter takes its picture from the node. Without the flag a
    // sheet just lies there.
    if (sheet.def.flag("svolazza")) sheet.attach<Flutter>();
}

void ostacoli::generaFogli(Entity& source, int quanti, int dir) {
    if (level().oggetti.size() > kMostObjects) return print("No more sheets of paper: the level is full");

    const Arma* weapon = source.asArma();
    // Only a "libro" gives clean sheets; any other weapon, and any source that is no weapon, gives
    // soiled ones.
    const bool isSoiled = !weapon || weapon->tipo != "libro";
    // The place is handed over as a distance from the middle of the screen: a source at x = 600
    // with the centre at 400 gives 200.
    const Vec2 offset = source.position() - screen::center + Vec2{0, 10};
    for (int i = 0; i < kSheetsPerBurst * quanti; ++i) {
        Ostacolo* sheet = spawnObject({{"tipo", "foglio"},
                                       {"img", "scenes/pavimenti/foglio5"},
                                       {"svolazza", true},
                                       {"x", offset.x},
                                       {"y", offset.y}},
                                      0);
        sheet->isRotto = true;
        sheet->node()->rotation = randomInt(90);
        sheet->node()->toBack();
        // Not awaited, so all the sheets of a burst fly at the same time.
        flyOut(sheet, dir, isSoiled);
    }
}

}  // namespace mirefall
