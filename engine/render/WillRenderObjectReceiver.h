#pragma once

namespace engine {

// Implemented by behaviours told, once for each camera that draws their object, that it is
// about to be drawn (Camera::Current() is that camera).
class WillRenderObjectReceiver {
 public:
  virtual ~WillRenderObjectReceiver() = default;
  virtual void OnWillRenderObject() = 0;
};

}  // namespace engine
