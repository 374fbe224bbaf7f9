#include "bake/oven.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "runtime/core/files.h"

namespace varnel::bake {
namespace {

// Whether a file that the list names lies within the folder. The list is a file like any other,
// and may have been edited or damaged: what it names elsewhere is not the baker's to delete.
bool Within(const std::filesystem::path& folder, const std::string& file) {
    const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return false;
    // Through the folders as they stand, which may be links to somewhere else.
    const auto root = weakly_canonical(folder);
    const auto parent = weakly_canonical((folder / relative).parent_path());
    std::error_code absent;
    return std::ranges::mismatch(root, parent).in1 == root.end() &&
           is_regular_file(symlink_status(folder / relative, absent));
}

}  // namespace

void Oven::Add(const std::string& file, const std::string& recipe, Make make) {
    if (std::ranges::count(jobs_, file, &Job::file) > 0) throw Error("{} has two sources", file);
    jobs_.push_back({file, fmt::format("{:x}", std::hash<std::string>{}(recipe)), std::move(make)});
}

std::string Oven::StampOf(const std::string& file) const {
    const auto job = std::ranges::find(jobs_, file, &Job::file);
    return job == jobs_.end() ? "" : job->stamp;
}

size_t Oven::Run() {
    // The list only grows while baking, so that a bake that fails or is stopped loses nothing.
    const std::filesystem::path list = folder_ / "baked.txt";
    std::map<std::string, std::string> stamps;
    std::ifstream previous(list);
    for (std::string stamp, file; previous >> stamp >> std::ws && std::getline(previous, file);)
        stamps[file] = stamp;

    std::vector<const Job*> stale;
    std::string current;
    for (const Job& job : jobs_) {
        if (stamps[job.file] != job.stamp || !exists(folder_ / job.file)) stale.push_back(&job);
        stamps.erase(job.file);
        current += job.stamp + ' ' + job.file + '\n';
    }
    for (const auto& [file, stamp] : stamps) {
        if (Within(folder_, file)) remove(folder_ / file);
    }
    for (size_t i = 0; i < stale.size(); ++i) {
        const Job& job = *stale[i];
        fmt::print("[{}/{}] Baking {}\n", i + 1, stale.size(), job.file);
        std::fflush(stdout);
        create_directories((folder_ / job.file).parent_path());
        std::ofstream progress(list, std::ios::app);
        progress << "- " << job.file << std::endl;
        job.make(folder_ / job.file);
        progress << job.stamp << ' ' << job.file << std::endl;
    }
    if (!stale.empty() || !stamps.empty()) WriteFile(list, current);
    return stale.size();
}

std::string Fingerprint(const Node& node) {
    std::string text = node.key + ':' + node.text + '[';
    for (const Node& child : node.children) text += Fingerprint(child);
    return text + ']';
}

}  // namespace varnel::bake
