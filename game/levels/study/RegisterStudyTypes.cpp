/*
 * Adds the study's seven graph component types to the given registry, so that a scene file can
 * bring them in by name.
 */
#include "game/levels/study/RegisterStudyTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/study/STU_Aeolipile.h"
#include "game/levels/study/STU_Cowcatcher.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_FinalItem.h"
#include "game/levels/study/STU_PressureGauge.h"
#include "game/levels/study/Study.h"
#include "game/levels/study/STU_Train.h"

namespace cindral::levels {

void RegisterStudyTypes(engine::TypeRegistry& registry) {
  // One lookup guards all seven, so the name has to be one that this function registers itself; a
  // second call then ends here.
  if (registry.Find("STU_FinalItemComponent") != nullptr) return;
  registry.Register<STU_FinalItemComponent>("STU_FinalItemComponent");
  registry.Register<STU_CowcatcherComponent>("STU_CowcatcherComponent");
  registry.Register<STU_PressureGaugeComponent>("STU_PressureGaugeComponent");
  registry.Register<STU_DeskComponent>("STU_DeskComponent");
  registry.Register<StudyComponent>("StudyComponent");
  registry.Register<STU_AeolipileComponent>("STU_AeolipileComponent");
  registry.Register<STU_TrainComponent>("STU_TrainComponent");
}

}  // namespace cindral::levels
