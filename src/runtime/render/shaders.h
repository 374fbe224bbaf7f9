#pragma once

// GLSL in the subset common to OpenGL 3.3 and OpenGL ES 3.0.
namespace varnel::shaders {

inline constexpr int kLampCount = 4;

extern const char* const kMeshVertex;
/// Needs LAMP_COUNT and one of LIT, GHOST, DIRT and UNLIT defined.
extern const char* const kMeshFragment;
extern const char* const kDepthFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace varnel::shaders
