// The keypad that wants a six-key code, and the telephone on which the right number leads the story on.
#include "base/util/helpers.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "ui/buttons/button.h"
#include "ui/popups/sceneServices.h"
#include "ui/text/label.h"
#include "world/level.h"

namespace mirefall::special {
namespace {

// The order ties three things together: the key's place on the board, the number of its picture
// and its index in keys(). "*" is the tenth, "0" the eleventh and "#" the twelfth.
constexpr std::string_view kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
constexpr double kKeyStep = 60, kTopRow = -60;
constexpr int kHelpButton = 58;
constexpr Vec2 kHelpAt{screen::minX + 120, screen::maxY - 50};

/// What the two keypads share: the keys in 4 rows of 3 and the text typed so far.
class Keypad {
public:
    /// `onKey` is told of each key pressed, by its character.
    void build(CloseUp& closeUp, Hook<void(std::string_view key)> onKey) {
        // build() runs at each opening, so the text and keys of the previous one are dropped
        // first.
        typed_.clear();
        keys_.clear();
        for (int n = 1; n <= static_cast<int>(std::size(kKeys)); ++n) {
            // Column and row come from the key's number: key 5 gives column 0 and row 1, so it
            // lies at (0, 0), while key 10 lies at (-60, 120).
            const Vec2 at{kKeyStep * ((n - 1) % 3 - 1), kTopRow + kKeyStep * ((n - 1) / 3)};
            const Ref<Picture> key = closeUp.add(concat("scenes/tel/", n), at, 1);
            key->setSize(50, 50);
            // The captured view points into the constant table, so it stays valid for as long as
            // the button does.
            createButton(key, [onKey, key = kKeys[n - 1]] { onKey(key); });
            keys_.push_back(key);
        }
        shown_ = newNode<OutlinedText>(closeUp.group(), "", 0, screen::maxY - 50 - screen::centerY, 30);
        shown_->setFillColor({0.85, 0.85, 0.85});
    }

    // Adds without a limit; the owner's press() decides when enough has been typed.
    void type(std::string_view key) {
        typed_ += key;
        shown_->setText(typed_);
    }
    const std::string& typed() const { return typed_; }
    /// The keys in the order they are laid out, 1 to 12.
    const std::vector<Ref<Picture>>& keys() const { return keys_; }

private:
    std::string typed_;
    std::vector<Ref<Picture>> keys_;
    Ref<OutlinedText> shown_;
};

void hideBoard() {
    level().nascondiConversazione();
}

// Opens the keypad, compares the sixth key's result with the entry's code and runs the entry's
// commands on a match. A wrong code costs only the close-up: the action stays, and the next
// opening starts with no text.
class CodeKeypad {
public:
    explicit CodeKeypad(Ostacolo& keypad) : object_(keypad), code_(keypad.def.text("soluzione", "")) {
        // An unusable code is only reported. The keypad still opens, but since press() compares
        // exactly six typed keys, a code of another length cannot match.
        constexpr std::size_t kCodeLength = 6;
        if (code_.size() != kCodeLength || code_.find_first_not_of("0123456789*#") != std::string::npos)
            print(keypad.def.source(), ": the keypad's \"soluzione\" \"", code_,
                  "\" is not six keys; it can only be left");
        keypad.offerAction([this] { open(); });
    }

private:
    void open() {
        const Record& entry = object_.def;
        closeUp_.open();
        closeUp_.addFillingHeight("scenes/primipiani/bgHorror");
        closeUp_.add("scenes/primipiani/tastierino");
        if (const std::optional<int> help = entry.maybeInteger("aiuto"))
            closeUp_.addButton(
                kHelpButton, [help = *help] { level().updateConversation(help, {}, {}); }, kHelpAt);
        closeUp_.addExit(hideBoard);
        // Has to come before the prints, which take their positions from the keys and are drawn
        // over them.
        keypad_.build(closeUp_, [this](std::string_view key) { press(key); });
        if (entry.flag("sangue")) markPrints();
    }

    // Marks each key that occurs in the code, once however often it occurs: "112233" marks 1, 2
    // and 3. The prints thus give away the keys but not their order or repeats, and their pictures
    // are drawn at random at each opening.
    void markPrints() {
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            if (code_.find(kKeys[i]) == std::string::npos) continue;
            const Picture& key = *keypad_.keys()[i];
            closeUp_.add(concat("scenes/tel/fp", randomInt(1, 4)), key.position(), 1)->setSize(50, 50);
        }
    }

    void press(std::string_view key) {
        keypad_.type(key);
        soundMng::effetto("tasto").play(1);
        constexpr std::size_t kTaken = 6;
        // There is no confirming key; the sixth one decides by itself.
        if (keypad_.typed().size() < kTaken) return;
        const bool isRight = keypad_.typed() == code_;
        closeUp_.close();
        hideBoard();
        congela();
        // The commands run with the level frozen, and the thaw below is shared by the right and
        // the wrong code.
        if (isRight) {
            object_.runEntryCommands();
            object_.onDone();
            clearAction(object_);
        }
        scongela();
    }

    Ostacolo& object_;
    const std::string code_;
    CloseUp closeUp_;
    Keypad keypad_;
};

// Takes a number of three keys. One number starts the story's call and uses up the telephone; any
// other plays some lines and leaves the telephone ready to be tried again.
class Telephone {
public:
    explicit Telephone(Ostacolo& telephone) : object_(telephone) {
        telephone.offerAction([this] { open(); });
    }

private:
    void open() {
        constexpr int kHelp = 1086, kPickedUp = 1080;
        closeUp_.open();
        closeUp_.add("scenes/primipiani/telefono2", {0, -40}, 2.5);
        closeUp_.addButton(
            kHelpButton, [] { level().updateConversation(kHelp, {}, {}); }, kHelpAt);
        closeUp_.addExit(hideBoard);
        keypad_.build(closeUp_, [this](std::string_view key) { press(key); });
        // Comes after the keys are in place, so the picking-up lines play over a telephone that
        // can already be dialled.
        level().updateConversation(kPickedUp, {}, {});
    }

    void press(std::string_view key) {
        soundMng::effetto("tasto").play();
        keypad_.type(key);
        constexpr std::size_t kTaken = 3;
        if (keypad_.typed().size() < kTaken) return;
        const std::string number = keypad_.typed();
        // The close-up goes, and the level stays frozen through what the line says.
        closeUp_.close();
        congela();
        if (number == "548") return callRaroruza();
        // Closes a failed call. It must be reached on every such path, because press() has frozen
        // the level.
        const Action done = [] {
            scongela();
            hideBoard();
        };
        if (number == "111") return say(1081, 1082, done);
        say(1081, 1081, [done] { say(1083, 1085, done); });
    }

    static void say(int from, int to, Action onEnd) {
        // With no dialogue board nothing would ever thaw the level.
        if (!level().updateConversation) return onEnd();
        level().updateConversation(from, to, std::move(onEnd));
    }

    void callRaroruza() {
        constexpr int kCallFrom = 1087, kCallTo = 1104;
        // Taken away before the talk starts, so the call cannot be made a second time.
        clearAction(object_);
        // Runs at the end of the talk, or at once when the level has no way to converse. It thaws
        // the level before the tutorial object, if there is one, is set going.
        const Action onEnd = [this] {
            object_.onDone();
            scongela();
            if (Entity* tutorial = level().getOggetto("tutorial")) tutorial->invoke("pickaTo");
        };
        if (!level().converse) return onEnd();
        level().converse(kCallFrom, kCallTo, &object_, onEnd);
    }

    Ostacolo& object_;
    CloseUp closeUp_;
    Keypad keypad_;
};

}  // namespace

void tastierinoNumerico(Ostacolo& keypad) {
    keypad.attach<CodeKeypad>();
}

void telefona(Ostacolo& telephone) {
    telephone.attach<Telephone>();
}

}  // namespace mirefall::special
