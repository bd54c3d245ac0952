#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/Face.h"
#include "game/core/GameEventArgs.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

class CameraFacingBillboard;

// Swaps a detailed object for the cheap proxy this component sits on, by face: at a listed
// face the detailed object shows and the proxy (with its billboard companion) is hidden;
// heading for or settling on any other face brings the proxy back. Both go through their
// visibility controllers under this switch's key, so other hide reasons keep working.
class FaceProxySwitch : public engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  void SetProxyShown(bool shown);
  bool ProxyShown() const { return proxy_shown_; }

  void SetDetailedObject(VisibilityController* detailed) { detailed_object_ = detailed; }
  void SetActiveFaces(std::vector<engine::Ref<Face>> faces) { active_faces_ = std::move(faces); }

  static void RegisterType(engine::TypeBuilder<FaceProxySwitch>& t);

 private:
  bool IsActiveFace(const Face* face) const;
  void OnFaceChanging(engine::Object* sender, const FaceChangingEventArgs& args);
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);

  engine::Ref<VisibilityController> detailed_object_;
  std::vector<engine::Ref<Face>> active_faces_;
  bool proxy_shown_ = false;

  engine::Ref<CameraFacingBillboard> companion_;
  engine::Ref<VisibilityController> visibility_;
  bool subscribed_ = false;
};

}  // namespace cindral
