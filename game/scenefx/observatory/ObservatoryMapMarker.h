#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class Face;
class MovingCameraRig;

// Whether the marker was showing on the map.
struct ObservatoryMapMarkerState : SavedState {
  bool shown = false;

  static void RegisterFields(SavedStateBuilder<ObservatoryMapMarkerState>& b) {
    b.Base<SavedState>().Field("Shown", &ObservatoryMapMarkerState::shown);
  }
};

// The observatory's map: shows where the camera rig stands and which way it looks. Two pairs of
// reference points, one on the map and one in the world, give the mapping from the world
// plane onto the map; the marker is placed again whenever the player leaves the map's face.
class ObservatoryMapMarker : public SaveableBehaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  // Shows the marker and places it.
  void Show();
  void UpdatePlacement();
  // False (with an error logged at start) when the world reference points coincide: the
  // marker is then never placed.
  bool HasMapping() const { return mapping_valid_; }

  engine::Transform* Marker() const { return marker_.Get(); }
  void SetMarker(engine::Transform* marker) { marker_ = marker; }
  void SetHeadingIndicators(engine::Component* h0, engine::Component* h1, engine::Component* h2,
                            engine::Component* h3);
  void SetMapPoints(engine::Transform* map_origin, engine::Transform* map_axis1,
                    engine::Transform* map_axis2);
  void SetWorldPoints(engine::Transform* world_origin, engine::Transform* world_axis1,
                      engine::Transform* world_axis2);
  void SetFace(Face* face);
  void SetRig(MovingCameraRig* rig);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<ObservatoryMapMarker>& t);

 private:
  void BuildMapping();
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);
  static void SetShown(engine::Component* component, bool shown);

  engine::Ref<engine::Transform> marker_;
  engine::Ref<engine::Component> heading_indicator0_;
  engine::Ref<engine::Component> heading_indicator2_;
  engine::Ref<engine::Component> heading_indicator1_;
  engine::Ref<engine::Component> heading_indicator3_;
  engine::Ref<engine::Transform> map_origin_;
  engine::Ref<engine::Transform> world_origin_;
  engine::Ref<engine::Transform> map_axis1_;
  engine::Ref<engine::Transform> world_axis1_;
  engine::Ref<engine::Transform> map_axis2_;
  engine::Ref<engine::Transform> world_axis2_;
  engine::Ref<Face> face_;
  engine::Ref<MovingCameraRig> rig_;

  engine::Vector3 u1_;
  engine::Vector3 m1_;
  engine::Vector3 u2_;
  engine::Vector3 m2_;
  bool mapping_built_ = false;
  bool mapping_valid_ = false;
  // A load before the first frame decides the marker's visibility; start leaves it alone.
  bool restored_ = false;
  engine::ScopedSubscription unfocused_;
};

}  // namespace cindral
