#pragma once

#include <string_view>

#include "game/platform/JsonNode.h"

namespace cindral {

// The short way in: Json::Parse(text) is JsonNode::Parse(text).
class Json {
 public:
  Json() = delete;
  static JsonReadResult Parse(std::string_view text) { return JsonNode::Parse(text); }
};

}  // namespace cindral
