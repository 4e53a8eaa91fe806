/*
 * Builds a scrolling list with one panel per collectable, adding them one at a time on a short
 * timer so that the list opens before it is full. The mark in `progress.rari` decides how a panel
 * looks: no mark gives a black silhouette, 1 gives the picture beside a claimable pack, and
 * another value gives the plain picture. Figures then cycle through their poses on timers of their
 * own. These timers call back into the overlay, so both ways out of it, `close` and `dispose`,
 * cancel them first.
 */
#include "screens/collection.h"

#include "base/base.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/platform.h"
#include "screens/page.h"
#include "ui/ui.h"
#include "weapons/armeria.h"

namespace mirefall::collezionabili {
namespace {

constexpr int kTitleText = 610, kClaimText = 905;
constexpr double kListWidth = 400, kPanelHeight = 220, kItemLift = 100, kFigureLift = 10;
constexpr double kClaimX = 70, kAmmoX = 250;
constexpr Millis kBuildStep = 50ms, kPoseTime = 1000ms;
/// Zevoz changes once this level of chapter 2 has a star.
constexpr int kZevozChapter = 2, kZevozLevel = 19;

struct Friend {
    std::string_view letter, sheet;
};
// The letter makes the key of the friend's mark: "S" is looked up as "RS". The numbered objects
// have keys such as "R1", so the two kinds cannot collide.
constexpr Friend kFriends[] = {{"S", "chr_raroruza.png"}, {"R", "chr_zevoz.png"}, {"L", "chr_larsen.png"},
                               {"N", "chr_nadia.png"},    {"A", "chr_ashok.png"}, {"D", "chr_damon.png"}};

class Collection : public Overlay {
public:
    Collection() : elements_(elements()) {
        addPageBackdrop(this, {.path = "lib/img/scenes/menu/foglio.png", .scale = 5, .drop = 50}, 0.85);
        addPageTitle(this, kTitleText);
        addPageExit(this);
        list_ = newScrollView(this, {.x = screen::centerX,
                                     .y = screen::centerY,
                                     .width = kListWidth,
                                     .height = screen::height - 200,
                                     .friction = 0.5});
        addScrollHints(this, list_);
        // The timer counts from 1 and runs once per element, so `elements_` must be filled before
        // it is made and keep its size afterwards.
        building_ = util::makeTimer(
            kBuildStep, [this](TimerEvent event) { build(event.count); }, static_cast<int>(elements_.size()));
    }

    void close() override {
        gameProgress::save();
        stop();
        Overlay::close();
    }

protected:
    // Covers an overlay that is removed without `close`. Cancelling twice is expected, as a normal
    // closing passes through `stop` in both places.
    void dispose() override {
        stop();
        Overlay::dispose();
    }

private:
    // Shared by the timer and the end-of-attack callback of one figure, so that `next` carries
    // over from one to the other.
    struct Pose {
        Ref<SmartSprite> figure;
        std::vector<std::string> sequences;
        std::size_t next = 0;
    };

    void stop() {
        building_.cancel();
        for (Timer& timer : posing_) timer.cancel();
    }

    // Builds panel `i`, counted from 1, in the strip that ends at `kPanelHeight * i`: panel 1
    // covers 0 to 220 with its centre at 110, and panel 2 covers 220 to 440.
    void build(int i) {
        const Element& element = elements_[i - 1];
        const double bottom = kPanelHeight * i;
        const Ref<Shape> panel =
            newRect(list_->content(), kListWidth / 2, bottom - kPanelHeight / 2, kListWidth, kPanelHeight);
        panel->setGradient({.from = Color::grey(0.1).withAlpha(0.5), .to = Color::grey(0.18).withAlpha(0.5)});

        const std::optional<int> mark = markOf(element);
        Ref<Node> picture;
        // An element has either a sheet or an image. One with a sheet also needs at least one
        // sequence, since `front()` is taken here and `nextPose` divides by their number.
        if (element.sheet.empty()) {
            picture = createNewImage(element.image, kListWidth / 2, bottom - kItemLift, list_->content());
        } else {
            const Ref<SmartSprite> figure =
                newSmartSprite(element.sheet, element.sequences.front(), list_->content(), kListWidth / 2,
                               bottom - kFigureLift);
            // The slot must exist before `pose` writes its timer there. Slots are passed on by
            // index because a later `push_back` may move the timers in memory.
            posing_.push_back({});
            pose(std::make_shared<Pose>(Pose{figure, element.sequences}), posing_.size() - 1);
            picture = figure;
        }
        // Anchored at its lower edge, the picture stands on its y: an object 100 above the panel's
        // bottom, a figure 10 above it.
        picture->anchorY = 1;
        picture->setScale(2);
        if (!mark) setFillColor(picture, kBlack);
        // An absent mark never equals 1, so an object not yet found gets no claim.
        if (mark == 1) offerClaim(element, picture, bottom);
        // The scrollable height grows with each panel, so the player can scroll only as far as the
        // list has been built.
        list_->setScrollSize(kListWidth, bottom);
    }

    /// Plays the next pose a second from now.
    void pose(std::shared_ptr<Pose> pose, std::size_t slot) {
        posing_[slot] = util::makeTimer(kPoseTime, [this, pose, slot](TimerEvent) { nextPose(pose, slot); });
    }

    /// An attack plays to its end, and the pose after it follows at once.
    void nextPose(const std::shared_ptr<Pose>& pose, std::size_t slot) {
        // Wraps round: with three sequences the index runs 0, 1, 2, 0. With a single one it stays
        // at 0, and the same pose is played again each second.
        pose->next = (pose->next + 1) % pose->sequences.size();
        const std::string& name = pose->sequences[pose->next];
        // A sheet without this sequence ends the cycle here, as no new timer is set, and the
        // figure keeps what it was playing.
        if (!pose->figure->isSeq(name)) return;
        // Matches both "attacca" and "attaccaDes", the poses that hand over when they finish
        // instead of after a second.
        if (name.find("attac") == std::string::npos) {
            pose->figure->play(name);
            return this->pose(pose, slot);
        }
        // The sprite makes this call, not a timer, so `stop` cannot cancel it. The check on
        // closing keeps it from starting a new timer after `stop`.
        pose->figure->play(name, [this, pose, slot] {
            if (!isClosing()) nextPose(pose, slot);
        });
    }

    static std::optional<int> markOf(const Element& element) {
        const ByName<int>& rari = gameProgress::progress().rari;
        const auto found = rari.find(element.key);
        return found == rari.end() ? std::nullopt : std::optional(found->second);
    }

    // Moves the picture to the left and puts a pack of ammunition and a claim button on the right.
    // When `armeria` has no gun to give, the panel stays as it is and the mark stays 1, so the
    // claim can be offered at another opening.
    void offerClaim(const Element& element, Ref<Node> picture, double bottom) {
        const GunSpec* gun = armeria::getRandomAmmoTipeMaxAmmo();
        if (!gun) return;
        picture->setX(kClaimX);
        const Ref<Shape> ammo =
            createNewImage(concat("lib/img/scenes/menu/risorse/", gun->imgAmmo, "Big.png"), kAmmoX,
                           bottom - kPanelHeight / 2 - 20, list_->content());
        ammo->setScale(2);
        const Ref<MenuButton> claim = createCoolButtonMenu(
            kClaimText, {}, kAmmoX, bottom - kPanelHeight / 2 + 50, list_->content(), 200);
        abilitaBottone(claim);
        bottoneGiallo(claim);
        // The gun is chosen when the panel is built and captured here, so the pack on show is the
        // one granted. The key is copied because the callback runs long after `build` has
        // returned.
        createButton(
            claim->bg,
            [key = element.key, gun, picture, ammo, claim](const TouchEvent&) {
                claim->isVisible = ammo->isVisible = false;
                picture->setX(kListWidth / 2);
                setFillColor(picture, Color{1, 0, 0});
                colorTransition(picture, {.r = 1, .g = 1, .b = 1, .time = 1500ms});
                soundMng::effetto("ammo").play();
                Progress& p = gameProgress::progress();
                p.armi[std::string(gun->tipoArma)] += gun->capienza;
                // Mark 2 means redeemed: the object stays in colour, and later openings no longer
                // offer its pack. It is saved together with the ammunition, so that one is not
                // stored without the other.
                p.rari[key] = 2;
                gameProgress::save();
            },
            false, list_);
    }

    std::vector<Element> elements_;
    Ref<ScrollView> list_;
    Timer building_;
    std::vector<Timer> posing_;
};

}  // namespace

// Worked out anew at each call, so Zevoz's sequences match the progress at that moment. A level
// without a record counts as 0 stars.
std::vector<Element> elements() {
    std::vector<Element> list;
    const bool isZevozChanged = gameProgress::getLvl(kZevozChapter, kZevozLevel).value_or(0) >= 1;
    for (const Friend& entry : kFriends) {
        Element element{.key = concat("R", entry.letter), .sheet = std::string(entry.sheet)};
        if (entry.letter != "R")
            element.sequences = {"stay", "run", "attacca"};
        else if (isZevozChanged)
            element.sequences = {"stayDes", "runDes", "attaccaDes"};
        else
            element.sequences = {"stay"};
        list.push_back(std::move(element));
    }
    for (int n = 1; n <= util::rari; ++n)
        list.push_back({.key = concat("R", n), .image = concat("lib/img/oggetti/rari/", n, ".png")});
    return list;
}

Ref<Overlay> show() {
    Ref<Overlay> overlay = newNode<Collection>(nullptr);
    overlay->slideIn();
    return overlay;
}

}  // namespace mirefall::collezionabili
