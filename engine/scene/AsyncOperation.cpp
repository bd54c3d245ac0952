/*
 * Ends an operation once, setting its result before the handlers run.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::Finish(bool failed) {
  if (done_) return;
  done_ = true;
  failed_ = failed;
  progress_ = 1.0f;
  Completed.Invoke(nullptr);
}

}  // namespace engine
