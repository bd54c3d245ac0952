#pragma once

// Shared by the columns graph's tests: its skeleton scene in the inventory's game, with real
// faces, clips, cutscenes, networks, sliders, the eyepiece and the HUD panel, and the graph
// nested in a small host graph that forwards the lifecycle as the garden's area graph does, the
// level's state saver beside the host's component.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/garden/GAR_Columns.h"
#include "game/levels/garden/GAR_ColumnsComponent.h"
#include "game/levels/garden/GardenData.h"
#include "game/levels/garden/GardenTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/ScryingPortal.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels::testing {

// The columns nested at G001 of a graph of its own, which hears their external output.
class ColumnsHost : public engine::ScriptGraph {
 public:
  static constexpr const char* kColumnsLabel = "G001";
  static constexpr const char* kHeardExternal = "ColumnsExternalHeard";

  ColumnsHost() {
    Var(kHeardExternal, false);
    Nest(kColumnsLabel, columns);
    Node<engine::SetBoolNode>("N001");
    Link("G001.External_1", "N001.Set True");
    Link("N001.Target", kHeardExternal);
  }

  GAR_Columns columns;

  static void RegisterType(engine::TypeBuilder<ColumnsHost>& t) { t.Base<engine::ScriptGraph>(); }
};

class ColumnsHostComponent : public engine::GraphComponent {
 public:
  ColumnsHostComponent() : engine::GraphComponent(std::make_unique<ColumnsHost>()) {}
  ColumnsHost* Graph() const { return LogicAs<ColumnsHost>(); }
  static void RegisterType(engine::TypeBuilder<ColumnsHostComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

// Notes each start of the HUD panel's show (true) and hide (false) clips, once the frame's
// animation has run.
class HudCallWatch : public engine::Behaviour {
 public:
  void LateUpdate() override {
    auto* panel = GetComponent<engine::Animation>();
    if (panel == nullptr) return;
    Note(panel, kHudShowClip, true, showing_);
    Note(panel, kHudHideClip, false, hiding_);
  }
  std::vector<bool> calls;

  static void RegisterType(engine::TypeBuilder<HudCallWatch>& t) { t.Base<engine::Behaviour>(); }

 private:
  void Note(engine::Animation* panel, const char* clip, bool shown, float& last_time) {
    engine::AnimationState* state = panel->GetState(clip);
    const bool playing = state != nullptr && panel->IsPlaying(clip);
    const float time = playing ? state->Time() : -1.0f;
    if (playing && (last_time < 0.0f || time < last_time)) calls.push_back(shown);
    last_time = time;
  }
  float showing_ = -1.0f;
  float hiding_ = -1.0f;
};

class ColumnsTest : public GardenGraphTest {
 protected:
  static constexpr float kClipSeconds = 0.5f;
  // Where the two sliders start; each slides one unit along +x.
  static constexpr float kSliderX = -2.0f;

  void SetUp() override {
    GardenGraphTest::SetUp();
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("GAR_TestColumnsHost") == nullptr) {
      registry.Register<ColumnsHostComponent>("GAR_TestColumnsHost");
      registry.Register<HudCallWatch>("GAR_TestHudCallWatch");
    }
  }

  static std::string Name(int o) { return GAR_Columns::ObjectName(o); }

  // The game with the columns' skeleton, the host and the saver beside it, started; a saved
  // game scene is applied after the first frame, as the save manager restores a loaded area
  // whose objects have started.
  void Build(const std::string& saved = std::string()) {
    for (int o : {2, 3, 13, 16, 18, 20, 46, 47, 48, 49, 59, 64})
      Define(Name(o), PuzzleItem::kDisabled);
    for (int o : {4, 34, 45, 41, 42}) Define(Name(o), PuzzleItem::kActive);
    skeleton_made_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    LevelSkeleton& skeleton = *skeleton_made_;
    skeleton.LeaveOut(garden::kControllerObject);
    skeleton.Kind("Face", [](engine::GameObject& object) {
      if (object.GetComponent<Face>() == nullptr) MakeFaceOn(object);
    });
    // The eyepiece reaction's own face is its eyepiece view, taken when it wakes.
    skeleton.Kind("GogglesReactiveBase", [](engine::GameObject& object) {
      if (object.GetComponent<Face>() == nullptr) MakeFaceOn(object);
      object.AddComponent<GogglesReactiveBase>();
    });
    skeleton.Kind("Animation", [](engine::GameObject& object) {
      object.AddComponent<engine::Animation>()->SetPlayAutomatically(false);
      object.AddComponent<AnimationSaver>();
      object.AddComponent<VisibilityController>();
    });
    skeleton.Kind("PathSliderNetwork", [this](engine::GameObject& object) {
      auto* network = object.AddComponent<PathSliderNetwork>();
      if (without_links_.count(object.Name()) != 0) return;
      engine::GameObject* end =
          engine::GameObject::Create(object.Name() + "End", object.GetTransform());
      network->AddLink(end->AddComponent<PathSliderPoint>());
    });
    skeleton.Kind("PuzzleItemCollidingSlider", [](engine::GameObject& object) {
      const float y = object.Name() == Name(41) ? 1.6f : 2.3f;
      object.GetTransform()->SetPosition({kSliderX, y, 5});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemCollidingSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetAxis({1, 0, 0});
      slider->SetLength(1.0f);
      slider->SetLockWhenSolved(false);  // it keeps moving at its far end
    });
    skeleton.Kind("ScryingPortal", [](engine::GameObject& object) {
      object.SetActive(false);
      auto* portal = object.AddComponent<ScryingPortal>();
      engine::GameObject* surface =
          engine::GameObject::Create(object.Name() + "Surface", object.GetTransform());
      portal->SetSurface(surface, surface->AddComponent<engine::BoxCollider>());
      object.SetActive(true);
    });
    // A cutscene holds the camera for its length with one shot from the camera's own place.
    skeleton.Kind("Cutscene", [this](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(cutscene_seconds_);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      shot->GetTransform()->SetPosition({0, 0, 0});
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, cutscene_seconds_);
    });
    if (shape_skeleton_) shape_skeleton_(skeleton);
    for (const std::string& name : left_out_) skeleton.LeaveOut(name);
    for (const std::string& name : bare_) skeleton.WithoutComponent(name);
    if (build_host_) {
      columns_ = build_host_(skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
    } else if (alone_) {
      alone_component_ = BuildGraph<GAR_ColumnsComponent, GAR_Columns>(
          skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
      columns_ = alone_component_->Graph();
    } else {
      host_ = BuildGraph<ColumnsHostComponent, ColumnsHost>(
          skeleton, [&](engine::GameObject& holder) { Prepare(holder); });
      columns_ = &host_->Graph()->columns;
    }
    ASSERT_NE(columns_, nullptr);
    if (!saved.empty()) {
      LoadGameScene(saved);
      Step();
    }
  }

  // What the level gives the skeleton before the graph's first frame.
  void Prepare(engine::GameObject& holder) {
    controller_->GetGameObject()->SetName(garden::kControllerObject);
    holder.AddComponent<UScriptStateSaver>();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    hud_buttons_ = GiveHudPanel();
    hud_calls_ = hud_->GetGameObject()->AddComponent<HudCallWatch>();
    ArrangeButtons(*skeleton_made_);
    std::set<std::pair<int, std::string>> given;
    for (int n = 1; n <= GAR_Columns::kNodeCount; ++n) {
      int o = GAR_Columns::ClipTarget(n);
      if (o == 0 || Find(o) == nullptr) continue;
      if (given.insert({o, GAR_Columns::ClipName(n)}).second)
        GiveClip(Find(o), GAR_Columns::ClipName(n), kClipSeconds);
    }
    // Each eyepiece reaction belongs to the face its stage has just moved to.
    const std::pair<int, int> kReactions[] = {{10, 9}, {15, 19}, {74, 75}};
    for (const auto& [reactive, face] : kReactions)
      if (GogglesReactiveBase* r = Component<GogglesReactiveBase>(reactive))
        r->SetNormalFace(FaceOf(face));
    for (int o : {29, 31}) {
      if (Find(o) == nullptr) continue;
      auto* particles = Find(o)->GetComponent<engine::ParticleSystem>();
      if (particles == nullptr) particles = Find(o)->AddComponent<engine::ParticleSystem>();
      if (auto* group = Component<ObjectGroupToggle>(o))
        group->SetParticleSystems({engine::Ref<engine::ParticleSystem>(particles)});
    }
    for (int o : {34, 45, 89})
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Name(o)), false);
    // What the stages show starts hidden, and their path points unusable.
    for (int o : {6, 8, 21, 22, 28, 30, 52, 59, 65, 68, 69, 70, 71, 72, 73, 77, 79, 81})
      if (auto* shown = Component<VisibilityController>(o))
        shown->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
    for (int o : {32, 33, 51})
      if (auto* point = Component<PathSliderPoint>(o)) point->SetUseable(false);
    for (int o : {60, 61, 62, 95})
      if (auto* source = Component<AudioEventSource>(o)) source->SetReference(MakeSound(Name(o)));
    fades_ = FadeManager::EnsureInstance();
    if (before_start_) before_start_();
  }

  // A fresh World for a restore or the next case of a table.
  void Again() {
    RestartGame({});
    Logged().Clear();
  }

  engine::GameObject* Find(int o) const { return skeleton_made_->Find(Name(o)); }
  template <class T>
  T* Component(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  Face* FaceOf(int o) const { return Component<Face>(o); }
  PuzzleItem* ItemOf(int o) const { return Component<PuzzleItem>(o); }
  int StateOf(int o) const { return ItemOf(o)->GetState(); }
  bool Locked(int o) const { return FaceOf(o)->IsLocked(); }
  bool Shown(int o) const { return Component<VisibilityController>(o)->IsVisible(); }
  bool Playing(int o, const std::string& clip) const {
    auto* animation = Component<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  // The clip's last play is recorded for saving, and whether it loops.
  bool Recorded(int o, const std::string& clip, bool* looping = nullptr) const {
    for (const AnimationPlaybackRecord& record : Component<AnimationSaver>(o)->Records()) {
      if (record.clip_name != clip) continue;
      if (looping != nullptr) *looping = record.looping;
      return true;
    }
    return false;
  }
  bool Sounding(int o) const { return Component<AudioEventSource>(o)->IsPlaying(); }
  bool Useable(int o) const { return Component<PathSliderPoint>(o)->Useable(); }
  bool HintAvailable(int o) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, Name(o)));
  }
  bool Listening(int o) const { return Component<GogglesReactiveBase>(o)->IsListening(); }
  bool Link0(int o) const { return Component<PathSliderNetwork>(o)->Links().at(0).enabled; }
  bool Flag(const char* flag) const { return columns_->VariableValue(flag)->AsBool(); }
  const std::vector<bool>& HudCalls() const { return hud_calls_->calls; }

  static const char* Clip(int n) { return GAR_Columns::ClipName(n); }
  static const char* Checkpoint(int k) { return GAR_Columns::Checkpoint(k); }
  static float Seconds(int frames) { return static_cast<float>(frames) * kFrameTime; }
  // Frames until the predicate holds; the stages' waits need more than the default.
  template <class P>
  int Until(P predicate) {
    return FramesUntil(predicate, nullptr, 2400);
  }
  // A stage's second item, tapped once its first part has handed over and input is free.
  void SecondPart(int item) {
    ASSERT_LT(Until([&] { return ItemOf(item)->IsActive() && Blocks() == 0; }), 2400) << Name(item);
    TapItem(item);
    ASSERT_TRUE(ItemOf(item)->IsSolved()) << Name(item);
  }
  // A stage by taps, to its closing checkpoint and free input.
  void PlayStage(int first, int second, int closing_checkpoint) {
    TapItem(first);
    ASSERT_TRUE(ItemOf(first)->IsSolved()) << Name(first);
    SecondPart(second);
    ASSERT_LT(Until([&] { return Checkpointed(Checkpoint(closing_checkpoint)); }), 2400)
        << Checkpoint(closing_checkpoint);
    StepThroughBlocks();
    ASSERT_EQ(Blocks(), 0);
  }

  // A tap on a tap-solved item where the skeleton put it.
  void TapItem(int o) {
    engine::GameObject* item = Find(o);
    ASSERT_NE(item, nullptr) << Name(o);
    Tap(item->GetTransform()->Position());
  }
  // A developer command as the developer menu sends it.
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    auto* commands = master->GetComponent<DebugCommandEventNode>();
    ASSERT_NE(commands, nullptr) << "added by the graph to the script master";
    commands->Fire(text);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Steps until input is free again; the most blocks seen meanwhile.
  int StepThroughBlocks(int max = 3600) {
    int most = Blocks();
    for (int i = 0; i < max && Blocks() > 0; ++i) {
      Step();
      most = std::max(most, Blocks());
    }
    return most;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  // A finger on the slider, dragged along its axis to the fraction of its travel, held, and
  // lifted.
  void SlideTo(int o, float fraction) {
    auto* slider = Component<PuzzleItemCollidingSlider>(o);
    ASSERT_NE(slider, nullptr) << Name(o);
    engine::Vector3 from = slider->GetTransform()->Position();
    // The finger goes a little past an end, so that the slider comes up against its limit.
    const float past = fraction >= 1.0f ? 0.2f : fraction <= 0.0f ? -0.2f : 0.0f;
    engine::Vector3 to(kSliderX + fraction + past, from.y, from.z);
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 20; ++i) {
      Touches().TouchMove(0, ScreenOf(from + (to - from) * (static_cast<float>(i) / 20.0f)));
      Step();
    }
    Step(5);  // held still, so that it comes to rest where the finger lets go
    Touches().TouchUp(0);
    Step(10);
  }

  // Options for the next Build.
  bool alone_ = false;
  float cutscene_seconds_ = 0.5f;
  std::vector<std::string> left_out_;
  std::vector<std::string> bare_;
  std::function<void()> before_start_;
  std::set<std::string> without_links_;
  // A fixture of a graph that nests the columns: more kinds, and its own host in place of
  // ColumnsHost (it builds the graph with the given preparation and returns the columns).
  std::function<void(LevelSkeleton&)> shape_skeleton_;
  std::function<GAR_Columns*(LevelSkeleton&, const std::function<void(engine::GameObject&)>&)>
      build_host_;

  std::unique_ptr<LevelSkeleton> skeleton_made_;
  ColumnsHostComponent* host_ = nullptr;
  GAR_ColumnsComponent* alone_component_ = nullptr;
  GAR_Columns* columns_ = nullptr;
  GogglesController* goggles_ = nullptr;
  FadeManager* fades_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;
  HudCallWatch* hud_calls_ = nullptr;
};

}  // namespace cindral::levels::testing
