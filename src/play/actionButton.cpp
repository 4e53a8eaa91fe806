/*
 * Offers the action of a nearby object through one round button, kept with the level's state.
 * Setup stores the button and hands `setAzione` to the level; offers then come in through that
 * hook, and a press runs the bound action and withdraws it. Setup has to come first, since the
 * other functions go through the stored node.
 */
#include "play/actionButton.h"

#include "media/images/imgLoader.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "play/gathering.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr Vec2 kPlace{screen::centerX + 90, screen::maxY - 60};

struct ActionButton {
    Ref<RoundButton> node;
    Action bound;
    Entity* offeredBy = nullptr;
};

// An exit glows only once the level's goal is met, whatever action it has. `brillando` stays set
// until the transition completes, so repeated offers don't stack glows.
void glow(Entity& object) {
    const bool isInviting = object.isExit ? level().obbiettivo.isMet : object.azione || object.isApribile;
    Shape* part = isInviting && !object.brillando ? object.getIlluminabile() : nullptr;
    if (!isLive(part)) return;
    object.brillando = true;
    if (!part->fill.hasEffect()) part->fill.setEffect("filter.exposure");
    transitionEffect(part, "exposure", 2, {.time = 1500ms, .easing = Easing::continuousLoop},
                     [&object] { object.brillando = false; });
}

void runAutomatic(Action azione, Entity& object) {
    btnAzione()->isVisible = false;
    print("azione auto ", object.chiave, ' ', object.id);
    azione();
    object.eseguiAzione = nullptr;
    object.azione.reset();
}

// A null `azione` hides the button.
void setAzione(Action azione, Entity* object) {
    Level& scene = level();
    ActionButton& button = scene.state<ActionButton>();
    button.bound = azione;
    button.offeredBy = object;
    button.node->isVisible = static_cast<bool>(azione);

    if (object && object->azione) {
        summonCompanions(*object);
        // Emptying `object` here keeps the glow below from starting on an object whose action has
        // just run.
        if (object->azione->isAuto && !scene.performingOtherAction)
            runAutomatic(azione, *std::exchange(object, nullptr));
    }
    // The automatic action may have closed the level.
    if (scene.isClosed()) return;
    scene.azione = nullptr;
    scene.oggettoAzione = nullptr;
    if (object) glow(*object);
}

void press() {
    Level& scene = level();
    scene.state<ActionButton>().bound();
    if (!scene.isClosed()) setAzione(nullptr, nullptr);
}

}  // namespace

void setUpActionButton() {
    Level& scene = level();
    const Ref<RoundButton> button = createCoolButton(scene.GUI, kPlace.x, kPlace.y, press);
    button->chiave = "btnAzione";
    button->alpha = 0.5;
    button->isVisible = false;
    button->bg->setFillColor(Color::grey(0.5));
    button->pallino->setFillColor({1, 0.3, 0.1});
    createNewImage("lib/img/scenes/menu/azione.png", 0, 0, button);
    scene.state<ActionButton>().node = button;
    scene.setAzione = setAzione;
}

// Goes by visibility because `offeredBy` stays set after an automatic run, which only hides the
// button.
Entity* objectOnOffer() {
    return btnAzione()->isVisible ? level().state<ActionButton>().offeredBy : nullptr;
}

RoundButton* btnAzione() {
    return level().state<ActionButton>().node;
}

}  // namespace mirefall
