// An animated picture from the sprite catalogue: one sprite for each layer, all driven together by
// animation name. Its position is the middle of its bottom edge, between a figure's feet.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/sprite.h"

namespace mirefall {

struct SpriteData;

/// Sprites and smart sprites that are inserted later follow its sequences too. A sheet that the catalogue
/// lacks is reported and shows a placeholder.
class SmartSprite : public Container {
public:
    /// Plays `seq`, or the first animation. `fileName` lies under "lib/img/sprites/". Each of `slices` is a
    /// sheet of its own: slice "1" of "tv.png" is "tv_1.png". `dataName` is the catalogue key, when that is
    /// not the file's name.
    explicit SmartSprite(std::string_view fileName, std::string_view seq = {},
                         const std::vector<std::string>& slices = {}, std::string_view dataName = {});

    /// Starts the animation and keeps `onEnd` as `callBack`. Does nothing at all when that animation is the
    /// current one, running or ended. An unknown one is reported and ends on the next frame.
    void play(std::string_view name, Action onEnd = {});
    /// Goes on after `pause`; never restarts a sequence that has ended.
    void play();
    void pause();
    /// Starts the sequence unless it is the current one; `callBack` stays.
    void playSeq(std::string_view name);
    void playSeqForced(std::string_view name);
    /// Rewinds to the sequence without playing it.
    void setSequence(std::string_view name);
    const std::string& currSeq() const;
    bool isSeq(std::string_view name) const;

    /// The sprite of a layer or slice, also of "strato_" and a slice's name; null when there is none.
    Sprite* strato(std::string_view name) const;
    /// The first layer, whose sequence is the smart sprite's. Never null.
    Sprite* strato1() const { return first_; }
    /// Tints every child that is a shape.
    void setFillColorGrp(Color color);
    /// Sets the speed of every layer; 1 is the catalogue's.
    void setTimeScale(double scale);

    const std::string fileName, dataName;
    bool seqFinita = false;  ///< The current sequence has ended.
    Action callBack;         ///< Runs whenever a sequence ends, until it is replaced.

protected:
    void dispose() override;

private:
    void addLayers(const std::vector<std::string>& slices);
    void addLayer(std::string name, std::string_view file);
    void addPlaceholder();
    bool checkSeq(std::string_view name);

    const SpriteData* data_;
    std::vector<std::pair<std::string, Ref<Sprite>>> layers_;
    /// The first of `layers_`, which never change once made: figures ask for its sequence many times a
    /// frame, and this spares them a look into the list.
    Sprite* first_ = nullptr;
    std::string lastMissing_;
    bool isSliced_ = false;
};

Ref<SmartSprite> newSmartSprite(std::string_view fileName, std::string_view seq, Group* grp, double x = 0,
                                double y = 0, const std::vector<std::string>& slices = {},
                                std::string_view dataName = {});

}  // namespace mirefall
