/*
 * Edits the text of an unseen field and tracks which field has the keyboard. Typed text is
 * filtered by input type, then replaces the selection, as deleteBack does with nothing; both
 * report through onInput. Selection ends count characters, not bytes, with from_ at most to_, and
 * equal ends are a plain cursor.
 */
#include "platform/input/textField.h"

#include <algorithm>

#include "platform/core/runState.h"
#include "platform/core/utf8.h"
#include "platform/display/group.h"

namespace mirefall {
namespace {

struct Keyboard {
    Ref<NativeTextField> focus;
};

bool isEmoji(char32_t code) {
    constexpr char32_t kJoiner = 0x200d, kEmojiStyle = 0xfe0f;
    // The joiner and the style mark count too, so that a filtered emoji sequence leaves no
    // invisible characters behind.
    return code >= 0x1f000 || (code >= 0x2600 && code <= 0x27bf) || code == kJoiner || code == kEmojiStyle;
}

bool allows(InputType type, char32_t code) {
    if (code < U' ' || code == 0x7f || code == U'\uFFFD' || isEmoji(code)) return false;
    return type != InputType::number || (code >= U'0' && code <= U'9');
}

}  // namespace

const std::string& NativeTextField::text() const {
    return text_;
}

void NativeTextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The cursor goes to the end and onInput is not told; setting the same text again leaves the
    // selection alone.
    from_ = to_ = utf8::length(text_);
}

void NativeTextField::setSelection(int from, int to) {
    const int length = utf8::length(text_);
    from_ = std::clamp(from, 0, length);
    to_ = std::clamp(to, from_, length);
}

void NativeTextField::type(std::string_view typed) {
    std::string allowed;
    while (!typed.empty()) {
        const std::string character = utf8::substr(typed, 0, 1);
        typed.remove_prefix(character.size());
        if (allows(inputType, utf8::decode(character).front())) allowed += character;
    }
    if (!allowed.empty()) replaceSelection(allowed);
}

void NativeTextField::pressKey(std::string_view name) {
    if (name == "enter") {
        onInput(InputPhase::submitted);
    } else if (name == "deleteBack" && to_ > 0) {
        // Without a selection the character before the cursor is selected first: in "abc" with the
        // cursor at 3, characters 2 to 3 go and "ab" remains.
        if (from_ == to_) --from_;
        replaceSelection({});
    }
}

void NativeTextField::replaceSelection(std::string_view with) {
    const Ref<NativeTextField> held(this);
    text_ = utf8::substr(text_, 0, from_).append(with) + utf8::substr(text_, to_, utf8::length(text_));
    from_ = to_ = from_ + utf8::length(with);
    onInput(InputPhase::editing);
}

void NativeTextField::dispose() {
    onInput.clear();
}

Ref<NativeTextField> newNativeTextField(Group* parent) {
    return newNode<NativeTextField>(parent);
}

NativeTextField* keyboardFocus() {
    NativeTextField* field = runState<Keyboard>().focus;
    return isLive(field) ? field : nullptr;
}

void setKeyboardFocus(NativeTextField* field) {
    const Ref<NativeTextField> next = field;
    const Ref<NativeTextField> previous = std::exchange(runState<Keyboard>().focus, next);
    if (previous.get() == field) return;
    if (previous) previous->onInput(InputPhase::ended);
    // The listener of the ended phase may have moved the focus again; then this field no longer
    // has it and is not told that it began.
    if (next && keyboardFocus() == field) next->onInput(InputPhase::began);
}

}  // namespace mirefall
