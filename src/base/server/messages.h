// What the game reads in the server's answers. A field that is missing or of the wrong type keeps its
// default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/save/look.h"

namespace mirefall {

/// The switches fetched at start; all off until the server answers.
struct ServerSettings {
    bool mandaLogs = false;  ///< Send crash reports.
    bool salvaLogs = false;  ///< Keep printed lines.
    bool adsOn = false;
    bool eventiOn = false;
    bool chiediRecensioni = false;
    bool resetMinV = false;  ///< Skip the stored minimum version.
};

namespace tambAPI {

struct AccountAnswer {
    std::optional<int> status;
    std::string token;
    bool isObject = false;  ///< The body was a JSON object, rather than something read as one without fields.
};

struct CheckIn {
    bool newDay = false;
    std::string udn;
};

/// The news for this platform.
struct News {
    std::int64_t date = 0;
    std::string minV;
    ByName<std::vector<std::string>> lines;  ///< By language code.
};

struct EventResult {
    Look personaggio;
    std::string nick, country;
    int monete_raccolte = 0;
};

struct King {
    std::optional<Look> aspetto_personaggio;  ///< Absent unless it is a look that names a skin.
    std::string nome_personaggio;
    std::optional<int> record_monete;  ///< Absent while nobody has a haul.
    int montepremi = 0;
    std::optional<int> stato_evento;  ///< 0 over, 1 closing, anything else running.
    bool puo_riscuotere = false;
};

struct ChartRow {
    Look aspetto_personaggio;
    std::string nome_personaggio, country;
    double storia = 0;
    int sopravvivenza = 0, stelle = 0;
    std::string creazione, ultimo_accesso;
    double punteggio = 0;
};
/// The lists "exp", "kills", "saves" and "time", each in rank order.
using Charts = ByName<std::vector<ChartRow>>;

struct ChoiceShare {
    int id_scelta = 0;
    double percentage = 0;
};

struct Evento {
    std::string descrizione;
    bool isAttivo = false;
    double secondi_a_inizio = 0, secondi_a_fine = 0;
};

}  // namespace tambAPI
}  // namespace mirefall
