// Plays stretches of the story: lines, the choice points among them, and verdicts on earlier answers.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "story/dialogue/conversationChoiceMng.h"

namespace mirefall {

class Entity;

namespace conversazioni {

struct Answer {
    int labelId;
    std::optional<LineRange> reply;
    bool isGood = false;
};

/// It takes the place of the ids from `id` to just before `prox`.
struct ChoicePoint {
    int id, prox;
    std::optional<int> notato;  ///< The title of its toast. With one, the answer moves the friends' mood.
    std::vector<Answer> opzioni;
};

struct Verdict {
    struct Remark {
        int id;   ///< A choice point.
        int exp;  ///< The outcome that brings the remark: 1 for the right answer, 0 for a wrong one.
        LineRange lines;
    };

    std::string_view key;
    int dft;                  ///< The line for when no remark applies.
    std::vector<Remark> bad;  ///< The first that applies is made.
    std::optional<LineRange> dopoValutazione;
};

/// In the order of their ids.
std::span<const ChoicePoint> scelte();
std::span<const Verdict> valutazioni();

/// Plays the range, whose first id is always a line. `oggetto`, which may be null, hears of right answers.
void elabora(LineRange range, Entity* oggetto, Action finalCB);
/// Freezes the level while that character says what they made of the hero's answers.
void valutazione(std::string_view key);

}  // namespace conversazioni
}  // namespace mirefall
