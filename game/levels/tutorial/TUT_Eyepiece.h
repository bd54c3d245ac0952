#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The eyepiece lesson's graph: focusing its face makes its item usable; solving the item plays
// a clip and moves the camera to a point on the face, then shows a line, lets the player leave
// the inventory's examine view again and flashes the inventory's back button. It has no
// external sockets, no exposed variables and no shared events.
class TUT_Eyepiece : public engine::ScriptGraph {
 public:
  // Level data.
  static constexpr const char* kInventoryHost = "Inventory";
  static constexpr const char* kItem = "EyepieceLessonItem";
  static constexpr const char* kAnimated = "EyepieceLessonProp";
  static constexpr const char* kFace = "EyepieceLessonFace";
  static constexpr const char* kCameraPoint = "EyepieceLessonCamPoint";
  static constexpr const char* kClip = "EyepieceLessonOpen";
  static constexpr const char* kLine = "TUT_EYEPIECE_LOOK";

  TUT_Eyepiece();

  static void RegisterType(engine::TypeBuilder<TUT_Eyepiece>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the eyepiece lesson's graph on the lesson's object.
class TUT_EyepieceComponent : public engine::GraphComponent {
 public:
  static constexpr const char* kMenuText = "uScript/Graphs/TUT_Eyepiece";

  TUT_EyepieceComponent();

  TUT_Eyepiece* Graph() const { return LogicAs<TUT_Eyepiece>(); }

  static void RegisterType(engine::TypeBuilder<TUT_EyepieceComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

}  // namespace cindral::levels
