#include "objects/furniture/contents.h"

#include "base/util/timers.h"
#include "media/images/animations.h"
#include "media/images/smartSprite.h"
#include "media/treeHelpers.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::furniture {
namespace {

constexpr Millis kStowDelay = 10ms, kReleaseDelay = 1500ms;
constexpr double kStepOut = 20;

Shape* faceOf(const Entity& thing) {
    Node* picture = thing.visual();
    if (const Group* group = picture->asGroup(); group && group->numChildren() > 0)
        picture = group->children().front();
    return picture->asShape();
}

/// Moves a thing, and a weapon's image with it, into `group`.
void moveInto(Entity& thing, Group* group, int layer, Vec2 place) {
    group->insert(layer, thing.node());
    thing.setPosition(place);
    if (thing.visual() == thing.node()) return;
    group->insert(layer + 1, thing.visual());
    thing.visual()->setPosition(place);
}

void noteBaseCampFind() {
    level().campoBaseDone = true;
    campoBase();
}

void wake(Entity& thing) {
    if (thing.hasAnimation("stay")) thing.play("stay");
    thing.isAttivo = true;
    thing.isNascosto = thing.isBodyPaused = false;
    thing.body().setActive(true);
    thing.prossimoAggiornamento = 0;
    if (Enemy* zombie = thing.asEnemy())
        zombie->attiva();
    else
        thing.tryInvoke("attiva");
}

/// The base camp's stray has been found, and makes its own way home.
void sendHome(Entity& stray) {
    noteBaseCampFind();
    stray.node()->anchorY = 0.5;
    stray.node()->translate(0, -stray.height() / 2);
    transition(stray.node(), {.y = stray.y() + kStepOut, .alpha = 0, .delay = 500ms},
               [&stray] { stray.remove(); });
}

}  // namespace

Contents::Contents(Ostacolo& container, const ostacoli::SlicedSprite& row)
    : container_(container), row_(row) {
    container.onAperto = [this] { reveal(); };
    container.inserisci = [this](Entity& thing) {
        thing.isNascosto = true;
        container_.contenuto = waiting_ = &thing;
        util::makeTimer(kStowDelay, [this, &thing] { stow(thing); });
    };
}

void Contents::stow(Entity& thing) {
    if (!thing.exists() || !container_.exists()) return;
    thing.isAttivo = false;
    thing.isBodyPaused = thing.skipZsorting = thing.skipPosizionamento = true;
    thing.body().setActive(false);
    moveInto(thing, container_.sprite(), kContentsLayer, {0, 0.4 * container_.height() + row_.yContenuto});
    thing.visual()->isVisible = row_.mostraContenuto || waiting_ != &thing;

    if (thing.isZombie)
        container_.def.set("contieneZombie", true);
    else if (Shape* face = faceOf(thing); face && row_.mostraContenuto && thing.def.flag("pickable"))
        animations::glint(face);
}

void Contents::reveal() {
    Entity* thing = std::exchange(waiting_, nullptr);
    if (!thing) return;
    if (thing->exists()) {
        thing->visual()->isVisible = true;
        if (Enemy* zombie = thing->asEnemy()) passHitsOn(*zombie);
        if (thing->def.flag("campoBase")) noteBaseCampFind();
    }
    util::makeTimer(kReleaseDelay, [this, thing] { release(*thing); });
}

void Contents::passHitsOn(Enemy& zombie) {
    ownHits_ = Hittability{container_.colpibile, container_.colpisci};
    container_.colpibile = true;
    container_.colpisci = [this, &zombie](const Hit& hit) {
        zombie.aspettaCreazioneOgg = true;
        zombie.colpisci(hit);
        if (!zombie.morto) zombie.riattiva();
        takeHitsAgain();
    };
}

void Contents::takeHitsAgain() {
    if (!ownHits_) return;
    container_.colpibile = ownHits_->colpibile && !container_.isRotto;
    container_.colpisci = ownHits_->colpisci;
    ownHits_.reset();
}

void Contents::release(Entity& thing) {
    if (container_.contenuto == &thing) container_.contenuto = nullptr;
    takeHitsAgain();
    if (!thing.exists()) return;

    // A figure's tints are its clothes.
    if (!thing.asFigure()) setFillColor(thing.visual(), kWhite);
    if (Shape* face = faceOf(thing); face && !thing.def.flag("pickable")) face->fill.clearEffect();
    moveInto(thing, level().mainFrame, 0, container_.position());
    thing.skipZsorting = thing.skipPosizionamento = false;
    thing.prossimoAggiornamento = 0;

    if (!thing.morto && thing.hasAnimation("walk")) thing.play("walk");
    const Tween stepOut{.y = thing.y() + kStepOut};
    if (thing.visual() != thing.node()) transition(thing.visual(), stepOut);
    transition(thing.node(), stepOut, [this, &thing] {
        if (thing.morto) return;
        wake(thing);
        container_.def.erase("contieneZombie");
    });
    if (thing.chiave == "campobase_" && thing.isNPC) sendHome(thing);
}

}  // namespace mirefall::furniture
