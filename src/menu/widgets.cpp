#include "menu/widgets.h"

#include <array>
#include <ctime>

#include "runtime/ui/button.h"

namespace varnel {
namespace {

constexpr std::array kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};

}  // namespace

REGISTER_TYPE(LevelLoaderRedirect);
REGISTER_TYPE(CloseErrorPanel);
REGISTER_TYPE(GetTimeAndDay);

void LevelLoaderRedirect::OnCreate() {
    object().Get<Button>().onClick.Add(this, [this] { OnClick(index); });
}

// The menu lives as long as the program, so the day has to turn at midnight too.
void GetTimeAndDay::OnUpdate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DayText->text = kDays[local.tm_wday];
    TimeText->text = fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

}  // namespace varnel
