#include <set>

#include "engine/step_manager.h"
#include "menu/widgets.h"
#include "runtime/ui/scroll_area.h"
#include "support/menu_test.h"
#include "support/presser.h"
#include "walkthrough/sight.h"

namespace varnel {
namespace {

using Way = Presser::Way;
using Labels = std::set<std::string>;

/// Goes through the menu's screens, and on each presses in one way every button, field and key in
/// view: those that lead to another screen last, and each row of the list, whose module it then
/// leaves by its exit.
class EveryMenuButton : public MenuTest, public testing::WithParamInterface<Way> {
protected:
    void StartWith(bool deviceLogin) {
        settings.platform.deviceLogin = deviceLogin;
        Start();
        presser_.emplace(
            headset(), [this] { simulator().Frame(headset()); }, GetParam());
        presser_->stand = vec3(0);
        user().WaitUntil("the first screen", [] { return !Shows(loading); });
    }

    /// Presses all that is in view and not yet pressed, but for what leads away from the screen.
    void PressAllBut(const Labels& leading) {
        const auto later = [&](const Presser::Pressable& pressable) {
            return leading.contains(pressable.label) || IsRow(pressable);
        };
        for (auto untried = presser_->Untried(later); !untried.empty();
             untried = presser_->Untried(later)) {
            presser_->Press(*untried.front(), Where());
        }
        // Where the menu user, who points from where they stand, can be sure of their aim.
        presser_->GoBack();
    }

    /// Presses the button with this label, which leads on, and waits for where it leads.
    void PressOn(const std::string& label, const std::function<bool()>& arrived) {
        for (Presser::Pressable* pressable : presser_->Untried()) {
            if (pressable->label != label) continue;
            presser_->Press(*pressable, Where());
            return user().WaitUntil("what " + label + " leads to", arrived);
        }
        ADD_FAILURE() << Where() << ": no '" << label << "' to press";
    }

    /// Presses each row of the list, in view or scrolled to, and leaves the module that it opens.
    void PressEveryRow() {
        const ScrollArea& list = MainMenuManager::Instance->object().GetInChildren<ScrollArea>();
        const auto scroll = [&](const std::string& arrow) {
            const float before = list.verticalPosition();
            user().Press(arrow);
            return list.verticalPosition() != before;
        };
        while (scroll("↑")) {
        }
        for (bool more = true; more; more = scroll("↓")) {
            for (Presser::Pressable* row : presser_->Untried()) {
                if (!IsRow(*row)) continue;
                presser_->Press(*row, Where());
                user().WaitUntil("the module of " + row->label, [] {
                    return !Scene::Get().root().FindAll<StepManager>(Hidden::Include).empty() &&
                           walkthrough::FindButton("Exit");
                });
                user().Exit();
            }
        }
    }

private:
    static bool IsRow(const Presser::Pressable& pressable) {
        return pressable.object && pressable.object->Find<LevelLoaderRedirect>();
    }
    static std::string Where() {
        return fmt::format("the menu's screen {}",
                           static_cast<int>(MainMenuManager::Instance->screen()));
    }

    std::optional<Presser> presser_;
};

TEST_P(EveryMenuButton, AnswersOnePressOnceOnTheLoginTheListAndItsTabs) {
    StartWith(false);
    PressAllBut({"Login"});
    PressOn("Login", [] { return ShowsError(); });
    PressAllBut({"Login"});
    EXPECT_FALSE(ShowsError()) << "Close left the error in view";

    user().LogIn(kTrainer);
    PressAllBut({"Solo", "Multiplayer", "Profile"});
    PressEveryRow();
    PressOn("Solo", [] { return Shows(simList); });
    PressOn("Multiplayer", [] { return Shows(simList); });
    PressOn("Profile", [] { return Shows(profile); });
    PressAllBut({"Logout"});
    PressOn("Logout", [] { return Shows(loginPanel); });
}

TEST_P(EveryMenuButton, AnswersOnePressOnceOnTheScreensOfADeviceAndTheJoining) {
    StartWith(true);
    PressAllBut({"Login"});
    user().Type("User name", kTrainee.user);
    PressOn("Login", [] { return Shows(otp); });
    PressAllBut({"Next", "Back"});
    PressOn("Back", [] { return Shows(loginDevicePanel); });
    user().Type("User name", kTrainee.user);
    user().Press("Login");
    user().WaitForScreen(otp);
    user().Type("One-time password", kTrainee.otp);
    PressOn("Next", [] { return Shows(applicationPIN); });
    PressAllBut({"Submit", "Back"});
    user().Type("PIN", kTrainee.pin);
    PressOn("Submit", [] { return Shows(simList); });
    PressOn("Multiplayer", [] { return Shows(joinSession); });
    PressAllBut({"Join", "Solo", "Profile"});
    user().Type("Room code", "ABC123");
    PressOn("Join", [] { return Shows(loading); });
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryMenuButton, testing::Values(Way::Finger, Way::Ray),
                         [](const auto& way) {
                             return way.param == Way::Finger ? "Fingertip" : "RayAndTrigger";
                         });

}  // namespace
}  // namespace varnel
