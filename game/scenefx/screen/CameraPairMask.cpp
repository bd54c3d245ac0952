/*
 * Reads one culling mask from the first camera and writes one to both. The cameras are asked for
 * on every call, so a derived class may change them between calls.
 */
#include "game/scenefx/screen/CameraPairMask.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"

namespace cindral {

int CameraPairMask::CullingMask() const {
  engine::Camera* first = FirstCamera();
  if (first == nullptr) {
    engine::Log::Error("CameraPairMask has no first camera to read the culling mask of");
    // Also a valid mask, one that selects no layers, so only the log tells the two apart.
    return 0;
  }
  return first->CullingMask();
}

void CameraPairMask::SetCullingMask(int mask) {
  engine::Camera* first = FirstCamera();
  engine::Camera* second = SecondCamera();
  if (first == nullptr || second == nullptr)
    engine::Log::Error("CameraPairMask is missing a camera; the culling mask is set on the other");
  if (first != nullptr) first->SetCullingMask(mask);
  if (second != nullptr) second->SetCullingMask(mask);
}

}  // namespace cindral
