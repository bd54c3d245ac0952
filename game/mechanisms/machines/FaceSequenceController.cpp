/*
 * Runs a puzzle of movable boxes whose doors decide which camera faces are linked, and redirects
 * the zoom view as its items are solved. Start puts the boxes on their slots; Reset then updates
 * neighbours, resets faces and links them from the entry box, in that order. A solve chooses the
 * view's face and cutscene and sends the camera to that face's parent. When that focus ends,
 * OnFocusFinished tells the solves apart by the cutscene and puts the defaults back. Focus events
 * meanwhile keep face_path_, the trail of visited faces from which parents are set.
 */
#include "game/mechanisms/machines/FaceSequenceController.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/mechanisms/machines/FaceLockSequence.h"
#include "game/mechanisms/machines/FaceLockSlot.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/setpieces/MaterialFader.h"

namespace cindral {

void FaceSequenceController::Awake() {
  // LoadState reads slots that the boxes have already restored, so this order has to place the
  // controller after them.
  SetLoadOrder(kLoadOrder);
  SaveableBehaviour::Awake();
  VisibilityController::RegisterKey(typeid(FaceSequenceController), false);
}

void FaceSequenceController::Start() {
  // The boxes must occupy their slots before Reset, which finds neighbours through the slots'
  // occupants.
  for (const auto& entry : boxes_)
    if (FaceLockSequence* box = entry.Get()) box->SnapToSlot();
  Reset(nullptr);
  // Handlers go on the items known at this moment; an item given through SetItems later is not
  // listened to.
  for (const auto* item : {&item_1_, &item_2_, &item_3_})
    if (PuzzleItem* live = item->Get())
      subscriptions_.emplace_back(live->OnSolved.Add(this, &FaceSequenceController::OnItemSolved));
  if (FaceZoomView* view = zoom_view_.Get()) {
    subscriptions_.emplace_back(
        view->ZoomInStarted.Add(this, &FaceSequenceController::OnZoomInStarted));
    subscriptions_.emplace_back(view->ZoomedOut.Add(this, &FaceSequenceController::OnZoomedOut));
  }
  SetVisibilityShown(false);
  for (const auto& entry : boxes_) {
    FaceLockSequence* box = entry.Get();
    if (box == nullptr) continue;
    for (int d = 0; d < 4; ++d) {
      FaceLockSequence::Side* side = box->GetSide(d);
      if (Face* face = side != nullptr ? side->face.Get() : nullptr)
        subscriptions_.emplace_back(
            face->OnFocused.Add(this, &FaceSequenceController::OnFaceFocused));
    }
  }
}

// Frees path points that no fader is near any more. Distance is taken from the faders' transforms,
// not the boxes', and a point is cleared here but never claimed. With no live fader the nearest
// distance stays infinite, so an occupied point is freed then too.
void FaceSequenceController::Update() {
  for (const auto& entry : slots_) {
    FaceLockSlot* slot = entry.Get();
    PathSliderPoint* point = slot != nullptr ? slot->PathPoint() : nullptr;
    if (point == nullptr) continue;
    engine::Vector3 here = slot->GetTransform()->Position();
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& fader : faders_)
      if (MaterialFader* live = fader.Get())
        nearest = std::min(nearest, (live->GetTransform()->Position() - here).Magnitude());
    if (nearest > kOccupiedDistance && point->Occupant() != nullptr) point->SetOccupant(nullptr);
  }
}

bool FaceSequenceController::IsKept(const FaceLockSequence* box) const {
  return std::any_of(kept_boxes_.begin(), kept_boxes_.end(),
                     [box](const auto& entry) { return entry.Get() == box; });
}

// Rebuilds doors and face links from the current occupants. The moved box drops its old
// connections and makes them afresh, while the others change where a neighbour came or went; null
// forces no box. A box alters only its own side, so the order within boxes_ does not matter, but
// the whole pass must end before the faces are linked.
void FaceSequenceController::Reset(FaceLockSequence* moved) {
  for (const auto& entry : boxes_)
    if (FaceLockSequence* box = entry.Get()) box->UpdateNeighbours(box == moved);
  FaceLockSequence* entry_box = entry_box_.Get();
  for (const auto& entry : boxes_) {
    FaceLockSequence* box = entry.Get();
    if (box == nullptr) continue;
    bool entry_one = box == entry_box;
    // A kept box holds on to its link lists, and the entry box to its parents and lock state.
    // Locking has to come before LinkFaces, which unlocks the faces it joins; done afterwards, it
    // would shut them again.
    box->ResetFaces(!IsKept(box), !entry_one, !entry_one);
  }
  if (entry_box == nullptr) {
    engine::Log::Error("FaceSequenceController has no entry box; no faces are linked", this);
    return;
  }
  // The walk leaves the entry box through direction 0. With no neighbour there LinkFaces returns
  // at once, and the faces locked above stay locked.
  FaceLockSequence::LinkFaces(entry_box, entry_box->Neighbour(0));
}

// Puts a box in the slot that belongs to a path point. Neighbours, doors and face links still
// describe the old placement until Reset is called with the box.
void FaceSequenceController::MoveMarker(FaceLockSequence* box, PathSliderPoint* point) {
  if (box == nullptr) {
    engine::Log::Error("FaceSequenceController::MoveMarker was given no box", this);
    return;
  }
  FaceLockSlot* found = nullptr;
  for (const auto& entry : slots_) {
    FaceLockSlot* slot = entry.Get();
    if (slot != nullptr && point != nullptr && slot->PathPoint() == point) {
      found = slot;
      break;
    }
  }
  if (found == nullptr) {
    engine::Log::Error(engine::Str("No slot stands at the point ",
                                   point != nullptr ? point->GetGameObject()->Name() : "(none)",
                                   "; box ", box->GetGameObject()->Name(), " stays in its slot"),
                       this);
    return;
  }
  // The old slot is emptied only if this box still holds it. When two boxes swap, the first to
  // move becomes the occupant of the second's slot; the second then leaves that entry alone as it
  // goes.
  if (FaceLockSlot* current = box->Slot(); current != nullptr && current->Occupant() == box)
    current->SetOccupant(nullptr);
  box->SetSlot(found);
  found->SetOccupant(box);
  box->GetTransform()->SetPosition(found->GetTransform()->Position());
}

void FaceSequenceController::SetAllEntries(bool silent) {
  for (const auto& entry : faders_)
    if (MaterialFader* fader = entry.Get()) fader->ApplyPending(silent);
}

// Walks from start towards the entry box, taking the first neighbour not yet on the path, in
// direction order 0 to 3. A step adds a new box, so a ring cannot trap the walk. It does not back
// up: a dead end is logged and the path so far is returned, so the last box need not be the entry
// box. A null start gives an empty path and clears box_path_.
std::vector<FaceLockSequence*> FaceSequenceController::ComputeBoxPath(FaceLockSequence* start) {
  std::vector<FaceLockSequence*> path;
  box_path_.clear();
  if (start == nullptr) return path;
  path.push_back(start);
  FaceLockSequence* entry_box = entry_box_.Get();
  FaceLockSequence* current = start;
  while (current != entry_box) {
    FaceLockSequence* next = nullptr;
    for (int d = 0; d < 4 && next == nullptr; ++d) {
      FaceLockSequence* candidate = current->Neighbour(d);
      if (candidate != nullptr && candidate != current &&
          std::find(path.begin(), path.end(), candidate) == path.end()) {
        next = candidate;
      }
    }
    if (next == nullptr) {
      engine::Log::Error(engine::Str("The box path ends at ", current->GetGameObject()->Name(),
                                     " before the entry box"),
                         this);
      break;
    }
    path.push_back(next);
    current = next;
  }
  for (FaceLockSequence* box : path) box_path_.emplace_back(box);
  return path;
}

// Ties the view and the face to each other and gives the face its way back through return_face_.
// OnItemSolved later reads that parent to aim the camera. A null face leaves the view without an
// owner, which the fallback there replaces.
void FaceSequenceController::SetZoomTarget(Face* face, engine::GameObject* cutscene) {
  FaceZoomView* view = zoom_view_.Get();
  if (view == nullptr) return;
  view->SetZoomOutCutscene(cutscene);
  view->SetOwnerFace(face);
  if (face == nullptr) return;
  face->SetZoomView(view);
  face->SetParentFace(return_face_.Get());
  face->Lock();
}

void FaceSequenceController::OnItemSolved(engine::Object* sender, const engine::EventArgs&) {
  // The count rises before the view is checked, so a solve still counts when the camera cannot
  // move. Counts of 1 and 2 leave complete_ as it is; the third sets it.
  ++solved_count_;
  if (solved_count_ > 2) complete_ = true;
  FaceZoomView* view = zoom_view_.Get();
  if (view == nullptr) {
    engine::Log::Error("FaceSequenceController has no zoom view; the solve moves nothing", this);
    return;
  }
  if (sender != nullptr && sender == item_1_.Get()) {
    SetZoomTarget(face_1_.Get(), cutscene_a_.Get());
  } else if (sender != nullptr && sender == item_2_.Get()) {
    std::vector<FaceLockSequence*> path =
        ComputeBoxPath(kept_boxes_.size() > 1 ? kept_boxes_[1].Get() : nullptr);
    // Five boxes, counting the start, fit this case; when the walk arrives, that means three
    // between the start and the entry box. The box after the start then picks the cutscene:
    // boxes_[0] gives cutscene_b_, boxes_[3] gives cutscene_c_. Another length or second box
    // leaves the view's target untouched.
    if (path.size() == 5) {
      FaceLockSequence* first_box = boxes_.size() > 0 ? boxes_[0].Get() : nullptr;
      FaceLockSequence* fourth_box = boxes_.size() > 3 ? boxes_[3].Get() : nullptr;
      if (path[1] == first_box && first_box != nullptr) {
        SetZoomTarget(face_2_.Get(), cutscene_b_.Get());
      } else if (path[1] == fourth_box && fourth_box != nullptr) {
        SetZoomTarget(face_2_.Get(), cutscene_c_.Get());
      }
    }
  } else if (sender != nullptr && sender == item_3_.Get()) {
    SetZoomTarget(face_3_.Get(), cutscene_d_.Get());
  }
  // The defaults fill in just what is null, so a cutscene or face chosen above, or left from
  // before, stays.
  if (view->ZoomOutCutscene() == nullptr) view->SetZoomOutCutscene(default_cutscene_.Get());
  if (view->OwnerFace() == nullptr) {
    view->SetOwnerFace(default_face_.Get());
    if (Face* fallback = default_face_.Get()) fallback->SetZoomView(view);
  }
  Face* face = view->OwnerFace();
  Face* parent = face != nullptr ? face->ParentFace() : nullptr;
  if (parent == nullptr) {
    engine::Log::Error("The zoom view's face has no parent face; the camera does not move", this);
    return;
  }
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("There is no controller; the camera does not move", this);
    return;
  }
  // The callback may run after this component is gone, so it holds a reference and checks it
  // instead of capturing the bare pointer.
  engine::Ref<FaceSequenceController> self(this);
  controller->FocusOnFace(
      parent->GetGameObject(),
      [self] {
        if (FaceSequenceController* live = self.Get()) live->OnFocusFinished();
      },
      false, nullptr, true);
}

// Must read the cutscene before the view goes back to its defaults, since that is the one sign of
// which item was solved. Cutscenes B and C are the two routes of the second item and raise the
// same event; a cutscene matching none of the four raises nothing.
void FaceSequenceController::OnFocusFinished() {
  FaceZoomView* view = zoom_view_.Get();
  engine::GameObject* cutscene = view != nullptr ? view->ZoomOutCutscene() : nullptr;
  if (cutscene != nullptr) {
    if (cutscene == cutscene_a_.Get()) {
      FirstEvent.Invoke(this);
    } else if (cutscene == cutscene_b_.Get() || cutscene == cutscene_c_.Get()) {
      SecondEvent.Invoke(this);
    } else if (cutscene == cutscene_d_.Get()) {
      ThirdEvent.Invoke(this);
    }
  }
  if (complete_) {
    for (const auto& entry : faders_)
      if (MaterialFader* fader = entry.Get()) fader->SetAll(false);
  }
  if (view != nullptr) {
    view->SetZoomOutCutscene(default_cutscene_.Get());
    view->SetOwnerFace(default_face_.Get());
    if (Face* fallback = default_face_.Get()) fallback->SetZoomView(view);
  }
  // Forgetting the last face lets the next focus count even if it lands on that same face, which
  // OnFaceFocused would otherwise ignore.
  last_focused_ = nullptr;
  NewFacePath();
}

void FaceSequenceController::SetVisibilityShown(bool shown) {
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisible<FaceSequenceController>(shown);
}

void FaceSequenceController::OnZoomInStarted(engine::Object*, const engine::EventArgs&) {
  SetVisibilityShown(true);
  NewFacePath();
}

void FaceSequenceController::OnZoomedOut(engine::Object*, const engine::EventArgs&) {
  SetVisibilityShown(false);
  last_focused_ = nullptr;
  NewFacePath();
}

// Keeps the trail of faces. With A on the path, focusing B makes A its parent and gives A, B.
// Focusing A again takes B's parent away and leaves A.
void FaceSequenceController::OnFaceFocused(engine::Object* sender, const engine::EventArgs&) {
  auto* face = dynamic_cast<Face*>(sender);
  if (face == nullptr || face == last_focused_.Get()) return;
  last_focused_ = face;
  auto found = std::find_if(face_path_.begin(), face_path_.end(),
                            [face](const auto& entry) { return entry.Get() == face; });
  if (found != face_path_.end() && found + 1 != face_path_.end()) {
    // Back one step: the face after it loses its parent and leaves the path.
    if (Face* next = (found + 1)->Get()) next->SetParentFace(nullptr);
    face_path_.erase(found + 1);
    return;
  }
  // The parent is the last face on the trail, so it must be read before this face is appended. On
  // an empty path the face keeps the parent it had.
  if (!face_path_.empty() && face_path_.back().Get() != face) {
    face->SetParentFace(face_path_.back().Get());
  }
  face_path_.emplace_back(face);
}

void FaceSequenceController::SetItems(PuzzleItem* first, PuzzleItem* second, PuzzleItem* third) {
  item_1_ = first;
  item_2_ = second;
  item_3_ = third;
}

// OnFocusFinished compares these objects by identity, testing a first, then b and c, then d.
// Sharing one object between a and b would raise FirstEvent for both, while b and c may be the
// same.
void FaceSequenceController::SetCutscenes(engine::GameObject* fallback, engine::GameObject* a,
                                          engine::GameObject* b, engine::GameObject* c,
                                          engine::GameObject* d) {
  default_cutscene_ = fallback;
  cutscene_a_ = a;
  cutscene_b_ = b;
  cutscene_c_ = c;
  cutscene_d_ = d;
}

void FaceSequenceController::SetFaces(Face* fallback, Face* first, Face* second, Face* third) {
  default_face_ = fallback;
  face_1_ = first;
  face_2_ = second;
  face_3_ = third;
}

void FaceSequenceController::SetReturnFace(Face* face) { return_face_ = face; }

void FaceSequenceController::SetEntryBox(FaceLockSequence* box) { entry_box_ = box; }

void FaceSequenceController::SetApplyItem(PuzzleItem* item) { apply_item_ = item; }

void FaceSequenceController::SetZoomView(FaceZoomView* view) { zoom_view_ = view; }

void FaceSequenceController::SetVisibility(VisibilityController* visibility) {
  visibility_ = visibility;
}

void FaceSequenceController::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  // The boxes have restored their slots (they load first): rebuild the placement from them.
  for (const auto& entry : slots_)
    if (FaceLockSlot* slot = entry.Get()) slot->SetOccupant(nullptr);
  for (const auto& entry : boxes_) {
    FaceLockSequence* box = entry.Get();
    if (box == nullptr) continue;
    // Loading a box restores its slot reference without moving it, so the position is set here. A
    // box with no slot stays where it is and occupies nothing.
    if (FaceLockSlot* slot = box->Slot()) {
      slot->SetOccupant(box);
      box->GetTransform()->SetPosition(slot->GetTransform()->Position());
    }
  }
  Reset(nullptr);
  if (PuzzleItem* item = apply_item_.Get(); item != nullptr && item->IsActive())
    SetAllEntries(true);
}

// The solve count is saved with the flag, so progress carries over: after a load with a count of
// 2, the next solve makes 3 and completes the puzzle. Neither face_path_ nor box_path_ is
// registered, as both are built while playing.
void FaceSequenceController::RegisterType(engine::TypeBuilder<FaceSequenceController>& t) {
  VisibilityController::RegisterKey(typeid(FaceSequenceController), false);
  using C = FaceSequenceController;
  t.Base<SaveableBehaviour>()
      .Field("Item1", &C::item_1_)
      .Field("Item2", &C::item_2_)
      .Field("Item3", &C::item_3_)
      .Field("DefaultZoomOutCutscene", &C::default_cutscene_)
      .Field("ZoomOutCutsceneA", &C::cutscene_a_)
      .Field("ZoomOutCutsceneB", &C::cutscene_b_)
      .Field("ZoomOutCutsceneC", &C::cutscene_c_)
      .Field("ZoomOutCutsceneD", &C::cutscene_d_)
      .Field("DefaultZoomFace", &C::default_face_)
      .Field("Face1", &C::face_1_)
      .Field("Face2", &C::face_2_)
      .Field("Face3", &C::face_3_)
      .Field("ReturnFace", &C::return_face_)
      .Field("Boxes", &C::boxes_)
      .Field("Slots", &C::slots_)
      .Field("EntryBox", &C::entry_box_)
      .Field("KeptBoxes", &C::kept_boxes_)
      .Field("Faders", &C::faders_)
      .Field("ApplyItem", &C::apply_item_)
      .Field("ZoomView", &C::zoom_view_)
      .Field("Visibility", &C::visibility_)
      .SaveField("SolvedCount", &C::solved_count_)
      .SaveField("Complete", &C::complete_);
}

}  // namespace cindral
