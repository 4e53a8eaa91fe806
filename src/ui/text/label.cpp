/*
 * Draws text with an optional dark edge and keeps outlined texts in step with the language. An
 * OutlinedText wraps one Label, remembers its wording and enters itself in a registry held in the
 * run state. onLanguageChanged walks that registry and has each text look its wording up again.
 * The registry holds bare pointers, so a text must leave it in dispose, or in the destructor if it
 * was never removed.
 */
#include "ui/text/label.h"

#include "base/util/helpers.h"
#include "base/util/state.h"
#include "platform/core/utf8.h"

namespace mirefall {

namespace {

constexpr double kMinFittedSize = 8;
constexpr Gradient kLabelShade{kWhite, Color::grey(0.6)};
constexpr Color kEdge{0.07, 0.04, 0.1};
constexpr std::array<Vec2, 4> kEdgeOffsets{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

struct Registry {
    std::vector<OutlinedText*> labels;
};

// The strongest channel decides, so a saturated colour such as pure red counts as light.
bool isLight(Color color) {
    return std::max({color.r, color.g, color.b}) > 0.45;
}

}  // namespace

void Label::setY(double y) {
    const DeviceInfo& info = device::info();
    // The shift depends on the anchor, so set anchorY first: 0 moves the text by -2, 0.5 by 2 and
    // 1 by 6.
    if (util::isAndroid() && !info.isDesktop && !info.isSimulator) y += 2 + (anchorY - 0.5) * 8;
    Text::setY(y);
}

void Label::draw(Painter& painter, const Placement& placement) {
    const Color color = fill.gradient ? fill.gradient->from : fill.color;
    if (isOutlined && isLight(color)) {
        // Text::draw paints with the member `fill`, so the edge colour is swapped in for the
        // copies and the real fill must be put back before the last draw.
        const Color face = std::exchange(fill.color, kEdge);
        const std::optional<Gradient> shade = std::exchange(fill.gradient, std::nullopt);
        // The copies overlap, so they must fade faster than the text or they would darken it.
        const double edgeAlpha = std::pow(std::min(placement.alpha * color.a, 1.0), 3);
        // Size 16 gives an edge of 1 unit; from size 24 on it stays at 1.5.
        const double reach = std::min(fontSize() / 16, 1.5);
        for (const Vec2 offset : kEdgeOffsets)
            Text::draw(painter, {placement.matrix * Matrix::translation(offset * reach), edgeAlpha});
        fill.color = face;
        fill.gradient = shade;
    }
    Text::draw(painter, placement);
}

Ref<Label> createLabel(Group* grp, const TextOptions& opt) {
    Ref<Label> label = newNode<Label>(grp, opt);
    label->setPosition(opt.x, opt.y);
    label->setY(opt.y);
    label->setGradient(kLabelShade);
    return label;
}

Ref<Label> createResizedLabel(Group* grp, const Wording& txt, double xx, double yy, Align alignment,
                              std::optional<double> baseSize, TouchAction cbAction, double ww, double hh) {
    // Measured in characters after the lookup, so the size can differ between languages: without
    // `baseSize`, 30 characters give 13, and 80 or more give 8.
    const std::string text = txt.str();
    // A text of some hundred characters would otherwise shrink to nothing.
    const double size = baseSize.value_or(std::max(16 - utf8::length(text) / 10.0, kMinFittedSize));
    Ref<Label> label = createLabel(grp, {text, xx, yy, size, alignment, ww, hh});
    label->anchorY = 0;
    if (cbAction) createButton(label, std::move(cbAction));
    return label;
}

// `hh` counts only together with `ww`; otherwise fitHeight_ is 0 and setText never shrinks the
// text. The label starts empty and gets its wording once fitHeight_ is known.
OutlinedText::OutlinedText(const Wording& txt, double x, double y, double size, double ww, double hh,
                           Align align)
    : testo(createResizedLabel(this, "", x, y, align, size, {}, ww)), fitHeight_(ww > 0 ? hh : 0) {
    testo->isOutlined = true;
    setFillColor(originalColor);
    setText(txt);
    // Repeated because createResizedLabel changes anchorY after placing the label, and the Android
    // shift depends on it.
    testo->setY(y);
    runState<Registry>().labels.push_back(this);
}

OutlinedText::~OutlinedText() {
    Registry* registry = existingRunState<Registry>();
    // A removed text has already left the list in dispose, and the registry itself may be gone by
    // now.
    if (registry && !isRemoved()) util::removeFromTable(registry->labels, this);
}

void OutlinedText::setText(const Wording& txt) {
    oldText = txt;
    testo->setText(txt.str());
    while (fitHeight_ > 0 && testo->height() > fitHeight_ && testo->fontSize() > kMinFittedSize)
        testo->setFontSize(testo->fontSize() - 1);
}

void OutlinedText::translate() {
    if (customTranslate)
        customTranslate();
    else
        setText(oldText);
}

void OutlinedText::dispose() {
    customTranslate = nullptr;
    util::removeFromTable(runState<Registry>().labels, this);
}

Ref<OutlinedText> createOutlinedText(Group* aGrp, const Wording& txt, double x, double y, double size,
                                     double ww, double hh, Align align) {
    return newNode<OutlinedText>(aGrp, txt, x, y, size, ww, hh, align);
}

void onLanguageChanged() {
    // A custom translation may make or remove labels.
    const std::vector<OutlinedText*>& registered = runState<Registry>().labels;
    // Holding references keeps each text alive while the actions run; the isLive check then skips
    // those that an earlier action removed.
    const std::vector<Ref<OutlinedText>> labels(registered.rbegin(), registered.rend());
    for (const Ref<OutlinedText>& label : labels)
        if (isLive(label)) label->translate();
}

}  // namespace mirefall
