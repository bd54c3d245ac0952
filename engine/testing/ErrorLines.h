#pragma once

// Error lines a test expects, counted by what they say, so that a fixture's error count can
// leave them out.
#include <string>

#include "engine/base/Log.h"

namespace engine::testing {

// The error lines naming the object (in quotes), but a graph's word at its start on an object
// the test's scene leaves out: a test that takes a component away hears the steps that meet it
// say so.
inline int ErrorLinesNaming(const LogCapture& log, const std::string& name) {
  int n = 0;
  for (const std::string& line : log.Messages(LogLevel::kError))
    if (line.find("'" + name + "'") != std::string::npos &&
        line.find(" finds no object '") == std::string::npos)
      ++n;
  return n;
}

// The error lines of steps that set an angle on an object with no rotatable item: the
// tutorial's milestone catch-up on the items this game makes tap-solved buttons.
inline int ErrorLinesFindingNoRotatable(const LogCapture& log) {
  int n = 0;
  for (const std::string& line : log.Messages(LogLevel::kError))
    if (line.find(" finds no PuzzleItemRotatable on '") != std::string::npos ||
        line.find(" finds no PuzzleItemRotateBetweenPoints on '") != std::string::npos)
      ++n;
  return n;
}

}  // namespace engine::testing
