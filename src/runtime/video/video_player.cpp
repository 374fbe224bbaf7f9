#include "runtime/video/video_player.h"

#include "runtime/core/clock.h"
#include "runtime/core/log.h"

namespace varnel {

REGISTER_TYPE(VideoPlayer);

void VideoPlayer::Validate() {
    if (!clip) throw Error("a VideoPlayer needs a clip");
}

void VideoPlayer::OnEnable() {
    started_ = Now();
    ended_ = broken_ = false;
}

void VideoPlayer::OnUpdate() {
    if (ended_ || Now() < started_ + clip->length) return;
    if (loop) started_ = Now();
    ended_ = !loop;
    Ended(*this);
}

// Damage further into a file freezes the picture. The video still ends on time, so that whoever
// waits for it goes on.
void VideoPlayer::Decode() const {
    try {
        if (!decoder_) decoder_ = std::make_unique<VideoDecoder>(clip->file);
        decoder_->Show(Now() - started_, *frame_);
    } catch (const Error& failure) {
        log::Error("{}", failure.what());
        broken_ = true;
    }
}

void VideoPlayer::Paint(Layout& layout, QuadList& quads) const {
    if (!broken_) Decode();
    if (frame_->picture.bytes.empty()) return;
    const vec2 shape(frame_->picture.width, frame_->picture.height);
    const vec2 room = size / shape;
    quads.Add({.rectangle = layout.Rectangle(shape * std::min(room.x, room.y)),
               .clip = layout.clip,
               .kind = Quad::Image},
              frame_);
}

}  // namespace varnel
