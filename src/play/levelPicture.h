// The picture of a level that the level selection shows once its objective has been met.
#pragma once

namespace mirefall {

/// Saves what is round the hero as "CHAPTER_LEVEL.jpg" in the documents folder.
void saveLevelPicture();

}  // namespace mirefall
