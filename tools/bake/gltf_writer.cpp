/*
 * Turns the pieces of a model into the bytes of one binary glTF file. Each piece becomes a node,
 * its mesh is split into one primitive for each material, and its keys join the animations of the
 * file. Indexed gathers the vertices of a material, and AddAccessor appends all numbers to a
 * single buffer. The parts of the file refer to each other by index, so each Add method that makes
 * something to refer to returns its place. Materials are looked up in Content, which must exist
 * while a model is written.
 */
#include "bake/gltf_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

#include "runtime/core/content.h"
#include "runtime/core/files.h"

namespace varnel::bake {
namespace {

// Widens a glm vector to the doubles that tinygltf stores.
template <class Vector>
std::vector<double> Numbers(Vector vector) {
    // Pointers do not convert to double, so the braces pick the constructor that copies a range,
    // not a list of two values.
    return {&vector[0], &vector[0] + Vector::length()};
}

// glTF stores a rotation as x, y, z, w. Naming the components keeps this independent of how glm
// lays out a quat.
vec4 Xyzw(quat q) {
    return {q.x, q.y, q.z, q.w};
}

// All patches of one material, with equal vertices shared.
struct Indexed {
    // `morphCount` is that of the whole mesh, not of this material, because the primitives of a
    // glTF mesh must all have the same number of targets.
    Indexed(const Mesh& mesh, const std::string& material, size_t morphCount, vec2 repeat)
        : shifts(morphCount), turns(morphCount) {
        std::map<std::vector<long>, uint32_t> known;
        for (const Patch& patch : mesh) {
            if (patch.material != material) continue;
            // Vertices are shared within a patch only. The key holds no morphs, and another patch
            // may move an equal vertex elsewhere.
            known.clear();
            for (size_t i = 0; i < patch.vertices.size(); ++i) {
                const auto& [position, normal, uv] = patch.vertices[i];
                std::vector<long> key;
                // Rounding lets vertices match that differ only by float error. Positions go by
                // steps of 0.00001: x = 0.100001 and 0.100004 both give 10000, while 0.10001 gives
                // 10001.
                for (const vec3& v : {position * 1e5F, normal * 1e3F, vec3(uv, 0) * 1e4F}) {
                    key.insert(key.end(), {std::lround(v.x), std::lround(v.y), std::lround(v.z)});
                }
                // The size is the index that a new vertex will get. For a known key, emplace
                // changes nothing and hands back the earlier index.
                const auto [entry, fresh] = known.emplace(std::move(key), positions.size());
                indices.push_back(entry->second);
                if (fresh) AddVertex(patch, i, repeat);
            }
        }
    }

    // Adds one entry to every list but `indices`, so that an index means the same vertex in all of
    // them.
    void AddVertex(const Patch& patch, size_t i, vec2 repeat) {
        const Vertex& vertex = patch.vertices[i];
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
        uvs.push_back(vertex.uv * repeat);
        for (size_t target = 0; target < shifts.size(); ++target) {
            // A patch with fewer morphs than the mesh, or an empty one, stays still: the vertex
            // stands in for its own morph and the differences are zero.
            const bool moves = target < patch.morphs.size() && !patch.morphs[target].empty();
            const Vertex& morphed = moves ? patch.morphs[target][i] : vertex;
            // glTF stores a target as the difference from the base. A vertex at x = 0.1 that
            // shrinks to 0 is written as -0.1.
            shifts[target].push_back(morphed.position - vertex.position);
            turns[target].push_back(morphed.normal - vertex.normal);
        }
    }

    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> uvs;
    std::vector<uint32_t> indices;
    // By target first, then by vertex, in the order of `positions`.
    std::vector<std::vector<vec3>> shifts;
    std::vector<std::vector<vec3>> turns;
};

// Collects a single file: the model is never cleared, so each file needs a Writer of its own.
class Writer {
public:
    std::string Write(const std::vector<Piece>& pieces) {
        gltf_.asset.generator = "varnel-bake";
        // The methods below use buffer 0 and scene 0 without checking, so both must be there
        // before the first piece.
        gltf_.buffers.emplace_back();
        gltf_.scenes.emplace_back();
        gltf_.defaultScene = 0;
        for (const Piece& piece : pieces) AddPiece(piece);
        std::ostringstream bytes;
        tinygltf::TinyGLTF writer;
        // Images are only named by their uri, so there is nothing to write for them.
        writer.SetImageWriter(nullptr, nullptr);
        // The flags ask for no indented text and for the binary form.
        writer.WriteGltfSceneToStream(&gltf_, bytes, false, true);
        return std::move(bytes).str();
    }

private:
    // Appends the values to the buffer and describes them; gives the index of the accessor. Needs
    // at least one value. The types used here consist of parts of 4 bytes, so each offset is a
    // multiple of 4, as glTF requires, without padding. A `target` of 0 is for keys, which are not
    // vertex data.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target = 0) {
        auto& data = gltf_.buffers[0].data;
        tinygltf::BufferView& view = gltf_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        data.resize(data.size() + view.byteLength);
        std::memcpy(&data[view.byteOffset], values.data(), view.byteLength);

        tinygltf::Accessor& accessor = gltf_.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(gltf_.bufferViews.size()) - 1;
        accessor.componentType = std::is_integral_v<T> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT
                                                       : TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = type;
        accessor.count = values.size();
        // glTF requires the bounds for positions; here they are given for all vec3 values.
        if constexpr (std::is_same_v<T, vec3>) {
            Bounds bounds;
            for (const vec3& value : values) bounds.Include(value);
            accessor.minValues = Numbers(bounds.min);
            accessor.maxValues = Numbers(bounds.max);
        } else if constexpr (std::is_same_v<T, float>) {
            // Only the times of keys are plain floats. First and last are their bounds if the keys
            // are in order of time: 0, 0.5, 2 gives 0 and 2.
            accessor.minValues = {values.front()};
            accessor.maxValues = {values.back()};
        }
        return static_cast<int>(gltf_.accessors.size()) - 1;
    }

    int AddAttribute(const std::vector<vec3>& values) {
        return AddAccessor(values, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    // Adds a new entry at each call, so two pieces of one material each get their own copy.
    int AddMaterial(const Node& entry) {
        const Surface surface = ReadSurface(entry);
        tinygltf::Material& material = gltf_.materials.emplace_back();
        material.name = entry.key;
        material.pbrMetallicRoughness.baseColorFactor = Numbers(surface.color);
        material.pbrMetallicRoughness.metallicFactor = surface.metallic;
        material.pbrMetallicRoughness.roughnessFactor = surface.roughness;
        material.emissiveFactor = Numbers(surface.emissive);
        material.alphaMode = surface.shading == Shading::Solid ? "OPAQUE" : "BLEND";
        material.doubleSided = surface.doubleSided;
        // glTF has no such kind of surface, so it travels as an extra beside the blending.
        if (surface.shading == Shading::Dirt)
            material.extras =
                tinygltf::Value(tinygltf::Value::Object{{"dirt", tinygltf::Value(true)}});
        if (const Node* texture = entry.Find("texture")) {
            const std::string file = WithEnding("textures/" + texture->Text(), ".png");
            Content::Get().Locate(file, texture);
            // An image and a texture are always added together, so one index serves for both.
            const int index = static_cast<int>(gltf_.images.size());
            // The uri is relative to the model: from `models/test/box.glb`, two folders up lead to
            // where `textures` lies.
            gltf_.images.emplace_back().uri = "../../" + file;
            gltf_.textures.emplace_back().source = index;
            material.pbrMetallicRoughness.baseColorTexture.index = index;
        }
        return static_cast<int>(gltf_.materials.size()) - 1;
    }

    int AddMesh(const Mesh& source) {
        // Holds each material once and sorted by name, so the order of the primitives does not
        // hang on that of the patches.
        std::map<std::string, const Node*> materials;
        size_t morphCount = 0;
        for (const Patch& patch : source) {
            materials[patch.material] = &Content::Get().Document("materials")[patch.material];
            morphCount = std::max(morphCount, patch.morphs.size());
        }
        tinygltf::Mesh mesh;
        for (const auto& [name, entry] : materials) {
            const Node* repeat = entry->Find("repeat");
            const Indexed indexed(source, name, morphCount, repeat ? repeat->Vec2() : vec2(1));
            tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.material = AddMaterial(*entry);
            primitive.indices = AddAccessor(indexed.indices, TINYGLTF_TYPE_SCALAR,
                                            TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            primitive.attributes = {{"POSITION", AddAttribute(indexed.positions)},
                                    {"NORMAL", AddAttribute(indexed.normals)},
                                    {"TEXCOORD_0", AddAccessor(indexed.uvs, TINYGLTF_TYPE_VEC2,
                                                               TINYGLTF_TARGET_ARRAY_BUFFER)}};
            for (size_t target = 0; target < morphCount; ++target) {
                primitive.targets.push_back({{"POSITION", AddAttribute(indexed.shifts[target])},
                                             {"NORMAL", AddAttribute(indexed.turns[target])}});
            }
        }
        gltf_.meshes.push_back(std::move(mesh));
        return static_cast<int>(gltf_.meshes.size()) - 1;
    }

    void AddPiece(const Piece& piece) {
        // The place that the node will take; AddMesh adds no nodes, so it still holds at the push
        // below.
        const int index = static_cast<int>(gltf_.nodes.size());
        tinygltf::Node node;
        node.name = piece.name;
        node.translation = Numbers(piece.rest.position);
        node.rotation = Numbers(Xyzw(piece.rest.rotation));
        // A piece without a mesh still becomes a node, and can be animated.
        if (!piece.mesh.empty()) node.mesh = AddMesh(piece.mesh);
        gltf_.nodes.push_back(std::move(node));
        // Each node is a root of the scene, so a rest pose is relative to the model and not to
        // another piece.
        gltf_.scenes[0].nodes.push_back(index);
        for (const auto& [name, keys] : piece.animations) AddKeys(index, name, keys);
    }

    // Pieces that have keys under the same name share one animation, so that they play together.
    void AddKeys(int node, const std::string& name, const std::vector<Key>& keys) {
        auto animation = std::ranges::find(gltf_.animations, name, &tinygltf::Animation::name);
        // Growing the vector may move it, so the iterator is taken anew from emplace.
        if (animation == gltf_.animations.end()) animation = gltf_.animations.emplace(animation);
        animation->name = name;
        std::vector<float> times;
        std::vector<vec3> positions;
        std::vector<vec4> rotations;
        std::vector<vec3> scales;
        for (const Key& key : keys) {
            times.push_back(key.time);
            positions.push_back(key.pose.position);
            rotations.push_back(Xyzw(key.pose.rotation));
            scales.push_back(key.scale);
        }
        // The three samplers share these times, as each key sets position, rotation and scale at
        // once.
        const int input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        for (const auto& [path, output] :
             {std::pair("translation", AddAccessor(positions, TINYGLTF_TYPE_VEC3)),
              {"rotation", AddAccessor(rotations, TINYGLTF_TYPE_VEC4)},
              {"scale", AddAccessor(scales, TINYGLTF_TYPE_VEC3)}}) {
            tinygltf::AnimationChannel& channel = animation->channels.emplace_back();
            // Read before the sampler is added, so it is that sampler's index: 0 to 2 for the
            // first piece of an animation, 3 to 5 for the second.
            channel.sampler = static_cast<int>(animation->samplers.size());
            channel.target_node = node;
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = animation->samplers.emplace_back();
            sampler.input = input;
            sampler.output = output;
        }
    }

    tinygltf::Model gltf_;
};

}  // namespace

std::string WriteGlb(const std::vector<Piece>& pieces) {
    return Writer().Write(pieces);
}

}  // namespace varnel::bake
