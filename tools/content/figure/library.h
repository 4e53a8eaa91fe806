// The named definitions of a figure source, and the readers that turn them into the model.
#pragma once

#include "figure/model.h"

namespace content::figure {

class Library {
public:
    Library(const Lines& lines, const Palette& palette);

    const Palette& palette() const { return palette_; }
    const std::vector<Block>& blocks() const { return blocks_; }
    // `user` is the line that takes the blame when there is no such definition.
    const Block& find(const std::string& kind, const std::string& name, const Line& user) const;
    // The block, preceded by the definitions of `kind` that its `like=` leads to, the furthest first.
    std::vector<const Block*> lineage(const Block& block, const std::string& kind) const;
    // The fixed colour that a `letter` line gave this letter, or null.
    const Paint* letter(char letter) const;

private:
    const Palette& palette_;
    std::vector<Block> blocks_;
    std::map<std::pair<std::string, std::string>, size_t> byName_;
    std::map<char, Paint> letters_;
};

Moves readMoves(const Library& library, const Block& moves);
Figure readFigure(const Library& library, const Block& figure);

}  // namespace content::figure
