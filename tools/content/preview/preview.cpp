/*
 * Lays pictures out on one sheet, each below its label. exhibitsOf selects the PNGs, has addStrips
 * turn those with a description into animation strips, and adds the remaining ones singly. Strips
 * have to come first, because addStrips takes the pictures it uses out of the shared map.
 * contactSheet then has card scale and label each exhibit, and places the cards in rows before it
 * knows how big the sheet must be.
 */
#include "preview/preview.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/files.h"
#include "core/png.h"
#include "core/sheet.h"
#include "picture/mask.h"

namespace content {
namespace {

constexpr Color kBackground{58, 62, 78, 255}, kBacking{104, 112, 124, 255}, kLabel{240, 236, 220, 255};
constexpr int kGapPx = 10, kLabelScale = 2, kLabelHeightPx = 14;

using Files = std::map<std::string, std::string>;

struct Exhibit {
    std::string label;
    Canvas picture;
};

// The layers of a sheet's frames, laid over one another.
class SheetView {
public:
    SheetView(const nlohmann::json& description, std::vector<Canvas> pictures)
        : frames_(description["frames"]),
          pictures_(std::move(pictures)),
          layers_(description["meta"]["layers"].size()) {}

    Canvas strip(const std::vector<int>& numbers) const {
        // The size of the first frame is used for all of them.
        const int width = frames_[0]["frame"]["w"], height = frames_[0]["frame"]["h"];
        // Two empty columns part the frames and none follows the last: three frames of 16 make 52.
        Canvas strip(static_cast<int>(numbers.size()) * (width + 2) - 2, height);
        for (int left = 0; int number : numbers) {
            for (const Canvas& picture : pictures_) {
                for (size_t layer = 0; layer < layers_; ++layer) {
                    // Frame numbers start at 1, and the frames of each layer follow those of the
                    // layer before. With 12 entries in 3 layers, frame 2 is found at entries 1, 5
                    // and 9.
                    const auto& frame = frames_.at(number - 1 + layer * frames_.size() / layers_)["frame"];
                    strip.draw(picture.cropped(frame["x"], frame["y"], width, height), left, 0);
                }
            }
            left += width + 2;
        }
        return strip;
    }

private:
    nlohmann::json frames_;
    std::vector<Canvas> pictures_;
    size_t layers_;
};

// Reads one value from a tag such as "name=walk,frames=1.2.3", where "frames" gives "1.2.3". The
// last field has no comma after it; the length is then too large and substr stops at the end of
// the tag.
std::string tagField(const std::string& tag, const std::string& key) {
    const size_t at = tag.find(key + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + key.size() + 1;
    return tag.substr(from, tag.find(',', from) - from);
}

// Shows the sheet's own picture, or else its slices, and takes them out of `pictures`.
void addStrips(const nlohmann::json& description, Files& pictures, std::vector<Exhibit>& exhibits) {
    const std::string name = fs::path(description["meta"]["image"].get<std::string>()).stem().string();
    const auto stemOf = [](const auto& file) { return fs::path(file.first).stem().string(); };
    // Settled before anything is erased, because the choice between whole picture and slices
    // depends on the full map.
    const bool whole = std::ranges::any_of(pictures, [&](const auto& file) { return stemOf(file) == name; });
    std::vector<Canvas> layers;
    std::erase_if(pictures, [&](const auto& file) {
        const bool mine = whole ? stemOf(file) == name : stemOf(file).starts_with(name + "_");
        // The map is walked in path order, so slices are laid over one another in that order.
        if (mine) layers.push_back(decodePng(file.second));
        return mine;
    });
    // The filter may have left out the pictures of this sheet; its description then adds nothing.
    if (layers.empty()) return;
    const SheetView view(description, std::move(layers));
    for (const auto& tag : description["meta"]["frameTags"]) {
        std::vector<int> numbers;
        for (const std::string& number : split(tagField(tag["name"], "frames"), '.')) {
            // A number that cannot be read counts as frame 1.
            numbers.push_back(static_cast<int>(parseNumber(number).value_or(1)));
        }
        exhibits.push_back({name + " " + tagField(tag["name"], "name"), view.strip(numbers)});
    }
}

std::vector<Exhibit> exhibitsOf(const Files& files, const std::string& only) {
    Files pictures;
    const std::vector<std::string> wanted = split(only, ',');
    for (const auto& [path, bytes] : files) {
        const auto matches = [&path](const std::string& text) {
            return path.find(text) != std::string::npos;
        };
        // Matching entries are copied, since addStrips removes from this map while `files` stays
        // as it is.
        if (path.ends_with(".png") && std::ranges::any_of(wanted, matches)) pictures[path] = bytes;
    }
    std::vector<Exhibit> exhibits;
    for (const auto& [path, bytes] : files) {
        if (path.starts_with(kDescriptionFolder)) addStrips(nlohmann::json::parse(bytes), pictures, exhibits);
    }
    // Marks where the single pictures begin, so that the sort leaves the strips in their order.
    const size_t strips = exhibits.size();
    for (const auto& [path, bytes] : pictures)
        exhibits.push_back({fs::path(path).stem().string(), decodePng(bytes)});
    // Tallest first, so that pictures of like height share a row; equal heights stay in path
    // order.
    std::stable_sort(exhibits.begin() + strips, exhibits.end(), [](const Exhibit& a, const Exhibit& b) {
        return a.picture.height() > b.picture.height();
    });
    return exhibits;
}

Canvas card(const Exhibit& exhibit, const PreviewSettings& settings) {
    const Canvas picture =
        exhibit.picture.scaled(std::clamp(settings.widthPx / exhibit.picture.width(), 1, settings.zoom));
    const picture::Mask label = picture::textMask(exhibit.label);
    Canvas result(std::max(picture.width(), label.box().width * kLabelScale),
                  picture.height() + kLabelHeightPx);
    label.box().forEach([&](int x, int y) {
        if (label.has(x, y))
            result.fillRect(x * kLabelScale, y * kLabelScale, kLabelScale, kLabelScale, kLabel);
    });
    // Drawn before the picture, so it shows through the transparent parts.
    result.fillRect(0, kLabelHeightPx, picture.width(), picture.height(), kBacking);
    result.draw(picture, 0, kLabelHeightPx);
    return result;
}

}  // namespace

Canvas contactSheet(const Files& files, const PreviewSettings& settings) {
    std::vector<std::pair<Canvas, picture::Point>> cards;
    int x = kGapPx, y = kGapPx, right = 0, bottom = 0;
    for (const Exhibit& exhibit : exhibitsOf(files, settings.only)) {
        Canvas next = card(exhibit, settings);
        // The first card of a row is placed even when it is too wide, as a new row would not help
        // it.
        if (x > kGapPx && x + next.width() > settings.widthPx) {
            x = kGapPx;
            // bottom already lies one gap below the lowest card so far, so rows do not overlap
            // whatever their heights.
            y = bottom;
        }
        const picture::Point corner{x, y};
        x += next.width() + kGapPx;
        right = std::max(right, x);
        bottom = std::max(bottom, y + next.height() + kGapPx);
        cards.emplace_back(std::move(next), corner);
    }
    if (cards.empty()) throw std::runtime_error("there is no picture to show");
    // right and bottom include the gap after the outermost card, which gives the sheet its margin
    // there.
    Canvas sheet(right, bottom, kBackground);
    for (const auto& [canvas, corner] : cards) sheet.draw(canvas, corner.x, corner.y);
    return sheet;
}

}  // namespace content
