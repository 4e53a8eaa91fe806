// The fuse panel: with the fuse in, four wires are drawn from their ends to the sockets of the same kind.
#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "ui/buttons/dragger.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::special {
namespace {

constexpr int kWires = 4;
// Heights of the four rows from the close-up's centre, top to bottom. They lie 60 to 65 apart, at
// least twice the vertical reach of a socket below, so a finger near one row is not taken for
// another's.
constexpr double kRows[kWires] = {-100, -40, 25, 90};
constexpr double kLeftX = -210, kRightX = 196;
constexpr double kWireSide = 20, kWireShift = -5, kScale = 2;
constexpr double kSocketReachX = 90, kSocketReachY = 30, kSparksShift = 5;

std::string wirePicture(int kind, std::string_view suffix = "") {
    return concat("scenes/arredi/pannelloFilo", kind, suffix);
}

// Keeps the lock, the wires and the result of each socket. press() asks for the fuse, open()
// builds the board, drag() joins a wire to a socket, and solve() runs once the four sockets are
// right.
class FusePanel {
public:
    explicit FusePanel(Ostacolo& panel)
        : panel_(panel),
          leftOrder_(util::random(1, kWires, kWires)),
          rightOrder_(util::random(1, kWires, kWires)) {
        panel.mostraBlocco = questionHint("attenzione");
        panel.serrato = true;
        panel.def.set("reagisci", "fusibile");
        level().perShop.fusibile = true;
        panel.offerAction([this] { press(); });
    }

private:
    // The kind is the one the socket wants, and the position is measured from the close-up's
    // centre. The flag holds the outcome of the latest wire dropped here, so a wrong wire on a
    // solved socket unsolves it.
    struct Socket {
        int kind;
        Vec2 at;
        bool isRight = false;
    };

    // Once unlocked, the panel opens without asking for the fuse again. While it is locked,
    // opening is left to the inventory's callback, and a refusal shows the hint.
    void press() {
        if (!panel_.serrato) return open();
        if (!inventory::usa("fusibile", panel_, [this] { open(); })) panel_.mostraBlocco();
    }

    void open() {
        panel_.serrato = false;
        soundMng::effetto("scarica").play();
        closeUp_.open();
        closeUp_.add("scenes/primipiani/pannello");
        sparks_ = createEffect(closeUp_.group(), "scintille", {{"startParticleSize", 10}});
        sparks_->stopEffect();
        // Left in place, the sockets of an earlier opening would be found first by drag(), and the
        // new ones could not become right.
        sockets_.clear();
        for (int row = 0; row < kWires; ++row) {
            addEnd(leftOrder_[row], {kLeftX, kRows[row]}, false);
            addWire(leftOrder_[row], {kLeftX + kWireShift, kRows[row]});
            addEnd(rightOrder_[row], {kRightX, kRows[row]}, true);
            sockets_.push_back({rightOrder_[row], {kRightX, kRows[row]}});
        }
        // The sparks were created before the wires, so they are inserted again to be drawn above
        // them.
        closeUp_.group()->insert(sparks_);
        const Ref<Picture> dark = closeUp_.add("oggetti/buio", {}, 1);
        if (dark->height() > 0) dark->setScale(2 * screen::height / dark->height());
        closeUp_.addExit([this] { discard(hand_); }, {screen::centerX, screen::maxY - 50});
        // The exchange sets the flag and hands back its old value, so the hand is shown and the
        // settings are saved only if the flag was still unset.
        if (!std::exchange(gameProgress::settings().pannello, true)) {
            gameProgress::saveSettings();
            showHand();
        }
    }

    // The anchor is on the picture's right edge, so a left end runs leftwards from its point. A
    // negative horizontal scale mirrors it about that same point, and a right end runs rightwards.
    void addEnd(int kind, Vec2 at, bool isFlipped) {
        const Ref<Picture> end = closeUp_.add(wirePicture(kind), at);
        end->setAnchor(1, 0.1);
        if (isFlipped) end->xScale = -kScale;
    }

    void addWire(int kind, Vec2 start) {
        const Ref<Shape> wire = newRect(closeUp_.group(), start.x, start.y, kWireSide, kWireSide);
        wire->setScale(kScale);
        // Anchored at the middle of its left edge, the wire grows and turns about its starting
        // point.
        wire->setAnchor(0, 0.5);
        assets().imagePaint(wire, util::getImagePath(wirePicture(kind, "tx")));
        wire->isHitTestable = true;
        wire->onTouch.add([this, wire = wire.get(), kind, start](const TouchEvent& event) {
            drag(*wire, kind, start, event);
            return true;
        });
    }

    // The width is divided by the scale because the shape is drawn twice as large: a distance of
    // 400 needs a width of 200. The fill is then scaled by 20 / 200 = 0.1, so the texture is not
    // stretched with the wire. The minimum of 1 avoids dividing by zero when the finger is on the
    // start.
    static void reach(Shape& wire, Vec2 start, Vec2 to) {
        const double width = std::max(1.0, (to - start).length() / kScale);
        wire.setWidth(width);
        wire.rotation = calculateAngle(start.x, start.y, to.x, to.y);
        wire.fill.scaleX = kWireSide / width;
    }

    // The finger is measured from the screen's centre, as the sockets are. A phase other than
    // began or moved counts as a release: the wire first shrinks to its stub, and stays so if no
    // socket is near.
    void drag(Shape& wire, int kind, Vec2 start, const TouchEvent& event) {
        const Vec2 finger = Vec2{event.x, event.y} - screen::center;
        if (event.phase == TouchPhase::began) return setTouchFocus(&wire, event.id);
        if (event.phase == TouchPhase::moved) return reach(wire, start, finger);
        releaseTouchFocus(&wire);
        wire.setWidth(kWireSide);
        wire.fill.scaleX = 1;
        wire.rotation = 0;
        const auto socket = std::ranges::find_if(sockets_, [finger](const Socket& each) {
            return isWithin(each.at, finger, kSocketReachX, kSocketReachY);
        });
        if (socket == sockets_.end()) return;
        // A wire of the wrong kind is joined and sparks too; only the matching one gives the sound
        // and marks the socket.
        reach(wire, start, socket->at);
        sparks_->setPosition(socket->at.x + kSparksShift, socket->at.y);
        sparks_->playEffect();
        socket->isRight = socket->kind == kind;
        if (socket->isRight) soundMng::effetto("scarica").play();
        if (std::ranges::all_of(sockets_, &Socket::isRight)) solve();
    }

    void showHand() {
        constexpr int kThirdRow = 2;
        const int kind = leftOrder_[kThirdRow];
        // The search result is used unchecked, so the right side must hold the same kinds as the
        // left.
        const auto goal = std::ranges::find(sockets_, kind, &Socket::kind);
        hand_ = newSmartSprite("manoTutorial.png", "giu", closeUp_.group(), kLeftX, kRows[kThirdRow]);
        hand_->setScale(kScale);
        hand_->setAnchor(0.2, 0.8);
        hand_->play("giu", [hand = hand_.get(), to = goal->at] {
            hand->play("muoviSin");
            transition(hand, {.x = to.x, .y = to.y, .time = 2s}, [hand] { hand->isVisible = false; });
        });
    }

    void solve() {
        SoundEffect& power = soundMng::effetto("ritornoCorrente");
        if (!power.isPlaying()) power.play();
        // The hand sits in the close-up's group, so it is discarded before the close-up is closed.
        discard(hand_);
        closeUp_.close();
        clearAction(panel_);
        panel_.onDone();
        panel_.runEntryCommands();
    }

    Ostacolo& panel_;
    const std::vector<int> leftOrder_, rightOrder_;  ///< Wire kinds from the top; they hold for the level.
    CloseUp closeUp_;
    std::vector<Socket> sockets_;
    Ref<Effect> sparks_;
    Ref<SmartSprite> hand_;
};

}  // namespace

void pannello(Ostacolo& panel) {
    panel.attach<FusePanel>();
}

}  // namespace mirefall::special
