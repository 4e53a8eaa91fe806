/*
 * Hands out assets by path, as raw bytes or as decoded textures, and builds display objects from
 * them. The constructor settles the source for the reader's whole life, and `exists` and `fetch`
 * follow that choice without mixing the two: what a damaged archive has lost is not looked for
 * among the plain files. Images, paints, sheets, masks and emitters get their pictures through
 * `texture`, and so share its cache.
 */
#include "base/assets/bundleReader.h"

#include "base/util/state.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

constexpr double kBytesPerPixel = 4;

/// Paths come from level files too, so one that leaves the resource folder names nothing.
std::optional<fs::path> plainFile(std::string_view path) {
    // Normalising first lets the check look at the first part alone: "img/../../a.png" becomes
    // "../a.png" and is refused, while "lib/../img/a.png" becomes "img/a.png" and passes.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    std::error_code ignored;
    fs::path file = files::resourceFolder() / relative;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

}  // namespace

BundleReader::BundleReader() {
    const fs::path file = files::resourceFolder() / kAssetArchiveName;
    if (!util::state().ignoresArchive && files::exists(file)) {
        // `Archive::open` stores the key without trying it, so this flag has to agree with the way
        // the archive was packed.
        archive_ = Archive::open(file, assetArchiveKey(util::state().isEnabledSSLForBundle));
        if (!archive_) print(kAssetArchiveName, " is not an asset archive: reading plain files instead.");
        if (archive_ && !archive_->isWhole())
            print(kAssetArchiveName, " is damaged: some assets are missing.");
    }
    print("ZUK IMG mode on:\t", std::boolalpha, isBundleOn());
    if (isBundleOn()) print("ZUK IMGs loaded");
}

bool BundleReader::exists(std::string_view path) const {
    return archive_ ? archive_->contains(path) : plainFile(path).has_value();
}

std::optional<std::string> BundleReader::fetch(std::string_view path) const {
    if (archive_) return archive_->fetch(path);
    const std::optional<fs::path> file = plainFile(path);
    return file ? files::read(*file) : std::nullopt;
}

Ref<Texture> BundleReader::texture(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;
    const std::optional<std::string> bytes = fetch(path);
    Ref<Texture> texture = bytes ? textures::decode(*bytes, path) : nullptr;
    if (!texture) {
        reportMissing("picture", path);
        texture = textures::placeholder();
    }
    // A placeholder is kept under the path as well, so while the entry stays, further calls
    // neither read nor report the picture again.
    textures_.emplace(path, texture);
    return texture;
}

void BundleReader::clearCache() {
    // A count of 1 is the map's own reference. A texture held elsewhere stays, so that the next
    // request shares it instead of decoding a second copy.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->useCount() == 1; });
}

double BundleReader::cachedBytes() const {
    double bytes = 0;
    // The product starts from a double, so large pictures cannot overflow an int. One of 1024 by
    // 512 counts as 2097152 bytes.
    for (const auto& [path, texture] : textures_)
        bytes += kBytesPerPixel * texture->width() * texture->height();
    return bytes;
}

Ref<Image> BundleReader::newImage(Group* parent, std::string_view path, double x, double y) {
    // The qualifier is needed: the member of the same name hides the free function.
    return mirefall::newImage(parent, texture(path), x, y);
}

Ref<Image> BundleReader::newImageRect(Group* parent, std::string_view path, double width, double height) {
    const Ref<Image> image = newImage(parent, path);
    image->setSize(width, height);
    return image;
}

void BundleReader::imagePaint(Shape* shape, std::string_view path) {
    shape->fill.setImage(texture(path));
}

void BundleReader::compositePaint(Shape* shape, std::string_view first, std::string_view second) {
    shape->fill.setImage(texture(first), texture(second));
}

ImageSheet BundleReader::newImageSheet(std::string_view path, int frameWidth, int frameHeight, int numFrames,
                                       int contentWidth, int contentHeight) {
    return {texture(path), frameWidth, frameHeight, numFrames, contentWidth, contentHeight};
}

Mask BundleReader::newMask(std::string_view path) {
    return {texture(path)};
}

void BundleReader::setMask(Node* node, std::string_view path) {
    node->mask = newMask(path);
}

Ref<Emitter> BundleReader::newEmitter(Group* parent, EmitterParams params) {
    // The texture is fetched in a statement of its own because `params`, which holds the file
    // name, is moved from in the next one.
    Ref<Texture> particle = texture(params.textureFileName);
    return newNode<Emitter>(parent, std::move(params), std::move(particle));
}

BundleReader& assets() {
    return runState<BundleReader>();
}

void util::loadBundleReader() {
    assets();
}

}  // namespace mirefall
