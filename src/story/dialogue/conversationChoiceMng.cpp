#include "story/dialogue/conversationChoiceMng.h"

#include <algorithm>

#include "platform/display/screen.h"
#include "ui/text/label.h"

namespace mirefall {
namespace {

constexpr double kColumn = std::min(400.0, screen::width);
constexpr double kLabelSize = 22, kLabelTop = 6, kPadding = 14, kGap = 17;
constexpr double kClearOfTalkers = 50, kScreenMargin = 8;

Ref<Group> newOptionBox(Group* stack, int labelId, double y) {
    Ref<Group> box = newGroup(stack, screen::centerX, y);
    const auto label =
        createOutlinedText(box, labelId, 0, kLabelTop, kLabelSize, kColumn - 40, 0, Align::left);
    const auto bg = newRect(box, 0, 0, kColumn - 20, label->height() + kPadding, kBlack.withAlpha(0.6));
    bg->anchorY = 0;
    bg->toBack();
    return box;
}

/// The two who talk stand about the middle of the screen, where the camera keeps the hero. The answers go
/// under their feet when they fit there, else as low as they fit, and never off the top.
double stackTop(double height) {
    const double lowest = screen::maxY - kScreenMargin - height;
    return std::max(screen::minY + kScreenMargin, std::min(screen::centerY + kClearOfTalkers, lowest));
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
    grp_->setY(stackTop(grp_->height()));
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
