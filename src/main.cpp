/*
 * Parses the arguments after the program name. A parse error prints usage to stderr and exits with
 * 2, help or version print and exit with 0, and anything else runs the program.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = ParseCommandLine(args, &error);
    if (!cl) {
        std::fprintf(stderr, "buildaroo: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (cl->version) {
        std::printf("Buildaroo %s\n", BUILDAROO_VERSION);
        return 0;
    }
    // argv[0] may be missing when argc is 0, so a fixed name takes its place.
    return RunProgram(*cl, argc > 0 ? argv[0] : "buildaroo");
}
