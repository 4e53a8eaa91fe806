/*
 * Runs the character editor as a single instance, held in the run state and reached through the
 * free functions at the end. The player goes from a group to one of its parts and then to a style
 * panel, working on a copy of the look that only `save` writes back. Closing goes from `free`,
 * which slides the controls out, to `freeSubito`, which removes the editor and then runs the
 * host's callbacks. The back key follows along: it closes an open group first, and the editor
 * otherwise.
 */
#include "screens/editor/editorPersonaggio.h"

#include <memory>

#include "base/base.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/core/utf8.h"
#include "platform/time/transition.h"
#include "screens/editor/editorSkin.h"
#include "screens/editor/stylePanel.h"
#include "ui/ui.h"

namespace mirefall::editorPersonaggio {
namespace {

constexpr int kNickText = 32, kCurseText = 33, kBackText = 50, kCancelText = 51, kSaveText = 52;
constexpr int kRefusedNickText = 111, kDefaultNickText = 506, kDefaultCurseText = 209;
constexpr int kNameLimit = 30;

constexpr Millis kSlideTime = 250ms;
constexpr double kOffScreen = -1000, kDrop = 30;
// Where things stand in the control group, which lies `kDrop` below the scene's origin.
constexpr double kLeftX = 110, kRightX = 690, kButtonWidth = 160, kColumnTop = 100, kColumnGap = 50;
// `screen::maxY` is in scene coordinates, so the group's own drop is taken off again: the buttons
// end up 35 above the bottom edge.
constexpr double kBottomY = screen::maxY - kDrop - 35;
constexpr double kBoxY = 35, kBoxWidth = 250, kBoxHeight = 40, kFieldWidth = 230, kFieldHeight = 24;
constexpr double kNickX = 150, kCurseX = 650, kPanelX = 650, kPanelY = 170;

class Editor : public Group {
public:
    explicit Editor(Host host);

    /// The rest of the opening, once the editor is in its parent.
    void open();
    void free();
    void freeSubito();
    Preview& preview() { return *preview_; }

protected:
    void dispose() override;

private:
    void buildNameBox(double x, int label, Ref<TextField>& field, const std::string& text);
    void showGroups();
    void openGroup(const PartGroup& group);
    void closeGroup();
    void openPanel(const Part& part, Color colour);
    void onStyled(std::string_view part, int style);
    void plain(MenuButton* button, Color colour);
    void save();
    /// What the back key does while the three groups show.
    Action baseBack();

    Host host_;
    // The working copy. Leaving without `save` drops it, and the stored look is untouched.
    Look look_;
    expMng::StyleLimits limits_;
    std::string nuovo_;  ///< The part of the latest unlock, until its new style has been tried on.
    bool isFirstRun_ = false, isClosing_ = false;
    std::unique_ptr<Preview> preview_;
    Ref<TextField> nick_, curse_;
    // Kept in the order of `kGroups` and of the open group's parts, because `onStyled` finds a
    // button by the index of its group or part.
    std::vector<Ref<MenuButton>> groupButtons_, partButtons_;
    Ref<MenuButton> back_;
    Ref<StylePanel> panel_;
    // Null while the three groups show. Otherwise it points into `kGroups`, which lasts as long as
    // the program.
    const PartGroup* openGroup_ = nullptr;
    KeyClaim keys_;
};

struct Current {
    Ref<Editor> editor;
};

Ref<Editor>& current() {
    return runState<Current>().editor;
}

// Taking `goToConfigura` also clears it, so the next opening is an ordinary one with a cancel
// button.
Editor::Editor(Host host) : host_(std::move(host)) {
    limits_ = expMng::aggiornaLimiti();
    isFirstRun_ = std::exchange(util::state().goToConfigura, false);
}

void Editor::open() {
    Group* frame = parent();
    setPosition(kOffScreen, kDrop);
    transition(this, {.x = 0, .time = kSlideTime});

    Settings& settings = gameProgress::settings();
    // Taken and cleared at once, so the unlock is highlighted during this opening only. It has to
    // be read before `showGroups`, which colours the button of the group it belongs to.
    nuovo_ = std::exchange(settings.nuoviAccessori, "");
    gameProgress::saveSettings();

    gameProgress::loadPersonaggio();
    look_ = gameProgress::personaggio();

    const Progress& progress = gameProgress::progress();
    buildNameBox(kNickX, kNickText, nick_, progress.nick);
    buildNameBox(kCurseX, kCurseText, curse_,
                 progress.curse.empty() ? txtMng::getStory(kDefaultCurseText) : progress.curse);
    showGroups();

    // The preview is put in the frame and not in this group, so it does not slide with the
    // controls. For the same reason `dispose` has to remove it separately.
    preview_ = std::make_unique<Preview>(frame, look_);

    if (!isFirstRun_)
        createCoolButtonMenu(
            kCancelText, [this] { free(); }, kLeftX, kBottomY, this, kButtonWidth);
    createCoolButtonMenu(
        kSaveText, [this] { save(); }, kRightX, kBottomY, this, kButtonWidth);

    keys_.take(baseBack());
    // With a skin on, the carousel opens over the editor. Putting on a skin there closes the
    // editor at once without saving the look, while leaving the carousel uncovers the editor.
    if (gameProgress::personaggio().skin > 0) editorSkin::show([this] { freeSubito(); });
}

Action Editor::baseBack() {
    // Even on the first run, which offers no cancel button: the back key always closes the topmost screen,
    // and the look and names then stay as they were.
    return [this] { free(); };
}

// Fills `field`, which is one of the editor's members, with a new text field on its plate. The
// title is placed from the plate's upper edge: 35 - 20 - 19 gives -4 in this group, which is 26 in
// the scene because of the drop.
void Editor::buildNameBox(double x, int label, Ref<TextField>& field, const std::string& text) {
    createNewImage("lib/img/GUI/targhetta.png", x, kBoxY, this);
    const Ref<OutlinedText> title =
        createOutlinedText(this, label, x, kBoxY - kBoxHeight / 2 - 19, 14, kBoxWidth);
    field = creaTextField(this, x, kBoxY, kFieldWidth, kFieldHeight);
    field->setLimit(kNameLimit);
    field->setText(text);
    // Its title is a way into it too.
    createButton(
        title->testo, [field = field] { field->focus(); }, kNoGrow);
}

void Editor::showGroups() {
    // The group buttons are built once and afterwards only hidden and shown. A highlight therefore
    // stays on them until `plain` takes it off.
    if (groupButtons_.empty()) {
        for (std::size_t i = 0; i < kGroups.size(); ++i) {
            const PartGroup& group = kGroups[i];
            const Ref<MenuButton> button = createCoolButtonMenu(
                group.text, [this, &group] { openGroup(group); }, kLeftX,
                kColumnTop + kColumnGap * static_cast<double>(i), this, kButtonWidth);
            button->testo->setFillColor(group.colour);
            if (std::ranges::find(group.parts, nuovo_, &Part::name) != group.parts.end())
                bottoneGiallo(button.get());
            groupButtons_.push_back(button);
        }
    }
    for (const Ref<MenuButton>& button : groupButtons_) button->isVisible = true;
}

void Editor::openGroup(const PartGroup& group) {
    // Presses are ignored while the controls slide out, and a second group cannot open over the
    // first, which would mix its buttons into `partButtons_`.
    if (isClosing_ || openGroup_) return;
    openGroup_ = &group;
    // Only a group that zooms calls `zoomIn`, but `closeGroup` and `free` call `zoomOut` for
    // whichever group was open, or for none.
    if (group.zooms) host_.zoomIn(preview_->group());
    for (const Ref<MenuButton>& button : groupButtons_) button->isVisible = false;

    for (std::size_t i = 0; i < group.parts.size(); ++i) {
        const Part& part = group.parts[i];
        const Ref<MenuButton> button = createCoolButtonMenu(
            part.text, [this, &part, colour = group.colour] { openPanel(part, colour); }, kLeftX,
            kColumnTop + kColumnGap * static_cast<double>(i), this, kButtonWidth);
        button->testo->setFillColor(group.colour);
        if (part.name == nuovo_) bottoneGiallo(button.get());
        button->rotation = 10;
        transition(button, {.rotation = 0, .easing = Easing::outElastic});
        button->testo->xScale = 3;
        transition(button->testo, {.xScale = 1, .easing = Easing::outElastic});
        partButtons_.push_back(button);
    }
    // Goes one place below the last part: with three parts, at 100 + 50 * 3 = 250.
    back_ = createCoolButtonMenu(
        kBackText, [this] { closeGroup(); }, kLeftX,
        kColumnTop + kColumnGap * static_cast<double>(group.parts.size()), this, kButtonWidth);
    // Takes the place of the action that closes the editor, so the back key now leaves the group
    // only. `closeGroup` puts the other action back.
    keys_.take([this] { closeGroup(); });
}

void Editor::closeGroup() {
    if (isClosing_ || !openGroup_) return;
    openGroup_ = nullptr;
    keys_.take(baseBack());
    host_.zoomOut(preview_->group());
    for (Ref<MenuButton>& button : partButtons_) discard(button);
    partButtons_.clear();
    discard(back_);
    discard(panel_);
    showGroups();
}

// One panel at a time: the previous one is discarded before the new one is made, so changing parts
// needs no step back.
void Editor::openPanel(const Part& part, Color colour) {
    if (isClosing_) return;
    discard(panel_);
    panel_ = newNode<StylePanel>(
        this, part, colour,
        PanelModel{.look = look_,
                   .limits = limits_,
                   .preview = *preview_,
                   .onStyled = [this](std::string_view stepped, int style) { onStyled(stepped, style); }});
    panel_->setPosition(kPanelX, kPanelY);
}

// Celebrates the latest unlock once its new style, the highest one allowed, is reached. If the
// part's highest style is 7, stepping to 6 does nothing, while stepping to 7 sets off the confetti
// and the sound and turns the yellow buttons plain.
void Editor::onStyled(std::string_view part, int style) {
    if (nuovo_.empty() || part != nuovo_) return;
    const auto limit = std::ranges::find(limits_, part, &StyleRange::part);
    if (limit == limits_.end() || style != limit->highest) return;

    createEffect(host_.mainFrame, "coriandoli",
                 {{"sourcePositionVariancex", 25}, {"sourcePositionVariancey", 25}, {"duration", 0.2}});
    soundMng::effetto("premio").play();
    for (const PartGroup& group : kGroups) {
        const auto found = std::ranges::find(group.parts, nuovo_, &Part::name);
        if (found == group.parts.end()) continue;
        // The group's address less the start of `kGroups` is its index, so the loop must go over
        // the array by reference.
        plain(groupButtons_[&group - kGroups.data()].get(), group.colour);
        // Part buttons exist for the open group alone, so another group's list must not be indexed
        // here.
        if (openGroup_ == &group) plain(partButtons_[found - group.parts.begin()].get(), group.colour);
    }
    // Cleared after the loop, which still searches for it. From then on the first check of this
    // method stops the effect from repeating.
    nuovo_.clear();
}

// Undoes `bottoneGiallo`: the button gets its default fill and border back, and the label loses
// its effect and returns to the group's colour.
void Editor::plain(MenuButton* button, Color colour) {
    button->bg->setGradient(button->defFill);
    button->bg->strokeColor = button->defCol;
    Label& label = *button->testo->testo;
    label.fill.clearEffect();
    label.alpha = 1;
    label.setFillColor(colour);
}

void Editor::save() {
    if (isClosing_) return;
    const std::string defaultNick = txtMng::getStory(kDefaultNickText);
    const std::string defaultCurse = txtMng::getStory(kDefaultCurseText);
    std::string nick = trimName(nick_->getText());
    // Checked before anything is written, so a refused nickname leaves the stored look and names
    // alone and the editor open. A name made only of blanks and punctuation is empty after
    // trimming and is refused too.
    if (nick.empty() || nick == defaultNick) {
        createCoolPopup(host_.mainFrame, kRefusedNickText);
        return;
    }
    ++look_.counter;
    Look& saved = gameProgress::personaggio();
    saved = look_;

    std::string curse = trimName(curse_->getText());
    // Unlike the nickname, an empty curse word is accepted and becomes the default. The default is
    // kept as the language file writes it, without a forced capital.
    if (curse.empty()) curse = defaultCurse;
    if (nick != defaultNick) nick = util::firstUpper(nick);
    if (curse != defaultCurse) curse = util::firstUpper(curse);
    Progress& progress = gameProgress::progress();
    progress.nick = std::move(nick);
    progress.curse = std::move(curse);
    gameProgress::save();

    // Saving one's own look takes off any skin. It must come before `savePersonaggio`, so that the
    // stored character has no skin.
    saved.skin = 0;
    gameProgress::savePersonaggio();
    // The lines that name the hero or his curse read the new words.
    txtMng::loadLang(gameProgress::settings().lang);
    onLanguageChanged();
    free();
}

// From here on `isClosing_` blocks the groups, the panels, saving and a second `free` during the
// 250 ms of the slide.
void Editor::free() {
    if (isClosing_) return;
    isClosing_ = true;
    host_.zoomOut(preview_->group());
    transition(this, {.x = kOffScreen, .time = kSlideTime}, [this] { freeSubito(); });
}

void Editor::freeSubito() {
    // Removal may drop the last other reference to the editor, so this one keeps it alive until
    // the method ends.
    const Ref<Editor> held(this);
    isClosing_ = true;
    // The back key goes back before the callbacks run, since they may open a popup that takes it.
    keys_.release();
    // Moved to a local so that the callbacks outlive the removal. They run last, when the controls
    // are already gone.
    Host host = std::move(host_);
    remove();
    if (host.onClose) host.onClose();
    if (host.onClose2) host.onClose2();
}

// Also reached when the frame goes away with the editor still open. Then the key is released and
// the preview removed, but `onClose` and `onClose2` do not run.
void Editor::dispose() {
    keys_.release();
    if (preview_) preview_->remove();
    for (Hook<void(Group*)>* hook : {&host_.zoomIn, &host_.zoomOut}) *hook = nullptr;
    // Compared first, so that an editor disposed of late cannot clear the entry of a newer one.
    if (current().get() == this) current() = nullptr;
    Group::dispose();
}

}  // namespace

void carica() {
    util::colori::smorza();
}

Ref<Group> init(Host host) {
    if (current()) return current();
    carica();
    if (!host.mainFrame) host.mainFrame = stage();
    Group* frame = host.mainFrame;
    // Registered before `open`, so that the free functions already find this editor while it is
    // being set up.
    current() = newNode<Editor>(frame, std::move(host));
    current()->open();
    return current();
}

bool isOpen() {
    return static_cast<bool>(current());
}

Group* grp() {
    return current() ? current()->preview().group() : nullptr;
}

void free() {
    if (current()) current()->free();
}

void freeSubito() {
    if (current()) current()->freeSubito();
}

void cambiaColore(Node* obj, std::string_view layer) {
    if (current()) current()->preview().cambiaColore(obj, layer);
}

Ref<SmartSprite> creaStratoVal(std::string_view part, int style) {
    return current() ? current()->preview().creaStratoVal(part, style) : nullptr;
}

// Goes through the marks again until a whole pass removes nothing, since taking one off can
// uncover another listed earlier. "Bob!). " loses the blank, the full stop and the bracket in the
// first pass, the "!" in the second, and comes out as "Bob". The wide marks take several bytes
// each, hence the comparison by suffix and not by character. Blanks at the start stay.
std::string trimName(std::string_view text) {
    static constexpr std::string_view kTrailing[] = {" ", "\t", "\n", "\v", "\f", "\r", ".",  ",", ";",
                                                     ":", "!",  "?",  "\"", "'",  "(",  ")",  "[", "]",
                                                     "{", "}",  "！", "？", "，", "。", "；", "："};
    std::string_view rest = text;
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view mark : kTrailing)
            if (rest.ends_with(mark)) {
                rest.remove_suffix(mark.size());
                trimmed = true;
            }
    }
    return std::string(rest);
}

}  // namespace mirefall::editorPersonaggio
