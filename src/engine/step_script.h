#pragma once

#include <numeric>
#include <vector>

#include "engine/step_script_base.h"

/// Declares a step's `InternalStep` enumeration, and for each member a `Task` method of the same
/// name, which is run when that internal step is entered.
#define INTERNAL_STEPS(...)                                                        \
    enum class InternalStep { None = -1, __VA_ARGS__ };                            \
    VARNEL_EACH(VARNEL_DECLARE_BODY, __VA_ARGS__)                                  \
    int InternalStepCount() const override {                                       \
        return 0 VARNEL_EACH(VARNEL_COUNT_BODY, __VA_ARGS__);                      \
    }                                                                              \
    void OnInternalStepEnter(InternalStepsHandler&, EnterStepArgs args) override { \
        VARNEL_EACH(VARNEL_ENTER_BODY, __VA_ARGS__)                                \
    }

#define VARNEL_DECLARE_BODY(name) Task name();
// NOLINTNEXTLINE(bugprone-macro-parentheses): it continues a sum, so brackets would break it.
#define VARNEL_COUNT_BODY(name) +1
#define VARNEL_ENTER_BODY(name) \
    if (args.EnteredStepIndex == static_cast<int>(InternalStep::name)) name();

// Applies a macro to each of up to sixteen names.
#define VARNEL_EACH(macro, ...) VARNEL_SCAN16(VARNEL_EACH_FIRST(macro, __VA_ARGS__))
#define VARNEL_EACH_FIRST(macro, first, ...) \
    macro(first) __VA_OPT__(VARNEL_EACH_REST VARNEL_BRACKETS(macro, __VA_ARGS__))
#define VARNEL_EACH_REST() VARNEL_EACH_FIRST
#define VARNEL_BRACKETS ()
#define VARNEL_SCAN16(...) VARNEL_SCAN4(VARNEL_SCAN4(VARNEL_SCAN4(VARNEL_SCAN4(__VA_ARGS__))))
#define VARNEL_SCAN4(...) VARNEL_SCAN(VARNEL_SCAN(VARNEL_SCAN(VARNEL_SCAN(__VA_ARGS__))))
#define VARNEL_SCAN(...) __VA_ARGS__

namespace varnel {

/// A step that works in scenes whose context is a `T`. Entering it enters its first internal step,
/// so an override of `OnEnter` calls this one first and then does its own set-up.
template <class T, class Base = StepScriptBase>
class StepScript : public Base {
public:
    void Init(SimScript* context, int index) override {
        Base::Init(context, index);
        sim = dynamic_cast<T*>(context);
        if (context && !sim) {
            throw Error("Invalid cast: {} needs a {}, and the scene's context is a {}",
                        TypeName(typeid(*this)), TypeName(typeid(T)), TypeName(typeid(*context)));
        }
    }

    void OnEnter() override {
        std::vector<int> values(InternalStepCount() + 1, -1);
        std::iota(values.begin(), values.end() - 1, 0);
        this->_internalStepHandler->Initialize(std::move(values));
    }

protected:
    virtual int InternalStepCount() const { return 0; }

    Ref<T> sim = Ref<T>::ForField("sim");
};

/// Whether it is this internal step that has been completed.
template <class InternalStep>
bool Is(CompleteStepArgs args, InternalStep step) {
    return args.CompletedStepIndex == static_cast<int>(step);
}

}  // namespace varnel
