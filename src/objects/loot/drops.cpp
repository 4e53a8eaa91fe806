// Which pickup a drop is, and what taking it gives.
#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/loot/loot.h"
#include "objects/loot/pickable.h"
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/clock.h"
#include "ui/text/label.h"
#include "world/guns.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::ostacoli {
namespace {

using gameProgress::progress;

// The free coin and the free battery run on separate clocks of this length, a quarter of an hour.
constexpr std::int64_t kGiftCoolDownSeconds = 900;
constexpr int kFoodLooks = 5, kPiecesPerReward = 10, kRewardExp = 10;
constexpr double kLabelSize = 30;

constexpr double kExplanationSize = 14, kExplanationWidth = 360;

// A row's place in kCollectibles is also its index in progress().coll, so moving a row would hand
// one kind's saved count to another.
struct Collectible {
    std::string_view name, reward;
    void (*give)();
    int label, explanation;  ///< What the count counts; what ten of them give, said on the first one found.
};

/// In the order of their saved counters.
constexpr Collectible kCollectibles[] = {
    {"fulmine", "batteria", [] { ++progress().bat; }, 6105, 6108},
    {"bigiotteria", "moneta", [] { ++progress().money; }, 6106, 6109},
    {"cianfrusaglia", "exp", [] { upgrade(Counter::exp, kRewardExp); }, 6107, 6110},
};

// What choose() settles on before an object exists. The flags pick the branch of take() in
// pickable.cpp that handles the pickup; onTaken stays empty for ammunition and tokens, whose
// reward take() works out from the flags.
struct Pickup {
    std::string element;
    Record flags;
    Action onTaken;
};

Task collect(int type) {
    const Collectible& kind = kCollectibles[type];
    // refillTorch() plays "carica" itself, so the sound is started here only for the other kinds.
    if (kind.name == "fulmine")
        refillTorch();
    else
        soundMng::effetto("carica").play();
    // With 3 saved, the notice reads "4/10" and 4 is saved. With 9 saved it reads "10/10", the
    // reward is given and the count goes back to 0.
    const int count = progress().coll[type] + 1;
    progress().coll[type] = count < kPiecesPerReward ? count : 0;

    const Ref<Group> notice = newGroup(level().realMainFrame, screen::centerX, screen::centerY);
    if (count >= kPiecesPerReward) {
        kind.give();
        transition(createNewImage(util::getImagePath(concat(kPickupFolder, kind.reward)), 100, 0, notice),
                   {.scale = 4, .time = 250ms, .easing = Easing::outElastic});
        createOutlinedText(notice, "+1", 100, 50, kLabelSize);
    }
    const Ref<OutlinedText> label = createOutlinedText(
        notice, concat(Wording(kind.label).str(), " ", count, "/", kPiecesPerReward), 0, 50, kLabelSize);
    label->alpha = 0;
    // Once for each kind, for good: the first piece found says what the count is for.
    const std::string told = concat("told_", kind.name);
    const bool explains = !progress().flag(told);
    if (explains) {
        progress().setFlag(told);
        createOutlinedText(notice, kind.explanation, 0, 50 + kLabelSize, kExplanationSize, kExplanationWidth);
    }
    co_await transition(label, {.alpha = 1});
    transitionAndRemove(notice, {.y = notice->y() + 20, .alpha = 0, .delay = explains ? 2500ms : 500ms});
}

// The duck's pickup is flagged "cibo", so eat() also gives the hero a life for it; this adds the
// tally and the sound.
void quack() {
    ++level().armiUsate["papera"];
    soundMng::effetto("papera").play(0.5);
}

void gainBattery() {
    ++progress().bat;
    refillTorch();
}

void gainCoin() {
    ++progress().money;
    refillTorch();
}

Pickup gift(std::string_view element, Action onTaken) {
    return {std::string(element), Record{{"isRegalo", true}}, std::move(onTaken)};
}

// "contieneVita" may be a bare flag or a text; a text names the picture to use, otherwise one of
// the numbered food pictures is drawn. The life itself comes from eat(), which the "cibo" flag
// leads to.
Pickup food(const Entity& source) {
    const Record& entry = source.def;
    return {entry.isText("contieneVita") ? entry.text("contieneVita") : concat("cibo", randomInt(kFoodLooks)),
            Record{{"cibo", true}}, [] { soundMng::effetto("cibo").play(); }};
}

/// Whether a gift is due and its coin comes up; it then cools down again.
bool claimGift(std::optional<std::int64_t>& last) {
    // A clock never set is put 901 seconds back, so the first request passes the wait and depends
    // on the coin alone. A lost coin leaves the clock as it is, and the next request may try again
    // at once.
    if (!last) last = unixTime() - kGiftCoolDownSeconds - 1;
    if (unixTime() - *last <= kGiftCoolDownSeconds || !oneIn(2)) return false;
    last = unixTime();
    gameProgress::saveSettings();
    return true;
}

std::optional<Pickup> token() {
    std::vector<int> met;
    for (int i = 0; i < std::ssize(kOrdine); ++i)
        if (gameProgress::isChatAttiva(kOrdine[i])) met.push_back(i);
    if (met.empty()) return std::nullopt;
    const int index = randomOf(met);
    // The number is stored from 1 up, because takeToken() reads a missing one as 0 and refuses it.
    return Pickup{std::string(kOrdine[index]), Record{{"tipoRisorsa", index + 1}}, {}};
}

// The tests run in order, and a request that can't be met falls through to the later ones, down to
// a token. The coin for food comes before battery, gift and collectible, so a source that is no
// zombie loses half of those requests to food. With both gift clocks run out, a zombie's gift is a
// coin half the time, a battery a quarter and a token a quarter.
std::optional<Pickup> choose(const Entity& source, Drop request) {
    if (request == Drop::ammo && !level().prigioneMode && !level().noAmmo)
        if (const Fucile* gun = armeria::getRandomAmmoTipe())
            return Pickup{std::string(gun->spec.imgAmmo), Record{{"isAmmo", gun->spec.tipoArma}}, {}};
    if (request == Drop::duck) return Pickup{"papera", Record{{"cibo", true}}, quack};
    if (request == Drop::food || (!source.isZombie && oneIn(2))) return food(source);
    if (request == Drop::battery) return gift("batteria", gainBattery);
    if (request == Drop::gift) {
        if (claimGift(gameProgress::settings().lastFreeCoin)) return gift("batteria", gainCoin);
        if (claimGift(gameProgress::settings().lastFreeBat)) return gift("batteria", gainBattery);
    }
    if (request == Drop::collectible) {
        const int type = randomInt(0, static_cast<int>(std::size(kCollectibles)) - 1);
        return gift(kCollectibles[type].name, [type] { collect(type); });
    }
    return token();
}

}  // namespace

Ostacolo* creaRisorsa(Entity& source, Drop request) {
    const std::optional<Pickup> choice = choose(source, request);
    if (!choice) return nullptr;

    const Record& entry = choice->flags;
    const Vec2 offset = source.position() - screen::center;
    entry.set("tipo", "arredo");
    entry.set("x", offset.x);
    entry.set("y", offset.y);
    entry.set("img", concat(kPickupFolder, choice->element));
    entry.set("pickable", true);
    entry.set("risorsa", true);
    // Not null here: "arredo" is in the table of kinds, and makeObject() refuses only unknown
    // kinds and an NPC without a sheet.
    Ostacolo* pickup = spawnObject(entry);
    pickup->id = "risorsa";
    pickup->onRaccogli3 = choice->onTaken;
    pickup->node()->toBack();
    if (choice->element == "ammo7" || choice->element == "ammo8")
        lights::creaLuce({.color = {0.5, 0.75, 1}, .scale = 0.5, .pulsa = true, .follower = pickup});
    return pickup;
}

}  // namespace mirefall::ostacoli
