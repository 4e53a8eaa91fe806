// The options of a choice point, as a stack of buttons in the middle of the screen.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/group.h"

namespace mirefall {

/// The text ids `from` to `to`, both included; without `to`, the one line `from`.
struct LineRange {
    int from = 0;
    std::optional<int> to;
};

class ConversationChoiceMng {
public:
    struct Option {
        int labelId = 0;
        std::optional<LineRange> reply;
        bool isExiter = false;  ///< Choosing it ends the choice point.
        bool keepMe = false;    ///< It is offered again after it was chosen.
    };

    /// `onEnded` gets the label of the last answer, after its reply.
    void show(Group* parent, const std::vector<Option>& choices, Hook<void(int labelId)> onEnded);
    void hide();
    /// Also while a reply plays.
    bool isShowed() const { return isLive(grp_); }

    /// Plays the reply, if there is one, and then calls back.
    Hook<void(std::optional<LineRange> reply, Action callBack)> onChoiceSelected;

private:
    void choose(const Option& option, Ref<Group> button);

    Ref<Group> grp_;
    std::size_t count_ = 0;  ///< The options still offered.
    Hook<void(int)> onEnded_;
};

}  // namespace mirefall
