// The client of the game server. Answers come on a later frame, perhaps after the screen that asked is gone:
// guard callbacks with a `Lifetime`. Without a server address every call fails as it does offline.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/server/messages.h"
#include "platform/core/hook.h"

namespace mirefall::tambAPI {

/// Gets nothing on a network error, a time-out or an error status.
template <class T>
using Reply = Hook<void(const std::optional<T>&)>;
/// Gets whether the server answered.
using Done = Hook<void(bool answered)>;

/// The log-in token; empty when logged out. Never log it.
std::string& chiave();

void isServerAvailable(Done done);
/// The account calls get nothing, too, when a value of the answer is of the wrong kind.
void creaUtente(std::string_view username, std::string_view pass, Reply<AccountAnswer> reply);
void login(std::string_view username, std::string_view pass, Reply<AccountAnswer> reply);
void resetPassEmail(std::string_view username, std::string_view oggetto,
                    const std::vector<std::string>& testo);
void checkIn(std::string_view udn, Reply<CheckIn> reply);
/// Nothing, too, when the answer has no news for this platform.
void getNews(Reply<News> reply);
void getKing(Reply<King> reply);
void getCharts(Reply<Charts> reply);
/// Gets the coins granted; nothing, too, for a code that is refused.
void riscattaCodice(std::string_view codice, Reply<int> reply);
void postStatsScelta(int id_scelta);
void postConsiglio(std::string_view consiglio);
void postStat(std::string_view statistic);
void postErrorLog(std::string_view log);

// These call back only when the server answered.
void getStatsScelta(int id_categoria, Hook<void(const std::vector<ChoiceShare>&)> onAnswer);
/// Nothing, too, for an answer that announces no event, or a record with a value missing, unknown or wrong.
void getProsismoEvento(Hook<void(const std::optional<Evento>&)> onAnswer);
void loadServerSettings(Hook<void(const ServerSettings&)> onAnswer);

// These need a log-in. Without one nothing is sent and nothing calls back.
void eliminaUtente(Reply<AccountAnswer> reply);
/// With the server's copy, as wrapped or plain JSON, if it has one; `onNoAnswer` when the request failed.
void getProgressi(Hook<void(const std::optional<std::string>&)> onAnswer, Action onNoAnswer = {});
void postProgressi(std::string_view dati, const Look& personaggio, std::int64_t ts);
void postProgressiEvento(const EventResult& result, Done done);
void postRiscuotiKing(Done done);

}  // namespace mirefall::tambAPI
