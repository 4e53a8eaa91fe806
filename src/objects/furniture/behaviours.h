// What the flags of its entry can make of a piece of furniture, once it has its picture.
#pragma once

#include "objects/ostacolo.h"
#include "objects/stratiPerSprite.h"

namespace mirefall::furniture {

/// What any piece gets last: its footprint, and the flags that work on a picture and a sheet alike.
void applyExtras(Ostacolo& piece);

// From one picture.

/// `luceTremula`: a lamp with a lit overlay and a light that flickers now and then.
void makeFlickeringLamp(Ostacolo& lamp, const std::string& img);
/// `paloLuce`
void makeStreetLamp(Ostacolo& lamp);
/// `sfondabile`: a gate that bursts open as the hero comes near.
void makeBurstDoor(Ostacolo& door);
/// `isMuffaKiller`: a mould mound, which only fire destroys; with `contieneMaulke` the gardener hides in it.
void makeMouldMound(Ostacolo& mound);

// From a sheet.

/// `infetto`: bait that zombies go for and eat.
void makeBait(Ostacolo& rat);
/// `topo`: it scurries about, or waits for a script to send it off.
void makeRat(Ostacolo& rat);
/// `goalsChecker`: it gives up what it holds when the sliding pieces stand right.
void makeGoalChecker(Ostacolo& checker);
/// `jumpScare`: a wardrobe whose tenant lunges at whoever walks past.
void makeJumpScare(Ostacolo& wardrobe);
/// `isCop`: a police marksman who draws a bead on the hero while he stands in front of him.
void makePoliceShooter(Ostacolo& shooter);
/// `camera`: it sweeps the floor with a spot, raises the alarm when the spot finds the hero and fires at him.
void makeSecurityCamera(Ostacolo& camera);
/// `espositore`: it opens only by being broken. `row` may be null.
void makeDisplayCase(Ostacolo& display, const ostacoli::SlicedSprite* row);
/// `isApribile`: it holds loot, or somebody, and may hide the hero.
void makeContainer(Ostacolo& container, const ostacoli::SlicedSprite& row);

}  // namespace mirefall::furniture
