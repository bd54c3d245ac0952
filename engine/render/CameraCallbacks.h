#pragma once

namespace engine {

// Implemented by behaviours on a camera's object that take part in its render: before culling,
// before drawing and after drawing. Only enabled behaviours active in the hierarchy are called.
class CameraCallbacks {
 public:
  virtual ~CameraCallbacks() = default;
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
};

}  // namespace engine
