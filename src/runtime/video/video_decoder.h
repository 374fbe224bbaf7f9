#pragma once

#include <filesystem>
#include <memory>

#include "runtime/render/picture.h"

namespace varnel {

/// Reads the pictures of a video file. A file that cannot be played is an error that names it.
class VideoDecoder {
public:
    explicit VideoDecoder(std::filesystem::path file);
    ~VideoDecoder();

    /// In seconds.
    double length() const;
    /// Puts the frame of that time into `texture`, unless that is the one it was last given.
    void Show(double time, Texture& texture);

private:
    class Stream;

    std::filesystem::path file_;
    std::unique_ptr<Stream> stream_;
};

/// A video that is known to open and to have a first picture.
struct VideoClip {
    /// A file of `videos/`; without an ending it is an MP4.
    static std::shared_ptr<const VideoClip> Load(const Node& name);

    std::filesystem::path file;
    double length = 0;
};

}  // namespace varnel
