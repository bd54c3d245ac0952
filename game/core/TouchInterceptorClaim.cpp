/*
 * Puts an interceptor on the current input manager and remembers that manager and its generation
 * number, which Release and IsCurrent compare to tell whether the interceptor is still this
 * claim's.
 */
#include "game/core/TouchInterceptorClaim.h"

#include <utility>

namespace cindral {

bool TouchInterceptorClaim::Install(ControlManagerBase::Interceptor interceptor) {
  ControlManagerBase* input = ControlManagerBase::Instance();
  if (input == nullptr) {
    Release();
    return false;
  }
  // A claim held on an earlier manager lets go of it first.
  if (input_.Get() != input) Release();
  input->SetTouchInterceptor(std::move(interceptor));
  input_ = input;
  // Read after the install, so that the number belongs to this interceptor and not to the one it
  // replaced.
  generation_ = input->InterceptorGeneration();
  return true;
}

void TouchInterceptorClaim::Release() {
  ControlManagerBase* input = input_.Get();
  // Forgotten first, so a second Release, such as the destructor's, finds no manager and does
  // nothing.
  input_.Reset();
  if (input != nullptr && input->HasInterceptor() && input->InterceptorGeneration() == generation_)
    input->ClearTouchInterceptor();
}

bool TouchInterceptorClaim::IsCurrent() const {
  ControlManagerBase* input = input_.Get();
  return input != nullptr && input->HasInterceptor() &&
         input->InterceptorGeneration() == generation_;
}

bool TouchInterceptorClaim::AnyInstalled() {
  ControlManagerBase* input = ControlManagerBase::Instance();
  return input != nullptr && input->HasInterceptor();
}

}  // namespace cindral
