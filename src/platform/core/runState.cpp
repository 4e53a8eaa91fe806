#include "platform/core/runState.h"

#include <vector>

namespace mirefall::detail {
namespace {

/// Never destroyed, since a handle that dies while the process exits may still ask for a state.
std::vector<void (*)()>& destructors() {
    static auto* const list = new std::vector<void (*)()>();
    return *list;
}

}  // namespace

void atRunEnd(void (*destroy)()) {
    destructors().push_back(destroy);
}

void destroyRunStates() {
    while (!destructors().empty()) {
        const auto destroy = destructors().back();
        destructors().pop_back();
        destroy();
    }
}

}  // namespace mirefall::detail
