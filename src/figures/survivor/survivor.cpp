// Making a survivor: its look, its walk/stay button, being found and being bitten.
#include "figures/survivor/survivor.h"

#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "figures/hero/heroLook.h"
#include "figures/survivor/deathScene.h"
#include "figures/wayfinding.h"
#include "figures/wounds.h"
#include "media/images/imgLoader.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kLife = 5;
constexpr Millis kRestTime = 1s;
constexpr int kRescueExplained = 117006;

// `usaDati` tells that a sheet has a catalogue entry under its own name; the others use the
// hero's.
struct NamedSheet {
    std::string_view fileName;
    bool usaDati, isFemmina;
};
constexpr NamedSheet kNamedSheets[] = {
    {"chr_superstiteZuvuza.png", true, false},
    {"chr_superstiteOperaio.png", true, false},
    {"alien.png", false, false},
    {"vecio.png", false, false},
    {"vecia.png", false, true},
    {"z.png", false, false},
    {"z2.png", false, true},
};
constexpr int kNumberedSheets = 20;
constexpr int kNumberedWomen[] = {6, 9, 11, 15, 18};
constexpr std::string_view kFolder = "superstiti/";

/// What an odd survivor says the first time that one like it is found.
struct Introduction {
    std::string_view sheet;
    // Points to the setting that remembers the talk. Rows may share one: after either z sheet has
    // been introduced, the other stays silent.
    bool Settings::*wasHeard;
    int from, to;
};
constexpr Introduction kIntroductions[] = {
    {"superstiti/z.png", &Settings::fintoZombie, 114609, 114611},
    {"superstiti/z2.png", &Settings::fintoZombie, 114609, 114611},
    {"superstiti/alien.png", &Settings::alien, 114616, 114618},
    {"superstiti/vecio.png", &Settings::vecio, 114614, 114615},
    {"superstiti/vecia.png", &Settings::vecia, 114612, 114613},
};

SurvivorLook lookOf(std::string_view folder, std::string_view fileName, bool usaDati, bool isFemmina) {
    return {concat(folder, fileName), std::string(usaDati ? fileName : personaggi::kHeroSpriteData),
            isFemmina};
}

// The order matters to chooseLook(), which searches for a woman from the end.
std::vector<SurvivorLook> allLooks() {
    std::vector<SurvivorLook> looks;
    for (const NamedSheet& row : kNamedSheets)
        looks.push_back(lookOf(kFolder, row.fileName, row.usaDati, row.isFemmina));
    for (int n = 1; n <= kNumberedSheets; ++n)
        looks.push_back(
            lookOf(kFolder, concat("superstite", n, ".png"), false, util::isContained(kNumberedWomen, n)));
    return looks;
}

// Without a file name the look is random, or, if a woman is demanded, the last one in the list,
// superstite18.png; the tables hold women, so that search always finds one. A name is first looked
// up in the folder: "z2.png" gives the known female look, and the option `usaDati` is then
// ignored. An unknown name is taken as a path of its own and is not female.
SurvivorLook chooseLook(const SurvivorOptions& options) {
    const std::vector<SurvivorLook> looks = allLooks();
    if (options.fileName.empty())
        return options.forzaFemmina
                   ? *std::ranges::find(looks.rbegin(), looks.rend(), true, &SurvivorLook::isFemmina)
                   : randomOf(looks);
    const auto known = std::ranges::find(looks, concat(kFolder, options.fileName), &SurvivorLook::sheet);
    return known != looks.end() ? *known : lookOf("", options.fileName, options.usaDati, false);
}

Ref<SmartSprite> spriteOf(const SurvivorLook& look, Group* parent) {
    return newSmartSprite(look.sheet, {}, parent, 0, 0, {}, look.data);
}

// Kept in the level's state, so that its survivors and companions share one count.
struct Crowd {
    int made = 0;
};

}  // namespace

// Delegates so that the look is chosen once: a random choice made twice could give a sprite that
// differs from `look_`.
Survivor::Survivor(Group* grp, const SurvivorOptions& options)
    : Survivor(grp, options, chooseLook(options)) {}

// The base is built before `look_`, so the sprite is made from the look before it is moved away.
Survivor::Survivor(Group* grp, const SurvivorOptions& options, SurvivorLook look)
    : Figure(spriteOf(look, grp)), look_(std::move(look)) {
    Level& scene = level();
    id = options.isAmico ? options.fileName : "superstite";
    isFemmina = scene.isSuperstiteDonna = look_.isFemmina;
    isSuperstite = !options.isAmico;
    attraversabile = true;
    vita = vitaMax = kLife;
    piedi = BodyBox{.y = -3, .halfWidth = 10, .halfHeight = 1};
    creaCono(*this);
    aliasAnimation("walk", "run");
    colpito = [this](Entity* mostro) { takeBite(mostro); };
    passThrough([this](Entity& other) { return passesThrough(other); });

    scene.amici.push_back(this);
    // Taken after the push, so the first friend has index 1.
    indiceAmico = static_cast<int>(scene.amici.size());
    // Companions queue up behind one another.
    const int rank = ++scene.state<Crowd>().made;
    // The first one made keeps 70 units away, the second 110. Survivors to be rescued count in the
    // rank too, but keep their own distance.
    if (options.isAmico)
        ditanzaMinDaCh = 30 + 40 * rank;
    else
        addWalkButton();

    // Comes after the fields above are set, since a thought reads them.
    thought_ = follow();
    scene.addFrameEntry([this] { personaggi::think(thought_, [this] { return follow(); }); });
}

Ref<SmartSprite> Survivor::costruttore(Group* parent) const {
    return spriteOf(look_, parent);
}

void Survivor::addWalkButton() {
    semaforoGrp_ = newGroup(level().GUI, screen::centerX - 90, screen::maxY - 80);
    semaforoGrp_->alpha = 0.5;
    // Hidden until watchForHero() finds the hero near. Companions get no button, so the group
    // stays null for them.
    semaforoGrp_->isVisible = false;
    const auto walk = createNewImage("lib/img/scenes/menu/walk.png", 0, 0, semaforoGrp_);
    const auto stay = createNewImage("lib/img/scenes/menu/stay.png", 0, 0, semaforoGrp_);
    walk->setScale(0.4);
    stay->setScale(0.4);

    // The button shows what a press would do.
    const auto setGreenLight = [this, walk, stay](bool walks) {
        // The flag, both pictures and the dot change together here, so they cannot disagree: while
        // it may walk, "stay" and a red dot are shown.
        greenLight = stay->isVisible = walks;
        walk->isVisible = !walks;
        dot_->setFillColor(walks ? Color{1, 0, 0} : Color{0, 1, 0});
    };
    const auto button =
        createCoolButton(semaforoGrp_, 0, 0, [this, setGreenLight] { setGreenLight(!greenLight); });
    // The button is made after the two pictures and would cover them.
    button->toBack();
    button->bg->setFillColor(Color::grey(0.5));
    dot_ = button->pallino;
    // Needs `dot_`, so it must follow the line above. A survivor starts out free to walk.
    setGreenLight(true);
}

// Runs once, however often it is called; watchForHero() calls it at every thought with the hero
// near.
void Survivor::attiva() {
    if (std::exchange(wasFound_, true)) return;
    isAttivo = true;
    // Finding any other survivor does not open the exit.
    if (level().obbiettivo.superstite == this) level().abilitaUscita();
    introduce();
}

Task Survivor::introduce() const {
    // Level data may have it found while the level is still being built, before there is a hero to talk to.
    while (!level().isReady) co_await util::makeTimer(100ms);
    // The exchange sets the flag and returns its old value, so the talk comes only the first time.
    if (!std::exchange(gameProgress::settings().superstite, true)) generaDialogo(kRescueExplained);
    // The sheet is compared first; otherwise the exchange would mark talks as heard that belong to
    // other survivors.
    for (const Introduction& row : kIntroductions)
        if (row.sheet == look_.sheet && !std::exchange(gameProgress::settings().*row.wasHeard, true))
            generaDialogo(row.from, row.to);
}

// Counts as being found, so the exit and the talk are not lost, but `bloccato` then ends every
// thought before it can move.
void Survivor::blocca() {
    bloccato = true;
    attiva();
}

// isFreeToFollow() refuses while the timer runs, so it stands for at least a second. Cancelling
// first makes a repeated call start that second again.
void Survivor::stayFermo() {
    play("stay");
    rest_.cancel();
    rest_ = util::makeTimer(kRestTime);
}

void Survivor::takeBite(Entity* mostro) {
    maiMorso = true;
    personaggi::perdiStella(*this);
    // From 5, the fifth bite brings it to 0; it never goes below.
    vita = std::max(0.0, *vita - 1);
    personaggi::bleed(*this);

    Sprite& layer = *sprite()->strato1();
    if (!aFuoco) personaggi::flashRed(layer, kWhite);
    // The sign depends on the side the biter stands on and on the way the survivor faces: 10 with
    // the biter to the left at an xScale of 1, -10 if mirrored. Without a biter it counts as
    // bitten from the other side.
    personaggi::squash(layer, (mostro && x() > mostro->x() ? 10 : -10) * node()->xScale);
    // `morto` keeps a bite during the death scene from starting another.
    if (*vita <= 0 && !morto) personaggi::playDeathScene(*this, mostro ? mostro->asFigure() : nullptr);
}

/// Also opens the door that it walks into.
bool Survivor::passesThrough(Entity& other) {
    if (personaggi::isUnlockedDoor(other) && !other.isAperta) {
        // A survivor told to stay does not open doors that it touches. In both cases this contact
        // still blocks.
        if (greenLight) {
            other.apriChiudi(true);
            personaggi::headThrough(*this, other);
        }
        return false;
    }
    if (other.isPersonaggioPrincipale && hero().spingendo) return false;
    // Survivors set `attraversabile` on themselves, so two of them do block each other.
    return !other.isOstacolo && !other.isParete && !other.isMuro && !other.isPorta && !other.attraversabile;
}

bool Survivor::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Survivor> kMethods[] = {
        {"attiva", [](Survivor& self, const ScriptArgs&) { self.attiva(); }},
        {"blocca", [](Survivor& self, const ScriptArgs&) { self.blocca(); }},
        {"stayFermo", [](Survivor& self, const ScriptArgs&) { self.stayFermo(); }},
    };
    // Names not in the table go on to Figure; the result is false only if neither knows them.
    return invokeFrom(kMethods, *this, name, args) || Figure::invokeMethod(name, args);
}

Survivor& personaggi::creaSuperstite(Group* grp, const SurvivorOptions& options) {
    return level().make<Survivor>(grp, options);
}

}  // namespace mirefall
