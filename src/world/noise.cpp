// Sounds as the hero hears them, and the zombies they wake.
#include <algorithm>

#include "base/save/gameProgress.h"
#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "platform/display/shapes.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kNoiseRange = 400, kMuffledRange = 200;
/// What the level's own sounds lose by the product of their distances across and down: they fall silent
/// twice as soon as the variants that the pictures play.
constexpr double kLevelSoundFallOff = 0.00001;
constexpr Millis kLureTime = 8000ms;

// The hero's place is asked for in world coordinates; anyone else's position is used as it stands.
Vec2 placeOf(const Entity& who) {
    return &who == level().ch ? hero().worldPosition() : who.position();
}

// An empty distance means no limit. The exists test comes first, so the node of a zombie that is
// gone is not touched.
bool canHear(const Enemy& zombie, Vec2 noise, std::optional<double> distance) {
    return zombie.exists() && !zombie.distratto && !zombie.isBoss && !zombie.svegliando && !zombie.morto &&
           !zombie.isNascosto && zombie.node()->isVisible &&
           (!distance || isWithin(noise, zombie.position(), *distance, *distance));
}

/// Those that came for the noise and found nobody go back to wandering.
void calmZombies(const Entity& source, std::optional<double> distance) {
    if (!source.exists()) return;
    const std::vector<Enemy*>& zombies = level().zombies;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        Enemy& zombie = *zombies[i];
        // perOraNonVistoCh is the mark that attivaZombies leaves on those it wakes; one that has
        // seen the hero since stays active.
        if (!zombie.perOraNonVistoCh || zombie.vistoCh || !zombie.isAttivo) continue;
        if (!canHear(zombie, source.position(), distance)) continue;
        zombie.isAttivo = false;
        zombie.cammina();
    }
}

void leaveLure(Entity& source, std::optional<double> distance) {
    Entity& lure = level().make(newRect(level().mainFrame, source.x(), source.y(), 10, 10).get());
    lure.node()->isVisible = false;
    lure.id = "attraeZombie";
    // Half the source's size each way: a source of 60 by 40 gives 30 and 20.
    lure.piedi = BodyBox{.halfWidth = source.width() / 2, .halfHeight = source.height() / 2};
    lure.legatoA = &source;
    lure.isBloccante = lure.attrae = lure.isRumore = lure.setIsSensor = lure.noOmbra = true;

    // Listed at once, so that a second noise in the same frame finds it.
    level().attraenti.push_back(&lure);
    // The body and the entry in oggetti wait for the timer, so a caller that is walking that list
    // does not see it grow.
    util::makeTimer(1ms, [&lure] {
        creaOggetto(lure);
        level().oggetti.push_back(&lure);
    });
    // Once the lure leaves attraenti, a new noise from the same source can leave another. If the
    // source is gone by then, calmZombies does nothing and the zombies stay awake.
    util::makeTimer(kLureTime, [&lure, &source, distance] {
        lure.isRotto = true;
        lure.attrae = false;
        calmZombies(source, distance);
        util::removeFromTable(level().attraenti, &lure);
    });
}

double loudnessOf(const Entity& source) {
    const Hero* ch = level().ch;
    if (!ch || !source.exists()) return 1;
    return loudnessAt(util::getAbsolute(ch->node()), util::getAbsolute(source.node()));
}

double levelLoudnessOf(const Entity& source) {
    const Hero* ch = level().ch;
    if (!ch || &source == ch || !source.exists()) return 1;
    const Vec2 gap = util::getAbsolute(source.node()) - util::getAbsolute(ch->node());
    // Gaps of 200 and 300 multiply to 60,000 and leave a loudness of 0.4; from a product of
    // 100,000 on there is silence.
    return std::max(0.0, 1 - std::abs(gap.x * gap.y) * kLevelSoundFallOff);
}

}  // namespace

double noiseRange() {
    return gameProgress::progress().felpatoOn ? kMuffledRange : kNoiseRange;
}

// Without a source the noise is the hero's own. Zombies already active are skipped, so only a
// fresh awakening can lead to a lure.
void attivaZombies(std::optional<double> distance, Entity* who) {
    Level& scene = level();
    if (!who) who = scene.ch;
    if (!who) return;

    bool hasWoken = false;
    const Vec2 noise = placeOf(*who);
    for (std::size_t i = 0; i < scene.zombies.size(); ++i) {
        Enemy& zombie = *scene.zombies[i];
        if (zombie.isAttivo || !canHear(zombie, noise, distance)) continue;
        // A zombie with its own way of waking uses that, and isAttivo is not set here.
        if (zombie.sveglia)
            zombie.sveglia();
        else
            zombie.isAttivo = true;
        zombie.isCamminando = false;
        zombie.perOraNonVistoCh = true;
        hasWoken = true;
    }
    // The hero leaves no lure, and a source has at most one listed at a time, recognised by
    // legatoA.
    if (hasWoken && who != scene.ch &&
        std::ranges::find(scene.attraenti, who, &Entity::legatoA) == scene.attraenti.end())
        leaveLure(*who, distance);
}

void playSoundCh(std::string_view effect, Entity& who, SoundOptions options) {
    // Waking comes before the loudness test, so a shot too far off to be heard still rouses the
    // zombies around it.
    if (who.isPersonaggioPrincipale || who.isArma) attivaZombies(noiseRange(), &who);
    const double loudness = levelLoudnessOf(who);
    if (loudness <= 0) return;
    SoundEffect& sound = soundMng::effetto(effect);
    // A single play takes no loop count, so options.loops counts only in the other branch.
    if (options.nonRiavviare)
        sound.playSingle(loudness * options.volume);
    else
        sound.play(loudness * options.volume, options.loops);
}

// Takes its loudness from loudnessOf, not from the steeper levelLoudnessOf, and does not call
// attivaZombies itself.
bool playVariantAt(std::string_view base, int count, double volume, const Entity& source) {
    return triplettaSuoni(base, count, volume, loudnessOf(source));
}

}  // namespace mirefall
