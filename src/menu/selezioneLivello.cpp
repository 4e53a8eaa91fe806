/*
 * Runs the level grid of the main menu from opening to closing. Opening builds a new grid for the
 * current chapter and remembers it in the run's state. An open cell raises the level popup, while
 * an arrow or a drag slides the grid out, swaps the backdrop behind it and opens the neighbouring
 * chapter's grid from the other side. Closing sends the grid down and brings the menu's controls
 * and back action back. A grid stays on screen while it slides away, so its flags hold back input
 * that arrives too late.
 */
#include "menu/selezioneLivello.h"

#include "base/base.h"
#include "media/images/animations.h"
#include "menu/levelPopups.h"
#include "menu/menu.h"
#include "menu/scenario.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace mirefall::selezioneLivello {
namespace {

constexpr int kCloseText = 50;
constexpr int kColumns = 5, kRows = 4;
// Columns and rows are counted from 1, so these lie one gap before the first cell: the columns run
// from 200 left of the centre to 200 right of it, the rows from 125 above it to 85 below.
constexpr double kFirstColumnX = screen::centerX - 300, kColumnGap = 100;
constexpr double kFirstRowY = screen::centerY - 195, kRowGap = 70;
constexpr double kLabelAbove = 25, kLabelWidth = 80, kStarsBelow = 5;
constexpr double kArrowX = 300;
constexpr double kSlide = 1000;
constexpr Millis kMenuSlideTime = 500ms, kSideSlideTime = 250ms, kBackdropSlideTime = 500ms;

constexpr std::string_view kBox = "lib/img/scenes/menu/panelBg4.png";
constexpr std::string_view kStar = "lib/img/scenes/menu/stella.png";
constexpr std::string_view kLock = "lib/img/scenes/menu/lucchettoLivello.png";
constexpr Vec2 kLockOffset{30, -14};
constexpr double kSplatAlpha = 0.4;

/// One chapter's grid. It changes chapter at most once, and then leaves.
class Griglia : public Group {
public:
    explicit Griglia(int scn) : scn(scn) {}

    const int scn;
    bool hasPopup = false;
    bool isLeaving = false;           ///< It has changed chapter, or is closing.
    std::optional<double> dragLastX;  ///< Of the drag's previous move.
};

struct Stato {
    Ref<Griglia> griglia;
    Action backPrima;  ///< The back action from before level selection opened.
};

Stato& stato() {
    return runState<Stato>();
}

// White is the fallback without a menu or a backdrop, and as a fill colour it leaves a picture
// untinted.
Color coloreBox(const Menu* menu) {
    return menu && menu->scenario ? menu->scenario->coloreBox : kWhite;
}

// A chapter is unlocked when the saved progress has an entry for it. Callers may ask about a
// neighbour that does not exist, such as chapter 0, and get false.
bool isSbloccato(int scn) {
    return scn >= 1 && scn <= std::ssize(gameProgress::progress().lvls);
}

void chiudi();
void cambiaCapitolo(Griglia* grid, int direction);

/// Three places for stars under a box, or four once the fourth star is on offer; those not won are black.
void addStars(Griglia* grid, double x, double y, int count) {
    const bool four = gameProgress::progress().quartaStella != 0;
    const int places = four ? 4 : 3;
    // Either spacing centres the row on the box: three stars stand at -25, 0 and 25 from x, four
    // at -30, -10, 10 and 30.
    const double spacing = four ? 20 : 25;
    for (int z = 1; z <= places; ++z) {
        const Ref<Shape> star = createNewImage(kStar, x - 50 + spacing * z, y + kStarsBelow, grid);
        star->setScale(2);
        if (z > count) star->setFillColor(kBlack);
    }
}

void addCell(Griglia* grid, const ChapterStars& stelle, int lvl, Color tint) {
    // Level 7 gives column 2 and row 2, which puts the cell 100 left of the centre and 55 above
    // it.
    const int column = (lvl - 1) % kColumns + 1, row = (lvl - 1) / kColumns + 1;
    const double x = kFirstColumnX + kColumnGap * column, y = kFirstRowY + kRowGap * row;
    const bool isOpen = isGiocabile(grid->scn, lvl);

    const Ref<Shape> box = createNewImage(kBox, x, y, grid);
    box->setScale(1.5);
    box->setFillColor(tint);
    // Faint enough that the stars and the lock on it still read.
    const Ref<Shape> splat =
        createNewImage(concat("lib/img/scenes/arredi/sangue", column % 2 == 0 ? 2 : 5, ".png"), x, y, grid);
    splat->setScale(1.5);
    splat->alpha = kSplatAlpha;

    const Ref<OutlinedText> label = createOutlinedText(grid, util::formattaLvl(grid->scn, lvl), x,
                                                       y - kLabelAbove, 14, kLabelWidth, 0, Align::left);
    label->testo->anchorY = 0.5;

    addStars(grid, x, y, stelle[lvl - 1]);

    if (!isOpen) {
        animations::illumina(box, -1);
        box->alpha = 0.5;
        label->setFillColor(Color::grey(0.5));
        // The box alone goes dark, and on a dark backdrop a lock in its corner says why.
        createNewImage(kLock, x + kLockOffset.x, y + kLockOffset.y, grid)->setScale(1.25);
        // Leaving before createButton keeps a locked cell from reacting to touches.
        return;
    }
    createButton(
        box,
        [grid, lvl] {
            // Allows one popup at a time and ignores a cell of a grid that is already sliding
            // away.
            if (grid->hasPopup || grid->isLeaving) return;
            grid->hasPopup = true;
            // The callback runs when the popup closes. It lets the cells, arrows and drags work
            // again and points the back key at closing the grid, whatever it was set to meanwhile.
            apriPopupLivello(grid, grid->scn, lvl, [grid] {
                grid->hasPopup = false;
                util::state().backAction = chiudi;
            });
        },
        kNoGrow);
}

void addArrow(Griglia* grid, int direction) {
    const Ref<Shape> arrow =
        createNewImage(direction < 0 ? "lib/img/GUI/arrowL.png" : "lib/img/GUI/arrowR.png",
                       screen::centerX + kArrowX * direction, screen::centerY, grid);
    arrow->setScale(1.5);
    createButton(
        arrow, [grid, direction] { cambiaCapitolo(grid, direction); }, kNoGrow);
}

void addDragArea(Griglia* grid) {
    const Ref<Shape> area = newRect(grid, screen::centerX, screen::centerY, screen::width, screen::height);
    area->isVisible = false;
    // An invisible node gets no touches unless it is made hit-testable. Sent to the back, the area
    // receives only those that the cells and buttons above it do not take.
    area->isHitTestable = true;
    area->toBack();
    area->onTouch.add([grid, area = area.get()](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            // With the focus set, the rest of this finger's moves and its release reach the area
            // even when it passes over a button.
            setTouchFocus(area, event.id);
        } else if (event.isOver()) {
            releaseTouchFocus(area);
            // The first move only stores its x, because the exchange returns an empty value. From
            // the second on there is a direction: 300 followed by 290 gives 1, the next chapter.
            // Once a change has begun, cambiaCapitolo ignores the moves that follow.
            grid->dragLastX.reset();
        } else if (const std::optional<double> last = std::exchange(grid->dragLastX, event.x)) {
            // The finger going left brings the next chapter.
            cambiaCapitolo(grid, event.x < *last ? 1 : -1);
        }
        return true;
    });
}

/// The backdrop of the chapter left slides out as a picture while the new one slides in.
void swapBackdrop(Menu* menu, int scn, int direction) {
    if (Scenario* old = menu->scenario; old && isLive(old->grpBG)) {
        // The order matters: the picture must be taken while the old backdrop still exists, and
        // its slide must start after free(), which would cancel it.
        const Ref<Image> picture = capture(menu->grpPersonaggio, old->grpBG);
        picture->setPosition(screen::centerX, screen::centerY);
        picture->toBack();
        old->free();
        transitionAndRemove(picture,
                            {.x = screen::centerX - screen::width * direction, .time = kBackdropSlideTime});
    } else if (old) {
        old->free();
    }
    // Freeing the backdrop cancels every transition, the menu's controls leaving among them.
    if (isLive(menu->grpGUI)) {
        // Puts the controls where the slide started by makeRoom() would have left them, above the
        // screen and hidden.
        menu->grpGUI->setY(-kSlide);
        menu->grpGUI->isVisible = false;
    }
    menu->scenario = scenario(scn);
    // Without a backdrop the change of chapter still goes on: the grid is then tinted white and
    // has no title.
    if (!menu->scenario) return print("nessuno sfondo per il capitolo ", scn);
    menu->scenario->init(menu->grpBG);
    if (Group* backdrop = menu->scenario->grpBG) {
        // With direction 1 the new backdrop starts one screen to the right and moves to 0, while
        // the old picture leaves by one screen to the left in the same time.
        backdrop->setX(screen::width * direction);
        transition(backdrop, {.x = 0, .time = kBackdropSlideTime});
    }
}

void cambiaCapitolo(Griglia* grid, int direction) {
    // One change per grid: the flag set below stops a second arrow press or drag during the slide.
    // The neighbour must also be unlocked, which matters for drags, as the area exists even if
    // only one side has a chapter.
    if (grid->isLeaving || grid->hasPopup || !isSbloccato(grid->scn + direction)) return;
    grid->isLeaving = true;
    Progress& progress = gameProgress::progress();
    // Saved before the slide starts, because apriSelezioneLivello reads the chapter to show from
    // here.
    progress.currScn = grid->scn + direction;
    progress.currLvl = 1;

    transition(grid, {.x = -kSlide * direction, .time = kSideSlideTime}, [grid, direction] {
        // Worked out before the grid is removed, since its members should not be read after that.
        const int scn = grid->scn + direction;
        grid->remove();
        Menu* menu = currentMenu();
        if (!menu) return;
        // The swap must come before the new grid opens. The grid takes its tint and title from the
        // menu's new backdrop, and freeing the old one would cancel the slide that brings the grid
        // in.
        swapBackdrop(menu, scn, direction);
        apriSelezioneLivello(direction);
    });
}

void chiudi() {
    const Ref<Griglia> grid = stato().griglia;
    // Makes a second call harmless, and also means that the back key does nothing while a chapter
    // change is sliding the grid out.
    if (!isLive(grid) || grid->isLeaving) return;
    grid->isLeaving = true;
    transition(grid, {.y = kSlide, .time = kMenuSlideTime}, [grid] { grid->remove(); });
    if (Menu* menu = currentMenu(); menu && isLive(menu->grpGUI)) {
        Group* gui = menu->grpGUI;
        // The slide that hides the controls may still be running if the grid is closed quickly,
        // and its end would make them invisible again.
        transitions::cancel(gui);
        gui->isVisible = true;
        transition(gui, {.y = 0, .time = kMenuSlideTime});
    }
    // Hands the back key to whatever held it before the grid opened and empties the stored copy.
    util::state().backAction = std::exchange(stato().backPrima, nullptr);
}

}  // namespace

bool isAperto(const ChapterStars& stelle, int lvl) {
    if (lvl < 1 || lvl > std::ssize(stelle)) return false;
    // With stars 3, 1, 0 the levels 1 to 3 are open and level 4 is not, because level 3 has none
    // yet. Level 1 has nothing before it and is open from the start.
    for (int earlier = 1; earlier < lvl; ++earlier)
        if (stelle[earlier - 1] == 0) return false;
    return true;
}

bool isGiocabile(int scn, int lvl) {
    // Must come first, as it guards the index into lvls on the next line.
    if (!isSbloccato(scn)) return false;
    return isAperto(gameProgress::progress().lvls[scn - 1], lvl) && gameProgress::hasLevel(scn, lvl);
}

Group* griglia() {
    const Ref<Griglia>& grid = stato().griglia;
    // A grid on its way out counts as closed, so level selection can be opened again before the
    // slide has ended.
    return isLive(grid) && !grid->isLeaving ? grid.get() : nullptr;
}

namespace {

/// Opening over the menu, rather than from another chapter: its controls slide away, and the back key's
/// action is kept for closing. False when the grid is open already.
bool makeRoom(Menu* menu) {
    if (griglia()) return false;
    Group* gui = menu->grpGUI;
    // The controls may still be sliding back in after a recent close, which would work against the
    // slide out.
    transitions::cancel(gui);
    transition(gui, {.y = -kSlide, .time = kMenuSlideTime}, [gui] { gui->isVisible = false; });
    gameProgress::calcolaScenario();
    // Kept before apriSelezioneLivello puts chiudi in its place. A chapter change skips
    // makeRoom(), so the menu's own action survives however many chapters are visited.
    stato().backPrima = util::state().backAction;
    return true;
}

/// From the side it came from when the chapter changed, else from below.
void slideIn(Group* grid, std::optional<int> giaAperto) {
    if (giaAperto) {
        // Direction 1 brings the grid in from 1000 units to the right, following the old one,
        // which left to the left.
        grid->setX(kSlide * *giaAperto);
        transition(grid, {.x = 0, .time = kSideSlideTime});
    } else {
        grid->setY(kSlide);
        transition(grid, {.y = 0, .time = kMenuSlideTime});
    }
}

}  // namespace

void apriSelezioneLivello(std::optional<int> giaAperto) {
    Menu* menu = currentMenu();
    if (!menu) return print("selezione livello senza menu");
    if (!giaAperto && !makeRoom(menu)) return;

    Progress& progress = gameProgress::progress();
    // Keeps the index into lvls valid when the saved chapter is out of range: with three chapters
    // unlocked, a saved 5 becomes 3. The list must hold at least one chapter.
    progress.currScn = std::clamp(progress.currScn, 1, static_cast<int>(progress.lvls.size()));
    const int scn = progress.currScn;
    const Color tint = coloreBox(menu);

    const Ref<Griglia> grid = newNode<Griglia>(menu->grpSelezioneLivello, scn);
    stato().griglia = grid;
    const ChapterStars stelle = progress.lvls[scn - 1];
    for (int lvl = 1; lvl <= util::kLevelsPerChapter; ++lvl) addCell(grid, stelle, lvl, tint);

    const bool hasPrevious = isSbloccato(scn - 1), hasNext = isSbloccato(scn + 1);
    if (hasPrevious) addArrow(grid, -1);
    if (hasNext) addArrow(grid, 1);
    // A drag area is needed only if there is a chapter to go to on at least one side.
    if (hasPrevious || hasNext) addDragArea(grid);

    util::state().backAction = chiudi;

    // Halfway between 140 below the centre and 60 short of maxY, so the button follows the height
    // of the screen.
    const Ref<MenuButton> close = createCoolButtonMenu(kCloseText, chiudi, screen::centerX,
                                                       (screen::maxY - 60 + screen::centerY + 140) / 2, grid);
    tingiBottone(close, tint);
    slideIn(grid, giaAperto);

    const int titolo = menu->scenario ? menu->scenario->titolo : 0;
    // A text id of 0 stands for no title, which is also the case when the menu has no backdrop.
    if (titolo) {
        const Ref<OutlinedText> title = createOutlinedText(
            grid, titolo, screen::centerX, (screen::minY + 15 + screen::centerY - 190) / 2, 20);
        title->testo->anchorY = 0.5;
    }
}

}  // namespace mirefall::selezioneLivello
