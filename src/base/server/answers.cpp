#include "base/server/answers.h"

#include <nlohmann/json.hpp>

#include "base/util/state.h"

namespace mirefall::tambAPI::answers {
namespace {

using json::at;

std::string textOf(const Json& value) {
    return json::text(value).value_or("");
}

int integerOf(const Json& value) {
    return json::integer(value).value_or(0);
}

double numberOf(const Json& value) {
    return json::number(value).value_or(0);
}

bool isTrue(const Json& value) {
    return numberOf(value) != 0;
}

/// A record comes as an object, or as the text that the game once sent.
std::optional<std::string> recordText(const Json& value) {
    if (value.is_object()) return json::dump(value);
    if (value.is_string()) return textOf(value);
    return std::nullopt;
}

ChartRow chartRow(const Json& row) {
    return {Look::fromOthers(recordText(at(row, "aspetto_personaggio")).value_or("")).value_or(Look()),
            textOf(at(row, "nome_personaggio")),
            textOf(at(row, "country")),
            numberOf(at(row, "storia")),
            integerOf(at(row, "sopravvivenza")),
            integerOf(at(row, "stelle")),
            textOf(at(row, "creazione")),
            textOf(at(row, "ultimo_accesso")),
            numberOf(at(row, "punteggio"))};
}

}  // namespace

AccountAnswer account(const Json& answer) {
    return {json::integer(at(answer, "status")), textOf(at(answer, "token"))};
}

CheckIn checkIn(const Json& answer) {
    return {isTrue(at(answer, "newDay")), textOf(at(answer, "udn"))};
}

std::optional<News> news(const Json& answer) {
    const Json& branch = at(at(at(answer, "news"), "news"), util::isAndroid() ? "Android" : "iOs");
    if (!branch.is_object()) return std::nullopt;
    News news{json::wideInteger(at(branch, "date")).value_or(0), textOf(at(branch, "minV"))};
    for (const auto& [code, lines] : branch.items())
        for (const Json& line : json::list(lines)) news.lines[code].push_back(textOf(line));
    return news;
}

King king(const Json& answer) {
    const Json& leader = at(answer, "evento_corrente");
    const std::string look = recordText(at(leader, "aspetto_personaggio")).value_or("");
    return {json::parse(look).contains("skin") ? Look::fromOthers(look) : std::nullopt,
            textOf(at(leader, "nome_personaggio")),
            integerOf(at(leader, "record_monete")),
            integerOf(at(leader, "montepremi")),
            json::integer(at(answer, "stato_evento")),
            isTrue(at(answer, "puo_riscuotere"))};
}

Charts charts(const Json& answer) {
    Charts charts;
    for (const char* key : {"exp", "kills", "saves", "time"}) {
        std::vector<ChartRow>& rows = charts[key];
        for (const Json& row : json::list(at(at(answer, "charts"), key))) rows.push_back(chartRow(row));
    }
    return charts;
}

std::vector<ChoiceShare> choiceShares(const Json& answer) {
    std::vector<ChoiceShare> shares;
    for (const Json& row : json::list(at(answer, "data")))
        shares.push_back({integerOf(at(row, "id_scelta")), numberOf(at(row, "percentage"))});
    return shares;
}

std::optional<Evento> evento(const Json& answer) {
    const Json& record = at(answer, "evento");
    if (!record.is_object()) return std::nullopt;
    return Evento{textOf(at(record, "descrizione")), isTrue(at(record, "isAttivo")),
                  numberOf(at(record, "secondi_a_inizio")), numberOf(at(record, "secondi_a_fine"))};
}

ServerSettings serverSettings(const Json& answer) {
    const auto isOn = [&](std::string_view key) { return json::isOn(at(at(answer, "settings"), key)); };
    return {isOn("mandaLogs"), isOn("salvaLogs"),        isOn("adsOn"),
            isOn("eventiOn"),  isOn("chiediRecensioni"), isOn("resetMinV")};
}

std::optional<std::string> progressCopy(const Json& answer) {
    return recordText(at(answer, "progressi"));
}

std::optional<int> coinsGranted(const Json& answer) {
    const Json& total = at(answer, "tot");
    return total.is_boolean() ? std::nullopt : json::integer(total);
}

}  // namespace mirefall::tambAPI::answers
