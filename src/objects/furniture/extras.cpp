// The flags that any piece of furniture may carry: its footprint, a weapon dispenser, a pit, a special
// interaction, being picked up.
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/furniture/behaviours.h"
#include "objects/loot/pickable.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::furniture {
namespace {

constexpr double kDefaultHalfDepth = 10;
constexpr double kPitDepth = 70, kPitFootY = -40, kPitReach = 0.6, kPitMouthHeight = 30;
constexpr int kPlugsToFillPit = 3;

/// Keeps the hero's hands full for as long as he touches it.
class Dispenser {
public:
    explicit Dispenser(Ostacolo& piece) : kind_(piece.def.text("distributore")) {
        piece.onContact([this](Entity& other, ContactPhase phase) {
            if (!level().isReady || !other.isPersonaggioPrincipale) return;
            refills_.cancel();
            if (phase == ContactPhase::began)
                refills_ = util::makeTimer(
                    1ms, [this] { refill(); }, kForever);
        });
    }

private:
    void refill() {
        if (hero().arma || hero().spingendo) return;
        const Vec2 offset = hero().position() - screen::center;
        Arma* weapon =
            level().creaArma({{"tipo", kind_}, {"x", offset.x}, {"y", offset.y}, {"daDistributore", true}});
        if (!weapon) return refills_.cancel();

        weapon->setPosition(hero().position());
        weapon->visual()->setPosition(hero().position());
        creaOggetto(*weapon);
        weapon->idx = 1;
        weapon->visual()->toBack();
        weapon->raccogli();
        // Hands that cannot take it now would otherwise get another one at their feet on every frame.
        if (hero().arma != weapon) refills_.cancel();
        if (weapon->onAfterUsed) return;
        weapon->onAfterUsed = [weapon] {
            weapon->isRotto = true;
            util::makeTimer(1ms, [weapon] { weapon->rompi(); });
        };
    }

    std::string kind_;
    Timer refills_;
};

/// Swallows the plugs that the hero pushes into it, until it is full and can be walked over.
class Pit {
public:
    explicit Pit(Ostacolo& pit) : pit_(pit) {
        level().gruppoPavimentoImpermeabile->insert(pit.node());
        pit.noOmbra = pit.skipZsorting = true;
        pit.node()->onPreCollision.add([this](const PreCollisionEvent& contact) {
            Entity* plug = hero().spingendo;
            if (contact.other == hero().node() && plug && plug->def.flag("isTappoVoragine") &&
                !plug->distruggendo)
                swallow(plug);
        });
    }

private:
    Task swallow(Entity* plug) {
        plug->distruggendo = true;
        soundMng::effetto("pattumiera").play();
        co_await util::makeTimer(1ms);
        plug->tryInvoke("nonPiu");
        plug->pauseBody();
        plug->body().setActive(false);
        co_await transition(plug->node(),
                            {.x = pit_.x(), .y = pit_.y() - kPitMouthHeight, .rotation = 10, .time = 250ms});
        level().rimuoviOggetto(*plug);
        plug->remove();
        if (step_ == kPlugsToFillPit) co_return;
        pit_.play(concat("st", ++step_));
        if (step_ < kPlugsToFillPit) co_return;
        pit_.rimuoviAzione();
        pit_.rimuoviBody();
        pit_.onDone();
    }

    Ostacolo& pit_;
    int step_ = 0;
};

void describePit(const Ostacolo& pit) {
    const Record& entry = pit.def;
    entry.set("h", kPitDepth);
    entry.set("piediY", kPitFootY);
    entry.set("areaApribileX", kPitReach * pit.width());
    entry.set("areaApribileY", kPitReach * pit.height());
    entry.set("azioneSpeciale", "hotspot");
    entry.set("imgAttenzione", "domanda");
    entry.set("reagisci", "niente");
}

void setFootprint(Ostacolo& piece) {
    const Record& entry = piece.def;
    const BodyBox own =
        piece.piedi.value_or(BodyBox{0, -kDefaultHalfDepth, piece.width() / 2, kDefaultHalfDepth});
    const BodyBox box{entry.number("piediX", own.x), entry.number("piediY", own.y),
                      entry.number("w", 2 * own.halfWidth) / 2, entry.number("h", 2 * own.halfHeight) / 2};
    piece.piedi = box;

    if (const std::optional<Record> given = entry.maybeRecord("piedi")) {
        piece.piedi =
            BodyBox{given->number("x", 0), given->number("y", 0), given->number("halfWidth", box.halfWidth),
                    given->number("halfHeight", box.halfHeight)};
        creaCono(piece);
    }
}

}  // namespace

void applyExtras(Ostacolo& piece) {
    const Record& entry = piece.def;
    const bool isPit = entry.flag("isVoragine");
    if (entry.flag("distributore")) piece.attach<Dispenser>();
    if (isPit) describePit(piece);
    setFootprint(piece);
    if (!entry.flag("azione")) special::azioniSpeciali(piece, entry.text("azioneSpeciale", ""));

    piece.isArredo = true;
    if (entry.flag("inerme")) piece.inerme = piece.ignifugo = true;
    piece.alwaysDown |= entry.flag("alwaysDown");
    if (entry.flag("isMuffaKiller")) makeMouldMound(piece);
    if (isPit) piece.attach<Pit>();
    if (entry.flag("pickable")) makePickable(piece);
}

}  // namespace mirefall::furniture
