#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace cindral {

class Face;

// Candidate parent faces of a face without a fixed parent: the one behind the viewer wins.
class FaceAnchorList : public engine::Component {
 public:
  // The candidate whose direction from the camera lies closest to the camera's backward
  // direction; null for an empty list or no camera.
  Face* FindBest(const engine::Transform* camera) const;

  const std::vector<engine::Ref<Face>>& Candidates() const { return candidates_; }
  void SetCandidates(std::vector<engine::Ref<Face>> candidates) {
    candidates_ = std::move(candidates);
  }

  static void RegisterType(engine::TypeBuilder<FaceAnchorList>& t);

 private:
  std::vector<engine::Ref<Face>> candidates_;
};

}  // namespace cindral
