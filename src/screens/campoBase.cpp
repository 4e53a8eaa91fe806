/*
 * Runs the daily mission of a camp screen and pays a reward once the count reaches kGoal. The
 * overlay's constructor draws the scene, sorting glowing nodes and their effects into four
 * Elements, then adds the side panel, the hidden message panel and the icon. After that
 * rotateMission may name a new mission, and showState wakes the matching Element; it works on
 * nodes the drawing steps have made, so it comes last. Mission state lives in the saved settings,
 * not in the overlay. Touching a glowing part or its icon leads to tellMission, while the claim
 * button pays through claimReward, saves and closes.
 */
#include "screens/campoBase.h"

#include <algorithm>

#include "base/base.h"
#include "figures/hero/heroLook.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/platform.h"
#include "screens/collection.h"
#include "ui/ui.h"

namespace mirefall::campoBase {

// An unset newDay becomes now - kDay, so the difference is exactly kDay, the test does not return,
// and the first mission starts at once. The new start is `now` itself, not the old start plus a
// day, so days without a visit are not made up.
bool rotateMission(CampoBase& mission, std::int64_t now, int scn, int lvl) {
    if (!mission.newDay) mission.newDay = now - kDay;
    if (now - *mission.newDay < kDay) return false;
    mission.newDay = now;
    mission.done = false;
    // Walks the kinds in a ring: 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 gives 1. A starting value
    // of 0 also gives 1.
    mission.tipo = mission.tipo % 4 + 1;
    mission.scn = scn;
    mission.lvl = lvl;
    return true;
}

// Leaves done, tipo, scn and lvl to the next rotateMission, which goes through because newDay now
// lies a full day back. It neither checks gg nor saves anything; the caller sees to both.
void claimReward(Progress& progress, CampoBase& mission, std::int64_t now) {
    progress.exp += kRewardExp;
    progress.money += kRewardMoney;
    progress.bat += kRewardBat;
    mission.gg = 0;
    mission.newDay = now - kDay;
}

namespace {

constexpr int kExitText = 50, kCollectionText = 75, kClaimText = 905, kTitleText = 899, kCountText = 900;
/// The text that names each kind's mission.
constexpr std::array<int, 4> kMissionText{902, 901, 904, 903};
// kPeriod is longer than the two seconds an SOS label lives, so one label is gone before the next
// appears.
constexpr Millis kPeriod = 5000ms, kSlide = 250ms, kSoundFadeOut = 2000ms;
constexpr double kPanelWidth = 400, kBoxWidth = 240, kBoxHeight = 250;
constexpr double kPanelDrop = 50;   // The column's buttons, from the bottom.
constexpr double kButtonStep = 60;  // From one of them to the next up.
constexpr Color kBrown{0.45, 0.3, 0.15};

/// The top corners lean by `dx`, there and back in `time`, for ever.
void sway(Shape* shape, double dx, Millis time) {
    transitionCorners(
        shape, {.x1 = dx, .x4 = dx, .time = time, .easing = Easing::continuousLoop, .iterations = kForever});
}

/// Every picture of a node: itself, or the layers of a sprite.
std::vector<Shape*> surfaces(Node* node) {
    // A group is searched one level deep, so layers that are groups themselves are left out. A
    // node that is neither shape nor group gives an empty list, and the callers' loops then do
    // nothing.
    if (auto* shape = dynamic_cast<Shape*>(node)) return {shape};
    std::vector<Shape*> all;
    if (auto* grp = dynamic_cast<Group*>(node))
        for (const Ref<Node>& child : grp->children())
            if (auto* shape = dynamic_cast<Shape*>(child.get())) all.push_back(shape);
    return all;
}

Ref<Shape> tiled(Group* grp, std::string_view path, double x, double y, double w, double h, Color tint) {
    Ref<Shape> rect = createNewRect(x, y, w, h, grp);
    // The wrap mode is a shared default, so it is switched to repeat just for this paint and then
    // put back; otherwise later pictures would tile too.
    const Wrap before = textures::defaultWrap();
    textures::setDefaultWrap(Wrap::repeat);
    assets().imagePaint(rect.get(), path);
    textures::setDefaultWrap(before);
    // The scale is the share of the rectangle that one tile covers, which keeps the tile at its
    // own size: an image 64 wide on a rectangle 640 wide gets 0.1 and repeats ten times.
    if (const Texture* image = rect->fill.image()) {
        rect->fill.scaleX = image->width() / w;
        rect->fill.scaleY = image->height() / h;
    }
    rect->setFillColor(tint);
    return rect;
}

/// What glows for the mission, with the effects that belong to it.
struct Element {
    // The order counts: showState places the icon by the last part, so there must be at least one.
    std::vector<Ref<Node>> parts;
    std::vector<Ref<Effect>> effects;
};

class Camp : public Overlay {
public:
    explicit Camp(bool collezionabiliNuovi) {
        SoundEffect& horde = soundMng::effetto("orda0");
        horde.play(0.125, kForever, true);
        horde.fadeIn(100ms, 0.125);
        // The lambda outlives the constructor. It refers to the sound itself, not to the local
        // name, so that effect has to stay in place until the overlay is removed.
        onRemoved.add([&horde] { horde.fadeOut(kSoundFadeOut); });
        periodic_ = util::makeTimer(
            kPeriod, [this](TimerEvent) { everyPeriod(); }, kForever);

        drawCamp();
        drawLeftPanel(collezionabiliNuovi);
        drawMessagePanel();
        drawIcon();

        CampoBase& mission = gameProgress::settings().campoBase;
        // A candidate is drawn at each opening but used only if rotateMission accepts it. The
        // scene has a floor of 1, and a scene that offers no levels gives level 1.
        const int scn = randomInt(1, std::max(1, gameProgress::getLastLvl().scn));
        const std::span<const int> levels = util::livelliPossibiliCampoBase(scn);
        const int lvl = levels.empty() ? 1 : levels[randomInt(0, static_cast<int>(levels.size()) - 1)];
        if (rotateMission(mission, unixTime(), scn, lvl)) gameProgress::saveSettings();
        showState();
    }

    // The timer repeats for ever and its callback holds a bare `this`, so it is cancelled here and
    // also in dispose, which covers an overlay that goes away without close.
    void close() override {
        periodic_.cancel();
        Overlay::close();
    }

protected:
    void dispose() override {
        periodic_.cancel();
        Overlay::dispose();
    }

private:
    // Later pieces lie over earlier ones, so the drawing runs from back to front: floor, grass,
    // zombies, fence, then garden, hose, people and foreground.
    void drawCamp() {
        using screen::centerX, screen::centerY, screen::minX, screen::maxX, screen::minY, screen::maxY;
        constexpr double width = screen::width, height = screen::height;
        tiled(this, "lib/img/scenes/pavimenti/piastrelle6.png", centerX, centerY, width, height,
              {0.75, 0.64, 0.21});
        tiled(this, "lib/img/scenes/pavimenti/piastrelle8.png", maxX - 200, centerY + 20, 400, 170,
              {0.5, 0.4, 0.1});
        for (double x = minX; x < maxX + 64; x += 64) {
            const Ref<Picture> grass =
                createNewImage("lib/img/scenes/pavimenti/erba2.png", x, minY + 70, this);
            // With the anchor at the bottom, the foot stands at minY + 70 while the top leans.
            // Random leans and periods from 3100 to 5000 ms keep the tufts from swaying in step.
            grass->anchorY = 1;
            sway(grass.get(), -randomInt(4, 10), Millis(3000 + 100 * randomInt(1, 20)));
        }
        const struct {
            std::string_view sprite, seq;
            double x;
            bool flip;
        } zombies[]{{"zombie_1.png", "sclera", -260, false},
                    {"zombie_2.png", "stay2", -90, false},
                    {"zombie_4.png", "mangia", 90, false},
                    {"zombie_3.png", "sclera", 260, true}};
        for (const auto& z : zombies) {
            const Ref<SmartSprite> zombie = newSmartSprite(z.sprite, z.seq, this, centerX + z.x, minY + 45);
            if (z.flip) zombie->xScale = -1;
        }
        const Ref<Shape> fence =
            tiled(this, "lib/img/scenes/pavimenti/rete4.png", centerX, minY + 60, width, 40, kWhite);
        sway(fence.get(), 5, 3000ms);
        fence_.parts.push_back(fence);
        Ref<Effect> spark = createEffect(
            this, "scarica", {{"maxParticles", 1000}, {"sourcePositionVariancex", screen::width / 4}});
        spark->setPosition(centerX, minY + 60);
        fence_.effects.push_back(spark);

        drawGarden();
        drawHose();
        drawPeople();
        drawFront();
    }

    void drawGarden() {
        const double x = screen::centerX - 50, y = screen::centerY - 60;
        const Ref<Picture> garden = createNewImage("lib/img/scenes/arredi/orto.png", x, y, this);
        const Ref<Picture> tomatoes = createNewImage("lib/img/scenes/arredi/pomodori.png", x, y - 10, this);
        tomatoes->setScale(1.5);
        for (const double side : {-1.0, 1.0})
            createNewImage("lib/img/scenes/pavimenti/staccionata2.png", x + side * 60, y + 40, this);
        // The tomatoes go last because they decide where the icon hangs: they stand at centerY -
        // 70, which puts it at centerY - 20.
        garden_.parts = {garden, tomatoes};
        Ref<Effect> stench = createEffect(this, "puzza",
                                          {{"maxParticles", 1000},
                                           {"sourcePositionVariancex", garden->contentWidth() / 2.0},
                                           {"sourcePositionVariancey", garden->contentHeight() / 2}});
        stench->setPosition(x, y);
        garden_.effects.push_back(stench);
    }

    void drawHose() {
        const Ref<Picture> hose = createNewImage("lib/img/scenes/pavimenti/canna.png", screen::maxX - 20,
                                                 screen::centerY - 60, this);
        Ref<Effect> water = createEffect(this, "acqua", {{"gravityy", 400}, {"maxParticles", 4}});
        water->setPosition(hose->x() - 10, hose->y() + hose->contentHeight() / 2);
        water->stopEffect();
    }

    void drawPeople() {
        std::vector<std::string> friends;
        for (const util::ChatStart& start : util::chatDinamicaAttivaDa)
            if (isFriend(start.chiave) && gameProgress::isChatAttiva(start.chiave))
                friends.emplace_back(start.chiave);
        // Centres the row with 50 between neighbours: three friends stand at centerX - 50, centerX
        // and centerX + 50. With no friends the loop does not run and the value goes unused.
        const double firstX = screen::centerX - 25.0 * static_cast<double>(friends.size() - 1);
        for (std::size_t i = 0; i < friends.size(); ++i) {
            std::string name = friends[i];
            // The sprite names need lower case, while the chat tests above use the key as it is.
            // The parameter is unsigned char because std::tolower is undefined for most negative
            // values, which a plain char may hold.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            const bool sitting = name == "zevoz" && gameProgress::getLvl(2, 19).value_or(0) >= 1;
            newSmartSprite("chr_" + name + ".png", sitting ? "stayDes" : "stay", this,
                           firstX + 50 * static_cast<double>(i), screen::centerY + 50);
        }
        const Ref<SmartSprite> hero = personaggi::heroSprite(this);
        hero->setPosition(screen::centerX, screen::centerY + 100);
    }

    void drawFront() {
        using screen::centerX, screen::centerY, screen::minX, screen::maxX, screen::minY, screen::maxY;
        constexpr double width = screen::width, height = screen::height;
        createNewImage("lib/img/scenes/pavimenti/cavi2.png", centerX, maxY - 60, this);
        // All three turrets are parts, so each glows and can be touched, and each brings two
        // effects. The right-hand one is added last and so decides where the icon goes.
        for (const double dx : {-150.0, 0.0, 150.0}) {
            const Ref<SmartSprite> turret =
                newSmartSprite("torretta.png", "stay", this, centerX + dx, maxY - 45);
            turret->setScale(1.5);
            turrets_.parts.push_back(turret);
            for (std::string_view name : {"fumo", "scintille"}) {
                Ref<Effect> effect = createEffect(this, name);
                effect->setPosition(turret->x(), turret->y() - 15);
                turrets_.effects.push_back(effect);
            }
        }
        createNewImage("lib/img/scenes/arredi/acquedotto.png", maxX - 90, maxY - 70, this);
        tiled(this, "lib/img/scenes/pavimenti/rete4.png", centerX, maxY - 8, width, 30, kWhite);
        createNewImage("lib/img/scenes/arredi/tavolo.png", maxX - 180, centerY + 60, this);
        const Ref<SmartSprite> radio = newSmartSprite("radio.png", "stay", this, maxX - 180, centerY + 42);
        radio_.parts.push_back(radio);
        createNewImage("lib/img/scenes/arredi/albero1.png", minX + 40, maxY - 80, this);
        // Twice the screen in both directions, this lies over everything drawn so far. The side
        // panel, the message panel and the icon are added later and stay above it.
        const Ref<Picture> dark = createNewImage("lib/img/oggetti/buio.png", centerX, centerY, this);
        dark->setSize(2 * width, 2 * height);
        Ref<Effect> fog = createEffect(this, "fumo",
                                       {{"textureFileName", "lib/img/oggetti/fog1.png"},
                                        {"maxParticles", 5},
                                        {"startParticleSize", 1000},
                                        {"finishParticleSize", 2000},
                                        {"particleLifespan", 10},
                                        {"startColorAlpha", 0},
                                        {"finishColorAlpha", 0.8},
                                        {"blendFuncDestination", 1},
                                        {"sourcePositionVariancex", width / 2},
                                        {"sourcePositionVariancey", height / 2}});
        fog->setPosition(centerX, centerY);
        // The effects are stopped here so that showState can start those of a single Element. The
        // radio is not in the list because it has no effects.
        for (Element* element : {&fence_, &garden_, &turrets_})
            for (const Ref<Effect>& effect : element->effects) effect->stopEffect();
        fog->stopEffect();
    }

    /// The contacts' table also holds the pack of friends' tokens, which has no figure.
    static bool isFriend(std::string_view key) { return key != "RES_PACK"; }

    void drawLeftPanel(bool collezionabiliNuovi) {
        const double x = screen::minX + 150, bottom = screen::maxY - kPanelDrop;
        createCoolButtonMenu(
            kExitText, [this] { close(); }, x, bottom, this);
        // Above the exit, the collection, which shines while a found object waits to be redeemed, until it
        // is opened.
        collection_ = createCoolButtonMenu(
            kCollectionText,
            [this] {
                collezionabili::show();
                // The lambda goes through the member because collection_ is assigned after the
                // lambda is built; by the time of a touch it is set.
                plainStyle(collection_);
            },
            x, bottom - kButtonStep, this);
        if (collezionabiliNuovi) bottoneGiallo(collection_);

        const double top = screen::minY + 20, cx = x;
        const Ref<Shape> box =
            newRect(this, cx, top + kBoxHeight / 2, kBoxWidth, kBoxHeight, kBlack.withAlpha(0.6));
        (void)box;
        const int gg = gameProgress::settings().campoBase.gg;
        const Ref<LifeBar> bar = createLifeBar(this, 0, 0, 0, {1, 0.85, 0}, 2, kGoal);
        bar->parent()->setScale(2);
        bar->parent()->setPosition(cx - 100, top + 30);
        // The bar is capped at kGoal while the label shows the true count, so 32 would give a full
        // bar marked 32/30.
        bar->aggiorna(std::min(gg, kGoal));
        // The count stands on the bar: a label hangs from its top edge.
        createOutlinedText(this, concat(gg, "/", kGoal), cx, top + 30 - 7, 14);

        // These labels are typed by hand and must change together with kRewardExp, kRewardMoney
        // and kRewardBat, which are what claimReward pays.
        const struct {
            std::string_view sprite, seq, label;
        } rewards[]{{"iconaExp.png", {}, "+ 1000"},
                    {"iconaSoldi.png", {}, "+ 100"},
                    {"iconaBatteria.png", "s10", "+ 20"}};
        double rx = cx - 70;
        for (const auto& reward : rewards) {
            const Ref<SmartSprite> icon = newSmartSprite(reward.sprite, reward.seq, this, rx, top + 100);
            icon->setScale(2);
            const Ref<OutlinedText> label =
                createOutlinedText(this, std::string(reward.label), rx, top + 130, 14);
            if (gg < kGoal) icon->alpha = label->alpha = 0.5;
            rx += 70;
        }
        claim_ = createCoolButtonMenu(
            kClaimText, [this] { claim(); }, cx, top + kBoxHeight - 45, this);
        // claim relies on this disabled state and does not test gg itself, so the limit here
        // decides whether the reward can be paid.
        if (gg < kGoal)
            disabilitaBottone(claim_);
        else
            bottoneGiallo(claim_);
    }

    void drawMessagePanel() {
        panel_ = newGroup(this, screen::centerX, screen::centerY);
        panelBox_ = newRect(panel_.get(), 0, 0, kPanelWidth + 20, 100, kBlack.withAlpha(0.8));
        panelBox_->strokeWidth = 2;
        panelBox_->strokeColor = kBrown;
        panelText_ = createOutlinedText(panel_.get(), std::string{}, 0, 0, 16, kPanelWidth);
        panelText_->testo->anchorY = 0.5;
        // setPanelText sizes the box, so box and text must both exist by now. This first text with
        // the count serves the finished state; tellMission replaces it while a mission runs.
        setPanelText(concat(txtMng::getStory(kTitleText), "\n\n", txtMng::getStory(kCountText), "\n\n",
                            gameProgress::settings().campoBase.gg, "/", kGoal));
        panel_->isVisible = false;

        // While the panel shows, any touch puts it away and still reaches what lies under it.
        const Ref<Shape> catcher =
            newRect(this, screen::centerX, screen::centerY, screen::width, screen::height);
        catcher->isVisible = false;
        // Lets the shape receive touches although it is invisible.
        catcher->isHitTestable = true;
        catcher->onTouch.add([this](const TouchEvent& event) {
            // A touch during the pop-up animation does not hide the panel, so a quick second touch
            // cannot close it before it has been seen.
            if (event.phase == TouchPhase::began && panel_->isVisible && !popping_.isActive()) hidePanel();
            return false;
        });
    }

    // The text wraps at a fixed width, so its height is known after setText and not before; the
    // box then gets 10 of margin above and below.
    void setPanelText(const std::string& text) {
        panelText_->setText(text);
        const double h = panelText_->height() + 20;
        panelBox_->setSize(kPanelWidth + 20, h);
    }

    void drawIcon() {
        icon_ = newGroup(this);
        icon_->isVisible = false;
    }

    // Adds a picture without removing an earlier one, so it is meant to run once per overlay;
    // showState calls it once on either of its paths.
    void setIcon(std::string_view path, double x, double y) {
        const Ref<Picture> picture = createNewImage(path, 0, 0, icon_.get());
        picture->setSize(70, 69);
        icon_->setPosition(x, y);
        icon_->rotation = -5;
        transition(icon_.get(),
                   {.rotation = 5, .time = 500ms, .easing = Easing::continuousLoop, .iterations = kForever});
    }

    // Kind 4 and any value outside 1 to 3 give the turrets. The result refers to a member of this
    // overlay, and mission_ keeps its address.
    Element& element(int tipo) {
        switch (tipo) {
            case 1: return fence_;
            case 2: return garden_;
            case 3: return radio_;
            default: return turrets_;
        }
    }

    void showState() {
        const CampoBase& mission = gameProgress::settings().campoBase;
        // Once the goal is reached no mission is offered, even after a rotation, until claim sets
        // gg back to 0. On this path mission_ stays null and nothing glows.
        if (mission.done || mission.gg == kGoal) {
            setIcon("lib/img/oggetti/campobase/icona2.png", screen::centerX, screen::centerY);
            createButton(
                icon_.get(), [this] { showPanel(); }, kNoGrow);
            // Done for the day at 12 of 30, the panel shows its count at once. At 30 both panel
            // and icon stay hidden and the claim button stands alone.
            panel_->isVisible = mission.gg < kGoal;
            return;
        }
        mission_ = &element(mission.tipo);
        for (const Ref<Effect>& effect : mission_->effects) effect->playEffect();
        if (mission.tipo == 3) wobbleRadio();
        for (const Ref<Node>& part : mission_->parts) {
            for (Shape* shape : surfaces(part.get())) {
                // The effect must be set before its parameter can be animated. Exposure goes from
                // 1 to 2 and back every 1.5 seconds, on each layer of the part.
                shape->fill.setEffect("filter.exposure");
                shape->fill.setEffectParameter("exposure", 1);
                transitionEffect(shape, "exposure", 2,
                                 {.time = 1500ms, .easing = Easing::continuousLoop, .iterations = kForever});
            }
            createButton(
                part.get(), [this] { tellMission(); }, kNoGrow);
        }
        // The icon goes 50 below the last part, except for the turrets near the lower edge, where
        // it goes 100 above: a turret at maxY - 45 puts it at maxY - 145.
        const Node& last = *mission_->parts.back();
        setIcon("lib/img/oggetti/campobase/icona.png", last.x(),
                last.y() + 50 - (mission.tipo == 4 ? 150 : 0));
        icon_->isVisible = true;
        createButton(
            icon_.get(), [this] { tellMission(); }, kNoGrow);
    }

    void wobbleRadio() {
        for (Shape* shape : surfaces(radio_.parts.front().get()))
            transitionCorners(
                shape,
                {.x1 = 5, .x4 = 5, .time = 1000ms, .easing = Easing::continuousLoop, .iterations = kForever});
    }

    // The timer runs whatever the mission is, so other kinds, and the null mission_ of the
    // finished state, end here.
    void everyPeriod() {
        if (mission_ != &radio_) return;
        const Node& radio = *radio_.parts.front();
        const Ref<OutlinedText> sos =
            createOutlinedText(this, std::string("SOS"), radio.x(), radio.y() - 50, 18);
        sos->setFillColor(kWhite);
        sos->rotation = -5;
        // Five swings of 200 ms fill the first second. The second transition narrows and fades the
        // label over two seconds and then removes it, so no member has to keep track of it.
        transition(sos.get(),
                   {.rotation = 5, .time = 200ms, .easing = Easing::continuousLoop, .iterations = 5});
        transitionAndRemove(sos.get(), {.xScale = 0.5, .alpha = 0.1, .time = 2000ms});
    }

    // Reached from buttons that showState makes after setting mission_, so the pointer is not null
    // here.
    void tellMission() {
        if (popping_.isActive()) return;
        const CampoBase& mission = gameProgress::settings().campoBase;
        for (const Ref<Node>& part : mission_->parts)
            for (Shape* shape : surfaces(part.get())) {
                // The endless exposure animation works on the fill's effect, so it is cancelled
                // before the effect is cleared. Reading the mission ends the glow, while the
                // particle effects go on.
                transitions::cancelFill(shape);
                shape->fill.clearEffect();
            }
        // Kind 3 takes index 2, which is text 904; at() throws for a kind outside 1 to 4. A
        // missing scene or level counts as 1.
        const std::string text =
            txtMng::getStory(kMissionText.at(static_cast<std::size_t>(mission.tipo - 1)),
                             util::formattaLvl(mission.scn.value_or(1), mission.lvl.value_or(1)));
        setPanelText(concat(txtMng::getStory(kTitleText), "\n\n", text));
        showPanel();
    }

    // While the panel grows, popping_ is active and makes tellMission and the touch catcher do
    // nothing, so the animation is neither restarted nor cut off.
    void showPanel() {
        icon_->isVisible = false;
        panel_->isVisible = true;
        panel_->setScale(0.1);
        popping_ = transition(panel_.get(), {.scale = 1, .time = 1000ms, .easing = Easing::outElastic});
    }

    void hidePanel() {
        panel_->isVisible = false;
        icon_->isVisible = true;
    }

    // The button is disabled before anything is paid, so a second touch while the overlay closes
    // ends at the first check.
    void claim() {
        if (claim_->disabled()) return;
        disabilitaBottone(claim_);
        claimReward(gameProgress::progress(), gameProgress::settings().campoBase, unixTime());
        // The count and the mission's start live in the settings and the paid sums in the
        // progress, so both are saved; one alone would leave count and reward out of step.
        gameProgress::saveSettings();
        gameProgress::save();
        if (const Ref<Emitter>& confetti = util::state().coriandoli) confetti->start();
        for (std::string_view sound : {"coins", "carica", "premio"}) soundMng::effetto(sound).play(0.5);
        close();
    }

    Element fence_, garden_, radio_, turrets_;
    Element* mission_ = nullptr;  ///< What glows, while a mission runs.
    Ref<MenuButton> claim_, collection_;
    Ref<Group> panel_, icon_;
    Ref<Shape> panelBox_;
    Ref<OutlinedText> panelText_;
    // Doubles as a lock against touches. It is asked before the first showPanel too, so an empty
    // handle has to count as not active.
    Transition popping_;
    Timer periodic_;
};

}  // namespace

Ref<Overlay> show(Group* parent, bool collezionabiliNuovi) {
    Ref<Overlay> overlay = newNode<Camp>(parent, collezionabiliNuovi);
    overlay->slideIn(kSlide);
    return overlay;
}

}  // namespace mirefall::campoBase
