// Sends a won event's result to the game server, and tries again while the player cares to wait.
#pragma once

namespace mirefall {

/// Does nothing for a player who is not logged in.
void uploadEventResult();

}  // namespace mirefall
