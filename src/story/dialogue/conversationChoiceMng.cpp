#include "story/dialogue/conversationChoiceMng.h"

#include <algorithm>

#include "platform/display/screen.h"
#include "ui/text/label.h"

namespace mirefall {
namespace {

constexpr double kColumn = std::min(400.0, screen::width);
constexpr double kLabelSize = 22, kLabelTop = 6, kPadding = 14, kGap = 17;

Ref<Group> newOptionBox(Group* stack, int labelId, double y) {
    Ref<Group> box = newGroup(stack, screen::centerX, y);
    const auto label =
        createOutlinedText(box, labelId, 0, kLabelTop, kLabelSize, kColumn - 40, 0, Align::left);
    const auto bg = newRect(box, 0, 0, kColumn - 20, label->height() + kPadding, kBlack.withAlpha(0.6));
    bg->anchorY = 0;
    bg->toBack();
    return box;
}

}  // namespace

void ConversationChoiceMng::show(Group* parent, const std::vector<Option>& choices, Hook<void(int)> onEnded) {
    hide();
    grp_ = newGroup(parent);
    count_ = choices.size();
    onEnded_ = std::move(onEnded);

    double y = 0;
    for (const Option& option : choices) {
        const Ref<Group> box = newOptionBox(grp_, option.labelId, y);
        createButton(box, [this, option, box] { choose(option, box); });
        y += box->height() + kGap;
    }
    grp_->setY(screen::centerY - grp_->height() / 2);
}

void ConversationChoiceMng::hide() {
    discard(grp_);
    count_ = 0;
    onEnded_ = nullptr;
}

void ConversationChoiceMng::choose(const Option& option, Ref<Group> button) {
    button->isVisible = grp_->isVisible = false;
    onChoiceSelected(option.reply, [this, option, button] {
        if (button->isRemoved()) return;
        button->isVisible = option.keepMe;
        if (!option.keepMe) --count_;
        grp_->isVisible = true;
        if (count_ > 0 && !option.isExiter) return;
        // Hidden first, since the answer may lead straight to another choice point.
        const auto onEnded = onEnded_;
        hide();
        onEnded(option.labelId);
    });
}

}  // namespace mirefall
