#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/mechanisms/driven/CogTrain.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Turns its object the short way between preset angles about an axis, engaging the cog train of
// the position it rests at, with its audio source playing while it turns and a clip on arrival.
// Enabled only while it turns; the position survives a save.
class RotationWithAudio : public SaveableBehaviour {
 public:
  struct Position {
    float angle = 0.0f;
    CogTrain cog_train;

    static void RegisterStruct(engine::StructBuilder<Position>& b);
  };

  void Start() override;
  void Update() override;

  // Leaves the current position (its train disengaged) and turns to the position; an index
  // outside the positions is refused with an error.
  void MoveToPosition(int index);
  int CurrentPosition() const { return current_position_; }
  float CurrentAngle() const { return current_angle_; }
  bool IsMoving() const { return Enabled(); }

  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetPositions(std::vector<Position> positions) { positions_ = std::move(positions); }
  void SetSpeed(float degrees_per_second) { speed_ = degrees_per_second; }
  void SetArrivalClip(engine::AudioClip* clip) { arrival_clip_ = clip; }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<RotationWithAudio>& t);

 private:
  bool HasPosition(int index) const;
  void Pose();
  void Arrive();
  void SettleOnCurrentPosition();

  engine::Vector3 axis_ = engine::Vector3::Forward();
  std::vector<Position> positions_;
  float speed_ = 180.0f;
  engine::Ref<engine::AudioClip> arrival_clip_;

  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
  int current_position_ = 0;
  float current_angle_ = 0.0f;
  engine::Ref<engine::AudioSource> source_;
  bool restore_pending_ = false;
};

}  // namespace cindral
