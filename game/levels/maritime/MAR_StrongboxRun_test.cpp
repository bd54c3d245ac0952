// The strongbox by itself on its skeleton scene: the A chain by real taps, the cover released
// solved and reaching its lower limit, the opening, and the departure once the contents are
// taken; a wrong-state item keeps the B chain shut.
#include "game/levels/maritime/MAR_Strongbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/playeraids/GogglesController.h"
#include "game/core/FadeManager.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/maritime/MAR_StrongboxData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/BundleManager.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using namespace strongbox;
constexpr float kClipSeconds = 0.3f;
constexpr float kCutsceneSeconds = 0.5f;
const engine::Vector3 kPickupAt = {0, -1.8f, 5};

// On the game's controller: the first frame of each focus, while the camera is still on its
// way to the face, with the speed factor the camera driver then moves at.
class FocusProbe : public engine::Behaviour {
 public:
  void LateUpdate() override {
    auto* controller = GetGameObject()->GetComponent<CindralController>();
    Face* face = controller->CurrentFace();
    if (face == nullptr || face == last_ || face->HasCameraArrived()) return;
    last_ = face;
    CameraController* driver = controller->GetCameraController();
    speeds_[face->GetGameObject()->Name()] = driver != nullptr ? driver->SpeedFactor() : -1.0f;
    if (on_focus_) on_focus_(*face);
  }
  std::map<std::string, float> speeds_;  // by face name
  std::function<void(Face&)> on_focus_;

 private:
  Face* last_ = nullptr;
};

class MarStrongboxTest : public testing::MaritimeGraphTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string()) {
    for (Role r : {kA1, kA2, kB3}) Define(kNames[r], PuzzleItem::kActive);
    for (Role r : {kA3, kA4, kB1, kB2, kB4, kCompanion, kCover, kPickup, kSlider})
      Define(kNames[r], PuzzleItem::kDisabled);
    Define(kNames[kReceiver], PuzzleItem::kActive);
    DefineItem(kContentsItem);
    DefineItem(kCorrectItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(maritime::kControllerObject);  // the game's own
    skeleton_->Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    skeleton_->Kind("Cutscene", [](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(kCutsceneSeconds);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      shot->GetTransform()->SetPosition({0, 0, 0});
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, kCutsceneSeconds);
    });
    skeleton_->Kind("HintLink", [](engine::GameObject& object) { object.AddComponent<HintLink>(); });
    skeleton_->Kind("PuzzleItemFreeRotateBetweenPoints", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemFreeRotateBetweenPoints>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    skeleton_->Kind("PuzzleItemCollidingSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemCollidingSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetLength(1.0f);
    });
    skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kPickupAt);
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(kContentsItem);
    });
    skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({2.5f, -1.8f, 5});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
      receiver->SetExpectedItems({kCorrectItem});
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<MAR_StrongboxComponent, MAR_Strongbox>(
        *skeleton_, [&](engine::GameObject&) {
          controller_->GetGameObject()->SetName(controller_named_ ? maritime::kControllerObject
                                                                  : "ElsewhereController");
          FadeManager::EnsureInstance();
          probe_ = controller_->GetGameObject()->AddComponent<FocusProbe>();
          hud_buttons_ = GiveHudPanel();
          auto* goggles = engine::GameObject::CreateIn(game_scene_, maritime::kEyepieceObject)
                              ->AddComponent<GogglesController>();
          goggles->AddGoggles();
          if (area_listed_) {
            areas_ = engine::GameObject::CreateIn(game_scene_, "SubLevels")
                         ->AddComponent<SubLevelManager>();
            SubLevelEntry entry;
            entry.scene_name = kAreaScene;
            entry.state = SubLevelEntry::kLocked;
            areas_->SubLevels().push_back(entry);
            engine::GameObject* caption =
                engine::GameObject::Create("AreaCaption", hud_->GetTransform());
            caption->SetActive(false);
            SetField(hud_, "captionFirstVisit",
                     engine::Variant(static_cast<engine::Object*>(caption)));
          }
          controller_->SubLevelUnlocked.Add(
              [this](engine::Object*, const SubLevelEventArgs& args) { unlocked_ = args.Name; });
          ArrangeButtons(*skeleton_);
          const std::pair<Role, const char*> kClips[] = {
              {kA3, kA3Clip}, {kB4, kB4Clip}, {kB2Reveal, kB2RevealClip}, {kB1, kB1Clip},
              {kCoverPart, kCoverClip}};
          for (const auto& [role, clip] : kClips)
            if (engine::GameObject* object = skeleton_->Find(kNames[role])) {
              GiveClip(object, clip, kClipSeconds);
              object->AddComponent<AnimationSaver>();
            }
          for (Role r : {kA1, kA2, kB3, kSharedHint})
            if (engine::GameObject* object = skeleton_->Find(kNames[r])) {
              if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
              hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, kNames[r]), false);
            }
          if (!saved.empty()) LoadGameScene(saved);
        });
    Step();
  }

  engine::GameObject* Find(Role r) const { return skeleton_->Find(kNames[r]); }
  PuzzleItem* ItemOf(Role r) const { return Find(r)->GetComponent<PuzzleItem>(); }
  bool Hint(Role r) const { return hints_->IsHintAvailable(Find(r)->GetComponent<HintLink>()); }
  void TapItem(Role r) {
    Tap(Find(r)->GetTransform()->Position());
    Step();
  }
  // Waits until the item is active (at most ten seconds).
  bool Wakes(Role r) {
    FramesUntil([&] { return ItemOf(r)->IsActive(); }, nullptr, 600);
    return ItemOf(r)->IsActive();
  }
  PuzzleItemFreeRotateBetweenPoints* Cover() const {
    return Find(kCover)->GetComponent<PuzzleItemFreeRotateBetweenPoints>();
  }
  // A touch on the cover, let go solved or not, then its lower limit reached.
  void ReleaseCover(bool solved) {
    engine::GameObject* cover = Find(kCover);
    cover->GetComponent<TouchInterface>()->TouchStarted.Invoke(cover);
    if (solved) Cover()->SetSolvedFlag();
    else Cover()->ClearSolvedFlag();
    cover->GetComponent<TouchInterface>()->TouchEnded.Invoke(cover);
    Cover()->HitLowerLimit.Invoke(cover);
    Step();
  }

  bool HudShown() const { return hud_buttons_->BlocksRaycasts(); }

  // The maritime area's scene in a bundle: its marker and a first face seen from where the
  // strongbox's faces are, nothing to stream. Listed by the next Build.
  void BundleTheArea() {
    const std::string area = kAreaScene;
    levels::testing::BundleArea(DataFolder(), area,
                                levels::testing::AreaSceneObjects(area, "[0, 0, -40]"));
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
    area_listed_ = true;
  }
  // Enters the bundled area and moves the strongbox's graph into the area's scene, where the
  // level has it: leaving the area unloads it. Its objects stay where the skeleton made them
  // (moved, their saveables would stay registered with the game's scene).
  void EnterTheArea() {
    controller_->EnterSubLevelBlack(kAreaScene, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
    engine::Scene* area = engine::SceneManager::GetSceneByName(kAreaScene);
    ASSERT_NE(area, nullptr);
    engine::SceneManager::MoveGameObjectToScene(component_->GetGameObject(), area);
    StepUntil([this] { return !controller_->IsInputBlocked(); }, 300);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  MAR_StrongboxComponent* component_ = nullptr;
  FocusProbe* probe_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;
  std::string unlocked_;
  bool controller_named_ = true;
  bool area_listed_ = false;  // the game lists the maritime area (BundleTheArea)
  SubLevelManager* areas_ = nullptr;
};

TEST_F(MarStrongboxTest, TheAChainRunsFromTheFirstFocusToTheSubmarinesHint) {
  Build();
  engine::GameObject* box_face = Find(kBoxFace);
  box_face->GetComponent<Face>()->OnFocused.Invoke(box_face);
  Step();
  EXPECT_TRUE(Hint(kA1)) << "A1 unsolved: its hint on each focus";
  TapItem(kA1);
  EXPECT_FALSE(Hint(kA1));
  EXPECT_TRUE(Hint(kA2));
  box_face->GetComponent<Face>()->OnFocused.Invoke(box_face);
  Step();
  EXPECT_FALSE(Hint(kA1)) << "solved: no hint again";
  TapItem(kA2);
  EXPECT_FALSE(ItemOf(kA1)->IsActive());
  ASSERT_TRUE(Wakes(kA3)) << "after the reveal and the focus on its face";
  // A4 is woken in the chain that starts the focus on its face, before the camera is there.
  bool a4_at_its_focus = false;
  probe_->on_focus_ = [&](Face& face) {
    if (face.GetGameObject() == Find(kFaceA4)) a4_at_its_focus = ItemOf(kA4)->IsActive();
  };
  TapItem(kA3);
  ASSERT_TRUE(Wakes(kA4));
  EXPECT_TRUE(a4_at_its_focus);
  EXPECT_EQ(probe_->speeds_[kNames[kFaceA3]], 1.0f);
  EXPECT_EQ(probe_->speeds_[kNames[kFaceA4]], 1.0f);
  EXPECT_TRUE(Find(kFaceAfterA3)->GetComponent<Face>()->IsLocked());
  EXPECT_FALSE(Find(kFaceA4)->GetComponent<Face>()->IsLocked());
  StepSeconds(2.0f);
  TapItem(kA4);
  EXPECT_TRUE(Hint(kSharedHint));
  EXPECT_TRUE(Checkpointed(kCheckpoints[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarStrongboxTest, TheCoverOpensOnlyReleasedSolvedAtItsLowerLimitAndOnlyOnce) {
  Build();
  ItemOf(kCover)->SetState(PuzzleItem::kActive);
  ReleaseCover(false);
  EXPECT_FALSE(component_->GetOpeningStarted()) << "released unsolved";
  ReleaseCover(true);
  EXPECT_TRUE(component_->GetOpeningStarted());
  EXPECT_FALSE(ItemOf(kCover)->IsActive());
  EXPECT_TRUE(Find(kCoverPart)->GetComponent<engine::Animation>()->IsPlaying())
      << "the cover clip starts with the wait";
  StepSeconds(0.2f);
  EXPECT_FALSE(HudShown()) << "hidden through the cutscene";
  StepSeconds(kCutsceneSeconds + 0.3f);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(ItemOf(kPickup)->IsActive());
  EXPECT_TRUE(Find(kBoxFace)->GetComponent<Face>()->IsLocked());
  EXPECT_FALSE(Find(kHidden1)->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_FALSE(Find(kHidden8)->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_TRUE(Checkpointed(kCheckpoints[4]));
  Logged().Clear();
  ReleaseCover(true);
  StepSeconds(1.0f);
  EXPECT_EQ(CheckpointCount(kCheckpoints[4]), 0) << "the opening runs once";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The departure: HUD hidden, the area unlocked, the closing cutscene, then the end event sent
// and the area left, all from the pickup's own handler.
TEST_F(MarStrongboxTest, TakingTheContentsUnlocksTheAreaPlaysTheClosingAndSendsTheEndEvent) {
  Build();
  ItemOf(kPickup)->SetState(PuzzleItem::kActive);
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(kContentsItem));
  DismissPrompt();
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(unlocked_, kAreaScene);
  EXPECT_FALSE(events_->HasFired(kEndEvent)) << "after the closing cutscene";
  StepSeconds(kCutsceneSeconds + 0.3f);
  EXPECT_TRUE(events_->HasFired(kEndEvent));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The departure from inside the area, as the level plays it: the closing cutscene's end sends
// the end event and leaves the area from within the strongbox's own handler, which unloads the
// scene holding the graph. That chain runs to its end, the frame ends safely and the graph goes
// with its scene; saved then and restored in a fresh World, the end event's record and the
// area's unlocked state are still there.
TEST_F(MarStrongboxTest, LeavingTheAreaFromItsOwnHandlerUnloadsTheGraphAndTheDepartureIsKept) {
  BundleTheArea();
  Build();
  EnterTheArea();
  ASSERT_EQ(controller_->CurrentAreaSceneName(), kAreaScene);
  ASSERT_EQ(component_->GetGameObject()->GetScene()->Name(), kAreaScene);
  GogglesController::Instance()->Activate(false);
  ItemOf(kPickup)->SetState(PuzzleItem::kActive);
  engine::Ref<MAR_StrongboxComponent> graph(component_);
  Logged().Clear();

  // The player is at the open box, its contents in reach.
  controller_->SetCurrentFace(Find(kInteriorFace));
  Step();
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(kContentsItem));
  DismissPrompt();
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(areas_->GetState(areas_->IndexOf(kAreaScene)), SubLevelEntry::kUnlocked);
  EXPECT_FALSE(GogglesController::Instance()->IsActive());
  ASSERT_TRUE(StepUntil([&] { return events_->HasFired(kEndEvent); }, 120));
  EXPECT_FALSE(controller_->IsInSubLevel()) << "left in the frame the cutscene ends";
  Step();
  EXPECT_EQ(graph.Get(), nullptr) << "the graph is gone with its scene";
  EXPECT_EQ(engine::SceneManager::GetSceneByName(kAreaScene), nullptr);
  StepSeconds(1.0f);
  const std::string sent = std::string("Cross-scene event sent: ") + kEndEvent;
  const std::vector<engine::LogEntry> lines = Logged().Entries();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const engine::LogEntry& e) { return e.message == sent; }),
            1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  const std::string saved = SavedGameScene();
  Again({kContentsItem, kCorrectItem});
  Build(nullptr, saved);
  EXPECT_TRUE(events_->HasFired(kEndEvent));
  EXPECT_EQ(areas_->GetState(areas_->IndexOf(kAreaScene)), SubLevelEntry::kUnlocked);
  EXPECT_TRUE(inventory_->IsHeld(kContentsItem));
}

TEST_F(MarStrongboxTest, TheRightItemInAnotherStateKeepsTheBChainShutAndStaysHeld) {
  Build();
  Collect(kCorrectItem);
  inventory_->FindItem(kCorrectItem)->state_string = "Dusty";
  DropOnObject(kCorrectItem, Find(kReceiver));
  ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 60)) << "the wrong-state message";
  EXPECT_EQ(box_->MessageKey(), kWrongStateMessage);
  EXPECT_EQ(box_->Position(), 0);
  // It takes no touch for its dismiss delay (0.6 s), then the next one closes it.
  StepSeconds(0.3f);
  Tap({3, 3, 5});
  EXPECT_TRUE(box_->IsShown()) << "still within its dismiss delay";
  StepSeconds(0.5f);
  Tap({3, 3, 5});
  EXPECT_FALSE(box_->IsPending());
  StepSeconds(1.0f);
  EXPECT_TRUE(inventory_->IsHeld(kCorrectItem));
  EXPECT_TRUE(ItemOf(kReceiver)->IsActive()) << "the receiver stays as it was";
  EXPECT_FALSE(ItemOf(kB1)->IsActive());
  EXPECT_FALSE(Checkpointed(kCheckpoints[1]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without the controller object the departure ends at its first step, with an error naming the
// graph and the step: no cutscene, no end event.
TEST_F(MarStrongboxTest, AMissingControllerObjectEndsTheDepartureAtItsFirstStep) {
  controller_named_ = false;
  Build();
  ItemOf(kPickup)->SetState(PuzzleItem::kActive);
  Tap(kPickupAt);
  DismissPrompt();
  StepSeconds(kCutsceneSeconds + 0.3f);
  EXPECT_TRUE(unlocked_.empty());
  EXPECT_FALSE(events_->HasFired(kEndEvent));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'MAR_Strongbox': step 'M10'"))
      << Logged().Dump();
}

// Broken data: a closing cutscene whose object does not exist ends its chain with one error
// naming the step; the HUD stays hidden, the area unlocked, and no end event is sent.
TEST_F(MarStrongboxTest, AClosingCutsceneWhoseObjectIsMissingEndsItsChainWithAnError) {
  Build([](LevelSkeleton& skeleton) { skeleton.LeaveOut(kNames[kClosingCutscene]); });
  ItemOf(kPickup)->SetState(PuzzleItem::kActive);
  Tap(kPickupAt);
  DismissPrompt();
  StepSeconds(kCutsceneSeconds + 0.3f);
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(unlocked_, kAreaScene);
  EXPECT_FALSE(events_->HasFired(kEndEvent));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the cutscene object does not exist"))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "' (Trigger Cutscene): "))
      << Logged().Dump();
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
}

// The B chain from the drop to the cover, saved after the placement's checkpoint and restored
// in a fresh World: nothing of the placement runs again and the chain goes on.
TEST_F(MarStrongboxTest, TheBChainRunsFromTheDropToTheCoverAndASaveAfterThePlacementHolds) {
  Build();
  Collect(kCorrectItem);
  inventory_->FindItem(kCorrectItem)->state_string = kRequiredState;
  DropOnObject(kCorrectItem, Find(kReceiver));
  EXPECT_FALSE(inventory_->IsHeld(kCorrectItem));
  ASSERT_TRUE(Wakes(kB1));
  EXPECT_TRUE(ItemOf(kCompanion)->IsActive());
  EXPECT_FALSE(ItemOf(kReceiver)->IsActive());
  FramesUntil([&] { return Checkpointed(kCheckpoints[1]); });
  ASSERT_TRUE(Checkpointed(kCheckpoints[1]));
  EXPECT_EQ(probe_->speeds_[kNames[kFaceB1]], 0.8f);
  StepSeconds(0.5f);
  const std::string saved = SavedGameScene();

  Again({kContentsItem, kCorrectItem});
  Build(nullptr, saved);
  Logged().Clear();
  StepSeconds(1.0f);
  EXPECT_TRUE(ItemOf(kB1)->IsActive());
  EXPECT_FALSE(ItemOf(kReceiver)->IsActive());
  EXPECT_EQ(CheckpointCount(kCheckpoints[1]), 0) << "nothing of the placement again";

  TapItem(kB1);
  ASSERT_TRUE(Wakes(kB2)) << "after the focus on B2's face and its part's clip";
  TapItem(kB2);
  ASSERT_TRUE(Wakes(kSlider));
  EXPECT_TRUE(Find(kFaceB1)->GetComponent<Face>()->IsLocked());
  EXPECT_TRUE(Find(kFaceWithB1)->GetComponent<Face>()->IsLocked());
  EXPECT_FALSE(Find(kFaceSlider)->GetComponent<Face>()->IsLocked());
  FramesUntil([&] { return Checkpointed(kCheckpoints[2]); });
  engine::GameObject* slider = Find(kSlider);
  slider->GetComponent<PuzzleItemCollidingSlider>()->UpperLimitHit.Invoke(slider);
  Step();
  EXPECT_FALSE(ItemOf(kSlider)->IsActive());
  EXPECT_TRUE(Hint(kB3));
  TapItem(kB3);
  ASSERT_TRUE(Wakes(kB4));
  EXPECT_EQ(probe_->speeds_.count(kNames[kFaceB4]), 0u) << "not focused in the frame B4 wakes";
  Step();
  EXPECT_EQ(probe_->speeds_.count(kNames[kFaceB4]), 1u) << "but in the next";
  StepSeconds(2.0f);
  TapItem(kB4);
  ASSERT_TRUE(Wakes(kCover));
  EXPECT_TRUE(Find(kFaceSlider)->GetComponent<Face>()->IsLocked());
  EXPECT_FALSE(Find(kFaceCover)->GetComponent<Face>()->IsLocked());
  FramesUntil([&] { return Checkpointed(kCheckpoints[3]); });
  EXPECT_TRUE(Checkpointed(kCheckpoints[3]));
  // Each face's focus as the camera driver moves at it, from the restore on.
  EXPECT_EQ(probe_->speeds_[kNames[kFaceB2]], 0.4f);
  EXPECT_EQ(probe_->speeds_[kNames[kFaceSlider]], 0.2f);
  EXPECT_EQ(probe_->speeds_[kNames[kFaceB4]], 1.3f);
  EXPECT_EQ(probe_->speeds_[kNames[kFaceCover]], 1.0f);
  // The crank's saver had no driving item: a warning, no error.
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
