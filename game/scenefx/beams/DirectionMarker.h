#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Keeps a copy of a marker prefab stretched along a source's forward direction. The copy is
// made at start with length 0 (nothing shows in the first frame) and placed at full length
// from the next frame on.
class DirectionMarker : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetMarkerPrefab(engine::GameObject* prefab) { marker_prefab_ = prefab; }
  void SetSource(engine::Transform* source) { source_ = source; }
  void SetLength(float length) { length_ = length; }
  void SetWidth(float width) { width_ = width; }
  engine::GameObject* Marker() const { return marker_.Get(); }

  static void RegisterType(engine::TypeBuilder<DirectionMarker>& t);

 private:
  void Place(float length);

  engine::Ref<engine::GameObject> marker_prefab_;
  engine::Ref<engine::Transform> source_;
  float length_ = 10.0f;
  float width_ = 1.0f;
  engine::Ref<engine::GameObject> marker_;
  bool just_started_ = false;
};

}  // namespace cindral
