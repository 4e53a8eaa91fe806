// Puzzles solved in steps: a counter runs the level's commands once enough goblets are lit with a burning
// brand and enough statues are pushed onto their plates.
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kFlameHeight = 70;
constexpr Millis kLitAfter = 100ms, kHandOver = 1ms;

/// A plate's colour, by the running number of goblets and plates.
constexpr Color kPlateColours[] = {{0.75, 0.5, 0}, {0, 0.5, 0.75}, {0.5, 0.75, 0.5},
                                   {0, 0.5, 0.5},  {0.75, 0, 0.5}, {0.75, 0.5, 0.75}};

/// One more step is solved; a level without a counter counts nothing.
void countStep() {
    Level& scene = level();
    // The count exists once kinds::piattaformaHandler() has set it to 0.
    if (!scene.piattaforme) return;
    ++*scene.piattaforme;
    scene.onPiattaformaRisolta(*scene.piattaforme);
}

// Goblets and plates draw from the same count, so a goblet uses up a number and shifts the colours
// of the plates made after it.
int takeNumber() {
    return ++level().numeratore;
}

void playWhenReady(std::string_view effect) {
    if (level().isReady) return soundMng::effetto(effect).play();
    // Tries again every 100 ms until the level is ready. The name is copied into a string because
    // the view's text may be gone by then.
    util::makeTimer(100ms, [key = std::string(effect)] { playWhenReady(key); });
}

class Goblet {
public:
    explicit Goblet(Ostacolo& goblet) : goblet_(goblet) {
        const Record& entry = goblet.def;
        goblet.standUp(createNewImage("lib/img/scenes/arredi/calice.png", 0, 0, level().mainFrame));
        // Defined before the return for survival levels, so the goblet can be lit by this name
        // there too.
        goblet.defineAction("accendi", [this] { accendi(); });
        const int number = takeNumber();
        if (level().isSopravvivenza) return;

        // The default must be set before the hint icon below reads it.
        entry.setDefault("imgAttenzione", "incendiabile");
        entry.set("azione", Record{{"nonTestuale", true}});
        goblet.mostraBlocco = [serratura = HintIcon(entry.text("imgAttenzione"))]() mutable {
            soundMng::effetto(util::state().suonoDomanda).play();
            serratura.pop();
        };
        goblet.azioneOutput = [&goblet] { goblet.mostraBlocco(); };
        goblet.piedi = BodyBox{.y = -4, .halfWidth = goblet.width() / 2, .halfHeight = 4};
        goblet.shiftLuce = {0, -40};
        numeratore_ = number;

        if (entry.flag("acceso")) {
            // A goblet that burns from the start gets no contact listener and adds no step, so a
            // counter's goal must not include it.
            util::makeTimer(kLitAfter, [this] { accendi(); });
            return;
        }
        // The step is counted here and not in accendi(), so only a goblet lit by touch with a
        // burning brand counts. Other weapons and empty hands do nothing.
        listener_ = goblet.onContact([this](Entity&, ContactPhase phase) {
            const Arma* held = hero().arma;
            if (phase != ContactPhase::began || !held || !held->isTizzone || acceso_) return;
            accendi();
            countStep();
        });
    }

private:
    void accendi() {
        // Lighting happens once, however often and from wherever it is called.
        if (std::exchange(acceso_, true)) return;
        Level& scene = level();
        const Ref<Effect> flame = createEffect(goblet_.node()->parent(), "fiammaIncendio");
        flame->setPosition(goblet_.x(), goblet_.y() - kFlameHeight);
        // The flame becomes an entity of its own, so that the light can follow it above the goblet
        // instead of the goblet itself.
        Entity& carrier = scene.make<Entity>(flame.get());
        carrier.oggettoPrincipale = &goblet_;
        goblet_.dipendenza = flame;
        lights::creaLuce({.color = {1, 1, 0}, .xScale = 3, .yScale = 3, .follower = &carrier});
        goblet_.suono = "fuocoPiccolo";
        playWhenReady("fiammifero");
        goblet_.rimuoviAzione();
        // An id of 0 means that there is no listener, as with a goblet lit from the start.
        // exchange() also forgets the id as it is removed.
        if (listener_) goblet_.node()->onCollision.remove(std::exchange(listener_, 0));
    }

    Ostacolo& goblet_;
    int numeratore_ = 0;
    bool acceso_ = false;
    ListenerId listener_ = 0;
};

class Plate {
public:
    explicit Plate(Ostacolo& plate) : plate_(plate) {
        Level& scene = level();
        const Record& entry = plate.def;
        plate.setNode(
            createNewImage("lib/img/scenes/arredi/piattaforma.png", 0, 0, scene.gruppoPavimentoImpermeabile));
        plate.setIsSensor = plate.noOmbra = plate.isPiattaforma = true;
        plate.piedi = BodyBox{.halfWidth = plate.width() / 2, .halfHeight = plate.height() / 2};
        numeratore_ = takeNumber();
        if (numeratore_ > static_cast<int>(std::size(kPlateColours)))
            print(entry.source(), ": more than six goblets and plates; plate ", numeratore_,
                  " takes a colour again");
        // Numbers start again after six: 7 takes the first colour and 8 the second.
        colour_ = kPlateColours[(numeratore_ - 1) % std::size(kPlateColours)];
        chiaveStatua_ = entry.text("chiaveStatua", "");
        // The plate reacts to the hero, not to the statue: when he touches it, weighDown() looks
        // at what he is pushing.
        listener_ = plate.onContact([this](Entity& other, ContactPhase phase) {
            if (phase == ContactPhase::began && other.isPersonaggioPrincipale) weighDown();
        });
    }

private:
    void weighDown() {
        Entity* statue = hero().spingendo;
        // Without a "chiaveStatua" any pushed object will do; with one, the object's key must
        // match. A refused object leaves the listener in place, so he can try again.
        if (!statue || (!chiaveStatua_.empty() && statue->chiave != chiaveStatua_)) return;
        collidenti_.push_back(statue);
        if (!std::exchange(acceso_, true)) lightUp();
        soundMng::effetto("incastro").playSingle();
        // The statue is released and drawn to the plate's centre a moment later, outside the
        // contact callback that led here.
        util::makeTimer(kHandOver, [this, statue] {
            statue->tryInvoke("nonPiu");
            transition(statue->node(), {.x = plate_.x(), .y = plate_.y()});
        });
        // The plate takes one statue and then stops listening, so it cannot count twice.
        plate_.node()->onCollision.remove(std::exchange(listener_, 0));
    }

    void lightUp() {
        const bool hide = plate_.def.flag("hide");
        luci_ = createNewImage("lib/img/scenes/arredi/piattaforma2.png", plate_.x(), plate_.y(),
                               plate_.node()->parent());
        luci_->setFillColor(colour_);
        // A plate with "hide" counts like the others but shows neither its lit picture nor its
        // glow.
        luci_->isVisible = !hide;
        if (const Ref<Light> glow =
                lights::creaLuce({.color = colour_, .xScale = 2, .yScale = 2, .follower = &plate_}))
            glow->isVisible = !hide;
        countStep();
    }

    Ostacolo& plate_;
    std::string chiaveStatua_;
    Color colour_;
    int numeratore_ = 0;
    bool acceso_ = false;
    std::vector<Entity*> collidenti_;
    Ref<Picture> luci_;
    ListenerId listener_ = 0;
};

}  // namespace

void kinds::piattaformaHandler(Ostacolo& counter) {
    Level& scene = level();
    const Record& entry = counter.def;
    counter.setNode(createNewRect(0, 0, 1, 1, scene.gruppoPavimento));
    counter.isBloccante = false;
    // Text or a missing value gives an empty goal rather than 0.
    const std::optional<int> goal = entry.isNumber("goal") ? entry.maybeInteger("goal") : std::nullopt;
    if (!goal)
        print(entry.source(), ": a step counter needs a number for \"goal\", or its puzzle never ends");
    // This switches counting on for the level; countStep() does nothing before it.
    scene.piattaforme = 0;
    scene.onPiattaformaRisolta = [&counter, goal](int quante) {
        // An empty goal equals no number, so the commands then never run. A goal of 3 runs them at
        // the third step, and a fourth does not run them again.
        if (quante != goal) return;
        counter.onDone();
        counter.runEntryCommands();
    };
}

void kinds::calice(Ostacolo& goblet) {
    goblet.attach<Goblet>();
}

void kinds::piattaforma(Ostacolo& plate) {
    plate.attach<Plate>();
}

}  // namespace mirefall
