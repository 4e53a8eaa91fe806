/*
 * Keeps the screen's refresh signal in the run state and hands out a reference.
 */
#include "platform/display/screen.h"

#include "platform/core/runState.h"

namespace mirefall {
namespace {

struct ScreenEvents {
    Signal<void()> refreshed;
};

}  // namespace

Signal<void()>& screen::onRefreshed() {
    return runState<ScreenEvents>().refreshed;
}

}  // namespace mirefall
