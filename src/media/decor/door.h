// The picture of a door: a frame, a leaf that swings by flipping about its hinge, and the wall above it.
#pragma once

#include <optional>
#include <string>

#include "platform/display/shapes.h"
#include "platform/time/transition.h"

namespace mirefall {

struct DoorLook {
    int seq = 1;                  ///< The style of the frame and the leaf.
    double xx = -19;              ///< Where the hinge is.
    std::optional<int> seqRetro;  ///< The style of the leaf's back.
    bool flip = false;            ///< The frame is drawn over the leaves.
    bool noMuro = false;
    std::string img = "scenes/pavimenti/pareteNordB";  ///< The wall's texture.
    double fillW = 100;                                ///< The width of one repeat of it.
    bool anta = false;                                 ///< Only a low leaf, as on a cupboard.
    double altezza = 30;                               ///< The height of that leaf.
};

/// The styles that sound like an iron gate.
constexpr bool isGateStyle(int seq) {
    return seq == 27 || seq == 35 || seq == 36;
}

/// Anchored at the middle of its bottom edge.
class Door : public Container {
public:
    explicit Door(const DoorLook& look);

    /// Swings open, or shut, in 480 ms with its sound; refused during a swing.
    void apri();
    void chiudi();
    /// Open at once; without `keep` it then swings shut.
    void aperta(bool keep = false);
    /// Shut, or open, at once and in silence. Either ends a swing.
    void chiusa();
    void restaAperta();
    /// Rattles `count` / 10 times, or until the leaf next moves.
    void trema(std::optional<double> count = {});
    /// Toggles `testo`.
    void nascondiTesto();
    bool checkAperta() const { return isAperta; }
    bool isSwinging() const { return swing_.isActive(); }

    Ref<Image> porta;      ///< The frame.
    Ref<Group> anta;       ///< The leaf: scale 1 is shut, -1 open.
    Ref<Image> antaRetro;  ///< Null without `seqRetro`.
    Ref<Node> testo;       ///< The owner's label on the leaf, toggled in the middle of each swing.

    bool isAperta = false;  ///< From the end of an opening to the end of a closing.
    /// From the start of an opening to the end of a closing: the door lets figures through.
    bool isBodyPaused = false;
    double xScaleApertura = -1;  ///< The leaf's scale when open.

    /// Told whenever the door sets `isAperta`, or `isBodyPaused`.
    Hook<void(bool)> onAperta, onBodyPaused;
    /// How loud the door is where the hero stands; full without it.
    Hook<double()> loudness;

protected:
    void dispose() override;

private:
    void beginSwing(double leafScale, std::string_view sound);
    void swingBackLeaf(Node* inFront, double finalScale);
    void setAperta(bool open);
    void pauseBody(bool paused);
    void stopLeaves();
    void showLeaves(double scale);
    void raiseLeaf(Node* leaf);

    bool isGate_, flip_;
    Transition swing_;
};

namespace imgLoader {

struct DoorPictures {
    Ref<Door> door;
    Ref<Shape> wall;  ///< Anchored at its top edge, 126 above the door's base; null with `noMuro`.
};
DoorPictures porta(double x, double y, Group* grp, const DoorLook& look);

}  // namespace imgLoader
}  // namespace mirefall
