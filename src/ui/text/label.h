// Text on screen: the plain label, and the outlined text that follows the language.
#pragma once

#include <optional>

#include "platform/display/text.h"
#include "ui/buttons/button.h"
#include "ui/text/wording.h"
#include "ui/theme.h"

namespace mirefall {

class Label : public Text {
public:
    using Text::Text;

    /// With the correction that Android phones need.
    void setY(double y);
    void draw(Painter& painter, const Placement& placement) override;

    bool isOutlined = false;  ///< A dark edge, drawn while the text is light.
};

/// Centred at its position, white fading to grey.
Ref<Label> createLabel(Group* grp, const TextOptions& opt = {.width = 200, .height = 40});

/// The same hanging from (`xx`, `yy`), the middle of its top edge. Without a size, a longer text is smaller.
/// With an action it is a button: see `buttonOf`. `ww` wraps it and `hh` crops it.
Ref<Label> createResizedLabel(Group* grp, const Wording& txt, double xx, double yy,
                              Align alignment = Align::center, std::optional<double> baseSize = {},
                              TouchAction cbAction = {}, double ww = 0, double hh = 0);

/// The group stays at its parent's origin, and the label in it hangs from (x, y), the middle of its top edge.
class OutlinedText : public Group {
public:
    static constexpr Color originalColor = theme::kLabel;

    OutlinedText(const Wording& txt, double x, double y, double size, double ww = 0, double hh = 0,
                 Align align = Align::center);
    ~OutlinedText() override;

    void setText(const Wording& txt);
    const std::string& text() const { return testo->text(); }
    void setFillColor(Color color) { testo->setFillColor(color); }
    /// Looks the wording up again, or runs `customTranslate`.
    void translate();
    using Group::translate;

    Ref<Label> testo;
    Wording oldText;
    Action customTranslate;

protected:
    void dispose() override;

private:
    double fitHeight_;
};

/// `ww` wraps it; with `hh` too, the size drops until the text fits, but not below 8.
Ref<OutlinedText> createOutlinedText(Group* aGrp, const Wording& txt, double x, double y, double size = 16,
                                     double ww = 0, double hh = 0, Align align = Align::center);

/// Shows every outlined text in the language just loaded.
void onLanguageChanged();

}  // namespace mirefall
