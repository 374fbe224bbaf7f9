/*
 * Decodes a video file and puts the picture due at a given time into a texture. A `Stream` only
 * runs forward and holds two frames, the one to show and the one after it, whose time tells when
 * to move on. `VideoDecoder` replaces the stream with a new one when an earlier time is asked for.
 * FFmpeg's failures become errors through `Check`, and `Reading` adds the file's name to them.
 */
#include "runtime/video/video_decoder.h"

#include <utility>

#include "runtime/core/content.h"
#include "runtime/core/files.h"
#include "runtime/video/ffmpeg.h"

namespace varnel {
namespace {

using ffmpeg::Check;
using ffmpeg::Owned;

// Only an `Error` is reworded; other exceptions pass through as they are.
template <class Work>
void Reading(const std::filesystem::path& file, Work work) {
    try {
        work();
    } catch (const Error& failure) {
        throw Error("{}: this is not a playable video: {}", file.string(), failure.what());
    }
}

}  // namespace

// One pass through a file, which has decoded one frame further than it shows.
class VideoDecoder::Stream {
public:
    explicit Stream(const std::filesystem::path& path) {
        // This level applies to the whole process, not just to this file.
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* opened = nullptr;
        // With the "file:" prefix, a path that contains a colon is not taken for another protocol.
        Check(avformat_open_input(&opened, ("file:" + path.string()).c_str(), nullptr, nullptr));
        // Owned from here on, so that the file is closed if a later step throws.
        file_.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr));
        const AVCodec* kind = nullptr;
        track_ =
            opened
                ->streams[Check(av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0))];
        codec_.reset(avcodec_alloc_context3(kind));
        Check(avcodec_parameters_to_context(codec_.get(), track_->codecpar));
        Check(avcodec_open2(codec_.get(), kind, nullptr));
        if (opened->duration <= 0) throw Error("it does not say how long it is");
        // Fills both frames: the first is decoded into `next_`, and `Advance` moves it to
        // `current_` and decodes the second. The first stamp has to be read before that swap.
        DecodeNext();
        if (!hasNext_) throw Error("it has no pictures");
        firstStamp_ = next_->best_effort_timestamp;
        Advance();
    }

    // The duration is in millionths of a second: 2,500,000 is 2.5 seconds.
    double length() const { return static_cast<double>(file_->duration) / AV_TIME_BASE; }
    bool IsPast(double time) const { return TimeOf(*current_) > time; }

    // Moves on while the next frame is already due: with frames at 0, 0.04 and 0.08, a time of
    // 0.05 shows the second. After the end the last frame stays.
    void Show(double time, Texture& texture) {
        while (hasNext_ && TimeOf(*next_) <= time) Advance();
        // `Advance` clears the flag, so a frame that stays due for several calls is converted once
        // and the revision does not rise again.
        if (std::exchange(shown_, true)) return;
        Convert(texture.picture);
        ++texture.revision;
    }

private:
    // Seconds since the first frame, whose stamp need not be zero: with a time base of 1/1000,
    // stamps of 4000 and 5000 are 0 and 1 second.
    double TimeOf(const AVFrame& frame) const {
        return (static_cast<double>(frame.best_effort_timestamp) -
                static_cast<double>(firstStamp_)) *
               av_q2d(track_->time_base);
    }

    // Call it only while `hasNext_` is true, or `current_` would receive a frame without a
    // picture. Swapping lets the two frames be used in turn.
    void Advance() {
        std::swap(current_, next_);
        shown_ = false;
        DecodeNext();
    }

    void DecodeNext() {
        hasNext_ = false;
        int result = 0;
        // EAGAIN means that the decoder needs more input, and one packet may not be enough. At the
        // end of the stream `hasNext_` stays false; any other failure throws.
        while ((result = avcodec_receive_frame(codec_.get(), next_.get())) == AVERROR(EAGAIN))
            Feed();
        if (result != AVERROR_EOF) hasNext_ = Check(result) == 0;
    }

    void Feed() {
        av_packet_unref(packet_.get());
        const int result = av_read_frame(file_.get(), packet_.get());
        if (result == AVERROR_EOF) {
            // A null packet tells the decoder that no more input comes, so that it hands out the
            // frames it still holds before it reports the end.
            Check(avcodec_send_packet(codec_.get(), nullptr));
        } else if (Check(result) == 0 && packet_->stream_index == track_->index) {
            Check(avcodec_send_packet(codec_.get(), packet_.get()));
        }
    }

    void Convert(Picture& picture) {
        const int width = picture.width = current_->width;
        const int height = picture.height = current_->height;
        // The call reuses the old converter or frees it, so ownership is released first; otherwise
        // `reset` could free it a second time.
        converter_.reset(sws_getCachedContext(
            converter_.release(), width, height, static_cast<AVPixelFormat>(current_->format),
            width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter_) throw Error("its colours cannot be converted");
        // The converter writes whole blocks of pixels, and so a little beyond the last row.
        picture.bytes.resize(size_t{4} * width * height + AV_INPUT_BUFFER_PADDING_SIZE);
        uint8_t* const planes[4]{picture.bytes.data()};
        const int strides[4]{4 * width};
        sws_scale(converter_.get(), current_->data, current_->linesize, 0, height, planes, strides);
    }

    Owned<AVFormatContext> file_;
    // Points into `file_`, which owns it.
    const AVStream* track_ = nullptr;
    Owned<AVCodecContext> codec_;
    Owned<SwsContext> converter_;
    Owned<AVPacket> packet_{av_packet_alloc()};
    Owned<AVFrame> current_{av_frame_alloc()};
    Owned<AVFrame> next_{av_frame_alloc()};
    int64_t firstStamp_ = 0;
    bool hasNext_ = false;
    bool shown_ = false;
};

VideoDecoder::VideoDecoder(std::filesystem::path file) : file_(std::move(file)) {
    // Opened at once, so that an unplayable file fails here and `stream_` is set for every later
    // call.
    Reading(file_, [&] { stream_ = std::make_unique<Stream>(file_); });
}

// Defined here because destroying `stream_` needs the complete `Stream`.
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::length() const {
    return stream_->length();
}

void VideoDecoder::Show(double time, Texture& texture) {
    Reading(file_, [&] {
        // Going back means decoding again from the start up to the wanted time, so a jump back
        // late in a long video costs the most.
        if (stream_->IsPast(time)) stream_ = std::make_unique<Stream>(file_);
        stream_->Show(time, texture);
    });
}

std::shared_ptr<const VideoClip> VideoClip::Load(const Node& name) {
    return Content::Get().Cached<VideoClip>(name.Text(), [&] {
        const auto file = Content::Get().Locate(WithEnding("videos/" + name.text, ".mp4"), &name);
        // The decoder is opened just to read the length, so a clip that cannot be played already
        // fails on loading.
        return std::make_shared<VideoClip>(file, VideoDecoder(file).length());
    });
}

}  // namespace varnel
