#include "engine/step_script.h"
#include "runtime/scene/data_asset.h"

// The smallest contexts and steps, to copy from when a new kind of scene is begun.
namespace varnel {
namespace {

constexpr float kSampleWait = 2000;

/// The context of `Step1` and `Step2`.
class DemoSim final : public SimScript {};

/// A context with one reference.
class NewSim final : public SimScript {
    FIELD(Ref<Object>, GO);
};

/// The context of `S1_Step1` and `S2_Step2`.
class Sim_NewModule final : public SimScript {
    void OnStart() override {}
};

/// A component with a record of its own.
class SimManager final : public Component {
public:
    /// Names a module.
    struct ModuleClass {
        explicit ModuleClass(std::string name = "Modul1") : Name(std::move(name)) {}
        void Init(std::string name) { Name = std::move(name); }

        std::string Name;
    };
};

/// A data asset with nothing in it yet.
class MyDataAssetClass final : public DataAsset {};

/// A step that can also end by sliding an object away.
class DemoStep : public StepScript<DemoSim> {
protected:
    Task SlideAway(Ref<Object> go, Axis axis) {
        constexpr int kStrides = 50;
        constexpr float kStride = 0.1F;
        vec3 position(0);
        go->SetPosition(position);
        for (int i = 1; i <= kStrides; ++i) {
            position[axis] = kStride * static_cast<float>(i);
            go->SetPosition(position);
            co_await Delay(0.2);
        }
        go->Destroy();
        EndStep();
    }
};

/// Two internal steps: one that waits, and one that does not.
class Step1 final : public DemoStep {
public:
    Task checkCube(const Ref<Object>& go) { return SlideAway(go, X); }

private:
    INTERNAL_STEPS(InternalStepOne, InternalStepTwo)

    void OnEnter() override {
        log::Info("Step1 OnEnter");
        DemoStep::OnEnter();
    }

    void OnExit() override {
        log::Info("Step1 OnExit");
        DemoStep::OnExit();
    }
};

Task Step1::InternalStepOne() {
    log::Info("InteranlStep1");
    co_await Wait(kSampleWait);
    CompleteInternalStep();
}

Task Step1::InternalStepTwo() {
    log::Info("InternalStep2");
    CompleteInternalStep();
    co_return;
}

/// A step that ends by itself, without internal steps.
class Step2 final : public DemoStep {
public:
    enum class InternalStep { None = -1, InternalStepOne };

    Task SphereFunction(const Ref<Object>& go) { return SlideAway(go, Y); }

private:
    void OnEnter() override {
        log::Info("Step2 OnEnter");
        EndLater();
    }

    Task EndLater() {
        co_await Wait(kSampleWait);
        EndStep();
    }

    void OnExit() override {
        log::Info("Step2 OnExit");
        DemoStep::OnExit();
    }
};

/// One internal step that only waits.
class WaitingStep : public StepScript<Sim_NewModule> {
    INTERNAL_STEPS(InternalStepOne)
};

Task WaitingStep::InternalStepOne() {
    co_await Wait(kSampleWait);
    CompleteInternalStep();
}

class S1_Step1 final : public WaitingStep {};
class S2_Step2 final : public WaitingStep {};

}  // namespace

REGISTER_TYPE(DemoSim);
REGISTER_TYPE(NewSim);
REGISTER_TYPE(Sim_NewModule);
REGISTER_TYPE(SimManager);
REGISTER_TYPE(MyDataAssetClass);
REGISTER_TYPE(Step1);
REGISTER_TYPE(Step2);
REGISTER_TYPE(S1_Step1);
REGISTER_TYPE(S2_Step2);

}  // namespace varnel
