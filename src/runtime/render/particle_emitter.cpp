/*
 * Runs two kinds of coroutine: `Emit` starts puffs at a steady rate, and `Puff` moves, grows and
 * fades one object over its life, then destroys it.
 */
#include "runtime/render/particle_emitter.h"

#include "runtime/core/clock.h"
#include "runtime/scene/scene.h"

namespace varnel {

REGISTER_TYPE(ParticleEmitter);

void ParticleEmitter::Play() {
    Stop();
    emitting_ = Emit();
}

Task ParticleEmitter::Emit() {
    std::uniform_real_distribution scatter(-spread, spread);
    for (const double end = Now() + duration; Now() < end;) {
        Puff(velocity + vec3{scatter(random_), scatter(random_), scatter(random_)});
        // At a rate of 8 this waits 0.125 seconds.
        co_await Delay(1 / rate);
    }
}

Task ParticleEmitter::Puff(vec3 drift) {
    const Ref puff = Scene::Get().Create("Puff", &object()).Add<MeshRenderer>();
    puff->model = model;
    puff->sharedMaterial = material;
    for (float age = 0; age < lifetime; age += FrameTime()) {
        const float share = age / lifetime;
        // Measured from where the emitter is now, so puffs follow it when it moves.
        puff->object().SetPosition(object().position() + drift * age);
        puff->object().SetLocalScale(vec3(finalSize * share));
        // `material()` gives each puff a copy, so fading one leaves the others alone.
        puff->material().SetColor(ColorProperty::_Color, Color(vec3(color), color.a * (1 - share)));
        co_await NextFrame();
    }
    puff->object().Destroy();
}

}  // namespace varnel
