/*
 * Stateless helpers for random draws, text, numbers, times and paths. Several build on one
 * another: `toNumber` uses `mysplit` to strip blanks, `firstUpper` falls back on `toUpper`, and
 * `getRAM` rounds with `roundToDecimalPlaces`. Input that gives no result yields an empty list or
 * an empty optional.
 */
#include "base/util/helpers.h"

#include <charconv>
#include <numeric>

#include "base/util/constants.h"
#include "platform/core/log.h"
#include "platform/system/device.h"
#include "platform/system/files.h"

namespace mirefall::util {

// A shuffle that stops after `count` places: each step swaps in a number from the part not yet
// drawn, so none repeats. For 3 out of 1 to 20 it makes three swaps and cuts the list to three. A
// range with `to` below `from` gives an empty list.
std::vector<int> random(int from, int to, int howmuch) {
    std::vector<int> pool(std::max(0, to - from + 1));
    std::iota(pool.begin(), pool.end(), from);
    const int size = static_cast<int>(pool.size());
    const int count = std::clamp(howmuch, 0, size);
    for (int i = 0; i < count; ++i) std::swap(pool[i], pool[randomInt(i, size - 1)]);
    pool.resize(count);
    return pool;
}

std::vector<std::string> mysplit(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start, end = 0; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        // After the last piece this is `npos`; `substr` then takes the rest, and the next search
        // finds nothing and ends the loop.
        end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view value) {
    // An empty pattern matches at every position, so the loop below might never end.
    if (what.empty()) return text;
    // Steps over the inserted value, so replacing "a" by "aa" ends and does not find its own
    // output.
    for (std::size_t at = 0; (at = text.find(what, at)) != text.npos; at += value.size())
        text.replace(at, what.size(), value);
    return text;
}

std::string firstUpper(std::string_view text) {
    constexpr std::size_t kLetterBytes = 2;
    // The two lists run in parallel, so a letter and its capital share the same byte offset. Every
    // letter added must take two bytes in UTF-8 and go into both lists at the same place; the
    // assertion checks the sizes but not the pairing.
    constexpr std::string_view kLower = "àáâãäåæçèéêëìíîïñòóôõöøùúûüýÿœšžčćłąę";
    constexpr std::string_view kUpper = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸŒŠŽČĆŁĄĘ";
    static_assert(kLower.size() == 37 * kLetterBytes && kUpper.size() == kLower.size());

    std::string result(text);
    for (std::size_t at = 0; at < kLower.size(); at += kLetterBytes)
        if (text.starts_with(kLower.substr(at, kLetterBytes)))
            return result.replace(0, kLetterBytes, kUpper.substr(at, kLetterBytes));
    return result.replace(0, 1, toUpper(result.substr(0, 1)));
}

std::string toUpper(std::string text) {
    // The bytes of accented UTF-8 letters lie outside "a" to "z", so they pass through unchanged.
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    return text;
}

// " +2.5 " gives 2.5, while "3 4" fails as two words and "2.5x" because parsing stops before its
// end.
std::optional<double> toNumber(std::string_view text) {
    const std::vector<std::string> words = mysplit(text);
    if (words.size() != 1) return std::nullopt;
    std::string_view word = words[0];
    // `from_chars` does not accept a leading plus sign.
    if (word.starts_with('+')) word.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formattaLvl(int scn, int lvl) {
    return concat('#', (scn - 1) * kLevelsPerChapter + lvl);
}

double roundToDecimalPlaces(double number, int places) {
    const double scale = std::pow(10, places);
    return std::round(number * scale) / scale;
}

// Hours are not wrapped at 24. For 3725.5 seconds it gives 1 hour, 2 minutes and 5.5 seconds.
ClockTime toTime(double secondi) {
    const double hours = std::floor(secondi / 3600);
    const double inHour = secondi - hours * 3600;
    return {static_cast<int>(hours), static_cast<int>(inHour / 60), std::fmod(inHour, 60)};
}

std::string getImagePath(std::string_view img) {
    return std::string("lib/img/").append(img).append(".png");
}

bool fileExists(std::string_view fileName) {
    // An empty name would otherwise test the documents folder itself.
    return !fileName.empty() && files::exists(files::documentsFolder() / fileName);
}

std::optional<double> getRAM() {
    const std::optional<double> memory = device::info().memoryGb;
    if (!memory) return std::nullopt;
    return roundToDecimalPlaces(*memory, 3);
}

}  // namespace mirefall::util
