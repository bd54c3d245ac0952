#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/nodes/CrossSceneLink.h"

namespace cindral {

// Shares the pose of a legacy animation (playing flag, clip, normalised time) with the copies
// of its object in other scenes through the blackboard. Each frame it follows the stored pose,
// leads with its own, or both (follow first).
class LinkedAnimation : public CrossSceneLink {
 public:
  // The blackboard variable names.
  static constexpr const char* kIsPlayingKey = "IsPlaying";
  static constexpr const char* kClipNameKey = "ClipName";
  static constexpr const char* kNormalizedTimeKey = "NormalizedTime";

  enum Position { kKeep = 0, kStart = 1, kMiddle = 2, kEnd = 3 };

  void Awake() override;
  void Update() override;

  void WriteToBlackboard() override;
  void ReadFromBlackboard() override;
  void Push() { WriteToBlackboard(); }
  void Pull() { ReadFromBlackboard(); }

  // Poses the clip at the time without playing it; then pushes when asked.
  void Sample(bool push);
  // Keep, the start, the middle or 0.01 s before the end; then the lead flag is stored.
  void SetPosition(bool lead, int position);
  // Writes the playing flag only.
  void SetPlaying(bool playing);

  const std::string& ClipName() const { return clip_name_; }
  float Time() const { return time_; }
  bool Follows() const { return follow_; }
  bool Leads() const { return lead_; }
  void SetFollow(bool follow) { follow_ = follow; }
  void SetLead(bool lead) { lead_ = lead; }

  static void RegisterType(engine::TypeBuilder<LinkedAnimation>& t);

 private:
  engine::AnimationState* State();
  float ClipLength();

  bool follow_ = false;
  bool lead_ = false;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  float time_ = 0.0f;
};

}  // namespace cindral
