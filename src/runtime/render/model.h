#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/material.h"

namespace varnel {

/// A corner of a triangle.
struct Vertex {
    vec3 position{0};
    vec3 normal{0};
    vec2 uv{0};
};

/// Triangles of one surface.
struct Primitive {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// For each morph target, how far each vertex and its normal move at full weight.
    std::vector<std::vector<Vertex>> morphs;
    Surface surface;
    /// Holds the vertices at every morph target too.
    Bounds bounds;
};

/// A piece of a model that an animation can move. Parents come before their children.
struct ModelNode {
    int parent = -1;
    Pose pose;
    vec3 scale{1};
    std::vector<const Primitive*> primitives;
};

/// Key frames of one property of one node.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale, Weights };

    /// The values at a time: three, four for a rotation, or one for each morph target.
    std::vector<float> Sample(float time) const;

    int node = 0;
    Property property = Property::Position;
    bool stepped = false;
    std::vector<float> times;
    std::vector<float> values;
};

/// A named animation of a model.
struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<AnimationChannel> channels;
};

/// The contents of a glTF file.
struct Model {
    /// A file of `models/`; without an ending it is a `.glb`.
    static std::shared_ptr<const Model> Load(const Node& name);

    /// As `Load` was given it, such as "rv_tray/clamp".
    std::string name;
    std::vector<std::unique_ptr<Primitive>> primitives;
    std::vector<ModelNode> nodes;
    /// Each node's place in the model while nothing animates it.
    std::vector<mat4> restMatrices;
    std::vector<AnimationClip> animations;
    size_t morphCount = 0;
    /// Of the model at rest, with no morph target applied.
    Bounds bounds;
};

/// Each node's place in the model.
std::vector<mat4> NodeMatrices(const std::vector<ModelNode>& nodes);

}  // namespace varnel
