// The one context action button, which carries the best action on offer near the hero.
#pragma once

namespace mirefall {

class Entity;
class RoundButton;

/// Makes the button and installs the level's `setAzione`.
void setUpActionButton();
RoundButton* btnAzione();
/// Whose action the button carries; null while it is hidden.
Entity* objectOnOffer();

}  // namespace mirefall
