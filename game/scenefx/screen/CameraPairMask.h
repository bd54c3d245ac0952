#pragma once

namespace engine {
class Camera;
}

namespace cindral {

// One culling mask kept on a pair of cameras that derived classes supply.
class CameraPairMask {
 public:
  virtual ~CameraPairMask() = default;

  // The first camera's mask; 0, logged, without it.
  int CullingMask() const;
  // Sets the first camera, then the second; a missing camera is logged and skipped.
  void SetCullingMask(int mask);

 protected:
  virtual engine::Camera* FirstCamera() const = 0;
  virtual engine::Camera* SecondCamera() const = 0;
};

}  // namespace cindral
