#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Switches a group of effect objects on and off together with the audio event sources on them,
// and remembers the last state. The engine has no particle systems yet: the group's objects are
// activated and deactivated; playing and clearing particles comes with the mechanisms issue.
class ObjectGroupToggle : public SaveableBehaviour {
 public:
  // clear_on_stop: live particles are removed as well when switching off (no particles yet).
  void SetActive(bool active, bool clear_on_stop);
  void ActivateAll() { SetActive(true, true); }
  void DeactivateAll() { SetActive(false, false); }
  bool IsPlaying() const { return is_playing_; }

  void SetObjects(std::vector<engine::Ref<engine::GameObject>> objects) {
    objects_ = std::move(objects);
  }

  static void RegisterType(engine::TypeBuilder<ObjectGroupToggle>& t);

 private:
  std::vector<engine::Ref<engine::GameObject>> objects_;
  bool is_playing_ = false;
};

}  // namespace cindral
