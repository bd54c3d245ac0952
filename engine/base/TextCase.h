#pragma once

#include <string>
#include <string_view>

namespace engine {

// Upper case of UTF-8 text by the general culture rules: Latin (with Latin-1 and Extended-A),
// Greek and Cyrillic letters; anything else, malformed bytes included, is copied as it is.
std::string ToUpperUtf8(std::string_view text);

}  // namespace engine
