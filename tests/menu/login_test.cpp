/*
 * Drives the menu's login screens against a test platform whose answers can be replaced by faulty
 * ones, and checks which screen, role and stored token each answer leaves behind. Another Start
 * within a test plays the next run of the program: settings and stored preferences carry over, the
 * login itself does not. A password opens the list for one run, while a device goes from user name
 * over one-time password to PIN and ends with a stored token, which a later start checks with a
 * GET. Refused attempts mostly go through one shared helper.
 */
#include "platform/secure_prefs.h"
#include "runtime/core/clock.h"
#include "runtime/io/device_identifier.h"
#include "runtime/io/http.h"
#include "runtime/io/preference_file.h"
#include "runtime/xr/desktop_headset.h"
#include "support/menu_test.h"
#include "walkthrough/sight.h"

namespace varnel {
namespace {

using namespace testing;
using walkthrough::FindButton;

// In the texts typed at the desk, '\n' is Enter, '\t' moves the caret to the other field and '\b'
// deletes the letter before the caret.
class Login : public MenuTest {
protected:
    /// Submits what the screen asks for, and expects to be led back to `screen` with the error.
    void ExpectRefusal(const std::string& typed, e_ScreenNames screen) {
        // Enter is added here, so callers pass only the text, and an empty text sends just Enter.
        TypeAtDesk(typed + '\n');
        // The list counts as an answer too, so a login that wrongly succeeds fails at the checks
        // below instead of waiting in vain for an error.
        user().WaitUntil("an answer", [] { return ShowsError() || Shows(simList); });
        EXPECT_TRUE(Shows(screen));
        EXPECT_FALSE(FindButton("Solo"));
        // Holds only if no token was stored before the attempt, so this helper does not suit a
        // test that is already logged in on a device.
        EXPECT_FALSE(SecurePrefs::HasKey("token"));
        Frame();
    }

    // Leaves the trainer's device registered and the caret in the empty PIN field, with two
    // requests sent: the user name and the one-time password.
    void GoToPinScreen() {
        // Has to come before Start, which picks the first screen by it.
        settings.platform.deviceLogin = true;
        Start();
        TypeAtDesk(kTrainer.user + '\n');
        user().WaitForScreen(otp);
        TypeAtDesk(kTrainer.otp + '\n');
        user().WaitForScreen(applicationPIN);
    }

    /// Answers that are of no use to any operation.
    static std::vector<TestPlatform::Fault> Faults() {
        // Has the fields that the operations look for, so an entry below with this body and
        // another status can be refused for its status alone, and the padded one for its size
        // alone. Cut to 30 bytes, it ends inside the key "deviceId".
        const std::string good =
            R"({"userName":"x","token":"x","deviceId":"x","user":{"userName":"x"}})";
        // A third of the limit in opening brackets and a third in closing ones make two thirds in
        // all, so this body is refused for its depth and not for its size.
        const size_t deep = HttpRequest::kLargestAnswer / 3;
        const std::string nest = std::string(deep, '[') + std::string(deep, ']');
        return {{500, good},
                {201, good},
                {302, good},
                {200, ""},
                {200, good.substr(0, 30)},
                {200, "[1]"},
                {200, R"({"user":7,"token":null})"},
                {200, good + std::string(HttpRequest::kLargestAnswer, ' ')},
                {200, R"({"userName":)" + nest + "}"}};
    }
};

TEST_F(Login, APasswordOpensTheListForThisRunOnly) {
    Start();
    TypeAtDesk(kTrainer.user + '\t');
    ExpectRefusal("wrong", loginPanel);
    user().Press("Close");
    EXPECT_FALSE(ShowsError());
    ExpectRefusal("", loginPanel);
    EXPECT_EQ(Role(), e_UserRole::None);

    user().LogIn(kTrainer);
    EXPECT_FALSE(ShowsError());
    EXPECT_EQ(Role(), e_UserRole::trainer);
    OpenTab("Profile", profile);
    EXPECT_THAT(Texts(), IsSupersetOf({kTrainer.user, DeviceIdentifier()}));

    // There was no logout before this. A password login stores nothing, so a new run has to ask
    // again.
    Start();
    EXPECT_TRUE(Shows(loginPanel));
}

// At a desk Enter sends, from either field: from the user name once the password is there, and
// until then it leads on to the password.
// The line at the foot of the window says so, for the field that has the caret.
TEST_F(Login, EnterInTheUserNameLeadsOnToAnEmptyPasswordAndSendsAFilledOne) {
    // Asks anew at each call, because the answer depends on which field has the caret and on
    // whether the password is filled.
    const auto enterSays = [] { return ControlsText(Input::Get(), false); };
    Start();
    EXPECT_THAT(enterSays(), HasSubstr("Enter: next field"));
    TypeAtDesk(kTrainer.user + '\n');
    // Only the password is masked, which tells the two fields apart here and below.
    EXPECT_TRUE(InputField::Focused()->masked);
    EXPECT_THAT(platform.requests(), IsEmpty());
    EXPECT_THAT(enterSays(), HasSubstr("Enter: send"));
    // The tab leads back from the password to the user name, where Enter now sends because neither
    // field is empty.
    TypeAtDesk(kTrainer.password + '\t');
    ASSERT_FALSE(InputField::Focused()->masked);
    EXPECT_THAT(enterSays(), HasSubstr("Enter: send"));
    TypeAtDesk("\n");
    user().WaitForScreen(simList);
    EXPECT_EQ(Role(), e_UserRole::trainer);
}

TEST_F(Login, APasswordIsNeverInView) {
    Start();
    // Enter leads on to the empty password. There \b takes the x away again, which leaves
    // "sécret": six letters in seven bytes, so six dots show that letters are counted and not
    // bytes.
    TypeAtDesk("tara\nsécrex\bt");
    EXPECT_THAT(Texts(), IsSupersetOf({"tara", "••••••"}));
    EXPECT_THAT(Texts(), Each(Not(HasSubstr("cre"))));
}

// From the space to '~' there are 95 letters, typed as 47 and 48, both within the limit of 64.
// Each half is compared alone, so Type has to replace what the field held.
TEST_F(Login, TheKeyboardInTheRoomHasEveryPrintableLetter) {
    Start();
    std::string all;
    for (char letter = ' '; letter <= '~'; ++letter) all += letter;
    // More than a user name may hold, so in two halves.
    for (const std::string& half : {all.substr(0, all.size() / 2), all.substr(all.size() / 2)}) {
        user().Type("User name", half);
        EXPECT_EQ(InputField::Focused()->text(), half);
    }
}

// A name that is too long is stopped with a word, not cut unseen, and stays readable in its field.
TEST_F(Login, AUserNameStopsAtItsLimitWithAWordAndStaysReadable) {
    Start();
    // A row of wide letters is the hard case for fitting the label. Of the 200, 64 are kept, and
    // the label may shorten what it shows but must keep more than 10 letters. One deletion leaves
    // 63, and the word about the limit goes.
    TypeAtDesk(std::string(200, 'w'));
    const InputField& field = *InputField::Focused();
    EXPECT_EQ(field.text(), std::string(64, 'w'));
    EXPECT_THAT(Texts(), Contains(HasSubstr("at most 64 letters")));
    const Text& shown = *field.label;
    EXPECT_TRUE(shown.Fits(shown.text));
    EXPECT_GT(CountLetters(shown.text), 10U);
    TypeAtDesk("\b");
    EXPECT_THAT(Texts(), Each(Not(HasSubstr("at most"))));
}

TEST_F(Login, AFingerPressesOneKeyAtATime) {
    Start();
    user().Wait(0.1);
    for (const char* key : {"g", "Caps", "O", "Space", "5"}) {
        // Each key is looked up only when its turn comes, since "O" is there to be found only
        // after Caps. A finger that touched a neighbour as well would leave an extra letter in the
        // text.
        const Task poke = body().Poke(Side::Right, FindButton(key));
        while (poke.running()) Frame();
    }
    EXPECT_EQ(InputField::Focused()->text(), "gO 5");
}

TEST_F(Login, AClickMovesTheCaretWhichTheKeyboardInTheRoomHeedsOnlyToDelete) {
    Start();
    TypeAtDesk("aébcd");
    const InputField& field = *InputField::Focused();
    const Text& label = *field.label;
    // The label's origin is at its middle and its text begins at the left edge, hence the half
    // width taken off. The point is the gap between b and c.
    const float x = Font::Get(false).Width("aéb") * label.fontSize - label.size.x / 2;
    user().Click(label.object().matrix() * vec4(x, 0, 0, 1));
    // With the caret after "aéb", this key deletes the b and the desk's \b the é, and X goes in
    // there: "aXcd". The room's z is then added at the end in spite of the caret, and takes the
    // caret along, so "!" follows it.
    user().Press("Backspace");
    TypeAtDesk("\bX");
    EXPECT_EQ(field.text(), "aXcd");
    user().Press("z");
    TypeAtDesk("!");
    EXPECT_EQ(field.text(), "aXcdz!");
}

TEST_F(Login, ADeviceIsRegisteredOnceAndItsTokenOpensLaterRuns) {
    settings.platform.deviceLogin = true;
    Start();
    TypeAtDesk(kTrainee.user + '\n');
    user().WaitForScreen(otp);
    // The trainer's codes serve as wrong ones for the trainee, here and for the PIN.
    ExpectRefusal(kTrainer.otp, otp);
    TypeAtDesk(kTrainee.otp + '\n');
    user().WaitForScreen(applicationPIN);
    ExpectRefusal(kTrainer.pin, applicationPIN);
    user().LogIn(kTrainee);
    EXPECT_EQ(Platform::Instance->userName, kTrainee.user);
    EXPECT_EQ(Role(), e_UserRole::trainee);

    Start();
    user().WaitForScreen(simList);
    // Nothing was typed in this run: the stored token alone was sent for checking.
    EXPECT_EQ(platform.requests().back().method, "GET");
    EXPECT_EQ(Platform::Instance->userName, kTrainee.user);
    EXPECT_EQ(Role(), e_UserRole::trainee);
    OpenTab("Multiplayer", joinSession);

    // With this setting a stored token is not enough, and the PIN is asked for at the start.
    settings.platform.requiresPIN = true;
    Start();
    EXPECT_TRUE(Shows(applicationPIN));
    EXPECT_FALSE(FindButton("Solo"));
    user().LogIn({.pin = kTrainee.pin});
    EXPECT_EQ(Role(), e_UserRole::trainee);

    OpenTab("Profile", profile);
    user().Press("Logout");
    Start();
    EXPECT_TRUE(Shows(loginDevicePanel));
    // Has no one-time password to give, so it gets through only because logging out leaves the
    // device registered.
    user().LogIn({.user = kTrainee.user, .pin = kTrainee.pin});
}

// The platform tells whose a remembered login is, so that the trainer can open a session at once.
// A token that it refuses is forgotten; one that it could not check is kept for the next start.
TEST_F(Login, ARememberedDeviceLoginLearnsWhoseItIs) {
    GoToPinScreen();
    TypeAtDesk(kTrainer.pin + '\n');
    user().WaitForScreen(simList);

    Start();
    user().WaitForScreen(simList);
    EXPECT_EQ(Role(), e_UserRole::trainer);
    OpenTab("Multiplayer", simList);
    OpenTab("Profile", profile);
    EXPECT_THAT(Texts(), Contains(kTrainer.user));

    // The order matters: 401 makes the program forget the token, after which a further start would
    // have nothing to check.
    for (const int status : {503, 401}) {
        SCOPED_TRACE(status);
        platform.Misbehave("GET", {{status, ""}});
        Start();
        user().WaitUntil("the login", [] { return !Shows(loading); });
        EXPECT_TRUE(Shows(loginDevicePanel));
        EXPECT_TRUE(ShowsError());
        EXPECT_THAT(Texts(), Contains(HasSubstr("could not be checked")));
        EXPECT_EQ(Role(), e_UserRole::None);
        EXPECT_EQ(SecurePrefs::HasKey("token"), status == 503);
    }
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Error: ")));
}

TEST_F(Login, LogoutLeavesNothingForTheNextUser) {
    Start();
    user().LogIn(kTrainer);
    OpenTab("Profile", profile);
    MainMenuManager::Instance->DelayedScreenOpen(simList, 5000);
    user().Press("Logout");
    // Outlasts the opening that was put off above. Had Logout left it pending, the list would now
    // come up with nobody logged in.
    user().Wait(6);
    EXPECT_TRUE(Shows(loginPanel));
    EXPECT_FALSE(FindButton("Solo"));
    EXPECT_THAT(Texts(), Not(Contains(kTrainer.user)));

    // A list of roles is no role word, so this login yields no role. If the previous trainer's
    // role were still there, it would show.
    platform.Misbehave("POST", {{200, R"({"userName":"ada","roles":["trainer"]})"}});
    user().LogIn(kTrainee);
    EXPECT_EQ(Role(), e_UserRole::None);
    user().Pick(Simulation::Find("module-3").name);
    user().Exit();
}

TEST_F(Login, BackDropsAPinThatIsStillOnItsWay) {
    GoToPinScreen();
    // Calling the handlers directly, one after the other, lets no frame pass in between, so the
    // answer to the PIN is still due when Back comes.
    auto& buttons = MainMenuManager::Instance->object().Get<MainMenu::UIFunctions>();
    TypeAtDesk(kTrainer.pin);
    buttons.OnApplicationPINSubmitClicked();
    buttons.BackButtonClicked();

    user().Type("User name", kTrainer.user);
    user().Press("Login");
    user().WaitForScreen(applicationPIN);
    // Time for the dropped answer to arrive. If it still counted, it would open the list and store
    // a token.
    user().Wait(1);
    EXPECT_TRUE(Shows(applicationPIN));
    EXPECT_FALSE(SecurePrefs::HasKey("token"));
}

TEST_F(Login, APinThatIsSubmittedTwiceIsSentOnce) {
    GoToPinScreen();
    TypeAtDesk(kTrainer.pin + "\n\n");
    user().WaitForScreen(simList);
    // User name, one-time password, PIN and token check. A PIN sent twice would make more.
    EXPECT_THAT(platform.requests(), SizeIs(4));
}

TEST_F(Login, AUselessAnswerToAPasswordLeadsBack) {
    Start();
    TypeAtDesk(kTrainer.user + '\t');
    for (const TestPlatform::Fault& fault : Faults()) {
        // Shows 40 letters of the body at most, as some bodies are as long as the largest answer.
        SCOPED_TRACE(fmt::format("{} {:.40}", fault.status, fault.body));
        platform.Misbehave("POST", fault);
        ExpectRefusal(kTrainer.password, loginPanel);
    }
    EXPECT_THAT(platform.requests(), SizeIs(Faults().size())) << "A redirect was followed";
    // Takes the last fault away, so that the right password shows the login still works after all
    // the refusals.
    platform.Misbehave("", {});
    user().LogIn(kTrainer);
}

TEST_F(Login, AUselessAnswerToAPinOrToItsTokenLeadsBack) {
    GoToPinScreen();
    // In the second round the PIN itself is accepted and only the check of the new token fails.
    // That token must not stay stored either.
    for (const char* operation : {"POST", "GET"}) {
        for (const TestPlatform::Fault& fault : Faults()) {
            SCOPED_TRACE(fmt::format("{} {} {:.40}", operation, fault.status, fault.body));
            platform.Misbehave(operation, fault);
            ExpectRefusal(kTrainer.pin, applicationPIN);
        }
    }
    // A line break in a header's value would begin another header. The last request is still the
    // POST, so no GET went out with this token.
    platform.Misbehave("POST", {{200, R"({"token":"a\r\nX-Smuggled: 1"})"}});
    ExpectRefusal(kTrainer.pin, applicationPIN);
    EXPECT_EQ(platform.requests().back().method, "POST");

    EXPECT_THAT(TakeErrors(), Each(StartsWith("Error: ")));
    platform.Misbehave("", {});
    user().LogIn(kTrainer);
}

// A value of another kind counts as its JSON text: a device identifier that is a number still
// registers the device, and a list of roles is no role word, so its holder is a trainee.
TEST_F(Login, AnAnswerValueThatIsNotATextIsReadAsItsJson) {
    settings.platform.deviceLogin = true;
    Start();
    TypeAtDesk(kTrainer.user + '\n');
    user().WaitForScreen(otp);
    platform.Misbehave("POST", {{200, R"({"deviceId":4711,"roles":["trainer"]})"}});
    TypeAtDesk(kTrainer.otp + '\n');
    user().WaitForScreen(applicationPIN);
    EXPECT_FALSE(ShowsError());
    EXPECT_EQ(Role(), e_UserRole::trainee);

    // Naming GET replaces the fault set for POST, so the PIN gets its ordinary answer. The name
    // then comes from the token check and not from what was typed.
    platform.Misbehave("GET", {{200, R"({"user":{"userName":1.5,"roles":["trainer"]}})"}});
    TypeAtDesk(kTrainer.pin + '\n');
    user().WaitForScreen(simList);
    EXPECT_EQ(Platform::Instance->userName, "1.5");
    EXPECT_EQ(Role(), e_UserRole::trainee);
}

// The log tells a site what its platform got wrong, and quotes nothing of the body.
TEST_F(Login, AnAnswerOf200ThatCannotBeReadSaysWhatIsWrongWithIt) {
    GoToPinScreen();
    const size_t deep = 40;
    // The text in `said` continues a fixed opening and names the operation: the PIN login for
    // POST, the token check for GET. The word s3cret marks bodies, so that a quote from them in
    // the log can be found.
    const struct {
        const char* operation;
        std::string body;
        const char* said;
    } cases[] = {
        {"POST", "", "PIN login is empty"},
        {"POST", " \r\n", "PIN login is empty"},
        {"POST", R"({"token":"s3cret)", "PIN login is not JSON: it goes wrong at byte"},
        {"POST", "<html>s3cret</html>", "PIN login is not JSON: it goes wrong at byte 1 of"},
        {"POST", R"(["s3cret"])", "PIN login is not a JSON object"},
        {"POST", std::string(deep, '[') + std::string(deep, ']'), "PIN login is nested deeper"},
        {"POST", R"({"token":null})", "PIN login has no token"},
        {"POST", R"({"token":1e999})", "PIN login holds a number too large to read"},
        {"GET", R"({"userName":"tara"})", "token check has no user record"},
        {"GET", R"({"user":{"roles":"trainer"}})", "token check has no userName"},
    };
    for (const auto& [operation, body, said] : cases) {
        SCOPED_TRACE(body);
        // Otherwise a message from an earlier case could satisfy the check of this one.
        log.clear();
        platform.Misbehave(operation, {{200, body}});
        ExpectRefusal(kTrainer.pin, applicationPIN);
        EXPECT_THAT(log, Contains(StartsWith(std::string("The platform's answer to the ") + said)));
        EXPECT_THAT(log, Each(Not(HasSubstr("s3cret"))));
    }
}

TEST_F(Login, APlatformThatIsDownOrSilentLeadsBackWhileFramesGoOn) {
    for (const bool listening : {false, true}) {
        const DeadPort port(listening);
        settings.platform.baseUrl = port.url();
        Start();
        const double asked = Now();
        ExpectRefusal("tara\tx", loginPanel);
        if (listening) {
            // The clock moves with the frames, so this shows that they ran on during the wait.
            // Without a listener the refusal may come at once, so no least time is expected there.
            EXPECT_GT(Now() - asked, 10 * ScriptedHeadset::kFrameTime);
        }
    }
}

TEST_F(Login, ATokenThatCannotBeStoredIsToldOnScreenOnce) {
    GoToPinScreen();
    // Damaged only now, between the registration and the PIN, so that storing the token fails
    // while the login itself succeeds.
    WriteFile(settings.dataFolder / "store.key", "damaged");
    TypeAtDesk(kTrainer.pin + '\n');
    user().WaitForScreen(simList);
    EXPECT_TRUE(ShowsError());
    EXPECT_THAT(Texts(), Contains(HasSubstr("the next start will ask for it again")));
    EXPECT_THAT(log, Contains(StartsWith("The login cannot be kept for the next start")));
    user().Press("Close");
    OpenTab("Profile", profile);
    OpenTab("Solo", simList);
    EXPECT_FALSE(ShowsError());

    Start();
    EXPECT_TRUE(Shows(loginDevicePanel));
}

TEST_F(Login, AStoredTokenThatCannotBeReadCountsAsNone) {
    Start();
    // Writes past SecurePrefs: the name is in the encrypted form under which it is looked up, but
    // the value is nothing that SecurePrefs wrote.
    PreferenceFile(settings.dataFolder / "preferences.txt")
        .Set(SecurePrefs::Encrypt("token"), "AAAA");
    Start();
    // Needs no wait, since a token that cannot be read leaves nothing to ask the platform.
    EXPECT_TRUE(Shows(loginPanel));
    EXPECT_THAT(log, Contains(StartsWith("The stored login cannot be read")));

    // An empty text is a stored token too, which the platform then refuses.
    SecurePrefs::SetString("token", "");
    Start();
    EXPECT_THAT(log, Contains("Authentication Response Received True"));
    user().WaitUntil("the login", [] { return !Shows(loading); });
    EXPECT_TRUE(Shows(loginPanel));
    EXPECT_TRUE(ShowsError());
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Error: ")));
}

}  // namespace
}  // namespace varnel
