// The saved settings of this installation. Times are seconds since 1970; an empty text is an absent one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/save/extra.h"
#include "platform/time/clock.h"

namespace mirefall {

/// The base camp's daily mission.
struct CampoBase {
    int gg = 0;  ///< Days of missions done.
    int tipo = 1;
    std::optional<std::int64_t> newDay;  ///< The last rotation.
    bool done = false;
    bool doneFeedback = false;    ///< The menu has yet to show that it is done.
    std::optional<int> scn, lvl;  ///< Today's level.
    Extra extra;
};

/// The one-shot prompts still to ask.
struct Prompts {
    bool chiediRecensione = true;
    bool chiediNotifiche = true;
    Extra extra;
};

struct OffertaDelGiorno {
    std::string codice;
    std::string giorno;  ///< "%Y-%m-%d".
    Extra extra;
};

struct Settings {
    int volumeEff = 10, volumeMusic = 10;  ///< 0 to 10.
    bool vibra = false, notifiche = false;
    std::string lang;
    bool tutorial = false;  ///< The tutorial is over.
    int currHint = 0;       ///< The last loading hint shown.
    Prompts flags;

    // The account and what the server said.
    std::string chiaveAPI;  ///< The log-in token. Never log it.
    std::string nick;       ///< The log-in name, not the hero's.
    bool accountCreato = false;
    std::string udn;  ///< The daily check-in's marker.
    std::optional<int> premioDelGiorno;
    std::int64_t lastNews = 0;
    std::string minVersion;

    // The daily objective.
    std::int64_t creazioneObbiettivi = unixTime();
    std::optional<int> creazioneObbiettiviLast;  ///< 1 to 7.
    bool nuovoObbiettivoDelGiorno = false, obbiettivoSbloccato = false;
    CampoBase campoBase;

    // What is new and waits to be seen.
    bool zombieSbloccato = false;
    ByName<int> nuoviZombieSbloccati;
    int stiliSbloccati = 0;
    std::string nuoviAccessori;

    std::string armaCorrente;
    int curSong = 0;
    std::optional<std::int64_t> lastFreeCoin, lastFreeBat;

    bool shopOpened = false;
    std::vector<std::string> acquistiFatti;                           ///< Most recent first.
    std::array<std::optional<OffertaDelGiorno>, 3> offertaDelGiorno;  ///< Tab 1 first.

    // Each is set when the player first meets the thing and has it explained.
    bool infected = false, immobilizzato = false, armaMischia = false, estintore = false, superstite = false,
         nascosto = false, rompibile = false, colossi = false, boost = false, pannello = false,
         puzzle = false, vasca = false, fintoZombie = false, alien = false, vecio = false, vecia = false;

    // Developer switches.
    bool isTamb = false, testZombies = false, nebbiaOff = false, pioggiaOff = false, acquaOff = false,
         immo = false, doFPScheck = false;

    Extra extra;

    /// A flag by its saved key: one of the above, or any other name.
    bool flag(std::string_view key) const;
    void setFlag(std::string_view key, bool on = true);

    std::string toJson() const;
    /// Decodes over the defaults; nothing when the text is not a JSON object.
    static std::optional<Settings> fromJson(std::string_view text);
};

}  // namespace mirefall
