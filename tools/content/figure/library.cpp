/*
 * Indexes the top blocks of a source by kind and name once, when built, and answers lookups from
 * that index; lineage uses find for each step of a like= chain. Letter lines also leave a ramp and
 * a tone in a table of their own.
 */
#include "figure/library.h"

#include <algorithm>

namespace content::figure {

Library::Library(const Lines& lines, const Palette& palette) : palette_(palette), blocks_(nest(lines)) {
    constexpr std::string_view kKinds[] = {"build",    "moves",  "item",  "outfit",
                                           "template", "figure", "letter"};
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Line& line = blocks_[i].line;
        const std::string &kind = line.word(0), &name = line.word(1);
        if (std::ranges::find(kKinds, kind) == std::end(kKinds)) line.fail("unknown command '" + kind + "'");
        if (!byName_.emplace(std::pair(kind, name), i).second)
            line.fail(kind + " '" + name + "' is defined twice");
        if (kind != "letter") continue;
        if (name.size() != 1 || name[0] < 'A' || name[0] > 'Z') line.fail("a letter is one capital");
        // The ramp is kept by address, so the palette must outlive the library.
        letters_[name[0]] = {&palette.ramp(line.word(2), line), line.integer(3)};
    }
}

const Block& Library::find(const std::string& kind, const std::string& name, const Line& user) const {
    const auto found = byName_.find({kind, name});
    if (found == byName_.end()) user.fail("there is no " + kind + " '" + name + "'");
    return blocks_[found->second];
}

std::vector<const Block*> Library::lineage(const Block& block, const std::string& kind) const {
    std::vector<const Block*> chain = {&block};
    // If a is like b and b is like c, the chain grows at the front to c, b, a.
    while (const auto parent = chain.front()->line.option("like")) {
        const Block* next = &find(kind, *parent, chain.front()->line);
        // Without this test a circle of like= would be followed without end.
        if (std::ranges::count(chain, next)) block.line.fail("'" + *parent + "' is like itself");
        chain.insert(chain.begin(), next);
    }
    return chain;
}

const Paint* Library::letter(char letter) const {
    const auto found = letters_.find(letter);
    return found == letters_.end() ? nullptr : &found->second;
}

}  // namespace content::figure
