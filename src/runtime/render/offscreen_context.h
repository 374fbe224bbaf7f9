#pragma once

namespace varnel {

/// An OpenGL ES context that needs no display, current for as long as this exists.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace varnel
