// A body of the game server's, decoded as each of its answers, and as a copy of the progress.
#include "base/server/answers.h"

#include <nlohmann/json.hpp>

#include "base/base.h"
#include "base/save/loadsave.h"
#include "fuzz/fuzz.h"

namespace mirefall::fuzz {

void feedAnswers(std::string_view input) {
    // The decoders log what they make of an answer, and the log belongs to a run.
    static const TempFolder resources;
    static FuzzRun fuzzRun(resources.path());
    const Json answer = json::parse(input);
    namespace answers = tambAPI::answers;
    answers::Faults faults;
    answers::account(answer, faults);
    answers::checkIn(answer, faults);
    answers::news(answer, faults);
    answers::king(answer, faults);
    answers::charts(answer, faults);
    answers::choiceShares(answer, faults);
    answers::evento(answer, faults);
    answers::serverSettings(answer, faults);
    answers::coinsGranted(answer, faults);
    // The game takes the server's copy over its own progress, so it goes through the same reader.
    if (const std::optional<std::string> copy = answers::progressCopy(answer, faults))
        Progress::fromJson(puppatore::spuppa(*copy).value_or(""));
}

}  // namespace mirefall::fuzz
