/*
 * Three components poll the development fire key in their updates. The camera shake simply plays
 * its animation, while the match and the mortar hit start a task that runs on between frames.
 * Those tasks share state with the rest of their component through fields: the match carries its
 * texture offset from one stretch to the next, and the strike sets a phase that the bulb's flicker
 * reads at every update.
 */
#include <random>

#include "runtime/audio/audio_source.h"
#include "runtime/core/clock.h"
#include "runtime/render/animation.h"
#include "runtime/render/lighting.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/xr/input.h"

// Effects that the fire button of the development keys sets off.
namespace varnel {
namespace {

bool Fired() {
    return Input::Get().frame().development.fire;
}

/// A match that is struck, burns down and smokes.
class BurningMatch final : public Component {
    FIELD(Ref<MeshRenderer>, MatchMesh);
    FIELD(Ref<Animation>, MatchAnim);
    FIELD(Ref<Animation>, Flame);
    FIELD(Ref<ParticleEmitter>, SmokeParticlesA);
    FIELD(Ref<ParticleEmitter>, SmokeParticlesB);
    FIELD(Ref<ParticleEmitter>, SmokeParticlesC);
    FIELD(Ref<AudioSource>, MatchLight);

    void OnStart() override {
        Flame->object().SetActive(false);
        // The smoke emitters stay still until Fuse starts them one by one.
        for (const auto& smoke : {SmokeParticlesA, SmokeParticlesB, SmokeParticlesC}) smoke->Stop();
    }

    void OnUpdate() override {
        // The flag is set only once the key has fired, and from then on every update returns here,
        // so the match burns a single time.
        if (!Fired() || std::exchange(MatchLit, true)) return;
        MatchLight->Play();
        Fuse();
    }

    Task Fuse() {
        constexpr float kFlareRate = 0.005F;
        constexpr float kBurnRate = 0.0165F;
        Flame->object().SetActive(true);
        MatchAnim->Play();
        Flame->Play();
        co_await Delay(0.2);
        // Starting at 0.09 leaves the flare 0.01 to cover, which takes about two seconds at 0.005
        // a second.
        offset = 0.09F;
        co_await BurnTo(0.1F, kFlareRate);
        co_await Delay(5);
        co_await BurnTo(0.22F, kBurnRate);
        SmokeParticlesA->Play();
        co_await BurnTo(0.27F, kBurnRate);
        SmokeParticlesB->Play();
        co_await BurnTo(0.43F, kBurnRate);
        SmokeParticlesC->Play();
        // Only the counter goes back. The material keeps its last offset, so the stick stays
        // charred.
        offset = 0;
        Flame->object().SetActive(false);
    }

    // Sliding the texture along the stick brings its charred half into view.
    Task BurnTo(float end, float rate) {
        // Ends on the first value past the end, and the next stretch continues from there.
        while (offset <= end) {
            co_await NextFrame();
            offset += rate * FrameTime();
            MatchMesh->material().SetTextureOffset(vec2(offset));
        }
    }

    float offset = 0;
    bool MatchLit = false;
};

/// Plays a shaking animation.
class Camera_Shake final : public Component {
    FIELD(Ref<Animation>, CameraShake);

    void OnUpdate() override {
        if (Fired()) CameraShake->Play();
    }
};

/// A far blast that raises dust and makes a bulb swing and flicker.
class Mortar_Hit final : public Component {
    FIELD(Ref<ParticleEmitter>, DustParticles);
    FIELD(Ref<Animation>, LightBulbAnim);
    FIELD(Ref<Animation>, CameraShake);
    FIELD(Ref<AudioSource>, ExplosionAudio);
    FIELD(Ref<Light>, BulbLight);
    FIELD(Ref<Object>, LightBulb);
    FIELD(Ref<Object>, LightBulbOff);
    FIELD(float, BulbIntensity, 3.5F);

    void OnStart() override {
        DustParticles->object().SetActive(false);
        LightBulbOff->SetActive(false);
    }

    void OnUpdate() override {
        constexpr std::array kFlicker{vec2(3.4F, 3.65F), vec2(2, 4), vec2(3, 4)};
        // Shows the value drawn in the previous update, so the first update shows the field's own
        // setting.
        BulbLight->intensity = BulbIntensity;
        // The phase picks the range: a faint flicker from 3.4 to 3.65 at rest, 2 to 4 in phase 1,
        // and 3 to 4 in phase 2.
        const vec2 range = kFlicker[RocketHitting];
        BulbIntensity = std::uniform_real_distribution(range.x, range.y)(random_);
        if (Fired()) Strike();
    }

    Task Strike() {
        ExplosionAudio->Play();
        co_await Delay(1.5);
        DustParticles->object().SetActive(true);
        DustParticles->Play();
        RocketHitting = 1;
        LightBulbAnim->Play();
        CameraShake->Play();
        // Phase 1 lasts a second, as 0.4 + 0.4 + 0.2, and phase 2 lasts 1.3 seconds, as 0.2 + 0.1
        // + 1.
        co_await Bulb(false, 0.4);
        co_await Bulb(true, 0.4);
        co_await Bulb(false, 0.2);
        RocketHitting = 2;
        co_await Bulb(true, 0.2);
        co_await Bulb(false, 0.1);
        co_await Bulb(true, 1);
        RocketHitting = 0;
    }

    Task Bulb(bool on, double seconds) {
        // The lit and the dark bulb are separate objects, switched in opposition so that just one
        // shows.
        LightBulb->SetActive(on);
        LightBulbOff->SetActive(!on);
        co_await Delay(seconds);
    }

    /// The phase of a strike, from 0 for none to 2.
    int RocketHitting = 0;
    // Default seeding makes the flicker draw the same sequence in each run.
    std::minstd_rand random_;
};

}  // namespace

REGISTER_TYPE(BurningMatch);
REGISTER_TYPE(Camera_Shake);
REGISTER_TYPE(Mortar_Hit);

}  // namespace varnel
