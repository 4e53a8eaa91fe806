// The bestiary as a book, with one monster on each page and the newest first.
#pragma once

#include "ui/popups/overlay.h"

namespace mirefall::diario {

/// Opens it in `parent`.
Ref<Overlay> show(Group* parent);

}  // namespace mirefall::diario
