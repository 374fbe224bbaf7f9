#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/node.h"

namespace varnel {

/// What a sound file that was spoken from a text gives as its maker, with the text as its comment.
inline constexpr const char* kSpokenBy = "varnel-bake";

/// A sound file. Only its header is read until the samples are asked for.
class SoundFile {
public:
    explicit SoundFile(std::filesystem::path file);

    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// The text that it was spoken from; empty for a recording.
    const std::string& words() const { return words_; }
    /// All samples, from -1 to 1, with the channels interleaved.
    std::vector<float> ReadSamples() const;

private:
    std::filesystem::path file_;
    int64_t frames_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::string words_;
};

/// A sound under the name of the field that holds it. It may be empty.
class Clip {
public:
    /// Either the name of a file of `sounds/` (without an ending it is a WAV), or `{say: text}` in
    /// a file of `narration/`, for which the baker has spoken the text.
    static Clip Read(const Node& value);
    static Clip ForField(const char* name);

    explicit operator bool() const { return file_ != nullptr; }
    const std::string& name() const { return name_; }
    const std::shared_ptr<const SoundFile>& file() const { return file_; }
    /// In seconds. An empty clip lasts none, so that a step that waits for it goes on at once, as
    /// past a missing effect.
    float length() const;
    /// What it says, for a clip of narration; otherwise empty.
    const std::string& words() const { return words_; }

private:
    std::string name_;
    std::string words_;
    std::shared_ptr<const SoundFile> file_;
};

/// The file, below `sounds/`, that holds the spoken text of a `{say: text}` value.
std::string SpokenFileName(const Node& value);

}  // namespace varnel
