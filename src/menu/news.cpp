/*
 * Fetches the news and the lowest allowed version from the server, keeps both for the menu and
 * does the daily check-in. start() sends the requests; the news answer lands later in onNews(),
 * which stores it in menu.news, where open() reads it to fill the popup. The date of the last
 * news, the minimum version and the check-in mark live in the saved settings, so they carry over
 * to the next visit.
 */
#include "menu/news.h"

#include "base/base.h"
#include "base/server/tambAPI.h"
#include "base/text/txtMng.h"
#include "media/images/imgLoader.h"
#include "menu/menu.h"
#include "platform/input/scrollView.h"
#include "platform/time/clock.h"
#include "platform/time/transition.h"
#include "ui/popups/messagePopup.h"
#include "ui/popups/prompts.h"

namespace mirefall::news {
namespace {

constexpr int kHeadingText = 626, kCloseText = 49;
constexpr double kPopupScale = 1.5;
constexpr double kViewWidth = 240, kViewHeight = 120;
constexpr double kLineWidth = 220, kLineSize = 10, kLineGap = 5;

void onNews(Menu& menu, const std::optional<tambAPI::News>& answer) {
    // An empty answer is stored too: the icon is then hidden and open() returns at once.
    menu.news.answer = answer;
    if (menu.iconaNews) menu.iconaNews->isVisible = answer.has_value();
    if (!answer) return print("no news");
    Settings& settings = gameProgress::settings();
    bool changed = false;
    // The date is saved when the news arrives, not when it is read, so the same news does not
    // light the badge again on the next visit.
    if (settings.lastNews < answer->date) {
        if (menu.badgeNews) menu.badgeNews->isVisible = true;
        settings.lastNews = answer->date;
        changed = true;
    }
    // Any difference counts, not just a higher version, so the server can lower the minimum as
    // well.
    if (settings.minVersion != answer->minV) {
        settings.minVersion = answer->minV;
        changed = true;
    }
    // One save covers both changes, and an answer that brings nothing new writes nothing.
    if (changed) gameProgress::saveSettings();
    menu.news.eventiCheck = true;
    checkVersione();
}

void checkIn() {
    Settings& settings = gameProgress::settings();
    // With no mark yet, the local date and time become the first one and no request is sent; the
    // server is asked from the next call on.
    if (settings.udn.empty()) {
        settings.udn = formatDate("%c");
        gameProgress::saveSettings();
        return;
    }
    tambAPI::checkIn(settings.udn, [](const std::optional<tambAPI::CheckIn>& answer) {
        // A failed request or a day already counted leaves the mark and the prize untouched.
        if (!answer || !answer->newDay) return;
        // The settings are fetched afresh, as the answer arrives after checkIn() has returned.
        // Nothing of the menu is captured, so this callback does not depend on it.
        Settings& now = gameProgress::settings();
        now.premioDelGiorno.reset();
        now.udn = answer->udn;
        gameProgress::saveSettings();
    });
}

/// The lines in the player's language, or in English when it has none.
const std::vector<std::string>* linesFor(const tambAPI::News& news) {
    // The player's language is tried first, and an entry found there wins even if its list is
    // empty. The result points into the news passed in and is valid while that answer is kept.
    for (const std::string& code : {txtMng::lang(), std::string("EN")})
        if (const auto found = news.lines.find(code); found != news.lines.end()) return &found->second;
    return nullptr;
}

void addMarkers(Group* popup) {
    for (const auto& [y, flip] : {std::pair{-100.0, 1.0}, {50.0, -1.0}}) {
        const Ref<Node> marker = createNewImage("lib/img/scenes/menu/pezzoRuota.png", 0, y, popup);
        marker->setScale(1, flip);
        Transition bob = transition(
            marker, {.y = y + 20, .time = 500ms, .easing = Easing::continuousLoop, .iterations = kForever});
        // The bob repeats for ever, so it is cancelled by hand once the marker has faded: 2000 ms
        // of waiting and 1000 ms of fading, 3 seconds in all.
        transition(marker, {.alpha = 0, .time = 1000ms, .delay = 2000ms}, [bob]() mutable { bob.cancel(); });
    }
}

}  // namespace

void start(Menu& menu) {
    tambAPI::getNews(menu.news.lifetime.guard(
        [&menu](const std::optional<tambAPI::News>& answer) { onNews(menu, answer); }));
    // A minimum stored by an earlier answer is checked at once, without waiting for the server,
    // unless the server settings ask for it to be reset.
    if (!gameProgress::settings().minVersion.empty() && !gameProgress::serverSettings().resetMinV)
        checkVersione();
    checkIn();
}

void open(Menu& menu) {
    if (!menu.news.answer) return;
    if (menu.badgeNews) menu.badgeNews->isVisible = false;
    const Ref<MessagePopup> popup = createCoolPopup(menu.grpGUI, "", {}, kPopupScale);
    popup->exitBtn->testo->setText(kCloseText);
    createOutlinedText(popup.get(), kHeadingText, 0, -90, 10, kLineWidth);

    const Ref<ScrollView> list = newScrollView(
        popup.get(),
        {.x = 0, .y = -10, .width = kViewWidth, .height = kViewHeight, .friction = 0.5, .vertical = true});
    // Each line hangs below the one before it by its own height, so that a wrapped line keeps clear of the
    // one above, and the first of the top of the view.
    double bottom = 0;
    const std::vector<std::string>* lines = linesFor(*menu.news.answer);
    for (std::size_t index = 0; lines && index < lines->size(); ++index) {
        // The line is made at 0 and moved afterwards, since its height is known only once the text
        // is laid out.
        const Ref<OutlinedText> line =
            createOutlinedText(list->content(), (*lines)[index], kViewWidth / 2, 0, kLineSize, kLineWidth);
        line->setFillColor(kWhite);
        // With heights of 12 and 24, the first line gets bottom 12 and top 0, the second bottom 12
        // + 5 + 24 = 41 and top 17, which leaves the gap of 5.
        bottom += (index > 0 ? kLineGap : 0) + line->height();
        // Its place is its top edge.
        line->setY(bottom - line->height());
    }
    addMarkers(popup.get());
    list->scrollToBottom(500ms);
}

}  // namespace mirefall::news
