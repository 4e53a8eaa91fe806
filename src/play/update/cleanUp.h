// Notices each death once, and clears the dead and the broken away some time later.
#pragma once

namespace mirefall {

/// A frame entry; it does its work on every 100th call.
void rimuoviOggettiFiniti();

}  // namespace mirefall
