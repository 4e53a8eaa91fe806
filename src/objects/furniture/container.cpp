// Furniture that opens. The first press brings out what is inside, the next hides the hero in it, and the one
// after that lets him out.
#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/action.h"
#include "objects/furniture/behaviours.h"
#include "objects/furniture/contents.h"
#include "objects/loot/loot.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::furniture {
namespace {

constexpr Millis kChangeTime = 2s, kTurnTime = 200ms, kClimbTime = 250ms;
constexpr double kCrouchY = 45;
constexpr Vec2 kStepOut{10, 20};
constexpr int kFirstHidingText = 117007, kBloodBathText = 111901;

/// True only the first time in the player's life.
bool isFirstTime(bool& setting) {
    // The setting is changed through the reference and saved at once. The second call finds it set
    // and returns false without saving.
    if (std::exchange(setting, true)) return false;
    gameProgress::saveSettings();
    return true;
}

// Called with false when he goes to hide and with true when he is out again, and both calls are
// needed. Clearing the speed keeps him from drifting on with the speed he had.
void handOverHero(bool toPlayer) {
    hero().isBodyPaused = !toPlayer;
    hero().body().setActive(toPlayer);
    hero().body().setLinearVelocity({});
    level().walkerOff = !toPlayer;
}

// `isAperto_` decides whether a press opens the piece or hides the hero, and hiding closes it
// again. `isChanging_` blocks both for two seconds, so that no press cuts into a move that is
// under way.
class Cupboard {
public:
    Cupboard(Ostacolo& piece, const ostacoli::SlicedSprite& row) : piece_(piece), row_(row) {
        const bool isBath = row.name == "vasca" || row.name == "vascaB";
        piece.areaApribile = {0.4 * piece.width(), isBath ? 40.0 : 20.0};
        // A row without its own half width gets half the picture less 4: a piece 80 wide has 36.
        piece.piedi =
            BodyBox{.y = -10, .halfWidth = row.halfWidth.value_or(piece.width() / 2 - 4), .halfHeight = 8};
        piece.apriChiudi = [this](bool) { apriChiudi(); };
        piece.apriAndRilasciaGiocatore = [this] {
            if (!isChanging_) letHeroOut();
        };
    }

private:
    // A locked piece refuses before anything else changes. The contents are made on the first
    // press that gets past the lock, and `giaAperto` is set then even if nothing is made, so it is
    // not tried again. A piece that already holds something is not filled.
    void apriChiudi() {
        if (piece_.isBloccato) {
            piece_.mostraDivieto();
            return soundMng::effetto("portaChiusa").play();
        }
        if (row_.name.starts_with("paravento")) {
            piece_.rimuoviAzione();
            piece_.rimuoviBody();
        }
        if (!std::exchange(piece_.giaAperto, true) && !piece_.contenuto && row_.name != "vascaB")
            ostacoli::creaQualcosa(piece_);
        if (isChanging_) return;
        if (!isAperto_)
            open();
        else if (!row_.cantFit && level().ch && !hero().isNascosto)
            hideHero();
    }

    void beginChange() {
        isChanging_ = true;
        util::makeTimer(kChangeTime, [this] { isChanging_ = false; });
    }

    // A sound named by the row replaces the usual ones both for opening and for closing.
    void suonoApertura(std::string_view cupboardSound) const {
        if (row_.suonoApri.empty())
            playVariantAt(cupboardSound, 3, 0.5, piece_);
        else
            soundMng::effetto(row_.suonoApri).play(0.2);
    }

    void open() {
        beginChange();
        // A piece the hero does not fit into has nothing more to offer once open, so its action
        // goes.
        if (row_.cantFit) piece_.rimuoviAzione();
        suonoApertura("sportellino");
        isAperto_ = true;
        piece_.play("apri", [this] { piece_.onAperto(); });
    }

    Task hideHero() {
        beginChange();
        Hero& ch = hero();
        if (Arma* weapon = std::exchange(ch.arma, nullptr)) weapon->pose(Arma::Pose::stay);
        ch.isUp = false;
        ++level().armiUsate["nasconditi"];
        // From here the piece counts as closed, so that the next press opens it rather than hiding
        // him again.
        isAperto_ = false;
        handOverHero(false);

        co_await util::makeTimer(ch.faceIt(piece_) ? kTurnTime : Millis(1));
        // He may die during a wait, so this is tested after the turn and again after the walk. A
        // dead hero is not shut in.
        if (ch.morto) co_return;
        ch.play("run");
        co_await transition(ch.node(), {.x = piece_.x(), .y = piece_.y()});
        if (ch.morto) co_return;
        shutHeroIn();
        // By now he is part of the piece's sprite, so this height is measured inside it and not in
        // the level.
        co_await transition(ch.node(), {.y = kCrouchY, .time = kClimbTime});
        ch.play("stay");
        ch.node()->isVisible = row_.mostraContenuto;
    }

    void shutHeroIn() {
        Hero& ch = hero();
        piece_.contenuto = &ch;
        piece_.play("chiudi");
        suonoApertura("sportellinoC");
        if (isFirstTime(gameProgress::settings().nascosto)) generaDialogo(kFirstHidingText);

        ch.isNascosto = ch.skipZsorting = true;
        ch.hidingPlace = &piece_;
        // The piece's own scale will apply to him as well. In a mirrored piece of scale -1, a hero
        // of scale 1 gets -1, and the two cancel out, so he keeps facing the same way.
        ch.node()->xScale *= piece_.node()->xScale;
        piece_.sprite()->insert(kContentsLayer, ch.node());
        // This has to follow the insertion, because the position now counts from the piece: for a
        // height of 120 he starts at y 60 and then climbs to 45.
        ch.setPosition({0, piece_.height() / 2});
        if (row_.name == "vascaB" && isFirstTime(gameProgress::settings().vasca))
            converseFrozen(kBloodBathText, {}, &piece_);
    }

    Task letHeroOut() {
        Hero& ch = hero();
        ch.node()->xScale = piece_.node()->xScale;
        // Opening also starts the two seconds in which presses are ignored, which cover the
        // beginning of his way out.
        open();
        co_await util::makeTimer(500ms);
        piece_.contenuto = nullptr;
        ch.node()->isVisible = true;
        ch.node()->xScale = 1;
        ch.play("run");
        co_await transition(ch.node(), {.y = piece_.height() / 2, .time = kClimbTime});

        // He goes back into the level's frame first and only then gets a level position. The extra
        // 1 in y puts him just in front of the piece once he is sorted again, which the next line
        // allows.
        level().mainFrame->insert(ch.node());
        ch.setPosition(piece_.position() + Vec2{0, 1});
        ch.isNascosto = ch.skipZsorting = false;
        ch.hidingPlace = nullptr;
        co_await transition(ch.node(), {.x = piece_.x() + kStepOut.x, .y = piece_.y() + kStepOut.y});
        // The player gets him back only after he has stepped clear, so his body is not active
        // while he still stands in the piece.
        handOverHero(true);
        if (!ch.morto) ch.smartStay();
    }

    Ostacolo& piece_;
    // Held by reference, so the row must outlive the piece.
    const ostacoli::SlicedSprite& row_;
    bool isAperto_ = false, isChanging_ = false;
};

}  // namespace

void makeContainer(Ostacolo& container, const ostacoli::SlicedSprite& row) {
    container.isApribile = true;
    ++level().apribili;
    container.attach<Cupboard>(row);
    container.attach<Contents>(row);

    // The colour goes on opaque, whatever its own alpha. Names that the sprite has no layer for
    // are passed over.
    if (const std::optional<Color> color = container.def.color())
        for (const std::string& slice : container.def.texts("colorStrati"))
            if (Sprite* layer = container.sprite()->strato(slice)) layer->setFillColor(color->withAlpha(1));
}

}  // namespace mirefall::furniture
