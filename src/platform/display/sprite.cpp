/*
 * Plays sequences of frames from a sheet by counting steps. `choose` works out a sequence's
 * figures, `play` puts the sprite on the run's list, and `stepSprites` advances those listed once
 * per frame of logic. `advance` turns the count into an index, and `showStep` points the fill at
 * that frame's pixels. Listeners for the end are told after the whole list has moved.
 */
#include "platform/display/sprite.h"

#include <cmath>
#include <cstdint>

#include "platform/core/guard.h"
#include "platform/core/runState.h"

namespace mirefall {

namespace {

/// Keeps sums of thirds and sixtieths from falling just short of a whole step.
constexpr double kRoundingSlack = 1e-9;

// The references keep a listed sprite alive. One that is paused or disposed of stays until the
// next `stepSprites` sweeps it out.
struct PlayingSprites {
    std::vector<Ref<Sprite>> list;
};

// Stands in as a sheet of one frame, so that the rest of the sprite can count on a texture.
ImageSheet orPlaceholder(ImageSheet sheet) {
    if (sheet.texture) return sheet;
    const auto texture = textures::placeholder();
    return {texture, texture->width(), texture->height(), 1};
}

// The sequence made here has no name, runs through frames 1 to `numFrames` one a step, and never
// ends.
Sequences orWholeSheet(Sequences sequences, int numFrames) {
    if (sequences && !sequences->empty()) return sequences;
    Sequence all;
    for (int frame = 1; frame <= numFrames; ++frame) all.frames.push_back(frame);
    return std::make_shared<std::vector<Sequence>>(1, std::move(all));
}

}  // namespace

// Needs a sheet with a texture. The floors of 1 keep `pixels` from dividing by zero. A picture 400
// pixels wide, measured as 200 with frames of 50, gets a `scaleX` of 2 and 4 columns.
FrameGrid::FrameGrid(const ImageSheet& sheet)
    : width(std::max(sheet.frameWidth, 1)),
      height(std::max(sheet.frameHeight, 1)),
      numFrames(std::max(sheet.numFrames, 1)) {
    const int pixelsWide = sheet.texture->width(), pixelsHigh = sheet.texture->height();
    const int contentWidth = sheet.contentWidth > 0 ? sheet.contentWidth : pixelsWide;
    const int contentHeight = sheet.contentHeight > 0 ? sheet.contentHeight : pixelsHigh;
    scaleX = static_cast<double>(pixelsWide) / std::max(contentWidth, 1);
    scaleY = static_cast<double>(pixelsHigh) / std::max(contentHeight, 1);
    columns = std::max(contentWidth / width, 1);
}

Bounds FrameGrid::pixels(int frame) const {
    // With 4 columns of 50 by 50 frames at a scale of 2, frame 6 has index 5: column 1, row 1, so
    // its pixels run from (100, 100) to (200, 200).
    const int index = std::clamp(frame, 1, numFrames) - 1;
    const double x = index % columns * width, y = index / columns * height;
    return {x * scaleX, y * scaleY, (x + width) * scaleX, (y + height) * scaleY};
}

// The members depend on their order of declaration: the sequences and the grid are both made from
// `sheet_` once it has its texture. `choose` must come before `setFrame`, which clamps to the
// chosen sequence.
Sprite::Sprite(ImageSheet sheet, Sequences sequences, int frameShift)
    : Shape(0, 0),
      sheet_(orPlaceholder(std::move(sheet))),
      sequences_(orWholeSheet(std::move(sequences), sheet_.numFrames)),
      grid_(sheet_),
      frameShift_(frameShift) {
    choose(sequences_->front());
    setSize(sheet_.frameWidth, sheet_.frameHeight);
    fill.setImage(sheet_.texture);
    setFrame(1);
}

bool Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(*sequences_, name, &Sequence::name);
    if (found == sequences_->end()) return false;
    choose(*found);
    pause();
    setFrame(1);
    return true;
}

const std::string& Sprite::sequence() const {
    return sequence_->name;
}

void Sprite::play() {
    if (isRemoved()) return;
    // A sprite that ran to its end starts over; one that was paused goes on from where it stood.
    if (hasEnded_) setFrame(1);
    isPlaying_ = true;
    // The flag keeps a sprite from being listed twice, which would move it two steps a frame. It
    // may still be set after a pause, until the next sweep.
    if (!std::exchange(isListed_, true)) runState<PlayingSprites>().list.emplace_back(this);
}

void Sprite::pause() {
    isPlaying_ = false;
}

bool Sprite::isPlaying() const {
    return isPlaying_;
}

int Sprite::frame() const {
    return index_ + 1;
}

void Sprite::setFrame(int frame) {
    // Drops any part of a step and the passes already played, so the loops count afresh. Clearing
    // `hasEnded_` also calls off an `onEnded` that `stepSprites` has yet to deliver.
    progress_ = index_ = std::clamp(frame, 1, numFrames()) - 1;
    hasEnded_ = false;
    showStep();
}

int Sprite::numFrames() const {
    return numFrames_;
}

void Sprite::dispose() {
    pause();
    onEnded.clear();
}

// Sequences never change, so what a frame of logic needs of one is worked out once, when it is chosen.
void Sprite::choose(const Sequence& sequence) {
    // Points into the shared list, which `sequences_` keeps alive.
    sequence_ = &sequence;
    frames_ = sequence.frames.empty() ? nullptr : sequence.frames.data();
    numFrames_ = std::max(static_cast<int>(sequence.frames.size()), 1);
    // A bounce does not repeat its end frames: 4 frames make 6 steps, with indices 0 1 2 3 2 1.
    // One frame would make 0 steps, hence the floor of 1.
    stepsPerPass_ = sequence.bounce ? std::max(2 * numFrames_ - 2, 1) : numFrames_;
    loopCount_ = sequence.loopCount;
    // A pass of 10 steps that lasts 20 frames of logic moves 0.5 steps in each.
    pace_ = sequence.time > 0ms ? stepsPerPass_ * (kFrameTime / sequence.time) : 1;
}

double Sprite::stepsPerFrame() const {
    // A negative `timeScale` stands still, as the count of steps must not run backwards.
    return pace_ * std::max(timeScale, 0.0);
}

bool Sprite::advance() {
    progress_ += stepsPerFrame();
    const double step = progress_ + kRoundingSlack;
    const int pass = stepsPerPass_, shown = index_;
    // Two loops of 6 steps end when the count reaches 12.
    hasEnded_ = loopCount_ > 0 && step >= static_cast<double>(loopCount_) * pass;
    if (hasEnded_) {
        isPlaying_ = false;
        // A bounce comes to rest on its first frame, where its way back leads; other sequences
        // stay on their last.
        index_ = sequence_->bounce ? 0 : numFrames() - 1;
    } else {
        const int inPass = stepWithinPass(step, pass);
        // Past the last frame the bounce runs back: with 4 frames and a pass of 6, step 4 gives
        // index 2.
        index_ = inPass < numFrames() ? inPass : pass - inPass;
    }
    if (index_ != shown) showStep();
    return hasEnded_;
}

void Sprite::showStep() {
    const int frame = frames_ ? frames_[index_] : 1;
    fill.setFrame(grid_.pixels(frame + frameShift_));
}

// A sprite's count of steps never falls below 0, and for such a count the whole steps past the last whole
// pass are the truncated count modulo the pass: `fmod` gives the same, at many times the cost.
int stepWithinPass(double step, int pass) {
    // The upper limit keeps the cast within 64 bits. A step of 13.7 in passes of 6 gives 13 % 6 =
    // 1. `pass` must be above 0, which `choose` ensures.
    if (step >= 0 && step < 0x1p62) return static_cast<int>(static_cast<std::int64_t>(step) % pass);
    return std::isfinite(step) ? static_cast<int>(std::fmod(step, pass)) : 0;
}

void stepSprites() {
    auto& list = runState<PlayingSprites>().list;
    // All move on before any is told, so that sprites which a listener restarts together stay in step.
    std::vector<Ref<Sprite>> ended;
    for (const Ref<Sprite>& sprite : list)
        if (sprite->isPlaying_ && sprite->advance()) ended.push_back(sprite);
    // Done before the listeners run, so that a sprite restarted by one is listed anew and not
    // swept out.
    std::erase_if(list, [](const Ref<Sprite>& sprite) { return !(sprite->isListed_ = sprite->isPlaying_); });
    // Asked again because an earlier listener may have rewound or restarted this sprite. `ended`
    // holds its own references, so a sprite cannot vanish before its turn.
    for (const Ref<Sprite>& sprite : ended)
        if (sprite->hasEnded_) guarded("a sprite listener", [&] { sprite->onEnded(); });
}

Ref<Sprite> newSprite(Group* parent, ImageSheet sheet, Sequences sequences, int frameShift) {
    return newNode<Sprite>(parent, std::move(sheet), std::move(sequences), frameShift);
}

Ref<Image> newSheetImage(Group* parent, const ImageSheet& sheet, int frame, double x, double y) {
    const auto image = newImage(parent, sheet.texture, x, y);
    // The placeholder stays whole at its own size; `FrameGrid` would read the missing texture.
    if (!sheet.texture) return image;
    image->setSize(sheet.frameWidth, sheet.frameHeight);
    image->fill.setFrame(FrameGrid(sheet).pixels(frame));
    return image;
}

}  // namespace mirefall
