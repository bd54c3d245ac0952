/*
 * Turns the camera rig's world position into a marker position on a map and shows one of four
 * indicators for its heading. BuildMapping() boils the reference points down to two world
 * directions and two map steps, and UpdatePlacement() applies them to the rig. Placement runs on
 * Show(), when the face loses focus, and after loading a save in which the marker was shown.
 * Start() hides the marker unless a load came first. Without a valid mapping the marker stays
 * where it is, while the heading still updates.
 */
#include "game/scenefx/observatory/ObservatoryMapMarker.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/scenefx/observatory/MovingCameraRig.h"

namespace cindral {

using engine::Vector3;

namespace {
// World reference points closer than this to the origin give no direction to map along.
constexpr float kSamePoint = 1e-5f;
}  // namespace

void ObservatoryMapMarker::SetHeadingIndicators(engine::Component* h0, engine::Component* h1,
                                                engine::Component* h2, engine::Component* h3) {
  heading_indicator0_ = h0;
  heading_indicator1_ = h1;
  heading_indicator2_ = h2;
  heading_indicator3_ = h3;
}

void ObservatoryMapMarker::SetMapPoints(engine::Transform* map_origin, engine::Transform* map_axis1,
                                        engine::Transform* map_axis2) {
  map_origin_ = map_origin;
  map_axis1_ = map_axis1;
  map_axis2_ = map_axis2;
}

void ObservatoryMapMarker::SetWorldPoints(engine::Transform* world_origin,
                                          engine::Transform* world_axis1,
                                          engine::Transform* world_axis2) {
  world_origin_ = world_origin;
  world_axis1_ = world_axis1;
  world_axis2_ = world_axis2;
}

void ObservatoryMapMarker::SetFace(Face* face) { face_ = face; }

void ObservatoryMapMarker::SetRig(MovingCameraRig* rig) { rig_ = rig; }

// Works out directions and scale once, so moving an axis point later has no effect until this runs
// again. mapping_built_ says that it was tried and mapping_valid_ that it worked, so a failed try
// is not repeated, with its error, at each placement.
void ObservatoryMapMarker::BuildMapping() {
  mapping_built_ = true;
  mapping_valid_ = false;
  engine::Transform* a0 = world_origin_.Get();
  engine::Transform* a1 = world_axis1_.Get();
  engine::Transform* a2 = world_axis2_.Get();
  engine::Transform* b0 = map_origin_.Get();
  engine::Transform* b1 = map_axis1_.Get();
  engine::Transform* b2 = map_axis2_.Get();
  if (a0 == nullptr || a1 == nullptr || a2 == nullptr || b0 == nullptr || b1 == nullptr ||
      b2 == nullptr) {
    engine::Log::Error(engine::Str("The observatory map ", GetGameObject()->Name(),
                                   " lacks a reference point; its marker is not placed"),
                       this);
    return;
  }
  Vector3 u1 = a1->Position() - a0->Position();
  Vector3 u2 = a2->Position() - a0->Position();
  float length1 = u1.Magnitude();
  float length2 = u2.Magnitude();
  // The negated comparison also turns away a NaN length; a zero length would end in a division by
  // zero below.
  if (!(length1 > kSamePoint) || !(length2 > kSamePoint)) {
    engine::Log::Error(engine::Str("The observatory map ", GetGameObject()->Name(),
                                   ": a world axis point lies on the world origin; its marker "
                                   "is not placed"),
                       this);
    return;
  }
  // u is the unit direction of a world axis, m the map offset for one world unit along it. With
  // the world axis point 4 units along +x and its map point 2 units up, u1_ is (1, 0, 0) and m1_
  // is (0, 0.5, 0).
  u1_ = u1 / length1;
  m1_ = (b1->Position() - b0->Position()) / length1;
  u2_ = u2 / length2;
  m2_ = (b2->Position() - b0->Position()) / length2;
  mapping_valid_ = true;
}

void ObservatoryMapMarker::Start() {
  BuildMapping();
  if (!restored_) SetShown(marker_.Get(), false);
  if (Face* face = face_.Get()) {
    unfocused_ = face->OnUnfocused.Add(this, &ObservatoryMapMarker::OnFaceUnfocused);
  } else {
    engine::Log::Warning(engine::Str("The observatory map ", GetGameObject()->Name(),
                                     " has no face; the marker moves only when shown"),
                         this);
  }
}

void ObservatoryMapMarker::OnDestroy() {
  // The face outlives the map in an area's unload: leave no handler behind on it.
  unfocused_.Reset();
  SaveableBehaviour::OnDestroy();
}

// The marker moves but stays hidden if it was hidden; the heading indicators switch either way.
void ObservatoryMapMarker::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  UpdatePlacement();
}

// Accepts null so that unset references can be passed straight in. It switches the component's
// whole object.
void ObservatoryMapMarker::SetShown(engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject()->SetActive(shown);
}

void ObservatoryMapMarker::Show() {
  SetShown(marker_.Get(), true);
  UpdatePlacement();
}

void ObservatoryMapMarker::UpdatePlacement() {
  // A load can place the marker before Start() has built the mapping.
  if (!mapping_built_) BuildMapping();
  MovingCameraRig* rig = rig_.Get();
  // Returns before touching anything, so the marker and the indicators keep their last state.
  if (rig == nullptr) {
    engine::Log::Error(
        engine::Str("The observatory map ", GetGameObject()->Name(), " has no camera rig to show"),
        this);
    return;
  }
  engine::Transform* marker = marker_.Get();
  if (mapping_valid_ && marker != nullptr) {
    // Each dot product is the distance travelled along one world axis: 2 units along the first,
    // with m1_ at (0, 0.5, 0), move the marker 1 up. Height above the plane of the axes drops out,
    // and positions beyond the axis points carry on in proportion. The world axes must be at right
    // angles, or a move along one would also count on the other.
    Vector3 p = rig->GetTransform()->Position() - world_origin_.Get()->Position();
    marker->SetPosition(map_origin_.Get()->Position() + m1_ * Vector3::Dot(p, u1_) +
                        m2_ * Vector3::Dot(p, u2_));
  }
  // The position in this array is the heading number, so the order matters.
  engine::Component* indicators[] = {heading_indicator0_.Get(), heading_indicator1_.Get(),
                                     heading_indicator2_.Get(), heading_indicator3_.Get()};
  // Hiding all four first means a heading outside 0 to 3 leaves none showing.
  for (engine::Component* indicator : indicators) SetShown(indicator, false);
  int heading = rig->Heading();
  if (heading >= 0 && heading < 4) SetShown(indicators[heading], true);
}

std::unique_ptr<SavedState> ObservatoryMapMarker::CreateSavedState() {
  return std::make_unique<ObservatoryMapMarkerState>();
}

void ObservatoryMapMarker::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* record = dynamic_cast<ObservatoryMapMarkerState*>(&state);
  engine::Transform* marker = marker_.Get();
  // With no marker the record keeps its default, and the map is saved as hidden.
  if (record == nullptr || marker == nullptr) return;
  record->shown = marker->GetGameObject()->ActiveSelf();
}

void ObservatoryMapMarker::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const ObservatoryMapMarkerState*>(&state);
  if (record == nullptr) return;
  // Set for a hidden marker too, and only once the record proved to be of the right type.
  restored_ = true;
  SetShown(marker_.Get(), record->shown);
  // The flag is all this class adds to the save; position and heading are worked out again from
  // the rig as it stands now.
  if (record->shown) UpdatePlacement();
}

void ObservatoryMapMarker::RegisterType(engine::TypeBuilder<ObservatoryMapMarker>& t) {
  using C = ObservatoryMapMarker;
  // Scene files refer to these strings, so changing one cuts the link in scenes that use it.
  t.Base<SaveableBehaviour>()
      .Field("Marker", &C::marker_)
      .Field("HeadingIndicator0", &C::heading_indicator0_)
      .Field("HeadingIndicator2", &C::heading_indicator2_)
      .Field("HeadingIndicator1", &C::heading_indicator1_)
      .Field("HeadingIndicator3", &C::heading_indicator3_)
      .Field("MapOrigin", &C::map_origin_)
      .Field("WorldOrigin", &C::world_origin_)
      .Field("MapAxis1", &C::map_axis1_)
      .Field("WorldAxis1", &C::world_axis1_)
      .Field("MapAxis2", &C::map_axis2_)
      .Field("WorldAxis2", &C::world_axis2_)
      .Field("Face", &C::face_)
      .Field("Rig", &C::rig_)
      .Message("Show", &C::Show)
      .Message("UpdatePlacement", &C::UpdatePlacement);
}

}  // namespace cindral
