// What each friend's boost does to the level while it runs. Each maker starts the effect in `grp`, the
// hero's parent group, and gives back what ends it.
#pragma once

#include <memory>
#include <string_view>

#include "world/level.h"

namespace mirefall::boosts {

/// Ends an effect.
using Distruttore = Action;
/// `record` is the running boost, whose `on` the effects that follow the hero watch.
using Maker = Distruttore (*)(Group* grp, std::shared_ptr<const Boost> record);

Distruttore creaRobot(Group* grp, std::shared_ptr<const Boost> record);
Distruttore creaPuzza(Group* grp, std::shared_ptr<const Boost> record);
Distruttore creaStereo(Group* grp, std::shared_ptr<const Boost> record);
Distruttore creaPower(Group* grp, std::shared_ptr<const Boost> record);
Distruttore creaVitaMax(Group* grp, std::shared_ptr<const Boost> record);
Distruttore creaScudo(Group* grp, std::shared_ptr<const Boost> record);

/// The maker of the friend of that name, in the friends' order; null for a name that is no friend's.
Maker makerOf(std::string_view amico);

}  // namespace mirefall::boosts
