/*
 * Keeps one log viewer in the run state and shows or hides it instead of rebuilding it. The first
 * `show` creates the viewer, which copies the log so far and then listens for new lines, and adds
 * the small button that calls `show` again. Hiding leaves the listener in place, so lines are
 * still collected while the viewer is out of sight. The back action is claimed only while it is
 * shown.
 */
#include "ui/developer/printToDisplay.h"

#include "base/base.h"
#include "platform/platform.h"
#include "ui/buttons/menuButton.h"
#include "ui/popups/keyClaim.h"
#include "ui/popups/tapBlocker.h"

namespace mirefall::printToDisplay {

namespace {

constexpr int kCloseText = 51;
constexpr int kFramesPerLift = 60;
constexpr double kListTop = 60, kMargin = 10, kLineGap = 2, kFontSize = 10;
constexpr double kListWidth = screen::width - 2 * kMargin, kListHeight = screen::height - kListTop - kMargin;

class LogViewer : public Group {
public:
    LogViewer();

    void setShown(bool isShown);

protected:
    void dispose() override;

private:
    void addLine(std::string_view line);

    Ref<ScrollView> list_;
    KeyClaim keys_;
    ListenerId listener_ = 0;
    double nextY_ = 1;
};

struct State {
    Ref<LogViewer> viewer;
};

LogViewer::LogViewer() {
    disableTapping(this);
    list_ = newScrollView(this, {.x = screen::centerX,
                                 .y = kListTop + kListHeight / 2,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .friction = 0.5,
                                 .background = Color{0, 0.2, 0, 0.5}});
    // The log so far goes in as one label before the listener starts adding one for each later
    // line, which keeps them in order.
    addLine(util::getLogs());
    listener_ = logEvents().printed.add([this](std::string_view line) { addLine(line); });

    createCoolButtonMenu(kCloseText, hide, screen::centerX, kListTop / 2, this);
    const auto send = [] {
        tambAPI::postErrorLog(util::getLogs());
        hide();
    };
    createCoolButtonMenu("Send to Dev", send, kMargin + MenuButton::kDefaultWidth / 2, kListTop / 2, this);
}

void LogViewer::setShown(bool isShown) {
    isVisible = isShown;
    // Gives the back action up at once, so that it no longer leads to `hide`.
    if (!isShown) return keys_.release();
    toFront();
    keys_.take(hide);
}

// `nextY_` is where the next label goes: a first label 12 high at 1 puts the second at 1 + 12 + 2
// = 15.
void LogViewer::addLine(std::string_view line) {
    const auto label =
        createResizedLabel(list_->content(), util::replaceAll(std::string(line), "\t", "    "),
                           kListWidth / 2, nextY_, Align::left, kFontSize, {}, kListWidth - kMargin);
    label->setFillColor(Color::grey(0.9));
    nextY_ += label->height() + kLineGap;
}

void LogViewer::dispose() {
    // The listener captures this viewer, so it must not outlive it.
    logEvents().printed.remove(listener_);
    keys_.release();
}

void addLogsButton() {
    const auto button = createCoolButtonMenu("LOGS", show, screen::maxX - 25, screen::maxY - 15, nullptr, 80);
    button->setScale(0.5);
    // Once a second it rises above whatever was opened since. Leaving a level stops every timer, so the
    // frames count the second.
    frameEvents().lateUpdate.add([button, frames = 0]() mutable {
        if (++frames % kFramesPerLift == 0) button->toFront();
    });
}

}  // namespace

void show() {
    // A reference, so the assignment below stores the viewer for later calls.
    Ref<LogViewer>& viewer = runState<State>().viewer;
    if (!viewer) {
        viewer = newNode<LogViewer>(nullptr);
        addLogsButton();
    }
    viewer->setShown(true);
}

void hide() {
    if (LogViewer* viewer = runState<State>().viewer) viewer->setShown(false);
}

}  // namespace mirefall::printToDisplay
