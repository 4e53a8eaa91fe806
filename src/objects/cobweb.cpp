// A cobweb across a passage. Zombies walk through it; anyone else tears it; the hero is caught in a cocoon in
// the dark. Whatever it catches or whoever tears it, the level's spider comes.
#include <cmath>
#include <memory>
#include <optional>

#include "base/assets/bundleReader.h"
#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/kinds.h"
#include "platform/core/random.h"
#include "platform/display/shapes.h"
#include "platform/time/transition.h"
#include "world/arma.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// Stretches a web over a passage, lets zombies through, and gives way once to a blow, a breaker or
// the hero. kinds::ragnatela builds the picture and shares one Web between the collision, contact
// and blow handlers. Whichever ending comes first sets fatto, which holds off the others while the
// picture shrinks. When the shrinking ends, torn clears the collision handlers and hides the
// picture.
constexpr double kDefaultHeight = 86, kSlant = 20, kShrunkWidth = 20;
constexpr Millis kShrinkTime = 250ms, kSpiderLeap = 500ms;
constexpr double kSpiderShort = 10;
constexpr int kStrandColumns = 20, kStrandRows = 7;

/// One strand hops away `hops` times, greying and fading, and is gone. Each hop lasts 20 ms more than the
/// one before; none comes before the first.
void hop(const Ref<Shape>& strand, int hops, std::optional<Millis> last) {
    // A strand that was removed between two hops ends its chain here.
    if (strand->isRemoved()) return;
    if (hops == 0) return strand->remove();
    const double grey = randomInt(3, 10) / 10.0;
    strand->setFillColor({grey, grey, grey});
    strand->alpha = std::max(0.0, strand->alpha - 0.2);
    strand->xScale = -strand->xScale;
    strand->rotation = -strand->rotation;
    Tween to;
    if (!last) {
        to.y = strand->y() - randomInt(50, 60);
        to.x = strand->x() + randomInt(2, 5) * randomSign() * 2 * hops;
        // Strands with fewer hops to make take a slower first one: with 3 hops and a draw of 2, it
        // lasts 2 * 100 * 4 = 800 ms.
        to.time = Millis(randomInt(1, 5) * 100 * (7 - hops));
    } else {
        to.y = strand->y() + randomInt(1, 15);
        // The scale was flipped a few lines up, so the drift changes side with each hop and
        // shortens: 8 across with 2 hops left, then 4 the other way with 1.
        to.x = strand->x() + 4 * hops * (strand->xScale < 0 ? -1 : 1);
        to.time = *last + 20ms;
    }
    transition(strand.get(), to, [strand, hops, time = to.time] { hop(strand, hops - 1, time); });
}

/// Torn threads that fly up from `target` and drift down.
void strands(Entity& target) {
    Group* parent = target.node()->parent();
    // A target whose node has no parent gives the strands nowhere to be drawn, so none are made.
    if (!parent) return;
    for (int i = 0; i < kStrandColumns; ++i)
        for (int j = 0; j < kStrandRows; ++j) {
            // The grid makes 20 * 7 = 140 strands, from 10 left of the target to 28 right of it.
            const Ref<Shape> strand =
                newRect(parent, target.x() - 10 + 2 * i, target.y() - 15 + j - randomInt(1, 10), 5, 0.5);
            strand->rotation = randomInt(0, 359);
            strand->toBack();
            hop(strand, randomInt(3, 5), std::nullopt);
        }
}

/// The first spider of the level that can still move leaps at `target`.
void callSpider(Entity& target) {
    for (Enemy* zombie : level().zombies) {
        if (!zombie->isRagno || zombie->morto || zombie->colpendo || !zombie->exists()) continue;
        if (zombie->hasAnimation("saltaAtterra"))
            zombie->play("saltaAtterra", [zombie] { zombie->play("stay"); });
        // The spider stops 10 short on the side it comes from. For a target at y 200, a spider
        // from y 100 lands at 190 and one from y 300 at 210.
        const double shortOf = target.y() > zombie->y() ? -kSpiderShort : kSpiderShort;
        transition(zombie->node(), {.x = target.x(), .y = target.y() + shortOf, .time = kSpiderLeap},
                   [zombie] {
                       // The spider can die during the half second of the leap, so this is checked
                       // again before it is set going.
                       if (!zombie->morto) zombie->attiva();
                   });
        return;
    }
}

// The state that the web's handlers share. It holds plain references, so it must not be used after
// the object or its picture is gone. Once fatto is true, nothing here sets it back.
struct Web {
    Ostacolo& web;
    Shape& picture;
    bool fatto = false;

    void shrink(Vec2 to) {
        transition(&picture, {.x = to.x, .y = to.y, .alpha = 0, .width = kShrunkWidth, .time = kShrinkTime},
                   [this] { torn(); });
    }
    void shrink() { shrink(web.position()); }
    // Runs when the shrinking ends. Until then the handlers are still attached, and it is fatto
    // that keeps them from starting another ending.
    void torn() {
        web.node()->onCollision.clear();
        web.node()->onPreCollision.clear();
        web.isRotto = true;
        picture.isVisible = false;
        web.body().setSensor(true);
    }
    void stopBeingHit() {
        web.rimuoviColpibile();
        // breakFrom and catchHero are reached from inside a contact callback; the timer puts off
        // pausing the body until that callback has returned.
        util::makeTimer(1ms, [&web = web] { web.pauseBody(); });
    }

    void breakFrom(Entity& breaker) {
        fatto = true;
        callSpider(breaker);
        shrink();
        strands(breaker);
        stopBeingHit();
    }

    // A blow brings no breaker with it, so the strands and the spider go to the web itself. A
    // repeated blow, or one after a touch, does nothing.
    void hit() {
        if (fatto) return;
        fatto = true;
        soundMng::effetto("paralisiOff").play(0.5);
        stopBeingHit();
        strands(web);
        callSpider(web);
        shrink();
    }

    void catchHero(Hero& ch) {
        fatto = true;
        // The web turns into a sensor at once instead of waiting for torn, so it doesn't hold the
        // hero back while it closes on him.
        web.body().setSensor(true);
        const Ref<Picture> cocoon = createNewImage("lib/img/scenes/arredi/bozzo.png", 0, 0, ch.sprite());
        cocoon->anchorY = 1;
        cocoon->setSize(ch.width(), ch.height());
        cocoon->isVisible = false;
        ch.bozzo = cocoon;
        transition(&picture,
                   {.x = ch.x(), .y = ch.y(), .alpha = 0, .width = kShrunkWidth, .time = kShrinkTime},
                   [this, cocoon] {
                       torn();
                       // The hero may be released before the 250 ms are over. The cocoon is then
                       // already removed and must not be shown; the captured reference keeps it
                       // valid for this check.
                       if (!cocoon->isRemoved()) cocoon->isVisible = true;
                   });
        // Set before contamina is called, so that the release handler is in place by then.
        // Clearing bozzo matters too: touched ignores a hero who still has one, so another web
        // could not catch him.
        ch.onRimobilizzato = [&ch] {
            if (ch.bozzo) ch.bozzo->remove();
            ch.bozzo = nullptr;
            momentoHorrorFine(true);
            strands(ch);
        };
        stopBeingHit();
        ch.contamina(true);
        momentoHorror(true);
        callSpider(ch);
    }

    /// False when the other may pass.
    bool touched(Entity& other) {
        if (fatto || !other.exists()) return true;
        if (other.isZombie) return true;
        if (Hero* ch = level().ch; &other == ch) {
            if (ch->immobilizzato || ch->bozzo) return false;
            catchHero(*ch);
            return false;
        }
        const Arma* weapon = other.asArma();
        // A weapon tears the web only while it is in use. One that merely lies against it leaves
        // it whole.
        if ((weapon && weapon->isUsing) || other.isPersonaggio || other.isRobot) breakFrom(other);
        return false;
    }
};

}  // namespace

void kinds::ragnatela(Ostacolo& object) {
    const Record& entry = object.def;
    const double w = entry.number("w"), h = entry.number("h", kDefaultHeight);
    const Ref<Shape> picture = newRect(level().mainFrame, 0, 0, w, h);
    assets().imagePaint(picture, "lib/img/scenes/arredi/ragnatela.png");
    picture->path.x1 = picture->path.x4 = -kSlant;
    object.standUp(picture);
    object.piedi = BodyBox{.halfWidth = w * 0.5, .halfHeight = 3};
    object.isBloccante = true;
    object.colpibile = object.calpestabile = object.noOmbra = true;
    entry.set(
        "illumina3",
        Record{{"img", "oggetti/pixelTondo"}, {"color", Color{1, 0.5, 0}}, {"xScale", 4}, {"yScale", 4}});

    // Each handler holds a share of the Web, so clearing some of them in torn does not destroy it
    // while another is still attached.
    auto web = std::make_shared<Web>(Web{object, *picture});
    // The body blocks, so a zombie's contact has to be cancelled before it is resolved. This stops
    // once the web is done for.
    object.node()->onPreCollision.add([web](const PreCollisionEvent& contact) {
        if (Entity* other = entityOf(contact.other); other && other->isZombie && !web->fatto)
            contact.disable();
    });
    object.onContact([web](Entity& other, ContactPhase phase) {
        if (phase == ContactPhase::began) web->touched(other);
    });
    object.colpisci = [web](const Hit&) { web->hit(); };
    object.defineAction("colpisci", [web] { web->hit(); });
}

}  // namespace mirefall
