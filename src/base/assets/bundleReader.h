// The one road to every asset, by its project-relative path: out of the archive when there is one, else out
// of the resource folder. A missing picture is reported and a placeholder shows in its place.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/assets/archive.h"
#include "platform/display/emitter.h"
#include "platform/display/sprite.h"

namespace mirefall {

class BundleReader {
public:
    BundleReader();

    /// Whether assets come out of the archive.
    bool isBundleOn() const { return archive_.has_value(); }
    bool exists(std::string_view path) const;
    /// The file's bytes. The caller reports one that is missing.
    std::optional<std::string> fetch(std::string_view path) const;

    /// Decoded on first use and kept; never null.
    Ref<Texture> texture(std::string_view path);
    /// Releases the decoded pictures that nothing shows.
    void clearCache();
    double cachedBytes() const;

    Ref<Image> newImage(Group* parent, std::string_view path, double x = 0, double y = 0);
    Ref<Image> newImageRect(Group* parent, std::string_view path, double width, double height);
    /// Stretches the picture over the shape, with the wrap mode that is the default now.
    void imagePaint(Shape* shape, std::string_view path);
    /// The same with a second picture for the shape's shader effect.
    void compositePaint(Shape* shape, std::string_view first, std::string_view second);
    /// A sheet drawn at another resolution than its frames are measured in gives its content size too.
    ImageSheet newImageSheet(std::string_view path, int frameWidth, int frameHeight, int numFrames,
                             int contentWidth = 0, int contentHeight = 0);
    Mask newMask(std::string_view path);
    void setMask(Node* node, std::string_view path);
    Ref<Emitter> newEmitter(Group* parent, EmitterParams params);

private:
    std::optional<Archive> archive_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

/// The run's reader, opened on first use.
BundleReader& assets();

namespace util {
/// Opens the reader now.
void loadBundleReader();
}  // namespace util

}  // namespace mirefall
