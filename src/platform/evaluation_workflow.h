#pragma once

#include "platform/brask_api.h"

namespace varnel {

/// Sends the answers to a module's assessment questions to the training platform.
class EvaluationWorkflow : public Component {
public:
    static constexpr int kNoModule = -1;

    FIELD(int, scoreAwarded, 1);
    FIELD(int, moduleId, kNoModule);

    void Initialize(int id);
    static bool IsModuleIdValid(int id) { return id != kNoModule; }
    void SubmitResponse(int stepID, const std::string& question,
                        const std::vector<std::string>& options, int response);

protected:
    void OnStart() override;

private:
    void OnEvaluationDone(const s_ResponseStructure& answer);

    Ref<BraskApi> braskApi = Ref<BraskApi>::ForField("braskApi");
};

}  // namespace varnel
