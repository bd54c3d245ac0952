#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Makes its object jump between its rest position and one pushed along a direction of its own
// local rotation, with a one-shot sound and an event for each change. A push uses the local
// rotation at the moment of the push; a release always returns to the rest position.
class LocalOffsetToggle : public engine::Behaviour {
 public:
  engine::Event<engine::EventArgs> Pushed;
  engine::Event<engine::EventArgs> Released;

  void Awake() override;

  void Toggle();
  void Release();
  bool IsPushed() const { return is_pushed_; }

  const engine::Vector3& RestPosition() const { return rest_position_; }
  void SetOffsetDirection(const engine::Vector3& direction) { offset_direction_ = direction; }
  void SetDistance(float distance) { distance_ = distance; }
  void SetPushSound(engine::AudioClip* clip) { push_sound_ = clip; }
  void SetReleaseSound(engine::AudioClip* clip) { release_sound_ = clip; }

  static void DescribeSockets(engine::NodeAdapter<LocalOffsetToggle>& a) {
    a.Raises("Pushed", &LocalOffsetToggle::Pushed).Raises("Released", &LocalOffsetToggle::Released);
  }

  static void RegisterType(engine::TypeBuilder<LocalOffsetToggle>& t);

 private:
  engine::Vector3 offset_direction_;
  float distance_ = 0.5f;
  engine::Ref<engine::AudioClip> push_sound_;
  engine::Ref<engine::AudioClip> release_sound_;
  engine::Vector3 rest_position_;
  bool is_pushed_ = false;
};

}  // namespace cindral
