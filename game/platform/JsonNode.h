#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectOffset.h"
#include "game/platform/JsonNodeKind.h"

namespace cindral {

class JsonNode;
class JsonArray;
class JsonObject;
class JsonBinaryWriter;
using JsonNodePtr = std::shared_ptr<JsonNode>;

// What reading a document (text, binary, Base64, a file) gives: a node (no node for input that
// holds no container), or an error and the byte offset of the input where it was found.
struct JsonReadResult {
  JsonNodePtr node;
  std::string error;
  size_t offset = 0;
  bool Ok() const { return error.empty(); }
};

// A node of a JSON document. Every kind answers every operation, so a document can be walked
// or built without testing kinds first: a read past the end of an array or of a missing key of
// an object gives a placeholder, and a write through the placeholder adds the node there. Texts
// are UTF-8. Nodes are held by shared pointers (reads that give a placeholder need the node's
// own pointer); one document is used by one thread at a time.
class JsonNode : public std::enable_shared_from_this<JsonNode> {
 public:
  // Containers nest at most this deep in the text and binary readers and writers, so no input
  // and no document can run the stack out.
  static constexpr int kMaxDepth = 512;

  // Keys of the object form of the engine values.
  static constexpr std::string_view kXKey = "x";
  static constexpr std::string_view kYKey = "y";
  static constexpr std::string_view kZKey = "z";
  static constexpr std::string_view kWKey = "w";
  static constexpr std::string_view kWidthKey = "width";
  static constexpr std::string_view kHeightKey = "height";
  static constexpr std::string_view kLeftKey = "left";
  static constexpr std::string_view kRightKey = "right";
  static constexpr std::string_view kTopKey = "top";
  static constexpr std::string_view kBottomKey = "bottom";

  // Walks the members of an array or an object by position, so changing the container while
  // walking it never reads a freed entry (an added member is seen, a removed one may make the
  // walk skip one). Other kinds give an enumerator that is not valid.
  class Enumerator {
   public:
    Enumerator() = default;
    explicit Enumerator(JsonNodePtr container) : container_(std::move(container)) {}
    bool IsValid() const { return container_ != nullptr; }
    bool MoveNext();
    // The key (empty for an array element) and the node; no node before the first MoveNext,
    // after the last, and for an enumerator that is not valid.
    std::pair<std::string, JsonNodePtr> Current() const;

   private:
    JsonNodePtr container_;
    int index_ = -1;
  };

  JsonNode() = default;
  JsonNode(const JsonNode&) = delete;
  JsonNode& operator=(const JsonNode&) = delete;
  virtual ~JsonNode() = default;

  virtual JsonNodeKind Kind() const = 0;

  virtual JsonNodePtr ItemAt(int position);
  virtual void SetItemAt(int position, JsonNodePtr node);
  virtual JsonNodePtr Item(std::string_view key);
  virtual void SetItem(std::string_view key, JsonNodePtr node);
  virtual std::string Value() const;
  virtual void SetValue(std::string_view text);
  virtual int Count() const { return 0; }
  virtual bool IsNumber() const { return false; }
  virtual bool IsString() const { return false; }
  virtual bool IsBool() const { return false; }
  virtual bool IsNull() const { return false; }
  virtual bool IsArray() const { return false; }
  virtual bool IsObject() const { return false; }
  // Inline containers are written compactly, whatever the layout around them.
  virtual bool Inline() const { return false; }
  virtual void SetInline(bool) {}
  virtual void Add(std::string_view key, JsonNodePtr node);
  virtual void Add(JsonNodePtr node);
  virtual JsonNodePtr Remove(std::string_view key);
  virtual JsonNodePtr RemoveAt(int position);
  virtual JsonNodePtr Remove(const JsonNodePtr& node);
  // The direct children in order (a copy: the container may change while it is walked).
  virtual std::vector<JsonNodePtr> Children() const { return {}; }
  // Every node below this one, depth first, each before its own children (down to kMaxDepth
  // levels, so a container added to itself cannot loop).
  std::vector<JsonNodePtr> Descendants() const;
  virtual Enumerator GetEnumerator() { return Enumerator(); }
  std::vector<std::string> Keys();
  std::vector<JsonNodePtr> Values();
  std::vector<std::pair<std::string, JsonNodePtr>> Pairs();

  // Conversions. The base reads and writes the node's text; numbers are invariant (a point,
  // never the device's separator). To an int: truncated toward zero and saturated, NaN is 0.
  virtual double AsDouble();
  virtual void SetAsDouble(double value);
  virtual int AsInt();
  virtual void SetAsInt(int value);
  virtual float AsFloat();
  virtual void SetAsFloat(float value);
  virtual bool AsBool();
  virtual void SetAsBool(bool value);
  virtual std::shared_ptr<JsonArray> AsArray();
  virtual std::shared_ptr<JsonObject> AsObject();

  // The kind's own equality (the base: the same node only) with another node or a plain value.
  virtual bool Equals(const JsonNodePtr& other) const { return other.get() == this; }
  virtual bool EqualsText(std::string_view) const { return false; }
  virtual bool EqualsNumber(double) const { return false; }
  virtual bool EqualsBool(bool) const { return false; }

  // No node, a null node or a placeholder.
  static bool IsNullLike(const JsonNode* node);
  static bool IsNullLike(const JsonNodePtr& node) { return IsNullLike(node.get()); }
  // The document's equality: the same node, or both null-like, or a's own equality with b.
  static bool Equal(const JsonNodePtr& a, const JsonNodePtr& b);
  static bool Equal(const JsonNodePtr& a, std::string_view text);
  static bool Equal(const JsonNodePtr& a, const char* text) {
    return Equal(a, std::string_view(text));
  }
  static bool Equal(const JsonNodePtr& a, bool value);
  template <class T>
  requires(std::is_arithmetic_v<T> &&
           !std::is_same_v<T, bool>) static bool Equal(const JsonNodePtr& a, T value) {
    return !IsNullLike(a) && a->EqualsNumber(static_cast<double>(value));
  }

  // Text form. ToString is compact; an error is logged and the text is empty when the document
  // nests deeper than kMaxDepth (or holds itself).
  std::string ToString() const;
  std::string ToIndentedString(int step) const;
  // Appends the node's text; false (builder as it was) when it nests too deep.
  bool WriteText(std::string& builder, int indent, int step, JsonTextLayout layout) const;
  // The escaped form of a text, without the surrounding quotation marks.
  static std::string Escape(std::string_view text);
  static void AppendEscaped(std::string& builder, std::string_view text);
  // Tolerant: unquoted keys and values, either closing bracket, trailing commas. The node is
  // the last container closed or still open.
  static JsonReadResult Parse(std::string_view text);

  // Binary form: a kind tag per node, counts, length-prefixed texts, raw doubles. False with the
  // reason in `error` when the document nests too deep or the output cannot be written.
  bool WriteBinary(JsonBinaryWriter& writer, std::string* error = nullptr) const;
  static JsonReadResult ReadBinary(std::string_view bytes);
  bool SaveToStream(std::ostream& stream, std::string* error = nullptr) const;
  // Creates the folder; the file is replaced whole (never half written).
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
  bool SaveToBase64(std::string& text, std::string* error = nullptr) const;
  static JsonReadResult LoadFromStream(std::istream& stream);
  static JsonReadResult LoadFromFile(const std::string& path);
  static JsonReadResult LoadFromBase64(std::string_view text);
  // The compressed form is not available: these always fail.
  bool SaveToCompressedStream(std::ostream& stream, std::string* error = nullptr) const;
  bool SaveToCompressedFile(const std::string& path, std::string* error = nullptr) const;
  bool SaveToCompressedBase64(std::string& text, std::string* error = nullptr) const;
  static JsonReadResult LoadFromCompressedStream(std::istream& stream);
  static JsonReadResult LoadFromCompressedFile(const std::string& path);
  static JsonReadResult LoadFromCompressedBase64(std::string_view text);

  // Process-wide settings. AsciiOnly: the writer escapes every character above U+007F too.
  static bool AsciiOnly();
  static void SetAsciiOnly(bool ascii_only);
  static JsonContainerKind VectorLayout();
  static void SetVectorLayout(JsonContainerKind kind);
  static JsonContainerKind QuaternionLayout();
  static void SetQuaternionLayout(JsonContainerKind kind);
  static JsonContainerKind RectLayout();
  static void SetRectLayout(JsonContainerKind kind);

  // Plain values to nodes and back (null-like nodes give no text, 0 and false).
  static JsonNodePtr From(std::string_view text);
  static JsonNodePtr From(const char* text) { return From(std::string_view(text)); }
  static JsonNodePtr From(double value);
  static JsonNodePtr From(float value);
  static JsonNodePtr From(int value);
  static JsonNodePtr From(bool value);
  static std::optional<std::string> ToText(const JsonNodePtr& node);
  static double ToDouble(const JsonNodePtr& node);
  static float ToFloat(const JsonNodePtr& node);
  static int ToInt(const JsonNodePtr& node);
  static bool ToBool(const JsonNodePtr& node);

  // Engine values, as an array of numbers or an object of components by the layout settings.
  static JsonNodePtr GetContainer(JsonContainerKind kind);
  static JsonNodePtr From(const engine::Vector2& value);
  static JsonNodePtr From(const engine::Vector3& value);
  static JsonNodePtr From(const engine::Vector4& value);
  static JsonNodePtr From(const engine::Quaternion& value);
  static JsonNodePtr From(const engine::Rect& value);
  static JsonNodePtr From(const engine::RectOffset& value);
  static engine::Vector2 ToVector2(const JsonNodePtr& node);
  static engine::Vector3 ToVector3(const JsonNodePtr& node);
  static engine::Vector4 ToVector4(const JsonNodePtr& node);
  static engine::Quaternion ToQuaternion(const JsonNodePtr& node);
  static engine::Rect ToRect(const JsonNodePtr& node);
  static engine::RectOffset ToRectOffset(const JsonNodePtr& node);

  // Reading a missing component goes through a placeholder, so it adds a 0 to the container.
  engine::Vector2 ReadVector2(const engine::Vector2& fallback = engine::Vector2());
  engine::Vector2 ReadVector2(std::string_view x_key, std::string_view y_key);
  engine::Vector3 ReadVector3(const engine::Vector3& fallback = engine::Vector3());
  engine::Vector3 ReadVector3(std::string_view x_key, std::string_view y_key,
                              std::string_view z_key);
  engine::Vector4 ReadVector4(const engine::Vector4& fallback = engine::Vector4());
  engine::Quaternion ReadQuaternion(
      const engine::Quaternion& fallback = engine::Quaternion::Identity());
  engine::Rect ReadRect(const engine::Rect& fallback = engine::Rect());
  engine::RectOffset ReadRectOffset(const engine::RectOffset& fallback = engine::RectOffset());
  engine::Matrix4x4 ReadMatrix();
  // Each sets the container inline and gives back this node; other kinds are left alone.
  JsonNodePtr WriteVector2(const engine::Vector2& value, std::string_view x_key = kXKey,
                           std::string_view y_key = kYKey);
  JsonNodePtr WriteVector3(const engine::Vector3& value, std::string_view x_key = kXKey,
                           std::string_view y_key = kYKey, std::string_view z_key = kZKey);
  JsonNodePtr WriteVector4(const engine::Vector4& value);
  JsonNodePtr WriteQuaternion(const engine::Quaternion& value);
  JsonNodePtr WriteRect(const engine::Rect& value);
  JsonNodePtr WriteRectOffset(const engine::RectOffset& value);
  // Arrays only.
  JsonNodePtr WriteMatrix(const engine::Matrix4x4& value);

 protected:
  // What each kind writes; `depth` is this node's nesting, 1 at the top.
  virtual bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                           int depth) const = 0;
  virtual bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const = 0;
  static bool WriteChildText(const JsonNode& child, std::string& builder, int indent, int step,
                             JsonTextLayout layout, int depth) {
    return child.WriteTextAt(builder, indent, step, layout, depth);
  }
  static bool WriteChildBinary(const JsonNode& child, JsonBinaryWriter& writer, int depth) {
    return child.WriteBinaryAt(writer, depth);
  }

  // This node's own shared pointer; none when it is not held by one.
  JsonNodePtr Self() { return weak_from_this().lock(); }
  // What containers store for a null-like node: the null node.
  static JsonNodePtr StoredForm(JsonNodePtr node);
  // Containers let go of their children through this: by the children's own destructors near
  // the top of a tree, in a loop below kNestedRelease levels, so that no tree, however deep,
  // runs the stack out when it goes.
  template <class Clear>
  void ReleaseChildren(Clear&& clear) {
    int& depth = ReleaseDepth();
    if (depth < kNestedRelease) {
      ++depth;
      clear();
      --depth;
      return;
    }
    std::vector<JsonNodePtr> nodes;
    TakeChildren(nodes);
    ReleaseDeep(nodes);
  }
  // Moves the children out.
  virtual void TakeChildren(std::vector<JsonNodePtr>& into) { (void)into; }

 private:
  static constexpr int kNestedRelease = 64;
  static int& ReleaseDepth();
  static void ReleaseDeep(std::vector<JsonNodePtr>& nodes);
};

}  // namespace cindral
