/*
 * Shows four rankings in one scrolling list, with a tab button for each. The constructor lays out
 * the screen, requests the rankings and leaves the no-answer text standing until a usable answer
 * is stored in rankings_. From then on pick changes tabs: drawList rebuilds the rows, and
 * makeCurrent restyles the buttons, icon and title. A player without a key is slotted into a list
 * by local score, and that own row offers an account in place of rank and figures. The index into
 * kTabs ties all per-tab data together.
 */
#include "screens/charts.h"

#include <array>
#include <set>

#include "base/assets/bundleReader.h"
#include "base/base.h"
#include "figures/hero/heroLook.h"
#include "media/images/animations.h"
#include "platform/core/random.h"
#include "platform/platform.h"
#include "screens/account.h"
#include "ui/ui.h"

namespace mirefall::charts {

using tambAPI::ChartRow;

// Expects the rows from highest to lowest. The comparison is strict, so a tie goes below its
// equals: 70 among 90, 70, 70, 50 gives place 3. An empty list, or a score not above the last one,
// gives no place.
std::optional<std::size_t> ownRowPlace(const std::vector<ChartRow>& rows, double score) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].punteggio < score) return i;
    return std::nullopt;
}

// Anything but exactly two ASCII letters, an empty country included, gives no flag.
std::optional<std::string> flagPath(std::string_view country) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (country.size() != 2 || !std::ranges::all_of(country, isLetter)) return std::nullopt;
    std::string code(country);
    // Setting bit 0x20 turns an upper-case ASCII letter into lower case and leaves a lower-case
    // one alone, so "IT" and "it" give the same file. It holds for letters alone, hence the check
    // before it.
    for (char& c : code) c = static_cast<char>(c | 0x20);
    return concat("lib/img/flags/", code, ".png");
}

// Picks the parts by position, as in YYYY-MM-DD, and gives MM/DD/YYYY or DD/MM/YYYY. The
// separators are not checked and anything after the tenth character is dropped. A shorter string,
// the empty one included, comes back unchanged.
std::string formatDay(std::string_view date, bool usa) {
    if (date.size() < 10) return std::string(date);
    const std::string_view year = date.substr(0, 4), month = date.substr(5, 2), day = date.substr(8, 2);
    return usa ? concat(month, "/", day, "/", year) : concat(day, "/", month, "/", year);
}

namespace {

struct Tab {
    // Finds the list in the answer and also chooses the player's own figure in localScore, so both
    // must know the same words.
    std::string_view key;
    int text;
    std::string_view icon;
};
constexpr std::array<Tab, 4> kTabs{{{"exp", 11, "iconaExp.png"},
                                    {"kills", 12, "iconaZombi.png"},
                                    {"saves", 37, "iconaCuore.png"},
                                    {"time", 38, "iconaTime.png"}}};
// The menu button's own text names the screen: 35 is taken by the skins.
constexpr int kTitleText = 10, kNoAnswerText = 79, kCloseText = 50;
constexpr int kAccountText = 84;
constexpr int kCompletedText = 47, kSurvivalText = 5, kCreatedText = 200005, kLastSeenText = 200006;
constexpr double kRowHeight = 68, kRowStep = 70, kTabWidth = 180;
constexpr Color kNameColour{0.85, 0.75, 0.7};
// The first three ranks have a colour each, and the fourth entry serves every rank from 4 on.
constexpr std::array<Color, 4> kRankColours{
    {{1, 0.75, 0.2}, {0.75, 0.78, 0.78}, {0.5, 0.25, 0}, {0.25, 0.25, 0.25}}};

/// A line that starts at `x`.
Ref<OutlinedText> leftText(Group* grp, const Wording& text, double x, double y, double size, double width = 0,
                           double height = 0) {
    Ref<OutlinedText> label = createOutlinedText(grp, text, x, y, size, width, height, Align::left);
    label->testo->anchorX = 0;
    return label;
}

double localScore(std::string_view key) {
    const Progress& progress = gameProgress::progress();
    if (key == "exp") return progress.exp;
    if (key == "kills") return progress.kills;
    if (key == "saves") return progress.saves;
    // Any key but the three above gives the time, so a new tab needs its own line here.
    return progress.time;
}

ChartRow localRow(std::string_view key) {
    const Progress& progress = gameProgress::progress();
    // The values go in by position and must follow the order of ChartRow's fields. The two empty
    // ones do no harm, because drawRow leaves out the dates on the own row.
    return {gameProgress::personaggio(),
            progress.nick,
            progress.c,
            progress.perc,
            progress.sop,
            progress.stelle,
            {},
            {},
            localScore(key)};
}

class Charts : public Overlay {
public:
    Charts() {
        using screen::centerX, screen::centerY, screen::minX, screen::maxX, screen::minY;
        constexpr double width = screen::width, height = screen::height;
        const Ref<Picture> bg = createNewImage("lib/img/scenes/menu/bgPopup.png", centerX, centerY, this);
        bg->setSize(width, height);
        bg->setFillColor(Color::grey(0.5));
        const Ref<Shape> fog = newRect(this, centerX, centerY, width + 200, width + 200);
        // The repeat mode is a shared default, so it goes back to clamp as soon as the fog has its
        // paint.
        textures::setDefaultWrap(Wrap::repeat);
        assets().imagePaint(fog.get(), util::getImagePath("oggetti/nebbione"));
        textures::setDefaultWrap(Wrap::clamp);
        fog->fill.setEffect("filter.swirl");
        fog->fill.setEffectParameter("intensity", 0);
        transitionEffect(fog.get(), "intensity", 0.1,
                         {.time = 20000ms, .easing = Easing::continuousLoop, .iterations = kForever});

        listWidth_ = width - 300;
        const double listHeight = height - 100;
        // The list's right edge stands at maxX - 260. The buttons, 180 wide around maxX - 130,
        // begin at maxX - 220, which leaves 40 between them.
        listX_ = maxX - 260 - listWidth_ / 2;
        const double listY = centerY + 20;
        const Ref<Picture> page = createNewImage("lib/img/scenes/menu/popupBg4.png", listX_, centerY, this);
        page->setSize(listWidth_ + 50, height - 20);
        page->setFillColor(Color::grey(0.5));
        ordaMani(this);

        list_ = newScrollView(
            this, {.x = listX_, .y = listY, .width = listWidth_, .height = listHeight, .friction = 0.5});
        listTop_ = listY - listHeight / 2;

        title_ = leftText(this, kTitleText, minX + 20, minY + 20, 20);
        // All four icons share one spot, and makeCurrent shows the one that belongs to the current
        // tab.
        for (const Tab& tab : kTabs) {
            const Ref<SmartSprite> icon = newSmartSprite(tab.icon, {}, this, minX + 60, minY + 80);
            icon->setScale(2);
            icon->isVisible = false;
            icons_.push_back(icon);
        }
        // y lives on after the loop, so the close button takes the fifth place in the column, 240
        // below the first tab.
        double y = listTop_ + 25;
        for (std::size_t i = 0; i < kTabs.size(); ++i, y += 60)
            tabs_.push_back(createCoolButtonMenu(
                kTabs[i].text, [this, i] { pick(i); }, maxX - 130, y, this, kTabWidth));
        createCoolButtonMenu(
            kCloseText, [this] { close(); }, maxX - 130, y, this, kTabWidth);

        // Visible from the start and hidden by a usable answer, so a failed request needs no step
        // of its own.
        noAnswer_ = createOutlinedText(this, kNoAnswerText, listX_, listY, 16, listWidth_ - 40);

        showLoading();
        // The callback works on members through `this`, so it is wrapped by alive_ instead of
        // being passed bare.
        tambAPI::getCharts(alive_.guard([this](const std::optional<tambAPI::Charts>& answer) {
            // Comes before the check so that the loading sign also goes away when the answer is
            // missing or empty.
            hideLoading();
            // An answer without the rankings reads as four empty lists.
            if (!answer || std::ranges::all_of(*answer, [](const auto& tab) { return tab.second.empty(); }))
                return;
            rankings_ = *answer;
            noAnswer_->isVisible = false;
            drawList(0);
            makeCurrent(0);
        }));
    }

private:
    void pick(std::size_t tab) {
        // Without an answer the tabs do nothing, and touching the current tab does not rebuild its
        // list.
        if (!rankings_ || current_ == tab) return;
        drawList(tab);
        makeCurrent(tab);
    }

    void makeCurrent(std::size_t tab) {
        current_ = tab;
        for (std::size_t i = 0; i < kTabs.size(); ++i) {
            icons_[i]->isVisible = i == tab;
            MenuButton& button = *tabs_[i];
            if (i == tab) {
                button.bg->setGradient({{0.23, 0, 0, 0.75}, {0.41, 0, 0, 0.75}, GradientDirection::up});
                animations::glint(button.testo->testo.get(), {.size = 0.5, .speed = 2, .alpha = 1});
            } else {
                button.bg->setGradient({kBlack.withAlpha(0.75), kBlack.withAlpha(0.75)});
                // Takes away the glint that the button got while it was current; otherwise every
                // tab visited would keep shining.
                button.testo->testo->fill.clearEffect();
            }
        }
        title_->setText(concat(txtMng::getStory(kTitleText), " - ", txtMng::getStory(kTabs[tab].text)));
    }

    void drawList(std::size_t tab) {
        // Walks over a copy of the children, because remove changes the very list being walked.
        for (const Ref<Node>& child : std::vector(list_->content()->children())) child->remove();
        list_->scrollTo({0, 0}, 0ms);
        if (!rankings_) return;
        const auto found = rankings_->find(std::string(kTabs[tab].key));
        if (found == rankings_->end()) return;
        // A reference into rankings_, so the own row inserted below stays there when the player
        // comes back to this tab.
        std::vector<ChartRow>& rows = found->second;
        // ownInserted_ keeps the row from going in twice. If the score earned no place, nothing is
        // noted and the next drawing tries again.
        if (tambAPI::chiave().empty() && !ownInserted_.contains(tab)) {
            const ChartRow own = localRow(kTabs[tab].key);
            if (const auto place = ownRowPlace(rows, own.punteggio)) {
                // The rows below move down by one: with place 2 the own row is third, and the
                // former third shows #4.
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(*place), own);
                ownInserted_[tab] = *place;
            }
        }
        const auto own = ownInserted_.find(tab);
        for (std::size_t i = 0; i < rows.size(); ++i)
            drawRow(rows[i], static_cast<int>(i + 1), kTabs[tab].text,
                    own != ownInserted_.end() && own->second == i);
        // Row n has its centre at 70n - 20 and ends at 70n + 14, so the extra 20 leaves a little
        // room below the last one.
        list_->setScrollSize(listWidth_, kRowStep * static_cast<double>(rows.size()) + 20);
        addMarkers();
    }

    /// Two wheels at the list's edges bob a moment to say that it scrolls, and fade.
    void addMarkers() {
        // Half the list's height, which the constructor sets to the screen's height less 100; the
        // two must change together.
        const double halfHeight = screen::height / 2 - 50;
        for (const double side : {-1.0, 1.0}) {
            const Ref<Picture> marker = createNewImage("lib/img/scenes/menu/pezzoRuota.png", listX_,
                                                       listTop_ + halfHeight + side * halfHeight, this);
            if (side > 0) marker->yScale = -1;
            // The minus sign turns both movements inwards: the upper wheel goes down 20 and the
            // lower one up 20. They belong to the screen, not to the list, so they do not scroll.
            const Transition bob = transition(marker.get(), {.y = marker->y() - 20 * side,
                                                             .time = 500ms,
                                                             .easing = Easing::continuousLoop,
                                                             .iterations = kForever});
            transitionAndRemove(marker.get(), {.alpha = 0, .time = 1000ms, .delay = 1000ms});
            (void)bob;
        }
    }

    // Positions are in the list's own content, starting at 0. The rank counts from 1, as it fixes
    // both the height at which the row stands and its colour.
    void drawRow(const ChartRow& row, int rank, int tabText, bool isOwn) {
        Group* content = list_->content();
        const double cx = listWidth_ / 2, cy = kRowStep * rank - 20, w = listWidth_ - 10;
        const double left = cx - w / 2, right = cx + w / 2;
        const Ref<Group> grp = newGroup(content);

        const int splash = randomInt(1, 3);
        const Ref<Picture> blood = createNewImage(concat("lib/img/oggetti/sangue", splash, ".png"),
                                                  left + 50 * randomInt(0, 6) + 40, cy, grp);
        blood->setScale(splash == 1 ? 0.25 : 0.5);
        const Ref<Shape> box = newRoundedRect(grp, cx, cy, w, kRowHeight, 5);
        // Rank 1 takes index 0, and rank 7 is cut to 4 and takes index 3.
        box->setFillColor(kRankColours[static_cast<std::size_t>(std::min(rank, 4) - 1)].withAlpha(1));
        if (isOwn) box->setStroke({1, 0.8, 0}, 2);

        const double px = left + 55;
        const Ref<Shape> backing = newRect(grp, px, cy, 90, 60);
        backing->setGradient({{0.525, 0.325, 0.3192}, {0.2318, 0.27318, 0.3152}, GradientDirection::down});
        backing->setStroke(kBlack, 2);
        // The container cuts off what lies outside 90 by 60. The same figure is drawn twice in it,
        // large and set low so that part of it is cut, and small beside it.
        const Ref<Container> frame = newContainer(grp, 90, 60);
        frame->setPosition(px, cy);
        const Ref<SmartSprite> close = personaggi::generaPersonaggio(row.aspetto_personaggio, frame.get());
        close->setScale(2);
        close->setPosition(-20, 90);
        const Ref<SmartSprite> whole = personaggi::generaPersonaggio(row.aspetto_personaggio, frame.get());
        whole->setScale(0.5);
        whole->setPosition(30, 25);
        // A well-formed code may still have no picture, so the file is looked for too. At 10 by 7
        // the flag sits flush in the frame's upper right corner.
        if (const auto flag = flagPath(row.country); flag && assets().exists(*flag))
            createNewImage(*flag, px + 45 - 5, cy - 30 + 3.5, grp)->setSize(10, 7);

        // Labels hang from their top edge: three lines of 16 and the four of the stats stand inside the row.
        const double tx = px + 55;
        const Ref<OutlinedText> name = leftText(grp, row.nome_personaggio, tx, cy - 30, 16, 170, 20);
        name->setFillColor(kNameColour);
        leftText(grp, concat(txtMng::getStory(tabText), ": ", row.punteggio), tx, cy - 10, 16);
        createNewImage("lib/img/scenes/menu/stella.png", tx + 6, cy + 18, grp);
        leftText(grp, concat(row.stelle), tx + 16, cy + 10, 16);
        // The own row ends here, with the button standing where other rows have rank and figures.
        if (isOwn) {
            const Ref<MenuButton> account = createCoolButtonMenu(
                kAccountText, [this] { openAccount(); }, right - 25 - kTabWidth / 2, cy, grp, kTabWidth);
            account->button->scrollView = list_;
            return;
        }
        const Ref<OutlinedText> rankLabel =
            createOutlinedText(grp, concat("#", rank), right - 25, cy - 8, 16, 0, 0, Align::center);
        rankLabel->setFillColor(kNameColour);

        // The date order follows the country of the player who is looking, not that of the row.
        const bool usa = gameProgress::progress().c == "US";
        const std::array<std::pair<int, std::string>, 4> stats{{
            {kCompletedText, concat(row.storia, "%")},
            {kSurvivalText, concat(row.sopravvivenza)},
            {kCreatedText, formatDay(row.creazione, usa)},
            {kLastSeenText, formatDay(row.ultimo_accesso, usa)},
        }};
        // The labels are made at x 0 first, because the columns can be placed once the widest
        // label and the widest value are known.
        std::vector<Ref<OutlinedText>> labels, values;
        double widest = 0, widestValue = 0;
        for (std::size_t i = 0; i < stats.size(); ++i) {
            const double y = cy - 24 + 12 * static_cast<double>(i);
            labels.push_back(leftText(grp, concat(txtMng::getStory(stats[i].first), ": "), 0, y, 12));
            values.push_back(leftText(grp, stats[i].second, 0, y, 12));
            widest = std::max(widest, labels.back()->width());
            widestValue = std::max(widestValue, values.back()->width());
        }
        const bool rtl = txtMng::lang() == "AR";
        const double blockRight = right - 50;
        // With a right end at 500, labels 80 wide and values 60 wide, the labels start at 340 and
        // the values at 440. For Arabic the columns change sides: labels at 420, values at 340.
        const double labelX = rtl ? blockRight - widest : blockRight - widestValue - 20 - widest;
        const double valueX = rtl ? labelX - 20 - widestValue : labelX + widest + 20;
        for (std::size_t i = 0; i < stats.size(); ++i) {
            labels[i]->setX(labelX);
            values[i]->setX(valueX);
        }
    }

    /// The own row's way to an account, which opens in the place of this screen.
    void openAccount() {
        // The parent is taken before closeNow, while this screen still hangs in it, and the Ref
        // keeps the group alive. After closing, just this local is used, since the screen itself
        // may be gone.
        const Ref<Group> host(parent());
        closeNow();
        accountMng::show(host.get());
    }

    Lifetime alive_;
    // Empty until a usable answer arrives; pick and drawList both test it.
    std::optional<tambAPI::Charts> rankings_;
    std::map<std::size_t, std::size_t> ownInserted_;  ///< By tab: where its own row went.
    std::optional<std::size_t> current_;
    // Both lists run in the order of kTabs and are read with the same index.
    std::vector<Ref<SmartSprite>> icons_;
    std::vector<Ref<MenuButton>> tabs_;
    Ref<OutlinedText> title_, noAnswer_;
    Ref<ScrollView> list_;
    double listWidth_ = 0, listX_ = 0, listTop_ = 0;
};

}  // namespace

Ref<Overlay> show(Group* parent) {
    Ref<Overlay> overlay = newNode<Charts>(parent);
    return overlay;
}

}  // namespace mirefall::charts
