#pragma once

#include <memory>

#include "runtime/ui/canvas.h"
#include "runtime/video/video_decoder.h"

namespace varnel {

/// Plays a silent video on a canvas, from its start whenever it is shown. It follows the clock, and
/// decodes only when a picture of it is drawn.
class VideoPlayer : public Graphic {
public:
    FIELD(std::shared_ptr<const VideoClip>, clip);
    /// The picture is as large as fits in here with its own shape.
    FIELD(vec2, size, 100.0F);
    /// Otherwise the last frame stays.
    FIELD(bool, loop, false);
    /// Raised at the end of each pass.
    FIELD(Event<VideoPlayer&>, Ended);

    void Paint(Layout& layout, QuadList& quads) const override;
    void Validate() override;

protected:
    void OnEnable() override;
    void OnDisable() override { decoder_.reset(); }
    void OnUpdate() override;

private:
    void Decode() const;

    double started_ = 0;
    bool ended_ = false;
    mutable bool broken_ = false;
    mutable std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> frame_ = std::make_shared<Texture>();
};

}  // namespace varnel
