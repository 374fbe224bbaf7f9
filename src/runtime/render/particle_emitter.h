#pragma once

#include <random>

#include "runtime/render/mesh_renderer.h"

namespace varnel {

/// Sends out puffs of smoke or dust, which drift, swell and fade.
class ParticleEmitter : public Component {
public:
    FIELD(std::shared_ptr<const Model>, model);
    FIELD(Ref<Material>, material);
    FIELD(Color, color, 1.0F);
    /// Puffs a second, and the seconds that the emitter and each puff last.
    FIELD(float, rate, 8.0F);
    FIELD(float, duration, 3.0F);
    FIELD(float, lifetime, 1.5F);
    /// In metres a second, with up to `spread` more or less along each axis.
    FIELD(vec3, velocity, 0.0F, 0.1F, 0.0F);
    FIELD(float, spread, 0.02F);
    /// The model's scale when a puff has faded.
    FIELD(float, finalSize, 1.0F);

    /// Begins anew.
    void Play();
    /// The puffs that are out still fade away.
    void Stop() { emitting_.Cancel(); }

private:
    Task Emit();
    Task Puff(vec3 drift);

    Task emitting_;
    std::minstd_rand random_;
};

}  // namespace varnel
