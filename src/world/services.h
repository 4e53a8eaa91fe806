// What anything in a level may do to the level. All of it acts on the current one.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/time/task.h"
#include "world/figure.h"

namespace mirefall {

// Bodies.

inline constexpr CollisionFilter kFriendlyFilter{1, 6}, kHostileFilter{2, 7}, kSceneryFilter{4, 3};
inline constexpr CollisionFilter kBrokenWeaponFilter{8, 2};

/// Gives an entity the body that its flags ask for.
void creaOggetto(Entity& entity);
void creaBodyCh(Hero& hero);

// Sight and paths.

struct Reach {
    bool isClear;
    Entity* object;  ///< What blocked the line, else the last thing on it.

    explicit operator bool() const { return isClear; }
};
enum class Rays { five, one };

/// The one test of a straight line. A door that is `mirano` does not block.
Reach isAccessibile(const Target& who, const Target& target, Rays rays = Rays::five,
                    const Entity* mirano = nullptr);
/// Whether the line crosses a wall or a solid object.
bool meetsObstacle(Vec2 from, Vec2 to);
/// Turns a long weapon upright while it would poke into something, and says whether it did.
bool ruotaSeTocca(Arma& weapon, const Figure& holder);
bool inSceneLimits(Vec2 point);
/// Whether two points are less than `dx` apart across and less than `dy` in depth.
inline bool isWithin(Vec2 a, Vec2 b, double dx, double dy) {
    return std::abs(a.x - b.x) < dx && std::abs(a.y - b.y) < dy;
}

namespace pathFinder {
/// Lays the grid over the play area.
void init();
/// Closes the cells that the present bodies block; `init` and `lights::init` call it.
void learnObstacles();
void riposizionaSafeInit();
/// Moves a figure to open ground nearby, when there is any.
void riposizionaSafe(Figure& figure);
void aggiornaCellaCorrente(Figure& figure);
/// Searches one node for each resume and leaves the way, or nothing, in `figure.pathFinded`: clears the way,
/// waits a frame, and searches if it is worth it.
Routine find(Figure& figure, Target target);
/// No search runs for the figure yet, and the target lies within the search's range, which a boss has no
/// limit to.
bool isWorthSearching(const Figure& figure, const Target& target);
/// The search of `find` from its first node on; it ends at once when the figure or the target has no cell.
Routine search(Figure& figure, Target target);
}  // namespace pathFinder

// Noise.

/// Wakes the zombies within `distance` of `who`, which is the hero when null.
void attivaZombies(std::optional<double> distance, Entity* who = nullptr);
/// How far an ordinary noise carries: less with muffled steps.
double noiseRange();

struct SoundOptions {
    double volume = 1;
    int loops = 0;
    bool nonRiavviare = false;
};
/// Plays an effect as heard from where the hero is. The hero and weapons wake zombies with it.
void playSoundCh(std::string_view effect, Entity& who, SoundOptions options = {});
/// One of the effects `base`1 to `base``count` that is not playing, fainter with distance from `source`.
bool playVariantAt(std::string_view base, int count, double volume, const Entity& source);

// Fire, water and blasts.

bool possoIncendiare(const Entity& entity);
void incendia(Entity& entity, Entity* source = nullptr);
/// Burns it out for good.
void arso(Entity& entity);
void splasha(Entity& acqua, Entity& figure, bool ahead = false);

struct ShockWave {
    bool uccidi = false;
    std::optional<double> raggio;
    bool incendia = false;
    Color color{0.2, 0.8, 1};
};
void ondaDurto(Entity& origin, const ShockWave& wave = {});

/// The blades that a figure kicks up on a lawn.
void filiErba(const Entity& figure);
/// The healing herb that a dying zombie leaves.
void creaPianteOfficinali(const Entity& zombie);
/// A column of light that rises over `owner`, stands for five seconds and sinks again.
Task colonnaDiLuce(Entity& owner, Color color);
/// Raises a column of light over each healer that still stands.
void guaritoriAzione(Color color);

// The hero's fortunes.

/// Shows that the item of the base camp's mission was found.
void campoBase();

enum class Counter { exp, kills };
/// Adds to one of the level's counters and floats a label.
void upgrade(Counter counter, int amount);
/// With less life than this the hero is dead.
inline constexpr double kLastLife = 0.5;
/// After the hero has lost life: blood on the screen, and the end when he has none.
void aggiornaBarraVita();
void sangueSpread(Group* parent = nullptr, double dropScale = 1);
void momentoHorror(bool blocca = false);
void momentoHorrorFine(bool sblocca = false);
void spegniLuce();
void accendiLuce();
/// Plays dialogue lines through an automatic action at the hero.
void generaDialogo(int from, std::optional<int> to = {});

}  // namespace mirefall
