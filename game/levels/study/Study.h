#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/study/STU_Aeolipile.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/StudyData.h"

namespace cindral::levels {

// The study's root graph. It nests the desk, the train and the aeolipile and drives them; its
// own part is the end of the study: the pickup's message dismissed disables the pickup, holds
// the steam machine at full pressure, hides the HUD, unlocks the study, switches the eyepiece
// off with its sound and plays the closing cutscene; the cutscene over, the closing event is
// sent and the area is left. A nested graph's external output, were it raised, writes a line.
class Study : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/Study";
  static constexpr const char* kFriendlyName = "STU_Desk_PullOutPanel_FoldDown";
  // Level data. The machine is the aeolipile's piston: the study has one steam machine.
  static constexpr const char* kMachine = "STU_SteamPiston";
  static constexpr const char* kCutscene = "STU_CutsceneStudyEnd";
  static constexpr const char* kEndFace = "STU_FaceStudyEnd";
  static constexpr const char* kController = kStudyController;
  static constexpr const char* kClosingEvent = kStudyClosingEvent;
  // Labels of the nested graphs.
  static constexpr const char* kDeskLabel = "G001";
  static constexpr const char* kTrainLabel = "G002";
  static constexpr const char* kAeolipileLabel = "G003";

  Study();

  STU_Desk& Desk() { return desk_; }
  STU_Train& Train() { return train_; }
  STU_Aeolipile& Aeolipile() { return aeolipile_; }

  static void RegisterType(engine::TypeBuilder<Study>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  STU_Desk desk_;
  STU_Train train_;
  STU_Aeolipile aeolipile_;
};

// Drives the study graph. It exposes nothing of its own; the level's state saver beside it keeps
// the nested graphs' exposed flags.
class StudyComponent : public engine::GraphComponent {
 public:
  StudyComponent();

  // Null after a runtime version mismatch.
  Study* Graph() const { return LogicAs<Study>(); }

  static void RegisterType(engine::TypeBuilder<StudyComponent>& t) {
    t.Base<engine::GraphComponent>().Description(Study::kMenuPath);
  }
};

}  // namespace cindral::levels
