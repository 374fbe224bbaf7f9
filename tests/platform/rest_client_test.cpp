/*
 * Checks the client of the platform's web interface against a `TestPlatform` that records and
 * answers its requests. `Ask` sends a request and waits for the answer; `Sent` builds on it and
 * keeps the request that arrived in `last`, so that a test can compare method, target, headers and
 * fields. Beyond the form of the requests, the tests cover two logins that overlap, an evaluation
 * on its way from a scene component to the wire, and the refusals of the local platform itself.
 */
#include "platform/evaluation_workflow.h"
#include "runtime/scene/scene.h"
#include "support/menu_test.h"

namespace varnel {
namespace {

using namespace testing;

class RestClient : public MenuTest {
protected:
    RestClient() {
        settings.platform.apiToken = TestPlatform::kApiToken;
        Start();
    }

    static BraskApi& api() { return *Platform::Instance->GetBraskApi(); }

    s_ResponseStructure Ask(Endpoint& endpoint) {
        std::optional<s_ResponseStructure> answer;
        const Owner asker;
        endpoint.IsDone.Add(&asker,
                            [&answer](const s_ResponseStructure& heard) { answer = heard; });
        endpoint.Request(asker);
        // The answer must not come within `Request` itself: a caller sees the waiting status first
        // and hears the answer later.
        EXPECT_EQ(endpoint.status, e_RequestStatus::Waiting);
        user().WaitUntil("the answer", [&answer] { return answer.has_value(); });
        return *answer;
    }

    /// Sends the request, and gives its method and target as the platform saw them.
    std::string Sent(Endpoint& endpoint) {
        Ask(endpoint);
        // A copy that each call replaces, so checks on `last` have to come before the next `Sent`.
        last = platform.requests().back();
        EXPECT_EQ(last.headers["Content-Type"], "application/x-www-form-urlencoded");
        EXPECT_EQ(last.headers["Cache-Control"], "no-cache");
        return last.method + ' ' + last.target;
    }

    TestPlatform::Request last;
};

// The values hold characters that mean something in a URL or a form, such as & = + and /, so one
// left unescaped would split a value or change the path.
TEST_F(RestClient, EachOperationGoesOverTheWireAsThePlatformExpects) {
    EXPECT_EQ(Sent(api().SetupLoginEndpoint("a b", "c&d=é+")), "POST /auth/user/login");
    EXPECT_THAT(last.fields, ElementsAre(Pair("password", "c&d=é+"), Pair("userName", "a b")));
    EXPECT_EQ(last.headers["Authorization"], "");

    EXPECT_EQ(Sent(api().SetupGetUserLogin("t0ken")), "GET /auth/user/login");
    EXPECT_EQ(last.headers["Authorization"], "Bearer t0ken");
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: HTTP status 401"));

    EXPECT_EQ(Sent(api().SetupPostValidateDevice("a b&c", "d/1")),
              "POST /auth/user/device/validate?userName=a%20b%26c&deviceId=d%2F1");
    EXPECT_EQ(last.headers["Content-Length"], "0");

    EXPECT_EQ(Sent(api().SetupPostPincodeLogin("12", "d/1")), "POST /auth/user/device/login/d%2F1");
    EXPECT_THAT(last.fields, ElementsAre(Pair("pincode", "12")));

    // An escaped slash keeps `../x?y#` in one segment, so its dots can stay. A name that is
    // nothing but one or two dots would be read as a step in the path, so there the dots are
    // escaped.
    for (const auto& [name, segment] :
         HttpFields{{"a.b", "a.b"}, {"../x?y#", "..%2Fx%3Fy%23"}, {".", "%2E"}, {"..", "%2E%2E"}}) {
        EXPECT_EQ(Sent(api().SetupPostRegisterDevice("34", "d", name)),
                  "POST /auth/user/device/register/" + segment);
        EXPECT_THAT(last.fields, ElementsAre(Pair("deviceId", "d"), Pair("otp", "34")));
    }
}

// Holds on to `first` while a second login takes its place in the client, then checks that each
// answer reached its own request. The test relies on no order between the two answers, so the
// first is waited for separately.
TEST_F(RestClient, AnEndpointThatWasReplacedStillGetsItsOwnAnswer) {
    const Owner asker;
    std::vector<s_ResponseStructure> refused;
    Endpoint& first = api().SetupLoginEndpoint(kTrainer.user, "wrong");
    first.IsDone.Add(&asker, [&](const s_ResponseStructure& answer) {
        refused.push_back(answer);
        EXPECT_EQ(first.status, e_RequestStatus::Error);
    });
    first.Request(asker);

    const s_ResponseStructure accepted =
        Ask(api().SetupLoginEndpoint(kTrainer.user, kTrainer.password));
    EXPECT_THAT(accepted, FieldsAre(HasSubstr("token"), 200, Eq(std::nullopt)));
    EXPECT_EQ(api().loginUser->status, e_RequestStatus::Done);
    user().WaitUntil("the first answer", [&] { return !refused.empty(); });
    EXPECT_THAT(refused, ElementsAre(FieldsAre(HasSubstr("refused"), 401, Ne(std::nullopt))));
}

TEST_F(RestClient, AnEvaluationIsSentOnceItsModuleIsKnown) {
    auto& workflow = Scene::Get().Create("Quiz").Add<EvaluationWorkflow>();
    Frame();
    workflow.Initialize(-1);
    workflow.SubmitResponse(2, "Which?", {}, 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Invalid moduleId specified", HasSubstr("not been initialized")));

    // Waits for a line in the log, so an outcome has to be a text that is not there yet; one from
    // an earlier submission would end the wait at once.
    const auto submit = [&](const std::string& outcome) {
        workflow.SubmitResponse(2, "Which \"key\"?", {"A", "B"}, 1);
        user().WaitUntil(outcome, [&] { return std::ranges::count(log, outcome) > 0; });
    };
    workflow.Initialize(7);
    submit("Submitted evaluation response to platform successfully");
    // A single request shows that the submission before `Initialize(7)` sent nothing.
    ASSERT_THAT(platform.requests(), SizeIs(1));
    last = platform.requests().back();
    EXPECT_EQ(last.target, "/api/v1/evaluation/?stepId=2&module=7");
    EXPECT_EQ(last.fields["score"], "1");
    // Compared as text, so the indentation and the order of the keys count.
    EXPECT_EQ(last.fields["data"], R"({
  "response": 1,
  "question": "Which \"key\"?",
  "options": [
    "A",
    "B"
  ]
})");

    platform.Misbehave("POST", {{500, "private body"}});
    submit("Could not submit evaluation successfully");
    EXPECT_THAT(TakeErrors(), Contains("HTTP status 500"));
    EXPECT_THAT(log, Each(Not(HasSubstr("private body"))));
}

// The order of the calls matters: the trainer's pin is refused on the desk until the desk is
// registered, and accepted afterwards. The same `otp` does not serve for a second device, and the
// trainer's desk does not pass as the trainee's. The token is replaced last, as it stays replaced.
TEST_F(RestClient, TheLocalPlatformRefusesWhatItShould) {
    const auto accepts = [this](Endpoint& endpoint) { return Ask(endpoint).succeeded(); };
    EXPECT_FALSE(accepts(api().SetupLoginEndpoint(kTrainer.user, kTrainee.password)));
    EXPECT_FALSE(accepts(api().SetupPostPincodeLogin(kTrainer.pin, "desk")));
    EXPECT_TRUE(accepts(api().SetupPostRegisterDevice(kTrainer.otp, "desk", kTrainer.user)));
    EXPECT_FALSE(accepts(api().SetupPostRegisterDevice(kTrainer.otp, "other", kTrainer.user)));
    EXPECT_FALSE(accepts(api().SetupPostValidateDevice(kTrainee.user, "desk")));
    EXPECT_FALSE(accepts(api().SetupPostPincodeLogin(kTrainer.pin, "other")));
    EXPECT_TRUE(accepts(api().SetupPostPincodeLogin(kTrainer.pin, "desk")));
    api().apiToken = "a-guess";
    EXPECT_FALSE(accepts(api().SetupPostEvaluation(1, 1, 1, {})));
}

}  // namespace
}  // namespace varnel
