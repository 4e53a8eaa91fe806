/*
 * Makes a chapter's backdrop object the first time it is asked for and keeps it in the state of
 * the run. Later calls for the same chapter return the same object, which the run state owns and
 * callers must not delete.
 */
#include "menu/scenario.h"

#include "menu/scenari/chapters.h"
#include "platform/core/runState.h"

namespace mirefall {
namespace {

struct Backdrops {
    std::array<std::unique_ptr<Scenario>, 6> made;
};

std::unique_ptr<Scenario> make(int chapter) {
    switch (chapter) {
        case 1: return std::make_unique<backdrop::Scenario1>();
        case 2: return std::make_unique<backdrop::Scenario2>();
        case 3: return std::make_unique<backdrop::Scenario3>();
        case 4: return std::make_unique<backdrop::Scenario4>();
        case 5: return std::make_unique<backdrop::Scenario5>();
        // Chapter 6 lands here, and so would any number out of range, so scenario() checks the
        // range before calling.
        default: return std::make_unique<backdrop::Scenario6>();
    }
}

}  // namespace

Scenario* scenario(int chapter) {
    if (chapter < 1 || chapter > 6) return nullptr;
    // Chapters count from 1 and the slots from 0, so chapter 6 uses slot 5. The reference lets the
    // next line fill the slot itself.
    std::unique_ptr<Scenario>& kept = runState<Backdrops>().made[static_cast<std::size_t>(chapter - 1)];
    if (!kept) kept = make(chapter);
    return kept.get();
}

}  // namespace mirefall
