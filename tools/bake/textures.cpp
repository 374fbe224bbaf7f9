/*
 * Draws surface finishes from formulas alone. Each pattern is a function from a point in the unit
 * square to a colour, and most of them shape the wrapping noise that Noise gives. MakeTexture
 * looks a pattern up by name in kPatterns, samples it at the centre of each pixel and stores the
 * result as four bytes. Nothing is kept between calls, so a name gives the same picture each time.
 */
#include "bake/textures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace varnel::bake {
namespace {

constexpr int kSize = 256;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Scrambles a grid point into a repeatable value from 0 to 1, both included. The arithmetic is
// unsigned because it overflows, and then has to wrap.
float Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393U + static_cast<uint32_t>(y) * 668265263U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 0xFFFF;
}

// Layers of smooth noise from 0 to 1, the coarsest with this many cells across and down.
float Noise(vec2 at, glm::ivec2 cells, int layers) {
    float sum = 0;
    float total = 0;
    for (float weight = 1; layers-- > 0; weight *= 0.55F, cells *= 2) {
        const glm::ivec2 cell = glm::floor(at * vec2(cells));
        const vec2 t = glm::smoothstep(0.0F, 1.0F, glm::fract(at * vec2(cells)));
        // The remainder joins the last cell to the first: with 3 cells across, the right corner of
        // cell 2 is column 0 again. The offsets are added after it, so that they shift the layers
        // apart without breaking the wrap.
        const auto corner = [&](int x, int y) {
            return Hash((cell.x + x) % cells.x + 31 * cells.y,
                        (cell.y + y) % cells.y + 17 * cells.x);
        };
        sum += weight * glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x),
                                 glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
        total += weight;
    }
    // There must be at least one layer, or this divides zero by zero.
    return sum / total;
}

Color Grey(float value) {
    return {value, value, value, 1};
}

Color Brushed(vec2 p) {
    // Few cells across and many down stretch the noise into lines along the width. Three layers
    // take 64 rows to 256, one for each row of pixels.
    return Grey(0.83F + 0.09F * Noise(p, {3, 64}, 3) + 0.1F * Noise(p, {3, 3}, 4));
}

Color Mottled(vec2 p) {
    return Grey(0.76F + 0.24F * Noise(p, {5, 5}, 6));
}

// Old plate, with the streaks of what has run down it.
Color Weathered(vec2 p) {
    const float streaks = Noise(p, {20, 2}, 4);
    const float patches = Noise(p, {4, 4}, 6);
    const vec3 metal(0.7F + 0.16F * streaks + 0.18F * patches);
    const float rust = 0.5F * glm::smoothstep(0.52F, 0.75F, 0.5F * (streaks + patches));
    return {glm::mix(metal, vec3(0.74F, 0.6F, 0.48F), rust), 1};
}

Color Wood(vec2 p) {
    const float rings = 0.5F + 0.5F * std::sin(kTurn * (9 * p.y + 2.5F * Noise(p, {2, 5}, 2)));
    return {
        glm::mix(vec3(0.74F, 0.66F, 0.56F), vec3(1), 0.4F * rings + 0.6F * Noise(p, {4, 64}, 3)),
        1};
}

Color Braid(vec2 p) {
    const float strand = glm::fract(2 * p.x + 2 * std::abs(glm::fract(2 * p.y) - 0.5F));
    return Grey(0.5F + 0.42F * std::sqrt(std::sin(strand * kTurn / 2) + 1e-4F) +
                0.08F * Noise(p, {32, 32}, 2));
}

Color Weave(vec2 p) {
    return Grey(0.82F + 0.1F * std::sin(16 * kTurn * p.x) * std::sin(16 * kTurn * p.y) +
                0.1F * Noise(p, {4, 4}, 4));
}

Color Slots(vec2 p) {
    return Brushed(p) *
           Grey(glm::mix(0.2F, 1.0F,
                         glm::smoothstep(0.1F, 0.2F, std::abs(glm::fract(8 * p.y) - 0.5F))));
}

Color Perforated(vec2 p) {
    // Odd rows move by half a cell. With four rows the shift has grown to 2 whole cells at the
    // bottom edge, so the holes still meet there.
    const vec2 cell = glm::fract(vec2(4 * p.x + 0.5F * std::floor(4 * p.y), 4 * p.y)) - 0.5F;
    return Brushed(p) *
           Grey(glm::mix(0.12F, 1.0F, glm::smoothstep(0.24F, 0.28F, glm::length(cell))));
}

// A tenth of a metre of measuring tape.
Color Graduated(vec2 p) {
    const float length = p.x < 0.03F ? 1 : p.x > 0.5F && p.x < 0.6F ? 0.7F : 0.4F;
    // Ten marks, each a fifth of its step wide: at x = 0.51 the fraction is 0.1, so a mark is
    // drawn, down to y = 0.7.
    return Grey(glm::fract(10 * p.x) < 0.2F && p.y < length ? 0.08F : 1);
}

// Sound wood in its first half, and charred in its second.
Color Charred(vec2 p) {
    return Wood(p) * Grey(1 - 0.88F * glm::smoothstep(0.5F, 0.53F, p.x));
}

// One blotch that thins out toward its edge; it does not tile.
Color Stain(vec2 p) {
    const float core = 1 - 2 * glm::distance(p, vec2(0.5F));
    // At the middle of a side core is 0, where noise of 1 would still give 0.585. The cap of core
    // * 5 brings it to 0 there.
    const float thickness = std::min(core * 1.15F + 1.3F * (Noise(p, {5, 5}, 5) - 0.55F), core * 5);
    return {vec3(0.55F + 0.45F * Noise(p, {12, 12}, 4)), glm::clamp(thickness, 0.0F, 1.0F)};
}

// Grime in patches, with bare metal between them, so that what is dirty can be told from the
// surface that it lies on.
Color Grime(vec2 p) {
    return {vec3(Stain(p)), glm::clamp(5.0F * Noise(p, {4, 4}, 5) - 2.8F, 0.0F, 1.0F)};
}

// A loudspeaker with two waves, on a green disc; it does not tile.
Color Speaking(vec2 p) {
    const auto inside = [](float depth) { return glm::clamp(0.5F + depth * kSize, 0.0F, 1.0F); };
    const vec2 q(p.x - 0.5F, std::abs(p.y - 0.5F));
    // Depths are positive inside a shape, and the least of several is their overlap. The half
    // height stays 0.09 up to x = -0.16, then widens to 0.25.
    const float horn = std::min({q.x + 0.3F, -q.x, std::max(0.09F, q.x + 0.25F) - q.y});
    const float radius = glm::length(q + vec2(0.04F, 0));
    const float waves =
        std::min(0.028F - std::abs(std::abs(radius - 0.25F) - 0.07F), q.x + 0.04F - q.y);
    return {glm::mix(vec3(0.09F, 0.62F, 0.3F), vec3(1), inside(std::max(horn, waves))),
            inside(0.48F - glm::length(q))};
}

const std::map<std::string, Color (*)(vec2)> kPatterns{
    {"braid", Braid},           {"brushed", Brushed}, {"charred", Charred},
    {"graduated", Graduated},   {"grime", Grime},     {"mottled", Mottled},
    {"perforated", Perforated}, {"slots", Slots},     {"stain", Stain},
    {"weathered", Weathered},   {"weave", Weave},     {"wood", Wood},
    {"speaking", Speaking}};

}  // namespace

std::vector<std::string> TextureNames() {
    std::vector<std::string> names;
    names.reserve(kPatterns.size());
    for (const auto& [name, pattern] : kPatterns) names.push_back(name);
    return names;
}

Picture MakeTexture(const std::string& name) {
    const auto pattern = kPatterns.at(name);
    Picture picture{kSize, kSize, 4, {}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Some patterns pass 1: Brushed can reach 1.02, which unclamped would become 260 and
            // wrap to 4 in a byte.
            const Color color = glm::clamp(pattern((vec2(x, y) + 0.5F) / float{kSize}), 0.0F, 1.0F);
            for (int i = 0; i < 4; ++i)
                picture.bytes.push_back(static_cast<uint8_t>(std::lround(color[i] * 255)));
        }
    }
    return picture;
}

}  // namespace varnel::bake
