// Turns the server's JSON answers into the records of messages.h.
#pragma once

#include "base/server/messages.h"
#include "base/util/json.h"

namespace mirefall::tambAPI::answers {

AccountAnswer account(const Json& answer);
CheckIn checkIn(const Json& answer);
std::optional<News> news(const Json& answer);
King king(const Json& answer);
Charts charts(const Json& answer);
std::vector<ChoiceShare> choiceShares(const Json& answer);
std::optional<Evento> evento(const Json& answer);
ServerSettings serverSettings(const Json& answer);
std::optional<std::string> progressCopy(const Json& answer);
std::optional<int> coinsGranted(const Json& answer);

}  // namespace mirefall::tambAPI::answers
