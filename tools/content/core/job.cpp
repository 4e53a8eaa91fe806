/*
 * Gives a maker its inputs and gathers what it makes. Reading or listing puts the path into
 * `inputs_` as a side effect, and written bytes wait in `outputs_`, in memory, until the driver
 * stores them, so a maker that throws halfway leaves no files behind. Lines, palette, pictures and
 * sheets all pass through `read` or `write`.
 */
#include "core/job.h"

#include "core/png.h"

namespace content {

Job::Job(fs::path contentRoot, std::string source)
    : root_(std::move(contentRoot)), source_(std::move(source)) {}

std::string Job::folder() const {
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the folder is empty.
    return source_.substr(0, source_.rfind('/') + 1);
}

std::string Job::stem() const {
    return fs::path(source_).stem().string();
}

Lines Job::lines(const std::string& path) {
    Lines result;
    std::set<std::string> included;
    appendLines(path, result, included);
    return result;
}

void Job::appendLines(const std::string& path, Lines& lines, std::set<std::string>& included) {
    // Marked before its lines are read, so files that include each other end here rather than
    // recurse for ever.
    if (!included.insert(path).second) return;
    for (Line& line : parseLines(read(path), "content/" + path)) {
        if (line.words.empty() || line.words[0] != "include") {
            lines.push_back(std::move(line));
            continue;
        }
        // In "lib/img/a.pic", `include ../wood.txt` looks for "lib/wood.txt" first.
        std::string target =
            (fs::path(path).parent_path() / line.word(1)).lexically_normal().generic_string();
        if (!fs::is_regular_file(root_ / target)) target = line.word(1);
        if (!fs::is_regular_file(root_ / target)) line.fail("there is no file '" + target + "' to include");
        appendLines(target, lines, included);
    }
}

std::string Job::read(const std::string& path) {
    inputs_.insert(path);
    auto bytes = readFile(root_ / path);
    if (!bytes) throw std::runtime_error("cannot read content/" + path);
    return std::move(*bytes);
}

std::vector<std::string> Job::list(const std::string& folder) {
    // The slash tells the driver's `inputHash` to hash the names in the folder rather than the
    // bytes of a file.
    inputs_.insert(folder.ends_with('/') ? folder : folder + "/");
    return listFiles(root_, folder);
}

const Palette& Job::palette() {
    // Read on first use, so a source that asks for no colours does not depend on palette.txt.
    if (!palette_) palette_.emplace(lines("palette.txt"));
    return *palette_;
}

void Job::write(const std::string& path, std::string bytes) {
    // Normalising comes first, so "a/../b.png" and "b.png" clash as one path, and "a/../../b"
    // shows itself as "../b".
    const std::string normal = fs::path(path).lexically_normal().generic_string();
    if (normal.starts_with("..") || normal.starts_with('/')) {
        throw std::runtime_error(path + " lies outside the resource folder");
    }
    if (!outputs_.emplace(normal, std::move(bytes)).second)
        throw std::runtime_error(normal + " is made twice");
}

void Job::writePng(const std::string& path, const Canvas& canvas) {
    write(path, encodePng(canvas));
}

void Job::writeSheet(const std::string& path, const Sheet& sheet) {
    writePng(path, packSheet(sheet));
    writeDescription(fs::path(path).filename().string(), sheet);
}

void Job::writeDescription(const std::string& key, const Sheet& sheet) {
    write(kDescriptionFolder + fs::path(key).stem().string() + ".json", describeSheet(sheet, key));
}

}  // namespace content
