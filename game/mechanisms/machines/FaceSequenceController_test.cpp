// The box sequence: boxes in slots along a row (direction 0 is +x, 1 is -x, 2 is +z, 3 is -z),
// their doors and face links, the face path, the three solves with the camera, the fader's
// path hooks and the saved placement.
#include "game/mechanisms/machines/FaceSequenceController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/mechanisms/machines/FaceLockSequence.h"
#include "game/mechanisms/machines/FaceLockSlot.h"
#include "game/mechanisms/machines/MachineTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/setpieces/MaterialFader.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// Value a fader entry settles at once its door has faded off; the check against it allows 0.011,
// because the fade need not land exactly on zero.
constexpr float kOff = 0.0f;

// Builds one machine of six slots in a row and a zoom view, all under an inactive root. A test
// first adds boxes and changes settings, then calls Run, which activates the root and takes the
// first step. Boxes, slots and settings must be in place before Run, because the start builds
// doors and face links from the placement it finds.
class FaceSequenceTest : public testing::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    items_ = {MakeItem<PuzzleItem>("Item", {-20, 0, 5}), MakeItem<PuzzleItem>("Other", {-22, 0, 5}),
              MakeItem<PuzzleItem>("Combo", {-24, 0, 5})};
    home_ = MakeViewFace("Home", {0, 0, 40});
    return_face_ = MakeViewFace("Return", {10, 0, 40});
    for (const char* name : {"Default", "Zoom1", "Zoom2", "Zoom3"})
      zoom_faces_.push_back(MakeViewFace(name, {0, 10, 40}));
    // Only the default zoom face gets a parent here. The other three start without one, so a
    // parent seen on them later was set by the controller during a solve.
    zoom_faces_[0]->SetParentFace(return_face_);
    for (const char* name : {"CutDefault", "CutA", "CutB", "CutC", "CutD"})
      cutscenes_.push_back(GameObject::CreateIn(game_scene_, name));

    root_ = GameObject::CreateIn(game_scene_, "Machine");
    // Components added below an inactive root do not wake yet, which leaves time to wire them up
    // in any order.
    root_->SetActive(false);
    for (int i = 0; i < 6; ++i) {
      GameObject* object = GameObject::Create("Slot" + std::to_string(i), root_->GetTransform());
      // Slots stand 2 units apart, at x = 0, 2, 4, 6, 8 and 10. That is more than
      // kOccupiedDistance (0.5), so a box in one slot never counts as near the next slot's point.
      object->GetTransform()->SetPosition({2.0f * i, 0, 20});
      FaceLockSlot* slot = object->AddComponent<FaceLockSlot>();
      // The point sits on the slot's own object, so both share one position and a move to the
      // point is a move to the slot.
      slot->SetPathPoint(object->AddComponent<PathSliderPoint>());
      slots_.push_back(slot);
    }
    // Joins the row both ways: each slot has its right neighbour in direction 0 and its left one
    // in direction 1. Slot 0 keeps no left neighbour and slot 5 no right one.
    for (int i = 0; i < 6; ++i) {
      if (i < 5) slots_[i]->SetNeighbour(0, slots_[i + 1]);
      if (i > 0) slots_[i]->SetNeighbour(1, slots_[i - 1]);
    }
    GameObject* object = GameObject::Create("Controller", root_->GetTransform());
    sequence_ = object->AddComponent<FaceSequenceController>();
    GameObject* zoom = GameObject::Create("ZoomView", root_->GetTransform());
    zoom_view_ = zoom->AddComponent<FaceZoomView>();
    // The view starts on the default cutscene and owner face, the same pair the controller is
    // given below, so a test can tell a retarget from the return to the default.
    zoom_view_->SetZoomMode(FaceZoomView::kCutsceneMode);
    zoom_view_->SetZoomOutCutscene(cutscenes_[0]);
    zoom_view_->SetOwnerFace(zoom_faces_[0]);
    GameObject* shown = GameObject::Create("ShownWhileZoomed", root_->GetTransform());
    shown_ = shown->AddComponent<VisibilityController>();
    sequence_->SetItems(items_[0], items_[1], items_[2]);
    sequence_->SetCutscenes(cutscenes_[0], cutscenes_[1], cutscenes_[2], cutscenes_[3],
                            cutscenes_[4]);
    sequence_->SetFaces(zoom_faces_[0], zoom_faces_[1], zoom_faces_[2], zoom_faces_[3]);
    sequence_->SetReturnFace(return_face_);
    sequence_->SetApplyItem(items_[2]);
    sequence_->SetZoomView(zoom_view_);
    sequence_->SetVisibility(shown_);
    for (FaceLockSlot* slot : slots_) sequence_->Slots().emplace_back(slot);
  }

  // A box in the slot with doors (and their faces and fader entries, id = direction) on the
  // given sides.
  FaceLockSequence* MakeBox(const std::string& name, int slot, std::vector<int> doors) {
    GameObject* object = GameObject::Create(name, root_->GetTransform());
    FaceLockSequence* box = object->AddComponent<FaceLockSequence>();
    MaterialFader* fader = object->AddComponent<MaterialFader>();
    fader->SetBox(box);
    fader->SetController(sequence_);
    for (int d : doors) {
      FaceLockSequence::Side* side = box->GetSide(d);
      side->has_door = true;
      // The fader entry id equals the direction, so IsPendingOn(0) or ValueOf(0) in the tests
      // speaks of the +x door.
      side->fader_entry = d;
      std::string prefix = name + "Side" + std::to_string(d);
      GameObject* a = GameObject::Create(prefix + "DoorA", object->GetTransform());
      GameObject* b = GameObject::Create(prefix + "DoorB", object->GetTransform());
      // Both door halves need a visibility controller, as DoorShown reads the shown state from it.
      a->AddComponent<VisibilityController>();
      b->AddComponent<VisibilityController>();
      side->door_a = a;
      side->door_b = b;
      side->face =
          GameObject::Create(prefix + "Face", object->GetTransform())->AddComponent<Face>();
      // Each light has a material of its own, so fading one door cannot change another. The
      // renderer gets a raw pointer; the fixture owns the material.
      materials_.push_back(std::make_unique<engine::Material>(&shader_));
      auto* light = GameObject::Create(prefix + "Light", object->GetTransform())
                        ->AddComponent<engine::MeshRenderer>();
      light->SetSharedMaterial(materials_.back().get());
      fader->Entries().push_back({d, light});
    }
    // Places the box while the machine is still asleep; the neighbours and doors follow from this
    // slot when the machine starts.
    box->SetSlot(slots_[slot]);
    sequence_->Boxes().emplace_back(box);
    sequence_->Faders().emplace_back(fader);
    boxes_[name] = box;
    return box;
  }

  // Wakes the machine and lets it start.
  void Run(FaceLockSequence* entry) {
    // The entry box has to be known before the start, because the face links are built outwards
    // from it.
    sequence_->SetEntryBox(entry);
    root_->SetActive(true);
    Step();
    // Puts the camera at a face other than the return face, so that a solve has a distance to
    // travel. A fatal failure here leaves only Run, not the calling test.
    ASSERT_TRUE(controller_->SetCurrentFace(home_->GetGameObject()));
  }

  static Face* FaceOf(FaceLockSequence* box, int d) { return box->GetSide(d)->face.Get(); }
  static bool IsOpen(FaceLockSequence* box, int d) { return box->GetSide(d)->open; }
  static bool DoorShown(FaceLockSequence* box, int d) {
    // Asks for the door key alone, so visibility requested under other keys does not count. Only
    // half A is read.
    return box->GetSide(d)->door_a->GetComponent<VisibilityController>()->IsVisibleForKey(
        FaceLockSequence::kDoorKey);
  }
  static bool Links(Face* face, Face* target) {
    // A link is one-way: it is the target's transform in the first face's list of puzzle objects.
    // Links(a, b) says nothing about Links(b, a).
    for (const auto& entry : face->PuzzleObjects())
      if (entry.Get() == target->GetTransform()) return true;
    return false;
  }
  PathSliderPoint* PointOf(int slot) const { return slots_[slot]->PathPoint(); }

  // A row: E P Q R K in slots 0..4 unless moved, every box with doors on both x sides.
  void MakeRow(int r_slot = 3, int k_slot = 4) {
    MakeBox("E", 0, {0, 1});
    MakeBox("P", 1, {0, 1});
    MakeBox("Q", 2, {0, 1});
    MakeBox("R", r_slot, {0, 1});
    MakeBox("K", k_slot, {0, 1});
  }

  // Counts the raises of the three events.
  void CountEvents() {
    // Counting begins with this call, so raises before it are not seen. The counters are never
    // reset, which makes them running totals over a test with several solves.
    sequence_->FirstEvent.Add([this](engine::Object*, const engine::EventArgs&) { ++raised_[0]; });
    sequence_->SecondEvent.Add([this](engine::Object*, const engine::EventArgs&) { ++raised_[1]; });
    sequence_->ThirdEvent.Add([this](engine::Object*, const engine::EventArgs&) { ++raised_[2]; });
  }
  std::vector<PuzzleItem*> items_;
  Face* home_ = nullptr;
  Face* return_face_ = nullptr;
  // Index 0 is the default face; 1 to 3 belong to the first, second and third item.
  std::vector<Face*> zoom_faces_;
  // Index 0 is the default cutscene; 1 to 4 are A, B, C and D.
  std::vector<GameObject*> cutscenes_;
  GameObject* root_ = nullptr;
  std::vector<FaceLockSlot*> slots_;
  FaceSequenceController* sequence_ = nullptr;
  FaceZoomView* zoom_view_ = nullptr;
  VisibilityController* shown_ = nullptr;
  std::map<std::string, FaceLockSequence*> boxes_;
  engine::Shader shader_{"Door"};
  // Declared after the shader the materials point to, so they are destroyed before it.
  std::vector<std::unique_ptr<engine::Material>> materials_;
  int raised_[3] = {0, 0, 0};
};

TEST_F(FaceSequenceTest, FacingDoorsOpenOnlyWhenBothSidesHaveOne) {
  struct Case {
    bool left_door;
    bool right_door;
    bool open;
  };
  const std::vector<Case> cases = {{true, true, true}, {true, false, false}, {false, true, false}};
  // Three pairs of slots, 0-1, 2-3 and 4-5, the pairs not joined.
  for (int i : {1, 3}) {
    // Cuts the joins 1-2 and 3-4 in both directions, so no pair can open a door towards the next.
    slots_[i]->SetNeighbour(0, nullptr);
    slots_[i + 1]->SetNeighbour(1, nullptr);
  }
  std::vector<std::pair<FaceLockSequence*, FaceLockSequence*>> pairs;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Every left box also has a door on +z and every right box one on -z. These never face a box,
    // which gives each box an outer face even when its facing door is absent.
    std::vector<int> left = {2};
    std::vector<int> right = {3};
    if (cases[i].left_door) left.push_back(0);
    if (cases[i].right_door) right.push_back(1);
    int slot = 2 * static_cast<int>(i);
    pairs.emplace_back(MakeBox("L" + std::to_string(i), slot, left),
                       MakeBox("R" + std::to_string(i), slot + 1, right));
  }
  Run(pairs[0].first);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    auto [a, b] = pairs[i];
    // Standing in adjacent slots is not enough: the boxes record each other as neighbours only
    // when both have a door on the shared side.
    EXPECT_EQ(a->Neighbour(0) == b, c.open);
    EXPECT_EQ(b->Neighbour(1) == a, c.open);
    if (c.left_door) {
      EXPECT_EQ(IsOpen(a, 0), c.open);
      // An open door is hidden, and its fader entry is queued to go on but not yet played.
      EXPECT_EQ(DoorShown(a, 0), !c.open);
      EXPECT_EQ(a->Fader()->IsPendingOn(0), c.open);
    }
    if (c.right_door) {
      EXPECT_EQ(IsOpen(b, 1), c.open);
    }
    EXPECT_TRUE(a->Slot() == slots_[2 * i] && slots_[2 * i]->Occupant() == a);
    EXPECT_EQ(a->GetTransform()->Position(), slots_[2 * i]->GetTransform()->Position());
  }
  // The entry box's other door face links to the face looking back at it.
  EXPECT_TRUE(Links(FaceOf(pairs[0].first, 2), FaceOf(pairs[0].second, 1)));
  EXPECT_FALSE(FaceOf(pairs[0].second, 1)->IsLocked());
}

TEST_F(FaceSequenceTest, MovingABoxAwayClosesItsSideAndTheSideThatFacedIt) {
  FaceLockSequence* a = MakeBox("A", 1, {0, 2});
  FaceLockSequence* b = MakeBox("B", 2, {1, 3});
  Run(a);
  ASSERT_TRUE(IsOpen(a, 0) && IsOpen(b, 1));
  // Plays the fades queued by the start, so the pending-off entries checked below come from the
  // move alone.
  sequence_->SetAllEntries(true);
  // Slot 4 has only the empty slots 3 and 5 beside it, so B loses its neighbour and gains none.
  sequence_->MoveBox(b, PointOf(4));
  EXPECT_EQ(b->Slot(), slots_[4]);
  EXPECT_EQ(slots_[2]->Occupant(), nullptr);
  EXPECT_EQ(slots_[4]->Occupant(), b);
  EXPECT_EQ(b->GetTransform()->Position(), slots_[4]->GetTransform()->Position());
  // A did not move, yet its side closes too, because the reset re-evaluates every box and not just
  // the moved one.
  EXPECT_FALSE(IsOpen(a, 0));
  EXPECT_FALSE(IsOpen(b, 1));
  EXPECT_TRUE(DoorShown(a, 0) && DoorShown(b, 1));
  EXPECT_TRUE(a->Fader()->IsPendingOff(0) && b->Fader()->IsPendingOff(1));
  EXPECT_EQ(a->Neighbour(0), nullptr);
  EXPECT_FALSE(Links(FaceOf(a, 2), FaceOf(b, 1)));
}

TEST_F(FaceSequenceTest, APointNoSlotCarriesLeavesTheBoxWhereItIs) {
  FaceLockSequence* a = MakeBox("A", 1, {0});
  Run(a);
  GameObject* stray = GameObject::CreateIn(game_scene_, "Stray");
  // Calls MoveMarker without the reset, so the slot and occupant checked below show the result of
  // the rejected move itself.
  sequence_->MoveMarker(a, stray->AddComponent<PathSliderPoint>());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "No slot stands at the point Stray"));
  EXPECT_EQ(a->Slot(), slots_[1]);
  EXPECT_EQ(slots_[1]->Occupant(), a);
}

// Four boxes round a square, every side a door: the link walk goes round once and ends.
TEST_F(FaceSequenceTest, AClosedRingOfBoxesLinksEachFaceOnceAndEnds) {
  // Slots 0 and 1 in the first row, 2 and 3 behind them (+z).
  slots_[0]->SetNeighbour(0, slots_[1]);
  slots_[1]->SetNeighbour(1, slots_[0]);
  slots_[2]->SetNeighbour(0, slots_[3]);
  slots_[3]->SetNeighbour(1, slots_[2]);
  // Takes out the join between slots 1 and 2 that the row setup made; here the two stand
  // diagonally. Slot 3 still leads to slot 4, which stays empty, so W's +x side is an outer side.
  slots_[1]->SetNeighbour(0, nullptr);
  slots_[2]->SetNeighbour(1, nullptr);
  // The +z joins close the square: 0 with 2 and 1 with 3, each set in both directions.
  slots_[0]->SetNeighbour(2, slots_[2]);
  slots_[2]->SetNeighbour(3, slots_[0]);
  slots_[1]->SetNeighbour(2, slots_[3]);
  slots_[3]->SetNeighbour(3, slots_[1]);
  FaceLockSequence* e = MakeBox("E", 0, {0, 1, 2, 3});
  FaceLockSequence* x = MakeBox("X", 1, {0, 1, 2, 3});
  FaceLockSequence* z = MakeBox("Z", 2, {0, 1, 2, 3});
  FaceLockSequence* w = MakeBox("W", 3, {0, 1, 2, 3});
  sequence_->KeptBoxes()[0] = z;
  Run(e);
  EXPECT_EQ(e->Neighbour(0), x);
  EXPECT_EQ(e->Neighbour(2), z);
  EXPECT_EQ(w->Neighbour(1), z);
  // E -> X -> W -> Z -> E, each box's other faces linked to the next box's face looking back.
  EXPECT_TRUE(Links(FaceOf(e, 3), FaceOf(x, 1)));
  EXPECT_TRUE(Links(FaceOf(x, 0), FaceOf(w, 3)));
  EXPECT_TRUE(Links(FaceOf(w, 0), FaceOf(z, 0)));
  EXPECT_TRUE(Links(FaceOf(z, 1), FaceOf(e, 2)));
  // E borders both X and Z, yet its outer face holds a single link, the one to X. The walk enters
  // Z from W and does not add a second link from E.
  EXPECT_EQ(FaceOf(e, 3)->PuzzleObjects().size(), 1u);
  EXPECT_FALSE(FaceOf(z, 1)->IsLocked());
  // The kept box keeps its links over rebuilds, without repeats.
  sequence_->Reset(nullptr);
  // A null box means that nothing moved, so the links are rebuilt without any box being evaluated
  // from scratch. Two runs in a row would show links piling up.
  sequence_->Reset(nullptr);
  EXPECT_EQ(FaceOf(z, 1)->PuzzleObjects().size(), 1u);
}

TEST_F(FaceSequenceTest, TheFacePathGivesEachFaceThePreviousAsParentAndStepsBack) {
  FaceLockSequence* a = MakeBox("A", 1, {0, 1, 2});
  Run(a);
  Face* f1 = FaceOf(a, 0);
  Face* f2 = FaceOf(a, 1);
  Face* f3 = FaceOf(a, 2);
  // The path grows to f1, f2, f3. The repeated f2 is already the last face, so it neither adds an
  // entry nor becomes its own parent.
  for (Face* face : {f1, f2, f2, f3}) face->OnFocused.Invoke(face);
  EXPECT_EQ(f2->ParentFace(), f1);
  EXPECT_EQ(f3->ParentFace(), f2);
  EXPECT_EQ(sequence_->FacePath().size(), 3u);
  // Focusing a face already on the path cuts the path back to it: f3 is dropped and loses its
  // parent, while f2 keeps f1.
  f2->OnFocused.Invoke(f2);
  EXPECT_EQ(sequence_->FacePath().size(), 2u);
  EXPECT_EQ(f3->ParentFace(), nullptr);
  EXPECT_EQ(f2->ParentFace(), f1);
  // Zooming in starts a new path and shows the zoomed-in objects.
  zoom_view_->ZoomInStarted.Invoke(zoom_view_);
  EXPECT_TRUE(sequence_->FacePath().empty());
  // The controller shows these objects under its own type as the source, and zooming out withdraws
  // that same request.
  EXPECT_TRUE(shown_->IsVisibleForSource(typeid(FaceSequenceController)));
  zoom_view_->ZoomedOut.Invoke(zoom_view_);
  EXPECT_FALSE(shown_->IsVisibleForSource(typeid(FaceSequenceController)));
}

TEST_F(FaceSequenceTest, TheFirstSolveRetargetsTheZoomViewAndRaisesTheFirstEventOnArrival) {
  MakeRow();
  Run(boxes_["E"]);
  CountEvents();
  items_[0]->ItemSolved();
  // These checks run before the camera has moved on, since the target goes back to the default on
  // arrival.
  EXPECT_EQ(zoom_view_->OwnerFace(), zoom_faces_[1]);
  EXPECT_EQ(zoom_view_->ZoomOutCutscene(), cutscenes_[1]);
  EXPECT_EQ(zoom_faces_[1]->ZoomView(), zoom_view_);
  EXPECT_EQ(zoom_faces_[1]->ParentFace(), return_face_);
  EXPECT_TRUE(zoom_faces_[1]->IsLocked());
  // The current face changes as soon as the move begins; the event waits until the camera has
  // arrived.
  EXPECT_EQ(controller_->CurrentFace(), return_face_);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(raised_[0], 1);
  EXPECT_EQ(raised_[1] + raised_[2], 0);
  // Back to the default target.
  EXPECT_EQ(zoom_view_->OwnerFace(), zoom_faces_[0]);
  EXPECT_EQ(zoom_view_->ZoomOutCutscene(), cutscenes_[0]);
  EXPECT_EQ(sequence_->SolvedCount(), 1);
  EXPECT_FALSE(sequence_->IsComplete());
}

// The second item reads the path from the second kept box to the entry box: five boxes, and
// its second box picks the cutscene. The cases run one after another on one row.
TEST_F(FaceSequenceTest, TheSecondSolveChoosesByTheBoxPath) {
  struct Case {
    const char* name;
    int r_slot;
    int k_slot;
    std::vector<const char*> order;  // the boxes array
    size_t path_length;
    GameObject* cutscene;  // while moving
    // Running total after the case, not a count per case: the two cases that keep the default
    // cutscene add nothing, so it stays at 2.
    int second_events;
  };
  MakeRow();
  // The path starts at this box. With the row in order it runs K, R, Q, P, E, so R is the second
  // box, and R's index in the boxes array decides: 0 gives cutscene B, 3 gives C, and 1 leaves the
  // default.
  sequence_->KeptBoxes()[1] = boxes_["K"];
  Run(boxes_["E"]);
  CountEvents();
  const std::vector<Case> cases = {
      {"R first", 3, 4, {"R", "P", "Q", "E", "K"}, 5, cutscenes_[2], 1},
      {"R fourth", 3, 4, {"P", "Q", "E", "R", "K"}, 5, cutscenes_[3], 2},
      {"R second", 3, 4, {"P", "R", "Q", "E", "K"}, 5, cutscenes_[0], 2},
      {"four boxes", 5, 3, {"R", "P", "Q", "E", "K"}, 4, cutscenes_[0], 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // R moves before K, because in the last case K takes slot 3, which R has to leave first. The
    // path is then K, Q, P, E, four boxes, and the default stays.
    if (boxes_["R"]->Slot() != slots_[c.r_slot]) sequence_->MoveBox(boxes_["R"], PointOf(c.r_slot));
    if (boxes_["K"]->Slot() != slots_[c.k_slot]) sequence_->MoveBox(boxes_["K"], PointOf(c.k_slot));
    // Reorders the array only after the moves; the recorded neighbours stay as they are, so only
    // the choice by index changes.
    sequence_->Boxes().clear();
    for (const char* name : c.order) sequence_->Boxes().emplace_back(boxes_[name]);
    // The previous case left the camera at the return face. Without going home first, the next
    // solve would have no move for the probe to observe.
    controller_->FocusOnFaceSimple(home_->GetGameObject());
    ASSERT_TRUE(StepUntilIdle());
    GameObject* chosen = nullptr;
    Face* target = nullptr;
    // The target as it stands when the camera is asked to move.
    auto probe = controller_->FaceChanged.Add([&](engine::Object*, const FaceEventArgs&) {
      chosen = zoom_view_->ZoomOutCutscene();
      target = zoom_view_->OwnerFace();
    });
    items_[1]->ClearSolvedFlag();  // solved once per change
    items_[1]->ItemSolved();
    // The handler captures this iteration's locals by reference, so it must be gone before they
    // are, and before the next case sends the camera home.
    probe.Remove();
    EXPECT_EQ(sequence_->LastBoxPath().size(), c.path_length);
    EXPECT_EQ(chosen, c.cutscene);
    EXPECT_EQ(target, c.cutscene == cutscenes_[0] ? zoom_faces_[0] : zoom_faces_[2]);
    // The camera moves in every case.
    EXPECT_EQ(controller_->CurrentFace(), return_face_);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(raised_[1], c.second_events);
    EXPECT_EQ(raised_[0], 0);
  }
}

TEST_F(FaceSequenceTest, AfterTheThirdSolveTheArrivalRaisesItsEventAndClosesEveryDoor) {
  MakeRow();
  Run(boxes_["E"]);
  sequence_->SetAllEntries(true);
  Step(400);
  // Makes sure an open door has really faded in, as the check for closed doors at the end would
  // otherwise pass without any fade.
  ASSERT_GT(boxes_["P"]->Fader()->ValueOf(0), 0.9f);
  CountEvents();
  items_[0]->ItemSolved();
  ASSERT_TRUE(StepUntilIdle());
  items_[1]->ItemSolved();
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_FALSE(sequence_->IsComplete());
  items_[2]->ItemSolved();
  EXPECT_TRUE(sequence_->IsComplete());
  // The camera is already at the return face: the arrival comes at once.
  EXPECT_EQ(raised_[2], 1);
  Step(400);
  for (const auto& [name, box] : boxes_)
    for (int d : {0, 1}) EXPECT_NEAR(box->Fader()->ValueOf(d), kOff, 0.011f) << name << d;
}

// A machine without boxes has no path for the second item to choose by; with the second
// step's cutscene as the default, the three items in turn still raise the three events, once
// each, and the third completes the sequence.
TEST_F(FaceSequenceTest, WithoutBoxesTheDefaultCutsceneCarriesTheSecondStep) {
  // The default is the same object as cutscene B. In the box path test a plain default target
  // raised no second event; here the second solve does raise it.
  sequence_->SetCutscenes(cutscenes_[2], cutscenes_[1], cutscenes_[2], cutscenes_[3],
                          cutscenes_[4]);
  zoom_view_->SetZoomOutCutscene(nullptr);
  // There is no entry box either, so the start has to cope with a null one.
  Run(nullptr);
  CountEvents();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(sequence_->IsComplete());
    items_[i]->ItemSolved();
    ASSERT_TRUE(StepUntilIdle());
    // After solve i, events 0 to i have been raised once and the later ones not at all: after the
    // second solve the counts are 1, 1, 0.
    for (int e = 0; e < 3; ++e) EXPECT_EQ(raised_[e], e <= i ? 1 : 0) << e;
    EXPECT_EQ(controller_->CurrentFace(), return_face_);
  }
  EXPECT_TRUE(sequence_->IsComplete());
}

TEST_F(FaceSequenceTest, AZoomFaceWithoutAParentMovesNoCamera) {
  MakeRow();
  // Removes the parent given in the setup. The camera goes to the target's parent, so without one
  // there is nowhere to move and no arrival to raise an event.
  zoom_faces_[0]->SetParentFace(nullptr);
  Run(boxes_["E"]);
  CountEvents();
  items_[1]->ItemSolved();  // no box path: the default face stays the target
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no parent face"));
  EXPECT_EQ(controller_->CurrentFace(), home_);
  Step(120);
  EXPECT_EQ(raised_[0] + raised_[1] + raised_[2], 0);
}

TEST_F(FaceSequenceTest, TheFollowersPointHooksMoveTheBoxAndPlayTheQueues) {
  MakeRow();
  FaceLockSequence* k = boxes_["K"];
  auto* follower = k->GetGameObject()->AddComponent<PathFollower>();
  // The follower is given before the machine wakes, and the fader's hooks are expected on it after
  // Run.
  k->GetComponent<MaterialFader>()->SetFollower(follower);
  Run(boxes_["E"]);
  ASSERT_TRUE(IsOpen(k, 1));
  ASSERT_TRUE(follower->SlidOverPoint);
  // Sliding over a point acts as MoveBox does: K takes slot 5 and its door towards R closes, with
  // the fade only queued.
  follower->SlidOverPoint(follower, PointOf(5));
  EXPECT_EQ(k->Slot(), slots_[5]);
  EXPECT_FALSE(IsOpen(k, 1));
  EXPECT_TRUE(k->Fader()->IsPendingOff(1));
  // Sliding away plays the queues of all faders, not just K's: R's door, closed because K left, is
  // no longer pending either.
  follower->SlidAwayFromPoint(follower, PointOf(5));
  EXPECT_FALSE(k->Fader()->IsPendingOff(1));
  EXPECT_FALSE(boxes_["R"]->Fader()->IsPendingOff(0));
}

TEST_F(FaceSequenceTest, APathPointWithNoBoxNearLosesItsOccupant) {
  MakeRow();
  FaceLockSequence* k = boxes_["K"];
  auto* follower = k->GetGameObject()->AddComponent<PathFollower>();
  Run(boxes_["E"]);
  // K stands in slot 4, right at this point, so its occupant stays. Point 5 is 2 units away,
  // beyond 0.5, and lets go of the same follower on the next update.
  PointOf(4)->SetOccupant(follower);
  PointOf(5)->SetOccupant(follower);
  Step();
  EXPECT_EQ(PointOf(4)->Occupant(), follower);
  EXPECT_EQ(PointOf(5)->Occupant(), nullptr);
}

// The controller is saved before its boxes by name, yet restores after them: the doors are
// rebuilt from the restored slots and, with the apply item active, faded silently.
TEST_F(FaceSequenceTest, ALoadRestoresTheSlotsAndRebuildsTheDoors) {
  MakeRow();
  Run(boxes_["E"]);
  // Saves a placement that differs from the starting one, so a load that merely kept the initial
  // slots would fail.
  sequence_->MoveBox(boxes_["K"], PointOf(5));
  sequence_->SetAllEntries(true);
  items_[0]->ItemSolved();
  ASSERT_TRUE(StepUntilIdle());
  RoundTripScene(game_scene_, [&] {
    // Changes the state between save and load: K and R both leave their saved slots and the solved
    // count goes to 2, so each has to be restored.
    sequence_->MoveBox(boxes_["K"], PointOf(4));
    sequence_->MoveBox(boxes_["R"], PointOf(5));
    items_[1]->ItemSolved();
  });
  for (const auto& [name, slot] :
       std::map<std::string, int>{{"E", 0}, {"P", 1}, {"Q", 2}, {"R", 3}, {"K", 5}}) {
    EXPECT_EQ(boxes_[name]->Slot(), slots_[slot]) << name;
    EXPECT_EQ(slots_[slot]->Occupant(), boxes_[name]) << name;
  }
  // K stood here just before the load; the restore has to clear the slot it left as well as fill
  // the one it returns to.
  EXPECT_EQ(slots_[4]->Occupant(), nullptr);
  EXPECT_TRUE(IsOpen(boxes_["Q"], 0) && IsOpen(boxes_["R"], 1));
  // R in slot 3 and K in slot 5 have the empty slot 4 between them, so neither facing door may
  // open.
  EXPECT_FALSE(IsOpen(boxes_["R"], 0));
  EXPECT_FALSE(IsOpen(boxes_["K"], 1));
  EXPECT_FALSE(boxes_["R"]->Fader()->IsPendingOn(1));  // applied
  EXPECT_EQ(sequence_->SolvedCount(), 1);
}

}  // namespace
}  // namespace cindral
