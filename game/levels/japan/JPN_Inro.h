#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The inro of the Japanese area, opened in two stages. The first puzzle solved: a blocked pause,
// the camera move and the first opening clip; when it ends the six inner pieces are made active
// and the second puzzle's hint is offered. The second puzzle solved: the examine exit is closed,
// the three sliders' touches are cancelled and, after pauses of 0.5, 0.4 and 0.4 s, their
// automove speed is set (slider 3 first); after 0.8 s more the camera move and the second clip;
// when it ends the pieces are disabled for good, the inro item gets its new state, the shelves'
// hint is offered, the exit reopens and the game saves. Un-solves do nothing; it keeps nothing.
class JPN_Inro : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_Inro";
  // Level data. The inro's object name is also its inventory item's name.
  static constexpr const char* kInro = "JPN_Inro";
  static constexpr const char* kFirstPuzzle = "InroFirstPuzzle";
  static constexpr const char* kSecondPuzzle = "InroSecondPuzzle";
  static constexpr const char* kSliders[3] = {"InroSlider1", "InroSlider2", "InroSlider3"};
  static constexpr const char* kPieces[3] = {"InroPiece4", "InroPiece5", "InroPiece6"};
  static constexpr const char* kCameraPoints[2] = {"InroCameraPoint1", "InroCameraPoint2"};
  static constexpr const char* kFirstClip = "InroOpenFirst";
  static constexpr const char* kSecondClip = "InroOpenSecond";
  static constexpr const char* kCheckpoint = "JPN_InroOpened";
  static constexpr float kSliderSpeed = 1.5f;
  static constexpr float kCameraSpeed = 0.6f;
  static constexpr float kFirstPause = 0.5f;
  // The release pauses, then the pause before the second clip.
  static constexpr float kReleasePauses[3] = {0.5f, 0.4f, 0.4f};
  static constexpr float kSecondPause = 0.8f;

  JPN_Inro();

  static void RegisterType(engine::TypeBuilder<JPN_Inro>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the JPN_Inro graph; it has no exposed variables.
class JPN_Inro_Component : public engine::GraphComponent {
 public:
  JPN_Inro_Component();

  // Null after a version mismatch.
  JPN_Inro* Graph() const { return LogicAs<JPN_Inro>(); }

  static void RegisterType(engine::TypeBuilder<JPN_Inro_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_Inro::kMenuPath);
  }
};

}  // namespace cindral::levels
