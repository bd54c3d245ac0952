#pragma once

#include <string>
#include <string_view>

#include "game/platform/JsonNode.h"

namespace cindral {

// One tolerant pass over JSON text with a stack of open containers. Besides standard JSON it
// takes unquoted keys and values, white space inside unquoted tokens (1 2 reads 12), either
// closing bracket for either container, trailing commas and a second top-level container (it
// goes into the first). It fails only on a closing bracket with nothing open, quotes still open
// at the end, a bad backslash escape and nesting past JsonNode::kMaxDepth.
class JsonTextParser {
 public:
  JsonTextParser() = delete;

  static JsonReadResult Parse(std::string_view text);

  // Whether an unquoted token is a number, and its value.
  static bool IsNumber(std::string_view token, double& value);
};

}  // namespace cindral
