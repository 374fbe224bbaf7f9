/*
 * Posts a trainee's answers to the training platform and logs how that went. `SubmitResponse`
 * needs both the API that `OnStart` fetches and a module id, which `Initialize` sets; the result
 * comes back in a later frame to `OnEvaluationDone`, which changes no state.
 */
#include "platform/evaluation_workflow.h"

#include "platform/platform.h"

namespace varnel {

REGISTER_TYPE(EvaluationWorkflow);

void EvaluationWorkflow::OnStart() {
    if (Platform::Instance) braskApi = Platform::Instance->GetBraskApi();
}

void EvaluationWorkflow::Initialize(int id) {
    // Only -1 is refused, so 0 passes. A refused id leaves the earlier module in place.
    if (!IsModuleIdValid(id)) return log::Error("Invalid moduleId specified");
    moduleId = id;
}

void EvaluationWorkflow::SubmitResponse(int stepID, const std::string& question,
                                        const std::vector<std::string>& options, int response) {
    if (!IsModuleIdValid(moduleId)) {
        return log::Error(
            "Evaluation workflow has not been initialized yet, please initialize it using "
            "Initialize()");
    }
    Endpoint& endpoint = braskApi->SetupPostEvaluation(stepID, moduleId, scoreAwarded,
                                                       {response, question, options});
    // Each submission has a new endpoint, so the listener is added once for each and hears only
    // its own answer.
    endpoint.IsDone.Add(this, &EvaluationWorkflow::OnEvaluationDone);
    endpoint.Request(*this);
}

void EvaluationWorkflow::OnEvaluationDone(const s_ResponseStructure& answer) {
    log::Info("Evaluation answered with code {}, error: {}", answer.code,
              answer.error.value_or("none"));
    if (answer.succeeded())
        return log::Info("Submitted evaluation response to platform successfully");
    log::Error("Could not submit evaluation successfully");
    if (answer.error) log::Error("{}", *answer.error);
}

}  // namespace varnel
