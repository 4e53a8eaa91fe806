// Helpers that colour, pause or strip a whole display tree, the dark frame of a close-up, and tiled fills.
// All of them take a null or removed node.
#pragma once

#include "platform/display/shapes.h"
#include "platform/time/transition.h"

namespace mirefall {

/// Colours every shape at or under `obj` that is not `noColor`.
void setFillColor(Node* obj, Color color);
/// Starts the transition on each of those shapes; each calls `onComplete`.
void colorTransition(Node* obj, const FillTween& to, const Action& onComplete = {});
/// Takes the shader effect from every shape that has one.
void removeChildrenEffects(Node* grp);
/// Pauses or resumes every smart sprite at or under `obj`, and the effects that those carry.
void pauseAllSprites(Node* obj, bool pause);

/// Frames the picture `img`, centred at (`xx`, `yy`) in `grp`, with darkness.
void rabbuia(Group* grp, const Node* img, double xx, double yy);

/// Image fills made between these two calls repeat.
void ripetizioneTexture();
void ripetizioneTextureOff();

}  // namespace mirefall
