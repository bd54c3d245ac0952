#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/SavedState.h"

namespace cindral {

// The captured state of one scene: one record per captured component, in capture order.
class SceneSaveState {
 public:
  static constexpr int kCurrentVersion = 1;

  // Format version of the record, passed to every LoadState.
  int version = kCurrentVersion;
  std::string scene_name;
  std::vector<std::unique_ptr<SavedState>> states;

  // The scene's own XML document (UTF-8, with declaration, no indentation).
  std::string ToXml() const;
  // Null (with the reason in error) for a document that is not a scene state.
  static std::unique_ptr<SceneSaveState> FromXml(std::string_view xml, std::string* error);
  // True when FromXml would give a state; reads no record and logs nothing.
  static bool IsReadable(std::string_view xml, std::string* error);
};

}  // namespace cindral
