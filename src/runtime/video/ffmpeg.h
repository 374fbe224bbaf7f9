#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "runtime/core/error.h"

// What reading and writing a video both need of FFmpeg.
namespace varnel::ffmpeg {

/// Frees whichever of FFmpeg's objects it is given.
struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Passes on the result of a call, unless it is a failure: that becomes an error with the reason.
inline int Check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw Error("{}", av_make_error_string(reason, sizeof reason, result));
}

}  // namespace varnel::ffmpeg
