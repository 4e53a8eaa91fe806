/*
 * Converts the settings to and from JSON through one list of fields, put together from four groups
 * and two tables of flags. Reading, writing and access to a flag by name all run through that
 * list, so a setting left out of it is not saved. The nested records, such as the camp mission and
 * the daily offers, keep their own unlisted keys apart from those of the outer record.
 */
#include "base/save/settings.h"

#include "base/save/fields.h"
#include "base/util/constants.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

constexpr Range kVolume{0, 10};

using NamedFlag = std::pair<std::string_view, bool Settings::*>;

// The text is both the key in the file and the name that `flag` and `setFlag` look for, so
// renaming one loses the value in existing files.
constexpr NamedFlag kFlags[]{
    {"tutorial", &Settings::tutorial},
    {"accountCreato", &Settings::accountCreato},
    {"nuovoObbiettivoDelGiorno", &Settings::nuovoObbiettivoDelGiorno},
    {"obbiettivoSbloccato", &Settings::obbiettivoSbloccato},
    {"zombieSbloccato", &Settings::zombieSbloccato},
    {"shopOpened", &Settings::shopOpened},
    {"infected", &Settings::infected},
    {"immobilizzato", &Settings::immobilizzato},
    {"armaMischia", &Settings::armaMischia},
    {"estintore", &Settings::estintore},
    {"superstite", &Settings::superstite},
    {"nascosto", &Settings::nascosto},
    {"rompibile", &Settings::rompibile},
    {"colossi", &Settings::colossi},
    {"boost", &Settings::boost},
    {"pannello", &Settings::pannello},
    {"puzzle", &Settings::puzzle},
    {"vasca", &Settings::vasca},
    {"fintoZombie", &Settings::fintoZombie},
    {"alien", &Settings::alien},
    {"vecio", &Settings::vecio},
    {"vecia", &Settings::vecia},
};

// Kept apart from `kFlags` because these go through the list with `FlagStyle::truth`, the others
// with the default style.
constexpr NamedFlag kDeveloperSwitches[]{
    {"isTamb", &Settings::isTamb},         {"testZombies", &Settings::testZombies},
    {"nebbiaOff", &Settings::nebbiaOff},   {"pioggiaOff", &Settings::pioggiaOff},
    {"acquaOff", &Settings::acquaOff},     {"immo", &Settings::immo},
    {"doFPScheck", &Settings::doFPScheck},
};

void listOptions(Fields& field, Settings& s) {
    field("volumeEff", s.volumeEff, kVolume);
    field("volumeMusic", s.volumeMusic, kVolume);
    field("vibra", s.vibra, FlagStyle::zeroOrOne);
    field("notifiche", s.notifiche, FlagStyle::zeroOrOne);
    field.sparse("lang", s.lang);
    field.sparse("currHint", s.currHint);
    // A record within the record: its two keys do not mix with the outer ones, and `prompt.rest`
    // uses the `extra` of `flags`, not that of the settings.
    field.record("flags", [&](Fields& prompt) {
        prompt("chiediRecensione", s.flags.chiediRecensione);
        prompt("chiediNotifiche", s.flags.chiediNotifiche);
        prompt.rest(s.flags.extra);
    });
}

void listAccount(Fields& field, Settings& s) {
    field.sparse("chiaveAPI", s.chiaveAPI);
    field.sparse("nick", s.nick);
    field.sparse("udn", s.udn);
    field("premioDelGiorno", s.premioDelGiorno);
    field.sparse("lastNews", s.lastNews);
    field.sparse("minVersion", s.minVersion);
}

void listPlay(Fields& field, Settings& s) {
    field("creazioneObbiettivi", s.creazioneObbiettivi);
    field("creazioneObbiettiviLast", s.creazioneObbiettiviLast, {1, 7});
    // `camp` is a reference into the settings, so reading fills the mission in place.
    field.record("campoBase", [&camp = s.campoBase](Fields& mission) {
        mission("gg", camp.gg);
        mission("tipo", camp.tipo, {1, 4});  // The four kinds of mission.
        mission("newDay", camp.newDay);
        mission("done", camp.done);
        mission("doneFeedback", camp.doneFeedback);
        mission("scn", camp.scn, {1, util::scnTot});
        // Starts at 1, so the tutorial, level 0, cannot be the mission's level.
        mission("lvl", camp.lvl, {1, util::kLevelsPerChapter});
        mission.rest(camp.extra);
    });
    field("nuoviZombieSbloccati", s.nuoviZombieSbloccati);
    field.sparse("stiliSbloccati", s.stiliSbloccati);
    field.sparse("nuoviAccessori", s.nuoviAccessori);
    field.sparse("armaCorrente", s.armaCorrente);
    field.sparse("curSong", s.curSong);
    field("lastFreeCoin", s.lastFreeCoin);
    field("lastFreeBat", s.lastFreeBat);
}

void listShop(Fields& field, Settings& s) {
    field.sparse("acquistiFatti", s.acquistiFatti);
    // The number moves on even for an empty tab, so each offer keeps its place: if only the second
    // tab has one, it is saved as "offertaDelGiorno2". The loop variable has to be a reference for
    // the offer to reach the settings.
    for (int tab = 1; std::optional<OffertaDelGiorno> & offer : s.offertaDelGiorno) {
        const std::string key = concat("offertaDelGiorno", tab++);
        // An offer has no object to decode into until its key is found in the file, so it is made
        // here first.
        if (field.has(key)) offer.emplace();
        // A tab without an offer gets no key at all, and so it is empty again after loading.
        if (!offer) continue;
        field.record(key, [&](Fields& part) {
            part("codice", offer->codice);
            part("giorno", offer->giorno);
            part.rest(offer->extra);
        });
    }
}

/// Only reading and `setFlag` change the record.
Fields::List fieldsOf(const Settings& settings) {
    // Casting the const away lets one list serve reading and writing. It refers to the record, so
    // it must not outlive it.
    return [&s = const_cast<Settings&>(settings)](Fields& field) {
        listOptions(field, s);
        listAccount(field, s);
        listPlay(field, s);
        listShop(field, s);
        // The tables hold pointers to members, and `s.*flag` turns each into the flag of this very
        // record.
        for (const auto& [key, flag] : kFlags) field(key, s.*flag);
        for (const auto& [key, flag] : kDeveloperSwitches) field(key, s.*flag, FlagStyle::truth);
        field.rest(s.extra);
    };
}

}  // namespace

bool Settings::flag(std::string_view key) const {
    // `extra` is passed along with the list, since level data may ask for a name that has no
    // member.
    return Fields::flag(fieldsOf(*this), extra, key);
}

void Settings::setFlag(std::string_view key, bool on) {
    Fields::setFlag(fieldsOf(*this), extra, key, on);
}

std::string Settings::toJson() const {
    return Fields::write(fieldsOf(*this));
}

std::optional<Settings> Settings::fromJson(std::string_view text) {
    Settings settings;
    // An empty or broken text gives nothing instead of defaults, so that `readOrSetAside` can tell
    // a damaged file from a good one. No list for wrong keys is passed here.
    if (!Fields::read(text, fieldsOf(settings))) return std::nullopt;
    return settings;
}

}  // namespace mirefall
