/*
 * Keeps the carried key items as a row of pictures in the level's state and animates them in,
 * along and out. An item's place follows from its index alone, so taking one out shifts those
 * behind it. Transitions move the pictures sideways, while a frame step started by `init`
 * regularly corrects height and opacity.
 */
#include "world/inventory.h"

#include <algorithm>

#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall::inventory {
namespace {

constexpr std::size_t kSlotsInRow = 5;
constexpr Vec2 kFirstSlot{screen::centerX - 200, screen::minY + 40}, kSlotStep{100, 52};
constexpr int kFramesBetweenLayouts = 31;
constexpr Vec2 kChestHeight{0, -50};
constexpr double kShortestFlightMs = 50;

struct Item {
    Ref<Node> picture;
    std::string chiave;
    Transition arrival;
};

struct Row {
    std::vector<Item> items;
};

std::vector<Item>& items() {
    return level().state<Row>().items;
}

struct Slot {
    double x, y, alpha;
};

// The integer division happens before the conversion to double. Index 7 gives column 2 and row 1:
// x is `centerX`, y is `minY` + 92 and alpha is 1/2.
Slot slot(std::size_t index) {
    const double column = index % kSlotsInRow, row = index / kSlotsInRow;
    return {kFirstSlot.x + column * kSlotStep.x, kFirstSlot.y + row * kSlotStep.y, 1 / (row + 1)};
}

void settleRows() {
    for (std::size_t i = 0; i < items().size(); ++i) {
        const Item& item = items()[i];
        // An item still flying in is left to its own transition, which ends at the same height and
        // opacity.
        if (item.arrival.isActive()) continue;
        item.picture->setY(slot(i).y);
        item.picture->alpha = slot(i).alpha;
    }
}

/// Takes the newest item with the key out of the row and closes the gap; null when there is none.
Ref<Node> takeOut(std::string_view chiave) {
    std::vector<Item>& row = items();
    const auto found = std::ranges::find(row.rbegin(), row.rend(), chiave, &Item::chiave);
    if (found == row.rend()) return nullptr;
    const Ref<Node> picture = found->picture;
    // `base()` of a reverse iterator points one past its element, hence the `next`. The erase
    // invalidates `found`, so the picture is copied out first.
    row.erase(std::next(found).base());
    for (std::size_t i = 0; i < row.size(); ++i) transition(row[i].picture, {.x = slot(i).x});
    return picture;
}

// `picture` is held by value across the waits, but `ostacolo` is a reference and must outlive the
// flight.
Task flyTo(Ref<Node> picture, Entity& ostacolo, Action onAfterRemoved) {
    co_await transition(picture, {.x = screen::centerX, .y = screen::centerY});

    Group* world = ostacolo.node()->parent();
    (world ? world : level().mainFrame.get())->insert(picture);
    const Vec2 from = hero().position() + kChestHeight, to = ostacolo.position() + kChestHeight;
    picture->setPosition(from);
    // The distance along both axes is taken as milliseconds: 300 across and 100 down last 400 ms,
    // and a very short way still lasts 50.
    const Millis time{std::max(std::abs(to.x - from.x) + std::abs(to.y - from.y), kShortestFlightMs)};
    co_await transition(picture, {.x = to.x, .y = to.y, .time = time});

    picture->remove();
    onAfterRemoved();
    // The callback may have ended the level, and `rimuovi` reaches the row through `level()`,
    // which would then throw.
    if (currentLevel() && !ostacolo.rimuoviAnche.empty()) rimuovi(ostacolo.rimuoviAnche);
}

}  // namespace

void init() {
    items().clear();
    level().addFrameEntry([frames = 0]() mutable {
        if (++frames % kFramesBetweenLayouts == 0) settleRows();
    });
}

void add(Node* item, std::string chiave) {
    const Slot place = slot(items().size());
    item->setScale(item->xScale / 2, item->yScale / 2);
    const Transition arrival =
        transition(item, {.x = place.x, .y = place.y, .scale = 2, .alpha = place.alpha});
    items().push_back({item, std::move(chiave), arrival});
}

bool isFull() {
    // Full means one row. `add` does not check this, so a sixth item lands in a second row at half
    // opacity.
    return items().size() >= kSlotsInRow;
}

bool isInInventory(std::string_view chiave) {
    return std::ranges::find(items(), chiave, &Item::chiave) != items().end();
}

bool usa(std::string_view chiave, Entity& ostacolo, Action onAfterRemoved) {
    const Ref<Node> picture = takeOut(chiave);
    // The item leaves the row at once, so `isInInventory` no longer counts it while its picture is
    // still flying.
    if (picture) flyTo(picture, ostacolo, std::move(onAfterRemoved));
    return picture != nullptr;
}

bool rimuovi(std::string_view chiave) {
    const Ref<Node> picture = takeOut(chiave);
    if (picture) picture->remove();
    return picture != nullptr;
}

std::vector<std::string> keys() {
    std::vector<std::string> carried;
    for (const Item& item : items()) carried.push_back(item.chiave);
    return carried;
}

}  // namespace mirefall::inventory
