// The hero's picture. It needs no level, so menus and the editor show it too.
#pragma once

#include "base/save/look.h"
#include "media/images/smartSprite.h"

namespace mirefall::personaggi {

/// The catalogue entry that the hero's layers, his skins and most survivors share.
inline constexpr std::string_view kHeroSpriteData = "personaggio.png";

/// The player's look as it is saved: a skin, the default figure, or layered parts. It has no shadow.
Ref<SmartSprite> heroSprite(Group* grp);
/// The player has not made a look of his own yet.
bool usaPersonaggioDft();

/// One tinted layer for each part of `look`, playing "stay"; its `skin` is ignored. A stranger's figure
/// stands in for parts that do not exist. A null group is the stage.
Ref<SmartSprite> generaPersonaggio(const Look& look, Group* grp = nullptr);

}  // namespace mirefall::personaggi
