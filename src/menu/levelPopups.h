// The two popups that lead from the menu into play: a story level's, over the level grid, and survival's.
#pragma once

#include "platform/display/group.h"
#include "ui/buttons/menuButton.h"

namespace mirefall::selezioneLivello {

/// The popup of an open level, put in `grid`. `onClosed` runs when its exit button or the back key has
/// closed it.
void apriPopupLivello(Group* grid, int scn, int lvl, Action onClosed);

/// The chapter's tint on a button's dark box, for the exit buttons of these screens.
void tingiBottone(MenuButton* button, Color tint);

}  // namespace mirefall::selezioneLivello
