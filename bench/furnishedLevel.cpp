#include "furnishedLevel.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace mirefall::bench {
namespace {

// The floor is a grid of cells, each with one piece of furniture; the hero starts in the middle.
constexpr int kColumns = 25, kRows = 16, kCellWidth = 240, kCellHeight = 150;
constexpr int kWidth = kColumns * kCellWidth, kHeight = kRows * kCellHeight;
constexpr int kWeapons = 60, kWalls = 20, kLights = 20;
static_assert(kColumns * kRows + kWeapons + kWalls + kLights == kFurnishedObjects);
/// Zombies start at least this far from the hero, so that they are still coming while frames are measured.
constexpr int kZombieClearance = 500;
constexpr int kZombieClasses = 17;

constexpr std::array<std::string_view, 20> kFurniture{
    "bidone",   "pianta",       "scatoloni",  "lampada", "cesto",  "lavatrice",   "libreria",
    "tavolino", "attaccapanni", "sedia",      "sacchi",  "baule",  "termosifone", "poltrona",
    "scaffale", "caldaia",      "pneumatici", "barile",  "divano", "tavolo"};
constexpr std::array<std::string_view, 3> kRugs{"tappeto", "zerbino", "tappetoBlu"};
constexpr std::array<std::string_view, 10> kWeaponKinds{"bottiglia", "vaso",     "pentola", "radio", "libro",
                                                        "tv",        "martello", "padella", "mazza", "pala"};

int cellX(int column) {
    return column * kCellWidth - kWidth / 2 + kCellWidth / 2;
}

int cellY(int row) {
    return row * kCellHeight - kHeight / 2 + kCellHeight / 2;
}

/// Every seventh cell a rug, every eleventh a wardrobe to search, the others furniture.
void writeObject(std::ostream& out, int index, int x, int y) {
    if (index % 7 == 3)
        out << R"({"tipo": "piatto", "img": "scenes/arredi/)" << kRugs[index % kRugs.size()] << '"';
    else if (index % 11 == 5)
        out << R"({"tipo": "arredo", "sprite": "armadioHorror", "isApribile": true)";
    else
        out << R"({"tipo": "arredo", "img": "scenes/arredi/)" << kFurniture[index % kFurniture.size()] << '"';
    out << R"(, "x": )" << x << R"(, "y": )" << y << '}';
}

template <class F>
void writeList(std::ostream& out, std::string_view key, int count, F writeOne) {
    out << "  \"" << key << "\": [";
    for (int i = 0; i < count; ++i) {
        out << (i ? ",\n    " : "\n    ");
        writeOne(i);
    }
    out << "\n  ]";
}

}  // namespace

std::string furnishedLevel(int zombies) {
    std::ostringstream out;
    out << "{\n"
        << R"(  "pavimento": {"w": )" << kWidth << R"(, "h": )" << kHeight
        << R"(, "img": "scenes/pavimenti/parquet", "fillW": 128, "fillH": 64},
  "pareteNord": {"img": "scenes/pavimenti/cartaVerde"},
  "pareteSud": {"img": "scenes/pavimenti/cartaVerde"},
  "startingPoint": {"x": 0, "y": 20},
  "exitPoint": {"x": 0, "yAlign": "top", "seq": 3},
  "obbiettivo": {"tipo": "kill"},
)";
    writeList(out, "ostacoli", kColumns * kRows,
              [&](int i) { writeObject(out, i, cellX(i % kColumns), cellY(i / kColumns)); });
    out << ",\n";
    // Short side walls between the cells, with room to pass at both ends.
    writeList(out, "muri", kWalls, [&](int i) {
        out << R"({"vert": true, "allineaY": true, "w": 14, "h": 100, "x": )"
            << cellX(i * 5 % kColumns) + kCellWidth / 2 << R"(, "y": )" << cellY(i * 3 % kRows);
        out << '}';
    });
    out << ",\n";
    writeList(out, "armi", kWeapons, [&](int i) {
        out << R"({"tipo": ")" << kWeaponKinds[i % kWeaponKinds.size()] << R"(", "x": )"
            << cellX(i * 7 % kColumns) + kCellWidth / 3 << R"(, "y": )"
            << cellY(i * 5 % kRows) + kCellHeight / 3 << '}';
    });
    out << ",\n";
    writeList(out, "luci", kLights, [&](int i) {
        out << R"({"color": [1, 0.8, 0.5], "scale": 1.5, "x": )" << cellX(i * 6 % kColumns) << R"(, "y": )"
            << cellY(i * 9 % kRows) - kCellHeight / 2 << '}';
    });
    out << ",\n";
    // In the corners of the cells, skipping the hero's surroundings. Each of the first 400 slots is a cell of
    // its own; later ones move up a little.
    int slot = 0;
    writeList(out, "zombies", zombies, [&](int i) {
        int x = 0, y = 0;
        do {
            x = cellX(slot * 13 % kColumns) - kCellWidth / 3;
            y = cellY(slot * 7 % kRows) - kCellHeight / 3 - kCellHeight / 8 * (slot / (kColumns * kRows));
            ++slot;
        } while (std::abs(x) < kZombieClearance && std::abs(y) < kZombieClearance);
        out << R"({"classe": )" << 1 + i % kZombieClasses << R"(, "attivo": true, "x": )" << x << R"(, "y": )"
            << y << '}';
    });
    out << "\n}\n";
    return out.str();
}

}  // namespace mirefall::bench
