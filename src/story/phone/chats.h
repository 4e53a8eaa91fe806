// What the phone's chats hold: the seven chats, the conversations by key, and who is online.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirefall::telefono {

struct ChatRow {
    std::string_view img;  ///< The chat key, which also names its icon.
    char iniziale;
    int titolo, sottotitolo;
};

/// A range of message ids; `from` absent for an empty history.
struct Messaggi {
    std::optional<int> from, to;
};

struct Conversazione {
    std::string_view chatId;
    int from, to;
    bool giusto = false;
};

/// The chat of that key or of that initial; null for none.
const ChatRow* chatRow(std::string_view keyOrInitial);
/// The conversation of that key, such as "_1_1" or "R_c2"; null for none.
const Conversazione* conversazione(std::string_view key);
/// The key of the automatic chat that opens the history of the chat with this initial; empty for none.
std::string_view storicoAutomatica(char iniziale);

/// The initials in the order of the chat list: the saved one, or the default when the save's is unusable.
std::vector<char> ordineChat();
/// Moves the chat's initial to the front of the saved order.
void portaInCima(char iniziale);
/// The group chat never is; a friend is from his point of the story on.
bool isOnline(std::string_view chiave);

}  // namespace mirefall::telefono
