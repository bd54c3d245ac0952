#pragma once

#include <string>

namespace cindral::app {

struct TypesOptions {
  std::string out_file;  // empty: standard output
};

// `cindral types`: the reference of every component type a scene file may name, with its
// fields, their kinds and defaults, generated from the type registry as the player fills it
// (docs/COMPONENTS.md is its output; a test keeps the file current).
class TypesCommand {
 public:
  static constexpr int kWritten = 0;
  static constexpr int kUnwritable = 2;
  // Where the reference lives in the source tree.
  static constexpr const char* kReferenceFile = "docs/COMPONENTS.md";

  static int Run(const TypesOptions& options);
  // The reference as Markdown.
  static std::string Reference();
};

}  // namespace cindral::app
