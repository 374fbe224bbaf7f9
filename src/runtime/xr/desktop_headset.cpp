#include "runtime/xr/desktop_headset.h"

#include <algorithm>
#include <thread>

#include "runtime/audio/audio_source.h"
#include "runtime/ui/font.h"

namespace varnel {
namespace {

// Where the display does not hold frames back, this keeps the program from taking a whole core.
constexpr std::chrono::microseconds kShortestFrame{4000};

constexpr std::string_view kControls =
    "WASD walk   ·   right mouse button: look   ·   C crouch   ·   "
    "hold the left button to grab and drag   ·   click to press or select";
// While a field takes the keys, they do not walk.
constexpr std::string_view kTypingControls =
    "type on the keyboard   ·   Tab: next field   ·   Enter: {}   ·   "
    "right mouse button: look   ·   click to press or select";
constexpr std::string_view kSilent = "no sound device: the narration is written above   ·   ";
// The narration's words are this much larger than the controls, and take at most this share of
// the window's width.
constexpr float kWordsScale = 1.5F;
constexpr float kWordsWidth = 0.8F;

}  // namespace

std::string ControlsText(const Input& input, bool silent) {
    const std::string controls =
        input.typing
            ? fmt::format(fmt::runtime(kTypingControls), input.enterMovesOn ? "next field" : "send")
            : std::string(kControls);
    return fmt::format("{}{}", silent ? kSilent : "", controls);
}

// The words, broken into lines no wider than `width` at this size, from the first line down.
std::vector<std::string> Wrap(std::string_view words, float width, float size, Font& font) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t start = 0; start < words.size();) {
        size_t end = words.find(' ', start);
        if (end == std::string_view::npos) end = words.size();
        const std::string_view word = words.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::string longer =
            line.empty() ? std::string(word) : fmt::format("{} {}", line, word);
        if (!line.empty() && font.Width(longer) * size > width) {
            lines.push_back(std::exchange(line, std::string(word)));
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

QuadList ControlsLine(vec2 window, const Input& input, bool silent, std::string_view spoken,
                      bool ended) {
    const std::string text = ControlsText(input, silent);
    Font& font = Font::Get(false);
    const float size = std::min(window.y / 48, window.x / 70);
    QuadList line;
    line.Add({.rectangle = {0, 0, window.x, 2 * size}, .color = {0, 0, 0, 0.7F}});
    font.Paint(text, {(window.x - font.Width(text) * size) / 2, 0.65F * size}, size,
               {.color = {0.8F, 0.83F, 0.86F, 1}}, line);

    // What the narration says stands just above, larger, where the eye finds it.
    const float wordSize = kWordsScale * size;
    const std::vector<std::string> lines =
        Wrap(spoken, kWordsWidth * window.x, wordSize, Font::Get(true));
    if (lines.empty()) return line;
    const float lineHeight = 1.35F * wordSize;
    const float bottom = 2.6F * size;
    line.Add({.rectangle = {0, bottom - 0.4F * wordSize, window.x,
                            bottom + lineHeight * static_cast<float>(lines.size())},
              .color = {0, 0, 0, 0.6F}});
    for (size_t i = 0; i < lines.size(); ++i) {
        const float baseline =
            bottom + lineHeight * static_cast<float>(lines.size() - 1 - i) + 0.15F * wordSize;
        Font& bold = Font::Get(true);
        bold.Paint(lines[i], {(window.x - bold.Width(lines[i]) * wordSize) / 2, baseline}, wordSize,
                   {.color = ended ? vec4(0.5F, 0.53F, 0.56F, 1) : vec4(1)}, line);
    }
    return line;
}

InputFrame DesktopHeadset::Poll() {
    const float seconds = WaitForFrame();
    return driver_.Drive(window_.Poll(), seconds, window_.size());
}

float DesktopHeadset::WaitForFrame() {
    std::this_thread::sleep_until(lastFrame_ + kShortestFrame);
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

void DesktopHeadset::Present(const Pose& origin) {
    const glm::ivec2 size = window_.size();
    if (!target_ || target_->width() != size.x || target_->height() != size.y) {
        target_.emplace(size.x, size.y);
    }
    renderer_.BeginFrame(origin.position);
    // A reader may look away while the words stand there, and some are said only once: the last
    // ones stay written, fainter, until the next are spoken.
    std::string spoken = silent_ ? AudioSource::SpokenNow() : std::string();
    const bool ended = silent_ && spoken.empty();
    if (ended) spoken = AudioSource::SaidLast();
    renderer_.Draw({origin * driver_.head(), DeskDriver::Field(size)}, *target_,
                   ControlsLine(size, Input::Get(), silent_, spoken, ended));
    target_->CopyToWindow(size.x, size.y);
    window_.Swap();
}

}  // namespace varnel
