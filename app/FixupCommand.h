#pragma once

#include <string>
#include <vector>

namespace cindral::app {

struct FixupOptions {
  std::string scene_file;
  std::string prefab;                // resource path of the prefab (a one-object JSON file)
  std::vector<std::string> targets;  // hierarchy paths in the scene ("/Root/Child")
  std::string reference_root;        // empty: references are repaired in the whole scene
  bool fix_references = true;
  std::string resources_dir;  // empty: "resources" beside the scene file
};

// `cindral fixup`: replaces objects of a scene file by copies of a prefab, keeping their
// components, fields, kept children and layer, repairs the references to them, and writes the
// file back atomically. The scene is built without waking, so no game code runs. When any
// replacement fails nothing is written: the file stays as it was.
class FixupCommand {
 public:
  static constexpr int kWritten = 0;
  static constexpr int kReplacementFailed = 1;  // the file is left as it was
  // The scene, the prefab or a path is unusable, or the result would lose what it holds or
  // what a reference names; the file is left as it was.
  static constexpr int kUnusable = 2;

  static int Run(const FixupOptions& options);
};

}  // namespace cindral::app
