#pragma once

namespace engine {

// How the editor and the asset sweep treat an object; bits as the game stores them.
enum HideFlags : int {
  kHideNone = 0,
  kHideInHierarchy = 1,
  kHideInInspector = 2,
  kDontSaveInEditor = 4,
  kNotEditable = 8,
  kDontSaveInBuild = 16,
  kDontUnloadUnusedAsset = 32,
  kDontSave = 52,        // 4 | 16 | 32
  kHideAndDontSave = 61  // 1 | 4 | 8 | 16 | 32
};

}  // namespace engine
