// A line of washing that flaps when somebody walks through it.
#include <algorithm>

#include "media/images/smartSprite.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "world/services.h"

namespace mirefall {
namespace {

// Hangs an odd number of cloths at equal steps along a line and makes a cloth flap when somebody
// touches the washing close to it. kinds::panni builds the line, and its contact handler keeps its
// own references to the cloths. For each cloth in reach, the handler passes the inner shape to
// flap.
constexpr int kMostOnASide = 50, kLooks = 5;
constexpr double kSpacing = 100, kDrop = 30;
constexpr Color kDyes[] = {
    {0.7, 0.5, 0.5}, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.7}, {0.5, 0.7, 0.5}, {0.6, 0.6, 0.5}};

Ref<SmartSprite> hangCloth(Group* line, double x) {
    const Ref<SmartSprite> cloth =
        newSmartSprite("panniStesi.png", concat("p", randomInt(kLooks)), line, x, kDrop);
    cloth->anchorY = 0.5;
    cloth->strato1()->setFillColor(randomOf(kDyes).withAlpha(0.9));
    // Room for its hem to fly up.
    cloth->setHeight(2 * cloth->height());
    return cloth;
}

void flap(Shape* cloth) {
    // A new touch may come during the five-second settling, so the old corner animation is dropped
    // before another starts.
    transitions::cancelCorners(cloth);
    transitionCorners(
        cloth, {.x2 = 10 * randomSign(), .y2 = -30, .x3 = 10, .y3 = -50, .time = 350ms}, [cloth] {
            transitionCorners(cloth,
                              {.x2 = 0, .y2 = 0, .x3 = 0, .y3 = 0, .time = 5s, .easing = Easing::outElastic});
        });
}

}  // namespace

void kinds::panni(Ostacolo& washing) {
    const Record& entry = washing.def;
    const double halfLength = entry.number("larghezza") / 2;
    Group* line = washing.standUpGroup();
    washing.panni = washing.setIsSensor = washing.noOmbra = true;
    newLine(line, {-halfLength, 0}, {halfLength, 0})->setStroke(Color::grey(0.5), 2);

    entry.setDefault("quanti", 2);
    // The entry's number counts cloths on each side of the middle one: 2 gives five, at x from
    // -200 to 200, while 0 or less still leaves one. The upper limit gives 101.
    const int onASide = std::clamp(entry.integer("quanti"), 0, kMostOnASide);
    std::vector<Ref<SmartSprite>> clothes;
    for (int i = -onASide; i <= onASide; ++i) clothes.push_back(hangCloth(line, kSpacing * i));
    washing.piedi = BodyBox{.y = -16, .halfWidth = line->width() / 2, .halfHeight = 1};

    washing.onContact([&washing, clothes](Entity& other, ContactPhase phase) {
        // With the washing at y 300, a contact that begins counts from just beyond 290, any other
        // phase only beyond 300.
        if (other.y() <= washing.y() - (phase == ContactPhase::began ? 10 : 0)) return;
        for (const Ref<SmartSprite>& cloth : clothes)
            if (isWithin(other.position() + Vec2{0, kDrop}, washing.position() + cloth->position(),
                         0.4 * cloth->width(), cloth->height() / 2))
                flap(cloth->strato1());
    });
}

}  // namespace mirefall
