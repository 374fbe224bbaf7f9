#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/node.h"

namespace varnel::bake {

/// Makes those files of the output folder whose sources have changed, and removes those that no
/// longer have any.
class Oven {
public:
    using Make = std::function<void(const std::filesystem::path&)>;

    explicit Oven(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `recipe` is all that the file depends on. Files are made in the order of these calls.
    void Add(const std::string& file, const std::string& recipe, Make make);
    /// What changes with the recipe of a file that has been added; empty for any other.
    std::string StampOf(const std::string& file) const;
    /// Prints its progress. Gives the number of files made.
    size_t Run();

private:
    struct Job {
        std::string file;
        std::string stamp;
        Make make;
    };

    std::filesystem::path folder_;
    std::vector<Job> jobs_;
};

/// A text that differs whenever the values of two nodes do.
std::string Fingerprint(const Node& node);

}  // namespace varnel::bake
