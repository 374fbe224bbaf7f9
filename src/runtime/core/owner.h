#pragma once

#include <memory>
#include <vector>

namespace varnel {

class TaskState;

/// What remains of an `Owner` for those who still refer to it.
struct Life {
    bool alive = true;
    std::vector<std::shared_ptr<TaskState>> tasks;
};

/// Something that tasks, tweens and subscriptions belong to, and end with.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { Expire(); }

    /// Ends all that it owns and turns every `Ref` to it dead. Whoever deletes an owner calls this
    /// first, so that waiting tasks are unwound while its members still exist.
    void Expire();

    const std::shared_ptr<Life>& life() const { return life_; }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace varnel
