// libFuzzer entry for the JSON readers: every input is read as text, as the binary form and as
// Base64 text. A document that reads must write, read back and write the same text again.
// Built only with -DCINDRAL_FUZZ=ON and clang (see fuzz/CMakeLists.txt); not part of the tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/platform/JsonNode.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckDocument(const cindral::JsonReadResult& result) {
  Require(result.Ok() || result.node == nullptr);
  if (!result.node) return;
  std::string once = result.node->ToString();
  cindral::JsonReadResult again = cindral::JsonNode::Parse(once);
  Require(again.Ok() && again.node != nullptr);
  Require(again.node->ToString() == once);
  std::string base64;
  Require(result.node->SaveToBase64(base64));
  cindral::JsonReadResult stored = cindral::JsonNode::LoadFromBase64(base64);
  Require(stored.Ok());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  cindral::JsonReadResult text = cindral::JsonNode::Parse(input);
  if (text.Ok()) CheckDocument(text);
  cindral::JsonReadResult binary = cindral::JsonNode::ReadBinary(input);
  Require(binary.Ok() == (binary.node != nullptr));
  if (binary.node) binary.node->ToString();
  cindral::JsonReadResult base64 = cindral::JsonNode::LoadFromBase64(input);
  Require(base64.Ok() == (base64.node != nullptr));
  return 0;
}
