/*
 * Reads the texts that show on the stage and finds a label among them by its text id.
 * visibleTexts() walks the node tree, and findLabel() compares what it gathers with the stored
 * text, whose placeholders may stand for anything.
 */
#include "pilot/screenTexts.h"

#include <algorithm>

#include "base/text/txtMng.h"
#include "base/util/helpers.h"
#include "platform/display/screen.h"
#include "platform/display/text.h"

namespace mirefall {
namespace {

bool isClipped(const Node& node, Vec2 point) {
    for (const Group* group = node.parent(); group; group = group->parent())
        if (!group->covers(group->contentToLocal(point))) return true;
    return false;
}

void collect(Node& node, std::vector<ScreenText>& texts) {
    if (!node.isVisible || node.alpha <= 0) return;
    if (const Group* group = node.asGroup()) {
        for (Node* child : group->children()) collect(*child, texts);
    } else if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty()) {
        const Bounds box = text->contentBounds();
        // Only the centre is tested against the clipping groups, so a text cut off at its edge
        // still counts.
        if (box.overlaps(screen::bounds) && !isClipped(node, box.centre()))
            texts.push_back({text->text(), box.centre()});
    }
}

/// Each "{...}" of the pattern stands for any text.
bool matches(std::string_view pattern, std::string_view text) {
    // Tries every length for the placeholder, none included, and matches the rest recursively:
    // "{n} of {m}" fits "3 of 10". Without a closed pair of braces the two must be equal.
    const auto open = pattern.find('{'), close = pattern.find('}', open);
    if (close == pattern.npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, open))) return false;
    for (std::size_t from = open; from <= text.size(); ++from)
        if (matches(pattern.substr(close + 1), text.substr(from))) return true;
    return false;
}

}  // namespace

std::vector<ScreenText> visibleTexts() {
    std::vector<ScreenText> texts;
    collect(*stage(), texts);
    return texts;
}

std::optional<Vec2> findLabel(int textId) {
    if (!txtMng::hasText(textId)) return std::nullopt;
    const std::string wanted = util::toUpper(txtMng::getStory(textId));
    const auto isWanted = [&](const std::string& text) { return matches(wanted, util::toUpper(text)); };
    std::optional<Vec2> whole, asLine;
    for (const auto& [text, centre] : visibleTexts()) {
        if (isWanted(text)) whole = centre;
        if (std::ranges::any_of(util::mysplit(text, "\n"), isWanted)) asLine = centre;
    }
    // A text that matches whole wins over one with a matching line. Among equals the last one
    // visited wins, and the place is the centre of the whole text, not of the line.
    return whole ? whole : asLine;
}

}  // namespace mirefall
