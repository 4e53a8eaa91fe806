// The container that is the prize of a sliding-blocks puzzle.
#include <algorithm>

#include "media/sound/soundMng.h"
#include "objects/furniture/behaviours.h"
#include "world/level.h"

namespace mirefall::furniture {
namespace {

bool isAtGoal(const std::string& key) {
    const Entity* piece = level().getOggetto(key);
    return piece && piece->goalDone;
}

void rilasciaOggetto(Ostacolo& checker) {
    checker.isBloccato = false;
    checker.apriChiudi(false);
    checker.isBloccato = true;
}

}  // namespace

void makeGoalChecker(Ostacolo& checker) {
    const std::optional<std::string> key = checker.def.maybeText("chiave");
    std::vector<Entity*> daSpegnere;
    for (Entity* other : level().oggetti)
        if (key && other->def.maybeText("spegnitore") == key) daSpegnere.push_back(other);

    checker.def.set("isApribile", true);
    checker.isBloccato = true;
    checker.defineAction("sblocca", [&checker] { checker.isBloccato = false; });
    checker.defineAction("blocca", [&checker] { checker.isBloccato = true; });
    checker.defineAction("rilasciaOggetto", [&checker] { rilasciaOggetto(checker); });
    checker.defineAction("effettuaCheck", [&checker, daSpegnere] {
        if (!std::ranges::all_of(checker.def.texts("goals"), isAtGoal)) return;
        soundMng::effetto("sasso").play(0.5);
        rilasciaOggetto(checker);
        for (Entity* control : daSpegnere) control->rimuoviAzione();
    });
}

}  // namespace mirefall::furniture
