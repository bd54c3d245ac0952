/*
 * Declares a saveable component that keeps a skinned mesh's blend-shape weights across saves,
 * matched by shape index.
 */
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Saves and restores every blend-shape weight of a skinned mesh.
class BlendShapeSaver : public SaveableBehaviour {
 public:
  void Awake() override;

  void SetSkinnedRenderer(engine::SkinnedMeshRenderer* renderer) { renderer_ = renderer; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<BlendShapeSaver>& t);

 private:
  int ShapeCount() const;

  // Set through SetSkinnedRenderer or the registered field; Awake searches its own object only if
  // this is still empty.
  engine::Ref<engine::SkinnedMeshRenderer> renderer_;
};

}  // namespace cindral
