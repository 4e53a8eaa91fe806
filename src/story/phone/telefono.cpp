/*
 * Runs the phone over a paused level: the chat list, the chat screens with their paced messages,
 * and the menu of replies. `apri` decides whether to open and animates the icon, `realapri` builds
 * the list or the automatic chat, and `free` undoes it and runs the caller's follow-up. A chat
 * picked from the list first lays out its history, then offers options whose conversations lead
 * back to the menu. What is on screen is kept in one `Phone` state taken from the level. Timers
 * carry the number of the opening they were made in, so that they do nothing once that phone is
 * closed.
 */
#include "story/phone/telefono.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/text/txtMng.h"
#include "base/util/state.h"
#include "base/util/timers.h"
#include "figures/boosts/risorse.h"
#include "figures/talkers.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/display/shapes.h"
#include "platform/input/scrollView.h"
#include "platform/time/transition.h"
#include "story/phone/chats.h"
#include "ui/buttons/menuButton.h"
#include "ui/buttons/vibration.h"
#include "ui/popups/loading.h"
#include "ui/popups/tapBlocker.h"
#include "world/level.h"

namespace mirefall::telefono {
namespace {

// `kRowGap` is the step from one row to the next, not the space between them: 74 less the row
// height of 70 leaves 4 free.
constexpr double kBarHeight = 80, kBottomBarHeight = 70, kRowHeight = 70, kRowGap = 74;
constexpr double kExitWidth = 180, kButtonWidth = 180;
constexpr double kBubbleX = 20, kBubbleWrap = 400, kBubbleMinWidth = 100, kBubbleGap = 10;
constexpr double kTextSize = 16, kNameGap = 25, kAvatarRoom = 36;
constexpr double kHalfSizeAbove = 100, kLateBelow = 20;
constexpr Millis kIconToCentre = 250ms, kIconGrow = 500ms, kPromptDelay = 1000ms, kLatePicture = 1500ms;
constexpr Millis kRowDelay = 10ms, kEndDelay = 1000ms, kScrollTime = 500ms;
constexpr int kTextTapPrompt = 90, kTextLeaveAutomatic = 64, kTextClose = 49, kTextBack = 50;
constexpr int kTextOnline = 200, kTextOffline = 201, kTextUnreachable = 202, kTextPanelTitle = 203;
constexpr int kTextPanel = 117011, kTextGoesOffline = 1055, kFirstAlarm = 1042, kLastAlarm = 1047;
constexpr std::string_view kAppTitle = "ZiviDiz?";
// Speakers who get an avatar beside their bubbles in the group chat. The spelling must match the
// talker ids of the lines.
constexpr std::array<std::string_view, 6> kFriends{"Zevoz", "Raroruza", "Larsen", "Nadia", "Ashok", "Damon"};

// Unused places in `ids` are filled with 0, so a message id of 0 would match a picture with fewer
// than seven ids.
struct ChatPicture {
    std::string_view file;
    std::array<int, 7> ids;
};
constexpr std::array<ChatPicture, 9> kPictures{{
    {"cuore", {265, 1012, 1026}},
    {"like", {1002, 1008}},
    {"dislike", {1003, 1027, 1031}},
    {"lol", {1007, 1024, 1032, 1033, 1034, 1038, 1041}},
    {"pig", {1014}},
    {"acquedotto", {1016}},
    {"piccione", {1035}},
    {"news", {1052}},
    {"err", {1056, 1057}},
}};

// The first picture that lists the id wins, so an id belongs in one row only.
std::optional<std::string> pictureOf(int id) {
    for (const ChatPicture& picture : kPictures)
        if (std::ranges::count(picture.ids, id) > 0)
            return concat("lib/img/oggetti/chat/", picture.file, ".png");
    return std::nullopt;
}

bool isRightToLeft() {
    return gameProgress::settings().lang == "AR";
}

/// One option of the reply menu.
struct Option {
    // The kind decides in `scegli` which conversation follows and what is saved.
    enum Kind { menu, reply, question, opinion } kind;
    // Group 1 is the first menu, group 2 the three answers to a question; one group is shown at a
    // time.
    int label, group;
    // The button's place when shown. It is kept apart from the button because hiding moves the
    // button far off the screen.
    double x;
    int answer = 0;  ///< 1 to 3 for an answer.
    Ref<MenuButton> button;
    // `used` takes an option out for as long as this screen lasts; `waiting` holds it back for a
    // single showing of the menu.
    bool used = false, waiting = false;
};

struct Phone {
    Ref<Group> screen;
    Ref<Node> iconaTel;
    Ref<ScrollView> scroll;
    // Top of the next bubble inside the scroll content.
    double y = 0;
    Ref<MenuButton> exit;
    Ref<Text> prompt, status;
    bool skippabile = false, isGruppo = false, isShowed = false, busy = false;
    // Shows the next message or ends the range; null when no message waits for a tap.
    Action nextMex;
    // `savedBack` is the back action from before the opening, and `poi` is what the caller wants
    // run after the closing.
    Action savedBack, poi;
    Hook<void(Node*)> resetta;
    int opening = 0;  ///< Counts the openings, so that what comes due after a closing can tell.

    // The reply menu of the chat on screen.
    std::vector<Option> options;
    Ref<Group> panel;
    int shownGroup = 1;
};

// Needs a current level, so what may run without one tests `currentLevel()` first.
Phone& phone() {
    return level().state<Phone>();
}

/// True while the phone opened as `opening` is still open.
bool stillOpen(int opening) {
    // Example: a picture is due in 1500 ms, but the phone is closed and opened again before that.
    // A screen is there once more, yet `opening` has gone from 1 to 2, so the old timer is
    // refused.
    const Level* scene = currentLevel();
    if (!scene || scene->isClosed()) return false;
    const Phone& state = phone();
    return state.screen && !state.screen->isRemoved() && state.opening == opening;
}

Ref<Text> addText(Group* parent, const Wording& wording, Vec2 at, double size, Align align = Align::left,
                  double wrap = 0) {
    // `at.y` is the top of the text, and `at.x` its left edge, centre or right edge, as `align`
    // says. Text narrower than `wrap` keeps its own width, which lets short bubbles stay small.
    const Ref<Text> text =
        newText(parent, {.text = wording.str(), .x = at.x, .y = at.y, .fontSize = size, .align = align});
    if (wrap > 0 && text->width() > wrap) text->setSize(wrap, 0);
    text->anchorX = align == Align::left ? 0 : align == Align::right ? 1 : 0.5;
    text->anchorY = 0;
    return text;
}

Ref<Shape> addBar(Group* parent, double top, double height, Color color) {
    // The rectangle is placed by its centre, so a bar with top 0 and height 80 sits at 40.
    const Ref<Shape> bar = newRect(parent, screen::centerX, top + height / 2, screen::width, height);
    bar->setFillColor(color);
    return bar;
}

void showPrompt(bool shown) {
    Phone& state = phone();
    if (!state.prompt) return;
    // A fade that is still waiting out its delay would otherwise run against the new one.
    transitions::cancel(state.prompt.get());
    transition(state.prompt.get(), {.alpha = shown ? 1.0 : 0.0, .delay = kPromptDelay});
}

void showExit() {
    Phone& state = phone();
    // Called again at every tap on a message, so a button already fully visible gets no new
    // transition.
    if (state.exit && state.exit->alpha < 1) transition(state.exit.get(), {.alpha = 1, .time = 250ms});
}

void setStatus(int text) {
    if (Phone& state = phone(); state.status) state.status->setText(Wording(text).str());
}

void stopAlarm() {
    soundMng::effetto("notificaErr").forceFree();
    soundMng::effetto("suspence2").forceFree();
}

// Messages.

/// Lays out one bubble at the cursor; with `atOnce` a late picture is there at once.
void mostraMessaggio(int id, bool atOnce) {
    // On the chat list there is no scroll view, and after a closing no screen, so there is nowhere
    // to put a bubble.
    Phone& state = phone();
    if (!state.screen || !state.scroll) return;
    const Battuta line = txtMng::getBattuta(id);
    const bool isPlayer = line.talkerId == "Player";
    const bool rtl = isRightToLeft();
    Group* content = state.scroll->content();

    const Ref<Group> bubble = newGroup(content, kBubbleX, state.y);
    const Ref<Shape> box = newRoundedRect(bubble.get(), 0, 0, kBubbleMinWidth, 40, 5);
    box->anchorX = box->anchorY = 0;
    const Ref<Text> text =
        addText(bubble.get(), line.text, {10, kNameGap}, kTextSize, Align::left, kBubbleWrap);
    if (rtl) text->setSize(kBubbleWrap, 0);
    // A text 60 wide gives 80, raised to the minimum of 100; one wrapped at 400 gives 420. A long
    // name can widen the bubble further below.
    double width = std::max(std::min(text->width(), kBubbleWrap) + 20, kBubbleMinWidth);
    double height = text->height() + 40;

    // A speaker without a label gets a red box with no name, and the text moves up by half its
    // height into the free room.
    const std::optional<Wording> name = personaggi::getLabel(line.talkerId);
    if (name) {
        const Ref<Text> label = addText(bubble.get(), *name, {10, 5}, kTextSize);
        label->setFillColor(personaggi::getColor(line.talkerId));
        width = std::max(width, label->width() + 20);
        box->setGradient({isPlayer ? Color{0.15, 0.192, 0.15} : Color{0.15, 0.15, 0.192},
                          isPlayer ? Color{0.1, 0.152, 0.1} : Color{0.1, 0.1, 0.152}});
    } else {
        box->setFillColor({1, 0, 0});
        text->setY(text->y() - text->height() / 2);
    }

    if (id == kTextGoesOffline) setStatus(kTextOffline);
    // The alarm starts again at each message from 1042 to 1047, and the first message outside that
    // range silences it.
    if (id >= kFirstAlarm && id <= kLastAlarm) {
        soundMng::effetto("notificaErr").play();
        soundMng::effetto("suspence2").play(1, kForever);
    } else {
        stopAlarm();
    }

    // Kept as a function because a late picture resizes the bubble a second time. A player's
    // bubble hangs on the right margin, so its x depends on the width: on a screen 640 wide, a
    // width of 100 puts it at 520.
    const auto place = [bubble, box, isPlayer, rtl](double w, double h) {
        box->setSize(w, h);
        if (isPlayer) bubble->setX(screen::width - kBubbleX - w);
        (void)rtl;
    };
    if (state.isGruppo && !isPlayer && std::ranges::count(kFriends, line.talkerId) > 0) {
        // The avatar is the last child at this point. The loop below moves the other children, box
        // included, 36 to the right and leaves the avatar where it is.
        newSmartSprite("chatIcon.png", line.talkerId, bubble.get(), 14, 40)->setScale(0.7);
        for (const Ref<Node>& child : bubble->children())
            if (child.get() != bubble->children().back().get()) child->setX(child->x() + kAvatarRoom);
    }
    // In a chat with a single friend, the friend's messages make no sound here.
    if (isPlayer)
        soundMng::effetto("notifica3").play();
    else if (state.isGruppo)
        soundMng::effetto("notifica").play();

    // A late picture keeps its room, so that the next bubble does not lie under it when it comes.
    double room = 0;
    if (const std::optional<std::string> file = pictureOf(id)) {
        const Ref<Picture> image = createNewImage(*file, 10, text->y() + text->height() + 10, bubble.get());
        image->anchorX = image->anchorY = 0;
        // Read before the scaling, since the sums below start from the full size. A picture 200 by
        // 160 is drawn at 100 by 80 and adds 80 + 20 to the height.
        const double own = image->width(), ownHeight = image->height();
        if (own > kHalfSizeAbove) image->setScale(0.5);
        const double grownWidth = std::max(width, own + 20), grownHeight = height + ownHeight / 2 + 20;
        // The picture is made after the other children were moved for the avatar, so it needs the
        // same shift on its own.
        if (state.isGruppo && !isPlayer) image->setX(image->x() + kAvatarRoom);
        // A picture less than 20 wide at this moment counts as late. Its bubble first has the size
        // of the text alone and grows after 1.5 seconds.
        if (own < kLateBelow && !atOnce) {
            image->isVisible = false;
            room = grownHeight - height;
            // A hidden stand-in of the grown bubble, so that the scroll view already reaches its bottom.
            const Ref<Shape> standIn = newRect(bubble.get(), 0, 0, 1, grownHeight);
            standIn->anchorX = standIn->anchorY = 0;
            standIn->isVisible = false;
            place(width, height);
            const int opening = state.opening;
            // The phone may be closed in the meantime, or the picture removed, so both are tested
            // before the bubble is touched.
            util::makeTimer(kLatePicture, [opening, image, place, grownWidth, grownHeight] {
                if (!stillOpen(opening) || image->isRemoved()) return;
                image->isVisible = true;
                place(grownWidth, grownHeight);
                soundMng::effetto("notifica2").play();
            });
        } else {
            width = grownWidth;
            height = grownHeight;
        }
    }
    place(width, height);
    // A bubble 80 high at 0 puts the next one at 90. For a late picture `height` is still the
    // small one, and `room` adds what the bubble will grow by.
    state.y = bubble->y() + height + room + kBubbleGap;
    // The part of the screen between the two bars. With 780 of view and the cursor at 900, the
    // content scrolls to -120, which brings the last bubble to the lower edge.
    const double view = screen::height - 2 * kBarHeight;
    // A frame later: the tap that brought the message still reaches the scroll view, and would halt it.
    if (state.y > view)
        util::makeTimer(1ms, [scroll = state.scroll, to = view - state.y] {
            if (!scroll->isRemoved()) scroll->scrollTo({0, to}, kScrollTime);
        });
}

/// Shows the range paced, one message a tap, or all at once; `onEnd` runs when a paced range has been read.
void accodaMessaggi(Messaggi range, bool atOnce, Action onEnd = {}) {
    Phone& state = phone();
    if (!state.screen) return;
    // An empty history or an unknown key ends here. The exit and the loading cover still have to
    // be dealt with, or the player would be stuck; `onEnd` is not run.
    if (!range.from) {
        showExit();
        hideLoading();
        return;
    }
    const int from = *range.from, to = range.to.value_or(from);
    if (atOnce) {
        Group* content = state.scroll->content();
        // Hidden while the bubbles are laid out, and shown by the timer below after one
        // millisecond per message: 10 for "R_c", 251 to 260.
        content->isVisible = false;
        for (int id = from; id <= to; ++id) mostraMessaggio(id, true);
        const int opening = state.opening;
        util::makeTimer(Millis(to - from + 1), [opening, content = Ref<Group>(content)] {
            if (!stillOpen(opening)) return;
            content->isVisible = true;
            hideLoading();
        });
        showExit();
        return;
    }
    showPrompt(true);
    // The first message needs no tap; each later one is brought by `nextMex`.
    mostraMessaggio(from, false);
    // Shared, because `nextMex` is copied before it is called and the copies must count together.
    auto read = std::make_shared<int>(0);
    const int count = to - from + 1, opening = state.opening;
    state.nextMex = [read, count, from, opening, onEnd] {
        if (!stillOpen(opening)) return;
        Phone& now = phone();
        showExit();
        // Counts messages read, not shown. For 268 to 269 the count is 2: the first tap brings
        // 269, and the second finds nothing left and ends the range.
        ++*read;
        if (*read < count) return mostraMessaggio(from + *read, false);
        // Cleared at once, so that further taps during the end delay and the fading of the prompt
        // do nothing.
        now.nextMex = nullptr;
        if (now.exit) now.exit->setText(kTextClose);
        showPrompt(false);
        // The last message stays alone on screen for a second before the menu comes back.
        util::makeTimer(kEndDelay, [opening, onEnd] {
            if (stillOpen(opening) && onEnd) onEnd();
        });
    };
}

void accodaStorico(const std::vector<Messaggi>& history) {
    // Even with nothing to show, `accodaMessaggi` must run, as it brings in the exit and takes the
    // loading cover away.
    if (history.empty()) return accodaMessaggi({}, true);
    for (const Messaggi& range : history) accodaMessaggi(range, true);
}

Messaggi rangeOf(std::string_view key) {
    const Conversazione* conversation = conversazione(key);
    // An empty range makes `accodaMessaggi` take its branch for an empty history.
    if (!conversation) return {};
    return {conversation->from, conversation->to};
}

// The reply menu.

/// A hidden button must not take the taps meant for the one shown in its place.
void setShown(Option& option, bool shown) {
    // The button of a used option has been removed from the screen but is still in the list.
    if (option.button->isRemoved()) return;
    constexpr double kAway = -10000;
    option.button->isVisible = shown;
    option.button->setX(shown ? option.x : kAway);
}

void mostraMenu();

void scegli(Option& option, const ChatRow& row) {
    // Apart from the menu option, each choice hides the options, plays its conversation and comes
    // back through `mostraMenu`. For 'R', answer 2 plays "R_c2" and saves "R_c2", "R_c" and, as it
    // is the right one, "R_H".
    Phone& state = phone();
    Progress& progress = gameProgress::progress();
    const std::string initial(1, row.iniziale);
    std::string conversation;
    switch (option.kind) {
        case Option::menu: {
            // Copied before `free`, which empties `state.options` and so destroys `option`.
            // Nothing after that call may use `option`, hence the return.
            const std::string friendKey(row.img);
            free();
            risorse::apri([friendKey] { risorse::help(friendKey); });
            return;
        }
        case Option::opinion:
            conversation = initial + "_p";
            progress.chats[conversation] = 1;
            gameProgress::save();
            break;
        // The question counts as done only once an answer is chosen.
        case Option::reply: {
            conversation = concat(initial, "_c", option.answer);
            progress.chats[conversation] = 1;
            progress.chats[initial + "_c"] = 1;
            if (const Conversazione* found = conversazione(conversation); found && found->giusto)
                progress.chats[initial + "_H"] = 1;
            gameProgress::save();
            break;
        }
        // Nothing is saved yet: a player who leaves before answering is asked again the next time.
        case Option::question: conversation = initial + "_c"; break;
    }
    option.used = true;
    // Used, it never comes back on this screen.
    option.button->remove();
    // Only a question leads on to the answers; an opinion or an answer leads back to the first
    // menu.
    state.shownGroup = option.kind == Option::question ? 2 : 1;
    // The options stay hidden while the conversation is read.
    for (Option& each : state.options) setShown(each, false);
    if (state.panel) state.panel->isVisible = false;
    accodaMessaggi(rangeOf(conversation), false, [] { mostraMenu(); });
}

void mostraMenu() {
    // For a friend not yet talked to, the first call shows the menu and opinion options. After the
    // opinion, the question takes its place; after the question come the three answers, and after
    // an answer only the menu option is left.
    Phone& state = phone();
    if (!state.screen) return;
    for (Option& option : state.options) {
        setShown(option, option.group == state.shownGroup && !option.used && !option.waiting);
        // Cleared after the showing it was meant for, so a waiting option can appear at the next
        // call.
        option.waiting = false;
    }
    const auto left =
        std::ranges::count_if(state.options, [](const Option& o) { return o.group == 1 && !o.used; });
    if (left == 1)
        for (Option& option : state.options)
            if (option.group == 1 && !option.used) {
                option.x = screen::centerX;
                option.button->setX(option.x);
            }
    if (state.panel) state.panel->isVisible = state.shownGroup == 2;
}

void addPanel(Group* parent) {
    Phone& state = phone();
    state.panel = newGroup(parent);
    // The panel is built from the bottom up: the body ends here, the title sits 8 above it, and
    // the band behind reaches 10 lower.
    const double bottom = screen::maxY - 85;
    const Ref<Text> body = newText(state.panel.get(), {.text = Wording(kTextPanel).str(),
                                                       .fontSize = kTextSize,
                                                       .align = Align::center,
                                                       .width = screen::width - 80});
    body->setFillColor({1, 0.7, 0});
    body->setPosition({screen::centerX, bottom - body->height() / 2});
    const Ref<Text> title =
        newText(state.panel.get(),
                {.text = Wording(kTextPanelTitle).str(), .fontSize = kTextSize, .align = Align::center});
    title->setPosition({screen::centerX, bottom - body->height() - 8 - title->height() / 2});
    const double height = body->height() + title->height() + 25;
    const double bandBottom = screen::maxY - 75;
    const Ref<Shape> band =
        newRoundedRect(state.panel.get(), screen::centerX, bandBottom - height / 2, screen::width, height, 5);
    band->setGradient({{0.125, 0.125, 0.05192}, {0.0518, 0.0518, 0.05152}});
    // The band is made last, because its height depends on both texts, and so it has to be moved
    // behind them.
    band->toBack();
    state.panel->isVisible = false;
}

void costruisciMenu(const ChatRow& row) {
    Phone& state = phone();
    const Progress& progress = gameProgress::progress();
    const std::string initial(1, row.iniziale);
    // The key is present once the opinion has been read, so each opinion is offered a single time;
    // the same goes for the question.
    const bool offerOpinion = !progress.chats.contains(initial + "_p");
    const bool offerQuestion = !progress.chats.contains(initial + "_c");
    const double x = screen::centerX;
    state.options.clear();
    state.shownGroup = 1;
    // Must stay the first entry, since `front()` below stands for it.
    state.options.push_back({.kind = Option::menu, .label = 207, .group = 1, .x = x - 120});
    state.options.push_back({.kind = Option::reply, .label = 204, .group = 2, .x = x - 200, .answer = 1});
    // The question shares its place with the opinion, so it waits one showing when both are on
    // offer.
    if (offerQuestion)
        state.options.push_back(
            {.kind = Option::question, .label = 208, .group = 1, .x = x + 120, .waiting = offerOpinion});
    if (offerOpinion)
        state.options.push_back({.kind = Option::opinion, .label = 208, .group = 1, .x = x + 120});
    state.options.push_back({.kind = Option::reply, .label = 205, .group = 2, .x = x, .answer = 2});
    state.options.push_back({.kind = Option::reply, .label = 206, .group = 2, .x = x + 200, .answer = 3});
    // Alone in its group, the menu option goes to the middle, before its button is made.
    if (!offerOpinion && !offerQuestion) state.options.front().x = x;

    addPanel(state.screen.get());
    // The list is complete before the buttons are made, so the references taken here are not moved
    // by a later `push_back`.
    for (std::size_t i = 0; i < state.options.size(); ++i) {
        Option& option = state.options[i];
        option.button = createCoolButtonMenu(
            option.label,
            [i, &row] {
                // The button remembers an index, not an address, because `free` empties the list;
                // the test covers a tap that comes after that. `row` lies in a constant table and
                // may be kept by reference.
                Phone& now = phone();
                if (i < now.options.size()) scegli(now.options[i], row);
            },
            option.x, screen::maxY - 50, state.screen.get(), kButtonWidth);
        // The first showing is left to `mostraMenu`, which knows the group and who is waiting.
        setShown(option, false);
    }
    mostraMenu();
}

/// What a chat opened from the list shows: its history, and for an online friend the reply menu.
void riempiChat(const ChatRow& row) {
    const Progress& progress = gameProgress::progress();
    const std::string initial(1, row.iniziale);
    std::vector<Messaggi> history;
    // Only conversations recorded in the progress are shown. An empty key stands for a chat
    // without an automatic opening.
    const auto add = [&](std::string_view key) {
        if (!key.empty() && progress.chats.contains(key)) history.push_back(rangeOf(key));
    };
    // The order is fixed, whatever order the parts were read in: automatic chat, opinion,
    // question, answer.
    add(storicoAutomatica(row.iniziale));
    add(initial + "_p");
    add(initial + "_c");
    // One answer at most is shown, the first one found.
    for (const char* answer : {"_c1", "_c2", "_c3"})
        if (progress.chats.contains(initial + answer)) {
            add(initial + answer);
            break;
        }
    // Comes before the online test, so the history of an offline friend can still be read.
    accodaStorico(history);

    Phone& state = phone();
    if (!isOnline(row.img)) {
        setStatus(kTextOffline);
        if (state.prompt) {
            // The tap prompt doubles as the notice here. With no `nextMex` set, tapping under it
            // has no effect.
            state.prompt->setText(Wording(kTextUnreachable).str());
            showPrompt(true);
        }
        return;
    }
    costruisciMenu(row);
    setStatus(kTextOnline);
}

// Screens.

void chatList(Group* screenGroup);

/// The chat screen of `row`, over whatever the phone shows.
void chatScreen(const ChatRow& row, bool automatic) {
    Phone& state = phone();
    Group* parent = state.screen.get();
    const Ref<Shape> wallpaper =
        newRect(parent, screen::centerX, screen::centerY, screen::width, screen::height);
    ripetizioneTexture();
    assets().imagePaint(wallpaper, "lib/img/oggetti/chat/chat.png");
    ripetizioneTextureOff();
    wallpaper->fill.scaleX = 640 / screen::width;
    wallpaper->fill.scaleY = 940 / screen::height;
    disableTappingObj(wallpaper.get());
    portaInCima(row.iniziale);

    addBar(parent, screen::minY, kBarHeight, {0.088, 0.048, 0.082});
    newSmartSprite("chatIcon.png", row.img, parent, screen::minX + 50, screen::minY + 40 + 14);
    addText(parent, row.titolo, {screen::minX + 100, screen::minY + 20}, kTextSize)
        ->setFillColor(personaggi::getColor(row.img));
    // An automatic chat shows its own subtitle from the start; one from the list reads offline
    // until `riempiChat` has found out.
    state.status = addText(parent, automatic ? row.sottotitolo : kTextOffline,
                           {screen::minX + 100, screen::minY + 45}, kTextSize - 2);
    state.status->alpha = 0.5;

    state.scroll = newScrollView(parent, {.x = screen::centerX,
                                          .y = screen::centerY,
                                          .width = screen::width,
                                          .height = screen::height - 2 * kBarHeight,
                                          .friction = 0.5});
    // The new scroll view is empty, so the cursor goes back to its top.
    state.y = 0;
    addBar(parent, screen::maxY - kBottomBarHeight, kBottomBarHeight, {0.048, 0.048, 0.082});
    state.prompt = addText(parent, kTextTapPrompt, {screen::centerX, screen::maxY - 57}, 14, Align::center);
    state.prompt->setFillColor({1, 0.3, 0});
    state.prompt->alpha = 0;

    // Leaving an automatic chat returns to the game, while leaving one picked from the list closes
    // the phone and opens it again on the list.
    const auto leave = [automatic] {
        free();
        // `realapri` only asks whether there is an event, so an empty one is enough to choose the
        // list.
        static const TouchEvent kBackToList;
        if (!automatic) realapri(&kBackToList, nullptr);
    };
    state.exit = createCoolButtonMenu(automatic ? kTextLeaveAutomatic : kTextBack, leave, screen::maxX - 120,
                                      screen::minY + 30, parent, kExitWidth);
    // Invisible until `showExit`: at once for a history, after the first tap for paced messages.
    state.exit->alpha = 0;
    // This chat is built by a timer, after `realapri` has set its own back action, so it replaces
    // that one. For an automatic chat `realapri` sets its action afterwards.
    if (!automatic) util::state().backAction = leave;

    // Lies over the whole screen and listens for taps without being seen. Its handler always
    // returns false, which leaves the touch to what is below.
    const Ref<Shape> catcher =
        newRect(parent, screen::centerX, screen::centerY, screen::width, screen::height);
    catcher->isVisible = false;
    catcher->isHitTestable = true;
    // On the touch's start: a tap while the last bubble still scrolls into view would not count as one.
    catcher->onTouch.add([](const TouchEvent& event) {
        if (event.phase != TouchPhase::began) return false;
        Phone& now = phone();
        // The prompt fades in after a second, so earlier taps cannot skip the first message
        // unread.
        if (now.prompt && now.prompt->alpha >= 1 && now.nextMex) {
            // Copied because the action may clear `nextMex` while it runs, which would destroy the
            // function being executed.
            const Action next = now.nextMex;
            next();
        }
        return false;
    });
}

void chatList(Group* parent) {
    addBar(parent, screen::minY, kBarHeight, {0.098, 0.058, 0.092});
    const Ref<Text> title =
        addText(parent, std::string(kAppTitle), {screen::minX + 50, screen::minY + 30}, kTextSize);
    title->anchorY = 0.5;
    title->setScale(2);
    title->anchorX = 0;
    const Ref<MenuButton> exit = createCoolButtonMenu(
        kTextClose, [] { free(); }, screen::maxX - 120, screen::minY + 30, parent, kExitWidth);

    const Ref<ScrollView> list =
        newScrollView(parent, {.x = screen::centerX,
                               .y = screen::minY + kBarHeight + (screen::height - kBarHeight) / 2,
                               .width = screen::width,
                               .height = screen::height - kBarHeight,
                               .friction = 0.5});
    const bool rtl = isRightToLeft();
    // One flag for all rows, so a second tap, on the same row or another, cannot open two chats.
    auto tapped = std::make_shared<bool>(false);
    // Rows are placed by their centre: 35, 109, 183 and so on.
    double y = kRowHeight / 2;
    for (const char initial : ordineChat()) {
        // `ordineChat` returns known initials only, so the lookup cannot give null.
        const ChatRow& row = *chatRow(std::string_view(&initial, 1));
        // The group chat is never online, so its row always has the dark look.
        const bool offline = !isOnline(row.img);
        const Ref<Group> line = newGroup(list->content(), 0, y);
        const Ref<Shape> band = newRect(line.get(), screen::width / 2, 0, screen::width, kRowHeight);
        band->setFillColor(offline ? Color{0.052, 0.012, 0.03152} : Color{0.15, 0.05, 0.07});
        const double iconX = rtl ? screen::width - 50 : 50;
        const Ref<SmartSprite> icon = newSmartSprite("chatIcon.png", row.img, line.get(), iconX, 14);
        if (offline) icon->setFillColorGrp({0.2, 0.2, 0.2});
        const Align align = rtl ? Align::right : Align::left;
        const double textX = rtl ? iconX - 40 : iconX + 40;
        // An offline row lifts the title to make room for a second line.
        addText(line.get(), row.titolo, {textX, offline ? -18.0 : -9.0}, kTextSize, align)
            ->setFillColor(personaggi::getColor(row.img));
        if (offline)
            addText(line.get(), kTextUnreachable, {textX, 2}, 14, align)->setFillColor({0.5, 0.5, 0.5});
        createButton(
            band,
            [tapped, &row, exit] {
                if (std::exchange(*tapped, true)) return;
                Phone& now = phone();
                // Set before the messages are laid out, as the avatars, the picture offset and the
                // sounds depend on it.
                now.isGruppo = row.iniziale == 'G';
                // Taken away again by `accodaMessaggi`, which runs even for an empty history.
                showLoading();
                exit->isVisible = false;
                const int opening = now.opening;
                util::makeTimer(kRowDelay, [opening, &row] {
                    if (!stillOpen(opening)) return;
                    chatScreen(row, false);
                    riempiChat(row);
                });
            },
            true, list.get());
        y += kRowGap;
    }
}

/// What every phone screen starts with.
void cornice() {
    Phone& state = phone();
    Level& scene = level();
    state.skippabile = false;
    state.y = 0;
    // Makes the timers of earlier openings void.
    ++state.opening;
    // `free` resumes the game, so every opening needs its closing.
    scene.pauseGame();
    state.screen = newGroup(scene.grpTop);
    disableTapping(state.screen.get());
    // Must be taken before `realapri` puts its own action there, or `free` would restore the
    // phone's.
    state.savedBack = util::state().backAction;
}

void apriAutomatica() {
    Phone& state = phone();
    const Progress& progress = gameProgress::progress();
    const std::string key = chiaveAutomatica(progress.currScn, progress.currLvl);
    const Conversazione* chat = conversazione(key);
    if (!chat) return;
    const ChatRow& row = *chatRow(chat->chatId);
    state.skippabile = true;
    state.isGruppo = row.iniziale == 'G';
    // Counted as seen from the opening on: a chat left halfway does not open by itself again.
    gameProgress::progress().chats[key] = 1;
    gameProgress::save();
    chatScreen(row, true);
    accodaMessaggi({chat->from, chat->to}, false);
    vibra(Vibration::notification);
}

}  // namespace

std::string chiaveAutomatica(int scn, int lvl) {
    // Chapter 1, level 12 gives "_1_12", the form of the automatic keys in the conversation table.
    return concat("_", scn, "_", lvl);
}

bool hasChatNonVista(int scn, int lvl) {
    // True when the level has a chat, the progress does not hold it yet, and the level is the
    // player's own.
    const std::string key = chiaveAutomatica(scn, lvl);
    return conversazione(key) && !gameProgress::progress().chats.contains(key) &&
           gameProgress::isOwnLevel(scn, lvl);
}

void apri(const TouchEvent* bottone, Node* icona, Action poi) {
    Phone& state = phone();
    // Busy lasts from here to `free`, icon animation included. A second request opens nothing, but
    // its `poi` still runs, so its caller is not left waiting.
    if (state.busy) {
        if (poi) poi();
        return;
    }
    risorse::free2();
    if (!bottone) {
        const Progress& progress = gameProgress::progress();
        // Without a button the call is for an automatic chat. With none unseen, the caller goes on
        // at once and the phone does not become busy.
        if (!hasChatNonVista(progress.currScn, progress.currLvl)) {
            if (poi) poi();
            return;
        }
        soundMng::effetto("sms").play();
    }
    // Stored only after the early returns, which run `poi` themselves; from here on it is up to
    // `free`.
    state.poi = std::move(poi);
    if (!icona && bottone) icona = bottone->target;
    state.busy = true;
    state.iconaTel = icona;
    const bool withTap = bottone != nullptr;
    if (!icona) return realapri(withTap ? bottone : nullptr, nullptr);
    // Holds the icon through the 750 ms of animation. The event is copied below for the same
    // reason, as the caller's pointer may not last that long.
    const Ref<Node> icon = icona;
    const TouchEvent tap = bottone ? *bottone : TouchEvent{};
    transitions::cancel(icon.get());
    transition(icon.get(), {.x = screen::centerX, .y = screen::centerY, .time = kIconToCentre},
               [icon, tap, withTap] {
                   // Grows from the icon's present scale: 0.5 becomes 5, fading out meanwhile.
                   transition(icon.get(), {.scale = icon->xScale * 10, .alpha = 0, .time = kIconGrow},
                              [icon, tap, withTap] {
                                  // The level may have closed during the animation, and the
                                  // phone's state must not be asked for without one.
                                  if (currentLevel() && !currentLevel()->isClosed() && phone().busy)
                                      realapri(withTap ? &tap : nullptr, icon.get());
                              });
               });
}

void realapri(const TouchEvent* bottone, Node* icona) {
    Phone& state = phone();
    state.busy = true;
    // Without an icon, the one stored by `apri` is kept.
    if (icona) state.iconaTel = icona;
    cornice();
    if (bottone)
        chatList(state.screen.get());
    else
        apriAutomatica();
    // Comes after `cornice`, which has saved the previous action.
    util::state().backAction = [] { free(); };
}

void free() {
    Level* scene = currentLevel();
    if (!scene || scene->isClosed()) return;
    Phone& state = phone();
    // A second call, or one during the icon animation, finds no screen and changes nothing.
    if (!state.screen) return;
    util::state().backAction = state.savedBack;
    state.isGruppo = false;
    scene->resumeGame();
    state.screen->remove();
    state.screen = nullptr;
    state.scroll = nullptr;
    state.exit = nullptr;
    state.prompt = state.status = nullptr;
    state.options.clear();
    // With the references dropped, functions that test `screen`, `prompt` or `panel` find null and
    // leave early.
    state.panel = nullptr;
    state.nextMex = nullptr;
    state.busy = false;
    // The emergency alarm of the first night's chat belongs to the phone: it does not follow the hero round.
    stopAlarm();
    hideLoading();
    // The opening animation leaves the icon enlarged and invisible in the middle of the screen;
    // the hook is handed that same icon.
    if (state.resetta && state.iconaTel) state.resetta(state.iconaTel.get());
    // Last, with the phone fully closed, and taken out before it runs: it may open the phone again
    // and store a new `poi` without losing it.
    if (const Action poi = std::exchange(state.poi, nullptr)) poi();
}

bool isShowing() {
    // False during the icon animation, when there is no screen yet; `isBusy` is already true then.
    const Level* scene = currentLevel();
    return scene && !scene->isClosed() && phone().screen != nullptr;
}

bool isBusy() {
    const Level* scene = currentLevel();
    return scene && !scene->isClosed() && phone().busy;
}

void vaiOnline() {
    // Has no effect while no chat is on screen, because there is no status text to change.
    setStatus(kTextOnline);
}

void vaiOffline() {
    setStatus(kTextOffline);
}

bool& isShowed() {
    // A reference, so the caller can set the flag too; `free` leaves it as it is.
    return phone().isShowed;
}

void setResetta(Hook<void(Node*)> resetta) {
    // Stays set across closings and is called by each `free` that has an icon.
    phone().resetta = std::move(resetta);
}

}  // namespace mirefall::telefono
