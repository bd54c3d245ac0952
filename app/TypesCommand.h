#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cindral::app {

struct TypesOptions {
  std::string out_file;  // empty: standard output
};

// A registered type's header and what it is for: the first sentence of the comment that leads
// its class there, copied by tools/type_purposes.py into app/TypePurposes.inc.
struct TypePurpose {
  const char* type;
  const char* header;
  const char* purpose;
};

// `cindral types`: the reference of every component type a scene file may name, with its
// purpose, its fields, their kinds and defaults, generated from the type registry as the player
// fills it (docs/COMPONENTS.md is its output; a test keeps the file current).
class TypesCommand {
 public:
  static constexpr int kWritten = 0;
  static constexpr int kUnwritable = 2;
  // Where the reference lives in the source tree.
  static constexpr const char* kReferenceFile = "docs/COMPONENTS.md";

  static int Run(const TypesOptions& options);
  // The reference as Markdown.
  static std::string Reference();

  // Every type tools/type_purposes.py found registered, sorted by name.
  static std::span<const TypePurpose> Purposes();
  // The entry of the named type, or null.
  static const TypePurpose* FindPurpose(std::string_view type);
};

}  // namespace cindral::app
