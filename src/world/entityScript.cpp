// The methods that level data may call on any entity.
#include "world/entity.h"

namespace mirefall {
namespace {

template <void (Entity::*method)()>
void plain(Entity& self, const ScriptArgs&) {
    (self.*method)();
}

constexpr ScriptMethod<Entity> kMethods[] = {
    {"nascosto", plain<&Entity::nascosto>},
    {"mostra", plain<&Entity::mostra>},
    {"pauseBody", plain<&Entity::pauseBody>},
    {"resumeBody", plain<&Entity::resumeBody>},
    {"rimuoviBody", plain<&Entity::rimuoviBody>},
    {"picka", plain<&Entity::picka>},
    {"affonda", [](Entity& self, const ScriptArgs&) { self.affonda(nullptr); }},
    {"affondaOff", plain<&Entity::affondaOff>},
    {"luceOn", plain<&Entity::luceOn>},
    {"luceOff", plain<&Entity::luceOff>},
    {"rimuoviLuce", plain<&Entity::rimuoviLuce>},
    {"rimuoviAzione", plain<&Entity::rimuoviAzione>},
    {"disabilitaAzione", plain<&Entity::disabilitaAzione>},
    {"abilitataAzione", plain<&Entity::abilitataAzione>},
    {"spegni", [](Entity& self, const ScriptArgs&) { self.spegni(); }},
};

}  // namespace

bool Entity::invokeMethod(std::string_view name, const ScriptArgs& args) {
    return invokeFrom(kMethods, *this, name, args);
}

}  // namespace mirefall
