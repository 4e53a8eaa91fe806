#include "screens/page.h"

#include "platform/platform.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

constexpr int kBackText = 50;

Ref<Shape> addCentred(Group* page, const PagePicture& picture) {
    Ref<Shape> image = createNewImage(picture.path, screen::centerX, screen::centerY + picture.drop, page);
    image->setScale(picture.scale);
    return image;
}

}  // namespace

Ref<Shape> addPageBackdrop(Group* page, const PagePicture& picture, double darkness) {
    addCentred(page, {"lib/img/scenes/menu/popupBg4.png"})->setFillColor(Color::grey(0.5));
    Ref<Shape> image = addCentred(page, picture);
    const Ref<Shape> dark = addCentred(page, {"lib/img/oggetti/buio.png", 1});
    dark->setSize(screen::width, screen::height);
    dark->alpha = darkness;
    return image;
}

void addPageTitle(Group* page, const Wording& title) {
    const Ref<Label> label =
        createResizedLabel(page, title, screen::centerX, screen::minY + 40, Align::center, 14, {}, 200);
    label->isOutlined = true;
    label->setScale(2);
}

void addPageExit(Overlay* page) {
    createCoolButtonMenu(
        kBackText, [page] { page->close(); }, screen::centerX, screen::maxY - 20, page, 160)
        ->setScale(0.875);
}

double addScrollHints(Group* page, const ScrollView* list, double scale) {
    constexpr double kBob = 20;
    double reach = 0;
    for (const int side : {-1, 1}) {
        const Ref<Node> marker = createNewImage("lib/img/scenes/menu/pezzoRuota.png", list->x(), 0, page);
        marker->setScale(scale, -side * scale);
        // Each rests on its edge of the list and bobs towards the text: half of it stands out, so that it
        // never reaches what lies beyond the list, such as the close button under it.
        const double y = list->y() + side * list->height() / 2;
        marker->setY(y);
        transition(marker, {.y = y - side * kBob, .easing = Easing::continuousLoop, .iterations = kForever});
        transitionAndRemove(marker, {.alpha = 0, .time = 1s, .delay = 1s});
        reach = marker->height() * scale / 2 + kBob;
    }
    return reach;
}

}  // namespace mirefall
