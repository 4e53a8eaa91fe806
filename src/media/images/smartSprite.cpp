/*
 * Plays catalogue animations on a container whose child sprites act as layers. The constructor
 * builds the layers, or a placeholder, and from then on the first layer stands for the whole: its
 * sequence is the current one, and its end event sets seqFinita and runs callBack. A change of
 * sequence passes through checkSeq and then reaches the animated children, nested smart sprites
 * included, which pass it on in turn.
 */
#include "media/images/smartSprite.h"

#include "base/assets/bundleReader.h"
#include "base/assets/spriteCatalogue.h"
#include "base/util/helpers.h"
#include "platform/core/log.h"
#include "platform/time/transition.h"

namespace mirefall {

namespace {

constexpr double kSideRoom = 4;  // The clipping box is this much wider than a frame.

/// Calls `visit` for every child that has sequences, last child first.
template <class Visit>
void forEachAnimated(const Group& group, Visit visit) {
    for (int i = group.numChildren() - 1; i >= 0; --i) {
        Node* child = group.children()[i];
        if (Sprite* sprite = child->asSprite())
            visit(*sprite);
        else if (auto* smart = dynamic_cast<SmartSprite*>(child->asGroup()))
            visit(*smart);
    }
}

void follow(Sprite& child, std::string_view name) {
    child.setSequence(name);
}

void follow(SmartSprite& child, std::string_view name) {
    // Without this test a nested smart sprite that lacks the animation would report it; with it,
    // the child keeps its own sequence.
    if (child.isSeq(name)) child.setSequence(name);
}

}  // namespace

SmartSprite::SmartSprite(std::string_view file, std::string_view seq, const std::vector<std::string>& slices,
                         std::string_view key)
    : Container(0, 0), fileName(file), dataName(key.empty() ? file : key), data_(findSpriteData(dataName)) {
    // An entry without animations counts as no entry, so both cases get the placeholder.
    if (data_ && data_->animations->empty()) data_ = nullptr;
    if (data_)
        addLayers(slices);
    else
        addPlaceholder();
    // Needs at least one layer: the placeholder makes one, and without slices the catalogue entry
    // has to list one.
    first_ = layers_.front().second;
    setSize(strato1()->width() + kSideRoom, strato1()->height());
    setAnchor(0.5, 1);

    strato1()->onEnded.add([this] {
        // callBack may remove this sprite, so a reference is held until it returns. seqFinita is
        // set first, so that a sequence started by callBack can clear it again.
        const Ref<SmartSprite> held(this);
        seqFinita = true;
        callBack();
    });
    if (!seq.empty()) setSequence(seq);
    play();
}

void SmartSprite::addLayers(const std::vector<std::string>& slices) {
    isSliced_ = !slices.empty();
    for (const std::string& slice : slices)
        addLayer(slice, util::replaceAll(fileName, ".png", "_" + slice + ".png"));
    if (slices.empty())
        for (const std::string& layer : data_->layers) addLayer(layer, fileName);
}

void SmartSprite::addLayer(std::string name, std::string_view file) {
    const ImageSheet sheet =
        assets().newImageSheet(concat(kSpritesFolder, file), data_->width, data_->height, data_->numFrames,
                               data_->sheetContentWidth, data_->sheetContentHeight);
    // layers_.size() is still the index of the layer being added, 0 for the first, so this has to
    // come before emplace_back.
    const int shift = data_->layers.size() > 1 ? data_->frameShift(static_cast<int>(layers_.size())) : 0;
    layers_.emplace_back(std::move(name), newSprite(this, sheet, data_->animations, shift));
}

void SmartSprite::addPlaceholder() {
    reportMissing("sheet", dataName);
    const Ref<Texture> texture = textures::placeholder();
    // One frame and no name. data_ is null here, so isSeq refuses every name and play(name) runs
    // its callback through the 1 ms transition.
    const auto still = std::make_shared<const std::vector<Sequence>>(1, Sequence{.frames = {1}});
    layers_.emplace_back("", newSprite(this, {texture, texture->width(), texture->height(), 1}, still));
}

bool SmartSprite::checkSeq(std::string_view name) {
    if (isSeq(name)) return true;
    // Figures ask for their animation on every frame, and one line in the log is enough.
    if (data_ && lastMissing_ != name) reportMissing("animation", concat(dataName, ": ", name));
    // Just the last name is kept: asking for missing A, A, B, A logs three times.
    lastMissing_ = name;
    return false;
}

void SmartSprite::play(std::string_view name, Action onEnd) {
    if (isRemoved() || name == currSeq()) return;
    if (!checkSeq(name)) {
        // Whatever waits for the end must not wait for ever.
        if (onEnd) transition(this, {.time = 1ms}, std::move(onEnd));
        return;
    }
    // Replaces the earlier callback, which is dropped without a call, even when `onEnd` is empty.
    callBack = std::move(onEnd);
    playSeqForced(name);
}

void SmartSprite::play() {
    if (!seqFinita) forEachAnimated(*this, [](auto& child) { child.play(); });
}

void SmartSprite::pause() {
    forEachAnimated(*this, [](auto& child) { child.pause(); });
}

void SmartSprite::playSeq(std::string_view name) {
    if (!name.empty() && name != currSeq()) playSeqForced(name);
}

// Restarts the current sequence as well. With an unknown name setSequence changes nothing, and
// play() merely resumes what has not ended.
void SmartSprite::playSeqForced(std::string_view name) {
    setSequence(name);
    play();
}

void SmartSprite::setSequence(std::string_view name) {
    if (!checkSeq(name)) return;
    seqFinita = false;
    forEachAnimated(*this, [name](auto& child) { follow(child, name); });
}

const std::string& SmartSprite::currSeq() const {
    return strato1()->sequence();
}

bool SmartSprite::isSeq(std::string_view name) const {
    return data_ && data_->animation(name);
}

Sprite* SmartSprite::strato(std::string_view name) const {
    constexpr std::string_view kSlicePrefix = "strato_";
    for (const auto& [layerName, sprite] : layers_)
        if (layerName == name) return sprite;
    // A slice answers to the prefixed name as well.
    if (!isSliced_ || !name.starts_with(kSlicePrefix)) return nullptr;
    // For slice "1", the name "strato_1" fails the search above and is looked up again as "1".
    return strato(name.substr(kSlicePrefix.size()));
}

void SmartSprite::setFillColorGrp(Color color) {
    for (const Ref<Node>& child : children())
        if (Shape* shape = child->asShape()) shape->setFillColor(color);
}

void SmartSprite::setTimeScale(double scale) {
    for (const Ref<Node>& child : children())
        if (Sprite* sprite = child->asSprite()) sprite->timeScale = scale;
}

void SmartSprite::dispose() {
    // The listener on the first layer uses a bare `this`, and callBack may hold a reference to
    // this sprite, so both go before the base class disposes.
    callBack = nullptr;
    strato1()->onEnded.clear();
    Container::dispose();
}

Ref<SmartSprite> newSmartSprite(std::string_view fileName, std::string_view seq, Group* grp, double x,
                                double y, const std::vector<std::string>& slices, std::string_view dataName) {
    Ref<SmartSprite> sprite = newNode<SmartSprite>(grp, fileName, seq, slices, dataName);
    sprite->setPosition(x, y);
    return sprite;
}

}  // namespace mirefall
