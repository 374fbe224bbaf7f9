/*
 * Turns two required folder options into one call of the bake and reports the outcome as the exit
 * status, 0 when done and 1 after logging a failure.
 */
#include <CLI/CLI.hpp>

#include "bake/bake.h"
#include "runtime/core/log.h"

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options may end it.
int main(int argc, char** argv) {
    std::string source;
    std::string out;
    CLI::App app("Bakes the text sources of the content into models, sounds and videos.",
                 "varnel-bake");
    app.add_option("--source", source, "The content's text sources")->type_name("DIR")->required();
    app.add_option("--out", out, "Where the baked files go")->type_name("DIR")->required();
    // Returns from main by itself on bad options or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        varnel::bake::Bake(source, out);
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
