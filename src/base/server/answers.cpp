/*
 * Decodes the server's parsed JSON answers into plain records, usually with a default where a
 * value is missing or of the wrong kind. Decoders wrap the caller's fault list in a Reader and
 * pull their fields through it by key; the Reader lists the keys it could not accept. Some add
 * rules of their own, such as required keys and ranges. The caller decides whether a fault costs
 * one value or the whole answer, so a new check here can make whole answers disappear.
 */
#include "base/server/answers.h"

#include <nlohmann/json.hpp>

#include "base/util/constants.h"
#include "base/util/state.h"

namespace mirefall::tambAPI::answers {
namespace {

constexpr double kMostPercent = 100;

/// Reads the values of an answer, noting each one that is present but of the wrong kind.
class Reader {
public:
    // The fault list must outlive the Reader. Entries are only appended, so a key can stand in it
    // more than once.
    explicit Reader(Faults& faults) : faults_(faults) {}

    const Json& object(const Json& parent, std::string_view key) {
        const Json& value = json::at(parent, key);
        note(key, value.is_null() || value.is_object());
        return json::object(value);
    }
    const Json& list(const Json& parent, std::string_view key) {
        const Json& value = json::at(parent, key);
        note(key, value.is_null() || value.is_array());
        return json::list(value);
    }
    std::string text(const Json& parent, std::string_view key) {
        return read(parent, key, json::text).value_or("");
    }
    int integer(const Json& parent, std::string_view key) {
        return read(parent, key, json::integer).value_or(0);
    }
    std::optional<int> optionalInteger(const Json& parent, std::string_view key) {
        return read(parent, key, json::integer);
    }
    std::int64_t wideInteger(const Json& parent, std::string_view key) {
        return read(parent, key, json::wideInteger).value_or(0);
    }
    double number(const Json& parent, std::string_view key) {
        return read(parent, key, json::number).value_or(0);
    }
    bool isTrue(const Json& parent, std::string_view key) { return number(parent, key) != 0; }

    /// A record comes as an object, or as the text that the game once sent.
    std::optional<std::string> record(const Json& parent, std::string_view key) {
        const Json& value = json::at(parent, key);
        note(key, value.is_null() || value.is_object() || value.is_string());
        if (value.is_object()) return json::dump(value);
        if (value.is_string()) return value.get<std::string>();
        return std::nullopt;
    }
    std::optional<Look> look(std::string_view key, const std::optional<std::string>& record) {
        if (!record) return std::nullopt;
        // Faults inside the look are collected apart and count as one entry under the outer key. A
        // look with some wrong keys is still returned, but noted.
        Faults wrongKeys;
        std::optional<Look> look = Look::fromOthers(*record, &wrongKeys);
        note(key, look.has_value() && wrongKeys.empty());
        return look;
    }

    /// Notes the key when its value is not of the right kind.
    void note(std::string_view key, bool isRight) {
        if (!isRight) faults_.emplace_back(key);
    }

private:
    template <class T>
    std::optional<T> read(const Json& parent, std::string_view key, std::optional<T> (*decode)(const Json&)) {
        const Json& value = json::at(parent, key);
        const std::optional<T> decoded = decode(value);
        // With "stelle" set to "x", integer() gives 0 and the key is noted; with "stelle" absent
        // it gives 0 and nothing is noted.
        note(key, value.is_null() || decoded);
        return decoded;
    }

    Faults& faults_;
};

// The values fill ChartRow by position, so their order must follow its fields. Braced values are
// evaluated left to right, so faults come in that order too.
ChartRow chartRow(Reader& read, const Json& row) {
    return {read.look("aspetto_personaggio", read.record(row, "aspetto_personaggio")).value_or(Look()),
            read.text(row, "nome_personaggio"),
            read.text(row, "country"),
            read.number(row, "storia"),
            read.integer(row, "sopravvivenza"),
            read.integer(row, "stelle"),
            read.text(row, "creazione"),
            read.text(row, "ultimo_accesso"),
            read.number(row, "punteggio")};
}

}  // namespace

AccountAnswer account(const Json& answer, Faults& faults) {
    Reader read(faults);
    // A body such as [] adds no fault, so the last field is what tells it from an object without
    // fields. The status stays optional so that a missing one is not taken for 0.
    return {read.optionalInteger(answer, "status"), read.text(answer, "token"), answer.is_object()};
}

CheckIn checkIn(const Json& answer, Faults& faults) {
    Reader read(faults);
    return {read.isTrue(answer, "newDay"), read.text(answer, "udn")};
}

std::optional<News> news(const Json& answer, Faults& faults) {
    Reader read(faults);
    const std::string_view platform = util::isAndroid() ? "Android" : "iOs";
    if (json::at(answer, "news").is_null()) return std::nullopt;
    const Json& branches = read.object(read.object(answer, "news"), "news");
    const Json& branch = read.object(branches, platform);
    // object() lets an absent branch pass, so this check is what makes a missing platform a fault.
    read.note(platform, json::at(branches, platform).is_object());
    if (!json::at(branches, platform).is_object()) return std::nullopt;
    // A branch names its number and the lowest version that may play; one without either is faulty.
    for (const char* key : {"date", "minV"}) read.note(key, !json::at(branch, key).is_null());
    News news{read.wideInteger(branch, "date"), read.text(branch, "minV")};
    for (const auto& [code, lines] : branch.items()) {
        if (code == "date" || code == "minV") continue;
        for (const Json& line : read.list(branch, code)) {
            read.note(code, json::text(line).has_value());
            // A faulty line is kept as an empty one, so later lines hold their places. A language
            // with an empty list gets no entry, because the entry is made here.
            news.lines[code].push_back(json::text(line).value_or(""));
        }
    }
    return news;
}

King king(const Json& answer, Faults& faults) {
    Reader read(faults);
    const Json& leader = read.object(answer, "evento_corrente");
    const std::optional<std::string> look = read.record(leader, "aspetto_personaggio");
    // A record without a skin is left out before it is decoded, so its contents cause no fault.
    const bool namesSkin = json::parse(look.value_or("")).contains("skin");
    return {namesSkin ? read.look("aspetto_personaggio", look) : std::nullopt,
            read.text(leader, "nome_personaggio"),
            read.optionalInteger(leader, "record_monete"),
            read.integer(leader, "montepremi"),
            read.optionalInteger(answer, "stato_evento"),
            read.isTrue(answer, "puo_riscuotere")};
}

Charts charts(const Json& answer, Faults& faults) {
    Reader read(faults);
    Charts charts;
    const Json& lists = read.object(answer, "charts");
    for (const char* key : {"exp", "kills", "saves", "time"}) {
        std::vector<ChartRow>& rows = charts[key];
        for (const Json& row : read.list(lists, key)) {
            // A row that is no object is noted but still added with defaults, so the rows after it
            // keep their rank.
            read.note(key, row.is_object());
            rows.push_back(chartRow(read, json::object(row)));
        }
    }
    return charts;
}

std::vector<ChoiceShare> choiceShares(const Json& answer, Faults& faults) {
    Reader read(faults);
    std::vector<ChoiceShare> shares;
    for (const Json& row : read.list(answer, "data")) {
        read.note("data", row.is_object());
        const double percentage = read.number(row, "percentage");
        // The range counts as well as the kind: 130 is noted and stored as 100, -5 is noted and
        // stored as 0. A missing share reads as 0 and passes.
        read.note("percentage", percentage >= 0 && percentage <= kMostPercent);
        shares.push_back({read.integer(row, "id_scelta"), std::clamp(percentage, 0.0, kMostPercent)});
    }
    return shares;
}

std::optional<Evento> evento(const Json& answer, Faults& faults) {
    Reader read(faults);
    const Json& record = read.object(answer, "evento");
    if (!json::at(answer, "evento").is_object()) return std::nullopt;
    // Each value is needed: a record without one is no event.
    for (const char* key : {"descrizione", "isAttivo", "secondi_a_inizio", "secondi_a_fine"})
        read.note(key, !json::at(record, key).is_null());
    Evento event{read.text(record, "descrizione"), read.isTrue(record, "isAttivo"),
                 read.number(record, "secondi_a_inizio"), read.number(record, "secondi_a_fine")};
    read.note("descrizione", util::eventoId(event.descrizione) != 0);
    // This looks at the whole list, not only at what this call added, so the caller must pass an
    // empty one.
    if (!faults.empty()) return std::nullopt;
    return event;
}

ServerSettings serverSettings(const Json& answer, Faults& faults) {
    Reader read(faults);
    // Only the settings branch itself can be noted: the switches go through json::isOn, which
    // never sees the fault list. They fill ServerSettings by position, so their order must follow
    // its fields.
    const Json& switches = read.object(answer, "settings");
    const auto isOn = [&](std::string_view key) { return json::isOn(json::at(switches, key)); };
    return {isOn("mandaLogs"), isOn("salvaLogs"),        isOn("adsOn"),
            isOn("eventiOn"),  isOn("chiediRecensioni"), isOn("resetMinV")};
}

std::optional<std::string> progressCopy(const Json& answer, Faults& faults) {
    return Reader(faults).record(answer, "progressi");
}

std::optional<int> coinsGranted(const Json& answer, Faults& faults) {
    const Json& total = json::at(answer, "tot");
    // A boolean total, true or false, is an ordinary answer without coins, so it is sorted out
    // before the integer read could note it.
    if (total.is_boolean()) return std::nullopt;
    Reader read(faults);
    const std::optional<int> coins = read.optionalInteger(answer, "tot");
    // A grant cannot take coins away.
    read.note("tot", !coins || *coins >= 0);
    // 50 comes back as 50 and 0 as 0; -5 is noted and gives nothing. A missing total gives nothing
    // without a note.
    return coins && *coins >= 0 ? coins : std::nullopt;
}

}  // namespace mirefall::tambAPI::answers
