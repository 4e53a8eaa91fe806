// Turns the server's JSON answers into the records of messages.h.
#pragma once

#include <string>
#include <vector>

#include "base/server/messages.h"
#include "base/util/json.h"

namespace mirefall::tambAPI::answers {

/// The keys whose values were of the wrong kind and were read as missing. A missing key is no fault.
using Faults = std::vector<std::string>;

AccountAnswer account(const Json& answer, Faults& faults);
CheckIn checkIn(const Json& answer, Faults& faults);
std::optional<News> news(const Json& answer, Faults& faults);
King king(const Json& answer, Faults& faults);
Charts charts(const Json& answer, Faults& faults);
std::vector<ChoiceShare> choiceShares(const Json& answer, Faults& faults);
std::optional<Evento> evento(const Json& answer, Faults& faults);
ServerSettings serverSettings(const Json& answer, Faults& faults);
std::optional<std::string> progressCopy(const Json& answer, Faults& faults);
std::optional<int> coinsGranted(const Json& answer, Faults& faults);

}  // namespace mirefall::tambAPI::answers
