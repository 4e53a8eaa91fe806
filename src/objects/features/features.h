// What the flags of its entry add to an object of any kind. Each does nothing without its flag; tail.cpp
// calls them in order, once the object is in place.
#pragma once

#include "objects/ostacolo.h"

namespace mirefall::features {

/// The glow of electrical panels, `candele`, `luceFinestra`, `illumina` and `illumina2`.
void addLights(Ostacolo& object);
/// `sbiadibile`, or a tall picture on a small footprint: the hero shows through it.
void addFading(Ostacolo& object);
/// `isAppeso` quivers and `dondolo` swings when touched.
void addSway(Ostacolo& object);
/// `isCadavere`
void makeCorpse(Ostacolo& object);
/// `spostabile`
void makePushable(Ostacolo& object);
/// `diarioFrom`
void makeReadable(Ostacolo& object);
/// `lapide`
void makeGravestone(Ostacolo& object);
/// `pignatta`
void makePinata(Ostacolo& object);
/// `barella`: a stretcher whose body falls off as a zombie at the hero's first touch (`classi` to choose
/// from).
void makeStretcher(Ostacolo& object);
/// `isBandito`: a guard who watches with a flashlight once told `vigile`, and calls the object "sgamato" onto
/// the hero he catches in his beam; `amico`: a friendly one, whose light shines on himself.
void makeGuard(Ostacolo& object);
/// `isGriglia`: a grate that one or two levers raise (`levaSingola`, `isGrigliaRotta`); scripts `apri` and
/// `chiudi` it.
void makeGrate(Ostacolo& object);
/// `isTrap`: a blade that slides and cuts when a script springs it with `scatta#px#ms`.
void makeTrap(Ostacolo& object);
/// `trabocchetto`: a floor trapdoor that gives way under whoever stands on it while the hero is near.
void makeTrapdoor(Ostacolo& object);

}  // namespace mirefall::features
