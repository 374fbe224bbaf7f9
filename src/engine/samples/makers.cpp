#include <cmath>
#include <random>

#include "runtime/scene/scene_loader.h"

// Two ways of instantiating a template from code.
namespace varnel {
namespace {

/// Makes an object on each of the first two grabs of a run.
class InstantiateObj final : public Component {
    FIELD(Template, myTemplate);

    void ObjOnGrabbed() {
        if (count > 1) return;
        log::Info("{}", count);
        SceneLoader::Get().Instantiate(myTemplate, {.pose = Pose{{3, 1, -7}}});
        ++count;
    }
    SCENE_ACTION(ObjOnGrabbed);

    static inline int count = 0;
};

/// Plants about every other cell of a honeycomb with a tree, below its own object.
class ForestMaker final : public Component {
    FIELD(std::optional<Template>, m_treeTemplate);
    FIELD(int, m_amount, 4);
    FIELD(Ref<Object>, m_ground);
    FIELD(float, m_radiusDistance, 1.0F);

    void OnStart() override {
        constexpr float kRowSpacing = 1.866F;
        if (!m_treeTemplate) return;
        const auto amount = static_cast<float>(m_amount);
        m_ground->SetLocalScale({10 * amount, 1, 5 * amount * kRowSpacing});
        const float half = std::trunc(amount / 2);
        for (float row = -half; row <= half; ++row) {
            const float shift = 0.5F * row - std::trunc(0.5F * (row < 0 ? row - 1 : row));
            for (float column = -half; column <= half; ++column) {
                if (Between(0, 1) <= 0.5F)
                    Plant(vec3(2 * (column + shift), 0, kRowSpacing * row) * m_radiusDistance);
            }
        }
    }

    void Plant(vec3 position) {
        const Pose pose{position, Euler({Between(-10, 10), Between(-180, 180), Between(-10, 10)})};
        SceneLoader::Get()
            .Instantiate(*m_treeTemplate, {.parent = &object(), .pose = pose})
            .SetLocalScale(vec3(Between(1, 1.5F)));
    }

    float Between(float low, float high) {
        return std::uniform_real_distribution(low, high)(random_);
    }

    std::mt19937 random_;
};

}  // namespace

REGISTER_TYPE(InstantiateObj);
REGISTER_TYPE(ForestMaker);

}  // namespace varnel
