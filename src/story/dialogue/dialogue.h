// The level's dialogue: plays runs of text rows on the board, with their talkers, close-ups, sounds and the
// events that objects have bound to them. Everything here acts on the current level, and ends with it.
#pragma once

#include "story/dialogue/conversationBoard.h"
#include "story/dialogue/conversationChoiceMng.h"

namespace mirefall::dialogue {

/// Builds the board and fills in the level's `updateConversation`, `converse` and `valutazione`.
void setUp();
/// At the end of the game: the line on screen is advanced once, and nothing more is shown.
void free();

ConversationBoard& board();
ConversationChoiceMng& choices();

/// Plays the lines and then calls back, also after a skip. Without a board it does neither.
void updateConversation(LineRange lines, Action callBack = {});
/// Offers the options. False in an event level, which has no choices.
bool showConversation(const std::vector<ConversationChoiceMng::Option>& options,
                      Hook<void(int labelId)> onEnded);
/// What a tap does, for the keyboard.
void advance();
/// Whether the HUD and the controls have to make way.
bool hidesGUI();

}  // namespace mirefall::dialogue
