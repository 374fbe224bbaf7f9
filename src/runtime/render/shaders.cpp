/*
 * Holds the GLSL sources for two kinds of drawing: meshes placed by three matrix rows each, and
 * flat quads whose corners come from the vertex number. A vertex source hands its results to its
 * fragment source through variables that must match in name, type and `flat`, so a change on one
 * side needs the same on the other. The texts carry no `#version` line, which has to be put in
 * front along with the defines.
 */
#include "runtime/render/shaders.h"

namespace varnel::shaders {

// `row0` to `row2` are the upper rows of an affine matrix whose last row is taken as (0, 0, 0, 1),
// so a dot product with each gives one world coordinate. With x scaled by 2 the cofactors come to
// (1, 2, 2): a normal along (1, 1, 0) turns to (1, 2, 0) and stays square to the stretched
// surface.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 glow;
uniform mat4 viewProjection;
uniform vec2 textureOffset;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texel;
flat out vec4 instanceTint;
flat out vec4 instanceGlow;

void main() {
    vec4 local = vec4(position, 1.0);
    worldPosition = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    // The cofactors keep normals right under uneven scale.
    worldNormal = normalize(vec3(dot(cross(row1.xyz, row2.xyz), normal),
                                 dot(cross(row2.xyz, row0.xyz), normal),
                                 dot(cross(row0.xyz, row1.xyz), normal)) + 1e-20);
    texel = uv + textureOffset;
    instanceTint = tint;
    instanceGlow = glow;
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
)";

// UNLIT and GHOST leave the lighting out; otherwise the lit path runs, and DIRT adds to it by
// taking `instanceGlow.a` off the alpha, so at 0.5 a stain with alpha 0.5 or less is gone.
// Roughness is kept at 0.18 or more, since at zero the centre of a highlight would divide zero by
// zero. `toShadow` must be affine and map into 0 to 1, as nothing divides by w; near the edge of
// that box shadows fade out. `key.xyz` must have unit length. A lamp 2 units away gives a fifth of
// its colour.
const char* const kMeshFragment = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texel;
flat in vec4 instanceTint;
flat in vec4 instanceGlow;
uniform sampler2D colorMap;
uniform sampler2DShadow shadowMap;
uniform vec4 baseColor;
uniform vec3 emissive;
uniform vec3 finish;  // metallic, roughness, and 1 when the colour map is upside down
uniform vec3 eye;
uniform mat4 toShadow;
uniform vec4 key;     // direction to the light, and its intensity
uniform vec3 ambient[3];
uniform vec4 haze;
uniform vec3 lampPosition[LAMP_COUNT];
uniform vec3 lampColor[LAMP_COUNT];
out vec4 fragment;

vec3 Surroundings(vec3 direction) {
    return mix(ambient[1], direction.y > 0.0 ? ambient[0] : ambient[2], abs(direction.y));
}

// Smooth metal also mirrors the bright and dark bands of lamps and steelwork.
vec3 Mirrored(vec3 direction, float roughness) {
    float bands = sin(direction.y * 7.0 + 1.0) * sin(direction.x * 4.0 + direction.z * 3.0);
    return Surroundings(direction) * (1.0 + 0.6 * (1.0 - roughness) * bands);
}

float Unshadowed(vec3 n) {
    vec3 p = (toShadow * vec4(worldPosition + n * 0.012, 1.0)).xyz;
    const vec2 kSpread = vec2(0.0007, -0.0003);
    float lit = 0.5 * (texture(shadowMap, p + vec3(kSpread, 0.0)) +
                       texture(shadowMap, p - vec3(kSpread, 0.0)));
    vec3 outside = abs(p - 0.5);
    return max(lit, smoothstep(0.45, 0.5, max(outside.x, max(outside.y, outside.z))));
}

vec3 Reflected(vec3 n, vec3 v, vec3 l, vec3 diffuse, vec3 specular, float roughness) {
    vec3 h = normalize(l + v);
    float a2 = roughness * roughness * roughness * roughness;
    float nh = max(dot(n, h), 0.0);
    float lh = dot(l, h);
    float d = nh * nh * (a2 - 1.0) + 1.0;
    float gloss = a2 / (d * d * max(0.1, lh * lh) * (4.0 * roughness * roughness + 2.0));
    return (diffuse + specular * gloss) * max(dot(n, l), 0.0);
}

vec3 Lit(vec3 albedo, vec3 n, vec3 v, float roughness) {
    vec3 diffuse = albedo * (1.0 - finish.x);
    vec3 specular = mix(vec3(0.04), albedo, finish.x);
    float open = Unshadowed(n);
    float grazing = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 4.0) * (1.0 - roughness);
    vec3 color = diffuse * Surroundings(n) +
                 mix(specular, vec3(0.6), grazing) * Mirrored(reflect(-v, n), roughness);
    for (int i = 0; i < LAMP_COUNT; ++i) {
        vec3 toLamp = lampPosition[i] - worldPosition;
        float squared = dot(toLamp, toLamp);
        color += Reflected(n, v, toLamp * inversesqrt(squared), diffuse, specular, roughness) *
                 lampColor[i] / (squared + 1.0);
    }
    // What is covered from above also gets less of all other light.
    color *= mix(1.0, 0.5 + 0.5 * open, 0.55 + 0.45 * max(n.y, 0.0));
    return color + Reflected(n, v, key.xyz, diffuse, specular, roughness) * key.w * open;
}

vec3 ToneMapped(vec3 c) {
    return clamp(c * (2.2 * c + 0.35) / (c * (2.1 * c + 1.15) + 0.32), 0.0, 1.0);
}

void main() {
    vec4 map = texture(colorMap, vec2(texel.x, mix(texel.y, 1.0 - texel.y, finish.z)));
    vec4 color = baseColor * instanceTint * map;
    vec3 toEye = eye - worldPosition;
    float range = length(toEye);
    vec3 v = toEye / range;
    vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    float facing = clamp(dot(n, v), 0.0, 1.0);
#if defined(UNLIT)
    fragment = vec4(color.rgb + instanceGlow.rgb, color.a);
#elif defined(GHOST)
    float rim = (1.0 - facing) * (1.0 - facing);
    float glowing = max(instanceGlow.r, max(instanceGlow.g, instanceGlow.b));
    vec3 shade = mix(color.rgb, instanceGlow.rgb, 0.4 * glowing) * (0.45 + 0.4 * n.y);
    fragment = vec4(shade + 0.35 * rim, min(color.a * (1.0 + 0.5 * glowing + rim), 0.95));
#else
#if defined(DIRT)
    // The thin edges of a stain go first.
    color.a = smoothstep(0.0, 0.45, color.a - instanceGlow.a);
#endif
    float roughness = clamp(finish.y + 0.35 * (0.8 - map.g), 0.18, 1.0);
    vec3 lit = Lit(color.rgb, n, v, roughness) + emissive;
    // The glow follows the shape, so that a glowing part can still be told from the others.
    float glowing = max(instanceGlow.r, max(instanceGlow.g, instanceGlow.b));
    lit = mix(lit, instanceGlow.rgb * dot(lit, vec3(0.33)), 0.8 * glowing) +
          instanceGlow.rgb * (0.08 + 0.22 * facing);
    fragment = vec4(mix(haze.rgb, ToneMapped(lit), exp(-haze.a * range)), color.a);
#endif
}
)";

// Writes no colour, so that only depth is left; it reads no inputs and so links with either vertex
// source.
const char* const kDepthFragment = "void main() {}";

// Vertex numbers 0 to 3 give the corners in the order of a triangle strip. Clamping moves a corner
// to the clip edge, and `point` and `texel` are worked out from the moved place, so a quad is cut
// and not squeezed: one from 0 to 10 that is clipped at 4 starts with `point.x` at -1, 0.4 of the
// way through its uv. One wholly outside its clip collapses to no area.
const char* const kQuadVertex = R"(
layout(location = 0) in vec4 rectangle;
layout(location = 1) in vec4 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec3 shape;
uniform mat4 toClip;
out vec2 point;
out vec2 texel;
flat out vec2 halfSize;
flat out vec4 quadColor;
flat out vec3 quadShape;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 place = clamp(mix(rectangle.xy, rectangle.zw, corner), clip.xy, clip.zw);
    halfSize = 0.5 * (rectangle.zw - rectangle.xy);
    point = place - rectangle.xy - halfSize;
    texel = mix(uv.xy, uv.zw, 0.5 + 0.5 * point / halfSize);
    quadColor = color;
    quadShape = shape;
    gl_Position = toClip * vec4(place, 0.0, 1.0);
}
)";

// `quadShape.x` holds a `Quad::Kind` as a number, so 1, 2 and 3 here depend on the order of that
// enumeration. The texture read and `fwidth` stand before the branches because derivatives are
// undefined where neighbouring pixels take different paths. Distances are negative inside a shape
// and are divided by the pixel size for soft edges. A box with a fill of 0.25 ends at -0.5 of its
// half width, a quarter from the left; for a ring, the 1e-6 keeps a fill of zero from leaving a
// line at the top.
const char* const kQuadFragment = R"(
in vec2 point;
in vec2 texel;
flat in vec2 halfSize;
flat in vec4 quadColor;
flat in vec3 quadShape;  // kind, radius, fill
uniform sampler2D colorMap;
out vec4 fragment;

void main() {
    vec4 map = texture(colorMap, texel);
    float pixel = max(length(fwidth(point)) * 0.7, 1e-6);
    // How much a letter's distance field, which spans twelve texels, changes over one pixel.
    float glyphEdge = max(length(fwidth(texel) * vec2(textureSize(colorMap, 0))) * 0.7 / 12.0, 1e-4);
    float radius = quadShape.y;
    vec4 color = quadColor;
    if (quadShape.x == 2.0) {
        color.a *= clamp((map.r - 0.5) / glyphEdge + 0.5, 0.0, 1.0);
    } else if (quadShape.x == 1.0) {
        float outside = abs(length(point) - halfSize.x + 0.5 * radius) - 0.5 * radius;
        float turn = fract(atan(point.x, point.y) / 6.2831853 + 1.0);
        color.a *= clamp(-outside / pixel, 0.0, 1.0) * step(turn, quadShape.z - 1e-6);
    } else {
        vec2 beyond = abs(point) - halfSize + radius;
        float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
        color.a *= clamp(0.5 - outside / pixel, 0.0, 1.0) *
                   step(point.x, (2.0 * quadShape.z - 1.0) * halfSize.x);
        if (quadShape.x == 3.0) color *= map;
    }
    // Leaves no depth where nothing shows.
    if (color.a <= 0.0) discard;
    fragment = color;
}
)";

}  // namespace varnel::shaders
