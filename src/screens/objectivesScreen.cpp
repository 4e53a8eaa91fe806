/*
 * Builds the page of goals from the top down: a heading, today's goal, a second heading, and then
 * the other goals, which a timer adds one by one. Headings and rows share a running lower edge:
 * each is placed just under it and moves it on, so the order of the calls is the order on the
 * page. The timer's handler uses the list of this page, so it is cancelled both on closing and on
 * disposal.
 */
#include "screens/objectivesScreen.h"

#include "base/base.h"
#include "platform/platform.h"
#include "screens/page.h"
#include "story/obbiettivi.h"
#include "ui/ui.h"

namespace mirefall::obbiettivi {
namespace {

constexpr int kTitleText = 1, kTodayText = 700, kOthersText = 701;
constexpr double kListWidth = 400, kListHeight = screen::height - 200, kRowWidth = 380, kRowGap = 10;
constexpr double kGapUnderOthers = 40;
constexpr Color kDone{0, 0.8, 0};

class ObjectivesScreen : public Overlay {
public:
    ObjectivesScreen() {
        addPageBackdrop(this, {.path = "lib/img/scenes/menu/foglio.png", .scale = 5, .drop = 50}, 0.85)
            ->setFillColor(Color::grey(0.65));
        addPageTitle(this, kTitleText);
        addPageExit(this);
        list_ = newScrollView(this, {.x = screen::centerX,
                                     .y = screen::centerY,
                                     .width = kListWidth,
                                     .height = kListHeight,
                                     .friction = 0.5,
                                     .background = kBlack.withAlpha(0.5)});
        addScrollHints(this, list_);

        addHeading(kTodayText);
        addToday();
        bottom_ += kRowGap;
        addHeading(kOthersText);
        bottom_ += kGapUnderOthers;
        const std::vector<Goal> goals = otherGoals();
        // Ticks count from 1, so the first adds goals[0]. The handler holds its own copy of the
        // goals, so the indexes fit however long the filling takes.
        filling_ = util::makeTimer(
            100ms, [this, goals](TimerEvent event) { addRow(goals[event.count - 1]); },
            static_cast<int>(goals.size()));
    }

    void close() override {
        // Stopped first, so that no row is added to a page on its way out.
        filling_.cancel();
        Overlay::close();
    }

protected:
    void dispose() override {
        // Needed here too, for a page that is removed without close().
        filling_.cancel();
        Overlay::dispose();
    }

private:
    void addHeading(int text) {
        const auto heading =
            createOutlinedText(list_->content(), text, kListWidth / 2, bottom_ + kRowGap, 24);
        // From 0, a heading 30 high starts at 10 and leaves the edge at 40.
        bottom_ += kRowGap + heading->height();
    }

    Ref<Label> addRow(const Goal& goal) {
        const std::string text = txtMng::getStory(goal.text, goal.amount) + (goal.isDone ? " ✔" : "");
        Ref<Label> row = createResizedLabel(list_->content(), text, kListWidth / 2, bottom_ + kRowGap,
                                            Align::left, 14, {}, kRowWidth);
        row->setFillColor(goal.isDone ? kDone : kWhite);
        row->isOutlined = true;
        row->alpha = 0;
        transition(row, {.alpha = 1, .time = 100ms});
        // Uses the height of the finished row, so a goal of several lines pushes the next one
        // further down.
        bottom_ += kRowGap + row->height();
        // Grows with each row, so what is there can be scrolled to at once; 20 stays free under
        // the last one.
        list_->setScrollSize(kListWidth, bottom_ + 20);
        return row;
    }

    void addToday() {
        const Goal goal = todaysGoal();
        const Ref<Label> row = addRow(goal);
        // Only a new goal that is still to be done springs into width and turns yellow. The flag
        // is just read here.
        if (goal.isDone || !gameProgress::settings().nuovoObbiettivoDelGiorno) return;
        row->xScale = 0.5;
        transition(row, {.xScale = 1, .time = 1000ms, .delay = 50ms, .easing = Easing::outElastic});
        transitionFill(row, {.r = 1, .g = 0.8, .b = 0, .time = 1000ms, .delay = 50ms});
    }

    Ref<ScrollView> list_;
    double bottom_ = 0;  ///< Of the list's last line.
    Timer filling_;
};

}  // namespace

Ref<Overlay> show(Group* parent) {
    Ref<Overlay> overlay = newNode<ObjectivesScreen>(parent);
    overlay->slideIn();
    return overlay;
}

}  // namespace mirefall::obbiettivi
