/*
 * Builds shapes that take both fill and size from a texture, and places them in a group.
 */
#include "media/images/imgLoader.h"

#include "base/assets/bundleReader.h"
#include "platform/core/log.h"

namespace mirefall {

Picture::Picture(std::string_view path) : Shape(0, 0), fileName(path) {
    if (!assets().exists(path)) print("#################### immagine non trovata!\t", path);
    // Fetched even when the file was reported missing; the size is read from the result without a
    // test, so this must yield a texture.
    const Ref<Texture> texture = assets().texture(path);
    fill.setImage(texture);
    setSize(texture->width(), texture->height());
}

Ref<Picture> createNewImage(std::string_view path, double x, double y, Group* group) {
    Ref<Picture> image = newNode<Picture>(group, path);
    image->setPosition(x, y);
    return image;
}

Ref<Shape> createNewRect(double x, double y, double w, double h, Group* group) {
    return newRect(group, x, y, w, h);
}

}  // namespace mirefall
