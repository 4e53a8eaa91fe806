// An unseen field that collects typed text while it has the keyboard focus; its owner draws the text.
#pragma once

#include <string>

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

    InputType inputType = InputType::noEmoji;
    Signal<void(InputPhase)> onInput;
};

Ref<NativeTextField> newNativeTextField(Group* parent);
/// Null takes the focus away.
void setKeyboardFocus(NativeTextField* field);

}  // namespace mirefall
