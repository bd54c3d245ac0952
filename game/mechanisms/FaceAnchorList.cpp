/*
 * Each live candidate is scored by the dot product of its unit direction from the camera with the
 * camera's backward vector, and the highest score wins.
 */
#include "game/mechanisms/FaceAnchorList.h"

#include "engine/scene/Transform.h"
#include "game/camera/Face.h"

namespace cindral {

Face* FaceAnchorList::FindBest(const engine::Transform* camera) const {
  if (camera == nullptr) return nullptr;
  engine::Vector3 backward = -camera->Forward();
  Face* best = nullptr;
  float best_score = -1.0f;
  for (const engine::Ref<Face>& entry : candidates_) {
    Face* face = entry.Get();
    if (face == nullptr) continue;
    engine::Vector3 to_face = (face->GetTransform()->Position() - camera->Position()).Normalized();
    float score = engine::Vector3::Dot(to_face, backward);
    // The null test takes the first live face whatever its score, even -1 for dead ahead; the
    // strict comparison leaves a tie with the earlier entry.
    if (best == nullptr || score > best_score) {
      best = face;
      best_score = score;
    }
  }
  return best;
}

void FaceAnchorList::RegisterType(engine::TypeBuilder<FaceAnchorList>& t) {
  t.Base<engine::Component>().Field("Candidates", &FaceAnchorList::candidates_);
}

}  // namespace cindral
