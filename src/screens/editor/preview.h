// The editor's large hero: one group for each layer of the look, drawn from the editor's own copy of it.
#pragma once

#include <array>
#include <string_view>

#include "base/save/look.h"
#include "media/images/smartSprite.h"

namespace mirefall::editorPersonaggio {

class Preview {
public:
    /// At the middle of the screen in `parent`. `look` must outlive it.
    Preview(Group* parent, const Look& look);
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    Group* group() const { return grp_.get(); }
    void remove() { grp_->remove(); }

    /// Builds that style of a part in its layer, tinted; nothing for 0. The layer should be empty.
    Ref<SmartSprite> creaStratoVal(std::string_view part, int style);
    /// Replaces the part's picture by its current style.
    void restyle(std::string_view part);
    /// Tints the part's picture, and what goes with it: the arm with the body, the sleeves with the torso.
    void recolour(std::string_view part);
    /// Shows the sleeves that the torso has.
    void fitSleeves();
    void cambiaColore(Node* obj, std::string_view layer) const;

    /// The picture of a part, or null.
    SmartSprite* sprite(std::string_view part) const;
    const SmartSprite& sleeve(bool isLong) const { return *(isLong ? manicaLunga_ : manicaCorta_); }

private:
    Group* layer(std::string_view name) const;
    Ref<SmartSprite> addLayer(std::string_view layerName, std::string_view picture);
    /// Every layer starts its standing animation again, so that they all move in step.
    void restart();

    const Look& look_;
    Ref<Group> grp_;
    std::array<Ref<Group>, 12> layers_;
    Ref<SmartSprite> manicaCorta_, manicaLunga_;
};

}  // namespace mirefall::editorPersonaggio
