/*
 * Registers the members of a cutscene transition under their names; the includes supply the full
 * types of the references, which the header only declares.
 */
#include "game/camera/CutsceneTransition.h"

#include "engine/cutscene/Cutscene.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/Face.h"

namespace cindral {

void CutsceneTransition::RegisterStruct(engine::StructBuilder<CutsceneTransition>& b) {
  b.Field("Target", &CutsceneTransition::target)
      .Field("Cutscene", &CutsceneTransition::cutscene)
      .Field("EndTransform", &CutsceneTransition::end_transform)
      .Field("Zones", &CutsceneTransition::zones)
      .Field("EndFace", &CutsceneTransition::end_face);
}

}  // namespace cindral
