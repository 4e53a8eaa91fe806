// A* on a grid of the play area. It expands one cell a frame on purpose: zombies are slow to find their way.
#include <algorithm>
#include <tuple>

#include "base/util/helpers.h"
#include "base/util/quadHeap.h"
#include "platform/core/blockAllocator.h"
#include "platform/physics/physics.h"
#include "platform/time/clock.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::pathFinder {
namespace {

constexpr double kCellSize = 20, kProbeHalfSize = 9.5;
constexpr int kMostCellsASide = 500;
constexpr double kSearchRange = 1000;
constexpr Millis kSearchTime = 5000ms;
constexpr int kFreeRadius = 2;
/// Around a blocker's box, against rounding between units and Box2D's metres.
constexpr double kBoxSlack = 1;

struct Cell {
    int column = 0, row = 0;

    Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
};

constexpr Cell kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr Cell kItselfThenAround[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0},  {1, 1},
                                      {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

struct Grid {
    Vec2 origin;  ///< The centre of the first cell.
    int columns = 0, rows = 0;
    std::vector<bool> walkable, occupata;
    std::vector<int> candidates;

    int size() const { return columns * rows; }
    int indexOf(Cell cell) const { return cell.column * rows + cell.row; }
    Cell cellAt(int index) const { return {index / rows, index % rows}; }
    Vec2 centreOf(Cell cell) const { return origin + Vec2{cell.column * kCellSize, cell.row * kCellSize}; }
    bool isWalkable(Cell cell) const {
        return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows &&
               walkable[indexOf(cell)];
    }
    int distance(int from, int to) const {
        const Cell a = cellAt(from), b = cellAt(to);
        return std::abs(a.column - b.column) + std::abs(a.row - b.row);
    }

    /// The walkable cell under a point or next to it.
    std::optional<int> under(Vec2 point) const {
        if (size() == 0) return std::nullopt;
        const auto slot = [](double offset, int last) {
            return static_cast<int>(std::clamp<double>(std::floor(offset / kCellSize), 0, last));
        };
        // A point beyond the right edge falls in the column after the last, and so on a neighbour.
        const Cell cell{slot(point.x - origin.x, columns), slot(point.y - origin.y, rows - 1)};
        for (const Cell offset : kItselfThenAround)
            if (isWalkable(cell + offset)) return indexOf(cell + offset);
        return std::nullopt;
    }
};

Grid& grid() {
    return level().state<Grid>();
}

bool blocksWalking(const Node* node) {
    const Entity* thing = entityOf(node);
    if (!thing || thing->calpestabile || thing->spostabile || thing->isBodyPaused) return false;
    return thing->isMuro || thing->isParete || (thing->isAcqua && !thing->bassa) ||
           (thing->isOstacolo && !thing->isPortaVetro && !thing->isPorta);
}

std::optional<int> cellOf(const Target& target) {
    Figure* figure = target.entity ? target.entity->asFigure() : nullptr;
    if (!figure) return grid().under(target.position());
    aggiornaCellaCorrente(*figure);
    return figure->cellaCorrente;
}

/// What a search knows of each cell that it reached: open addressing in one table that doubles as it fills,
/// so that reaching a cell allocates nothing. The table, like the open list, is a block while it is small, so
/// that the searches under way lie on a few pages rather than each on pages of the general heap.
class Visits {
public:
    struct Visit {
        int parent, cost;
    };

    /// The cell's visit, and whether it is new; a new one is for the caller to fill.
    std::pair<Visit&, bool> reach(int index) {
        if (2 * (used_ + 1) > slots_.size()) grow();
        Slot& slot = slots_[slotOf(index)];
        const bool isNew = slot.index == kEmpty;
        if (isNew) {
            slot.index = index;
            ++used_;
        }
        return {slot.visit, isNew};
    }
    /// Of a cell that was reached.
    const Visit& at(int index) const { return slots_[slotOf(index)].visit; }

private:
    static constexpr int kEmpty = -1;
    static constexpr std::size_t kFirstSize = 64;
    struct Slot {
        int index = kEmpty;
        Visit visit{};
    };

    /// The cell's slot, or the empty one where it would go.
    std::size_t slotOf(int index) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = (static_cast<std::size_t>(index) * 0x9E3779B97F4A7C15u >> 32) & mask;
        while (slots_[at].index != index && slots_[at].index != kEmpty) at = (at + 1) & mask;
        return at;
    }

    void grow() {
        Slots old(std::max(kFirstSize, 2 * slots_.size()));
        std::swap(old, slots_);
        for (const Slot& slot : old)
            if (slot.index != kEmpty) slots_[slotOf(slot.index)] = slot;
    }

    using Slots = std::vector<Slot, blocks::Allocator<Slot>>;
    Slots slots_;
    std::size_t used_ = 0;
};

class Search {
public:
    Search(const Grid& cells, int start, int goal) : grid_(cells), goal_(goal), best_(start) {
        reach(start, kNoParent, 0);
    }

    bool isOver() const { return open_.empty() || best_ == goal_; }

    void expand() {
        const auto [estimate, remaining, index] = open_.top();
        open_.pop();
        if (remaining < grid_.distance(best_, goal_)) best_ = index;
        const Cell cell = grid_.cellAt(index);
        for (const Cell step : kSteps)
            if (grid_.isWalkable(cell + step))
                reach(grid_.indexOf(cell + step), index, estimate - remaining + 1);
        while (!open_.empty() && isOutdated(open_.top())) open_.pop();
    }

    /// To the goal, or to the explored cell nearest to it.
    std::vector<Vec2> path() const {
        std::vector<Vec2> points;
        for (int index = best_; index != kNoParent; index = visits_.at(index).parent)
            points.push_back(grid_.centreOf(grid_.cellAt(index)));
        std::ranges::reverse(points);
        return points;
    }

private:
    static constexpr int kNoParent = -1;
    /// The estimate of the whole way, what remains of it, and the cell.
    using Candidate = std::tuple<int, int, int>;

    void reach(int index, int parent, int cost) {
        const auto [visit, isNew] = visits_.reach(index);
        if (!isNew && visit.cost <= cost) return;
        visit = {parent, cost};
        const int remaining = grid_.distance(index, goal_);
        open_.push({cost + remaining, remaining, index});
    }

    bool isOutdated(const Candidate& candidate) const {
        const auto [estimate, remaining, index] = candidate;
        return visits_.at(index).cost < estimate - remaining;
    }

    const Grid& grid_;
    int goal_, best_;
    Visits visits_;
    util::QuadHeap<Candidate, blocks::Allocator<Candidate>> open_;
};

/// Marks a figure as searching, also when its routine is dropped half way.
struct Searching {
    explicit Searching(Figure& who) : figure(who) { figure.pfStartTime = now(); }
    ~Searching() { figure.pfStartTime.reset(); }
    Figure& figure;
};

bool hasRoom(const Grid& cells, Cell centre) {
    for (int column = -kFreeRadius; column <= kFreeRadius; ++column)
        for (int row = -kFreeRadius; row <= kFreeRadius; ++row)
            if (!cells.isWalkable(centre + Cell{column, row})) return false;
    return std::ranges::none_of(kItselfThenAround,
                                [&](Cell offset) { return cells.occupata[cells.indexOf(centre + offset)]; });
}

std::optional<Cell> nearestRoom(const Grid& cells, Cell from) {
    for (int ring = 0; ring <= std::max(cells.columns, cells.rows); ++ring)
        for (int column = -ring; column <= ring; ++column)
            for (int row = -ring; row <= ring; row += std::abs(column) == ring ? 1 : 2 * ring)
                if (const Cell cell = from + Cell{column, row}; hasRoom(cells, cell)) return cell;
    return std::nullopt;
}

}  // namespace

void init() {
    const auto cellsOver = [](double length) {
        return static_cast<int>(std::clamp<double>(std::floor(length / kCellSize) + 1, 0, kMostCellsASide));
    };
    const Level& scene = level();
    Grid& cells = grid();
    cells = {};
    cells.origin = {scene.minX, scene.minY};
    cells.columns = cellsOver(scene.maxX - scene.minX);
    cells.rows = cellsOver(scene.maxY - scene.minY);
    cells.walkable.assign(cells.size(), true);
    cells.occupata.assign(cells.size(), false);
    learnObstacles();
}

void learnObstacles() {
    Grid& cells = grid();
    if (cells.size() == 0) return;
    const Vec2 corner = cells.origin - Vec2{kCellSize, kCellSize};
    const Bounds area{corner.x, corner.y, corner.x + (cells.columns + 2) * kCellSize,
                      corner.y + (cells.rows + 2) * kCellSize};
    const physics::ShapesInArea blockers(area, [](Node& node) { return blocksWalking(&node); });
    // Only the cells whose probe some blocker's box reaches need a look, as most of a level is open floor.
    const double reach = kProbeHalfSize + kBoxSlack;
    const auto span = [](double low, double high, double origin, int count) {
        const auto slot = [&](double at) {
            return static_cast<int>(std::clamp<double>(std::floor((at - origin) / kCellSize), -1, count));
        };
        return std::pair(std::max(slot(low) - 1, 0), std::min(slot(high) + 1, count - 1));
    };
    for (std::size_t shape = 0; shape < blockers.boxes().size(); ++shape) {
        const Bounds& box = blockers.boxes()[shape];
        const auto [firstColumn, lastColumn] =
            span(box.xMin - reach, box.xMax + reach, cells.origin.x, cells.columns);
        const auto [firstRow, lastRow] = span(box.yMin - reach, box.yMax + reach, cells.origin.y, cells.rows);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            for (int row = firstRow; row <= lastRow; ++row) {
                const int index = cells.indexOf({column, row});
                if (!cells.walkable[index]) continue;
                const Bounds probe =
                    Bounds::around(cells.centreOf({column, row}), kProbeHalfSize, kProbeHalfSize);
                if (blockers.reaches(shape, probe)) cells.walkable[index] = false;
            }
        }
    }
}

void aggiornaCellaCorrente(Figure& figure) {
    if (figure.isNascosto || figure.morto) return;
    if (const auto cell = grid().under(figure.position())) figure.cellaCorrente = cell;
}

Routine find(Figure& figure, Target target) {
    figure.pathFinded.clear();
    co_await Routine::yield;
    if (isWorthSearching(figure, target)) co_await search(figure, target);
}

bool isWorthSearching(const Figure& figure, const Target& target) {
    if (figure.pfStartTime) return false;
    const Vec2 gap = target.position() - figure.position();
    return figure.isBoss || std::max(std::abs(gap.x), std::abs(gap.y)) <= kSearchRange;
}

Routine search(Figure& figure, Target target) {
    const std::optional<int> start = cellOf(figure), goal = cellOf(target);
    if (!start || !goal) co_return;

    const Searching searching(figure);
    Search search(grid(), *start, *goal);
    do {
        if (std::exchange(figure.resettaFinder, false) || now() - *figure.pfStartTime > kSearchTime)
            co_return;
        co_await Routine::yield;
        search.expand();
    } while (!search.isOver());
    figure.pathFinded = search.path();
}

void riposizionaSafeInit() {
    Grid& cells = grid();
    cells.candidates.clear();
    for (int index = 0; index < cells.size(); ++index)
        if (cells.walkable[index]) cells.candidates.push_back(index);
}

void riposizionaSafe(Figure& figure) {
    Grid& cells = grid();
    std::optional<int> start = cellOf(figure);
    if (!start && !cells.candidates.empty()) start = randomOf(cells.candidates);
    const auto room = start ? nearestRoom(cells, cells.cellAt(*start)) : std::nullopt;
    if (!room) return;

    cells.occupata[cells.indexOf(*room)] = true;
    figure.cellaCorrente = cells.indexOf(*room);
    figure.setPosition(cells.centreOf(*room));
    if (figure.isAmico || figure.tag.empty()) return;
    for (Entity* mate : level().oggetti)
        if (mate->tag == figure.tag) mate->setPosition(figure.position());
}

}  // namespace mirefall::pathFinder
