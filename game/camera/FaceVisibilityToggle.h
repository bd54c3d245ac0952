#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

class CindralController;
class Face;
class VisibilityController;

// Shows or hides its object, after a delay, by whether the current face is one of its faces.
// Enabled only while a countdown runs (and for its first frame, when it subscribes to the
// controller's face notifications).
class FaceVisibilityToggle : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetFaces(std::vector<engine::Ref<Face>> faces) { faces_ = std::move(faces); }
  void SetVisibleOnListedFaces(bool visible) { visible_on_listed_faces_ = visible; }
  void SetDelays(float show, float hide) {
    show_delay_ = show;
    hide_delay_ = hide;
  }
  void SetReactWhenFaceChanging(bool react) { react_when_face_changing_ = react; }
  float Countdown() const { return countdown_; }

  static void RegisterType(engine::TypeBuilder<FaceVisibilityToggle>& t);

 private:
  void Evaluate(const Face* face);
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);
  void OnFaceChanging(engine::Object* sender, const FaceChangingEventArgs& args);
  void Unsubscribe();

  std::vector<engine::Ref<Face>> faces_;
  bool visible_on_listed_faces_ = true;
  float show_delay_ = 0.0f;
  float hide_delay_ = 0.0f;
  bool react_when_face_changing_ = false;
  engine::Ref<VisibilityController> visibility_;
  float countdown_ = -1.0f;
  engine::Ref<CindralController> controller_;
};

}  // namespace cindral
