// The story's choice points and verdicts. Their words are in content/texts/en/choices.txt and verdicts.txt.
#include "story/dialogue/conversazioni.h"

namespace mirefall::conversazioni {
namespace {

constexpr bool kGood = true;
// Used as the second value of each entry in a verdict, which pairs a choice point with one of
// these two outcomes.
constexpr int kWrong = 0, kRight = 1;

// Without `to` the end stays unset, as for the single line in `lines(1101)`. With it the end is
// included: `lines(1141, 1142)` is followed by an option at 1143.
constexpr LineRange lines(int from, std::optional<int> to = {}) {
    return {from, to};
}

}  // namespace

std::span<const ChoicePoint> scelte() {
    // Each point starts with its lowest line number and the first number after its options: 1100
    // to 1103 are used, so 1104 follows. Exactly one option per point is `kGood`. Options needn't
    // be in numerical order, as at 1297 and 1374, and one without further lines has `{}` before
    // its `kGood`.
    static const ChoicePoint table[] = {
        {1100, 1104, 121, {{1100, lines(1101), kGood}, {1102, lines(1103)}}},
        {1140, 1146, 120, {{1140, lines(1141, 1142), kGood}, {1143, lines(1144, 1145)}}},
        {1152, 1156, {}, {{1152, lines(1153)}, {1154, lines(1155), kGood}}},
        {1208, 1215, 121, {{1208, lines(1209, 1210), kGood}, {1211, lines(1212, 1214)}}},
        {1236, 1240, 122, {{1236, lines(1237, 1238)}, {1239, {}, kGood}}},
        {1254, 1258, {}, {{1254, lines(1255)}, {1256, lines(1257), kGood}}},
        {1266, 1270, 123, {{1266, lines(1267)}, {1268, lines(1269), kGood}}},
        {1297,
         1317,
         {},
         {{1303, lines(1304, 1307)},
          {1297, lines(1298, 1299)},
          {1300, lines(1301, 1302)},
          {1308, lines(1309, 1311)},
          {1312, lines(1313, 1316), kGood}}},
        {1354, 1359, 122, {{1354, lines(1355), kGood}, {1356, lines(1357, 1358)}}},
        {1374, 1380, 124, {{1377, lines(1378, 1379), kGood}, {1374, lines(1375, 1376)}}},
        {1431, 1439, {}, {{1431, lines(1432, 1433), kGood}, {1434, lines(1438)}}},
        {1460, 1466, 124, {{1460, lines(1461, 1464)}, {1465, {}, kGood}}},
        {1479, 1487, {}, {{1479, lines(1480, 1483), kGood}, {1484, lines(1485, 1486)}}},
        {1574, 1579, {}, {{1574}, {1578, {}, kGood}, {1575}, {1576}, {1577}}},
        {1697, 1703, {}, {{1697, lines(1698, 1700), kGood}, {1701, lines(1702)}}},
        {1745, 1750, 125, {{1745, lines(1746, 1747)}, {1748, lines(1749), kGood}}},
        {1799, 1804, 125, {{1799, lines(1800), kGood}, {1801, lines(1802, 1803)}}},
        {1837, 1840, 125, {{1837, lines(1838)}, {1839, {}, kGood}}},
        {1899, 1907, 125, {{1899, lines(1900, 1902)}, {1903, lines(1904, 1906), kGood}}},
        {1945, 1950, 125, {{1945, lines(1946)}, {1947, lines(1948, 1949), kGood}}},
    };
    // The span owns nothing; it stays valid because the table is static.
    return table;
}

std::span<const Verdict> valutazioni() {
    // The first number of each inner entry is the first number of a choice point in `scelte`, so
    // renumbering a point there means changing it here too. Only "adepti" and "larsen" have a
    // further range after their entries.
    static const Verdict table[] = {
        {"raroruza", 182903, {{1100, kWrong, lines(182904)}, {1208, kWrong, lines(182905)}}},
        {"zevoz",
         158702,
         {{1208, kWrong, lines(158703, 158704)},
          {1354, kWrong, lines(158705, 158706)},
          {1297, kWrong, lines(158707)}}},
        {"giornalista", 1832301, {{1140, kWrong, lines(1832302)}}},
        {"prete", 131703, {{1254, kRight, lines(131704)}, {1266, kRight, lines(131705)}}},
        {"adepti", 148604, {{1374, kWrong, lines(148605)}, {1431, kWrong, lines(148606)}}, lines(148607)},
        {"larsen",
         303308,
         {{1460, kRight, lines(303309)},
          {1574, kWrong, lines(303310)},
          {1697, kRight, lines(303311)},
          {1745, kRight, lines(303312)},
          {1837, kWrong, lines(303313)}},
         lines(303314, 303317)},
    };
    return table;
}

}  // namespace mirefall::conversazioni
