// The list of today's objective and the lasting ones.
#pragma once

#include "ui/popups/overlay.h"

namespace mirefall::obbiettivi {

/// Opens it in `parent`. Clear `nuovoObbiettivoDelGiorno` only afterwards: it makes today's row stand out.
Ref<Overlay> show(Group* parent);

}  // namespace mirefall::obbiettivi
