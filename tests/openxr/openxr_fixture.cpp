/*
 * Connects the driver to the simulated device, runs its frames and reads the window back, while
 * Reset destroys the driver before it checks for leftovers, so that faults and messages from the
 * shutdown count too, and only then renews the device.
 */
#include "openxr_fixture.h"

#include <epoxy/glx.h>

namespace varnel {

OpenXr::OpenXr() {
    // Set before any test connects, so that the layer finds the path when an instance is created.
    setenv("XR_CORE_VALIDATION_FILE_NAME", messages_.c_str(), 1);
    device = {};
}

OpenXr::~OpenXr() {
    Reset();
}

void OpenXr::Connect() {
    driver = ConnectOpenXrHeadset(window);
    Frames();
}

void OpenXr::Reset() {
    driver.reset();
    EXPECT_FALSE(device.instanceAlive);
    EXPECT_THAT(device.faults, testing::IsEmpty());
    EXPECT_EQ(TakeValidationMessages(), "");
    device = {};
}

void OpenXr::Frames(int count) {
    for (int i = 0; i < count; ++i) simulator.Frame(*driver);
}

Picture OpenXr::Screenshot() const {
    const glm::ivec2 size = window.size();
    // Makes X wait for the GL drawing, which the image might otherwise miss.
    glXWaitGL();
    XImage* image = XGetImage(glXGetCurrentDisplay(), glXGetCurrentDrawable(), 0, 0, size.x, size.y,
                              AllPlanes, ZPixmap);
    Picture picture{size.x, size.y, 3};
    for (int i = 0; i < size.x * size.y; ++i) {
        const unsigned long pixel = XGetPixel(image, i % size.x, i / size.x);
        for (const int shift : {16, 8, 0}) picture.bytes.push_back(pixel >> shift & 0xFF);
    }
    XDestroyImage(image);
    return picture;
}

std::string OpenXr::TakeValidationMessages() {
    std::string text = ReadFile(messages_);
    WriteFile(messages_, "");
    return text;
}

}  // namespace varnel
