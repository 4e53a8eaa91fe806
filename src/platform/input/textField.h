// An unseen field that collects typed text while it has the keyboard focus; its owner draws the text.
#pragma once

#include <string>
#include <string_view>

#include "platform/display/node.h"

namespace mirefall {

enum class InputType { noEmoji, email, number };
enum class InputPhase { began, editing, submitted, ended };

class NativeTextField : public Node {
public:
    const std::string& text() const;
    void setText(std::string text);
    /// Characters `from` up to `to`; what is typed next replaces them.
    void setSelection(int from, int to);

    // What the keyboard does to the field that has the focus.
    /// Leaves out the characters that the input type does not allow.
    void type(std::string_view typed);
    void pressKey(std::string_view name);

    InputType inputType = InputType::noEmoji;
    Signal<void(InputPhase)> onInput;

protected:
    void dispose() override;

private:
    void replaceSelection(std::string_view with);

    std::string text_;
    int from_ = 0, to_ = 0;
};

Ref<NativeTextField> newNativeTextField(Group* parent);
/// Null takes the focus away.
void setKeyboardFocus(NativeTextField* field);
/// Null when no field has it.
NativeTextField* keyboardFocus();

}  // namespace mirefall
