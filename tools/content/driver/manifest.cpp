/*
 * Keeps the build record as a text file of keyword and value lines, in which a source line opens
 * an entry that the stamp, reads and makes lines after it fill.
 */
#include "driver/manifest.h"

#include <sstream>

namespace content {

Manifest loadManifest(const fs::path& path) {
    Manifest manifest;
    std::istringstream in(readFile(path).value_or(""));
    Made* current = nullptr;
    // The value is the whole rest of the line, so paths may hold spaces.
    for (std::string kind, value; in >> kind && std::getline(in >> std::ws, value);) {
        if (kind == "source") current = &manifest[value];
        // Any other line before the first source ends the reading with an empty manifest.
        if (!current) break;
        if (kind == "stamp") current->stamp = std::strtoull(value.c_str(), nullptr, 10);
        if (kind == "reads") current->inputs.push_back(value);
        if (kind == "makes") current->outputs.push_back(value);
    }
    return manifest;
}

void saveManifest(const fs::path& path, const Manifest& manifest) {
    std::ostringstream out;
    for (const auto& [source, made] : manifest) {
        out << "source " << source << "\nstamp " << made.stamp << '\n';
        for (const std::string& input : made.inputs) out << "reads " << input << '\n';
        for (const std::string& output : made.outputs) out << "makes " << output << '\n';
    }
    writeFile(path, out.str());
}

}  // namespace content
