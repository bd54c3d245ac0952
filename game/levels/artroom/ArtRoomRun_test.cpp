// The art room graph on its skeleton scene, driven by real taps, drops and pickups and by the
// events its scene raises (the area loaded, the commands): the dial restore, the switch on each
// kind of face, the revealed puzzle through its flash and first cutscene, the receivers, the
// stages and their rewards, the sealed item and the exit, the second receiver with the doll's
// house's link, and a save after the first cutscene restored in a fresh World.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/artroom/ArtRoom.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/artroom/ArtRoomTestSupport.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"

namespace cindral::levels {
namespace {

using engine::Vector3;

constexpr const char* kSwitch = "ART_Switch";
constexpr const char* kPanel = "ART_SecretPanel";  // the revealed puzzle
constexpr const char* kMechanism = "ART_SwitchMechanism";
constexpr const char* kChisel = "ART_Chisel";  // the first reward, and what the stand takes
constexpr const char* kStand = "ART_ChiselStand";
constexpr const char* kPlaced = "ART_ChiselPlaced";
constexpr const char* kWheel = "ART_ColourWheel";
constexpr const char* kCanvas = "ART_Canvas";
constexpr const char* kVarnish = "ART_Varnish";
constexpr const char* kJar = "ART_SealedJar";
constexpr const char* kFrame = "ART_Frame";
constexpr const char* kHandle = "ART_Handle";
constexpr const char* kCharcoal = "ART_Charcoal";
const std::vector<std::string> kItems = {kChisel, kVarnish, kCharcoal, kHandle, kJar};
const std::vector<std::string> kDials = {"ART_DialA1", "ART_DialA2", "ART_DialB1", "ART_DialB2",
                                         "ART_DialB3", "ART_DialB4", "ART_DialC1", "ART_DialC2",
                                         "ART_DialC3", "ART_DialC4"};
constexpr const char* kEaselLock = kArtRoomFinalPuzzle;
// What the graph wakes: the easel's lock waits for the charcoal; the jar, for the final item's
// collection, which the final item's own graph hears.
const std::set<std::string> kAsleep = {kPanel,   kChisel, kPlaced,   kWheel,
                                       kVarnish, kJar,    kEaselLock};

// The art room in its own scene, as the game streams it beside the game scene (the hub).
class ArtRoomRunTest : public testing::AreaGraphTest {
 protected:
  void SetUp() override {
    AreaGraphTest::SetUp();
    SetAreaScene(kArtRoomScene);
  }

  void BuildArtRoom(const SavedScenes& saved = SavedScenes(),
                    const std::function<void(LevelSkeleton&)>& adjust = nullptr) {
    for (const std::string& item : kItems) DefineItem(item);
    // The doll's house's puzzle that the second receiver's drop may wake, in the hub.
    Define(kArtRoomLinkedPuzzle, PuzzleItem::kDisabled, kHubScene);
    const std::string scene = AreaSceneName();
    component_ = BuildArea<ArtRoomComponent, ArtRoom>(
        [](const std::string& name) {
          return kAsleep.count(name) != 0 ? PuzzleItem::kDisabled : PuzzleItem::kActive;
        },
        [&](LevelSkeleton& skeleton) {
          skeleton.Kind("InventoryItemPickup", [scene](engine::GameObject& object) {
            object.AddComponent<engine::BoxCollider>();
            object.AddComponent<TouchInterface>();
            object.AddComponent<VisibilityController>();
            auto* pickup = object.AddComponent<InventoryItemPickup>();
            pickup->SetStateDefinition(Definition(scene, object.Name()));
            pickup->SetItemName(object.Name());
          });
          skeleton.Kind("PuzzleItemReceiveInventory", [scene](engine::GameObject& object) {
            object.AddComponent<engine::BoxCollider>();
            object.AddComponent<TouchInterface>();
            auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
            receiver->SetStateDefinition(Definition(scene, object.Name()));
            receiver->SetExpectedItems(
                {object.Name() == kStand ? std::string(kChisel) : std::string(kHandle)});
          });
          skeleton.Kind("PuzzleItemRotateSegments", [scene](engine::GameObject& object) {
            object.GetTransform()->SetPosition({0, 100, 0});
            object.AddComponent<engine::BoxCollider>();
            object.AddComponent<TouchInterface>();
            auto* dial = object.AddComponent<PuzzleItemRotateSegments>();
            dial->SetStateDefinition(Definition(scene, object.Name()));
            dial->SetSegmentCount(8);
            dial->SetSegmentAngle(45.0f);
          });
          if (adjust) adjust(skeleton);
        },
        saved);
    ASSERT_NE(component_->Graph(), nullptr);
    // Pickups and receivers where taps and drops reach them.
    PlaceAt(kChisel, {-2.4f, 1.0f, 5});
    PlaceAt(kVarnish, {-0.8f, 1.0f, 5});
    PlaceAt(kCharcoal, {0.8f, 1.0f, 5});
    PlaceAt(kJar, {2.4f, 1.0f, 5});
    PlaceAt(kStand, {-1.5f, 2.0f, 5});
    PlaceAt(kFrame, {1.5f, 2.0f, 5});
    const std::pair<const char*, const char*> kClips[] = {
        {kMechanism, "ART_SwitchOpen"},     {kMechanism, "ART_SwitchIdle1"},
        {kMechanism, "ART_SwitchIdle2"},    {"ART_DialA2", "ART_DialA2Turn"},
        {kChisel, "ART_ChiselRise"},        {"ART_Bust", "ART_BustTurn"},
        {"ART_Gears", "ART_GearsTurn"},     {"ART_Pulley", "ART_PulleyLift"},
        {"ART_Mobile1", "ART_Mobile1Spin"}, {"ART_Mobile2", "ART_Mobile2Spin"},
        {"ART_Drawer", "ART_DrawerOpen"},
    };
    for (const auto& [object, clip] : kClips) {
      AddClip(Object(object), clip, kClipSeconds);
      Get<engine::Animation>(object)->SetPlayAutomatically(false);
    }
    // The chisel's clip moves nothing, so a tap still finds it where it was placed.
    Get<engine::Animation>(kChisel)->GetClip("ART_ChiselRise")->ClearCurves();
    // The two the rewards make available by scene and name.
    for (const char* reward_hint : {"ART_Sketchbook", kEaselLock})
      hints_->AddHint(HintKey(reward_hint), false);
    Step();
  }

  PuzzleItem* Item(const std::string& name) const { return Get<PuzzleItem>(name); }
  bool Locked(const std::string& face) const { return Get<Face>(face)->IsLocked(); }
  void TapItem(const std::string& name) { Tap(Object(name)->GetTransform()->Position()); }
  bool Playing(const std::string& object, const std::string& clip) const {
    return Get<engine::Animation>(object)->IsPlaying(clip);
  }
  void WaitForTheCutscene() {
    FramesUntil([&] { return controller_->IsCutscenePlaying(); });
    ASSERT_TRUE(controller_->IsCutscenePlaying());
    FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
    Step(10);
  }
  void Settle() {
    FramesUntil([&] { return Blocks() == 0 && driver_->IsIdle(); });
    Step(2);
  }

  // The switch solved and the revealed puzzle solved, through to the first cutscene's end.
  void ThroughTheFirstCutscene() {
    TapItem(kSwitch);
    Settle();
    ASSERT_TRUE(IsActive(kPanel));
    goggles_->Activate(false);
    Hide("ART_Portrait");
    TapItem(kPanel);
    for (const char* dial : {"ART_DialB1", "ART_DialB2", "ART_DialB3", "ART_DialB4", "ART_DialA2",
                             "ART_DialBankLever", kArtRoomLinkedPuzzle})
      EXPECT_EQ(Item(dial)->GetState(), PuzzleItem::kDisabled) << dial;
    EXPECT_TRUE(Playing("ART_DialA2", "ART_DialA2Turn"));
    EXPECT_GT(Blocks(), 0);
    int frames = FramesUntil([&] { return !goggles_->IsActive(); });
    EXPECT_NEAR(frames * kFrameTime, 0.7f, 3 * kFrameTime) << "0.5 s, then the flash covers";
    EXPECT_FALSE(Shown("ART_Easel"));
    EXPECT_FALSE(Shown("ART_Sheet"));
    EXPECT_FALSE(Shown("ART_SwitchReveal1"));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Shown("ART_Portrait"));
    frames += FramesUntil([&] { return controller_->IsCutscenePlaying(); });
    EXPECT_NEAR(frames * kFrameTime, 0.95f, 3 * kFrameTime);
    EXPECT_TRUE(Locked("ART_PanelFace"));
    EXPECT_TRUE(Locked("ART_PanelSideFace"));
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(IsActive(kChisel)) << "only once the cutscene has ended";
    FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
    Step(10);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(Locked("ART_RevealFace"));
    EXPECT_TRUE(IsActive(kChisel));
    EXPECT_TRUE(Shown(kChisel));
    EXPECT_TRUE(Checkpointed("ART_ChiselRevealed"));
    EXPECT_FALSE(Locked("ART_RevealedFace"));
    EXPECT_TRUE(Shown("ART_Bust"));
    EXPECT_TRUE(Playing("ART_Bust", "ART_BustTurn"));
    Settle();
  }

  static constexpr float kClipSeconds = 0.25f;
  ArtRoomComponent* component_ = nullptr;
};

TEST_F(ArtRoomRunTest, TheAreaLoadedRestoresFiveDialsFromTheBlackboardOrTheirDefaults) {
  BuildArtRoom();
  auto segment = [&](const char* dial) {
    return Get<PuzzleItemRotateSegments>(dial)->CurrentSegment();
  };
  controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{"Garden"});
  for (const std::string& dial : kDials) EXPECT_EQ(segment(dial.c_str()), 0) << dial;
  controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{kArtRoomScene});
  const std::map<std::string, int> defaults = {
      {"ART_DialA1", 4}, {"ART_DialC1", 6}, {"ART_DialC2", 2}, {"ART_DialC3", 7},
      {"ART_DialC4", 5}, {"ART_DialA2", 0}, {"ART_DialB1", 0}};
  for (const auto& [dial, expected] : defaults) EXPECT_EQ(segment(dial.c_str()), expected) << dial;
  // What the doll's house's rings wrote, and a stored value that is the dial's solution.
  auto* board = ObjectSyncBlackboard::Instance();
  ASSERT_NE(board, nullptr);
  board->Set(kVaneBoard, kArtRoomLinkObject, engine::Variant(1));
  board->Set(kDialBoard, kDialC3Segment, engine::Variant(3));
  Get<PuzzleItemRotateSegments>("ART_DialC3")->SetSolutionSegment(3);
  controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{kArtRoomScene});
  EXPECT_EQ(segment("ART_DialA1"), 1);
  EXPECT_EQ(segment("ART_DialC3"), 3);
  EXPECT_TRUE(Item("ART_DialC3")->IsSolved());
  EXPECT_EQ(segment("ART_DialC1"), 6);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ArtRoomRunTest, ADialWithoutItsComponentIsSkippedAndTheOthersStillTurn) {
  BuildArtRoom(std::string(), [](LevelSkeleton& s) { s.WithoutComponent("ART_DialC2"); });
  controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{kArtRoomScene});
  EXPECT_EQ(Get<PuzzleItemRotateSegments>("ART_DialC3")->CurrentSegment(), 7);
  EXPECT_EQ(Get<PuzzleItemRotateSegments>("ART_DialC1")->CurrentSegment(), 6);
  EXPECT_GT(Errors(), 0) << "the bare dial's step says so";
  EXPECT_EQ(ErrorsBesides("ART_DialC2"), 0) << Logged().Dump();
}

// The switch solved from the overview (a pause, the slow move to the switch face, the opening
// clip, the hints), from the switch face (a pause, the clip, the hints), or elsewhere (the
// mechanism open at once, no hints); each ends with the idle loops and a save.
TEST_F(ArtRoomRunTest, TheSwitchOpensItsMechanismByWhereTheCameraIs) {
  struct Case {
    const char* face;
    bool moves, hints;
  };
  const Case cases[] = {
      {"ART_Overview", true, true}, {"ART_SwitchFace", false, true}, {nullptr, false, false}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face != nullptr ? c.face : "elsewhere");
    if (!first) Again(kItems);
    first = false;
    BuildArtRoom();
    Hide(kPanel);
    Hide("ART_SwitchReveal1");
    Hide("ART_SwitchReveal2");
    if (c.face != nullptr) FocusFace(Object(c.face));
    TapItem(kSwitch);
    ASSERT_TRUE(Item(kSwitch)->IsSolved());
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown("ART_SwitchReveal1"));
    EXPECT_TRUE(Shown("ART_SwitchReveal2"));
    EXPECT_TRUE(IsActive(kPanel));
    if (c.face == nullptr) {
      EXPECT_FALSE(Playing(kMechanism, "ART_SwitchOpen")) << "run to its end at once";
      EXPECT_EQ(Blocks(), 0);
    } else {
      EXPECT_EQ(Blocks(), 1) << "the half-second pause";
      if (c.moves) {
        int frames = FramesUntil([&] { return !driver_->IsIdle(); });
        EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
        EXPECT_FLOAT_EQ(driver_->SpeedFactor(), 0.15f);
        EXPECT_FALSE(Playing(kMechanism, "ART_SwitchOpen")) << "the clip waits for the camera";
      }
      int frames = FramesUntil([&] { return Playing(kMechanism, "ART_SwitchOpen"); });
      if (c.moves) {
        EXPECT_EQ(controller_->CurrentFace(), Get<Face>("ART_SwitchFace"));
      } else {
        EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
      }
    }
    Settle();
    EXPECT_TRUE(Playing(kMechanism, "ART_SwitchIdle1"));
    EXPECT_TRUE(Playing(kMechanism, "ART_SwitchIdle2"));
    EXPECT_EQ(HintOn(kPanel), c.hints);
    EXPECT_EQ(HintOn("ART_PanelFace"), c.hints);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

TEST_F(ArtRoomRunTest, UnsolvingTheSwitchUndoesItUnlessTheFlagHoldsIt) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "not held");
    if (!held) Again(kItems);
    BuildArtRoom();
    FocusFace(Object("ART_SwitchFace"));
    TapItem(kSwitch);
    Settle();
    ASSERT_TRUE(HintOn(kPanel));
    component_->SetKeepSwitchOpen(held);
    Item(kSwitch)->Unsolve();
    Step(2);
    EXPECT_EQ(Shown(kPanel), held);
    EXPECT_EQ(Shown("ART_SwitchReveal1"), held);
    EXPECT_EQ(Shown("ART_SwitchReveal2"), held);
    EXPECT_EQ(IsActive(kPanel), held);
    EXPECT_EQ(HintOn(kPanel), held);
    EXPECT_EQ(HintOn("ART_PanelFace"), held);
    EXPECT_EQ(Blocks(), 0);
  }
  EXPECT_FALSE(component_->KeepSwitchOpen());
}

TEST_F(ArtRoomRunTest, TheMainThreadRunsFromTheRevealedPuzzleToTheThirdReward) {
  BuildArtRoom();
  ThroughTheFirstCutscene();

  // The first reward taken: the stand's hint and a checkpoint.
  TakePickup(kChisel);
  EXPECT_TRUE(inventory_->IsHeld(kChisel));
  EXPECT_TRUE(HintOn(kStand));
  EXPECT_TRUE(Checkpointed("ART_ChiselTaken"));

  // The chisel on the stand: the placed part, the faces, the camera and the loops.
  Hide(kPlaced, VisibilityReason::kPlacedItem);
  Collect(kHandle);  // another item first: a wrong drop changes nothing
  DropOn(kHandle, kStand);
  EXPECT_TRUE(inventory_->IsHeld(kHandle));
  EXPECT_FALSE(IsActive(kPlaced));
  DropOn(kChisel, kStand);
  EXPECT_FALSE(inventory_->IsHeld(kChisel));
  EXPECT_TRUE(Shown(kPlaced));
  EXPECT_TRUE(IsActive(kPlaced));
  EXPECT_FALSE(IsActive(kStand));
  EXPECT_TRUE(Locked("ART_ApproachFace"));
  EXPECT_FALSE(Checkpointed("ART_ChiselPlaced")) << "only once the camera has arrived";
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), Get<Face>("ART_StandFace"));
  EXPECT_TRUE(Playing("ART_Mobile1", "ART_Mobile1Spin"));
  EXPECT_TRUE(Playing("ART_Mobile2", "ART_Mobile2Spin"));
  EXPECT_TRUE(Checkpointed("ART_ChiselPlaced"));

  // The placed part solved: the camera and the first mechanism side by side.
  TapItem(kPlaced);
  int frames = FramesUntil([&] { return Playing("ART_Gears", "ART_GearsTurn"); });
  EXPECT_NEAR(frames * kFrameTime, 1.0f, 4 * kFrameTime);
  EXPECT_TRUE(Locked("ART_StandFace"));
  EXPECT_FALSE(IsActive(kWheel)) << "only once the clip has ended";
  Settle();
  EXPECT_TRUE(IsActive(kWheel));

  // The second stage: the second mechanism and the faces in one frame, then the stage face.
  TapItem(kWheel);
  FramesUntil([&] { return Playing("ART_Pulley", "ART_PulleyLift"); });
  EXPECT_TRUE(Locked("ART_ChiselFace"));
  EXPECT_FALSE(Locked("ART_StageFace"));
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), Get<Face>("ART_StageFace"));
  EXPECT_TRUE(HintOn(kCanvas));
  // The stage face's own hint is not read here: the face retires it while the camera is on it.
  EXPECT_TRUE(Checkpointed("ART_WheelSolved"));

  // The third stage: its reward wakes when the third mechanism's clip has ended.
  Hide("ART_Drawer");
  TapItem(kCanvas);
  EXPECT_FALSE(IsActive("ART_Shutter"));
  EXPECT_FALSE(IsActive("ART_CanvasFrame"));
  EXPECT_FALSE(Shown("ART_Shutter"));
  EXPECT_TRUE(Shown("ART_Drawer"));
  FramesUntil([&] { return Playing("ART_Drawer", "ART_DrawerOpen"); });
  EXPECT_FALSE(IsActive(kVarnish));
  Settle();
  EXPECT_TRUE(IsActive(kVarnish));
  EXPECT_TRUE(Checkpointed("ART_CanvasSolved"));
  TakePickup(kVarnish);
  EXPECT_TRUE(HintOn("ART_Sketchbook")) << "the varnish leads on to the sketchbook";
  EXPECT_TRUE(Checkpointed("ART_VarnishTaken"));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ArtRoomRunTest, ASaveAfterTheFirstCutsceneKeepsTheRewardAndReplaysNothing) {
  BuildArtRoom();
  ThroughTheFirstCutscene();
  FramesUntil([&] { return !CindralController::IsSaveBusy(); });
  SavedScenes saved = SaveScenes();
  Again(kItems);
  BuildArtRoom(saved);
  Step(30);
  EXPECT_FALSE(controller_->IsCutscenePlaying());
  EXPECT_TRUE(IsActive(kChisel));
  EXPECT_TRUE(Shown(kChisel));
  EXPECT_FALSE(Shown("ART_Easel"));
  EXPECT_TRUE(Item(kSwitch)->IsSolved());
  EXPECT_EQ(Blocks(), 0);
  TakePickup(kChisel);
  EXPECT_TRUE(inventory_->IsHeld(kChisel));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Asleep, even once the charcoal is taken, until the final item's collection wakes it (as its
// graph does); collected, the jar opens through its cutscene and stays locked, and a touch on it
// then leaves the room.
TEST_F(ArtRoomRunTest, TheSealedJarOpensOnceCollectedAndATouchOnItThenLeavesTheRoom) {
  BuildArtRoom();
  int left = 0;
  controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs& e) { left += e.Name == kArtRoomScene; });
  for (bool charcoal : {false, true}) {
    SCOPED_TRACE(charcoal ? "the charcoal taken" : "from the start");
    if (charcoal) TakePickup(kCharcoal);
    TapItem(kJar);
    Step(10);
    EXPECT_FALSE(inventory_->IsHeld(kJar)) << "asleep: the touch goes past it";
    EXPECT_EQ(Item(kJar)->GetState(), PuzzleItem::kDisabled);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(events_->HasFired(kArtRoomExitEvent));
  }
  Item(kJar)->SetState(PuzzleItem::kActive);  // the final item collected

  // Collected: the flash, the props swapped, the second cutscene, the faces, locked and a save.
  goggles_->Activate(false);
  Hide("ART_JarPortrait");
  TapItem(kJar);
  EXPECT_TRUE(inventory_->IsHeld(kJar));
  int frames = FramesUntil([&] { return !goggles_->IsActive(); });
  EXPECT_NEAR(frames * kFrameTime, 0.7f, 3 * kFrameTime);
  EXPECT_FALSE(Shown("ART_Mobile1"));
  EXPECT_FALSE(Shown("ART_Pulley"));
  EXPECT_TRUE(Shown("ART_JarPortrait"));
  frames += FramesUntil([&] { return controller_->IsCutscenePlaying(); });
  EXPECT_NEAR(frames * kFrameTime, 1.2f, 3 * kFrameTime);
  EXPECT_FALSE(Checkpointed("ART_JarOpened"));
  FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
  Step(10);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(Locked("ART_StageFace"));
  EXPECT_FALSE(Locked("ART_AfterFace"));
  EXPECT_EQ(Item(kJar)->GetState(), PuzzleItem::kLocked) << "never to be collected again";
  EXPECT_TRUE(Checkpointed("ART_JarOpened"));
  EXPECT_EQ(left, 0);

  // Touched while locked, its prompt closed: the way out.
  ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf());
  Touches().TouchDown(0, engine::Vector2{1000, 700});
  Step();
  Touches().TouchUp(0);
  Step(2);
  Hide("ART_ExitDoor");
  Get<Face>("ART_ExitFace")->Lock();
  TapItem(kJar);
  EXPECT_EQ(left, 1) << "the area's entry unlocked";
  EXPECT_TRUE(Shown("ART_ExitDoor"));
  EXPECT_FALSE(Locked("ART_ExitFace"));
  Step(10);
  EXPECT_FALSE(HudShown());
  FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
  Step(2);
  EXPECT_TRUE(events_->HasFired(kArtRoomExitEvent));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_FALSE(HudShown()) << "the graph does not show the HUD again";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The linked puzzle is the hub's, in the game scene; the art room's object of the same name, in
// its own scene, is not the one woken.
TEST_F(ArtRoomRunTest, TheSecondReceiverWritesTheDropAndWakesTheLinkedPuzzleOnlyAfterTheLink) {
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "the doll's house linked first" : "not linked yet");
    if (linked) Again(kItems);
    BuildArtRoom();
    auto* hub_puzzle = MakeItem<PuzzleItemButton>(kArtRoomLinkedPuzzle, {0, -100, 5}, game_scene_);
    Step();
    ASSERT_NE(hub_puzzle->GetGameObject()->GetScene(), Object(kArtRoomLinkedPuzzle)->GetScene());
    ASSERT_EQ(hub_puzzle->GetState(), PuzzleItem::kDisabled);
    auto* board = ObjectSyncBlackboard::Instance();
    if (linked) board->Set(kArtRoomLinkObject, kArtRoomLinkVariable, engine::Variant(true));
    Hide(kFrame, VisibilityReason::kPlacedItem);
    Collect(kHandle);
    DropOn(kHandle, kFrame);
    EXPECT_FALSE(inventory_->IsHeld(kHandle));
    EXPECT_TRUE(Shown(kFrame));
    EXPECT_EQ(Item(kFrame)->GetState(), PuzzleItem::kDisabled);
    EXPECT_TRUE(Item(kFrame)->IsSolved());
    EXPECT_TRUE(Item("ART_FrameHook")->IsSolved());
    EXPECT_TRUE(board->GetValue<bool>(kArtRoomDropDoneObject, kArtRoomDropDoneVariable, false));
    EXPECT_EQ(hub_puzzle->GetState(), linked ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    EXPECT_EQ(Item(kArtRoomLinkedPuzzle)->GetState(), PuzzleItem::kActive) << "as it started";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// The charcoal taken also wakes the easel's lock (the final item's), not the jar (the way out),
// which waits for the final item.
TEST_F(ArtRoomRunTest, TheSidePuzzleHintsItsRewardAndTheRewardHintsAndWakesTheEaselsLock) {
  BuildArtRoom();
  EXPECT_FALSE(HintOn(kCharcoal));
  TapItem("ART_Sketchbook");
  EXPECT_TRUE(HintOn(kCharcoal));
  EXPECT_EQ(Item(kEaselLock)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(Item(kJar)->GetState(), PuzzleItem::kDisabled);
  TakePickup(kCharcoal);
  EXPECT_TRUE(HintOn(kEaselLock)) << "the charcoal leads on to the easel's lock";
  EXPECT_TRUE(IsActive(kEaselLock));
  EXPECT_EQ(Item(kJar)->GetState(), PuzzleItem::kDisabled);
  EXPECT_TRUE(Checkpointed("ART_CharcoalTaken"));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ArtRoomRunTest, TheCommandsTurnTheDialsToTheirSolutions) {
  BuildArtRoom(std::string(), [](LevelSkeleton& s) { s.WithoutComponent("ART_DialB2"); });
  int k = 0;
  for (const std::string& dial : kDials)
    if (auto* d = Get<PuzzleItemRotateSegments>(dial)) d->SetSolutionSegment(++k % 8);
  auto segment = [&](const std::string& dial) {
    return Get<PuzzleItemRotateSegments>(dial)->CurrentSegment();
  };
  Command("no such command");
  for (const std::string& dial : {std::string("ART_DialA1"), std::string("ART_DialC4")})
    EXPECT_EQ(segment(dial), 0) << dial;
  Command("art dials a");
  EXPECT_EQ(segment("ART_DialA1"), 1);
  EXPECT_EQ(segment("ART_DialA2"), 2);
  EXPECT_EQ(segment("ART_DialB1"), 0) << "only the A dials";
  Command("art dials bc");
  for (const std::string& dial : kDials) {
    if (dial == "ART_DialB2") continue;  // no component: skipped
    EXPECT_EQ(segment(dial), Get<PuzzleItemRotateSegments>(dial)->SolutionSegment()) << dial;
    EXPECT_TRUE(Item(dial)->IsSolved()) << dial;
  }
  EXPECT_GT(Errors(), 0) << "the bare dial's step says so";
  EXPECT_EQ(ErrorsBesides("ART_DialB2"), 0) << Logged().Dump();
}

TEST_F(ArtRoomRunTest, ADisableTakesEveryHandlerAndAnEnableGivesEachBackOnce) {
  BuildArtRoom();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  auto* stand = Get<InventoryDroppedOnReceiverEvent>(kStand);
  ASSERT_NE(stand, nullptr);
  const int loaded = controller_->SubLevelLoaded.Count();
  EXPECT_EQ(commands->Fired.Count(), 2);
  component_->SetEnabled(false);
  EXPECT_EQ(commands->Fired.Count(), 0);
  EXPECT_EQ(stand->ValidItemDropped.Count(), 0);
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), loaded - 5);
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(commands->Fired.Count(), 2);
  EXPECT_EQ(stand->ValidItemDropped.Count(), 1);
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), loaded);
}

// Broken data: a missing cutscene (the reveal's, then the exit's) ends its chain with an error;
// the HUD stays hidden, and what its end would do never happens.
TEST_F(ArtRoomRunTest, AMissingCutsceneEndsItsChainWithAnErrorAndTheHudStaysHidden) {
  BuildArtRoom(std::string(), [](LevelSkeleton& s) { s.LeaveOut("CUT_ART_Reveal"); });
  TapItem(kSwitch);
  Settle();
  TapItem(kPanel);
  StepSeconds(1.5f);
  Settle();
  EXPECT_FALSE(HudShown());
  EXPECT_FALSE(IsActive(kChisel));
  EXPECT_FALSE(Checkpointed("ART_ChiselRevealed"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the cutscene object does not exist"))
      << Logged().Dump();
  EXPECT_EQ(Errors(), 1) << Logged().Dump();

  Again(kItems);
  BuildArtRoom(std::string(), [](LevelSkeleton& s) { s.LeaveOut("CUT_ART_Exit"); });
  int unlocked = 0;
  controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs& e) { unlocked += e.Name == kArtRoomScene; });
  Item(kJar)->SetState(PuzzleItem::kLocked);
  TapItem(kJar);
  Settle();
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(unlocked, 1) << "unlocked before the cutscene";
  EXPECT_FALSE(events_->HasFired(kArtRoomExitEvent));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the cutscene object does not exist"))
      << Logged().Dump();
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
