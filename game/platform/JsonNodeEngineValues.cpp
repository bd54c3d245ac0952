// JsonNode: engine vectors, rotations, rectangles and matrices as arrays or objects of numbers.
#include "engine/base/Log.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonNode.h"
#include "game/platform/JsonObject.h"

namespace cindral {
namespace {

float FloatOf(const JsonNodePtr& node) { return node ? node->AsFloat() : 0.0f; }
int IntOf(const JsonNodePtr& node) { return node ? node->AsInt() : 0; }

void SetFloat(const JsonNodePtr& node, float value) {
  if (node) node->SetAsFloat(value);
}
void SetInt(const JsonNodePtr& node, int value) {
  if (node) node->SetAsInt(value);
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
engine::Quaternion JsonNode::ToQuaternion(const JsonNodePtr& node) {
  return Missing(node, "Quaternion") ? engine::Quaternion::Identity() : node->ReadQuaternion();
}
engine::Rect JsonNode::ToRect(const JsonNodePtr& node) {
  return Missing(node, "Rect") ? engine::Rect() : node->ReadRect();
}
engine::RectOffset JsonNode::ToRectOffset(const JsonNodePtr& node) {
  return node ? node->ReadRectOffset() : engine::RectOffset();
}

engine::Vector2 JsonNode::ReadVector2(const engine::Vector2& fallback) {
  if (IsObject()) return {FloatOf(Item(kXKey)), FloatOf(Item(kYKey))};
  if (IsArray()) return {FloatOf(ItemAt(0)), FloatOf(ItemAt(1))};
  return fallback;
}

engine::Vector2 JsonNode::ReadVector2(std::string_view x_key, std::string_view y_key) {
  if (IsObject()) return {FloatOf(Item(x_key)), FloatOf(Item(y_key))};
  return engine::Vector2();
}

engine::Vector3 JsonNode::ReadVector3(const engine::Vector3& fallback) {
  if (IsObject()) return {FloatOf(Item(kXKey)), FloatOf(Item(kYKey)), FloatOf(Item(kZKey))};
  if (IsArray()) return {FloatOf(ItemAt(0)), FloatOf(ItemAt(1)), FloatOf(ItemAt(2))};
  return fallback;
}

engine::Vector3 JsonNode::ReadVector3(std::string_view x_key, std::string_view y_key,
                                      std::string_view z_key) {
  if (IsObject()) return {FloatOf(Item(x_key)), FloatOf(Item(y_key)), FloatOf(Item(z_key))};
  return engine::Vector3();
}

engine::Vector4 JsonNode::ReadVector4(const engine::Vector4& fallback) {
  if (IsObject()) {
    return {FloatOf(Item(kXKey)), FloatOf(Item(kYKey)), FloatOf(Item(kZKey)), FloatOf(Item(kWKey))};
  }
  if (IsArray())
    return {FloatOf(ItemAt(0)), FloatOf(ItemAt(1)), FloatOf(ItemAt(2)), FloatOf(ItemAt(3))};
  return fallback;
}

engine::Quaternion JsonNode::ReadQuaternion(const engine::Quaternion& fallback) {
  if (IsObject()) {
    return {FloatOf(Item(kXKey)), FloatOf(Item(kYKey)), FloatOf(Item(kZKey)), FloatOf(Item(kWKey))};
  }
  if (IsArray())
    return {FloatOf(ItemAt(0)), FloatOf(ItemAt(1)), FloatOf(ItemAt(2)), FloatOf(ItemAt(3))};
  return fallback;
}

engine::Rect JsonNode::ReadRect(const engine::Rect& fallback) {
  if (IsObject()) {
    return {FloatOf(Item(kXKey)), FloatOf(Item(kYKey)), FloatOf(Item(kWidthKey)),
            FloatOf(Item(kHeightKey))};
  }
  if (IsArray())
    return {FloatOf(ItemAt(0)), FloatOf(ItemAt(1)), FloatOf(ItemAt(2)), FloatOf(ItemAt(3))};
  return fallback;
}

engine::RectOffset JsonNode::ReadRectOffset(const engine::RectOffset& fallback) {
  if (IsObject()) {
    return {IntOf(Item(kLeftKey)), IntOf(Item(kRightKey)), IntOf(Item(kTopKey)),
            IntOf(Item(kBottomKey))};
  }
  if (IsArray()) return {IntOf(ItemAt(0)), IntOf(ItemAt(1)), IntOf(ItemAt(2)), IntOf(ItemAt(3))};
  return fallback;
}

engine::Matrix4x4 JsonNode::ReadMatrix() {
  engine::Matrix4x4 matrix = engine::Matrix4x4::Identity();
  if (IsArray()) {
    for (int i = 0; i < 16; ++i) matrix[i] = FloatOf(ItemAt(i));
  }
  return matrix;
}

JsonNodePtr JsonNode::WriteVector2(const engine::Vector2& value, std::string_view x_key,
                                   std::string_view y_key) {
  if (IsObject()) {
    SetInline(true);
    SetFloat(Item(x_key), value.x);
    SetFloat(Item(y_key), value.y);
  } else if (IsArray()) {
    SetInline(true);
    SetFloat(ItemAt(0), value.x);
    SetFloat(ItemAt(1), value.y);
  }
  return Self();
}

JsonNodePtr JsonNode::WriteVector3(const engine::Vector3& value, std::string_view x_key,
                                   std::string_view y_key, std::string_view z_key) {
  if (IsObject()) {
    SetInline(true);
    SetFloat(Item(x_key), value.x);
    SetFloat(Item(y_key), value.y);
    SetFloat(Item(z_key), value.z);
  } else if (IsArray()) {
    SetInline(true);
    SetFloat(ItemAt(0), value.x);
    SetFloat(ItemAt(1), value.y);
    SetFloat(ItemAt(2), value.z);
  }
  return Self();
}

JsonNodePtr JsonNode::WriteVector4(const engine::Vector4& value) {
  if (IsObject()) {
    SetInline(true);
    SetFloat(Item(kXKey), value.x);
    SetFloat(Item(kYKey), value.y);
    SetFloat(Item(kZKey), value.z);
    SetFloat(Item(kWKey), value.w);
  } else if (IsArray()) {
    SetInline(true);
    for (int i = 0; i < 4; ++i) SetFloat(ItemAt(i), value[i]);
  }
  return Self();
}

JsonNodePtr JsonNode::WriteQuaternion(const engine::Quaternion& value) {
  if (IsObject()) {
    SetInline(true);
    SetFloat(Item(kXKey), value.x);
    SetFloat(Item(kYKey), value.y);
    SetFloat(Item(kZKey), value.z);
    SetFloat(Item(kWKey), value.w);
  } else if (IsArray()) {
    SetInline(true);
    for (int i = 0; i < 4; ++i) SetFloat(ItemAt(i), value[i]);
  }
  return Self();
}

JsonNodePtr JsonNode::WriteRect(const engine::Rect& value) {
  if (IsObject()) {
    SetInline(true);
    SetFloat(Item(kXKey), value.x);
    SetFloat(Item(kYKey), value.y);
    SetFloat(Item(kWidthKey), value.width);
    SetFloat(Item(kHeightKey), value.height);
  } else if (IsArray()) {
    SetInline(true);
    SetFloat(ItemAt(0), value.x);
    SetFloat(ItemAt(1), value.y);
    SetFloat(ItemAt(2), value.width);
    SetFloat(ItemAt(3), value.height);
  }
  return Self();
}

JsonNodePtr JsonNode::WriteRectOffset(const engine::RectOffset& value) {
  if (IsObject()) {
    SetInline(true);
    SetInt(Item(kLeftKey), value.left);
    SetInt(Item(kRightKey), value.right);
    SetInt(Item(kTopKey), value.top);
    SetInt(Item(kBottomKey), value.bottom);
  } else if (IsArray()) {
    SetInline(true);
    SetInt(ItemAt(0), value.left);
    SetInt(ItemAt(1), value.right);
    SetInt(ItemAt(2), value.top);
    SetInt(ItemAt(3), value.bottom);
  }
  return Self();
}

JsonNodePtr JsonNode::WriteMatrix(const engine::Matrix4x4& value) {
  if (IsArray()) {
    SetInline(true);
    for (int i = 0; i < 16; ++i) SetFloat(ItemAt(i), value[i]);
  }
  return Self();
}

}  // namespace cindral
