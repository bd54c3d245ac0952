/*
 * Supplies the JSON null node: Get hands out one shared instance, or a fresh node per call while
 * sharing is off, so Equals compares kinds and not just addresses.
 */
#include "game/platform/JsonNull.h"

#include <atomic>

#include "game/platform/JsonBinaryWriter.h"

namespace cindral {
namespace {

std::atomic<bool> g_share_instance{true};

}  // namespace

std::shared_ptr<JsonNull> JsonNull::Get() {
  // Stateless, so one node may sit in any number of documents on any thread.
  static const std::shared_ptr<JsonNull> shared = std::make_shared<JsonNull>();
  return ShareInstance() ? shared : std::make_shared<JsonNull>();
}

// Relaxed order is enough because the flag guards no other data; a change affects only later Get
// calls.
bool JsonNull::ShareInstance() { return g_share_instance.load(std::memory_order_relaxed); }
void JsonNull::SetShareInstance(bool share) { g_share_instance = share; }

// An empty pointer is not equal to this node.
bool JsonNull::Equals(const JsonNodePtr& other) const {
  return other.get() == this || (other && other->Kind() == JsonNodeKind::kNull);
}

bool JsonNull::WriteTextAt(std::string& builder, int, int, JsonTextLayout, int) const {
  builder += "null";
  return true;
}

bool JsonNull::WriteBinaryAt(JsonBinaryWriter& writer, int) const {
  writer.WriteByte(static_cast<uint8_t>(JsonNodeKind::kNull));
  return true;
}

}  // namespace cindral
