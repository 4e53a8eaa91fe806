/*
 * Visits the level's entities in turn, gathers those around the hero and picks the one action to
 * offer. Each entity carries a countdown: when it runs out, the entity is updated, may bid for the
 * action and has its distance measured, which sets the next countdown. In between, only its body
 * is switched. The level's action is cleared at the start and the best bid set at the end, so bids
 * may overwrite it on the way.
 */
#include "play/update/nearby.h"

#include <algorithm>
#include <utility>

#include "media/effects/effect.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kWindowHalfWidth = screen::width, kWindowHalfHeight = screen::height + 200;
constexpr double kFarScale = 1000, kShortestWait = 2, kLongestWait = 120;
constexpr int kWaitCap = 10;
constexpr std::size_t kAlwaysFresh = 50;

/// The later, the more it deserves the button.
enum class Rank { none, plain, openable, unreadPage, pushable, pickable, automatic };

struct Offer {
    Rank rank = Rank::none;
    Action azione;
    Entity* object = nullptr;
};

Rank rankOf(const Entity& entity) {
    if (entity.azione && entity.azione->isAuto) return Rank::automatic;
    if (entity.isPickable) return Rank::pickable;
    if (entity.spostabile) return Rank::pushable;
    if (entity.isDiario) return entity.letto ? Rank::plain : Rank::unreadPage;
    return entity.isApribile ? Rank::openable : Rank::plain;
}

void askForAction(Level& scene, Entity& entity, Offer& best) {
    if (scene.azioneImportante) return scene.setAzione(scene.azioneImportante, scene.azioneImportanteOgg);
    if (best.rank >= Rank::pickable || !entity.possibileAzione()) return;
    // possibileAzione() has left its offer in the level's fields, so it is copied before the next
    // bid replaces it. Only a higher rank displaces `best`: of equals, the first in the list wins.
    if (const Rank rank = rankOf(entity); rank > best.rank) best = {rank, scene.azione, scene.oggettoAzione};
}

/// The farther it is, the more passes go by before it is looked at again.
void testNearness(Entity& entity, Vec2 centre, std::vector<Entity*>& near) {
    const Vec2 offset = entity.position() - centre;
    // The gap between the entity's edge and the window, 0 once they overlap.
    const double dx = std::max(0.0, std::abs(offset.x) - entity.width() / 2 - kWindowHalfWidth);
    const double dy = std::max(0.0, std::abs(offset.y) - entity.height() / 2 - kWindowHalfHeight);
    entity.isOggettoVicino = dx == 0 && dy == 0;
    if (entity.isOggettoVicino) {
        near.push_back(&entity);
        entity.prossimoAggiornamento = near.size() > kAlwaysFresh ? 1 : 0;
    } else {
        // A gap of 100 units gives a farness of 0.01 and a wait of 3.18, so 3 passes; at 300 units
        // the wait of about 13 is cut to 10.
        const double farness = std::min((dx * dx + dy * dy) / (kFarScale * kFarScale), 1.0);
        const double wait = std::lerp(kShortestWait, kLongestWait, farness);
        entity.prossimoAggiornamento = std::min(kWaitCap, static_cast<int>(wait + 0.5));
    }
    // Few nodes are emitters: asking first spares every other node the cast.
    if (Node* node = entity.node(); node && node->asEmitter())
        if (auto* effect = dynamic_cast<Effect*>(node)) effect->isOggettoVicino = entity.isOggettoVicino;
}

void switchBody(Entity& entity) {
    // testNearness is skipped for entities with skipZsorting, so their nearness flag alone would
    // keep the body off.
    const bool isNear = entity.isOggettoVicino || entity.skipZsorting;
    const bool isOut = (entity.isZombie || entity.isAmico) && (entity.isNascosto || entity.morto);
    entity.body().setActive(isNear && !isOut && !entity.isBodyPaused);
    if (!isNear && entity.isRobot) entity.body().setLinearVelocity({});
}

}  // namespace

void nearbyPass(std::vector<Entity*>& near) {
    Level& scene = level();
    const Hero& ch = hero();
    const bool switchesHero = ch.def.flag("bodySempreAttivo");
    scene.setAzione(nullptr, nullptr);

    Offer best;
    // By index, since updates may add to the list during the pass.
    for (std::size_t i = 0; i < scene.oggetti.size(); ++i) {
        Entity& entity = *scene.oggetti[i];
        const bool wasNear = std::exchange(entity.isOggettoVicino, false);
        if (scene.forzaRicalcoloVicini) entity.prossimoAggiornamento = 0;
        // One that is not due is only switched. A removed picture has no body left to switch, so the pass
        // need not read whether it was removed unless it is due.
        const bool isDue = --entity.prossimoAggiornamento <= 0;
        if (isDue ? !entity.exists() : !entity.node()) continue;
        if (isDue) {
            entity.aggiornamento();
            if (!scene.isClosed()) askForAction(scene, entity, best);
            // An update or an action may close the level; the pass then stops with `near` only
            // partly filled.
            if (scene.isClosed()) return;
            if (!entity.skipZsorting) testNearness(entity, ch.worldPosition(), near);
            if (entity.isOggettoVicino && !wasNear && entity.sleepsWhileFar) scene.wakeFrameEntries();
        }
        if (&entity != &ch || switchesHero) switchBody(entity);
        // Undoes the wait just set, so that what a forced pass visits is due again on the next
        // one.
        if (scene.forzaRicalcoloVicini) entity.prossimoAggiornamento = 0;
    }
    scene.forzaRicalcoloVicini = false;
    if (best.rank != Rank::none) scene.setAzione(best.azione, best.object);
}

}  // namespace mirefall
