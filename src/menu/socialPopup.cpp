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

void apri(std::string_view page) {
    links::open(settingOf(page));
}

Ref<MessagePopup> show(Group* grp) {
    Ref<MessagePopup> popup = createCoolPopup(grp, kInviteText);
    popup->messaggio->translate(0, -kMessageLift);
    popup->exitBtn->setText(kBackText);
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        const std::string_view page = kPages[i];
        const Ref<Picture> icon =
            createNewImage(concat("lib/img/socials/", page, ".png"), kColumns[i % kColumns.size()],
                           kRows[i / kColumns.size()], popup);
        icon->setScale(kIconScale);
        icon->setFillColor(kIconTint);
        createButton(icon, [page] { apri(page); });
    }
    return popup;
}

}  // namespace mirefall::socialPopup
