// What happens to an unhandled error: the first one may be reported to the game server.
#pragma once

#include <string_view>

namespace mirefall {

/// True when the error is dealt with and the game may go on.
bool errorHandler(std::string_view error, std::string_view stack);
/// Has `errorHandler` hear of unhandled errors for the rest of the run.
void installErrorHandler();

}  // namespace mirefall
