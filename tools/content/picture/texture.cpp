/*
 * Computes by how many tones a material lightens or darkens each cell, purely from position and
 * noise, so cells can be visited in any order. The pattern functions take a cell and its block
 * size and return a shift, negative for darker. Random choices hash a position with a seed and a
 * salt, which lets all cells of one block agree without shared state. Noise folds positions into
 * its period before drawing, and its smooth and clouds blend such draws into soft blotches.
 */
#include "picture/texture.h"

#include <algorithm>
#include <cmath>

#include "picture/scope.h"

namespace content::picture {
namespace {

int modulo(int value, int size) {
    return (value % size + size) % size;
}

// A generator is seeded afresh for each place and only its first draw is used, so equal arguments
// give equal results. The sum wraps around in unsigned arithmetic.
double chance(uint64_t seed, int x, int y, int salt) {
    return Random{seed + x * 0x632be59bd9b4e019ULL + y * 0xd1b54a32d192ed03ULL + salt * 0x8cb92ba72f3d8dd7ULL}
        .next();
}

// One of -1, 0 and 1.
double step(double chance) {
    return std::floor(chance * 3) - 1;
}

double speckle(const TextureCell& c) {
    const double roll = c.noise.at(c.x, c.y, 1);
    return roll < 0.08 ? -0.5 : roll > 0.94 ? 0.5 : 0;
}

// The block size sets the direction of the streaks: 8 by 1 runs them sideways, 1 by 9 upright.
double grain(const TextureCell& c) {
    const double streak = c.noise.smooth(c.x, c.y, c.width, c.height);
    return streak < 0.25 ? -0.4 : streak > 0.8 ? 0.25 : 0;
}

// Centred on zero and rounded to quarter tones: 0.7 gives 0.25, 0.6 gives 0.
double blotch(const TextureCell& c) {
    return std::round((c.noise.clouds(c.x, c.y, c.width, c.height) - 0.5) * 4) / 4;
}

// Where a cell lies in its block, when each course of blocks is moved along by `offset`.
struct Course {
    int u, v;
    double chance;
};

Course courseAt(const TextureCell& c, int offset) {
    const int u = modulo(c.x + offset, c.width), v = modulo(c.y, c.height);
    // Subtracting u and v leads to the block's corner, which all its cells share, so the whole
    // block gets one roll.
    return {u, v, c.noise.at(c.x - u, c.y - v, 2)};
}

// Every second course moves by half a block: with bricks of 10 by 5, rows 5 to 9 move by 5 cells.
int halfBond(const TextureCell& c) {
    return c.y / c.height % 2 * (c.width / 2);
}

double planks(const TextureCell& c) {
    // Dividing and multiplying by the height gives the top row of the course, so each course has a
    // single random offset and the joints do not line up.
    const auto [u, v, roll] =
        courseAt(c, static_cast<int>(c.noise.at(0, c.y / c.height * c.height, 3) * c.width));
    if (v == c.height - 1 || u == 0) return -0.9;
    return step(roll) * 0.25 + (v == 0 ? 0.25 : grain({c.x, c.y, 8, 1, c.noise}) * 0.7);
}

double boards(const TextureCell& c) {
    const int u = modulo(c.x, c.width);
    if (u == c.width - 1) return -1;
    // The roll is taken at row 0, so a board keeps its tone along its whole length.
    return step(c.noise.at(c.x - u, 0, 2)) * 0.2 + (u == 0 ? 0.5 : grain({c.x, c.y, 1, c.height, c.noise}));
}

double brick(const TextureCell& c) {
    const auto [u, v, roll] = courseAt(c, halfBond(c));
    // For bricks of 10 by 5, row 4 and column 9 of each block are the joint.
    if (v == c.height - 1 || u == c.width - 1) return -1;
    return step(roll) * 0.3 + (v == 0 ? 0.4 : speckle(c) * 0.6);
}

double tiles(const TextureCell& c) {
    const auto [u, v, roll] = courseAt(c, 0);
    if (v == c.height - 1 || u == c.width - 1) return -0.8;
    return step(roll) * 0.15 + (v == 0 || u == 0 ? 0.35 : 0);
}

double shingles(const TextureCell& c) {
    const auto [u, v, roll] = courseAt(c, halfBond(c));
    // Darkening the ends of the last row rounds the shingle. At width 8 these are columns 0, 6 and
    // 7, where column 7 is the gap between shingles in every row.
    const bool corner = v == c.height - 1 && (u == 0 || u >= c.width - 2);
    if (v == 0 || corner || u == c.width - 1) return -1;
    return step(roll) * 0.25 + (v == c.height - 1 ? 0.6 : v == 1 ? -0.3 : 0);
}

// Cells around scattered centres, parted where two centres are equally near.
double stones(const TextureCell& c) {
    // Distances are measured in blocks, so 9 is farther than any centre met below.
    double nearest = 9, second = 9, tone = 0;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const int left = (c.x / c.width + column) * c.width, top = (c.y / c.height + row) * c.height;
            // A centre lies between 0.2 and 0.8 of its block. Neighbouring blocks are searched
            // too, since their centre may be the nearest.
            const double dx = (c.x + 0.5 - left) / c.width - 0.2 - 0.6 * c.noise.at(left, top, 4);
            const double dy = (c.y + 0.5 - top) / c.height - 0.2 - 0.6 * c.noise.at(left, top, 5);
            const double distance = std::hypot(dx, dy);
            // Must run before nearest is replaced. With nearest at 0.4, a distance of 0.3 makes
            // 0.4 the runner-up, and a distance of 0.5 is itself the candidate.
            second = std::min(second, std::max(nearest, distance));
            if (distance >= nearest) continue;
            nearest = distance;
            tone = step(c.noise.at(left, top, 6)) * 0.25 + (dx + dy < -0.25 ? 0.4 : 0);
        }
    }
    // Near a border the two distances are almost equal. For blocks of 8 by 6 the gap is where they
    // differ by less than about 0.127.
    return second - nearest < 1.0 / std::min(c.width, c.height) - 0.04 ? -0.9 : tone;
}

double grass(const TextureCell& c) {
    // Each cell looks for tufts around it instead of tufts painting their neighbours: a tuft is a
    // dark root with light blades in the two rows above.
    const auto tuftAt = [&](int dx, int dy) { return c.noise.at(c.x + dx, c.y + dy, 7) < 0.035; };
    if (tuftAt(0, 0)) return -0.6;
    if (tuftAt(1, 1) || tuftAt(-1, 1) || tuftAt(-1, 2)) return 0.5;
    return blotch(c) * 0.8;
}

double leaves(const TextureCell& c) {
    // A leaf covers its own cell and the one to the right; the cells just below and to the right
    // of it are shaded.
    const auto leafAt = [&](int dx, int dy) { return c.noise.at(c.x + dx, c.y + dy, 8) < 0.07; };
    if (leafAt(0, 0) || leafAt(-1, 0)) return 0.75;
    return leafAt(0, -1) || leafAt(-1, -1) || leafAt(-2, 0) ? -0.6 : 0;
}

double diamonds(const TextureCell& c) {
    const int u = std::abs(modulo(c.x, c.width) - c.width / 2),
              v = std::abs(modulo(c.y, c.height) - c.height / 2);
    // Multiplying out the fractions keeps the test for the outline exact in integers. At 8 by 8 it
    // holds where u + v is 4.
    return u * c.height + v * c.width == c.width * c.height / 2 ? -0.6 : u + v == 0 ? 0.6 : 0;
}

double ridge(int position, int size) {
    return position % size == 0 ? 0.5 : position % size == size - 1 ? -0.75 : 0;
}

constexpr Texture kTextures[] = {
    {"speckle", 1, 1, speckle},
    {"grain", 8, 1, grain},
    {"blotch", 8, 6, blotch},
    {"planks", 32, 4, planks},
    {"boards", 5, 9, boards},
    {"brick", 10, 5, brick},
    {"tiles", 8, 8, tiles},
    {"shingles", 8, 5, shingles},
    {"stones", 8, 6, stones},
    {"grass", 12, 8, grass},
    {"leaves", 1, 1, leaves},
    {"diamonds", 8, 8, diamonds},
    {"checks", 4, 4, [](const TextureCell& c) { return (c.x / c.width + c.y / c.height) % 2 * -1.0; }},
    {"plaid", 3, 3,
     [](const TextureCell& c) { return 0.5 - (c.x / c.width % 2 + c.y / c.height % 2) * 0.6; }},
    {"stripes", 2, 2, [](const TextureCell& c) { return c.x / c.width % 2 * -0.5; }},
    {"hazard", 3, 3, [](const TextureCell& c) { return (c.x + c.y) / c.width % 2 * -4.0; }},
    {"weave", 1, 1, [](const TextureCell& c) { return (c.x / c.width + c.y / c.height) % 2 * -0.25; }},
    {"dots", 4, 4,
     [](const TextureCell& c) {
         return (c.x + halfBond(c)) % c.width == 1 && c.y % c.height == 1 ? 1.0 : 0;
     }},
    {"ribs", 3, 3, [](const TextureCell& c) { return ridge(c.x, c.width); }},
    {"slats", 3, 3, [](const TextureCell& c) { return ridge(c.y, c.height); }},
};

}  // namespace

// Folding the position into the period makes the pattern repeat there, so neither period may be
// zero.
double Noise::at(int x, int y, int salt) const {
    return chance(seed, modulo(x, periodX), modulo(y, periodY), salt);
}

double Noise::smooth(int x, int y, double width, double height) const {
    // A whole number of columns must fit the period, or the blotches would break at the seam. A
    // period of 32 and a width of 10 give 3 columns, each a little wider than asked.
    const int columns = std::max(1, static_cast<int>(std::lround(periodX / width)));
    const int rows = std::max(1, static_cast<int>(std::lround(periodY / height)));
    const double u = double(modulo(x, periodX)) * columns / periodX,
                 v = double(modulo(y, periodY)) * rows / periodY;
    const int column = static_cast<int>(u), row = static_cast<int>(v);
    const auto corner = [&](int dx, int dy) {
        // The remainder joins the last column and row to the first. The column count serves as
        // salt, so grids with different counts draw different values.
        return chance(seed, (column + dx) % columns, (row + dy) % rows, columns);
    };
    // The curve is flat at 0 and 1, so no creases show along the grid lines.
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    const double across = eased(u - column);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across),
                     std::lerp(corner(0, 1), corner(1, 1), across), eased(v - row));
}

// The weights add up to 1, which keeps the result between 0 and 1.
double Noise::clouds(int x, int y, double width, double height) const {
    return 0.57 * smooth(x, y, width, height) + 0.29 * smooth(x, y, width / 2, height / 2) +
           0.14 * smooth(x, y, width / 4, height / 4);
}

const Texture* findTexture(std::string_view name) {
    const Texture* found = std::ranges::find(kTextures, name, &Texture::name);
    return found == std::end(kTextures) ? nullptr : found;
}

double ditherAt(int x, int y) {
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The thresholds run from 1/32 to 31/32 and never reach 0 or 1. Masking with 3 also works for
    // negative positions: -1 gives 3.
    return (kBayer[y & 3][x & 3] + 0.5) / 16;
}

}  // namespace content::picture
