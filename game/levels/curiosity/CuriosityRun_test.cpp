// The curiosity area graph on its skeleton scene, with the model and the globe nested, driven
// by scripted events: the area entered, drops on the receivers, the watched items solved, the
// ring turned and at rest, the pickups taken and their messages closed; and saves restored in
// a fresh World through the one state saver beside the graph's component.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/levels/curiosity/Curiosity.h"
#include "game/levels/curiosity/CuriosityAreaData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/curiosity/CUR_AnatomicalModelData.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vscript/GraphTable.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/materials/SharedMaterialSwapper.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using namespace curiosity;

constexpr float kClipSeconds = 0.25f;
constexpr float kCutsceneSeconds = 0.5f;

class CuriosityRunTest : public testing::CuriosityGraphTest {
 protected:
  // The game, the skeleton of the graph's and the nested graphs' bindings, the graph on its
  // own object with the saver beside it; a saved game scene applied before the first frame.
  void Build(const std::string& saved = std::string(),
             const std::function<void()>& dress = nullptr,
             const std::function<void(LevelSkeleton&)>& shape = nullptr) {
    DefineStates();
    for (const char* item : kReceiverItems) DefineItem(item);
    DefineItem(globe::kFirstReceiverItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kCuriosityController);
    MakeFacesReachable(*skeleton_);
    // The model's zoom view woken in cutscene mode: no miniature to move.
    skeleton_->Kind("FaceZoomView", [](GameObject& object) {
      object.SetActive(false);
      object.AddComponent<FaceZoomView>()->SetZoomMode(FaceZoomView::kMoveMode + 1);
      object.SetActive(true);
    });
    MakeKinds(*skeleton_);
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<CuriosityComponent, Curiosity>(*skeleton_, [&](GameObject& holder) {
      PrepareGame();
      goggles_ = GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
      if (ObjectSyncBlackboard::Instance() == nullptr)
        GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
      saver_ = holder.AddComponent<UScriptStateSaver>();
      Dress();
      if (dress) dress();
      if (!saved.empty()) LoadGameScene(saved);
    });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    unlocked_.clear();
    controller_->SubLevelUnlocked.Add(nullptr, [this](engine::Object*, const SubLevelEventArgs& e) {
      unlocked_.push_back(e.Name);
    });
    // What the bare skeleton lacks for the nested globe's own items is its own tests' affair.
    Logged().Clear();
  }

  void MakeKinds(LevelSkeleton& skeleton) {
    auto item = [](GameObject& object, PuzzleItem* component) {
      if (object.GetComponent<engine::BoxCollider>() == nullptr)
        object.AddComponent<engine::BoxCollider>();
      if (object.GetComponent<TouchInterface>() == nullptr) object.AddComponent<TouchInterface>();
      component->SetStateDefinition(Definition(kGameScene, object.Name()));
    };
    skeleton.Kind("PuzzleItemRotateSegments", [item](GameObject& object) {
      auto* ring = object.AddComponent<PuzzleItemRotateSegments>();
      ring->SetSegmentCount(object.Name() == kRing ? 5 : 8);
      item(object, ring);
    });
    skeleton.Kind("PuzzleItemReceiveInventory", [item](GameObject& object) {
      object.AddComponent<VisibilityController>();
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      item(object, receiver);
      for (int k = 0; k < 4; ++k)
        if (object.Name() == kReceivers[k]) receiver->SetExpectedItems({kReceiverItems[k]});
    });
    skeleton.Kind("InventoryItemPickup", [item](GameObject& object) {
      object.AddComponent<VisibilityController>();
      item(object, object.AddComponent<InventoryItemPickup>());
    });
  }

  // Every name bound by the graph and the graphs it nests, as an active puzzle item unless
  // the area's own states below say otherwise.
  void DefineBound(const engine::GraphTable& table) {
    for (const engine::GraphTable::Binding& binding : table.Bindings()) {
      const std::string& name = binding.object->BindingName();
      if (!name.empty()) Define(name, PuzzleItem::kActive);
    }
    for (const engine::GraphTable::Nested& nested : table.NestedGraphs())
      if (const engine::GraphTable* inner = nested.graph->Table()) DefineBound(*inner);
  }

  void DefineStates() {
    Curiosity shape;
    DefineBound(*shape.Table());
    for (const char* woken : {kWatched[0], kWatched[1], kReceivers[1], kReceivers[2],
                              kReceivers[3], kRetired[0], kRetired[1], kRetired[2], kRetired[3]})
      Define(woken, PuzzleItem::kActive);
    for (const char* asleep : {kWatched[2], kWatched[3], kReceivers[0], kPickups[0], kPickups[1],
                               kPickups[2], kSecondPlaced, kFourthPlaced,
                               kActivatedWithFirstReceiver})
      Define(asleep, PuzzleItem::kDisabled);
  }

  void Dress() {
    auto clip = [this](const char* object, const char* name) {
      GameObject* o = skeleton_->Find(object);
      GiveClip(o, name, kClipSeconds);
      if (o->GetComponent<AnimationSaver>() == nullptr) o->AddComponent<AnimationSaver>();
    };
    clip(kAnimated[0], kCabinetOpenClip);
    clip(kAnimated[0], kCabinetDrawerClip);
    for (const char* name : {kMechanismRiseClip, kMechanismAfterCutsceneClip, kMechanismFlashClip,
                             kOddPoseClip, kEvenPoseClip, kFirstOddPoseClip, kFirstEvenPoseClip})
      clip(kAnimated[1], name);
    clip(kAnimated[2], kBirdCageClip);
    clip(kFirstReceiverShown, kBirdClip);
    // The globe's own start clip, replayed by its enable.
    clip(globe::kSetUpObject, globe::kClips[12]);
    clip(globe::kSetUpObject, globe::kClips[9]);
    for (const char* c : kCutscenes) Shoot(c, kCutsceneSeconds);
    // Each marker dark and lit.
    for (const char* marker : kMarkers) {
      if (Find(marker) == nullptr) continue;
      auto* renderer = Find(marker)->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&dark_);
      Of<SharedMaterialSwapper>(marker)->SetMaterials({&dark_, &lit_});
    }
    for (const char* hinted : {kEntryHints[0], kEntryHints[1], kWatched[0], kReceivers[2]}) {
      if (Find(hinted)->GetComponent<HintLink>() == nullptr) Find(hinted)->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, hinted), false);
    }
    // The nested model's hints that the runs reach.
    hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, anatomy::kMaterialPiece), false);
    hints_->AddHint(
        CrossSceneReference::MakeKey(kCuriosityHintScene, anatomy::kHouseHintFinale), false);
    for (const char* placed : {kFirstReceiverShown, kSecondPlaced, kFourthPlaced})
      Visibility(placed)->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
    for (const char* shown : kShownAfterRing)
      Visibility(shown)->SetVisibleForReason(false, VisibilityReason::kScript);
    Visibility(kPickups[2])->SetVisibleForReason(false, VisibilityReason::kScript);
    for (const char* hidden : kHiddenAfterRing) Visibility(hidden);
    Visibility(kSetUpToggled);
  }

  VisibilityController* Visibility(const char* name) {
    GameObject* object = Find(name);
    auto* visibility = object->GetComponent<VisibilityController>();
    return visibility != nullptr ? visibility : object->AddComponent<VisibilityController>();
  }

  // A fresh World for a restore.
  void Again() {
    RestartGame({});
    Logged().Clear();
  }

  // ---- scripted events ----

  void Enter(const std::string& area) {
    controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{area});
  }
  void Solve(const char* item) {
    auto* solved = Of<PuzzleItemSolvedEvent>(item);
    ASSERT_NE(solved, nullptr) << item;
    solved->OnSolved.Invoke(solved);
  }
  // The item held, then dropped as a valid drop.
  void Drop(const char* receiver, const std::string& item) {
    if (!inventory_->IsHeld(item)) inventory_->AddItem(item, nullptr, true);
    auto* drops = Of<InventoryDroppedOnReceiverEvent>(receiver);
    ASSERT_NE(drops, nullptr) << receiver;
    drops->ValidItemDropped.Invoke(drops, InventoryEventArgs{item});
  }
  void Taken(const char* pickup) {
    auto* p = Of<InventoryItemPickup>(pickup);
    ASSERT_NE(p, nullptr) << pickup;
    p->OnSolved.Invoke(p);
  }
  void Dismissed(const char* pickup) {
    auto* p = Of<InventoryItemPickup>(pickup);
    ASSERT_NE(p, nullptr) << pickup;
    p->OnMessageDismissed.Invoke(p);
  }
  void Command(const std::string& text) {
    auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
    ASSERT_NE(command, nullptr);
    command->Fire(text);
  }
  PuzzleItemRotateSegments* Ring() const { return Of<PuzzleItemRotateSegments>(kRing); }

  // ---- the scene, read ----

  bool Flag(const char* name) const { return component_->GetFlag(name); }
  bool HintOn(const char* name) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, name));
  }
  int State(const char* name) const { return Of<PuzzleItem>(name)->GetState(); }
  bool Visible(const char* name) { return Visibility(name)->IsVisible(); }
  bool Locked(const char* face) const { return Of<Face>(face)->IsLocked(); }
  bool Playing(const char* object, const char* clip) const {
    return Of<engine::Animation>(object)->IsPlaying(clip);
  }
  bool CutscenePlaying(int k) const { return Of<engine::Cutscene>(kCutscenes[k])->IsPlaying(); }
  int Lit(int segment) const { return Of<SharedMaterialSwapper>(kMarkers[segment])->CurrentIndex(); }
  // The eyepiece on, as play finds it before a reward switches it off.
  void GogglesOn() { goggles_->Activate(false); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  CuriosityComponent* component_ = nullptr;
  Curiosity* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  GogglesController* goggles_ = nullptr;
  engine::Material dark_, lit_;
  std::vector<std::string> unlocked_;  // the areas reported unlocked
};

TEST_F(CuriosityRunTest, EnteringTheAreaGivesTheEntryHintsOnceAndOtherAreasNothing) {
  Build();
  Enter("Kitchen");
  EXPECT_FALSE(HintOn(kEntryHints[0]));
  EXPECT_FALSE(Flag("entryHintsGiven"));
  Enter(kCuriosityScene);
  EXPECT_TRUE(HintOn(kEntryHints[0]));
  EXPECT_TRUE(HintOn(kEntryHints[1]));
  EXPECT_TRUE(Flag("entryHintsGiven"));
  // Nothing on the blackboard under the empty names: no set-up.
  EXPECT_FALSE(Flag("setUpDone"));
  EXPECT_EQ(State(kWatched[3]), PuzzleItem::kDisabled);
  hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, kEntryHints[0]), false);
  Enter(kCuriosityScene);
  EXPECT_FALSE(HintOn(kEntryHints[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheSetUpRunsOnceWhenTheBlackboardSaysSoAndTheFirstCommandRepeatsIt) {
  Build();
  ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
  const bool sheet = Visible(kSetUpToggled);
  Enter(kCuriosityScene);
  EXPECT_TRUE(Flag("setUpDone"));
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  EXPECT_EQ(State(kWatched[3]), PuzzleItem::kActive);
  EXPECT_TRUE(Locked(kLockedAtSetUp));
  EXPECT_FALSE(Locked(kMechanismFace));
  // A second entry runs no set-up.
  Enter(kCuriosityScene);
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  // The first command runs the set-up's steps again, each time; another text nothing.
  Command("something else");
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  Command(kDebugCommands[0]);
  EXPECT_EQ(Visible(kSetUpToggled), sheet);
  Command(kDebugCommands[0]);
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, WithoutTheBlackboardFlagEnteringRunsNoSetUp) {
  Build();
  Enter(kCuriosityScene);
  EXPECT_FALSE(Flag("setUpDone"));
  EXPECT_EQ(State(kWatched[3]), PuzzleItem::kDisabled);
  EXPECT_FALSE(Locked(kLockedAtSetUp));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheSecondAndFourthReceiversTakeOnlyTheirItems) {
  Build();
  Drop(kReceivers[1], kReceiverItems[3]);
  EXPECT_TRUE(inventory_->IsHeld(kReceiverItems[3])) << "a wrong item stays held";
  EXPECT_EQ(State(kReceivers[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[3]), 0);
  Drop(kReceivers[1], kReceiverItems[1]);
  EXPECT_FALSE(inventory_->IsHeld(kReceiverItems[1]));
  EXPECT_TRUE(Visible(kSecondPlaced));
  EXPECT_EQ(State(kReceivers[1]), PuzzleItem::kDisabled);
  EXPECT_TRUE(HintOn(kWatched[0]));
  EXPECT_EQ(Reached(kCheckpoints[3]), 1);

  Drop(kReceivers[3], kReceiverItems[3]);
  EXPECT_TRUE(Visible(kFourthPlaced));
  EXPECT_EQ(State(kFourthPlaced), PuzzleItem::kActive);
  EXPECT_EQ(State(kReceivers[3]), PuzzleItem::kDisabled);
  EXPECT_EQ(Reached(kCheckpoints[2]), 1);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheThirdReceiverRevealsTheThirdPickupAfterItsPauses) {
  Build();
  Drop(kReceivers[2], kReceiverItems[2]);
  EXPECT_EQ(State(kReceivers[2]), PuzzleItem::kDisabled);
  EXPECT_GT(Blocks(), 0) << "the pause blocks input";
  Seconds(0.3f);
  EXPECT_FALSE(Visible(kPickups[2]));
  Seconds(1.4f);
  EXPECT_TRUE(Visible(kPickups[2]));
  EXPECT_TRUE(Playing(kAnimated[0], kCabinetDrawerClip));
  Settle();
  EXPECT_EQ(State(kPickups[2]), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(kThirdReceiverFace));
  EXPECT_TRUE(Locked(kLockedAfterThirdReceiver));
  EXPECT_EQ(Reached(kCheckpoints[8]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheFirstReceiverLeadsThroughItsCutsceneToTheSecondPickup) {
  Build();
  GogglesOn();
  Drop(kReceivers[0], kReceiverItems[0]);
  EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kDisabled);
  EXPECT_TRUE(Visible(kFirstReceiverShown));
  EXPECT_FALSE(Cutting());
  Seconds(1.1f);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_TRUE(Playing(kAnimated[2], kBirdCageClip));
  EXPECT_TRUE(Cutting());
  Settle();
  EXPECT_EQ(HudClip(), kHudShow);
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[1]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheSecondCommandReplaysTheFirstReceiversRewardWithoutADrop) {
  Build();
  Command(kDebugCommands[1]);
  EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kDisabled);
  Settle();
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[1]), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheFirstTwoWatchedItemsOpenTheCabinetAndSwapTheFaces) {
  Build();
  Solve(kWatched[0]);
  for (const char* retired : kRetired) EXPECT_EQ(State(retired), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kSecondPlaced), PuzzleItem::kDisabled);
  Seconds(0.6f);
  EXPECT_TRUE(Playing(kAnimated[0], kCabinetOpenClip));
  Settle();
  EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kActive);
  EXPECT_EQ(State(kActivatedWithFirstReceiver), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(kFirstReceiverFace));
  EXPECT_EQ(Reached(kCheckpoints[0]), 1);

  Of<Face>(kSecondWatchedOpens)->Lock();
  Solve(kWatched[1]);
  Seconds(2.8f);
  EXPECT_FALSE(Locked(kSecondWatchedLocks));
  Seconds(0.4f);
  EXPECT_TRUE(Locked(kSecondWatchedLocks));
  EXPECT_FALSE(Locked(kSecondWatchedOpens));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The ring on segment `segment`, its change raised as a turn does.
void TurnRing(PuzzleItemRotateSegments* ring, int segment) {
  int old = ring->CurrentSegment();
  ring->SetSegment(segment);
  ring->SegmentChange.Invoke(ring, PuzzleItemRotateSegments::SegmentChangeEventArgs{old, segment});
}

TEST_F(CuriosityRunTest, TheRingActivationPosesTheMechanismAndWakesTheThirdItem) {
  Build();
  // Before the activation a segment change lights its marker, a rest does nothing.
  TurnRing(Ring(), 3);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(Lit(s), s == 3 ? 1 : 0) << s;
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Playing(kAnimated[1], kOddPoseClip));

  TurnRing(Ring(), 2);
  Solve(kWatched[3]);
  EXPECT_EQ(Lit(2), 1);
  EXPECT_EQ(HudClip(), kHudHide);
  // The glides do not block input: wait for the end of the chain.
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_TRUE(Flag("ringWatchEnabled"));
  EXPECT_TRUE(Flag("mechanismInEvenPose")) << "segment 2 is an even pose";
  for (const char* shown : kShownAfterRing) EXPECT_TRUE(Visible(shown)) << shown;
  for (const char* hidden : kHiddenAfterRing) EXPECT_FALSE(Visible(hidden)) << hidden;
  for (const char* face : kLockedAfterRing) EXPECT_TRUE(Locked(face)) << face;
  for (const char* face : kGroupedFaces) EXPECT_FALSE(Locked(face)) << face;
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[6]), 1);
  EXPECT_EQ(HudClip(), kHudShow);

  // Now a rest on an odd segment poses the mechanism; on the same parity nothing moves.
  TurnRing(Ring(), 1);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
  Settle();
  TurnRing(Ring(), 3);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Playing(kAnimated[1], kOddPoseClip));
  TurnRing(Ring(), 4);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_TRUE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Playing(kAnimated[1], kEvenPoseClip));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheThirdWatchedItemFlashesAndItsCutsceneWakesTheFirstPickup) {
  Build();
  GogglesOn();
  Solve(kWatched[2]);
  for (const char* face : kGroupedFaces) EXPECT_TRUE(Locked(face)) << face;
  EXPECT_FALSE(Locked(kThirdWatchedOpens));
  FramesUntil([&] { return !goggles_->IsActive(); }, nullptr, 120);
  EXPECT_FALSE(goggles_->IsActive()) << "switched off under the flash";
  FramesUntil([&] { return Reached(kCheckpoints[7]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(State(kPickups[0]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[7]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, ThePickupsAnimateGiveAHintSaveAndTheLastOneLeavesTheArea) {
  Build();
  Taken(kPickups[1]);
  EXPECT_TRUE(Playing(kFirstReceiverShown, kBirdClip));
  EXPECT_EQ(Blocks(), 0) << "the clip does not block";
  Dismissed(kPickups[1]);
  EXPECT_TRUE(HintOn(kReceivers[2]));
  EXPECT_EQ(Reached(kCheckpoints[4]), 1);
  Dismissed(kPickups[2]);
  EXPECT_EQ(Reached(kCheckpoints[5]), 1);

  GogglesOn();
  Dismissed(kPickups[0]);
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene});
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_TRUE(Cutting());
  Settle();
  EXPECT_TRUE(events_->HasFired(kLeftEvent));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, ASaveAfterTheRingActivationKeepsTheBoolsAndRepeatsNothing) {
  Build();
  ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
  Enter(kCuriosityScene);
  const bool sheet = Visible(kSetUpToggled);
  TurnRing(Ring(), 2);
  Solve(kWatched[3]);
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  ASSERT_TRUE(Flag("ringWatchEnabled"));
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();

  Again();
  Build(saved, [] { ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true)); });
  Step(5);
  for (const char* name : Curiosity::kExposed) EXPECT_TRUE(Flag(name)) << name;
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive) << "the scene's own state";
  hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, kEntryHints[0]), false);
  Enter(kCuriosityScene);
  EXPECT_FALSE(HintOn(kEntryHints[0])) << "the entry hints are not given again";
  EXPECT_EQ(Visible(kSetUpToggled), sheet) << "the set-up does not run again";
  Settle();
  EXPECT_FALSE(Cutting());
  EXPECT_EQ(Reached(kCheckpoints[6]), 0);
  // The ring watch survived: a rest on an odd segment poses the mechanism at once.
  TurnRing(Ring(), 1);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, ASaveBetweenTheModelsMaterialsKeepsItsFlagUnderItsNestLabel) {
  Build();
  auto* piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  ASSERT_NE(piece, nullptr);
  piece->FirstMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return graph_->Model().Flag("firstMaterialApplied"); }, nullptr, 600);
  Settle();
  ASSERT_TRUE(graph_->Model().Flag("firstMaterialApplied"));
  ASSERT_EQ(Reached(anatomy::kCheckpointFinale), 0);
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();
  // Kept by the host's saver under the model's nest label; the globe keeps nothing.
  EXPECT_NE(saved.find(std::string("\"") + Curiosity::kModelLabel + "\""), std::string::npos);
  EXPECT_EQ(saved.find(std::string("\"") + Curiosity::kGlobeLabel + "\""), std::string::npos);

  Again();
  Build(saved);
  Step(5);
  EXPECT_TRUE(graph_->Model().Flag("firstMaterialApplied")) << "kept by the host's saver";
  EXPECT_FALSE(graph_->Model().Flag("secondMaterialApplied"));
  piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  piece->SecondMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return Reached(anatomy::kCheckpointFinale) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(Reached(anatomy::kCheckpointFinale), 1) << "the second material runs the finale";
  EXPECT_TRUE(events_->HasFired(anatomy::kFinaleEvent));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Disabling the host takes the scene subscriptions of all three graphs away; enabling it
// again, even twice over, gives each back once.
TEST_F(CuriosityRunTest, DisablingTheHostUnsubscribesAllThreeGraphsAndEnablingRestoresEachOnce) {
  Build();
  auto counts = [&] {
    std::vector<int> c;
    c.push_back(Of<PuzzleItemSolvedEvent>(kWatched[0])->OnSolved.Count());
    c.push_back(Of<InventoryDroppedOnReceiverEvent>(kReceivers[0])->ValidItemDropped.Count());
    c.push_back(Ring()->FinishedMoving.Count());
    c.push_back(Of<InventoryItemPickup>(kPickups[0])->OnMessageDismissed.Count());
    // The model's and the globe's own.
    c.push_back(Of<AnatomicalModelPiece>(anatomy::kMaterialPiece)->SecondMaterialApplied.Count());
    c.push_back(Of<InventoryDroppedOnReceiverEvent>(globe::kReceiver[0])->ValidItemDropped.Count());
    return c;
  };
  const std::vector<int> on = counts();
  EXPECT_EQ(on, std::vector<int>(6, 1));
  const int entered = controller_->SubLevelLoaded.Count();
  EXPECT_GE(entered, 2);
  component_->SetEnabled(false);
  EXPECT_EQ(counts(), std::vector<int>(6, 0));
  const int off = controller_->SubLevelLoaded.Count();
  EXPECT_LE(off, entered - 2) << "the host's two area-entered subscriptions go";
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(counts(), on);
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), entered);
  // And the area still plays.
  Enter(kCuriosityScene);
  EXPECT_TRUE(HintOn(kEntryHints[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// On another face than the ring's the pose follows the ring's rest at once; on the ring's own
// face the camera glides to the ring first.
TEST_F(CuriosityRunTest, TheRingAtRestMovesTheCameraOnlyOnTheRingsFace) {
  Build();
  component_->SetFlag("ringWatchEnabled", true);
  ASSERT_NE(controller_->CurrentFaceObject(), Find(kGroupedFaces[5]));
  TurnRing(Ring(), 2);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_TRUE(Playing(kAnimated[1], kEvenPoseClip)) << "at once";
  Settle();
  Logged().Clear();

  controller_->SetCurrentFace(Find(kGroupedFaces[5]));
  ASSERT_EQ(controller_->CurrentFaceObject(), Find(kGroupedFaces[5]));
  TurnRing(Ring(), 1);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Playing(kAnimated[1], kOddPoseClip)) << "after the glide";
  FramesUntil([&] { return Playing(kAnimated[1], kOddPoseClip); }, nullptr, 600);
  EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
  EXPECT_FALSE(Flag("mechanismInEvenPose"));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The nested graphs never raise their outputs in play; raised, each only runs its empty log
// line and changes nothing of the host.
TEST_F(CuriosityRunTest, TheNestedOutputsOnlyLogAnEmptyLine) {
  Build();
  Enter(kCuriosityScene);
  Settle();
  const size_t lines = Logged().Entries().size();
  graph_->Model().ExternalOutputEvent(CUR_AnatomicalModel::kExternalOutput)->Invoke(nullptr);
  graph_->Globe().ExternalOutputEvent(CUR_Globe::kExternalOutput)->Invoke(nullptr);
  EXPECT_EQ(Logged().Entries().size(), lines + 2);
  for (const char* name : Curiosity::kExposed)
    EXPECT_EQ(Flag(name), std::string(name) == "entryHintsGiven") << name;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A call whose object is missing from the scene ends only its own chain, with an error naming
// the graph and the step; the other markers are still set.
TEST_F(CuriosityRunTest, AMissingMarkerEndsOnlyItsOwnCallWithAnError) {
  Build({}, nullptr, [](LevelSkeleton& skeleton) { skeleton.LeaveOut(kMarkers[0]); });
  TurnRing(Ring(), 3);
  EXPECT_EQ(Lit(3), 1);
  EXPECT_EQ(Lit(1), 0);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  bool named = false;
  for (const std::string& m : Logged().Messages(engine::LogLevel::kError))
    named = named || (m.find("Curiosity") != std::string::npos &&
                      m.find("SetIndex9") != std::string::npos);
  EXPECT_TRUE(named) << Logged().Dump();
}

// Kept as the graph has it: a cutscene refused because another one plays leaves its stage
// waiting; nothing after it runs, and input is not held.
TEST_F(CuriosityRunTest, ARefusedCutsceneLeavesTheFirstReceiversStageWaiting) {
  Build();
  Shoot(kCutscenes[3], 3.0f);
  Drop(kReceivers[0], kReceiverItems[0]);
  // Another cutscene takes the stage during the pause.
  controller_->PlayTransitionCutscene(Of<engine::Cutscene>(kCutscenes[3]), Of<Face>(kExitEndFace),
                                      nullptr, nullptr);
  ASSERT_TRUE(CutscenePlaying(3));
  Seconds(1.2f);
  EXPECT_FALSE(CutscenePlaying(0)) << "refused";
  EXPECT_EQ(HudClip(), kHudHide);
  Settle();
  Seconds(1.0f);
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kDisabled) << "the stage waits";
  EXPECT_EQ(Reached(kCheckpoints[1]), 0);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The whole area in play order, from entering it to leaving it.
TEST_F(CuriosityRunTest, FromEnteringTheAreaToLeavingIt) {
  Build();
  ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
  GogglesOn();
  Enter(kCuriosityScene);
  EXPECT_TRUE(Flag("setUpDone"));
  EXPECT_TRUE(HintOn(kEntryHints[0]));
  // The watched items in play order, the receivers as they wake.
  Solve(kWatched[0]);
  FramesUntil([&] { return Reached(kCheckpoints[0]) > 0; }, nullptr, 900);
  Settle();
  Drop(kReceivers[0], kReceiverItems[0]);
  FramesUntil([&] { return Reached(kCheckpoints[1]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  Taken(kPickups[1]);
  Dismissed(kPickups[1]);
  EXPECT_TRUE(HintOn(kReceivers[2]));
  Drop(kReceivers[1], kReceiverItems[1]);
  Solve(kWatched[1]);
  Seconds(3.2f);
  Settle();
  Drop(kReceivers[2], kReceiverItems[2]);
  FramesUntil([&] { return Reached(kCheckpoints[8]) > 0; }, nullptr, 900);
  Settle();
  Dismissed(kPickups[2]);
  Drop(kReceivers[3], kReceiverItems[3]);
  TurnRing(Ring(), 0);
  Solve(kWatched[3]);
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_TRUE(Flag("ringWatchEnabled"));
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive);
  GogglesOn();
  Solve(kWatched[2]);
  FramesUntil([&] { return Reached(kCheckpoints[7]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(State(kPickups[0]), PuzzleItem::kActive);
  // The last pickup's message ends the area.
  GogglesOn();
  Dismissed(kPickups[0]);
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene});
  EXPECT_FALSE(goggles_->IsActive());
  Settle();
  EXPECT_TRUE(events_->HasFired(kLeftEvent));
  for (int k = 0; k < 9; ++k) EXPECT_EQ(Reached(kCheckpoints[k]), 1) << kCheckpoints[k];
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The nested graphs hear their own scene: a drop on the globe's receiver and a material on the
// model's piece run their own reactions inside the host.
TEST_F(CuriosityRunTest, TheNestedGraphsRunTheirOwnSceneTriggers) {
  Build();
  Drop(globe::kReceiver[0], globe::kFirstReceiverItem);
  EXPECT_FALSE(inventory_->IsHeld(globe::kFirstReceiverItem)) << "placed";
  EXPECT_EQ(State(globe::kReceiver[0]), PuzzleItem::kDisabled);
  Settle();
  auto* piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  piece->FirstMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return graph_->Model().Flag("firstMaterialApplied"); }, nullptr, 600);
  EXPECT_TRUE(graph_->Model().Flag("firstMaterialApplied"));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
