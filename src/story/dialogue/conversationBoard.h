// The dark band at the top of the screen that shows one line of dialogue. It knows nothing of conversations:
// it reports a tap, and skips when a finger is held down.
#pragma once

#include <optional>

#include "platform/time/timer.h"
#include "ui/text/label.h"

namespace mirefall {

class ConversationBoard {
public:
    struct Line {
        Wording statement;
        std::optional<Wording> talkerLabel;  ///< Absent for narration.
        std::optional<Color> color;          ///< Of the label; absent keeps the last one.
        Action callBack;                     ///< Advances; it is the pending callback while the line shows.
        Action goToLast;                     ///< Ends the whole stretch.
    };

    /// Builds the hidden board at the front of `parent`, and its touch catcher at the back.
    void init(Group* parent);
    /// Runs the pending callback once and removes the board.
    void free();

    void updateConversation(Line line);
    void hide();
    /// Runs the pending callback, which stays pending.
    void executeCallback();
    /// Ends the whole stretch, as a finger held down does.
    void skipToEnd();
    void cleanCallback() { tmpCallback_ = nullptr; }

    /// Where the band ends once it has grown to fit the line.
    double bottom() const;

    Ref<Group> grp;
    bool isInit = false, isShowed = false;
    bool skippable = false;     ///< The line has been up for long enough to be tapped away.
    bool tutorialMode = false;  ///< A hold shows no outline around its bar.
    Action onScreenTouched;     ///< A tap.

private:
    struct Gesture {
        int finger;
        Millis began;
    };

    void show();
    void resetBar();
    bool checkTap(const TouchEvent& event);
    void beginGesture(int finger);
    void endGesture();

    Ref<Shape> catcher_, bg_, barra_, barraBg_;
    Ref<Group> testiGrp_;
    Ref<OutlinedText> talker_, line_;
    Action tmpCallback_, goToLast_;
    std::optional<Gesture> gesture_;
    Timer untilSkippable_;
};

}  // namespace mirefall
