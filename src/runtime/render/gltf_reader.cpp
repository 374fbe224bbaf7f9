/*
 * Turns a glTF file into a Model in two stages: the Reader's constructor parses the bytes with
 * TinyGLTF, and Read converts the result. Meshes are converted first, then the nodes of one scene,
 * then the animations, because each stage looks up what the one before it stored. Numbers in the
 * file are reached through Item and Values, which check indices and byte ranges, so that a faulty
 * file ends in an exception and not in a stray read. ReadGltf catches that exception and adds the
 * file's name.
 */
#include "runtime/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "runtime/core/content.h"
#include "runtime/core/expansion.h"
#include "runtime/core/files.h"

namespace varnel {
namespace {

// Nodes are read by recursion, and a chain of many thousands would overflow the stack. An
// assembly of a real part nests a few levels, and a deep export some dozens.
constexpr int kDeepestNode = 256;

// glTF marks an absent reference with -1, which is refused here as well. Callers for whom a
// reference is optional test it before they call.
template <class T>
const T& Item(const std::vector<T>& items, int index, const char* kind) {
    if (index < 0 || index >= std::ssize(items)) throw Error("there is no {} {}", kind, index);
    return items[index];
}

// Copies the bytes out, since a value in a packed buffer need not be aligned for its type. A
// normalized value is divided by the greatest that its stored type holds, so as a float a byte of
// 255 gives 1 and one of 51 gives 0.2.
template <class Stored, class T>
T Unpack(const unsigned char* bytes, bool normalized) {
    Stored stored;
    std::memcpy(&stored, bytes, sizeof stored);
    const auto value = static_cast<T>(stored);
    return normalized ? value / static_cast<T>(std::numeric_limits<Stored>::max()) : value;
}

// Signed component types are refused, and so are floats when T is an integer, as for triangle
// indices. A float that is infinite or not a number falls through to the same error.
template <class T>
T ReadComponent(const unsigned char* bytes, int type, bool normalized) {
    if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) return Unpack<uint8_t, T>(bytes, normalized);
    if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
        return Unpack<uint16_t, T>(bytes, normalized);
    if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) return Unpack<uint32_t, T>(bytes, normalized);
    if constexpr (std::is_floating_point_v<T>) {
        if (type == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            if (const T value = Unpack<float, T>(bytes, false); std::isfinite(value)) return value;
        }
    }
    throw Error("an accessor holds a value that cannot be used");
}

// Pictures stay encoded until a surface needs them, since models share their texture files.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // The image field now holds the encoded file and not pixels; ReadMaterial hashes and decodes
    // it from there.
    image->image.assign(bytes, bytes + size);
    return true;
}

class Reader {
public:
    explicit Reader(const std::filesystem::path& file) {
        const std::string bytes = ReadFile(file);
        const std::string folder = file.parent_path().string();
        const auto size = static_cast<unsigned>(bytes.size());
        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(KeepEncoded, nullptr);
        std::string error;
        std::string warning;
        const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
        // Only the exact extension ".gltf" is parsed as text, and any other goes to the binary
        // parser. The folder lets TinyGLTF find buffers and pictures that the file names by
        // relative path.
        const bool read =
            file.extension() == ".gltf"
                ? parser.LoadASCIIFromString(&gltf_, &error, &warning, bytes.data(), size, folder)
                : parser.LoadBinaryFromMemory(&gltf_, &error, &warning, binary, size, folder);
        // Keeps the first line of the message; without a line break, find gives npos and the whole
        // message stays.
        if (!read) throw Error("{}", error.substr(0, error.find('\n')));
    }

    // Moves the model out at the end, so a Reader can be read only once. The order matters:
    // ReadNode takes primitives from meshes_, and ReadAnimation needs both nodeIndices_ and the
    // final morphCount.
    Model Read() {
        for (const tinygltf::Mesh& mesh : gltf_.meshes) {
            // A mesh gets its entry even if all its primitives are skipped, so that glTF mesh
            // indices stay valid for meshes_.
            auto& own = meshes_.emplace_back();
            for (const tinygltf::Primitive& source : mesh.primitives) {
                if (source.mode != TINYGLTF_MODE_TRIANGLES) continue;
                // The model owns the primitive through a smart pointer, so the plain pointer kept
                // here stays good as the list grows and when the model is moved out.
                own.push_back(model_.primitives.emplace_back(ReadPrimitive(source)).get());
                model_.morphCount = std::max(model_.morphCount, source.targets.size());
            }
        }
        // The default scene is -1 when the file names none, and then the first is used. Nodes that
        // this scene does not reach are left out of the model.
        const auto& scene = Item(gltf_.scenes, std::max(gltf_.defaultScene, 0), "scene");
        for (const int node : scene.nodes) ReadNode(node, -1, 1);
        for (const tinygltf::Animation& animation : gltf_.animations) ReadAnimation(animation);

        model_.restMatrices = NodeMatrices(model_.nodes);
        for (size_t i = 0; i < model_.nodes.size(); ++i) {
            for (const Primitive* primitive : model_.nodes[i].primitives) {
                // This box also covers the morph targets, while the model's own bounds below take
                // in only the vertices at rest.
                RefuseFarReach(primitive->bounds.Transformed(model_.restMatrices[i]));
                for (const Vertex& vertex : primitive->vertices) {
                    // Placing each vertex gives a closer box than joining the transformed boxes,
                    // which grow when a node is turned.
                    model_.bounds.Include(vec3(model_.restMatrices[i] * vec4(vertex.position, 1)));
                }
            }
        }
        return std::move(model_);
    }

private:
    // Past the world's reach a model would be drawn nowhere to be seen. Written so as to catch
    // what is not a number, too.
    static void RefuseFarReach(const Bounds& bounds) {
        const vec3 reach(kWorldReach);
        if (!glm::all(glm::lessThanEqual(glm::abs(bounds.min), reach)) ||
            !glm::all(glm::lessThanEqual(glm::abs(bounds.max), reach))) {
            throw Error("its coordinates pass {} m, the bound of a model", kWorldReach);
        }
    }

    // Returns the accessor's components as one flat list: 10 items of three components give 30
    // values. The list is never empty, which callers rely on when they divide by its size or take
    // its last element.
    template <class T>
    std::vector<T> Values(int index) const {
        const auto& accessor = Item(gltf_.accessors, index, "accessor");
        if (accessor.sparse.isSparse) throw Error("sparse accessors are not supported");
        const auto& view = Item(gltf_.bufferViews, accessor.bufferView, "buffer view");
        const auto& data = Item(gltf_.buffers, view.buffer, "buffer").data;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last item needs only its own bytes and not a full stride: 10 items of three floats
        // at a stride of 16 end 9 * 16 + 12 = 156 bytes past the start. TinyGLTF gives -1 for a
        // size or stride that it cannot work out. Count and offsets are each held to the buffer's
        // size before they are added up, so that a huge value cannot wrap round and pass.
        if (size <= 0 || width <= 0 || stride <= 0 || accessor.count == 0 ||
            std::max({accessor.count, view.byteOffset, accessor.byteOffset}) > data.size() ||
            start + (accessor.count - 1) * stride + static_cast<size_t>(size) * width >
                data.size()) {
            throw Error("accessor {} reaches outside its buffer", index);
        }
        std::vector<T> values;
        values.reserve(accessor.count * width);
        for (size_t item = 0; item < accessor.count; ++item) {
            for (int i = 0; i < width; ++i) {
                values.push_back(
                    ReadComponent<T>(&data[start + item * stride + static_cast<size_t>(i) * size],
                                     accessor.componentType, accessor.normalized));
            }
        }
        return values;
    }

    // Copies one attribute into one member of the vertices, and returns false if the file lacks
    // it, leaving the vertices as they were. The first attribute read sets the number of vertices,
    // so positions must come first.
    template <class Vector>
    bool Fill(std::vector<Vertex>& vertices, Vector Vertex::*member,
              const std::map<std::string, int>& attributes, const char* name) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return false;
        const std::vector<float> values = Values<float>(found->second);
        if (vertices.empty()) vertices.resize(values.size() / Vector::length());
        // This also catches a count that does not divide evenly: 13 floats for a vec3 make 4
        // vertices, and 4 * 3 is not 13.
        if (values.size() != vertices.size() * Vector::length()) {
            throw Error("{} does not have one value for each vertex", name);
        }
        // For a vec3, value 7 goes to vertex 2, component 1.
        for (size_t i = 0; i < values.size(); ++i) {
            (vertices[i / Vector::length()].*member)[i % Vector::length()] = values[i];
        }
        return true;
    }

    std::unique_ptr<Primitive> ReadPrimitive(const tinygltf::Primitive& source) const {
        auto primitive = std::make_unique<Primitive>();
        // The names bind to the members of Primitive by position, so a change to the order of its
        // members must be followed here.
        auto& [vertices, indices, morphs, surface, bounds] = *primitive;
        if (!Fill(vertices, &Vertex::position, source.attributes, "POSITION")) {
            throw Error("a mesh has no positions");
        }
        if (source.indices >= 0) {
            indices = Values<uint32_t>(source.indices);
        } else {
            // Without indices the vertices are taken in file order, three to a triangle.
            indices.resize(vertices.size());
            std::iota(indices.begin(), indices.end(), 0);
        }
        // The greatest index is sought only in a list that has elements: Values refuses an empty
        // accessor, and Fill has made at least one vertex. With 4 vertices, an index of 4 is
        // refused.
        if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
            throw Error("a mesh's triangles name vertices that it does not have");
        }
        // Comes after the check of the indices, since MakeNormals uses them to reach into the
        // vertices.
        if (!Fill(vertices, &Vertex::normal, source.attributes, "NORMAL")) MakeNormals(*primitive);
        Fill(vertices, &Vertex::uv, source.attributes, "TEXCOORD_0");
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        // Targets hold shifts from the rest shape, not whole shapes. The bounds take in each
        // target alone at its full weight, not sums of several.
        for (const auto& target : source.targets) {
            auto& shifts = morphs.emplace_back(vertices.size());
            Fill(shifts, &Vertex::position, target, "POSITION");
            Fill(shifts, &Vertex::normal, target, "NORMAL");
            for (size_t i = 0; i < shifts.size(); ++i) {
                bounds.Include(vertices[i].position + shifts[i].position);
            }
        }
        if (source.material >= 0)
            surface = ReadMaterial(Item(gltf_.materials, source.material, "material"));
        return primitive;
    }

    // The cross product is twice as long as the triangle's area, so at a shared vertex large
    // triangles count for more. Corners (0,0,0), (1,0,0) and (0,1,0) add (0,0,1): the normal faces
    // the side from which they run counter-clockwise. The sums are not scaled to unit length here.
    static void MakeNormals(Primitive& primitive) {
        for (size_t i = 0; i < primitive.indices.size(); i += 3) {
            Vertex& a = primitive.vertices[primitive.indices[i]];
            Vertex& b = primitive.vertices[primitive.indices[i + 1]];
            Vertex& c = primitive.vertices[primitive.indices[i + 2]];
            const vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
            for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
        }
    }

    // glTF gives its colour factors in linear light, so they are taken as they are, while
    // ReadSurface has to convert its own.
    Surface ReadMaterial(const tinygltf::Material& material) const {
        const auto& pbr = material.pbrMetallicRoughness;
        Surface surface{.metallic = static_cast<float>(pbr.metallicFactor),
                        .roughness = static_cast<float>(pbr.roughnessFactor),
                        .shading = material.alphaMode == "BLEND" ? Shading::Glass : Shading::Solid,
                        .doubleSided = material.doubleSided};
        // The mere presence of this key decides, whatever its value, and it wins over the blend
        // mode.
        if (material.extras.Has("dirt")) surface.shading = Shading::Dirt;
        if (pbr.baseColorFactor.size() == 4)
            surface.color = glm::make_vec4(pbr.baseColorFactor.data());
        if (material.emissiveFactor.size() == 3)
            surface.emissive = glm::make_vec3(material.emissiveFactor.data());
        if (pbr.baseColorTexture.index < 0) return surface;

        const int source = Item(gltf_.textures, pbr.baseColorTexture.index, "texture").source;
        const tinygltf::Image& image = Item(gltf_.images, source, "image");
        const std::string bytes(image.image.begin(), image.image.end());
        // The key comes from the encoded bytes, so equal pictures share one key whichever model or
        // file holds them.
        const std::string key = fmt::format("#{}", std::hash<std::string>{}(bytes));
        surface.texture = Content::Get().Cached<Texture>(key, [&] {
            const std::string origin =
                image.uri.empty() ? fmt::format("image {}", source) : "image " + image.uri;
            return std::make_shared<Texture>(Picture::Decode(bytes, origin));
        });
        return surface;
    }

    // Adds the node before its children, so a parent's index is always lower than theirs. A root
    // with two childless children gives indices 0, 1 and 2, the root's being 0.
    void ReadNode(int index, int parent, int depth) {
        if (depth > kDeepestNode) throw Error("its nodes nest over {} deep", kDeepestNode);
        const tinygltf::Node& source = Item(gltf_.nodes, index, "node");
        const int own = static_cast<int>(model_.nodes.size());
        // A second visit fails to insert, which stops loops as well as shared children.
        if (!nodeIndices_.emplace(index, own).second) throw Error("node {} has two parents", index);
        ModelNode node{.parent = parent};
        // Takes the matrix apart: the length of each axis column is the scale, and what remains
        // after dividing by it is the rotation. A negative determinant means a mirroring, which no
        // quaternion can hold, so it goes into the x scale. With columns (-2,0,0), (0,1,0) and
        // (0,0,1) the scale becomes (-2,1,1) and the rotation none.
        if (source.matrix.size() == 16) {
            glm::mat4 matrix = glm::make_mat4(source.matrix.data());
            for (const Axis axis : {X, Y, Z}) node.scale[axis] = glm::length(vec3(matrix[axis]));
            if (glm::determinant(matrix) < 0) node.scale.x = -node.scale.x;
            for (const Axis axis : {X, Y, Z}) matrix[axis] /= node.scale[axis];
            node.pose = {matrix[3], glm::quat_cast(matrix)};
        }
        if (source.translation.size() == 3)
            node.pose.position = glm::make_vec3(source.translation.data());
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
        if (const auto& q = source.rotation; q.size() == 4) {
            // The file stores x, y, z, w, but the constructor takes w first.
            node.pose.rotation = glm::qua<double>(q[3], q[0], q[1], q[2]);
        }
        if (source.mesh >= 0) node.primitives = Item(meshes_, source.mesh, "mesh");
        model_.nodes.push_back(std::move(node));
        // Children get the index and not a reference to the node, because adding them may move the
        // list's elements.
        for (const int child : source.children) ReadNode(child, own, depth + 1);
    }

    // Must run after the nodes are read. Channels whose target is outside the scene, or is not
    // given, are skipped.
    void ReadAnimation(const tinygltf::Animation& animation) {
        using enum AnimationChannel::Property;
        AnimationClip& clip = model_.animations.emplace_back(animation.name);
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            if (!nodeIndices_.contains(source.target_node)) continue;
            const auto& sampler = Item(animation.samplers, source.sampler, "sampler");
            const std::string& path = source.target_path;
            // A path that is none of the three named ones is read as a position.
            AnimationChannel channel{.node = nodeIndices_[source.target_node],
                                     .property = path == "rotation"  ? Rotation
                                                 : path == "scale"   ? Scale
                                                 : path == "weights" ? Weights
                                                                     : Position,
                                     .stepped = sampler.interpolation == "STEP",
                                     .times = Values<float>(sampler.input),
                                     .values = Values<float>(sampler.output)};
            // The number of floats per key: 20 values over 5 times give 4, which fits a rotation.
            // Cubic spline keys store three values each, so a position would give 9 and is refused
            // below.
            const size_t width = channel.values.size() / channel.times.size();
            const bool fits = channel.property == Weights
                                  ? width <= model_.morphCount
                                  : width == (channel.property == Rotation ? 4 : 3);
            if (!fits || !std::ranges::is_sorted(channel.times)) {
                throw Error("animation '{}' needs linear or stepped keys, in order", clip.name);
            }
            // The times are sorted by now, so the last is the greatest, and the clip lasts as long
            // as its longest channel.
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
    }

    tinygltf::Model gltf_;
    Model model_;
    // Indexed as the file's meshes are; the pointers borrow from model_.
    std::vector<std::vector<const Primitive*>> meshes_;
    // From a node's index in the file to its index in the model, for the nodes that the scene
    // reaches.
    std::map<int, int> nodeIndices_;
};

}  // namespace

// Any standard exception, whether from the parser, a check above or the file system, leaves here
// as one Error that names the file.
Model ReadGltf(const std::filesystem::path& file) {
    try {
        return Reader(file).Read();
    } catch (const std::exception& failure) {
        throw Error("{}: this is not a usable glTF model: {}", file.string(), failure.what());
    }
}

}  // namespace varnel
