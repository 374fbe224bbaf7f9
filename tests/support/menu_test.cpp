/*
 * Drives the program's menu one frame at a time for a test, and checks the log and the files on
 * disk when the test ends. The user gets Frame as its callback, and Frame steps the body before
 * the simulator. The log tap fills both lists that the destructor reads.
 */
#include "support/menu_test.h"

namespace varnel {

MenuTest::MenuTest()
    : settings{.platform = {.baseUrl = platform.url()}, .dataFolder = folder.path() / "data"},
      tap_([this](log::Level level, std::string_view text) {
          log.emplace_back(text);
          if (level == log::Level::Error) errors_.emplace_back(text);
      }) {
    log::SetConsoleLevel(log::Level::Off);
}

MenuTest::~MenuTest() {
    // The run ends first, so that what it logs or writes while closing is checked too.
    run_.reset();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "Errors were logged";

    std::vector<std::string> secrets{kTrainer.password, kTrainer.otp, kTrainer.pin,
                                     kTrainee.password, kTrainee.otp, kTrainee.pin};
    for (TestPlatform::Request& request : platform.requests()) {
        const std::string& bearer = request.headers["Authorization"];
        // "Bearer abc" gives "abc"; a header without a space is kept whole, since npos + 1 wraps
        // to 0.
        if (!bearer.empty()) secrets.push_back(bearer.substr(bearer.find(' ') + 1));
    }
    std::vector<std::string> written = log;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (file.is_regular_file()) written.push_back(ReadFile(file));
    }
    for (const std::string& secret : secrets) {
        EXPECT_THAT(written, testing::Each(testing::Not(testing::HasSubstr(secret))));
    }
}

void MenuTest::Start() {
    run_.emplace(settings, [this] { Frame(); });
    run_->simulator.OpenMenu();
    Frame();
}

void MenuTest::Frame() {
    run_->body.Step();
    run_->simulator.Frame(run_->headset);
}

void MenuTest::TypeAtDesk(const std::string& text) {
    headset().input.typed = text;
    Frame();
}

void MenuTest::OpenTab(const std::string& label, e_ScreenNames screen) {
    user().Press(label);
    user().WaitForScreen(screen);
}

std::vector<std::string> MenuTest::Texts() {
    std::vector<std::string> texts;
    for (const Text* text : MainMenuManager::Instance->object().FindAll<Text>())
        texts.push_back(text->text);
    return texts;
}

}  // namespace varnel
