#include "runtime/audio/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "runtime/core/log.h"
#include "runtime/core/quiet_standard_error.h"

namespace varnel {

Microphone::Microphone(int sampleRate) {
    {
        const QuietStandardError quiet;
        const int halfASecond = sampleRate / 2;
        device_ = alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO_FLOAT32, halfASecond);
    }
    if (device_) {
        alcCaptureStart(static_cast<ALCdevice*>(device_));
    } else {
        log::Warning("There is no microphone; the others cannot hear you");
    }
}

Microphone::~Microphone() {
    if (!device_) return;
    alcCaptureStop(static_cast<ALCdevice*>(device_));
    alcCaptureCloseDevice(static_cast<ALCdevice*>(device_));
}

std::vector<float> Microphone::Read() const {
    auto* device = static_cast<ALCdevice*>(device_);
    ALCint count = 0;
    if (device) alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &count);
    if (count <= 0) return {};
    std::vector<float> samples(count);
    alcCaptureSamples(device, samples.data(), count);
    return samples;
}

}  // namespace varnel
