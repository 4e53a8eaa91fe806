/*
 * Turns a short page name into the key of a setting, and uses that key both to test for an address
 * and to open it, so the check and the click look at the same setting. show fills a message popup
 * with an icon button for each page that passes the test and hands the popup back.
 */
#include "menu/socialPopup.h"

#include "base/base.h"
#include "media/images/imgLoader.h"
#include "screens/options/links.h"

namespace mirefall::socialPopup {
namespace {

constexpr int kInviteText = 40, kBackText = 50;
constexpr double kMessageLift = 50, kIconScale = 2;
constexpr Color kIconTint = Color::grey(0.85);
constexpr std::array<double, 3> kColumns{-60, 0, 60};
constexpr std::array<double, 2> kRows{-35, 25};

}  // namespace

std::string settingOf(std::string_view page) {
    return concat("linkSocial", util::firstUpper(page));
}

bool hasPage(std::string_view page) {
    return links::isSet(settingOf(page));
}

bool hasAnyPage() {
    return std::ranges::any_of(kPages, hasPage);
}

void apri(std::string_view page) {
    links::open(settingOf(page));
}

Ref<MessagePopup> show(Group* grp) {
    Ref<MessagePopup> popup = createCoolPopup(grp, kInviteText);
    popup->messaggio->translate(0, -kMessageLift);
    popup->exitBtn->setText(kBackText);
    // Only the pages that have an address, in their places from the first.
    std::size_t place = 0;
    for (const std::string_view page : kPages) {
        if (!hasPage(page)) continue;
        // place counts the icons shown, not the names passed: place % 3 picks the column and place
        // / 3 the row, so the fifth icon, place 4, stands at (0, 25). The grid holds six; a
        // seventh icon would index past kRows.
        const Ref<Picture> icon =
            createNewImage(concat("lib/img/socials/", page, ".png"), kColumns[place % kColumns.size()],
                           kRows[place / kColumns.size()], popup);
        ++place;
        icon->setScale(kIconScale);
        icon->setFillColor(kIconTint);
        createButton(icon, [page] { apri(page); });
    }
    return popup;
}

}  // namespace mirefall::socialPopup
