#include "runtime/audio/clip.h"

#include <sndfile.hh>

#include "runtime/core/content.h"
#include "runtime/core/files.h"

namespace varnel {
namespace {

constexpr int kLongestSeconds = 3600;

}  // namespace

SoundFile::SoundFile(std::filesystem::path file) : file_(std::move(file)) {
    const SndfileHandle sound(file_.c_str());
    if (sound.error())
        throw Error("{}: this is not a usable sound: {}", file_.string(), sound.strError());
    frames_ = sound.frames();
    channels_ = sound.channels();
    sampleRate_ = sound.samplerate();
    if (channels_ > 2 || frames_ <= 0 || length() > kLongestSeconds) {
        throw Error("{}: a sound must be mono or stereo, not empty, and within an hour",
                    file_.string());
    }
}

std::vector<float> SoundFile::ReadSamples() const {
    std::vector<float> samples(frames_ * channels_);
    SndfileHandle(file_.c_str()).read(samples.data(), std::ssize(samples));
    return samples;
}

Clip Clip::Read(const Node& value) {
    if (value.IsNull()) return {};
    const std::string name =
        value.IsMap() ? SpokenFileName(value) : WithEnding(value.Text(), ".wav");
    Clip clip;
    clip.name_ = value.key.empty() ? name : value.key;
    clip.file_ = Content::Get().Cached<SoundFile>(name, [&] {
        return std::make_shared<SoundFile>(Content::Get().Locate("sounds/" + name, &value));
    });
    return clip;
}

Clip Clip::ForField(const char* name) {
    Clip clip;
    clip.name_ = name;
    return clip;
}

float Clip::length() const {
    if (!file_) throw Error("The clip '{}' is empty", name_);
    return file_->length();
}

std::string SpokenFileName(const Node& value) {
    value.AllowOnly({"say"});
    const std::string name = value.key.empty() ? fmt::format("line{}", value.line) : value.key;
    return fmt::format("{}/{}.wav", std::filesystem::path(*value.file).stem().string(), name);
}

}  // namespace varnel
