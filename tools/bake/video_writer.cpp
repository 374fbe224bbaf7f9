/*
 * Encodes pictures as MPEG-4 video in an MP4 file through FFmpeg. WriteVideo takes the size from
 * the first picture, then passes each one to an Encoder, which converts it from RGBA to YUV and
 * writes the packets that come out. Finish has to come last, since the encoder may hold packets
 * back and the destructor writes no trailer.
 */
#include "bake/video_writer.h"

#include "runtime/video/ffmpeg.h"

namespace varnel::bake {
namespace {

using ffmpeg::Check;
using ffmpeg::Owned;

// From 2, the finest, to 31.
constexpr int kQuantiser = 2;

struct CloseOutput {
    // Freeing the context does not close its file, so that is done first. A null pb, when opening
    // never got so far, is passed over.
    void operator()(AVFormatContext* file) const {
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

class Encoder {
public:
    Encoder(const std::filesystem::path& path, int width, int height) {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* made = nullptr;
        Check(avformat_alloc_output_context2(&made, nullptr, "mp4", nullptr));
        // Owned from here on, so that a later failure in the constructor still frees it.
        file_.reset(made);
        // Every build of FFmpeg has this encoder, and every player reads it.
        codec_.reset(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4)));
        codec_->width = frame_->width = width;
        codec_->height = frame_->height = height;
        frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
        codec_->time_base = {1, kFramesPerSecond};
        codec_->qmin = codec_->qmax = kQuantiser;
        // MP4 keeps the codec's headers once for the whole track. The flag has to be set before
        // the codec is opened, and the parameters copied after, to carry them over.
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec_.get(), nullptr, nullptr));
        track_ = avformat_new_stream(made, nullptr);
        Check(avcodec_parameters_from_context(track_->codecpar, codec_.get()));
        // The prefix keeps a path with a colon in it from being read as a protocol.
        Check(avio_open(&made->pb, ("file:" + path.string()).c_str(), AVIO_FLAG_WRITE));
        Check(avformat_write_header(made, nullptr));
        Check(av_frame_get_buffer(frame_.get(), 0));
        converter_.reset(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height,
                                        codec_->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    }

    void Add(Picture picture, int index) {
        // The encoder may still refer to the last picture's buffer, which must not be overwritten
        // then.
        Check(av_frame_make_writable(frame_.get()));
        // The converter reads whole blocks of pixels, and so a little beyond the last row.
        picture.bytes.resize(picture.bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE);
        const uint8_t* const planes[4]{picture.bytes.data()};
        const int strides[4]{4 * picture.width};
        sws_scale(converter_.get(), planes, strides, 0, picture.height, frame_->data,
                  frame_->linesize);
        // Counted in frames, as the codec's time base is: index 50 is shown at 2 s.
        frame_->pts = index;
        Encode(frame_.get());
    }

    void Finish() {
        // No frame means the end of input, so that Encode drains all that is left.
        Encode(nullptr);
        Check(av_write_trailer(file_.get()));
    }

private:
    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(codec_.get(), frame));
        for (;;) {
            const int result = avcodec_receive_packet(codec_.get(), packet_.get());
            // Either the encoder wants another frame first, or it has been drained.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            Check(result);
            packet_->duration = 1;
            // The muxer may choose its own time base when the header is written. At 1/12800, say,
            // one frame becomes 512 units.
            av_packet_rescale_ts(packet_.get(), codec_->time_base, track_->time_base);
            Check(av_interleaved_write_frame(file_.get(), packet_.get()));
        }
    }

    std::unique_ptr<AVFormatContext, CloseOutput> file_;
    const AVStream* track_ = nullptr;
    Owned<AVCodecContext> codec_;
    Owned<SwsContext> converter_;
    Owned<AVFrame> frame_{av_frame_alloc()};
    Owned<AVPacket> packet_{av_packet_alloc()};
};

}  // namespace

void WriteVideo(const std::filesystem::path& file, int count,
                const std::function<Picture(int)>& frameAt) {
    try {
        Picture first = frameAt(0);
        Encoder encoder(file, first.width, first.height);
        encoder.Add(std::move(first), 0);
        for (int index = 1; index < count; ++index) encoder.Add(frameAt(index), index);
        encoder.Finish();
    } catch (const Error& failure) {
        throw Error("{} cannot be made: {}", file.string(), failure.what());
    }
}

}  // namespace varnel::bake
