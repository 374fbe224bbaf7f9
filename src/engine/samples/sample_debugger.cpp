#include "runtime/scene/component.h"

namespace varnel {
namespace {

/// Logs that an event of the scene has come.
class SampleDebugger final : public Component {
public:
    void Displaythis(const std::string& text) { log::Info("Action : {}", text); }
    void DebugGO(Object& go) { log::Info("{}", go.name()); }
    SCENE_ACTION(Displaythis);
    SCENE_ACTION(DebugGO);
};

}  // namespace

REGISTER_TYPE(SampleDebugger);

}  // namespace varnel
