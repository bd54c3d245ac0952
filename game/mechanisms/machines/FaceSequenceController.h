#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class Face;
class FaceLockSequence;
class FaceLockSlot;
class FaceZoomView;
class MaterialFader;
class PathSliderPoint;
class PuzzleItem;
class VisibilityController;

// The coordinator of the movable boxes: it re-evaluates neighbours and door states after each
// move, links the faces of connected boxes from the entry box outwards, keeps a breadcrumb path
// of the faces the player visits (each new face gets the previous one as parent), and, when one
// of three puzzle items is solved, retargets the zoom view and raises one of three events once
// the camera has arrived.
//
// Only the solved count and the completed flag are saved here; the boxes save their slots, and
// doors, neighbours and face links are rebuilt from the placement at start and after a load. It
// restores after its boxes (load order 2) so that the rebuild sees their restored slots.
class FaceSequenceController : public SaveableBehaviour {
 public:
  // A slot whose path point has no fader this close lets go of the point's occupant.
  static constexpr float kOccupiedDistance = 0.5f;
  static constexpr int kLoadOrder = 2;

  using EventHandler = engine::Event<engine::EventArgs>::Handler;
  engine::Event<engine::EventArgs> FirstEvent;
  engine::Event<engine::EventArgs> SecondEvent;
  engine::Event<engine::EventArgs> ThirdEvent;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Re-evaluates every box's neighbours (the moved box's from scratch) and rebuilds the links.
  void Reset(FaceLockSequence* moved);
  // Moves the box to the slot standing at the point; a point no slot carries is logged and the
  // box stays.
  void MoveMarker(FaceLockSequence* box, PathSliderPoint* point);
  void MoveBox(FaceLockSequence* box, PathSliderPoint* point) {
    MoveMarker(box, point);
    Reset(box);
  }
  // Plays the queued door fades of every fader.
  void SetAllEntries(bool silent);

  bool IsComplete() const { return complete_; }
  int SolvedCount() const { return solved_count_; }

  void OnItemSolved(engine::Object* sender, const engine::EventArgs& args);
  void OnZoomInStarted(engine::Object* sender, const engine::EventArgs& args);
  void OnZoomedOut(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFocusFinished();

  // From the start box over recorded neighbours until the entry box; shorter at a dead end.
  std::vector<FaceLockSequence*> ComputeBoxPath(FaceLockSequence* start);
  const std::vector<engine::Ref<Face>>& FacePath() const { return face_path_; }
  const std::vector<engine::Ref<FaceLockSequence>>& LastBoxPath() const { return box_path_; }

  // Settings.
  void SetItems(PuzzleItem* first, PuzzleItem* second, PuzzleItem* third);
  // The default zoom-out cutscene, then A, B, C and D.
  void SetCutscenes(engine::GameObject* fallback, engine::GameObject* a, engine::GameObject* b,
                    engine::GameObject* c, engine::GameObject* d);
  void SetFaces(Face* fallback, Face* first, Face* second, Face* third);
  void SetReturnFace(Face* face);
  std::vector<engine::Ref<FaceLockSequence>>& Boxes() { return boxes_; }
  std::vector<engine::Ref<FaceLockSlot>>& Slots() { return slots_; }
  void SetEntryBox(FaceLockSequence* box);
  std::vector<engine::Ref<FaceLockSequence>>& KeptBoxes() { return kept_boxes_; }
  std::vector<engine::Ref<MaterialFader>>& Faders() { return faders_; }
  void SetApplyItem(PuzzleItem* item);
  void SetZoomView(FaceZoomView* view);
  void SetVisibility(VisibilityController* visibility);

  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<FaceSequenceController>& a) {
    a.Raises("FirstEvent", &FaceSequenceController::FirstEvent)
        .Raises("SecondEvent", &FaceSequenceController::SecondEvent)
        .Raises("ThirdEvent", &FaceSequenceController::ThirdEvent);
  }

  static void RegisterType(engine::TypeBuilder<FaceSequenceController>& t);

 private:
  void SetZoomTarget(Face* face, engine::GameObject* cutscene);
  bool IsKept(const FaceLockSequence* box) const;
  void NewFacePath() { face_path_.clear(); }
  void SetVisibilityShown(bool shown);

  engine::Ref<PuzzleItem> item_1_;
  engine::Ref<PuzzleItem> item_2_;
  engine::Ref<PuzzleItem> item_3_;
  engine::Ref<engine::GameObject> default_cutscene_;
  engine::Ref<engine::GameObject> cutscene_a_;
  engine::Ref<engine::GameObject> cutscene_b_;
  engine::Ref<engine::GameObject> cutscene_c_;
  engine::Ref<engine::GameObject> cutscene_d_;
  engine::Ref<Face> default_face_;
  engine::Ref<Face> face_1_;
  engine::Ref<Face> face_2_;
  engine::Ref<Face> face_3_;
  engine::Ref<Face> return_face_;
  std::vector<engine::Ref<FaceLockSequence>> boxes_;
  std::vector<engine::Ref<FaceLockSlot>> slots_;
  engine::Ref<FaceLockSequence> entry_box_;
  std::vector<engine::Ref<FaceLockSequence>> kept_boxes_ =
      std::vector<engine::Ref<FaceLockSequence>>(3);
  std::vector<engine::Ref<MaterialFader>> faders_;
  engine::Ref<PuzzleItem> apply_item_;
  engine::Ref<FaceZoomView> zoom_view_;
  engine::Ref<VisibilityController> visibility_;

  std::vector<engine::Ref<Face>> face_path_;
  std::vector<engine::Ref<FaceLockSequence>> box_path_;
  int solved_count_ = 0;
  bool complete_ = false;
  engine::Ref<Face> last_focused_;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
