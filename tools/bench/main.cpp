/*
 * Reads the command line, runs the benchmark that its subcommand names and prints the figures as a
 * table or as JSON. The benchmarks hand back JSON in either case, so the printing needs to know
 * little of them. Success ends with 0, a thrown failure with a log line and 1.
 */
#include <CLI/CLI.hpp>

#include "bench/frames.h"
#include "bench/relay_bench.h"
#include "bench/relay_memory.h"
#include "bench/voice_bench.h"
#include "bench/yaml_bench.h"
#include "runtime/core/log.h"

namespace {

using Json = nlohmann::ordered_json;

void PrintTable(const Json& rows) {
    // A column is as wide as its key and one more, so load_ms gets 8; the ids get 22. Longer
    // values are not cut but push the rest of their row to the right.
    const auto width = [](const std::string& key) { return key == "id" ? 22 : key.size() + 1; };
    for (const auto& [key, value] : rows.front().items()) fmt::print("{:>{}} ", key, width(key));
    for (const Json& row : rows) {
        fmt::print("\n");
        for (const auto& [key, value] : row.items()) {
            // Strings are taken out as they are, because dump would put them in quotes. A float
            // such as 12.3456 is shown as 12.35.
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
    varnel::bench::RelayLoad load;
    CLI::App app("Measures the simulator; docs/benchmarks.md tells how.", "varnel-bench");
    // Subcommands inherit the fallthrough, so that --json is also accepted after their name; it
    // must therefore be set before they are added.
    app.require_subcommand(1)->fallthrough()->add_flag("--json", json,
                                                       "Print JSON in place of a table");
    CLI::App* frames = app.add_subcommand("frames", "What the simulations cost");
    frames->add_option("ids", ids, "Only these");
    CLI::App* relay =
        app.add_subcommand("relay", "What the relay adds under a training centre's load");
    relay->option_defaults()->always_capture_default();
    relay->add_option("--seconds", load.seconds, "How long the load lasts")
        ->check(CLI::Range(1.0, 3600.0));
    relay->add_option("--rooms", load.rooms, "Rooms on each server")->check(CLI::Range(1, 200));
    relay->add_option("--room-size", load.roomSize, "Participants of each")
        ->check(CLI::Range(2, 16));
    relay->add_option("--large-room", load.largeRoom, "Participants of the one large room")
        ->check(CLI::Range(2, 64));
    relay->add_option("--workers", load.workers, "Processes that play the participants")
        ->check(CLI::Range(1, 64));
    // A map of a million keys, with the map itself, would pass the bound of a file's values.
    std::vector<int> keys{10'000, 100'000, 999'999};
    CLI::App* yaml =
        app.add_subcommand("yaml", "How long a content file of many keys takes to read");
    yaml->add_option("keys", keys, "Maps of these numbers of keys")->check(CLI::Range(1, 999'999));
    CLI11_PARSE(app, argc, argv);
    varnel::log::SetConsoleLevel(varnel::log::Level::Warning);
    try {
        // Exactly one subcommand is required, so if it is neither of the first two, it is relay.
        Json figures = frames->parsed() ? varnel::bench::MeasureFrames(ids)
                       : yaml->parsed() ? varnel::bench::MeasureYaml(keys)
                                        : varnel::bench::MeasureRelay(load);
        // The voice and memory figures join the relay's in one object, hence one row of the table.
        // For 60 seconds of load the voice benchmark is given 30.
        if (relay->parsed()) {
            figures.update(varnel::bench::MeasureVoice(load.seconds / 2));
            figures.update(varnel::bench::MeasureRelayMemory(load.seconds));
        }
        json ? fmt::print("{}\n", figures.dump(2))
             : PrintTable(figures.is_array() ? figures : Json::array({figures}));
        return 0;
    } catch (const std::exception& failure) {
        varnel::log::Error("{}", failure.what());
        return 1;
    }
}
