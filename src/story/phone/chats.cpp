/*
 * Looks up chats and conversations in constant tables, and keeps the order of the chat list in the
 * saved progress. The lookups hand out pointers into those tables, so what they return stays valid
 * for the whole run. The order is checked at each reading and falls back to the built-in one,
 * while moving a chat to the top writes the full list back. Whether a friend is online depends on
 * the progress and, for Zevoz, on the level being played.
 */
#include "story/phone/chats.h"

#include <algorithm>
#include <array>

#include "base/save/gameProgress.h"
#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall::telefono {
namespace {

// Key, initial, title text and subtitle text. The initials must differ, because a one-letter
// lookup stops at the first match.
constexpr std::array<ChatRow, 7> kChats{{
    {"Gruppo", 'G', 1000, 1001},
    {"Raroruza", 'S', 505, 200},
    {"Zevoz", 'R', 502, 200},
    {"Larsen", 'L', 500, 200},
    {"Nadia", 'N', 504, 200},
    {"Ashok", 'A', 503, 200},
    {"Damon", 'D', 501, 200},
}};
// Must hold each initial of `kChats` once: `ordineChat` returns it unchecked.
constexpr std::array<char, 7> kDefaultOrder{'G', 'S', 'R', 'L', 'N', 'A', 'D'};

struct Keyed {
    std::string_view key;
    Conversazione conversation;
};

// Both ends of a range are shown, so "R_c3" is two messages, 268 and 269. The final `true` marks
// the one right answer of each friend.
constexpr std::array<Keyed, 36> kConversations{{
    // The chats that open by themselves, by chapter and level.
    {"_1_1", {"Gruppo", 1002, 1057}},
    {"_1_12", {"Zevoz", 1178, 1185}},
    {"_2_7", {"Raroruza", 129101, 129108}},
    {"_3_20", {"Nadia", 1582, 1587}},
    {"_4_7", {"Damon", 1661, 1663}},
    {"_4_14", {"Ashok", 1714, 1719}},
    // Each friend's opinion, question and three answers.
    {"R_p", {"Zevoz", 243, 250}},
    {"R_c", {"Zevoz", 251, 260}},
    {"R_c1", {"Zevoz", 261, 263}},
    {"R_c2", {"Zevoz", 264, 267, true}},
    {"R_c3", {"Zevoz", 268, 269}},
    {"S_p", {"Raroruza", 220, 223}},
    {"S_c", {"Raroruza", 224, 234}},
    {"S_c1", {"Raroruza", 235, 237, true}},
    {"S_c2", {"Raroruza", 238, 240}},
    {"S_c3", {"Raroruza", 241, 242}},
    {"L_p", {"Larsen", 270, 272}},
    {"L_c", {"Larsen", 273, 280}},
    {"L_c1", {"Larsen", 281, 283}},
    {"L_c2", {"Larsen", 284, 286, true}},
    {"L_c3", {"Larsen", 287, 288}},
    {"N_p", {"Nadia", 289, 298}},
    {"N_c", {"Nadia", 299, 304}},
    {"N_c1", {"Nadia", 305, 308}},
    {"N_c2", {"Nadia", 309, 313}},
    {"N_c3", {"Nadia", 314, 315, true}},
    {"A_p", {"Ashok", 316, 323}},
    {"A_c", {"Ashok", 324, 332}},
    {"A_c1", {"Ashok", 333, 334}},
    {"A_c2", {"Ashok", 335, 338}},
    {"A_c3", {"Ashok", 339, 340, true}},
    {"D_p", {"Damon", 341, 347}},
    {"D_c", {"Damon", 348, 351}},
    {"D_c1", {"Damon", 352, 356, true}},
    {"D_c2", {"Damon", 357, 358}},
    {"D_c3", {"Damon", 360, 361}},
}};

// 'L' has no entry, so Larsen's history has no automatic chat in front.
constexpr std::array<std::pair<char, std::string_view>, 6> kHistoryStarts{
    {{'G', "_1_1"}, {'R', "_1_12"}, {'S', "_2_7"}, {'N', "_3_20"}, {'A', "_4_14"}, {'D', "_4_7"}}};

/// Zevoz has lost his arm and is in no state to chat.
constexpr int kZevozAwayChapter = 2, kZevozAwayAfter = 18;

}  // namespace

const ChatRow* chatRow(std::string_view keyOrInitial) {
    for (const ChatRow& row : kChats)
        if (row.img == keyOrInitial || (keyOrInitial.size() == 1 && keyOrInitial[0] == row.iniziale))
            return &row;
    return nullptr;
}

const Conversazione* conversazione(std::string_view key) {
    const auto* found = std::ranges::find(kConversations, key, &Keyed::key);
    return found == kConversations.end() ? nullptr : &found->conversation;
}

std::string_view storicoAutomatica(char iniziale) {
    const auto* found =
        std::ranges::find(kHistoryStarts, iniziale, &std::pair<char, std::string_view>::first);
    return found == kHistoryStarts.end() ? std::string_view{} : found->second;
}

// Seven saved entries that are known and distinct must be a full permutation, so no separate
// search for a missing chat is needed.
std::vector<char> ordineChat() {
    const std::vector<std::string>& saved = gameProgress::progress().chatsO;
    const std::vector<char> fallback(kDefaultOrder.begin(), kDefaultOrder.end());
    if (saved.size() != kChats.size()) return fallback;
    std::vector<char> order;
    for (const std::string& initial : saved) {
        // The length is tested first, so `initial[0]` is read only from a one-letter string.
        if (initial.size() != 1 || !chatRow(initial) || std::ranges::count(order, initial[0]) > 0) {
            print("saved chat order: \"", initial, "\" is no chat, so the list keeps its usual order");
            return fallback;
        }
        order.push_back(initial[0]);
    }
    return order;
}

// With the default order, 'L' gives L G S R N A D. The initial must be one of `kChats`: a foreign
// one would make eight entries, which `ordineChat` rejects. Nothing is written to disk here.
void portaInCima(char iniziale) {
    std::vector<char> order = ordineChat();
    std::erase(order, iniziale);
    order.insert(order.begin(), iniziale);
    std::vector<std::string>& saved = gameProgress::progress().chatsO;
    saved.clear();
    for (const char initial : order) saved.emplace_back(1, initial);
}

// In the story Zevoz still answers in chapter 2, level 18, and is offline from level 19 to the
// chapter's end. In survival, or with no level, that exception does not apply.
bool isOnline(std::string_view chiave) {
    if (chiave == "Gruppo" || !gameProgress::isChatAttiva(chiave)) return false;
    if (chiave != "Zevoz") return true;
    const Progress& progress = gameProgress::progress();
    const Level* scene = currentLevel();
    const bool inStory = scene && !scene->isSopravvivenza;
    return !(inStory && progress.currScn == kZevozAwayChapter && progress.currLvl > kZevozAwayAfter);
}

}  // namespace mirefall::telefono
