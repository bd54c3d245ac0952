#pragma once

#include "engine/base/Ref.h"
#include "game/core/ControlManagerBase.h"

namespace cindral {

// One owner's hold on the input manager's single touch interceptor. Releasing clears the
// interceptor only while it is still the one this claim installed, so an owner that goes away
// never removes a later owner's interceptor.
class TouchInterceptorClaim {
 public:
  TouchInterceptorClaim() = default;
  ~TouchInterceptorClaim() { Release(); }
  TouchInterceptorClaim(const TouchInterceptorClaim&) = delete;
  TouchInterceptorClaim& operator=(const TouchInterceptorClaim&) = delete;

  // Installs on the current input manager, replacing whatever interceptor it had; false (with
  // nothing installed) when there is no input manager.
  bool Install(ControlManagerBase::Interceptor interceptor);
  void Release();
  // Installed by this claim and not replaced since.
  bool IsCurrent() const;
  // The current input manager has an interceptor, whoever installed it.
  static bool AnyInstalled();

 private:
  engine::Ref<ControlManagerBase> input_;
  int generation_ = 0;
};

}  // namespace cindral
