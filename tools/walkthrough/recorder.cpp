/*
 * Turns what happens in a run into trace lines, counts and a list of faults. Log messages arrive
 * through the tap, steps and clips through events, and each becomes one line of JSON stamped with
 * the current time. Pictures are numbered as they are saved.
 */
#include "walkthrough/recorder.h"

#include <nlohmann/json.hpp>

#include "engine/step_script_base.h"
#include "platform/current_settings.h"

namespace varnel::walkthrough {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

}  // namespace

// The tap is declared last, so the fields that Hear uses exist before a message can arrive and
// outlast it.
Recorder::Recorder(ScriptedHeadset& headset, const std::filesystem::path& trace,
                   std::filesystem::path shots)
    : headset_(headset), shots_(std::move(shots)), tap_(std::bind_front(&Recorder::Hear, this)) {
    if (!trace.empty()) trace_.open(trace);
    // A stream that was never opened is still good, so an empty path passes.
    if (!trace_) throw Error("{}: the trace cannot be written", trace.string());
    StepScriptBase::InternalStepEntered.Add(this, [this](const StepScriptBase& step, int index) {
        Trace("enter", Json{{"step", TypeName(typeid(step))}, {"index", index}});
    });
    AudioSource::Started.Add(this, [this](const AudioSource& source) {
        ++clipsStarted_;
        // A 5 s clip begun at 10 keeps this at 15 when a 1 s clip begins at 12.
        soundsUntil_ = std::max(soundsUntil_, Now() + source.clip.length());
        Trace("play", Json{{"clip", source.clip.name()},
                           {"length", source.clip.length()},
                           {"source", source.label}});
    });
}

void Recorder::Hear(log::Level level, std::string_view text) {
    // The level is used as an index, so the order must match that of log::Level.
    constexpr std::array kLevels{"info", "warning", "error"};
    // Our own content supplies every clip. A site's may leave one out: the training goes on past
    // it, and the warning tells the site.
    const bool missedOwnClip =
        text == "Sound not found" && CurrentSettings::Get().contentFolders.empty();
    if (level == log::Level::Error || missedOwnClip) faults_.emplace_back(text);
    if (text == "All Steps Completed") ++completions_;
    Trace("log", Json{{"level", kLevels[static_cast<size_t>(level)]}, {"text", text}});
}

template <class Fields>
void Recorder::Trace(const char* event, const Fields& fields) {
    if (!trace_.is_open()) return;
    Json line{{"t", std::round(Now() * 1e4) / 1e4}, {"event", event}};
    line.update(fields);
    // Text that is not valid UTF-8 gets replacement characters, where the default would throw.
    trace_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void Recorder::Shoot(const std::string& name, std::optional<Pose> eye) {
    Shooting(name);
    if (shots_.empty()) return;
    const Picture picture = eye ? headset_.Capture(*eye, kShotWidth, kShotHeight)
                                : headset_.Capture(kShotWidth, kShotHeight);
    picture.SavePng(shots_ / fmt::format("{:02}-{}.png", ++shotCount_, name));
}

}  // namespace varnel::walkthrough
