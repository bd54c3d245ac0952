#pragma once

// The submarine graph nested in a host of its own, on the skeleton of its bindings, dressed so
// that it plays: the lift with its lever, the drive with the two handles as its levers, the
// hologram and the zoom view are real machines; the receivers, the pickup and the valves real
// items in reach of a finger; every face one the camera can move to; the cutscenes short; the
// animated parts with their clips; the hints the graph names. The state saver the area keeps
// beside its host sits beside the host's component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/audio/AudioByFaces.h"
#include "game/camera/CameraShakeData.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/maritime/MAR_Submarine.h"
#include "game/levels/maritime/MAR_SubmarineData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/machines/LeverRotationDrive.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/families/PuzzleItemSubmarineHologram.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels::testing {

// The submarine nested at G001 of a graph of its own, as the area graph nests it; it notes its
// external output, which must never come.
class SubmarineHost : public engine::ScriptGraph {
 public:
  static constexpr const char* kLabel = "G001";
  static constexpr const char* kHeardExternal = "SubmarineExternalHeard";

  SubmarineHost() {
    Var(kHeardExternal, false);
    Nest(kLabel, submarine);
    Node<engine::SetBoolNode>("N001");
    Link(std::string(kLabel) + "." + MAR_Submarine::kExternalOutput, "N001.Set True");
    Link("N001.Target", kHeardExternal);
  }

  MAR_Submarine submarine;

  static void RegisterType(engine::TypeBuilder<SubmarineHost>& t) { t.Base<engine::ScriptGraph>(); }
};

class SubmarineHostComponent : public engine::GraphComponent {
 public:
  SubmarineHostComponent() : engine::GraphComponent(std::make_unique<SubmarineHost>()) {}
  SubmarineHost* Graph() const { return LogicAs<SubmarineHost>(); }
  static void RegisterType(engine::TypeBuilder<SubmarineHostComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class SubmarineTest : public MaritimeGraphTest {
 protected:
  static constexpr float kClipSeconds = 0.5f;
  static constexpr float kCutsceneSeconds = 0.5f;
  static constexpr const char* kPickupItem = "MAR_Logbook";
  static constexpr const char* kLiftBottomClip = "LiftBottom";
  static constexpr const char* kLiftReleaseClip = "LiftRelease";
  // The lever's limits, and the handles' three positions.
  static constexpr float kLeverMin = -45.0f;
  static constexpr float kLeverMax = 45.0f;

  void SetUp() override {
    MaritimeGraphTest::SetUp();
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("MAR_TestSubmarineHost") == nullptr)
      registry.Register<SubmarineHostComponent>("MAR_TestSubmarineHost");
  }

  static const char* Name(int o) { return submarine::kObjects[o].name; }

  // The game with the skeleton and the host, the saver beside it, started; a saved game scene is
  // applied after the first frame, as the save manager restores a loaded area whose objects have
  // started.
  void Build(const std::string& saved = std::string()) {
    Definitions();
    skeleton_made_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    LevelSkeleton& skeleton = *skeleton_made_;
    skeleton.LeaveOut(maritime::kControllerObject);
    for (const std::string& name : left_out_) skeleton.LeaveOut(name);
    for (const std::string& name : bare_) skeleton.WithoutComponent(name);
    Makers(skeleton);
    if (alone_) {
      alone_component_ = BuildGraph<MAR_SubmarineComponent, MAR_Submarine>(
          skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
      ASSERT_NE(alone_component_, nullptr);
      graph_ = alone_component_->Graph();
      ASSERT_NE(graph_, nullptr);
    } else {
      host_ = BuildGraph<SubmarineHostComponent, SubmarineHost>(
          skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
      ASSERT_NE(host_, nullptr);
      ASSERT_NE(host_->Graph(), nullptr);
      graph_ = &host_->Graph()->submarine;
    }
    if (!saved.empty()) LoadGameScene(saved);
    Step();
  }

  void Definitions() {
    using namespace submarine;
    const int kDisabledAtStart[] = {kPlacedB, kLever, kPickup, kS1, kS2, kS3, kS4};
    for (int o = 1; o <= kObjectCount; ++o) {
      const char* kind = kObjects[o].kind;
      if (kind == nullptr) continue;
      const std::string k = kind;
      if (k.rfind("PuzzleItem", 0) != 0 && k != "InventoryItemPickup") continue;
      int state = PuzzleItem::kActive;
      for (int d : kDisabledAtStart)
        if (d == o) state = PuzzleItem::kDisabled;
      Define(Name(o), state);
    }
    for (const char* item : {kItemA, kItemB, kPickupItem, "MAR_Driftwood"}) DefineItem(item);
  }

  template <class T>
  static T* TappableItem(engine::GameObject& object, const engine::Vector3& size) {
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
    object.AddComponent<TouchInterface>();
    T* item = object.AddComponent<T>();
    item->SetStateDefinition(Definition(kGameScene, object.Name()));
    return item;
  }

  void Makers(LevelSkeleton& skeleton) {
    using namespace submarine;
    skeleton.Kind("Face", [](engine::GameObject& object) {
      MakeFaceOn(object);
      object.GetComponent<engine::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
    });
    skeleton.Kind("Cutscene", [this](engine::GameObject& object) {
      const float seconds =
          object.Name() == long_cutscene_ ? long_cutscene_seconds_ : kCutsceneSeconds;
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(seconds);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      shot->GetTransform()->SetPosition({0, 0, 0});
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, seconds);
    });
    skeleton.Kind("Animation", [](engine::GameObject& object) {
      object.AddComponent<engine::Animation>()->SetPlayAutomatically(false);
      object.AddComponent<AnimationSaver>();
      object.AddComponent<VisibilityController>();
    });
    // The placed part starts hidden, as the level has it.
    skeleton.Kind("VisibilityController", [](engine::GameObject& object) {
      object.SetActive(false);
      auto* visibility = object.AddComponent<VisibilityController>();
      if (object.Name() == Name(kPlacedA))
        visibility->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kPlacedItem));
      object.SetActive(true);
    });
    skeleton.Kind("PuzzleItemRotateBetweenPointsWithSegments", [](engine::GameObject& object) {
      const bool placed = object.Name() == Name(kPlacedB);
      object.GetTransform()->SetPosition({placed ? 1.5f : -1.5f, 1.6f, 5});
      if (placed) {
        object.SetActive(false);
        object.AddComponent<VisibilityController>()->SetInitialHiddenReasons(
            static_cast<int>(VisibilityReason::kPlacedItem));
        object.SetActive(true);
      }
      auto* handle =
          TappableItem<PuzzleItemRotateBetweenPointsWithSegments>(object, {0.3f, 0.3f, 0.3f});
      handle->SetMinAngle(0.0f);
      handle->SetMaxAngle(90.0f);
      handle->SetSegmentCount(2);
      handle->SuppressAutoMove();
    });
    skeleton.Kind("PuzzleItemRotateBetweenPoints", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});  // moved by the tests, not touched
      auto* lever = TappableItem<PuzzleItemRotateBetweenPoints>(object, {0.3f, 0.3f, 0.3f});
      lever->SetMinAngle(kLeverMin);
      lever->SetMaxAngle(kLeverMax);
    });
    skeleton.Kind("PuzzleItemSubmarineHologram", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      engine::GameObject* model =
          engine::GameObject::Create("HologramModel", object.GetTransform());
      auto* hologram = TappableItem<PuzzleItemSubmarineHologram>(object, {0.3f, 0.3f, 0.3f});
      hologram->SetSubmarine(model->GetTransform());
    });
    skeleton.Kind("PuzzleItemFreeRotateWithSolution", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      TappableItem<PuzzleItemFreeRotateWithSolution>(object, {0.3f, 0.3f, 0.3f});
    });
    // Touch handle B: touched, never solved by a tap.
    skeleton.Kind("PuzzleItemEmpty", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0.0f, -1.7f, 5});
      TappableItem<PuzzleItemEmpty>(object, {0.4f, 0.4f, 0.3f});
    });
    skeleton.Kind("PuzzleItemFreeRotate", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      TappableItem<PuzzleItemFreeRotate>(object, {0.3f, 0.3f, 0.3f});
    });
    skeleton.Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({-1.0f, -1.7f, 5});
      object.AddComponent<VisibilityController>();
      TappableItem<InventoryItemPickup>(object, {0.5f, 0.5f, 0.3f})->SetItemName(kPickupItem);
    });
    skeleton.Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      const bool first = object.Name() == Name(kReceiverA);
      object.GetTransform()->SetPosition({first ? 1.4f : 2.8f, -1.7f, 5});
      TappableItem<PuzzleItemReceiveInventory>(object, {0.6f, 0.6f, 0.3f})
          ->SetExpectedItems({first ? kItemA : kItemB});
    });
    skeleton.Kind("FaceZoomView", [](engine::GameObject& object) {
      object.SetActive(false);
      object.AddComponent<FaceZoomView>()->SetZoomMode(FaceZoomView::kCutsceneMode);
      object.SetActive(true);
    });
    if (prepare_) prepare_(skeleton);
  }

  // What the level gives the skeleton before the graph's first frame.
  void Prepare(engine::GameObject& holder) {
    using namespace submarine;
    controller_->GetGameObject()->SetName(maritime::kControllerObject);
    saver_ = holder.AddComponent<UScriptStateSaver>();
    FadeManager::EnsureInstance();
    hud_buttons_ = GiveHudPanel();
    ArrangeButtons(*skeleton_made_);
    if (engine::GameObject* goggles = Find(kEyepiece)) {
      goggles_ = goggles->GetComponent<GogglesController>();
      if (goggles_ != nullptr) goggles_->AddGoggles();
    }
    // The clips the seven animation nodes play, the effect's two, the lift's two.
    const int kClipTargets[7] = {kPart1, kPart2, kPart3, kHologram, kPart2, kPart4, kPart5};
    for (int k = 0; k < 7; ++k)
      if (engine::GameObject* object = Find(kClipTargets[k]))
        GiveClip(object, kClips[k], kClipSeconds);
    if (engine::GameObject* effect = Find(kEffect)) {
      GiveClip(effect, ShowSuperZoomEffect::kClipName, kClipSeconds);
      GiveClip(effect, SuperZoomEffectTransition::kClipName, kClipSeconds);
      effect->AddComponent<VisibilityController>();
      effect->AddComponent<ObjectGroupToggle>();
    }
    // The game's camera rig carries the submarine's two shakes and the shared one.
    auto* shakes = driver_->GetGameObject()->AddComponent<CameraShakeHelper>();
    dive_shake_.SetName(submarine::kHologramShake);
    stop_shake_.SetName(submarine::kLiftStopShake);
    shared_shake_.SetName(maritime::kSharedShake);
    for (CameraShakeData* shake : {&dive_shake_, &stop_shake_, &shared_shake_}) {
      shake->speed_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
      shake->magnitude_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    }
    shakes->SetShakes({&dive_shake_, &stop_shake_, &shared_shake_});
    MakeLift();
    MakeDrive();
    for (int o : {kReceiverB, kRadioReceiver, kHintH1, kHintH2, kCrossArea}) {
      engine::GameObject* object = Find(o);
      if (object == nullptr) continue;
      if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Name(o)), false);
    }
    if (auto* light = Of<engine::Light>(kToggleTarget)) light->SetEnabled(false);
    if (auto* audio = Of<AudioByFaces>(kFaceAudio)) audio->SetStartActive(false);
    // What the stages turn on starts hidden.
    for (int o : {kV1, kV4, kV5, kV9})
      if (auto* shown = Of<VisibilityController>(o))
        shown->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
    // The level starts with the submarine's faces locked; the stages open them.
    for (int o = kFaceA; o <= kFaceU; ++o)
      if (Face* face = Of<Face>(o)) face->Lock();
    if (before_start_) before_start_();
  }

  // The lift travels one unit below its top; its lever is the lift lever.
  void MakeLift() {
    using namespace submarine;
    engine::GameObject* object = Find(kLift);
    auto* lift = object != nullptr ? object->GetComponent<SubmarineLift>() : nullptr;
    if (lift == nullptr) return;
    object->GetTransform()->SetPosition({0, 200, 0});
    engine::GameObject* cage = engine::GameObject::Create("LiftCage", object->GetTransform());
    engine::GameObject* tilt = engine::GameObject::Create("LiftTilt", object->GetTransform());
    engine::Animation* animation = GiveClip(object, kLiftBottomClip, kClipSeconds);
    GiveClip(object, kLiftReleaseClip, kClipSeconds);
    lift->SetAnimation(animation, animation->GetClip(kLiftBottomClip),
                       animation->GetClip(kLiftReleaseClip));
    lift->SetTransforms(cage->GetTransform(), tilt->GetTransform());
    lift->SetTopHeight(1.0f);
    lift->SetReverseClipHeight(0.5f);
    lift->SetLever(Of<PuzzleItemRotateBetweenPoints>(kLever));
  }

  // The drive's levers are the two handles: placed part B first, touch handle A second.
  void MakeDrive() {
    using namespace submarine;
    engine::GameObject* object = Find(kDrive);
    auto* drive = object != nullptr ? object->GetComponent<LeverRotationDrive>() : nullptr;
    if (drive == nullptr) return;
    engine::GameObject* driven = engine::GameObject::Create("DriveDriven", object->GetTransform());
    engine::GameObject* indicator =
        engine::GameObject::Create("DriveIndicator", object->GetTransform());
    drive->SetTransforms(driven->GetTransform(), indicator->GetTransform());
    drive->SetLift(Of<SubmarineLift>(kLift));
    drive->SetLevers(Of<PuzzleItemRotateBetweenPointsWithSegments>(kPlacedB),
                     Of<PuzzleItemRotateBetweenPointsWithSegments>(kHandleA));
    drive->SetTiltAmount(5.0f);
  }

  // --- Reading the scene.

  engine::GameObject* Find(int o) const { return skeleton_made_->Find(Name(o)); }
  template <class T>
  T* Of(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  int State(int o) const { return Of<PuzzleItem>(o)->GetState(); }
  bool Locked(int o) const { return Of<Face>(o)->IsLocked(); }
  bool Shown(int o) const { return Of<VisibilityController>(o)->IsVisible(); }
  bool HintOn(int o) const {
    const HintEntry* hint = hints_->FindHint(CrossSceneReference::MakeKey(kGameScene, Name(o)));
    return hint != nullptr && hint->available;
  }
  bool Playing(int o, const char* clip) const {
    auto* animation = Of<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  bool HudShown() const { return hud_buttons_->BlocksRaycasts(); }
  bool CurrentFace(int o) const { return controller_->CurrentFace() == Of<Face>(o); }
  bool Heard() const {
    return host_ != nullptr &&
           host_->Graph()->VariableValue(SubmarineHost::kHeardExternal)->AsBool();
  }
  int Clips() const { return static_cast<int>(clips_.size()); }

  // --- The player's moves and the machines' reports.

  // A drop from the inventory bar onto a receiver, by a finger.
  void DropOn(const std::string& item, int receiver) {
    if (!inventory_->IsHeld(item)) Collect(item);
    int slot = -1;
    for (size_t k = 0; k < bar_->Items().size(); ++k)
      if (bar_->Items()[k].item_name == item) slot = static_cast<int>(k) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item;
    Drag({SlotX(slot), kSlotY}, ScreenOf(Find(receiver)->GetTransform()->Position()), 8);
    Step();
  }
  // A finger on the object, held until the item has claimed it (two frames).
  void TouchStart(int o, int finger = 0) {
    const engine::Vector2 at = ScreenOf(Find(o)->GetTransform()->Position());
    Touches().TouchDown(finger, at);
    Step();
    Touches().TouchMove(finger, at + engine::Vector2{0.5f, 0.0f});
  }
  void TouchEnd(int finger = 0) { Touches().TouchUp(finger); }
  // The lift lever put at a limit (+1 upper, -1 lower) or between them (0), reported in the
  // next frame.
  void LeverTo(int where) {
    auto* lever = Of<PuzzleItemRotateBetweenPoints>(submarine::kLever);
    lever->SetAngle(where > 0 ? kLeverMax : where < 0 ? kLeverMin : 0.0f);
    lever->SetEnabled(true);  // a rotatable updates while it moves
    Step();
  }
  // A handle set on one of its three positions.
  void HandleTo(int o, int segment) {
    Of<PuzzleItemRotateBetweenPointsWithSegments>(o)->SetAngle(45.0f * static_cast<float>(segment));
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  void Solve(int o) {
    Of<PuzzleItem>(o)->ItemSolved();
    Step();
  }
  void SetRadioFlag(bool value) {
    ObjectSyncBlackboard::Instance()->Set(maritime::kBlackboardObject,
                                          maritime::kBlackboardVariable, engine::Variant(value));
  }
  // The message takes a tap once its 2 s dismiss delay has passed.
  void DismissMessage() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 120));
    StepSeconds(2.1f);
    Touches().TouchDown(0, engine::Vector2{50, 1400});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // Steps until the checkpoint is saved; the frames it took.
  int UntilCheckpoint(int k, int max = 1200) {
    return FramesUntil([&] { return Checkpointed(submarine::kCheckpoints[k - 1]); }, nullptr, max);
  }

  // Runs on the skeleton before it is built, and on the scene before the first frame.
  std::function<void(LevelSkeleton&)> prepare_;
  std::function<void()> before_start_;
  std::vector<std::string> left_out_;
  // One cutscene may last longer than the others.
  std::string long_cutscene_;
  float long_cutscene_seconds_ = 0.0f;
  std::vector<std::string> bare_;
  std::unique_ptr<LevelSkeleton> skeleton_made_;
  CameraShakeData dive_shake_;
  CameraShakeData stop_shake_;
  CameraShakeData shared_shake_;
  // The graph on a component of its own instead of nested in the host.
  bool alone_ = false;
  MAR_SubmarineComponent* alone_component_ = nullptr;
  SubmarineHostComponent* host_ = nullptr;
  MAR_Submarine* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  GogglesController* goggles_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;
};

}  // namespace cindral::levels::testing
