// The content tool's command line; content/README.md describes it.
#include <algorithm>
#include <iostream>

#include "core/source.h"
#include "driver/build.h"

namespace content {
namespace {

constexpr const char* kUsage =
    "usage: content_tool build CONTENT RESOURCES [only=TEXT] [code=FOLDER] [threads=N]\n";

int runBuild(const Line& command) {
    command.allowOptions({"only", "code", "threads"});
    BuildSettings settings{.content = command.word(1),
                           .resources = command.word(2),
                           .code = command.option("code").value_or(""),
                           .only = command.option("only").value_or("")};
    settings.threads = static_cast<int>(command.numberOption("threads", settings.threads));
    const BuildReport report = build(settings);
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    if (!report.made.empty()) std::cout << "content: made " << report.made.size() << " sources\n";
    return report.errors.empty() ? 0 : 1;
}

// The arguments take the form of a source line, with its words and options.
Line commandLine(int argc, char** argv) {
    Line line{.file = "content_tool"};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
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

int main(int argc, char** argv) {
    using namespace content;
    try {
        const Line command = commandLine(argc, argv);
        const std::string name = command.words.empty() ? "" : command.words[0];
        if (name == "build") return runBuild(command);
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
