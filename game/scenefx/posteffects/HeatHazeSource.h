#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Mesh.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Something hot: its amount goes into its mesh's vertex colours, which the haze shader reads
// as strength, and an amount of at least kRegisterThreshold puts it on the camera's heat haze.
class HeatHazeSource : public SaveableBehaviour {
 public:
  static constexpr float kRegisterThreshold = 0.01f;

  void Awake() override;
  void OnDestroy() override;

  // Below the threshold the source leaves the effect and keeps its last colours.
  void SetAmount(float amount);
  float Amount() const { return amount_; }
  engine::Mesh* GetMesh() const { return mesh_.Get(); }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<HeatHazeSource>& t);

 private:
  engine::Ref<engine::Mesh> mesh_;
  float amount_ = 0.0f;
  bool missing_mesh_logged_ = false;
};

}  // namespace cindral
