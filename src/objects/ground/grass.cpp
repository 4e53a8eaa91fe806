// A lawn or a corn field: rows of swaying strips that throw up blades where figures walk. A tall field keeps
// a fixed number of strips and moves them to wherever the hero is.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "objects/ground/ground.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr int kMostStrips = 80;
constexpr double kGrassHeight = 39, kCornHeight = 93, kGrassTile = 45, kCornTile = 112;
constexpr double kFillShift = 0.02, kDrift = 5, kScatterJump = 0.15;
constexpr double kNearX = 400, kNearY = 300, kOnStripY = 5;

void sway(const Ref<Shape>& strip, Millis delay) {
    const double lean = -randomInt(4, 10);
    transitionCorners(strip.get(),
                      {.x1 = lean,
                       .x4 = lean,
                       .time = Millis(3000 + 100 * randomInt(1, 20)),
                       .delay = delay,
                       .easing = Easing::continuousLoop},
                      [strip] {
                          if (!strip->isRemoved()) sway(strip, {});
                      });
}

// What the strips of one lawn share. The pointers do not own the strips; the `aggiornamento` hook
// of the field object keeps this struct alive.
struct Field {
    std::vector<Entity*> strips;
    double step = 8, top = 0, bottom = 0;

    // A figure counts as hidden when it is invisible, or when it is the hero in a hiding place.
    static bool hidden(const Entity& figure) {
        return !figure.node()->isVisible || (&figure == level().ch && level().ch->hidingPlace);
    }

    void kickUp(const Entity& strip, const Entity& figure, const Entity& ch) const {
        if (!figure.exists() || !figure.isMoving() || hidden(figure)) return;
        // Figures far from the hero are passed over before the strip is looked at; the hero is
        // exempt from this test.
        if (&figure != &ch &&
            (std::abs(figure.x() - ch.x()) > kNearX || std::abs(figure.y() - ch.y()) > kNearY))
            return;
        // A strip is hit within 5 units of its base line, a band of 10, wider than the usual step
        // of 8. A figure at 104 thus stirs the strips at 100 and 108 alike.
        if (std::abs(figure.x() - strip.x()) <= strip.width() / 2 &&
            std::abs(figure.y() - strip.y()) <= kOnStripY)
            filiErba(figure);
    }

    void update() {
        Level& scene = level();
        // Without a hero there is nothing to centre the strips on, so the whole update is skipped.
        if (!scene.ch) return;
        const Entity& ch = *scene.ch;
        for (const Entity* strip : strips) {
            kickUp(*strip, ch, ch);
            for (const Entity* friendly : scene.amici) kickUp(*strip, *friendly, ch);
            for (const Enemy* zombie : scene.zombies) kickUp(*strip, *zombie, ch);
        }
        // Counts the field object too, as it is the last strip in the list: a full field has 81.
        const double n = static_cast<double>(strips.size());
        const double viewTop = ch.y() - screen::height / 2, viewBottom = ch.y() + screen::height / 2;
        for (Entity* strip : strips) {
            const double base = strip->y();
            // A strip that has left the view on one side jumps over all the others to the far
            // side, 81 * 8 = 648 units at the usual step, unless that would take it out of the
            // field. A field below the limit never moves any: with 10 strips and the field in a
            // height of 80, the first base at 8 would land on 96.
            if (base < viewTop - step / 2 && base + n * step <= bottom)
                strip->node()->setY(base + n * step);
            else if (base > viewBottom + step / 2 && base - n * step >= top)
                strip->node()->setY(base - n * step);
        }
    }
};

// Even numbers are tested first, so 6 gives "erba1b" although it is also a multiple of 3. Numbers
// 1 to 6 run erba1, 1b, 1c, 1b, 1, 1b.
std::string stripTexture(int number, bool corn) {
    if (corn) return "pannocchie";
    if (number % 2 == 0) return "erba1b";
    if (number % 3 == 0) return "erba1c";
    return "erba1";
}

}  // namespace

void kinds::prato(Ostacolo& field) {
    Level& scene = level();
    const Record& entry = field.def;
    const Vec2 centre = entry.position();
    const double w = entry.number("w"), h = entry.number("h");
    const bool corn = entry.flag("pannocchie"), regular = entry.flag("regolare"),
               scatter = entry.flag("sparpaglio");

    auto state = std::make_shared<Field>();
    state->step = entry.number("distY", 8);
    state->top = centre.y - h / 2;
    state->bottom = centre.y + h / 2;
    // A height of 1000 at a step of 8 would take 125 strips; it gets 80, and update() carries them
    // along with the hero.
    const int count = std::min(static_cast<int>(std::floor(h / state->step)), kMostStrips);

    // Shared by all calls of makeStrip, so each random shift adds to the ones before and the edge
    // of the lawn wanders instead of jumping back to the centre line.
    double x = centre.x;
    const auto makeStrip = [&](int number, double y) {
        double width = w;
        if (!regular) x += randomInt(-static_cast<int>(kDrift), static_cast<int>(kDrift));
        // One strip in three is cut to between a half and a fifth of the width and shifted by up
        // to 15% of what is left: at a width of 100, up to 15 units either way.
        if (scatter && randomInt(1, 3) == 1) {
            width = w / randomInt(2, 5);
            const int reach = static_cast<int>(kScatterJump * width);
            x += randomInt(-reach, reach);
        }
        const Ref<Shape> strip = newRect(scene.mainFrame, x, y, width, corn ? kCornHeight : kGrassHeight);
        // With the anchor at the lower edge, y is the line the grass grows from, which kickUp()
        // and update() both compare against.
        strip->anchorY = 1;
        paintTiled(strip.get(), concat("scenes/pavimenti/", stripTexture(number, corn)),
                   {corn ? kCornTile : kGrassTile, corn ? kCornHeight : kGrassHeight});
        // Has to follow paintTiled(), which sets scaleX afresh and would wipe out the mirroring.
        if (number % 2 == 1) strip->fill.scaleX = -strip->fill.scaleX;
        if (!corn) strip->fill.x += kFillShift * randomInt(1, 20);
        // Shades run from 0.75 to 0.975. dress() also stores the shade as originalColor.
        const double grey = 1 - 0.025 * randomInt(1, 10);
        strip->setFillColor({grey, grey, grey});
        // Each strip starts 100 ms after the one before, so the first swing runs through the field
        // like a wave.
        sway(strip, Millis(100 * number));
        return strip;
    };
    const auto dress = [](Entity& strip, Color grey) {
        strip.id = "prato";
        strip.isPrato = true;
        strip.isBloccante = false;
        strip.originalColor = grey;
    };

    // The first base lies one step below the top edge, because a strip stands up from its base.
    double y = state->top + state->step;
    for (int number = 1; number <= count; ++number, y += state->step) {
        const Ref<Shape> picture = makeStrip(number, y);
        Entity& strip = scene.make<Entity>(picture.get());
        dress(strip, picture->fill.color);
        scene.oggetti.push_back(&strip);
        state->strips.push_back(&strip);
    }
    // The field itself is one more strip, where the last one stands.
    const Ref<Shape> last = makeStrip(std::max(count, 1), y - state->step);
    // y has gone one step past the last strip, hence the step back. In a field too low for any
    // strip this one still appears, as number 1 at the top edge.
    field.setNode(last.get());
    dress(field, last->fill.color);
    field.posizionato = true;
    state->strips.push_back(&field);
    // The lambda's shared pointer is what keeps the state alive after this function returns.
    field.aggiornamento = [state] { state->update(); };
}

}  // namespace mirefall
