// Random zombies: the classes they are drawn from, and groups of them that appear around the hero.
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/physics/physics.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::ostacoli {
namespace {

constexpr int kHighestClass = 40, kBruteClass = 27;
constexpr int kGroupSize = 3, kDefaultCap = 60;
constexpr double kSpawnDistance = 400, kClearance = 50;

// Starts with class 1, so that a draw made before `init` still has something to pick.
struct SpawnClasses {
    std::vector<int> classiz{1};
};

// Tries four spots 400 units from the hero, in the fixed order listed, and takes the first that
// lies inside the scene, has access to him (or to his hiding place) and has nothing physical
// around it. Gives nothing when all four fail.
std::optional<Vec2> findSpawnPoint() {
    constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const Vec2 centre = hero().worldPosition();
    const Target target = hero().hidingPlace ? Target(*hero().hidingPlace) : Target(hero());
    for (const Vec2 direction : kDirections) {
        const Vec2 point = centre + direction * kSpawnDistance;
        if (inSceneLimits(point) && isAccessibile(point, target, Rays::one) &&
            physics::queryRegion(Bounds::around(point, kClearance, kClearance)).empty())
            return point;
    }
    return std::nullopt;
}

Record zombieEntry(const Record& options, Vec2 offset) {
    const Record entry{{"x", offset.x},
                       {"y", offset.y},
                       {"creaBody", true},
                       {"ignorabile", true},
                       {"lanciaSuPlayer", !options.flag("nonLanciare")}};
    if (const std::optional<std::string> kind = options.maybeText("tipoZ"))
        entry.set("tipo", *kind);
    else
        entry.set("classe", randomZombieClass(options));
    return entry;
}

}  // namespace

// Starts over from class 1, so a second call adds no duplicates. `kBruteClass` stays out of the
// pool even when it is unlocked.
void init() {
    std::vector<int>& classes = level().state<SpawnClasses>().classiz;
    classes = {1};
    for (int classe = 2; classe <= kHighestClass; ++classe)
        if (classe != kBruteClass && level().isSbloccato(concat("zombie_", classe)))
            classes.push_back(classe);
}

int randomZombieClass(const Record& entry) {
    const std::vector<double> wanted = entry.numbers("classi");
    if (wanted.empty()) return randomOf(level().state<SpawnClasses>().classiz);
    // Clamped before the cast, because converting a double that an int cannot hold is undefined. A
    // draw of -3 becomes 0, and 2.9 becomes 2.
    return static_cast<int>(std::clamp(randomOf(wanted), 0.0, 1e6));
}

std::vector<Enemy*> generaZombie(Record options) {
    std::optional<Vec2> point = findSpawnPoint();
    // A free spot near the hero is required even when `puntoZ` then replaces it. The cap is
    // compared before the group is added: with 59 zombies and a cap of 60, a group of three is
    // still requested.
    if (!point || std::ssize(level().zombies) >= options.integer("max", kDefaultCap)) return {};
    if (const std::optional<Record> place = options.maybeRecord("puntoZ")) point = place->offset();

    std::vector<Record> entries;
    // Entry positions count from the screen centre. The three share one point, but without `tipoZ`
    // each draws its own class.
    for (int i = 0; i < kGroupSize; ++i) entries.push_back(zombieEntry(options, *point - screen::center));
    const std::vector<Enemy*> group = level().creaZombie(std::move(entries));
    for (Enemy* zombie : group) {
        zombie->attiva();
        zombie->tag = "zombieGenAut";
        zombie->defineMethod("ripulisci", [zombie](const ScriptArgs&) {
            zombie->node()->isVisible = false;
            zombie->morto = zombie->distratto = true;
        });
    }
    return group;
}

}  // namespace mirefall::ostacoli
