/*
 * Builds the playable hero and carries out what befalls him: bites, poison, paralysis, and shaking
 * off whatever holds him. The constructor reads the saved upgrades and settings, records the
 * sprite's coloured shapes and installs `colpito`, the one entry for damage, which bites, the
 * poison timer and scripts all go through. Poison and paralysis are flags with paired start and
 * end methods, and a repeated call does nothing. Their effect and mould sprite are made on first
 * use, then hidden and shown again. Scripts reach the same methods by name through `invokeMethod`.
 */
#include "figures/hero/hero.h"

#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "figures/hero/heroLook.h"
#include "figures/wounds.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr int kFemaleBody = 2;
constexpr double kDeveloperLife = 999;
constexpr Millis kAttackerMemory = 5s, kEscapeTime = 2s, kBlackoutTime = 250ms;
constexpr Millis kPoisonPeriod = 15s, kTruceTime = 1s, kMouldFade = 250ms;
constexpr int kPoisonExplained = 113, kParalysisExplained = 116;

class PlayerHero final : public Hero {
public:
    explicit PlayerHero(SmartSprite* picture);

    Ref<SmartSprite> costruttore(Group* parent) const override { return heroSprite(parent); }
    bool isAttacking() const override { return isPlaying("lancia") || isPlaying("lancia2"); }
    void smartStay() override;
    void smartRun() override;
    void infetta() override;
    void disinfetta() override;
    void contamina(bool daRagatela) override;
    void rimobilizza() override;
    bool shakerOn() const override;
    void shakera() override;
    void morteSanguinolenta() override;

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    // `colore` is the layer's colour at rest, handed to `flashRed` with the shape. Code that
    // repaints a layer for good must update it too, as `showFrost` does.
    struct Layer {
        Ref<Shape> shape;
        Color colore;
    };

    void addShadow();
    void takeBite(Entity* attacker);
    void rememberAttacker(Entity* attacker);
    void recoilFrom(const Entity& attacker);
    void showPoison();
    void showFrost();

    std::vector<Layer> layers_;
    Ref<Effect> infezione_;
    Timer tmrInfez_;
    Ref<SmartSprite> mould_;
    // True for one second after a release; meanwhile only a web can hold him again.
    bool treguaImmobilizzato_ = false;
};

PlayerHero::PlayerHero(SmartSprite* picture) : Hero(picture) {
    id = chiave = "ch";
    isPersonaggio = isPersonaggioPrincipale = true;
    isFemmina = gameProgress::personaggio().pelle == kFemaleBody;
    // Kept in the shared state, where `takeBite` looks up the damage sound by name at each bite.
    util::state().suonoDomanda = isFemmina ? "domanda2" : "domanda";
    util::state().suonoDanno = isFemmina ? "danno2" : "danno";

    const Progress& progress = gameProgress::progress();
    // Each upgrade adds a tenth: level 3 gives 1.3.
    extraSpeed = velocitaBase = 1 + 0.1 * progress.upgrade("velocita");
    // The condition covers both tests: either the setting or the simulator gives the developer's
    // life, otherwise the saved one counts.
    vita = vitaMax = gameProgress::settings().immo || util::isSimulator() ? kDeveloperLife : progress.vita;
    colpito = [this](Entity* attacker) { takeBite(attacker); };

    // Collected before `addShadow`, so the shadow, also a child of the sprite, is not a layer and
    // does not flash red. Children that are not shapes are skipped.
    for (const Ref<Node>& child : picture->children())
        if (Shape* shape = child->asShape()) layers_.push_back({shape, shape->fill.color});
    addShadow();
    piedi = BodyBox{.y = -4, .halfWidth = 15, .halfHeight = 10};
    creaCono(*this);
}

void PlayerHero::addShadow() {
    // Placed at 0.45 of the height below the sprite's centre, so 45 down for a figure 100 high;
    // the uneven scale flattens the dot to an ellipse.
    ombra = createNewImage(kSoftDot, 0, height() * 0.45, sprite());
    ombra->setScale(0.3, 0.1);
    ombra->setFillColor(kBlack);
    ombra->alpha = 0.25;
    ombra->noColor = true;
}

// Resets the time scale that `smartRun` raised. Facing up takes precedence over pushing.
void PlayerHero::smartStay() {
    sprite()->setTimeScale(1);
    play(isUp ? "stayUp" : spingendo ? "staySpingi" : "stay");
    if (arma) arma->pose(Arma::Pose::stayUp);
}

void PlayerHero::smartRun() {
    // The animation gains half as much as the speed: at upgrade 4 he moves at 1.4 and the run
    // plays at 1.2.
    sprite()->setTimeScale(1 + 0.05 * gameProgress::progress().upgrade("velocita"));
    play(isUp ? "runUp" : spingendo ? "runSpingi" : "run");
    if (arma) arma->pose(Arma::Pose::run);
}

// Immortality, hiding or a shield stop the bite before anything is recorded. After that the bite
// is counted and costs a star even if he is already dead, but a dead hero loses no more life.
// `attacker` is null for poison and scripts.
void PlayerHero::takeBite(Entity* attacker) {
    if (immortale || isNascosto || scudo) return;
    rememberAttacker(attacker);
    maiMorso = true;
    ++bitesTaken;
    perdiStella(*this);
    if (morto) return;

    // He dies below zero, not at zero: from 1 a bite leaves 0 and he lives, and the next gives -1,
    // which kills him while `vita` is held at 0. Resistance halves the loss to 0.5.
    const double left = *vita - (resistenzaDanno ? 0.5 : 1);
    morto = left < 0;
    vita = std::max(0.0, left);
    isMorso = true;
    momentoHorror();
    util::makeTimer(kBlackoutTime, [] { momentoHorrorFine(); });
    aggiornaBarraVita();

    bleed(*this);
    soundMng::effetto(util::state().suonoDanno).playSingle(0.3);
    // Without an attacker there is no side to lean away from, so neither the recoil nor the red
    // flash happens.
    if (attacker) recoilFrom(*attacker);
}

void PlayerHero::rememberAttacker(Entity* attacker) {
    // A bite without attacker clears the memory at once and starts no timers.
    underAttack = attacker;
    if (!attacker) return;
    util::makeTimer(kAttackerMemory, [this, attacker] {
        if (underAttack == attacker || attacker->morto) underAttack = nullptr;
    });
    // Only the first bite starts the timer; more bites within the two seconds do not prolong the
    // escape.
    if (!std::exchange(fugaMomentanea, true))
        util::makeTimer(kEscapeTime, [this] { fugaMomentanea = false; });
}

void PlayerHero::recoilFrom(const Entity& attacker) {
    // A burning attacker causes no red flash, but he still leans.
    if (!attacker.aFuoco)
        for (const Layer& layer : layers_) flashRed(*layer.shape, layer.colore);

    const double lean = x() > attacker.x() ? 10 : -10;
    // Multiplied by the shape's own `xScale`, so that mirrored shapes lean the same way on screen:
    // a lean of 10 becomes -10 at scale -1.
    const auto knock = [lean](Shape& shape) { squash(shape, lean * shape.xScale); };
    forEachShape(node(), knock);
    if (arma) forEachShape(arma->visual(), knock);
}

void PlayerHero::infetta() {
    // Immunity is tested first, so an immune hero is not marked as infected. The exchange keeps a
    // second infection from starting a second timer.
    if (immuneVeleno || std::exchange(infetto, true)) return;
    showPoison();
    soundMng::effetto("infetto").play(0.75);
    // The first damage comes after 15 s and repeats until `disinfetta` cancels the timer. It
    // passes through `takeBite`, so a shield or resistance works against it too.
    tmrInfez_ = util::makeTimer(
        kPoisonPeriod, [this] { colpito(nullptr); }, kForever);
    // The saved flag makes the explanation appear only at the first infection.
    if (!std::exchange(gameProgress::settings().infected, true)) generaDialogo(kPoisonExplained);
}

void PlayerHero::showPoison() {
    const Vec2 at = worldPosition();
    // The effect lives in the main frame, not in the hero, so the dependency with `segui` is what
    // ties it to him. A later infection only restarts it.
    if (!infezione_) {
        const Vec2 offset{0, -30};
        infezione_ = createEffect(level().mainFrame, "greenFire",
                                  {{"startColorRed", 0},
                                   {"startColorGreen", 0.125},
                                   {"finishColorGreen", 0.125},
                                   {"startColorBlue", 0.75},
                                   {"finishColorBlue", 0.75},
                                   {"startParticleSize", 2},
                                   {"finishParticleSize", 5},
                                   {"maxParticles", 5}});
        infezione_->setPosition(at + offset);
        dipendenze.push_back({.node = infezione_, .segui = offset});
    } else {
        infezione_->playEffect();
    }

    const auto flash = createNewImage(kSoftDot, at.x, at.y, level().mainFrame);
    flash->setFillColor({0, 0.5, 1});
    flash->setScale(0.1);
    flash->alpha = 0;
    transitionAndRemove(flash, {.scale = 3, .alpha = 1, .time = 250ms, .easing = Easing::continuousLoop});
}

// What being fireproof looks like.
void PlayerHero::showFrost() {
    // Needs at least one layer. The new colour is stored as well as shown, so a later bite flashes
    // from the frosted colour and not the old one.
    Layer& first = layers_.front();
    first.colore = {0.5, 0.8, 0.9};
    first.shape->setFillColor(first.colore);
    first.shape->fill.setEffect("filter.exposure");
    first.shape->fill.setEffectParameter("exposure", 0.3);
}

void PlayerHero::disinfetta() {
    // A hero who is not infected gets neither the sound nor any other effect. The particles are
    // stopped but kept for the next infection.
    if (!std::exchange(infetto, false)) return;
    if (infezione_) infezione_->stopEffect();
    tmrInfez_.cancel();
    soundMng::effetto("guarigione").play(1);
}

void PlayerHero::contamina(bool daRagatela) {
    // A web ends the truce and ignores the immunity, but a hero who is already held stays as he
    // is. Half a second after a release, mould does nothing while a web holds him.
    if (daRagatela) treguaImmobilizzato_ = false;
    if (treguaImmobilizzato_ || immobilizzato || (immuneImmobilizzazione && !daRagatela)) return;

    if (mould_) {
        // A fade-out from the last release may still be running and would work against this
        // fade-in.
        transitions::cancel(mould_);
        transition(mould_, {.alpha = 1, .time = kMouldFade});
    } else {
        mould_ = newSmartSprite("contaminato.png", {}, sprite(), 0, height() / 2);
        mould_->setFillColorGrp({0.8, 0.75, 0.64});
    }
    immobilizzato = true;
    soundMng::effetto("paralisi").play(0.5);
    if (!std::exchange(gameProgress::settings().immobilizzato, true)) generaDialogo(kParalysisExplained);
}

void PlayerHero::rimobilizza() {
    // Only a hero who was held gets the callback, the sound and the truce, so `shakera` can call
    // this at any time.
    if (!std::exchange(immobilizzato, false)) return;
    transitions::cancel(mould_);
    transition(mould_, {.alpha = 0, .time = kMouldFade});
    onRimobilizzato();
    soundMng::effetto("paralisiOff").play(0.5);
    treguaImmobilizzato_ = true;
    util::makeTimer(kTruceTime, [this] { treguaImmobilizzato_ = false; });
}

bool PlayerHero::shakerOn() const {
    // A cat counts only while his body is active; paralysis and fire count regardless.
    return (gatto && body().isActive()) || immobilizzato || aFuoco;
}

// Ends all three holds in one go, and each step does nothing when its hold is absent.
void PlayerHero::shakera() {
    if (Enemy* cat = gatto ? gatto->asEnemy() : nullptr) cat->sgancia();
    rimobilizza();
    if (aFuoco) spegni();
}

void PlayerHero::morteSanguinolenta() {
    // Made in the main frame at his world position, so the burst does not move with his sprite.
    const auto burst = createEffect(level().mainFrame, "blood",
                                    {{"maxParticles", 100},
                                     {"radialAcceleration", 500},
                                     {"sourcePositionVariancex", 20},
                                     {"startParticleSize", 15}});
    burst->setPosition(worldPosition() + Vec2{0, -40});
    burst->playEffect();
}

// For "contamina" any argument at all means a web; its value is not read. "colpito" is a bite
// without attacker.
bool PlayerHero::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<PlayerHero> kMethods[] = {
        {"colpito", [](PlayerHero& self, const ScriptArgs&) { self.colpito(nullptr); }},
        {"infetta", [](PlayerHero& self, const ScriptArgs&) { self.infetta(); }},
        {"disinfetta", [](PlayerHero& self, const ScriptArgs&) { self.disinfetta(); }},
        {"contamina", [](PlayerHero& self, const ScriptArgs& a) { self.contamina(!a.values.empty()); }},
        {"rimobilizza", [](PlayerHero& self, const ScriptArgs&) { self.rimobilizza(); }},
        {"brina", [](PlayerHero& self, const ScriptArgs&) { self.showFrost(); }},
        {"shakera", [](PlayerHero& self, const ScriptArgs&) { self.shakera(); }},
        {"smartStay", [](PlayerHero& self, const ScriptArgs&) { self.smartStay(); }},
        {"smartRun", [](PlayerHero& self, const ScriptArgs&) { self.smartRun(); }},
        {"morteSanguinolenta", [](PlayerHero& self, const ScriptArgs&) { self.morteSanguinolenta(); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Hero::invokeMethod(name, args);
}

}  // namespace

// Needs a running level, which makes and owns the figure; `heroSprite` decides how he looks.
Hero& creaPersonaggio(Group* grp) {
    return level().make<PlayerHero>(heroSprite(grp));
}

}  // namespace mirefall::personaggi
