/*
 * Mixes the sounds of what is near the hero into one volume per shared effect. On each pass `loop`
 * builds a fresh `Mix`, lets it hear the sources one by one, and only then plays the finished
 * sums, so that ten radios are one effect and not ten. What must outlast a pass, such as which
 * effects were started and which voices are moaning, lies in the level's `Mixer`. Moans and the
 * horde's roar are the exception: they start while the sources are still being heard.
 */
#include "world/zombieAudioMng.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall::zombieAudioMng {
namespace {

using soundMng::effetto;

constexpr double kEarshot = 400;
constexpr int kMoanVoices = 10, kSmallestCrowd = 6, kSmallestHorde = 9;
constexpr double kMoanGain = 0.5, kHordeGainPerMoaner = 0.025, kEatingGain = 0.2;

enum class Playing {
    // Looped, and freed on the first pass in which its group sums to nothing.
    whileHeard,
    perpetual,  ///< Never restarted, so that its tune goes on while nobody listens.
    single,     ///< Short, and never cut off.
};

/// The sources that share one effect.
struct SoundGroup {
    std::string_view effect;
    double gain = 0.2;
    double hearingDistance = kEarshot;
    Playing playing = Playing::whileHeard;
};

// A row's position is also its index in `sums_` and `suoniGestiti`. A row with only a name gets
// gain 0.2, the common earshot and a loop that lasts while heard.
constexpr SoundGroup kGroups[] = {
    // Steps.
    {"passiNPC", 1, kEarshot, Playing::single},
    {"passiAcquaNPC", 1},
    {"passiMetalloNPC"},
    // Creatures.
    {"blatta", 0.1},
    {"cane"},
    {"falenona", 1},
    {"gatto"},
    {"grosso", 0.2, 800},
    {"grossoRespiro", 1},
    {"maulkeIncastrata"},
    {"moschini"},
    {"piccione"},
    {"polpo", 0.1},
    {"polpoMorto", 0.5},
    {"ragnino"},
    {"ragno"},
    {"robots"},
    {"scleroZombie", 0.5, 200},
    {"vala", 0.2, 700, Playing::perpetual},
    // Things.
    {"antifurto", 1},
    {"campanella"},
    {"carillon", 0.9, 100},
    {"colpiSuVetro", 0.5},
    {"fascioLaser"},
    {"fogli"},
    {"ingranaggi2"},
    {"lavatrice", 0.05, 600},
    {"motore", 0.5},
    {"pendolo"},
    {"portaZombie"},
    {"radio", 0.25, 200},
    {"scarica2"},
    {"stereo", 0.5, 500, Playing::perpetual},
    {"tvBg", 0.025, 200},
    // Fire, gas and water.
    {"cascata", 0.5, 800},
    {"cascata3", 0.15},
    {"fiume", 1, 800},
    {"fiume2"},
    {"fuoco"},
    {"fuocoPiccolo", 1},
    {"gas", 1},
    {"goccia", 0.5},
};
constexpr std::size_t kGroupCount = std::size(kGroups);

// The second name must be a row of `kGroups`, or the first look-up throws.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"gatto2", "gatto"}, {"gatto3", "gatto"},    {"dog", "cane"},     {"npcAcqua", "passiAcquaNPC"},
    {"npc", "passiNPC"}, {"maulke", "passiNPC"}, {"foglio", "fogli"},
};

/// The group of an object's `suono` or a zombie's `tipo`; null when it has none.
const SoundGroup* groupOf(std::string_view key) {
    // Every object near the hero is looked up on each pass of the mixer: the names and aliases are filed
    // once, on the first look-up.
    static const std::unordered_map<std::string_view, const SoundGroup*> groups = [] {
        std::unordered_map<std::string_view, const SoundGroup*> filed;
        for (const SoundGroup& group : kGroups) filed.emplace(group.effect, &group);
        // Needs the groups filed first, since `at` looks the target up in the same map.
        for (const auto& [alias, effect] : kAliases) filed.emplace(alias, filed.at(effect));
        return filed;
    }();
    const auto found = groups.find(key);
    return found == groups.end() ? nullptr : found->second;
}

struct Mixer {
    std::array<bool, kGroupCount> suoniGestiti{};  ///< The groups whose effect the mixer has started.
    std::set<int> lamenti;                         ///< The voices that are moaning.
    std::set<const Entity*> moaners;
};

// Starts a moan on a free voice. It does nothing while this zombie is still moaning or all ten
// voices are taken, and the volume is fixed at the start.
void moan(const Entity& zombie, double volume) {
    Mixer& mixer = level().state<Mixer>();
    if (mixer.moaners.contains(&zombie) || mixer.lamenti.size() == kMoanVoices) return;
    for (const int voice : util::random(1, kMoanVoices, kMoanVoices - 1)) {
        // A failed insert means that the voice is busy, so the next one drawn is tried.
        if (!mixer.lamenti.insert(voice).second) continue;
        mixer.moaners.insert(&zombie);
        effetto(concat("zombie", voice)).play(volume);
        // Voice and zombie are released together after 6 to 10 seconds. The zombie serves only as
        // an address to erase, and is not read here.
        util::makeTimer(1s * randomInt(6, 10), [&mixer, &zombie, voice] {
            mixer.lamenti.erase(voice);
            mixer.moaners.erase(&zombie);
        });
        return;
    }
}

// A dead zombie still sounds while it is marked as not to be removed.
bool isAudible(const Enemy& zombie) {
    return !zombie.morto || zombie.nonRimuovere;
}

bool isStriding(const Entity& figure) {
    return figure.isPlaying("walk") || figure.isPlaying("run");
}

// Counts over the whole level, not just over what is near the hero.
bool isHordeAbout() {
    return std::ranges::count_if(level().zombies, [](const Enemy* zombie) {
               return zombie->isZombie && zombie->isUmano && zombie->node()->isVisible && isAudible(*zombie);
           }) >= kSmallestHorde;
}

/// The loudness of everything near, summed by group.
class Mix {
public:
    explicit Mix(const Entity& listener) : listener_(listener) {}

    void hear(Entity& source);
    void play() const;

private:
    void add(std::string_view key, double amount);
    // The floor's own step sound plus a suffix: "passiMetallo" becomes "passiMetalloNPC". A floor
    // whose key has no group adds nothing.
    void addFloorSteps(double amount) { add(level().passi + "NPC", amount); }
    void hearPerson(const Entity& person);
    void hearObject(const Entity& object);
    void hearZombie(const Enemy& zombie);
    void roarIfHorde();
    void playGroup(std::size_t index) const;
    void playEating() const;

    const Entity& listener_;
    std::array<double, kGroupCount> sums_{};
    double cammina_ = 0, corre_ = 0, mangia_ = 0;
    int moaning_ = 0;
    // Set once the roar has been started or freed, so that the count over the level is not
    // repeated for the remaining zombies of this pass.
    bool isHordeSettled_ = false;
};

void Mix::add(std::string_view key, double amount) {
    if (const SoundGroup* group = groupOf(key)) sums_[group - kGroups] += amount;
}

// The first matching branch wins: a zombie with a `suono` of its own is heard as an object, and
// neither walks nor moans here. Once it is `isRotto`, it falls through to the zombie branch.
void Mix::hear(Entity& source) {
    if (!source.exists()) return;
    if (!source.isPersonaggioPrincipale && (source.isPersonaggio || source.isNPC || source.isSuperstite)) {
        hearPerson(source);
    } else if (!source.suono.empty() && !source.isRotto) {
        hearObject(source);
        for (const Arma* weapon : source.armi)
            if (weapon->exists() && !weapon->isRotto) hearObject(*weapon);
    } else if (const Enemy* zombie = source.asEnemy(); zombie && isAudible(*zombie)) {
        hearZombie(*zombie);
        roarIfHorde();
    }
}

void Mix::hearPerson(const Entity& person) {
    if (!person.isMoving() && !isStriding(person) && !person.isPlaying("runSin") &&
        !person.isPlaying("runDes"))
        return;
    const double heard = loudness(listener_, person, kEarshot);
    add("passiNPC", heard);
    if (person.inAcqua) add("passiAcquaNPC", heard);
    addFloorSteps(heard);
}

void Mix::hearObject(const Entity& object) {
    if (object.isFoglio && !object.svolazzando) return;
    // Looked up here rather than through `add`, because the group's hearing distance is needed for
    // the loudness.
    if (const SoundGroup* group = groupOf(object.suono))
        sums_[group - kGroups] += loudness(listener_, object, group->hearingDistance);
}

void Mix::hearZombie(const Enemy& zombie) {
    const double heard = loudness(listener_, zombie, kEarshot);
    if (heard <= 0) return;
    if (zombie.inAcqua && !zombie.morto && (zombie.isMoving() || isStriding(zombie))) {
        add("passiAcquaNPC", heard);
        addFloorSteps(heard);
    }
    // A striding zombie of a special kind makes only its kind's sound, besides any wading above:
    // it returns before the moan and does not count towards the roar.
    if (!zombie.tipo.empty() && !zombie.isGrosso && isStriding(zombie)) return add(zombie.tipo, heard);

    const bool walks = zombie.isPlaying("walk");
    if (zombie.isGrosso) {
        add("grossoRespiro", heard);
        if (walks) add("grosso", heard);
    } else if (walks) {
        (zombie.isAttivo ? corre_ : cammina_) += heard;
    } else if (zombie.isPlaying("mangia")) {
        mangia_ += heard;
    }
    if (zombie.isPlaying("sdraiato")) return;
    // Counted even when `moan` finds no free voice.
    ++moaning_;
    moan(zombie, heard * kMoanGain);
}

/// The roar keeps the volume at which it began, so it waits for a first moaner rather than start in silence.
void Mix::roarIfHorde() {
    if (isHordeSettled_ || std::ssize(level().zombies) < kSmallestCrowd) return;
    const bool isHorde = isHordeAbout();
    // Left unsettled, so that the next zombie heard in this pass tries again.
    if (isHorde && moaning_ == 0) return;
    isHordeSettled_ = true;
    if (isHorde)
        effetto("orda3").play(moaning_ * kHordeGainPerMoaner, kForever, true);
    else
        effetto("orda3").free();
}

// Brings one effect in line with its sum. Two radios at 0.7 and 0.6 sum to 1.3, are capped at 1
// and play at the gain of 0.25.
void Mix::playGroup(std::size_t index) const {
    const SoundGroup& group = kGroups[index];
    bool& isManaged = level().state<Mixer>().suoniGestiti[index];
    const bool isHeard = sums_[index] > 0;
    if (!isHeard && !isManaged) return;

    SoundEffect& effect = effetto(group.effect);
    const double volume = std::min(1.0, sums_[index]) * group.gain;
    if (group.playing == Playing::perpetual) {
        // Started silent once and then only turned up and down; the flag is never cleared, so
        // silence means volume 0 and not a stop.
        if (!std::exchange(isManaged, true)) effect.play(0, kForever, true);
        effect.setVolume(volume);
    } else if (!isHeard) {
        // A `single` is left to ring out.
        if (group.playing != Playing::single) effect.forceFree();
        isManaged = false;
    } else if (effect.isPlaying()) {
        // An effect that something else started gets its volume here but is not marked as managed,
        // so the mixer will not stop it later.
        effect.setVolume(volume);
    } else {
        isManaged = true;
        if (group.playing == Playing::single)
            effect.playSingle(volume);
        else
            effect.play(volume, kForever, true);
    }
}

void Mix::playEating() const {
    const double volume = std::min(1.0, mangia_);
    // The second sound joins when the sum passes 1: at 0.4 only the first plays, at 1.5 both do,
    // each at 1 * 0.2.
    for (const auto& [key, threshold] : {std::pair{"zombieMangia", 0}, {"zombieMangia2", 1}}) {
        SoundEffect& effect = effetto(key);
        if (mangia_ == 0) effect.forceFree();
        if (mangia_ <= threshold) continue;
        effect.play(volume, kForever, true);
        effect.setVolume(volume * kEatingGain);
    }
}

void Mix::play() const {
    if (cammina_ > 0) effetto("zombiePassi").playSingle(std::min(1.0, cammina_) * 0.5);
    if (corre_ > 0) effetto("zombiePassiCorsa").playSingle(std::min(1.0, corre_) * 0.25);
    playEating();
    // Silent groups are visited too, since that is how a loop whose sources have gone gets
    // stopped.
    for (std::size_t index = 0; index < kGroupCount; ++index) playGroup(index);
}

void playHeroSteps(const Hero& ch) {
    const bool isFrozen = util::state().isCongelato;
    if (ch.isMoving() && !isFrozen) {
        effetto(ch.inAcqua ? "passiAcqua" : "passi").playSingle(ch.inAcqua ? 1 : 0.5);
        if (!level().passi.empty()) effetto(level().passi).playSingle();
    }
    if (!isFrozen && ch.spingendo && ch.isPlaying("runSpingi"))
        effetto("rotelle").play(0.5, kForever, true);
    else
        effetto("rotelle").forceFree();
}

}  // namespace

// Measures the gap between the two boxes, not between their centres, so things that touch or
// overlap are at full loudness.
double loudness(const Entity& listener, const Entity& source, double hearingDistance) {
    const double dx =
        std::max(0.0, std::abs(listener.x() - source.x()) - (listener.width() + source.width()) / 2);
    const double dy =
        std::max(0.0, std::abs(listener.y() - source.y()) - (listener.height() + source.height()) / 2);
    // With a hearing distance of 400, a gap of 200 gives 1 - 2 * 40000 / 160000 = 0.5. Silence
    // begins at about 283, the distance divided by the root of 2.
    return std::max(0.0, 1 - 2 * (dx * dx + dy * dy) / (hearingDistance * hearingDistance));
}

void loop(std::span<Entity* const> near) {
    if (util::state().isPaused) return;
    const Hero& ch = hero();
    // While the hero hides, the hiding place listens, with its own position and size.
    Mix mix(*(ch.hidingPlace ? ch.hidingPlace : level().ch));
    for (Entity* source : near) mix.hear(*source);
    playHeroSteps(ch);
    mix.play();
}

}  // namespace mirefall::zombieAudioMng
