// A diary or a note: the action button opens it over the frozen level.
#include "base/text/txtMng.h"
#include "base/util/helpers.h"
#include "media/sound/soundMng.h"
#include "objects/features/features.h"
#include "ui/ui.h"
#include "world/level.h"

namespace mirefall::features {
namespace {

constexpr Vec2 kReach{40, 30};
constexpr double kTextSize = 16, kTextMargin = 100, kEdgeMargin = 50, kButtonX = 150;
constexpr int kCloseText = 16, kMostTexts = 50;

// An empty `view_` means that the page is closed. `toggle` is the one way in and out, shared by
// the action, the button and the back key.
class Page {
public:
    explicit Page(Ostacolo& object) : object_(object) {
        object.isDiario = object.isApribile = true;
        object.areaApribile = kReach;
        // Zombies and survivors try whatever opens, but they do not read.
        object.apriChiudi = [this](bool byFigure) {
            if (!byFigure) toggle();
        };
    }

private:
    // Both ends of the range are included: from 10 to 12 gives three stories. Without `diarioTo`
    // there is one, a `diarioTo` below `diarioFrom` gives empty text, and anything past fifty is
    // cut off. A blank line comes before every story, the first included.
    std::string wording() const {
        const int from = object_.def.integer("diarioFrom");
        const int count = std::min(object_.def.integer("diarioTo", from) - from + 1, kMostTexts);
        std::string text;
        for (int i = 0; i < count; ++i) text += "\n\n" + txtMng::getStory(from + i);
        return text;
    }

    void draw() {
        const Record& entry = object_.def;
        // The group sits in the middle of the screen, so what is drawn in it is placed from there.
        // On a screen 720 high the text starts at y -310 and the button stands at 310, both 50
        // from the edge.
        view_ = newGroup(level().realMainFrame, screen::centerX, screen::centerY);
        disableTapping(view_, 0, 0);
        const Ref<Picture> paper =
            createNewImage(util::getImagePath(entry.text("bg", "scenes/diarioBig")), 0, 0, view_);
        paper->setScale(2);
        paper->setFillColor(Color::grey(0.5));

        const Ref<OutlinedText> text =
            createOutlinedText(view_, wording(), 0, kEdgeMargin - screen::height / 2, kTextSize,
                               screen::width - 2 * kTextMargin, 0, Align::left);
        if (const std::optional<Color> color = entry.color("coloreTesto")) text->setFillColor(*color);
        createCoolButtonMenu(
            kCloseText, [this] { toggle(); }, kButtonX, screen::height / 2 - kEdgeMargin, view_)
            ->bg->setFillColor(Color::grey(0.5));
    }

    void toggle() {
        // Read before anything changes, because `draw` fills `view_`. Closing depends on `discard`
        // leaving it empty, or the next press would close again instead of opening.
        const bool isOpening = !view_;
        object_.letto = true;
        level().showControls(!isOpening);
        if (isOpening) {
            congela();
            draw();
            // The back key puts it down, as its button does.
            backKey_.take([this] { toggle(); });
        } else {
            // The key is claimed only while the page is up, so after this the back key no longer
            // reaches it.
            backKey_.release();
            discard(view_);
            scongela();
        }
        // After the freeze, which would hold it.
        if (SoundEffect* sound = soundMng::findEffetto(object_.def.text("suonoApertura", "pagina")))
            sound->play();
        // `onDone` runs as the page opens, while the commands of the entry wait until it is put
        // down and the level runs again.
        isOpening ? object_.onDone() : object_.runEntryCommands();
    }

    Ostacolo& object_;
    Ref<Group> view_;
    KeyClaim backKey_;
};

}  // namespace

void makeReadable(Ostacolo& object) {
    if (object.def.maybeInteger("diarioFrom")) object.attach<Page>();
}

}  // namespace mirefall::features
