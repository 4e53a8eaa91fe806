// The game's text input: a drawn field that shows what an unseen native field collects.
#pragma once

#include <string>
#include <string_view>

#include "platform/input/textField.h"
#include "ui/text/label.h"

namespace mirefall {

class TextField : public Group {
public:
    TextField(double x, double y, double w, double h);

    const std::string& getText() const { return testo_->text(); }
    void setText(std::string text);
    /// In characters; 50 at first.
    void setLimit(int limit) { limit_ = limit; }
    /// Swaps between the text and one "*" for each character.
    void mascheraOnOff();
    /// `InputType::email` also has every input checked.
    void cambiaInputType(InputType tipo) { realTextField->inputType = tipo; }
    void setBgColor(Color color);
    void disable();
    /// What a tap does: takes the keyboard and selects all.
    void focus();

    Ref<NativeTextField> realTextField;
    bool disabled = false;
    bool isError = false;                  ///< In e-mail mode: the text is no address.
    Hook<void(bool valid)> onTextUpdated;  ///< In e-mail mode, after every input.
    Action elabora;                        ///< After every input.

protected:
    void dispose() override;

private:
    void handleInput(InputPhase phase);
    void show(std::string text);
    void layOut();

    Ref<Shape> bg_, selection_, caret_;
    Ref<Container> window_;
    Ref<Label> testo_, maschera_;
    int limit_ = 50;
};

/// Centred at (x, y).
Ref<TextField> creaTextField(Group* grp, double x, double y, double w = 200, double h = 20);

bool isEmailAddress(std::string_view text);

}  // namespace mirefall
