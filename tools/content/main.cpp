// The content tool's command line; content/README.md describes it.
#include <algorithm>
#include <iostream>

#include "core/png.h"
#include "driver/build.h"
#include "makers.h"
#include "preview/preview.h"

namespace content {
namespace {

constexpr const char* kUsage = R"(usage:
  content_tool build CONTENT RESOURCES [only=TEXT] [code=FOLDER] [threads=N]
  content_tool look OUT.png SOURCE... [only=TEXT,TEXT] [zoom=N]     pictures and animation strips of sources
  content_tool contact OUT.png FOLDER... [only=TEXT,TEXT] [zoom=N]  the PNG files of folders
)";

// Errors do not hide what was made: they go to the error stream, the count of made sources is
// still printed, and a single error is enough for exit code 1.
int runBuild(const Line& command) {
    command.allowOptions({"only", "code", "threads"});
    BuildSettings settings{.content = command.word(1),
                           .resources = command.word(2),
                           .code = command.option("code").value_or(""),
                           .only = command.option("only").value_or("")};
    // Set after the others so that the default from BuildSettings can serve as the fallback.
    settings.threads = static_cast<int>(command.numberOption("threads", settings.threads));
    const BuildReport report = build(settings);
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    if (!report.made.empty()) std::cout << "content: made " << report.made.size() << " sources\n";
    return report.errors.empty() ? 0 : 1;
}

// What a source makes, without writing any of it.
std::map<std::string, std::string> outputsOf(const fs::path& given) {
    // Made absolute first, so that a bare file name still has parent folders to climb in the
    // search for palette.txt.
    const fs::path source = fs::absolute(given).lexically_normal();
    fs::path root = source.parent_path();
    while (root.has_relative_path() && !fs::exists(root / "palette.txt")) root = root.parent_path();
    const Maker* maker = findMaker(source);
    // The climb ends at the top of the file system when no folder holds palette.txt, and the root
    // then has no relative path left.
    if (!maker || !root.has_relative_path())
        throw std::runtime_error(given.string() + " is not a content source");
    // The job gets the source's path relative to that root, with forward slashes on every
    // platform.
    Job job(root, source.lexically_relative(root).generic_string());
    maker->make(job);
    return job.outputs();
}

std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& path : listFiles(folder, ".")) {
        // Keyed by folder and path together, so files of the same name in different folders stay
        // apart. A file that yields no content is kept with an empty text.
        if (path.ends_with(".png")) files[(folder / path).string()] = readFile(folder / path).value_or("");
    }
    return files;
}

int runPreview(const Line& command) {
    command.allowOptions({"only", "zoom"});
    const std::string& out = command.word(1);
    // Checked before anything is read or written, so a forgotten OUT.png does not turn the first
    // source into the output file.
    if (!out.ends_with(".png")) command.fail("the contact sheet's own name comes first, and ends in .png");
    std::map<std::string, std::string> files;
    for (size_t i = 2; i < command.words.size(); ++i) {
        // Merge keeps the entry that is already there when two arguments give the same name, so
        // the earlier argument wins.
        files.merge(command.word(0) == "look" ? outputsOf(command.word(i)) : filesOf(command.word(i)));
    }
    PreviewSettings settings{.only = command.option("only").value_or("")};
    // Zero, negative values and fractions below 1 all become a zoom of 1.
    settings.zoom = std::max(1, static_cast<int>(command.numberOption("zoom", settings.zoom)));
    writeFile(out, encodePng(contactSheet(files, settings)));
    return 0;
}

// The arguments take the form of a source line, with its words and options.
Line commandLine(int argc, char** argv) {
    Line line{.file = "content_tool"};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Only the first equals sign splits, so only=a=b has the key only and the value a=b. An
        // argument without one is a word, and options may stand anywhere among the words.
        const size_t equals = argument.find('=');
        if (equals == std::string::npos)
            line.words.push_back(argument);
        else
            line.options.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        line.text += (i > 1 ? " " : "") + argument;
    }
    return line;
}

}  // namespace
}  // namespace content

// Exit codes: 0 when the command went through, 1 for build errors or an exception, and 2 with the
// usage text when the command is missing or unknown.
int main(int argc, char** argv) {
    using namespace content;
    try {
        const Line command = commandLine(argc, argv);
        const std::string name = command.words.empty() ? "" : command.words[0];
        if (name == "build") return runBuild(command);
        if (name == "look" || name == "contact") return runPreview(command);
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
