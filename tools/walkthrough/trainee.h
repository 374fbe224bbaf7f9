#pragma once

#include <optional>
#include <random>

#include "walkthrough/handling.h"

namespace varnel::walkthrough {

/// Does whatever the scene invites, for as long as it exists.
class Trainee : public Owner {
public:
    /// With a seed the trainee is clumsy, in the same way each time.
    Trainee(Body& body, std::optional<unsigned> clumsySeed);
    ~Trainee() override { Expire(); }

    /// Raised when they have looked the scene over and are about to do a job.
    Event<> AboutToWork;
    /// As a trainer does, they press the start button and then only watch.
    bool onlyStarts = false;

private:
    Task Work();
    /// What the scene invites now, and what they were last asked to select while the ray is on.
    std::vector<Job> Jobs();
    /// One of the mistakes that a beginner makes before getting a job right.
    Task Blunder(Job job);
    /// Selects the floor and some other part before the right one.
    Task PointAstray(Job job);
    Task Fidget();
    Task Misplace(Ref<Interactable> part);

    bool Chance(float probability) {
        return std::uniform_real_distribution<float>()(random_) < probability;
    }
    Side AnyHand() { return Chance(0.5F) ? Side::Left : Side::Right; }
    template <class List>
    auto AnyOf(const List& list) {
        return list[random_() % list.size()];
    }

    Body& body_;
    /// Any selection may end a glow, but the reminder still says what to select.
    Ref<Object> invited_;
    bool clumsy_;
    std::mt19937 random_;
};

}  // namespace varnel::walkthrough
