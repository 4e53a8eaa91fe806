// level_check CONTENT: checks every level, order and event file under the content folder. Prints each fault
// as "FILE: KEY: problem" and the files not written yet, and fails when any file breaks a rule.
#include <iostream>

#include "levelcheck/levelCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: level_check CONTENT_FOLDER\n";
        return 2;
    }
    const mirefall::levelCheck::Report report = mirefall::levelCheck::checkContent(argv[1]);
    for (const auto& fault : report.faults)
        std::cout << fault.file << ": " << (fault.key.empty() ? "" : fault.key + ": ") << fault.problem
                  << '\n';
    if (!report.missing.empty()) {
        std::cout << "Not written yet:\n";
        for (const std::string& file : report.missing) std::cout << "  " << file << '\n';
    }
    std::cout << report.checked << " files checked, " << report.faults.size() << " faults\n";
    return report.faults.empty() ? 0 : 1;
}
