/*
 * Turns packets into MessagePack bytes and back. Put and Get are mirrored sets of overloads over
 * the field types, and a message's Fields() gives both directions the same members in the same
 * order. Encode writes the message's index in the variant as its kind; Decode unpacks the bytes
 * into a tree of items, picks the message type by that number and fills its fields. A Get that
 * returns false may leave its target half filled, so one refusal anywhere makes Decode drop the
 * whole packet.
 */
#include "runtime/multiplayer/codec.h"

#define MSGPACK_NO_BOOST
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>
#include <msgpack/unpack.hpp>
#include <span>

namespace varnel::wire {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;
using Item = msgpack::object;
namespace type = msgpack::type;

// Limits how deep arrays may nest. A State that holds a vector nests five: the packet, its fields,
// the components, one component's values and the vector's numbers.
constexpr size_t kDeepest = 6;
// In metres. Far beyond any scene, and well within what the physics can take.
constexpr double kFarthest = 10'000;
constexpr float kRotationTolerance = 0.01F;

void PutNumbers(Packer& out, std::initializer_list<float> numbers) {
    out.pack_array(static_cast<uint32_t>(numbers.size()));
    for (const float number : numbers) out.pack_float(number);
}

void Put(Packer& out, bool value) {
    value ? out.pack_true() : out.pack_false();
}
void Put(Packer& out, int32_t value) {
    out.pack_int32(value);
}
void Put(Packer& out, Failure value) {
    Put(out, static_cast<int32_t>(value));
}
void Put(Packer& out, const std::string& text) {
    const auto size = static_cast<uint32_t>(text.size());
    out.pack_str(size).pack_str_body(text.data(), size);
}
void Put(Packer& out, const std::vector<uint8_t>& bytes) {
    const auto size = static_cast<uint32_t>(bytes.size());
    out.pack_bin(size);
    if (size > 0) out.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), size);
}
void Put(Packer& out, vec3 v) {
    PutNumbers(out, {v.x, v.y, v.z});
}
void Put(Packer& out, quat q) {
    PutNumbers(out, {q.w, q.x, q.y, q.z});
}
void Put(Packer& out, const NetValue& value) {
    // The index of the alternative is not written. The reader tells the types apart by their
    // MessagePack type and, for vec3 and quat, by the array's length.
    std::visit([&](const auto& held) { Put(out, held); }, value);
}
template <class T>
void Put(Packer& out, const std::vector<T>& list) {
    out.pack_array(static_cast<uint32_t>(list.size()));
    for (const T& item : list) Put(out, item);
}

std::span<const Item> ItemsOf(const Item& item) {
    // Whatever is not an array looks like an empty one to the caller. Where an empty array is
    // valid, the caller has to check the type as well.
    if (item.type != type::ARRAY) return {};
    return {item.via.array.ptr, item.via.array.size};
}

bool Get(const Item& item, bool& value) {
    if (item.type == type::BOOLEAN) value = item.via.boolean;
    return item.type == type::BOOLEAN;
}
bool Get(const Item& item, int32_t& value) {
    // MessagePack integers can have 64 bits. One that does not fit is refused, not wrapped:
    // 2147483647 is read, 2147483648 is not.
    const bool fits = (item.type == type::POSITIVE_INTEGER && item.via.u64 <= INT32_MAX) ||
                      (item.type == type::NEGATIVE_INTEGER && item.via.i64 >= INT32_MIN &&
                       item.via.i64 <= INT32_MAX);
    if (fits) value = static_cast<int32_t>(item.via.i64);
    return fits;
}
bool Get(const Item& item, Failure& value) {
    int32_t number = 0;
    const bool read = Get(item, number);
    value = static_cast<Failure>(number);
    return read;
}
// The packer writes a whole number as an integer.
bool Get(const Item& item, float& value) {
    int32_t whole = 0;
    if (item.type != type::FLOAT32 && !Get(item, whole)) return false;
    value =
        item.type == type::FLOAT32 ? static_cast<float>(item.via.f64) : static_cast<float>(whole);
    // Infinity and NaN are refused here too, since a comparison with NaN is false.
    return std::abs(value) <= kFarthest;
}
// A message's own strings are all names; free text travels only as a value.
bool Get(const Item& item, std::string& name) {
    if (item.type != type::STR) return false;
    name.assign(item.via.str.ptr, item.via.str.size);
    return IsName(name);
}
bool Get(const Item& item, std::vector<uint8_t>& bytes) {
    if (item.type != type::BIN) return false;
    bytes.assign(item.via.bin.ptr, item.via.bin.ptr + item.via.bin.size);
    return true;
}
bool Get(const Item& item, vec3& v) {
    const auto items = ItemsOf(item);
    return items.size() == 3 && Get(items[0], v.x) && Get(items[1], v.y) && Get(items[2], v.z);
}
bool Get(const Item& item, quat& q) {
    const auto items = ItemsOf(item);
    // With w = 1, an x of 0.1 gives a length of about 1.005, which passes and is scaled to one
    // below; an x of 0.2 gives about 1.02 and is refused.
    if (items.size() != 4 || !Get(items[0], q.w) || !Get(items[1], q.x) || !Get(items[2], q.y) ||
        !Get(items[3], q.z) || std::abs(glm::length(q) - 1) > kRotationTolerance)
        return false;
    q = glm::normalize(q);
    return true;
}
bool Get(const Item& item, NetValue& value) {
    if (item.type == type::STR) {
        value.emplace<std::string>(item.via.str.ptr, item.via.str.size);
        return true;
    }
    // At most one of these can match, as an item is a boolean, an integer, or an array of three or
    // of four. Each failed try leaves its alternative in the variant until the next one replaces
    // it.
    return Get(item, value.emplace<bool>()) || Get(item, value.emplace<int32_t>()) ||
           Get(item, value.emplace<vec3>()) || Get(item, value.emplace<quat>());
}
template <class T>
bool Get(const Item& item, std::vector<T>& list) {
    for (const Item& each : ItemsOf(item)) {
        if (!Get(each, list.emplace_back())) return false;
    }
    // For anything but an array the loop above runs zero times, so only this check tells it from
    // an empty list.
    return item.type == type::ARRAY;
}

// Counts kKind up at compile time until it equals the kind that was read, and fails past the last
// message type. Kind 1 passes over Lobby and stops at Enter. A negative kind becomes a huge
// unsigned number in the comparison and matches nothing.
template <size_t kKind = 0>
bool GetMessage(const Item& item, int32_t kind, Message& message) {
    if constexpr (kKind == std::variant_size_v<Message>) {
        return false;
    } else {
        if (kind != kKind) return GetMessage<kKind + 1>(item, kind, message);
        const auto read = [items = ItemsOf(item)](auto&... fields) {
            [[maybe_unused]] size_t next = 0;
            // The number of items must be exact. The fold runs from left to right, so the first
            // item goes to the first field, and it stops at the first one that fails.
            return items.size() == sizeof...(fields) && (Get(items[next++], fields) && ...);
        };
        return item.type == type::ARRAY && std::apply(read, message.emplace<kKind>().Fields());
    }
}

}  // namespace

// The packet is taken by value because Fields() is not const and ties references to the members.
std::string Encode(Packet packet) {
    msgpack::sbuffer buffer(kMostMessageBytes);
    Packer out(buffer);
    out.pack_array(3);
    // Reordering the alternatives of Message changes this number, and with it what the bytes mean
    // to the other side.
    Put(out, static_cast<int32_t>(packet.message.index()));
    Put(out, packet.sender);
    const auto write = [&](const auto&... fields) {
        out.pack_array(sizeof...(fields));
        (Put(out, fields), ...);
    };
    std::visit([&](auto& message) { std::apply(write, message.Fields()); }, packet.message);
    return {buffer.data(), buffer.size()};
}

std::optional<Packet> Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMostMessageBytes) return std::nullopt;
    // No length can be greater than the message itself, so none makes it allocate much.
    const msgpack::unpack_limit limit(bytes.size(), 0, bytes.size(), kMostVoiceBytes, 0, kDeepest);
    size_t used = 0;
    // Owns the tree that the items below point into, so it has to outlive them.
    msgpack::object_handle whole;
    try {
        // Going beyond a limit throws a kind of unpack_error, just as bytes that end too early do.
        whole = msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
    } catch (const msgpack::unpack_error&) {
        return std::nullopt;
    }
    const auto items = ItemsOf(whole.get());
    Packet packet;
    int32_t kind = 0;
    // Unpacking stops after one complete object, so trailing bytes show only in the comparison of
    // used with the size.
    if (used != bytes.size() || items.size() != 3 || !Get(items[0], kind) ||
        !Get(items[1], packet.sender) || !GetMessage(items[2], kind, packet.message))
        return std::nullopt;
    return packet;
}

}  // namespace varnel::wire
