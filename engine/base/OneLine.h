#pragma once

#include <string>
#include <string_view>

namespace engine {

// A text from outside (a name read from a file), made fit for one log line: a line break and
// every other control character is written as an escape (a backslash and "n", "t", or "x1b"),
// so that the text cannot make a line of its own that reads as the log's.
std::string OneLine(std::string_view text);

}  // namespace engine
