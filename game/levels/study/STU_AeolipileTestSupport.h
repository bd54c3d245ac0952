#pragma once

// Shared by the aeolipile graph's run tests: its skeleton scene in the inventory's game, the
// puzzle items tap-solved buttons but for the real spring sliders, drive (with its dials),
// rotor (with its valves, brake and governor), handle, piston (with its handles) and rumble, with
// real faces, clips and cutscenes and the study's blackboard, and the graph nested in a small host
// graph that forwards the lifecycle as the study's graph does, the level's state saver beside the
// host's component.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/study/STU_Aeolipile.h"
#include "game/levels/study/STU_AeolipileData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/machines/PuzzleDriveController.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels::testing {

// The aeolipile nested at G001 of a graph of its own, which hears its external output.
class AeolipileHost : public engine::ScriptGraph {
 public:
  static constexpr const char* kAeolipileLabel = "G001";
  static constexpr const char* kHeardExternal = "AeolipileExternalHeard";

  AeolipileHost() {
    Var(kHeardExternal, false);
    Nest(kAeolipileLabel, aeolipile);
    Node<engine::SetBoolNode>("N001");
    Link("G001.External_1", "N001.Set True");
    Link("N001.Target", kHeardExternal);
  }

  STU_Aeolipile aeolipile;

  static void RegisterType(engine::TypeBuilder<AeolipileHost>& t) { t.Base<engine::ScriptGraph>(); }
};

class AeolipileHostComponent : public engine::GraphComponent {
 public:
  AeolipileHostComponent() : engine::GraphComponent(std::make_unique<AeolipileHost>()) {}
  AeolipileHost* Graph() const { return LogicAs<AeolipileHost>(); }
  static void RegisterType(engine::TypeBuilder<AeolipileHostComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class AeolipileTest : public StudyGraphTest {
 protected:
  static constexpr float kClipSeconds = 0.5f;
  static constexpr float kCutsceneSeconds = 0.5f;

  void SetUp() override {
    StudyGraphTest::SetUp();
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("STU_TestAeolipileHost") == nullptr)
      registry.Register<AeolipileHostComponent>("STU_TestAeolipileHost");
  }

  static std::string Name(int o) { return STU_Aeolipile::ObjectName(o); }

  // The game with the aeolipile's skeleton, the host and the saver beside it, started; a saved
  // game scene is applied after the first frame.
  void Build(const std::string& saved = std::string()) {
    for (int o : {1, 9, 16, 17, 22, 23, 25, 30, 34, 35, 40}) Define(Name(o), PuzzleItem::kActive);
    for (int o : {2, 5, 6, 13, 29, 33}) Define(Name(o), PuzzleItem::kDisabled);
    for (int d = 0; d < kDials; ++d) Define(DialName(d), PuzzleItem::kActive);
    for (const char* part : {kInlet, kOutlet, kBrake, kPressureItem})
      Define(part, PuzzleItem::kActive);
    for (int o : {37, 38}) Define(Name(o), PuzzleItem::kActive);
    DefineItem(aeolipile::kItemName);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    LevelSkeleton& skeleton = *skeleton_;
    skeleton.LeaveOut(Name(21));  // the game's controller
    // The spring sliders are dragged along x to their upper end; each springs back when let go
    // and stays in play once solved (only the graph's steam start turns the first one off).
    skeleton.Kind("PuzzleItemSpringSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(object.Name() == Name(1) ? kSteamSliderAt
                                                                  : kPistonSliderAt);
      object.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemSpringSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetSlideAxis({1, 0, 0});
      slider->SetLength(kSliderLength);
      slider->SetSpringStrength(kSpring);
      slider->SetDisableOnSolve(false);
    });
    // The handle and the lever turn about the view axis where a finger finds them. The handle
    // is solved at its full turn (a range closed to 120 degrees no longer reaches it); the
    // lever at a quarter turn, unsolved as it leaves it, and keeps its finger there (an item
    // that cancels touches on solve does so every frame at its limit, so it could not be
    // turned back).
    skeleton.Kind("PuzzleItemRotateBetweenPoints", [](engine::GameObject& object) {
      object.AddComponent<TouchInterface>();
      auto* item = object.AddComponent<PuzzleItemRotateBetweenPoints>();
      const bool handle = object.Name() == Name(25);
      object.GetTransform()->SetPosition(handle ? kHandleAt : kLeverAt);
      object.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.1f});
      item->SetMaxAngle(handle ? 360.0f : 90.0f);
      item->SetUnsolveWhenLeaving(!handle);
      if (!handle) {
        item->SetCancelTouchesOnSolve(false);
        item->SetRestoreSavedRotation(true);  // a lever saved at its stop comes back there
      }
    });
    // The piston's third handle, which the hatch wakes: a valve handle as the first two are.
    skeleton.Kind("PuzzleItemAutoRotateBetweenPoints", [](engine::GameObject& object) {
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemAutoRotateBetweenPoints>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    // The receiver takes drops from the bar where a tap would find it.
    skeleton.Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({2.0f, 1.2f, 5});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemReceiveInventory>();
    });
    // The drive's pickup hands out the cog where a tap finds it.
    skeleton.Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kPickupAt);
      object.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      object.AddComponent<InventoryItemPickup>()->SetItemName(aeolipile::kItemName);
    });
    skeleton.Kind("Face", [](engine::GameObject& object) {
      if (object.GetComponent<Face>() == nullptr) MakeFaceOn(object);
    });
    skeleton.Kind("Animation", [](engine::GameObject& object) {
      object.AddComponent<engine::Animation>()->SetPlayAutomatically(false);
      object.AddComponent<AnimationSaver>();
      object.AddComponent<VisibilityController>();
    });
    skeleton.Kind("Cutscene", [](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(kCutsceneSeconds);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, kCutsceneSeconds);
    });
    for (const std::string& name : left_out_) skeleton.LeaveOut(name);
    if (alone_) {
      alone_component_ = BuildGraph<STU_AeolipileComponent, STU_Aeolipile>(
          skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
      graph_ = alone_component_->Graph();
    } else {
      host_ = BuildGraph<AeolipileHostComponent, AeolipileHost>(
          skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
      graph_ = &host_->Graph()->aeolipile;
    }
    if (!saved.empty()) {
      LoadGameScene(saved);
      Step();
    }
    // Every machine wakes with the parts it drives.
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Logged().Clear();
  }

  void Prepare(engine::GameObject& holder) {
    controller_->GetGameObject()->SetName(Name(21));
    holder.AddComponent<UScriptStateSaver>();
    board_ = engine::GameObject::CreateIn(game_scene_, "Blackboard")
                 ->AddComponent<ObjectSyncBlackboard>();
    ArrangeButtons(*skeleton_);
    // The real machines read their puzzle states from the level.
    for (int o : {2, 6, 13, 16, 23, 25, 33})
      if (auto* item = Component<PuzzleItem>(o))
        item->SetStateDefinition(Definition(kGameScene, Name(o)));
    const std::pair<int, const char*> kClips[] = {{14, aeolipile::kBoilerDoorClip},
                                                  {10, aeolipile::kPistonCoverClip},
                                                  {5, aeolipile::kLatchClip},
                                                  {31, aeolipile::kValveHatchClip}};
    for (const auto& [o, clip] : kClips)
      if (Find(o) != nullptr) GiveClip(Find(o), clip, kClipSeconds);
    if (Find(5) != nullptr && Find(5)->GetComponent<AnimationSaver>() == nullptr)
      Find(5)->AddComponent<AnimationSaver>();
    // The piston's own rumble, apart from the machine's (a scene linking the two is a case of
    // its own).
    if (auto* piston = Component<PuzzleItemSteamPistonThreeValves>(33)) {
      if (piston_drives_machine_rumble_) {
        piston->SetRumble(Component<SteamRumble>(15));
      } else {
        engine::GameObject* rumble = engine::GameObject::CreateIn(game_scene_, "PistonRumble");
        piston->SetRumble(rumble->AddComponent<SteamRumble>());
        WireRumble(*rumble->GetComponent<SteamRumble>());
      }
      WirePiston(*piston);
    }
    if (auto* rumble = Component<SteamRumble>(15)) WireRumble(*rumble);
    // The drive's three dials rest on their neutral segment; on segment 1 each raises the
    // speed by a level.
    if (auto* drive = Component<PuzzleDriveController>(2)) {
      drive->SetSpeedLevels({0.0f, 10.0f, 20.0f, 30.0f});
      std::vector<engine::Ref<PuzzleItemRotateSegments>> dials;
      for (int d = 0; d < kDials; ++d) {
        engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, DialName(d));
        object->GetTransform()->SetPosition({-20.0f - static_cast<float>(d), 0, 5});
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<TouchInterface>();
        auto* dial = object->AddComponent<PuzzleItemRotateSegments>();
        dial->SetStateDefinition(Definition(kGameScene, DialName(d)));
        dial->SetSegmentCount(4);
        dial->SetStartSegment(2);
        dials.emplace_back(dial);
        dials_.push_back(dial);
      }
      drive->SetDials(std::move(dials));
    }
    if (auto* rotor = Component<PuzzleItemMultiModeRotor>(13)) WireRotor(*rotor);
    if (auto* receiver = Component<PuzzleItemReceiveInventory>(23))
      receiver->SetExpectedItems({aeolipile::kItemName});
    for (int o : {2, 9, 25, 34, 35}) {
      if (Find(o) == nullptr) continue;
      if (Find(o)->GetComponent<HintLink>() == nullptr) Find(o)->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Name(o)), false);
    }
    if (machine_flag_) SetMachineFlag(true);
  }

  // The rotor's parts: two valves (a valve left open comes back open), the brake, the needle,
  // the steam jet and the governor.
  void WireRotor(PuzzleItemMultiModeRotor& rotor) {
    auto valve = [&](const char* name, float x) {
      engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
      object->GetTransform()->SetPosition({x, -20.0f, 5});
      object->AddComponent<engine::BoxCollider>();
      object->AddComponent<TouchInterface>();
      auto* item = object->AddComponent<PuzzleItemRotateBetweenPoints>();
      item->SetStateDefinition(Definition(kGameScene, name));
      item->SetMaxAngle(90.0f);
      item->SetRestoreSavedRotation(true);
      return item;
    };
    inlet_ = valve(kInlet, -1.0f);
    outlet_ = valve(kOutlet, 1.0f);
    engine::GameObject* brake = engine::GameObject::CreateIn(game_scene_, kBrake);
    brake->GetTransform()->SetPosition({0, -22.0f, 5});
    brake->AddComponent<TouchInterface>();
    brake_ = brake->AddComponent<PuzzleItemCollidingSlider>();
    brake_->SetStateDefinition(Definition(kGameScene, kBrake));
    brake_->SetLength(1.0f);
    brake_->SetSolutionFraction(1.0f);
    auto* jet = engine::GameObject::CreateIn(game_scene_, "STU_RotorJet")
                    ->AddComponent<engine::ParticleSystem>();
    jet->SetStartSpeed(5.0f);
    jet->SetEmissionRate(10.0f);
    auto* governor = engine::GameObject::CreateIn(game_scene_, "STU_RotorGovernor")
                         ->AddComponent<engine::Animation>();
    clips_.push_back(std::make_unique<engine::AnimationClip>("STU_Governor", 1.0f));
    rotor.SetValves(inlet_, outlet_);
    rotor.SetBrakeSlider(brake_);
    rotor.SetNeedle(engine::GameObject::CreateIn(game_scene_, "STU_RotorNeedle")->GetTransform());
    rotor.SetSteamParticles(jet);
    rotor.SetGovernor(governor, clips_.back().get());
  }
  // The piston's three handles (the level's valve handles: the third is the one the hatch
  // wakes), its pressure item, wheel and needle.
  void WirePiston(PuzzleItemSteamPistonThreeValves& piston) {
    auto handle = [&](engine::GameObject* object) -> PuzzleItemAutoRotateBetweenPoints* {
      if (object == nullptr) return nullptr;
      if (object->GetComponent<TouchInterface>() == nullptr) object->AddComponent<TouchInterface>();
      if (object->GetComponent<engine::BoxCollider>() == nullptr)
        object->AddComponent<engine::BoxCollider>();
      auto* item = object->GetComponent<PuzzleItemAutoRotateBetweenPoints>();
      if (item == nullptr) {
        item = object->AddComponent<PuzzleItemAutoRotateBetweenPoints>();
        item->SetStateDefinition(Definition(kGameScene, object->Name()));
      }
      return item;
    };
    handle_a_ = handle(Find(37));
    handle_b_ = handle(Find(38));
    handle_c_ = handle(Find(29));
    piston.SetHandles(handle_a_, handle_b_, handle_c_);
    pressure_ =
        engine::GameObject::CreateIn(game_scene_, kPressureItem)->AddComponent<PuzzleItem>();
    pressure_->SetStateDefinition(Definition(kGameScene, kPressureItem));
    piston.SetPressureItem(pressure_);
    piston.SetWheel(engine::GameObject::CreateIn(game_scene_, "STU_PistonWheel")->GetTransform());
    piston.SetNeedle(engine::GameObject::CreateIn(game_scene_, "STU_PistonNeedle")->GetTransform());
  }
  void WireRumble(SteamRumble& rumble) {
    rumble.SetNeedle(engine::GameObject::CreateIn(game_scene_, "STU_RumbleNeedle")->GetTransform());
    rumble.SetLiftTarget(
        engine::GameObject::CreateIn(game_scene_, "STU_RumbleLift")->GetTransform());
  }
  // Both valves solved and the inlet opened (1) or closed with the outlet open (0).
  void SetValves(bool open) {
    inlet_->ItemSolved();
    outlet_->ItemSolved();
    inlet_->SetAngle(open ? 90.0f : 0.0f);
    outlet_->SetAngle(open ? 0.0f : 90.0f);
  }

  void SetMachineFlag(bool on) {
    board_->Set(aeolipile::kFlagObject, aeolipile::kFlagVariable, engine::Variant(on));
  }
  bool MachineFlag() const {
    ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
    return board != nullptr &&
           board->GetValue<bool>(aeolipile::kFlagObject, aeolipile::kFlagVariable, false);
  }

  void Again() {
    RestartGame({});
    Logged().Clear();
    dials_.clear();
    inlet_ = outlet_ = nullptr;
    brake_ = nullptr;
    handle_a_ = handle_b_ = nullptr;
  }

  engine::GameObject* Find(int o) const { return skeleton_->Find(Name(o)); }
  template <class T>
  T* Component(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  PuzzleItem* ItemOf(int o) const { return Component<PuzzleItem>(o); }
  int StateOf(int o) const { return ItemOf(o)->GetState(); }
  bool Locked(int o) const { return Component<Face>(o)->IsLocked(); }
  bool Flag(const char* flag) const { return graph_->VariableValue(flag)->AsBool(); }
  bool HintOn(int o) const { return hints_->IsHintAvailableInScene(kGameScene, Name(o)); }

  // The player's moves on the real machines.
  // A spring slider dragged past its upper end and let go there.
  void Slide(int o) {
    engine::Vector3 at = Find(o)->GetTransform()->Position();
    Drag(ScreenOf(at), ScreenOf(at + engine::Vector3(kSliderLength + 0.3f, 0, 0)), 8);
    Step();
  }
  // The drive's dials all on one segment (1: up to the top level; 2: neutral).
  void SetDials(int segment) {
    for (PuzzleItemRotateSegments* dial : dials_) dial->SetSegment(segment);
  }
  // The dials turned up and the switch on: the drive runs up to its top level.
  void RunUp() {
    auto* drive = Component<PuzzleDriveController>(2);
    SetDials(1);
    TapItem(17);
    ASSERT_EQ(drive->Mode(), PuzzleDriveController::kRunning);
    ASSERT_LT(Until([&] { return drive->ReachedTop(); }), 1200);
  }
  // The switch off: the drive is free again and stops.
  void SwitchOff() {
    ItemOf(17)->Unsolve();
    Step();
  }
  // A finger round the object's centre from one angle to another in steps of a few degrees,
  // then lifted.
  void Turn(int o, float from_degrees, float to_degrees) {
    const engine::Vector3 centre = Find(o)->GetTransform()->Position();
    auto on_circle = [&](float degrees) {
      const float a = degrees * 3.14159265f / 180.0f;
      return centre + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * 0.2f;
    };
    const int steps = static_cast<int>(std::ceil(std::fabs(to_degrees - from_degrees) / 4.6f));
    Touches().TouchDown(0, ScreenOf(on_circle(from_degrees)));
    Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Touches().TouchMove(0, ScreenOf(on_circle(from_degrees + (to_degrees - from_degrees) * t)));
      Step();
    }
    Touches().TouchUp(0);
    Step();
  }
  // The handle turned a little past its full turn.
  void TurnHandle() { Turn(25, 0.0f, 368.0f); }

  // The item dragged from its slot on the bar onto the object.
  void DragOnto(const std::string& item, int o) {
    int slot = -1;
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) slot = static_cast<int>(i) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item << " is not on the bar";
    Drag({SlotX(slot), kSlotY}, ScreenOf(Find(o)->GetTransform()->Position()));
    Step();
  }
  void TapItem(int o) {
    engine::GameObject* item = Find(o);
    ASSERT_NE(item, nullptr) << Name(o);
    Tap(item->GetTransform()->Position());
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    auto* commands = master->GetComponent<DebugCommandEventNode>();
    ASSERT_NE(commands, nullptr) << "added by the graph to the script master";
    commands->Fire(text);
  }
  int StepThroughBlocks(int max = 3600) {
    int most = Blocks();
    for (int i = 0; i < max && Blocks() > 0; ++i) {
      Step();
      most = std::max(most, Blocks());
    }
    return most;
  }
  template <class P>
  int Until(P predicate) {
    return FramesUntil(predicate, nullptr, 1200);
  }

  static constexpr int kDials = 3;
  static constexpr float kSliderLength = 0.8f;
  static constexpr float kSpring = 4.0f;
  static constexpr engine::Vector3 kSteamSliderAt{-2.6f, 0.6f, 5};
  static constexpr engine::Vector3 kPistonSliderAt{-1.2f, 0.6f, 5};
  static constexpr engine::Vector3 kHandleAt{0.6f, 0.6f, 5};
  static constexpr engine::Vector3 kPickupAt{2.0f, 0.4f, 5};
  static constexpr engine::Vector3 kLeverAt{0.6f, 1.4f, 5};
  static constexpr const char* kInlet = "STU_RotorInlet";
  static constexpr const char* kOutlet = "STU_RotorOutlet";
  static constexpr const char* kBrake = "STU_RotorBrake";
  static constexpr const char* kPressureItem = "STU_PistonPressure";
  static std::string DialName(int d) { return "STU_DriveDial" + std::to_string(d + 1); }

  bool alone_ = false;  // on its own component instead of nested in the host
  bool machine_flag_ = true;
  bool piston_drives_machine_rumble_ = false;
  std::vector<std::string> left_out_;
  std::unique_ptr<LevelSkeleton> skeleton_;
  AeolipileHostComponent* host_ = nullptr;
  STU_AeolipileComponent* alone_component_ = nullptr;
  STU_Aeolipile* graph_ = nullptr;
  ObjectSyncBlackboard* board_ = nullptr;
  std::vector<PuzzleItemRotateSegments*> dials_;
  PuzzleItemRotateBetweenPoints* inlet_ = nullptr;
  PuzzleItemRotateBetweenPoints* outlet_ = nullptr;
  PuzzleItemCollidingSlider* brake_ = nullptr;
  PuzzleItemAutoRotateBetweenPoints* handle_a_ = nullptr;
  PuzzleItemAutoRotateBetweenPoints* handle_b_ = nullptr;
  PuzzleItemAutoRotateBetweenPoints* handle_c_ = nullptr;
  PuzzleItem* pressure_ = nullptr;
};

}  // namespace cindral::levels::testing
