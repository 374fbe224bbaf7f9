/*
 * Mixes voices through an OpenAL loopback device, which makes sound only when it is told to
 * render. `Render` is the one path for that: for the system's output the speakers call it on their
 * own thread, for the loopback `Listen` calls it on the caller's. Before each chunk it runs the
 * feeders under a lock, and afterwards it advances the frame count that `mixed` reads. `device_`
 * is set only once the whole setup has succeeded, so a null one marks a silent mixer.
 */
#include "runtime/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>

#include "runtime/audio/speakers.h"
#include "runtime/core/log.h"
#include "runtime/core/quiet_standard_error.h"

namespace varnel {

Voice::Voice(const SoundFile& sound, float volume, std::optional<vec3> position) {
    // Both ids then stay 0, which the other methods take as having nothing to play.
    if (Mixer::Get().silent()) return;
    const std::vector<float> samples = sound.ReadSamples();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, sound.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 sound.sampleRate());
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcef(source_, AL_GAIN, volume);
    // Without a position the source is placed relative to the listener, and its default position
    // of zero keeps it there wherever the listener goes.
    alSourcei(source_, AL_SOURCE_RELATIVE, position ? AL_FALSE : AL_TRUE);
    if (position) SetPosition(*position);
    alSourcePlay(source_);
}

Voice::~Voice() {
    if (!source_) return;
    // The source goes first, since OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
}

void Voice::SetLooping(bool looping) const {
    if (source_) alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void Voice::SetPosition(vec3 position) const {
    if (source_) alSourcefv(source_, AL_POSITION, &position.x);
}

struct Mixer::Device {
    ~Device() {
        // The speakers go first, so that nothing is mixed while the rest is taken down.
        speakers.reset();
        // A context is let go before it is destroyed, and destroyed before its device is closed.
        // Either may be null when the constructor gave up halfway.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    static void Render(void* self, float* samples, int frames) {
        auto& device = *static_cast<Device*>(self);
        for (int done = 0; done < frames;) {
            // A request for 1000 frames is mixed as 480, 480 and 40, with a turn for the feeders
            // before each.
            const int chunk = std::min(frames - done, kFramesAtOnce);
            {
                // Feeders run with this lock held, so one must not add or remove feeders itself:
                // the mutex is not recursive.
                const std::scoped_lock lock(device.feedersMutex);
                const double mixed = static_cast<double>(device.mixedFrames) / kLoopbackRate;
                for (const auto& [id, feed] : device.feeders) feed(mixed);
            }
            // A frame is two floats, so after 480 frames the next chunk starts at float 960.
            alcRenderSamplesSOFT(device.handle, samples + ptrdiff_t{2} * done, chunk);
            device.mixedFrames += chunk;
            done += chunk;
        }
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    /// Held while the feeders are called, so that one is not removed meanwhile.
    std::mutex feedersMutex;
    std::map<uint64_t, Feeder> feeders;
    uint64_t lastFeeder = 0;
    std::atomic<int64_t> mixedFrames = 0;
    /// For the system's output: the mix is rendered as they ask for it.
    std::optional<Speakers> speakers;
};

// The system's output is mixed the same way as the loopback, on the output's request: the mixing
// library's own output would hold some 50 ms more before it is heard.
Mixer::Mixer(SoundOutput output) : loopback_(output == SoundOutput::Loopback) {
    if (output == SoundOutput::None) return;
    // Pairs of a key and a value, ended by 0. They must match what `Render` hands out: interleaved
    // stereo floats.
    constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            kLoopbackRate,
                                            0};
    auto device = std::make_unique<Device>();
    device->handle = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device->handle) device->context = alcCreateContext(device->handle, kFormat.data());
    const bool mixing = device->context && alcMakeContextCurrent(device->context);
    if (mixing && !loopback_) {
        // The sound libraries print a screenful when they find no device.
        const QuietStandardError quiet;
        // The speakers may call `Render` before this returns, while `device_` is still null, so
        // they are given the device itself. Moving the pointer later leaves the device at the same
        // address.
        device->speakers.emplace(kLoopbackRate, kFramesAtOnce, &Device::Render, device.get());
    }
    if (mixing && (loopback_ || device->speakers->opened())) {
        device_ = std::move(device);
    } else {
        log::Warning("There is no sound device; running silently");
    }
}

Mixer::~Mixer() = default;

void Mixer::SetListener(const Pose& head) const {
    if (silent()) return;
    // OpenAL reads six floats in a row: the forward direction, then the up direction.
    const std::array orientation{head.forward(), head.rotation * kUp};
    alListenerfv(AL_POSITION, &head.position.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

std::vector<float> Mixer::Listen(float seconds) const {
    if (!loopback_ || silent()) throw Error("Only the loopback mix can be listened to");
    // Rounded, as the float product can fall just short of a whole frame. Half a second gives
    // 24000 frames, or 48000 samples.
    const auto frames = static_cast<int>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(size_t{2} * static_cast<size_t>(frames));
    Device::Render(device_.get(), samples.data(), frames);
    return samples;
}

uint64_t Mixer::AddFeeder(Feeder feeder) const {
    if (silent()) return 0;
    const std::scoped_lock lock(device_->feedersMutex);
    // Ids start at 1, so the 0 from a silent mixer names no feeder.
    device_->feeders.emplace(++device_->lastFeeder, std::move(feeder));
    return device_->lastFeeder;
}

void Mixer::RemoveFeeder(uint64_t feeder) const {
    if (silent()) return;
    // This waits for a round of feeders in progress, so the caller may then destroy what its
    // feeder uses.
    const std::scoped_lock lock(device_->feedersMutex);
    device_->feeders.erase(feeder);
}

double Mixer::mixed() const {
    if (silent()) return 0;
    return static_cast<double>(device_->mixedFrames) / kLoopbackRate;
}

}  // namespace varnel
