// Battery charges come back by themselves over real time, in every scene.
#pragma once

namespace mirefall {

/// Does nothing while the recharge runs.
void avviaAutoRicarica();
void sospendiAutoRicarica();

}  // namespace mirefall
