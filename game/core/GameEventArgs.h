#pragma once

#include <string>

namespace cindral {

class Face;

// Arguments of the controller's area events: the area (scene) name.
struct SubLevelEventArgs {
  std::string Name;
};

// Arguments of the cutscene events: the cutscene's name.
struct CutsceneEventArgs {
  std::string Name;
};

// The face the controller has just made current.
struct FaceEventArgs {
  Face* face = nullptr;
};

// A face change that begins: the face being left and the face it heads for.
struct FaceChangingEventArgs {
  Face* old_face = nullptr;
  Face* new_face = nullptr;
};

}  // namespace cindral
