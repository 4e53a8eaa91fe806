/*
 * Holds one record in run state and moves it to and from its save file through a single field
 * list.
 */
#include "base/save/basicsettings.h"

#include "base/save/fields.h"
#include "base/save/loadsave.h"
#include "platform/core/runState.h"

namespace mirefall::basicsettings {
namespace {

constexpr std::string_view kFileName = "basicsettings";

Fields::List fieldsOf(BasicSettings& basic) {
    return [&basic](Fields& field) {
        field("notificheOn", basic.notificheOn, {0, 1});
        field.rest(basic.extra);
    };
}

struct Loaded : BasicSettings {
    Loaded() { Fields::read(loadsave::loadText(kFileName).value_or(""), fieldsOf(*this)); }
};

}  // namespace

BasicSettings& settings() {
    return runState<Loaded>();
}

void load() {
    // A fresh record is read and assigned over the old one, so a key missing from the file returns
    // to its default.
    settings() = Loaded();
}

void save() {
    loadsave::saveText(Fields::write(fieldsOf(settings())), kFileName);
}

}  // namespace mirefall::basicsettings
