// hero-arena: the game's executable.
#include "app/CommandLine.h"
#include "app/Runtime.h"

#include <cstdio>

// Parses the command line; a set exit code, even 0, prints the output and ends before app::Run.
int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), parsed.outputIsError ? stderr : stdout);
        return *parsed.exitCode;
    }
    return app::Run(parsed.options);
}
