#include <CLI/CLI.hpp>

#include "bench/frames.h"
#include "runtime/core/log.h"

namespace {

using Json = nlohmann::ordered_json;

void PrintTable(const Json& rows) {
    const auto width = [](const std::string& key) { return key == "id" ? 22 : key.size() + 1; };
    for (const auto& [key, value] : rows.front().items()) fmt::print("{:>{}} ", key, width(key));
    for (const Json& row : rows) {
        fmt::print("\n");
        for (const auto& [key, value] : row.items()) {
            const std::string text = value.is_number_float()
                                         ? fmt::format("{:.2f}", value.get<double>())
                                     : value.is_string() ? value.get<std::string>()
                                                         : value.dump();
            fmt::print("{:>{}} ", text, width(key));
        }
    }
    fmt::print("\n");
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options may end it.
int main(int argc, char** argv) {
    bool json = false;
    std::vector<std::string> ids;
    CLI::App app("Measures the simulator; docs/benchmarks.md tells how.", "varnel-bench");
    app.require_subcommand(1)->fallthrough()->add_flag("--json", json,
                                                       "Print JSON in place of a table");
    app.add_subcommand("frames", "What the simulations cost")->add_option("ids", ids, "Only these");
    CLI11_PARSE(app, argc, argv);
    varnel::log::SetConsoleLevel(varnel::log::Level::Warning);
    try {
        const Json figures = varnel::bench::MeasureFrames(ids);
        json ? fmt::print("{}\n", figures.dump(2))
             : PrintTable(figures.is_array() ? figures : Json::array({figures}));
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
