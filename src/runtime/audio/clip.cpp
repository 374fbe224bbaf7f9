#include "runtime/audio/clip.h"

#include <regex>

#include <sndfile.hh>

#include <array>
#include <fstream>

#include "runtime/core/content.h"
#include "runtime/core/files.h"

namespace varnel {
namespace {

constexpr int kLongestSeconds = 3600;
// What a voice or an effect is recorded at, from a telephone's to a studio's.
constexpr int kSlowestRate = 8000;
constexpr int kFastestRate = 192'000;

// A cut-off WAV still opens, with the samples that it holds: only the length that its data chunk
// gives tells that the rest is missing. Each chunk begins with its name and its length in bytes.
void RefuseCutOffWave(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 4> name{};
    uint32_t length = 0;
    const auto next = [&] {
        return stream.read(name.data(), name.size()) &&
               stream.read(reinterpret_cast<char*>(&length), sizeof length);
    };
    if (!next() || std::string_view(name.data(), name.size()) != "RIFF") return;
    stream.seekg(4, std::ios::cur);
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
    while (next()) {
        const std::streamoff remaining = size - stream.tellg();
        if (std::string_view(name.data(), name.size()) == "data") {
            if (static_cast<std::streamoff>(length) > remaining) {
                throw Error(
                    "{}: the sound is cut off: it holds {} of the {} bytes its header gives",
                    file.string(), remaining, length);
            }
            return;
        }
        // Chunks are padded to an even length.
        stream.seekg(length + (length & 1), std::ios::cur);
    }
}

// Narration spells out letters, as "R V tray", so that they are spoken one by one; they are
// written as one word.
std::string Written(const std::string& said) {
    static const std::regex spelt(R"(\b([A-Z]) (?=[A-Z]\b))");
    return std::regex_replace(said, spelt, "$1");
}

std::string SpokenWords(const SndfileHandle& sound) {
    // The library that writes the file adds its own name after the maker's.
    const char* maker = sound.getString(SF_STR_SOFTWARE);
    const char* words = sound.getString(SF_STR_COMMENT);
    return maker && std::string_view(maker).starts_with(kSpokenBy) && words ? words : "";
}

}  // namespace

SoundFile::SoundFile(std::filesystem::path file) : file_(std::move(file)) {
    const SndfileHandle sound(file_.c_str());
    if (sound.error())
        throw Error("{}: this is not a usable sound: {}", file_.string(), sound.strError());
    frames_ = sound.frames();
    channels_ = sound.channels();
    sampleRate_ = sound.samplerate();
    if (sampleRate_ < kSlowestRate || sampleRate_ > kFastestRate) {
        throw Error("{}: a sound has from {} to {} samples a second, and this one {}",
                    file_.string(), kSlowestRate, kFastestRate, sampleRate_);
    }
    if (channels_ > 2 || frames_ <= 0 || length() > kLongestSeconds) {
        throw Error("{}: a sound must be mono or stereo, not empty, and within an hour",
                    file_.string());
    }
    RefuseCutOffWave(file_);
    words_ = SpokenWords(sound);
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
    clip.words_ = Written(value.IsMap() ? value["say"].Text() : clip.file_->words());
    // A folder of a site that changes the words, but not the recording, would play the old ones.
    if (const Node* say = value.IsMap() ? value.Find("say") : nullptr) {
        const std::string& spoken = clip.file_->words();
        if (!spoken.empty() && spoken != say->Text()) {
            say->Fail(
                "sounds/{0} was spoken from other words, {1:?}: record these as sounds/{0} "
                "in the site's folder",
                name, spoken);
        }
    }
    return clip;
}

Clip Clip::ForField(const char* name) {
    Clip clip;
    clip.name_ = name;
    return clip;
}

float Clip::length() const {
    return file_ ? file_->length() : 0;
}

std::string SpokenFileName(const Node& value) {
    value.AllowOnly({"say"});
    if (!value.key.empty()) CheckFileName(value);
    const std::string name = value.key.empty() ? fmt::format("line{}", value.line) : value.key;
    return fmt::format("{}/{}.wav", std::filesystem::path(*value.file).stem().string(), name);
}

}  // namespace varnel
