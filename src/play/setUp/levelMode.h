// Which level is played, and what the mode changes in its data before it is built.
#pragma once

namespace mirefall {

/// Fetches the level's `schema`; throws `LevelError` when it is missing or is not JSON.
void chooseLevel();
void hideCampoBaseObject();
void dropSurvivalWalls();
/// Neither survival, nor an event, nor the tutorial.
bool isStoryMode();

}  // namespace mirefall
