// The sliding glass door, which only level scripts move.
#include <utility>

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/kinds.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kLeafHeight = 126, kAjar = 10, kSlide = 50;

// The first leaf built writes its size into the entry wherever none was given, and the second then
// reads the same numbers. Anchors of 1 and 0 make the leaves meet at x = 0, one reaching left and
// the other right.
Ref<Picture> newLeaf(Group* frame, const Record& entry, double anchorX) {
    const std::string img = entry.text("imgVetro", "scenes/pavimenti/vetrata3");
    const Ref<Picture> leaf = createNewImage(util::getImagePath(img), 0, 0, frame);
    entry.setDefault("w", leaf->width());
    entry.setDefault("h", kLeafHeight);
    leaf->setSize(entry.number("w"), entry.number("h"));
    leaf->setAnchor(anchorX, 1);
    return leaf;
}

class GlassDoor {
public:
    GlassDoor(Ostacolo& door, Group* frame)
        : door_(door), left_(newLeaf(frame, door.def, 1)), right_(newLeaf(frame, door.def, 0)) {
        door.isPortaVetro = true;
        // Read after both leaves have been put into the frame, so its width takes them in.
        door.piedi = BodyBox{.y = -2, .halfWidth = frame->width() / 2, .halfHeight = 4};
        door.defineAction("apertaTot", [this] { apertaTot(); });
        door.defineAction("apriSilenzioso", [this] { apriSilenzioso(); });
        door.defineAction("apri", [this] { apri(); });
        door.defineAction("chiudi", [this] { chiudi(); });
        door.apriChiudi = [this](bool) {
            apri();
            util::makeTimer(2s, [this] { chiudi(); });
        };
        if (door.def.flag("aperta") || level().isSopravvivenza)
            util::makeTimer(1s, [this] { apriSilenzioso(); });
    }

private:
    void apertaTot() {
        // Shifts the leaves by 10 each and touches neither isOpen_ nor the body, so a later
        // opening still goes ahead.
        left_->translate(-kAjar, 0);
        right_->translate(kAjar, 0);
    }
    /// An open door is not opened further: a second press while it stands open would slide its leaves out of
    /// their frame.
    void apriSilenzioso() {
        if (std::exchange(isOpen_, true)) return;
        // Measured from where the right leaf stands: 50 from shut, or 60 after apertaTot().
        slideTo(right_->x() + kSlide, false);
    }
    void apri() {
        apriSilenzioso();
        soundMng::effetto("portaScorrevole").play();
    }
    void chiudi() {
        isOpen_ = false;
        slideTo(0, true);
        soundMng::effetto("portaScorrevole").play();
    }

    void slideTo(double gap, bool blocks) {
        // An earlier slide must not go on pulling the leaves against the new one.
        transitions::cancel(left_);
        transitions::cancel(right_);
        transition(left_, {.x = -gap});
        // The body changes only when the right leaf arrives, so an opening door blocks until it is
        // fully open and a closing one lets the hero through until it is shut.
        transition(right_, {.x = gap}, [this, blocks] { door_.switchBody(blocks); });
    }

    Ostacolo& door_;
    Ref<Picture> left_, right_;
    bool isOpen_ = false;
};

}  // namespace

void kinds::portaVetro(Ostacolo& door) {
    door.attach<GlassDoor>(door.standUpGroup());
}

}  // namespace mirefall
