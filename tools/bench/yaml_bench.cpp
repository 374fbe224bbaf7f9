/*
 * Times Node::Parse on generated flat maps, one parse for each requested size, and reports
 * processor and wall time beside the size of the text. The text is built before either clock
 * starts, so only the parsing is measured.
 */
#include "bench/yaml_bench.h"

#include "bench/clocks.h"
#include "runtime/core/node.h"

namespace varnel::bench {

nlohmann::ordered_json MeasureYaml(const std::vector<int>& keys) {
    constexpr double kBytesInMegabyte = 1e6;
    auto figures = nlohmann::ordered_json::array();
    for (const int count : keys) {
        std::string text;
        for (int i = 0; i < count; ++i) fmt::format_to(std::back_inserter(text), "k{}: {}\n", i, i);
        const double cpuStart = ThreadMilliseconds();
        size_t read = 0;
        const double wall =
            WallMilliseconds([&] { read = Node::Parse(text, "bench.yaml").children.size(); });
        const double cpu = ThreadMilliseconds() - cpuStart;
        // A parse that dropped keys would look fast, so a wrong count ends the run.
        if (read != static_cast<size_t>(count)) throw Error("{} keys came back as {}", count, read);
        figures.push_back({{"keys", count},
                           {"megabytes", static_cast<double>(text.size()) / kBytesInMegabyte},
                           {"cpu_ms", cpu},
                           {"wall_ms", wall},
                           {"us_per_key", cpu * 1e3 / count}});
    }
    return figures;
}

}  // namespace varnel::bench
