// Chapter 6: the allotments again, under a still sky, with nobody about but the dead.
#include "menu/scenari/chapters.h"

namespace mirefall::backdrop {

Scenario6::Scenario6() : Layered(605, 1.5, 7, {0, 1, 0}) {}

void Scenario6::build() {
    buildGarden(gruppi, {.empty = true, .tomatoX = -250});
}

}  // namespace mirefall::backdrop
