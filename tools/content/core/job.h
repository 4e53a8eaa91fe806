// The making of one source. A maker reads and writes only through its job, which is how the driver learns
// what the source depends on and what it gives. Jobs run on several threads: a maker keeps no shared state.
#pragma once

#include <map>
#include <set>

#include "core/files.h"
#include "core/palette.h"
#include "core/sheet.h"
#include "core/source.h"

namespace content {

class Job {
public:
    Job(fs::path contentRoot, std::string source);

    // Paths are relative to the content folder (inputs) or to the resource folder (outputs).
    const std::string& source() const { return source_; }  // "lib/img/oggetti/kitchen.pic"
    std::string folder() const;                            // "lib/img/oggetti/"
    std::string stem() const;                              // "kitchen"

    // The source's lines. `include PATH` stands for the lines of that file (relative to the including file,
    // or else to the content folder); a file is included once.
    Lines lines() { return lines(source_); }
    Lines lines(const std::string& path);
    std::string read(const std::string& path);
    std::vector<std::string> list(const std::string& folder);
    const Palette& palette();

    void write(const std::string& path, std::string bytes);
    void writePng(const std::string& path, const Canvas& canvas);
    // The packed picture at `path`, and its description under the picture's file name.
    void writeSheet(const std::string& path, const Sheet& sheet);
    // The description alone, for pictures that share a catalogue entry; write those with `packSheet`.
    void writeDescription(const std::string& key, const Sheet& sheet);

    // A folder that was listed stands among the inputs with a "/" at its end.
    const std::set<std::string>& inputs() const { return inputs_; }
    const std::map<std::string, std::string>& outputs() const { return outputs_; }

private:
    void appendLines(const std::string& path, Lines& lines, std::set<std::string>& included);

    fs::path root_;
    std::string source_;
    std::optional<Palette> palette_;
    std::set<std::string> inputs_;
    std::map<std::string, std::string> outputs_;
};

}  // namespace content
