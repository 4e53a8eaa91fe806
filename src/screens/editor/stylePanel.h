// The panel of one part of the look: arrows that step its style, and tiles of its palette.
#pragma once

#include <vector>

#include "screens/editor/lookParts.h"
#include "screens/editor/preview.h"
#include "story/expMng.h"
#include "ui/text/label.h"

namespace mirefall::editorPersonaggio {

/// What a panel works on, all owned by the editor.
struct PanelModel {
    Look& look;
    const expMng::StyleLimits& limits;
    Preview& preview;
    /// After each step, with the part whose style changed and its new style.
    Hook<void(std::string_view part, int style)> onStyled;
};

class StylePanel : public Group {
public:
    static constexpr double kTile = 24, kTileGap = 28;
    static constexpr int kTilesPerRow = 5;

    StylePanel(const Part& part, Color colour, PanelModel model);

    /// −1 or +1, wrapping around within the limits.
    void step(int delta);
    /// From 1, into the part's palette.
    void pick(int colour);

    const Part& part;
    Ref<Image> arrowL, arrowR;
    Ref<OutlinedText> title, number;
    std::vector<Ref<Shape>> tiles;

protected:
    void dispose() override;

private:
    void showStyle();
    void markPicked();

    PanelModel model_;
    Ref<Group> tileGroup_;
};

}  // namespace mirefall::editorPersonaggio
