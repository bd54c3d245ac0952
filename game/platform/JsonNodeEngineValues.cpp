// JsonNode: engine vectors, rotations, rectangles and matrices as arrays or objects of numbers.
#include <array>

#include "engine/base/Log.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonNode.h"
#include "game/platform/JsonObject.h"

namespace cindral {
namespace {

// Position i in such a list names component i, and the same i is its place when the value is
// stored as an array. The views own no text, so the key strings must outlive the call that uses
// them.
template <size_t N>
using ComponentKeys = std::array<std::string_view, N>;

constexpr ComponentKeys<2> kVector2Keys = {JsonNode::kXKey, JsonNode::kYKey};
constexpr ComponentKeys<3> kVector3Keys = {JsonNode::kXKey, JsonNode::kYKey, JsonNode::kZKey};
// Quaternions use this list too, so in the same layout a Vector4 and a rotation look alike in
// JSON.
constexpr ComponentKeys<4> kVector4Keys = {JsonNode::kXKey, JsonNode::kYKey, JsonNode::kZKey,
                                           JsonNode::kWKey};
constexpr ComponentKeys<4> kRectKeys = {JsonNode::kXKey, JsonNode::kYKey, JsonNode::kWidthKey,
                                        JsonNode::kHeightKey};
// This order fixes the array form as well: [1,2,3,4] is left 1, right 2, top 3, bottom 4. The
// constructor call in ReadRectOffset() and the list in WriteRectOffset() must keep to it.
constexpr ComponentKeys<4> kOffsetKeys = {JsonNode::kLeftKey, JsonNode::kRightKey,
                                          JsonNode::kTopKey, JsonNode::kBottomKey};

template <class T>
T ComponentOf(const JsonNodePtr& node) {
  if (!node) return T();
  if constexpr (std::is_same_v<T, int>) {
    return node->AsInt();
  } else {
    return node->AsFloat();
  }
}

// The value goes into the node that is already there, so that node's kind decides what becomes of
// it: a string takes the number as text, while a bool stays as it was. A null node is skipped.
template <class T>
void SetComponent(const JsonNodePtr& node, T value) {
  if (!node) return;
  if constexpr (std::is_same_v<T, int>) {
    node->SetAsInt(value);
  } else {
    node->SetAsFloat(value);
  }
}

// Components by key from an object or by position from an array, in order (a missing one is
// read through a placeholder, which adds a 0); false for other kinds.
template <class T, size_t N>
bool ReadComponents(JsonNode& node, const ComponentKeys<N>& keys, bool arrays,
                    std::array<T, N>& values) {
  if (node.IsObject()) {
    for (size_t i = 0; i < N; ++i) values[i] = ComponentOf<T>(node.Item(keys[i]));
    return true;
  }
  // Reads with caller-chosen keys pass false for arrays, as positions say nothing about those
  // keys; the array is then neither read nor extended.
  if (arrays && node.IsArray()) {
    for (size_t i = 0; i < N; ++i) values[i] = ComponentOf<T>(node.ItemAt(static_cast<int>(i)));
    return true;
  }
  return false;
}

// Overwrites the N components and leaves further members or elements in place. Nodes that are
// neither object nor array stay unchanged, with no error.
template <class T, size_t N>
void WriteComponents(JsonNode& node, const ComponentKeys<N>& keys, const std::array<T, N>& values) {
  if (node.IsObject()) {
    node.SetInline(true);
    for (size_t i = 0; i < N; ++i) SetComponent(node.Item(keys[i]), values[i]);
  } else if (node.IsArray()) {
    node.SetInline(true);
    // Ascending order matters because a write past the end appends. Writing 1,2,3,4 into [9] sets
    // element 0, then appends the rest; going backwards, 4 and 3 would be appended as elements 1
    // and 2, and 2 would then overwrite the 4.
    for (size_t i = 0; i < N; ++i) SetComponent(node.ItemAt(static_cast<int>(i)), values[i]);
  }
}

bool Missing(const JsonNodePtr& node, const char* what) {
  if (node) return false;
  engine::Log::Error(std::string("JSON: no node to read a ") + what + " from; the default is used");
  return true;
}

}  // namespace

JsonNodePtr JsonNode::GetContainer(JsonContainerKind kind) {
  if (kind == JsonContainerKind::kArray) return std::make_shared<JsonArray>();
  return std::make_shared<JsonObject>();
}

// The layout is looked up at each call, so a later change affects new nodes and not existing ones.
// The writer returns Self(), which keeps the new container alive after the temporary pointer is
// gone.
JsonNodePtr JsonNode::From(const engine::Vector2& value) {
  return GetContainer(VectorLayout())->WriteVector2(value);
}
JsonNodePtr JsonNode::From(const engine::Vector3& value) {
  return GetContainer(VectorLayout())->WriteVector3(value);
}
JsonNodePtr JsonNode::From(const engine::Vector4& value) {
  return GetContainer(VectorLayout())->WriteVector4(value);
}
JsonNodePtr JsonNode::From(const engine::Quaternion& value) {
  return GetContainer(QuaternionLayout())->WriteQuaternion(value);
}
JsonNodePtr JsonNode::From(const engine::Rect& value) {
  return GetContainer(RectLayout())->WriteRect(value);
}
JsonNodePtr JsonNode::From(const engine::RectOffset& value) {
  return GetContainer(RectLayout())->WriteRectOffset(value);
}

engine::Vector2 JsonNode::ToVector2(const JsonNodePtr& node) {
  return Missing(node, "Vector2") ? engine::Vector2() : node->ReadVector2();
}
engine::Vector3 JsonNode::ToVector3(const JsonNodePtr& node) {
  return Missing(node, "Vector3") ? engine::Vector3() : node->ReadVector3();
}
engine::Vector4 JsonNode::ToVector4(const JsonNodePtr& node) {
  return Missing(node, "Vector4") ? engine::Vector4() : node->ReadVector4();
}
// A null node becomes the identity rotation, where the vectors and rectangles use their
// default-constructed value.
engine::Quaternion JsonNode::ToQuaternion(const JsonNodePtr& node) {
  return Missing(node, "Quaternion") ? engine::Quaternion::Identity() : node->ReadQuaternion();
}
engine::Rect JsonNode::ToRect(const JsonNodePtr& node) {
  return Missing(node, "Rect") ? engine::Rect() : node->ReadRect();
}
// Unlike its siblings, this one takes a null node silently, without an error in the log.
engine::RectOffset JsonNode::ToRectOffset(const JsonNodePtr& node) {
  return node ? node->ReadRectOffset() : engine::RectOffset();
}

// The fallback is for nodes that are neither object nor array, such as a string. An empty object
// or array gives (0, 0) instead and holds both components afterwards.
engine::Vector2 JsonNode::ReadVector2(const engine::Vector2& fallback) {
  std::array<float, 2> v{};
  return ReadComponents(*this, kVector2Keys, true, v) ? engine::Vector2(v[0], v[1]) : fallback;
}

engine::Vector2 JsonNode::ReadVector2(std::string_view x_key, std::string_view y_key) {
  std::array<float, 2> v{};
  // The result can be ignored because v starts at zero, so an array or a plain value yields (0,
  // 0).
  ReadComponents(*this, ComponentKeys<2>{x_key, y_key}, false, v);
  return engine::Vector2(v[0], v[1]);
}

engine::Vector3 JsonNode::ReadVector3(const engine::Vector3& fallback) {
  std::array<float, 3> v{};
  return ReadComponents(*this, kVector3Keys, true, v) ? engine::Vector3(v[0], v[1], v[2])
                                                      : fallback;
}

engine::Vector3 JsonNode::ReadVector3(std::string_view x_key, std::string_view y_key,
                                      std::string_view z_key) {
  std::array<float, 3> v{};
  ReadComponents(*this, ComponentKeys<3>{x_key, y_key, z_key}, false, v);
  return engine::Vector3(v[0], v[1], v[2]);
}

engine::Vector4 JsonNode::ReadVector4(const engine::Vector4& fallback) {
  std::array<float, 4> v{};
  return ReadComponents(*this, kVector4Keys, true, v) ? engine::Vector4(v[0], v[1], v[2], v[3])
                                                      : fallback;
}

engine::Quaternion JsonNode::ReadQuaternion(const engine::Quaternion& fallback) {
  std::array<float, 4> v{};
  return ReadComponents(*this, kVector4Keys, true, v) ? engine::Quaternion(v[0], v[1], v[2], v[3])
                                                      : fallback;
}

engine::Rect JsonNode::ReadRect(const engine::Rect& fallback) {
  std::array<float, 4> v{};
  return ReadComponents(*this, kRectKeys, true, v) ? engine::Rect(v[0], v[1], v[2], v[3])
                                                   : fallback;
}

engine::RectOffset JsonNode::ReadRectOffset(const engine::RectOffset& fallback) {
  std::array<int, 4> v{};
  return ReadComponents(*this, kOffsetKeys, true, v) ? engine::RectOffset(v[0], v[1], v[2], v[3])
                                                     : fallback;
}

engine::Matrix4x4 JsonNode::ReadMatrix() {
  engine::Matrix4x4 matrix = engine::Matrix4x4::Identity();
  if (IsArray()) {
    // Past the end of a short array the placeholder's 0 replaces the identity's value, so [2]
    // gives 2 followed by fifteen zeros, and the array grows to 16 elements.
    for (int i = 0; i < 16; ++i) matrix[i] = ComponentOf<float>(ItemAt(i));
  }
  return matrix;
}

JsonNodePtr JsonNode::WriteVector2(const engine::Vector2& value, std::string_view x_key,
                                   std::string_view y_key) {
  WriteComponents(*this, ComponentKeys<2>{x_key, y_key}, std::array<float, 2>{value.x, value.y});
  return Self();
}

JsonNodePtr JsonNode::WriteVector3(const engine::Vector3& value, std::string_view x_key,
                                   std::string_view y_key, std::string_view z_key) {
  WriteComponents(*this, ComponentKeys<3>{x_key, y_key, z_key},
                  std::array<float, 3>{value.x, value.y, value.z});
  return Self();
}

JsonNodePtr JsonNode::WriteVector4(const engine::Vector4& value) {
  WriteComponents(*this, kVector4Keys, std::array<float, 4>{value.x, value.y, value.z, value.w});
  return Self();
}

JsonNodePtr JsonNode::WriteQuaternion(const engine::Quaternion& value) {
  WriteComponents(*this, kVector4Keys, std::array<float, 4>{value.x, value.y, value.z, value.w});
  return Self();
}

JsonNodePtr JsonNode::WriteRect(const engine::Rect& value) {
  WriteComponents(*this, kRectKeys,
                  std::array<float, 4>{value.x, value.y, value.width, value.height});
  return Self();
}

JsonNodePtr JsonNode::WriteRectOffset(const engine::RectOffset& value) {
  WriteComponents(*this, kOffsetKeys,
                  std::array<int, 4>{value.left, value.right, value.top, value.bottom});
  return Self();
}

JsonNodePtr JsonNode::WriteMatrix(const engine::Matrix4x4& value) {
  // An object or other node is left untouched, even its inline flag, and the caller still gets the
  // node back.
  if (IsArray()) {
    SetInline(true);
    for (int i = 0; i < 16; ++i) SetComponent(ItemAt(i), value[i]);
  }
  return Self();
}

}  // namespace cindral
