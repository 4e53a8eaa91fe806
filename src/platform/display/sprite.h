// Sheets of equal frames, and sprites that play named sequences of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/shapes.h"

namespace mirefall {

/// Frames count from 1, left to right and then top to bottom.
struct ImageSheet {
    Ref<Texture> texture;
    int frameWidth = 0, frameHeight = 0, numFrames = 0;
    /// The size that the frames are measured against, when the picture has more or fewer pixels than that;
    /// 0 is the picture's own.
    int contentWidth = 0, contentHeight = 0;
};

/// Where the frames of a sheet lie in its picture, in the picture's pixels.
struct FrameGrid {
    int width = 1, height = 1;  ///< A frame's, in the size that the sheet is measured against.
    int columns = 1, numFrames = 1;
    double scaleX = 1, scaleY = 1;  ///< From that size to the picture's pixels.

    explicit FrameGrid(const ImageSheet& sheet);
    /// A frame's pixels; a number out of range gives the nearest frame.
    Bounds pixels(int frame) const;
};

struct Sequence {
    std::string name;
    std::vector<int> frames;
    Millis time{};      ///< One whole pass; 0 shows one frame a step.
    int loopCount = 0;  ///< Passes; 0 never ends.
    bool bounce = false;
};

/// Shared by all the sprites of a sheet.
using Sequences = std::shared_ptr<const std::vector<Sequence>>;

class Sprite : public Shape {
public:
    /// Starts paused on the first sequence. `frameShift` is added to every frame number.
    Sprite(ImageSheet sheet, Sequences sequences, int frameShift = 0);

    /// Rewinds to the named sequence without playing it; false, changing nothing, when there is none.
    bool setSequence(std::string_view name);
    const std::string& sequence() const;
    void play();
    void pause();
    bool isPlaying() const;
    /// The place in the sequence, from 1.
    int frame() const;
    void setFrame(int frame);
    int numFrames() const;

    Signal<void()> onEnded;

protected:
    void dispose() override;

private:
    friend void stepSprites();

    /// Gives true when the last pass has just ended.
    bool advance();
    void showStep();
    void choose(const Sequence& sequence);
    double stepsPerFrame() const;

    ImageSheet sheet_;
    Sequences sequences_;
    // What showing a step reads besides the counters: where the sheet's frames lie, worked out when the
    // sprite is made, so that a step shown reads neither the sheet nor its picture.
    FrameGrid grid_;
    int frameShift_;

    // What a frame of logic reads and writes of a playing sprite, and the sequence that figures ask for many
    // times a frame, lie side by side from the start of a cache line of their own.
    alignas(64) const Sequence* sequence_ = nullptr;
    double pace_ = 1;      ///< Steps of the sequence in a frame of logic, at the usual speed.
    double progress_ = 0;  ///< Steps of the sequence since it began.
    int numFrames_ = 1, stepsPerPass_ = 1, loopCount_ = 0;
    int index_ = 0;
    bool isPlaying_ = false, hasEnded_ = false, isListed_ = false;

public:
    /// Multiplies the sequence's pace; 1 is its own.
    double timeScale = 1;

private:
    const int* frames_ = nullptr;  ///< The sequence's, in the same line; null for none.
};

/// Moves every playing sprite on by one frame of logic. The run calls it.
void stepSprites();
/// Where a count of `step` steps lies in passes of `pass` steps, in whole steps from the start of its pass:
/// the whole part of `fmod(step, pass)`, and 0 for a count that is not finite.
int stepWithinPass(double step, int pass);

Ref<Sprite> newSprite(Group* parent, ImageSheet sheet, Sequences sequences, int frameShift = 0);
/// One frame of a sheet as a still picture.
Ref<Image> newSheetImage(Group* parent, const ImageSheet& sheet, int frame, double x = 0, double y = 0);

}  // namespace mirefall
