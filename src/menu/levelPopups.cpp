/*
 * Builds the popups from which a story level or a survival run is started, and finds out which
 * objective a level has. For a story level, the saved star count and the level's file feed the
 * popup; the file's `tipo` is looked up in a fixed table that supplies the icon and the texts. The
 * play buttons ask currentMenu() again when they are pressed, since the menu may have changed
 * since the popup was built. They write the level or the mode into the shared state first and call
 * goToGame() last, as that call leaves the menu.
 */
#include "menu/levelPopups.h"

#include "base/base.h"
#include "menu/menu.h"
#include "menu/playPopup.h"
#include "menu/scenario.h"
#include "menu/selezioneLivello.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "ui/ui.h"
#include "world/record.h"

namespace mirefall::selezioneLivello {
namespace {

constexpr int kObjectiveText = 70;
constexpr int kSurvivalTitle = 5, kSurvivalText = 612;
constexpr Millis kStarDelay = 100ms;

using menuPopup::addPicture, menuPopup::addTitle, menuPopup::coloreBox, menuPopup::PopupGioco;

// The first column is matched exactly against `tipo` in the level files. The array lasts for the
// whole run, so the pointers that obbiettivo() hands out stay valid.
constexpr Obbiettivo kObbiettivi[] = {{"kill", 71, 136, "o_kill"},
                                      {"superstite", 72, 137, "o_superstite"},
                                      {"oggetto", 73, 138, "o_oggetto"},
                                      {"indaga", 74, 139, "o_indaga"}};

// The picture is optional: a level without one is passed over silently, an unreadable one is
// logged, and the popup opens in both cases. Scene 2, level 5 looks for "2_5.jpg".
void addScreenshot(Group* body, int scn, int lvl) {
    const std::string name = concat(scn, '_', lvl, ".jpg");
    if (!util::fileExists(name)) return;
    const Ref<Texture> texture = textures::load(files::documentsFolder() / name);
    if (!texture) return print("schermata illeggibile: ", name);
    const Ref<Image> shot = newImage(body, texture);
    shot->setSize(270, 210);
    shot->alpha = 0.7;
}

void addStars(Group* body, int count) {
    constexpr std::string_view kBig = "stellaBig";
    constexpr double kY = 60;
    // The fourth place appears once `quartaStella` is not zero. The stars are then smaller and
    // closer, to fit the same row.
    const bool four = gameProgress::progress().quartaStella != 0;
    const int places = four ? 4 : 3;
    const double scale = four ? 2.5 : 3, spacing = four ? 64 : 80;
    for (int z = 1; z <= places; ++z) {
        // Both layouts are centred on 0: three places fall at -80, 0 and 80, four at -96, -32, 32
        // and 96.
        const double x = -160 + spacing * z;
        addPicture(body, kBig, x, kY, scale)->setFillColor(kBlack);
        // The loop ends at `places`, so a count of 4 with three places lights three stars.
        if (z > count) continue;
        // The stars light one after another, the third after 300 ms. The popup can be closed
        // before that, so the timer holds a Ref and asks whether the group is still live.
        util::makeTimer(kStarDelay * z, [body = Ref<Group>(body), x, scale, kBig] {
            if (!isLive(body)) return;
            const Ref<Shape> lit = addPicture(body, kBig, x, kY, 1);
            transition(lit, {.scale = scale, .easing = Easing::outElastic});
        });
    }
}

void addObjective(Group* body, const Obbiettivo& kind) {
    addPicture(body, kind.icona, 80, -74, 2);

    const bool isArabic = txtMng::lang() == "AR";
    const Align align = isArabic && util::isIos() ? Align::right : Align::left;
    const Ref<OutlinedText> label =
        createOutlinedText(body, Wording({kObjectiveText, kind.testoTipo}), 0, 0, 16, 200, 0, align);
    // The inner label is placed directly, by the edge at which reading starts: its right edge at x
    // = 40 for Arabic, otherwise its left edge at x = -120.
    Label& text = *label->testo;
    text.setScale(1.2);
    text.anchorX = isArabic ? 1 : 0;
    text.setPosition(isArabic ? 40 : -120, isArabic ? -70 : -76);

    // A long kind name would run into the description: it then goes lower.
    constexpr double kDescriptionY = -40, kGap = 4;
    // The scaled height counts, not the plain one. From y = -76, a height of 20 gives -76 + 24 + 4
    // = -48, and the description keeps its place at -40; a height of 40 gives -24, and it moves
    // down to there.
    const double below = text.y() + text.height() * text.yScale + kGap;
    const Ref<OutlinedText> description = createOutlinedText(
        body, kind.testoDescrizione, 0, std::max(kDescriptionY, below), 14, 240, 0, Align::left);
    description->setFillColor(Color::grey(0.85));
}

}  // namespace

// Null for an unknown kind, which includes the empty string that obbiettivoDelLivello() returns
// when it finds none.
const Obbiettivo* obbiettivo(std::string_view tipo) {
    const auto found = std::ranges::find(kObbiettivi, tipo, &Obbiettivo::tipo);
    return found == std::end(kObbiettivi) ? nullptr : found;
}

// An empty string stands for a missing level file, a file without an objective, an objective
// without `tipo`, and a LevelError, which is logged as well. Other exceptions pass through to the
// caller.
std::string obbiettivoDelLivello(int scn, int lvl) {
    const std::optional<gameProgress::LevelFile> file = gameProgress::prendiLivello(scn, lvl);
    if (!file) return "";
    try {
        const std::optional<Record> objective =
            Record::parse(file->json, file->path).maybeRecord("obbiettivo");
        return objective ? objective->text("tipo", "") : "";
    } catch (const LevelError& error) {
        print(error.what());
        return "";
    }
}

// Multiplies each colour channel by the tint and keeps the alpha: 0.8 under a tint of 0.5 becomes
// 0.4. The result replaces `defFill`, so a second call would darken the button again, to 0.2.
void tingiBottone(MenuButton* button, Color tint) {
    const auto shade = [tint](Color color) {
        return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a};
    };
    button->defFill = {shade(button->defFill.from), shade(button->defFill.to), button->defFill.direction};
    // A disabled button keeps the look it has now; its stored fill is tinted all the same.
    if (!button->disabled()) button->bg->setGradient(button->defFill);
}

void apriPopupLivello(Group* grid, int scn, int lvl, Action onClosed) {
    const Ref<PopupGioco> popup = newNode<PopupGioco>(grid, std::move(onClosed), 200);
    Group* body = popup->body;
    popup->addBack(2.75, 25, Color::grey(0.5));
    addScreenshot(body, scn, lvl);
    ordaMani(body, false, {});
    popup->addVeil(1);

    const std::optional<int> stars = gameProgress::getLvl(scn, lvl);
    // A level with no saved result shows all its places black.
    addStars(body, stars.value_or(0));

    const std::string tipo = obbiettivoDelLivello(scn, lvl);
    // An unknown objective is only logged. The popup still opens without that part, and its play
    // button works.
    if (const Obbiettivo* kind = obbiettivo(tipo))
        addObjective(body, *kind);
    else
        print("obbiettivo sconosciuto \"", tipo, "\" nel livello ", scn, '_', lvl);
    addTitle(body, util::formattaLvl(scn, lvl), -140);

    popup->addButtons([scn, lvl] {
        Menu* menu = currentMenu();
        // Whether the level may be played is asked at the press, before the progress is touched,
        // so a refused press leaves `currScn` and `currLvl` as they were.
        if (!menu || !isGiocabile(scn, lvl)) return;
        Progress& progress = gameProgress::progress();
        progress.currScn = scn;
        progress.currLvl = lvl;
        menu->goToGame();
    });
}

void apriSopravvivenza() {
    Menu* menu = currentMenu();
    if (!menu) return print("sopravvivenza senza menu");
    const Ref<PopupGioco> popup = newNode<PopupGioco>(menu->grpGUI, Action{}, 100);
    Group* body = popup->body;
    popup->addBack(2.5, 20, std::nullopt);
    ordaMani(body, false, {});
    popup->addVeil(1.5);

    addTitle(body, kSurvivalTitle, -80);
    createOutlinedText(body, kSurvivalText, 0, 20, 14, 240)->setFillColor(Color::grey(0.985));
    addPicture(body, "o_superstite", -40, -14, 2);
    addPicture(body, "o_kill", 40, -14, 2);

    popup->addButtons([] {
        Menu* menu = currentMenu();
        if (!menu) return;
        // Set before goToGame(), as the level scene is told its mode through this flag.
        util::state().isSopravvivenza = true;
        menu->goToGame();
    });
    // The run plays the story's levels in turn: one that is not made yet cannot be started.
    const Progress& progress = gameProgress::progress();
    // The popup still opens and explains survival; it just offers no way in.
    if (!gameProgress::hasLevel(progress.sopScn, progress.sopLvl)) popup->playButton->isVisible = false;
}

}  // namespace mirefall::selezioneLivello
