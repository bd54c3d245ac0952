#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Moves a skinned mesh from one blend shape to another: the chosen shape fully on (100), all
// others off. Steps cycle through no shape, shape 0 .. n - 1 and back. Runs only while a change
// is under way; the chosen shape is saved and shown at once when it starts.
class BlendShapeAnimator : public SaveableBehaviour {
 public:
  // The name reported while no shape is chosen.
  static constexpr const char* kNoShapeName = "None";

  void Awake() override;
  void Start() override;
  void Update() override;

  void AnimateToShape(const std::string& name);
  void SetShapeImmediate(const std::string& name);
  void SetIndexImmediate(int index);
  void Next();
  void Previous();
  void NextImmediate();
  void PreviousImmediate();
  std::string CurrentShapeName() const;
  // Shows the restored shape at once: the component is off after its wake, so its start may
  // be long in coming.
  void LoadState(const SavedState& state, int version) override;
  int ShapeIndex() const { return shape_index_; }

  void SetBlendRate(float rate) { blend_rate_ = rate; }
  void SetMinSpeed(float speed) { min_speed_ = speed; }
  void SetSkinnedRenderer(engine::SkinnedMeshRenderer* renderer) { renderer_ = renderer; }

  static void RegisterType(engine::TypeBuilder<BlendShapeAnimator>& t);

 private:
  int ShapeCount() const;
  int NextIndex() const;
  int PreviousIndex() const;

  float blend_rate_ = 0.1f;
  float min_speed_ = 5.0f;
  int shape_index_ = -1;
  engine::Ref<engine::SkinnedMeshRenderer> renderer_;
};

}  // namespace cindral
