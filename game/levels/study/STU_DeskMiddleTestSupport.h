#pragma once

// The study on its skeleton scene (StudyTestSupport.h) made ready for the desk's middle stages:
// their puzzles defined, the selector and the notched slider real, the receivers taking the
// later items, the hint targets known, the desk's clips and the slider's events at hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_DeskData.h"
#include "game/levels/study/STU_DeskMiddleData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderVariable.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"

namespace cindral::levels::testing {

class DeskMiddleTest : public StudyAreaTest {
 protected:
  using G = STU_Desk;
  // The objects whose saved clips the middle stages play.
  static constexpr int kClipped[] = {6, 11, 17, 19, 20, 25, 26, 31, 35, 49, 52, 53, 68, 101, 193};

  void SetUp() override {
    StudyAreaTest::SetUp();
    prepare_ = [this](LevelSkeleton& skeleton) { Shape(skeleton); };
    before_start_ = [this] { Prepare(); };
  }

  // The clip a saved-animation node plays: a letter's, or its own.
  static std::string ClipOf(int n) {
    switch (n) {
      case 6:
      case 25:
      case 35:
        return desk::kClipA;
      case 11:
      case 17:
      case 20:
      case 26:
      case 31:
        return desk::kClipB;
      case 19:
        return desk::kClipC;
      case 49:
        return desk::kClipD;
      case 52:
      case 53:
        return desk::kClipE;
      default:
        break;
    }
    char own[24];
    std::snprintf(own, sizeof(own), "STU_DeskClip%03d", n);
    return own;
  }

  void Shape(LevelSkeleton& skeleton) {
    std::set<std::string> puzzles;
    for (const desk::ObjectKind& k : desk::kMiddleObjectKinds)
      if (std::string(k.kind).rfind("PuzzleItem", 0) == 0) puzzles.insert(Obj(k.s));
    for (const std::string& name : puzzles) Define(name, PuzzleItem::kActive);
    Define(Obj(96), PuzzleItem::kActive);
    for (int s : disabled_) Define(Obj(s), PuzzleItem::kDisabled);
    for (const char* item : {desk::kItemThird, desk::kItemFourth}) DefineItem(item);
    skeleton.Kind("PuzzleItemNotchedSliderVariable", [](engine::GameObject& object) {
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemNotchedSliderVariable>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    if (shape_) shape_(skeleton);
  }

  void Prepare() {
    // The selector, left bare by the study's fixture.
    engine::GameObject* selector = Find(96);
    if (selector->GetComponent<PuzzleItemFreeRotateWithSolution>() == nullptr && with_selector_) {
      selector->AddComponent<TouchInterface>();
      selector->AddComponent<PuzzleItemFreeRotateWithSolution>()->SetStateDefinition(
          Definition(kGameScene, selector->Name()));
    }
    for (int s : {93, 113})
      if (auto* receiver = Of<PuzzleItemReceiveInventory>(s))
        receiver->SetExpectedItems(
            {desk::kItemFirst, desk::kItemSecond, desk::kItemThird, desk::kItemFourth});
    for (int s : {195, 205, 299, 300, 201, 198, 260, 271})
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Obj(s)), false);
    // Every clip but N95's plays on the desk's animated object S69; N95's on S111.
    for (int n : kClipped)
      if (!HasClip(69, ClipOf(n))) GiveClip(Find(69), ClipOf(n), 0.2f);
    GiveClip(Find(111), ClipOf(95), 0.2f);
    // The eyepiece hand-over's, for the stage after the slider.
    GiveClip(Find(73), desk::kClipEyepiece, 0.2f);
    if (before_middle_start_) before_middle_start_();
  }
  bool HasClip(int s, const std::string& clip) const {
    auto* animation = Of<engine::Animation>(s);
    return animation != nullptr && animation->GetClip(clip) != nullptr;
  }

  void BuildClean(const std::string& saved = std::string()) {
    Build(saved);
    Logged().Clear();
  }
  bool Saved(int n) { return Checkpointed(G::CheckpointName(n)); }
  bool UntilSaved(int n, int max = 1200) {
    return FramesUntil([&] { return Saved(n); }, nullptr, max) < max;
  }
  // Frames until the predicate holds; false when it never does within max.
  template <class P>
  bool Until(P predicate, int max = 1200) {
    return FramesUntil(predicate, nullptr, max) < max;
  }
  bool BoolVar(int v) const { return Desk().VariableValue(G::VariableLabel(v))->AsBool(); }
  int IntVar(int v) const { return Desk().VariableValue(G::VariableLabel(v))->AsInt(); }
  bool Playing(const std::string& clip, int s = 69) const {
    auto* animation = Of<engine::Animation>(s);
    return animation != nullptr && animation->IsPlaying(clip);
  }

  // The path slider over a point, as the slider raises it.
  void SlideOver(int point) {
    auto* slider = Of<PathSliderSlidOverPointEvent>(12);
    ASSERT_NE(slider, nullptr);
    PathSliderSlidOverPointEvent::PointEventArgs over;
    over.point = Find(point);
    slider->SlidOverPoint.Invoke(slider, over);
    Step();
  }
  // Steps until no clip, cutscene, move or delay holds input any more.
  void Settle(int max = 1200) {
    Until([&] { return Blocks() == 0; }, max);
  }

  // The clips started on the desk's animated object while stepping until input is free again,
  // as "clip+" (forwards) or "clip-" (backwards), in the frame they began.
  std::vector<std::string> PlayedUntilSettled(int max = 1200) {
    std::vector<std::string> played;
    std::map<std::string, float> last;
    auto look = [&] {
      auto* animation = Of<engine::Animation>(69);
      for (int n : kClipped) {
        const std::string clip = ClipOf(n);
        engine::AnimationState* state = animation->GetState(clip);
        const bool playing = state != nullptr && animation->IsPlaying(clip);
        const float sign = !playing ? 0.0f : state->Speed() < 0 ? -1.0f : 1.0f;
        if (sign != 0.0f && sign != last[clip]) played.push_back(clip + (sign > 0 ? "+" : "-"));
        last[clip] = sign;
      }
    };
    look();
    for (int frames = 0; frames < max && (frames == 0 || Blocks() > 0); ++frames) {
      Step();
      look();
    }
    return played;
  }
  std::vector<std::string> Pass(std::initializer_list<int> points) {
    std::vector<std::string> played;
    for (int point : points) {
      SlideOver(point);
      for (const std::string& clip : PlayedUntilSettled()) played.push_back(clip);
    }
    return played;
  }
  // The selector with its three solution positions, and the two networks it switches.
  PuzzleItemFreeRotateWithSolution* Selector() const {
    return Of<PuzzleItemFreeRotateWithSolution>(96);
  }
  void AimTheSelector() {
    if (PuzzleItemFreeRotateWithSolution* selector = Selector())
      selector->SetTargetAngles({0.0f, 90.0f, 180.0f});
  }
  PathSliderNetwork* Network(int s) const { return Of<PathSliderNetwork>(s); }
  // Each network's links 0-2 to points of their own, 1 and 2 closed; the followers on
  // network A, their next points forgotten.
  void MakeLinks(int links = 3) {
    for (int s : {97, 98}) {
      for (int k = 0; k < links; ++k) {
        engine::GameObject* end =
            engine::GameObject::CreateIn(game_scene_, Obj(s) + "End" + std::to_string(k));
        end->GetTransform()->SetPosition({static_cast<float>(k) - 1.0f, 1.0f, 0.0f});
        Network(s)->AddLink(end->AddComponent<PathSliderPoint>());
        Network(s)->SetLink(k, k == 0);
      }
    }
    Forget();
  }
  void Forget() {
    for (int s : {103, 104, 105, 106})
      if (PathFollower* follower = Of<PathFollower>(s)) follower->SetSegment(Network(97), nullptr);
  }
  // Which of the followers found a next point since they were last made to forget.
  std::vector<bool> Recomputed() const {
    std::vector<bool> out;
    for (int s : {103, 104, 105, 106}) {
      PathFollower* follower = Of<PathFollower>(s);
      out.push_back(follower != nullptr && follower->ToPoint() != nullptr);
    }
    return out;
  }
  std::string Links() const {
    std::string out;
    for (int s : {97, 98}) {
      for (const PathSliderNetwork::Link& link : Network(s)->Links())
        out += link.enabled ? "1" : "0";
      out += s == 97 ? " " : "";
    }
    return out;
  }
  // Turned to an angle and left to settle there.
  void Turn(float angle) {
    Selector()->SetWorldAngle(angle);
    Selector()->SetEnabled(true);
    Step(4);
  }

  // Changes the skeleton before it is built.
  std::function<void(LevelSkeleton&)> shape_;
  // Runs after the middle stages' preparations, before the study starts.
  std::function<void()> before_middle_start_;
  bool with_selector_ = true;
  // Puzzles that start disabled, besides the study fixture's.
  std::set<int> disabled_;
};

}  // namespace cindral::levels::testing
