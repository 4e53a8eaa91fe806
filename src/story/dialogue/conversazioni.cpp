/*
 * Plays a range of text ids and stops at the choice points inside it: the lines up to a point are
 * shown, the player answers, and play resumes at that point's `prox` until the range is used up.
 * Answers are kept in the progress under the point's id as 1 or 0, which a verdict later reads to
 * pick its remark. The callbacks hold references into the table behind scelte(), so it has to
 * outlive the conversation.
 */
#include "story/dialogue/conversazioni.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "base/server/tambAPI.h"
#include "story/dialogue/dialogue.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::conversazioni {
namespace {

constexpr int kTextSameChoice = 126;
constexpr int kAnswerExp = 10;

using Shares = std::vector<tambAPI::ChoiceShare>;

// Gives "..." while the shares have not arrived or do not list this answer; a share of 41.6 is
// shown as 42%.
std::string shareText(const Shares& shares, int labelId) {
    const auto share = std::ranges::find(shares, labelId, &tambAPI::ChoiceShare::id_scelta);
    if (share == shares.end()) return "...";
    return concat(txtMng::getStory(kTextSameChoice), ": ", std::lround(share->percentage), "%");
}

void recordAnswer(const ChoicePoint& point, const Answer& answer, Entity* oggetto) {
    const std::string key = concat(point.id);
    // Read before the key is written below: a repeated answer replaces the stored outcome but
    // moves neither mood nor exp.
    const bool isFirst = !gameProgress::progress().scelte.contains(key);
    if (isFirst) tambAPI::postStatsScelta(answer.labelId);
    if (answer.isGood && oggetto) oggetto->onRightChoice();

    Progress& progress = gameProgress::progress();
    progress.scelte[key] = answer.isGood ? 1 : 0;
    if (!isFirst) return;
    const int sign = answer.isGood ? 1 : -1;
    if (point.notato) progress.notato += sign;
    upgrade(Counter::exp, sign * kAnswerExp);
}

void ask(const ChoicePoint& point, Entity* oggetto, Action next) {
    std::vector<ConversationChoiceMng::Option> options;
    for (const Answer& answer : point.opzioni) options.push_back({answer.labelId, answer.reply, true});

    const auto shares = std::make_shared<Shares>();
    const bool isAsked = dialogue::showConversation(options, [&point, oggetto, next, shares](int labelId) {
        const Wording title = point.notato ? Wording(*point.notato) : Wording();
        level().onTermineConversazione = [title, share = shareText(*shares, labelId)] {
            notato(title, share);
        };
        const Answer& answer = *std::ranges::find(point.opzioni, labelId, &Answer::labelId);
        recordAnswer(point, answer, oggetto);
        if (oggetto) oggetto->onChoice(labelId, answer.isGood);
        next();
    });
    // Where nothing can be chosen the story goes on, or the level would stay frozen.
    if (!isAsked) return next();
    // The reply may come after the player has answered; `shares` stays alive for it, but the
    // toast's text was fixed when the answer was given.
    tambAPI::getStatsScelta(point.id, [shares](const Shares& answer) { *shares = answer; });
}

LineRange chooseRemark(const Verdict& verdict) {
    const auto& outcomes = gameProgress::progress().scelte;
    for (const Verdict::Remark& remark : verdict.bad) {
        const auto outcome = outcomes.find(concat(remark.id));
        if (outcome != outcomes.end() && outcome->second == remark.exp) return remark.lines;
    }
    return {verdict.dft};
}

}  // namespace

// With a point at 14 whose `prox` is 17, the range 10 to 20 plays 10 to 13, asks, and goes on with
// 17 to 20. The search is strict, so a point at `from` itself is passed over. A `prox` beyond `to`
// leaves an empty range, which just calls back.
void elabora(LineRange range, Entity* oggetto, Action finalCB) {
    const int from = range.from, to = range.to.value_or(from);
    if (from > to) return finalCB();
    const auto points = scelte();
    const auto next = std::ranges::upper_bound(points, from, {}, &ChoicePoint::id);
    if (next == points.end() || next->id > to) return dialogue::updateConversation({from, to}, finalCB);

    const ChoicePoint& point = *next;
    const Action resume = [&point, to, oggetto, finalCB] { elabora({point.prox, to}, oggetto, finalCB); };
    dialogue::updateConversation({from, point.id - 1},
                                 [&point, oggetto, resume] { ask(point, oggetto, resume); });
}

void valutazione(std::string_view key) {
    const auto verdicts = valutazioni();
    const auto verdict = std::ranges::find(verdicts, key, &Verdict::key);
    // Returns before the freeze, since no callback would follow to thaw the level.
    if (verdict == verdicts.end()) return print("no verdict is called ", key);
    congela();
    elabora(chooseRemark(*verdict), nullptr,
            [after = verdict->dopoValutazione] { after ? elabora(*after, nullptr, scongela) : scongela(); });
}

}  // namespace mirefall::conversazioni
