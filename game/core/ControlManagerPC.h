#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/TouchSampler.h"

namespace cindral {

// The desktop back-end: the left mouse button as finger 0, plus real touches through a sampler
// on systems that have one.
class ControlManagerPC : public ControlManagerBase {
 public:
  engine::Event<engine::EventArgs> TouchDetected;
  engine::Event<engine::EventArgs> MouseDetected;

  void Start() override;
  bool UsingMouse() const override { return using_mouse_; }
  static bool TouchScreenSeen() { return touch_screen_seen_; }

  TouchSampler* Sampler() const { return sampler_.get(); }
  // Tests and tools may install a sampler whatever the system.
  void SetSampler(std::unique_ptr<TouchSampler> sampler) { sampler_ = std::move(sampler); }

  static void RegisterType(engine::TypeBuilder<ControlManagerPC>& t);

 protected:
  void PollInput() override;

 private:
  std::unique_ptr<TouchSampler> sampler_;
  Vector3 last_mouse_position_;
  bool using_mouse_ = true;
  static inline bool touch_screen_seen_ = false;
};

}  // namespace cindral
