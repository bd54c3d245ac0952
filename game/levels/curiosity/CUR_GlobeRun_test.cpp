// The globe played on its own component and skeleton scene: rings brought to rest by automated
// touches, the slider's notches raised as they come, items dragged from the bar onto the
// receivers, stage items and pickups tapped, from the first receiver to the finale; the path
// links read back after every rule; and a save after the fourth cutscene restored in a fresh
// World.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CUR_Globe.h"
#include "game/levels/curiosity/CUR_GlobeComponent.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/items/PuzzleItemToneDial.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/beams/BeamTracer.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using namespace globe;

// The items the pickups give.
constexpr const char* kPickupItems[5] = {"CUR_GlobeMap", "CUR_GlobeCompass", "CUR_GlobeLens",
                                         "CUR_GlobeNote", "CUR_GlobeCard"};
constexpr float kClipSeconds = 0.25f;
constexpr float kCutsceneSeconds = 0.5f;

class GlobeRunTest : public testing::CuriosityGraphTest {
 protected:
  // The game, the skeleton of the graph's bindings, the graph on its own object; a saved game
  // scene is applied before the first frame, as a load does.
  void Build(const std::string& saved = std::string(),
             const std::function<void(LevelSkeleton&)>& shape = nullptr) {
    DefineStates();
    for (const char* item : {kFirstReceiverItem, kSecondReceiverItem, kThirdReceiverItem})
      DefineItem(item);
    for (const char* item : kPickupItems) DefineItem(item);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kCuriosityController);  // the game's own, renamed below
    MakeFacesReachable(*skeleton_);
    MakeKinds(*skeleton_);
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<CUR_GlobeComponent, CUR_Globe>(*skeleton_, [&](GameObject&) {
      PrepareGame();
      goggles_ = GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
      Dress();
      if (!saved.empty()) LoadGameScene(saved);
    });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    outputs_ = 0;
    graph_->ExternalOutputEvent(CUR_Globe::kExternalOutput)
        ->Add(nullptr, [this](engine::Object*, const engine::EventArgs&) { ++outputs_; });
  }

  void Again() {
    RestartGame({});
    Logged().Clear();
  }

  void DefineStates() {
    for (const char* ring : kRing) Define(ring, PuzzleItem::kActive);
    Define(kTurntable, PuzzleItem::kActive);
    Define(kNotchedSlider, PuzzleItem::kActive);
    for (const char* s : kSwitch) Define(s, PuzzleItem::kActive);
    Define(kReceiver[0], PuzzleItem::kActive);
    for (int k = 1; k < 3; ++k) Define(kReceiver[k], PuzzleItem::kActive);
    for (const char* item : kReceiverItem) Define(item, PuzzleItem::kDisabled);
    Define(kClosingItem, PuzzleItem::kActive);
    Define(kFinalItem, PuzzleItem::kDisabled);
    for (int k = 0; k < 3; ++k) Define(kPickup[k], PuzzleItem::kDisabled);
    for (int k = 3; k < 5; ++k) Define(kPickup[k], PuzzleItem::kActive);
    Define(kAutoTurnDial, PuzzleItem::kActive);
  }

  void MakeKinds(LevelSkeleton& skeleton) {
    skeleton.Kind("PuzzleItemRotateSegments", [](GameObject& object) {
      AddItem<PuzzleItemRotateSegments>(object)->SetSegmentCount(8);
    });
    skeleton.Kind("PuzzleItemNotchedSlider",
                  [](GameObject& object) { AddItem<PuzzleItemNotchedSlider>(object); });
    skeleton.Kind("TouchInterface", [](GameObject& object) {
      if (object.GetComponent<TouchInterface>() == nullptr) object.AddComponent<TouchInterface>();
    });
    skeleton.Kind("PuzzleItemRotatable", [](GameObject& object) {
      AddItem<PuzzleItemRotatable>(object)->SetAxis({0, 0, 1});
    });
    skeleton.Kind("PathSliderNetwork", [](GameObject& object) {
      // As many links as the graph switches on it, each to a point of its own.
      auto* network = object.AddComponent<PathSliderNetwork>();
      int links = 1;
      for (int k = 0; k < 9; ++k)
        if (object.Name() == kTurntablePoint[k]) links = (k == 4 || k == 7) ? 3 : (k < 2 || k == 8) ? 2 : 1;
      for (int i = 0; i < links; ++i) {
        GameObject* end = GameObject::Create(object.Name() + "End" + std::to_string(i),
                                             object.GetTransform());
        end->GetTransform()->SetLocalPosition({1.0f + static_cast<float>(i), 0, 0});
        network->AddLink(end->AddComponent<PathSliderPoint>());
      }
    });
    skeleton.Kind("PuzzleItemReceiveInventory", [](GameObject& object) {
      auto* receiver = AddShownItem<PuzzleItemReceiveInventory>(object);
      // Each takes any of the three items, so that trials reach the graph.
      receiver->SetExpectedItems({kFirstReceiverItem, kSecondReceiverItem, kThirdReceiverItem});
    });
    skeleton.Kind("InventoryItemPickup", [](GameObject& object) {
      auto* pickup = AddShownItem<InventoryItemPickup>(object);
      for (int k = 0; k < 5; ++k)
        if (object.Name() == kPickup[k]) pickup->SetItemName(kPickupItems[k]);
    });
    skeleton.Kind("PuzzleItemToneDial", [](GameObject& object) {
      auto* dial = AddItem<PuzzleItemToneDial>(object);
      GameObject* solution = GameObject::Create(object.Name() + "Solution", object.GetTransform());
      solution->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 120, 0));
      dial->SetSolutionRotation(solution->GetTransform());
    });
    skeleton.Kind("BeamTracer", [this](GameObject& object) {
      GameObject* prefab = GameObject::Create(object.Name() + "Segment", object.GetTransform());
      prefab->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&glow_);
      prefab->SetActive(false);
      GameObject* end = GameObject::Create(object.Name() + "End", object.GetTransform());
      end->AddComponent<engine::Light>();
      end->SetActive(false);
      auto* beam = object.AddComponent<BeamTracer>();
      beam->SetOrigin(object.GetTransform());
      beam->SetSegmentPrefab(prefab);
      beam->SetEndPrefab(end);
    });
  }

  // Clips, cutscene lengths, savers, hints and the objects hidden at the start.
  void Dress() {
    auto clips = [this](const char* object, std::initializer_list<int> numbers) {
      GameObject* o = Find(object);
      for (int n : numbers) GiveClip(o, kClips[n - 1], kClipSeconds);
      if (o->GetComponent<AnimationSaver>() == nullptr) o->AddComponent<AnimationSaver>();
    };
    clips(kSetUpObject, {1, 2, 3, 4, 5, 10, 11, 12, 13});
    clips(kThirdAnimated, {7, 14});
    clips(kClosingReveal, {6});
    for (const char* c : kCutscene) Shoot(c, kCutsceneSeconds);
    for (const char* hinted : {kReceiver[0], kReceiver[1], kReceiver[2], kClosingItem,
                               kAreaHint[0], kAreaHint[1]})
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, hinted), false);
    // The receivers' items are shown and hidden with their companions.
    for (const char* item : kReceiverItem)
      if (Of<VisibilityController>(item) == nullptr)
        Find(item)->AddComponent<VisibilityController>();
    std::vector<std::string> hidden = {kClosingReveal, kThirdStageExtra};
    for (const char* o : kPlaced) hidden.push_back(o);
    for (const char* o : kShownWith) hidden.push_back(o);
    for (const char* o : kTrial) hidden.push_back(o);
    for (const char* o : kFinaleReveal) hidden.push_back(o);
    for (const std::string& o : hidden) {
      // Hidden at start as the scene has them, which a load undoes before its own keys apply.
      auto* visibility = Of<VisibilityController>(o);
      visibility->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
      visibility->SetVisibleForReason(false, VisibilityReason::kScript);
    }
    // What the graph shows and hides is kept by the save.
    for (const std::string& name : skeleton_->Made())
      if (auto* visibility = Of<VisibilityController>(name)) visibility->SetSaveScriptVisibility(true);
    // The stage faces open as the stages come.
    for (const char* face : {kReceiverFace[1], kReceiverFace[2], kFirstCutsceneFace,
                             kFourthCutsceneFace})
      Of<Face>(face)->Lock();
    Arrange();
  }

  // ---- the scene, read and driven ----

  bool Active(const char* name) const { return Of<PuzzleItem>(name)->IsActive(); }
  bool Disabled(const char* name) const {
    return Of<PuzzleItem>(name)->GetState() == PuzzleItem::kDisabled;
  }
  bool Locked(const char* face) const { return Of<Face>(face)->IsLocked(); }
  bool Visible(const char* name) const { return Of<VisibilityController>(name)->IsVisible(); }
  bool Playing(const char* object, const char* clip) const {
    return Of<engine::Animation>(object)->IsPlaying(clip);
  }
  bool Plays(const char* cutscene) const { return Of<engine::Cutscene>(cutscene)->IsPlaying(); }
  bool HintOn(const char* object) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, object));
  }
  std::string CurrentFace() const {
    GameObject* face = controller_->CurrentFaceObject();
    return face != nullptr ? face->Name() : std::string();
  }
  bool Open(const char* junction, int link = 0) const {
    return Of<PathSliderNetwork>(junction)->Links()[static_cast<size_t>(link)].enabled;
  }
  PuzzleItemRotateSegments* Ring(const char* name) const {
    return Of<PuzzleItemRotateSegments>(name);
  }
  // The ring brought to rest on the segment by an automated touch, as automated play does.
  void RestRing(const char* name, int segment) {
    PuzzleItemRotateSegments* ring = Ring(name);
    ring->OnAITouchMove(static_cast<float>(segment));
    FramesUntil([&] { return ring->CurrentSegment() == segment && ring->IsAtSegment(segment); },
                nullptr, 900);
    Step(2);
  }
  // The slider settled in a notch: its event as the slider raises it.
  void Notch(int notch) {
    auto* slider = Of<PuzzleItemNotchedSlider>(kNotchedSlider);
    slider->NotchChanged.Invoke(slider, PuzzleItemNotchedSlider::NotchEventArgs{notch, 0});
  }

  // ---- the stages, each from where the previous one left the globe ----

  void FirstReceiver() {
    SCOPED_TRACE("first receiver");
    DragOnto(kFirstReceiverItem, kReceiver[0]);
    EXPECT_FALSE(inventory_->IsHeld(kFirstReceiverItem)) << "placed";
    EXPECT_TRUE(Disabled(kReceiver[0]));
    EXPECT_TRUE(Active(kReceiverItem[0]));
    EXPECT_TRUE(Visible(kPlaced[0]));
    EXPECT_TRUE(Visible(kShownWith[0]));
    EXPECT_TRUE(Playing(kSetUpObject, kClips[9]));
    EXPECT_TRUE(Locked(kFirstReceiverClosedFace)) << "while the clip plays";
    EXPECT_FALSE(Locked(kReceiverFace[0]));
    EXPECT_EQ(Reached(kCheckpoints[6]), 1);
    Settle();
  }

  // A stage item solved: its effect at once, the eyepiece off after 1.1 s of blocked input, its
  // objects hidden, a cutscene, and what that cutscene's end opens with its checkpoint.
  void Stage(const char* item, int effect_clip, const char* cutscene, const char* opened,
             const char* checkpoint) {
    goggles_->Activate(false);
    TapItem(item);
    EXPECT_TRUE(Playing(kThirdAnimated, kClips[effect_clip - 1]));
    EXPECT_EQ(Blocks(), 1) << "the 1.1 s pause";
    EXPECT_TRUE(goggles_->IsActive());
    int frames = FramesUntil([&] { return !goggles_->IsActive(); });
    EXPECT_NEAR(frames * kFrameTime, 1.1f, 3 * kFrameTime);
    EXPECT_TRUE(Plays(cutscene)) << "in the same step";
    EXPECT_FALSE(Visible(item));
    FramesUntil([&] { return Reached(checkpoint) == 1; }, nullptr, 900);
    EXPECT_FALSE(Plays(cutscene));
    EXPECT_TRUE(Active(opened));
    Settle();
  }

  void FourthCutsceneStage() {
    SCOPED_TRACE("first receiver's item");
    Stage(kReceiverItem[0], 7, kCutscene[3], kPickup[2], kCheckpoints[5]);
    EXPECT_FALSE(Locked(kFourthCutsceneFace));
    EXPECT_FALSE(Visible(kShownWith[0]));
    EXPECT_EQ(CurrentFace(), kFourthCutsceneFace);
  }

  void LastPickup() {
    SCOPED_TRACE("the pickup after the fourth cutscene");
    TakePickup(kPickup[2], kPickupItems[2]);
    FramesUntil([&] { return Playing(kSetUpObject, kClips[4]); });
    FramesUntil([&] { return Locked(kFourthCutsceneFace); });
    EXPECT_TRUE(HintOn(kReceiver[1]));
    Settle();
    EXPECT_EQ(CurrentFace(), kSetUpFace);
  }

  void OtherReceiver(int k, int checkpoint) {
    SCOPED_TRACE(kReceiver[k]);
    DragOnto(k == 1 ? kSecondReceiverItem : kThirdReceiverItem, kReceiver[k]);
    EXPECT_TRUE(Disabled(kReceiver[k]));
    EXPECT_TRUE(Active(kReceiverItem[k]));
    EXPECT_TRUE(Visible(kPlaced[k]));
    EXPECT_TRUE(Visible(kShownWith[k]));
    EXPECT_FALSE(Locked(kReceiverFace[k]));
    EXPECT_TRUE(Locked(kReceiverFace[k - 1]));
    EXPECT_TRUE(Playing(kSetUpObject, kClips[9 + k]));
    EXPECT_EQ(Reached(kCheckpoints[checkpoint]), 1) << "while the clip plays";
    Settle();
  }

  void SecondPickup() {
    SCOPED_TRACE("the pickup after the first cutscene");
    TakePickup(kPickup[1], kPickupItems[1]);
    FramesUntil([&] { return Playing(kSetUpObject, kClips[2]); });
    FramesUntil([&] { return Locked(kFirstCutsceneFace); });
    EXPECT_TRUE(HintOn(kAreaHint[1]));
    Settle();
  }

  void ClosingStage() {
    SCOPED_TRACE("closing item");
    TapItem(kClosingItem);
    EXPECT_TRUE(Visible(kClosingReveal));
    EXPECT_TRUE(Playing(kClosingReveal, kClips[5]));
    EXPECT_TRUE(Playing(kThirdAnimated, kClips[13]));
    EXPECT_TRUE(Of<BeamTracer>(kBeam)->IsBeamActive());
    int frames = FramesUntil([&] { return !Of<BeamTracer>(kBeam)->IsBeamActive(); });
    EXPECT_NEAR(frames * kFrameTime, 1.9f, 3 * kFrameTime) << "after the wait, not the clips";
    EXPECT_FALSE(Of<BeamTracer>(kBeam)->Enabled());
    // The closing effect's end: the slow move to the closing face, the first opening.
    FramesUntil([&] { return Active(kPickup[0]); }, nullptr, 1200);
    EXPECT_TRUE(Locked(kThirdCutsceneFace));
    EXPECT_FALSE(Locked(kLastPickupFace));
    FramesUntil([&] { return Reached(kCheckpoints[1]) == 1; }, nullptr, 900);
    EXPECT_EQ(CurrentFace(), kLastPickupFace);
    Settle();
  }

  void FirstPickup() {
    SCOPED_TRACE("the pickup of the first opening");
    TakePickup(kPickup[0], kPickupItems[0]);
    EXPECT_TRUE(Locked(kLastPickupFace));
    EXPECT_TRUE(Locked(kClosingFace));
    FramesUntil([&] { return Reached(kCheckpoints[2]) == 1; }, nullptr, 900);
    EXPECT_EQ(CurrentFace(), kClosingFace);
    EXPECT_FALSE(Locked(kSetUpFace));
    EXPECT_TRUE(HintOn(kAreaHint[0]));
    Settle();
  }

  void Finale() {
    SCOPED_TRACE("finale");
    TapItem(kFinalItem);
    EXPECT_TRUE(Disabled(kAutoTurnDial));
    EXPECT_TRUE(Locked(kSetUpFace));
    EXPECT_TRUE(Locked(kFinaleFace));
    EXPECT_FALSE(Locked(kClosingFace));
    EXPECT_FALSE(Locked(kThirdCutsceneFace));
    EXPECT_EQ(Blocks(), 1) << "the half second";
    int frames = FramesUntil([&] { return Plays(kCutscene[2]); });
    EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
    frames = 0;
    // One call: the reveal, the HUD, the clip, the dial's turn, Wait 3's block and the cutscene.
    for (const char* reveal : kFinaleReveal) EXPECT_TRUE(Visible(reveal)) << reveal;
    EXPECT_TRUE(Playing(kSetUpObject, kClips[3]));
    EXPECT_TRUE(Of<PuzzleItemToneDial>(kAutoTurnDial)->IsSolving());
    Step(10);
    EXPECT_EQ(HudClip(), kHudHide);
    frames += 10 + FramesUntil([&] { return Reached(kCheckpoints[4]) == 1; }, nullptr, 900);
    Step(10);
    frames += 10;
    EXPECT_EQ(HudClip(), kHudShow);
    EXPECT_TRUE(HintOn(kClosingItem));
    EXPECT_EQ(Blocks(), 1) << "Wait 3 still holds its block after the cutscene";
    frames += FramesUntil([&] { return Blocks() == 0; });
    EXPECT_NEAR(frames * kFrameTime, 4.0f, 0.6f) << "4 s from the cutscene's start";
    EXPECT_TRUE(Of<PuzzleItem>(kAutoTurnDial)->IsSolved()) << "turned into place";
    EXPECT_FALSE(Of<PuzzleItemToneDial>(kAutoTurnDial)->Enabled());
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  CUR_GlobeComponent* component_ = nullptr;
  CUR_Globe* graph_ = nullptr;
  GogglesController* goggles_ = nullptr;
  engine::Shader shader_{"Glow"};
  engine::Material glow_{&shader_};
  int outputs_ = 0;
};

TEST_F(GlobeRunTest, TheSceneHooksUpWithoutAWord) {
  Build();
  Step(5);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The route rules as the rings come to rest and the slider settles; turning rings close their
// junctions at once; the fourth ring's check of junction 9 stays unreached.
TEST_F(GlobeRunTest, RingsAtRestAndTheSlidersNotchesOpenAndCloseTheRouteJunctions) {
  Build();
  auto j = [](int n) { return kJunction[n - 1]; };
  // Rule 1 (and rule 2 with the second ring still at 0): junction 1 opens, 2 closes.
  RestRing(kRing[0], 3);
  EXPECT_TRUE(Open(j(1)));
  EXPECT_FALSE(Open(j(2))) << "the second ring is not at 1";
  // Rules 2 to 5 by the second ring: junction 2 opens with the first ring at 3 and the second
  // at 1; 4 opens on 1; 3 and 5 stay closed with the third ring at 0.
  RestRing(kRing[1], 1);
  EXPECT_TRUE(Open(j(2)));
  EXPECT_FALSE(Open(j(3)));
  EXPECT_TRUE(Open(j(4)));
  EXPECT_FALSE(Open(j(5)));
  // The third ring at 3 with the second at 1: junction 5 opens, 3 stays closed (it wants the
  // second at 3), and rule 6 closes junction 7.
  RestRing(kRing[2], 3);
  EXPECT_FALSE(Open(j(3)));
  EXPECT_TRUE(Open(j(5)));
  EXPECT_FALSE(Open(j(7)));
  EXPECT_TRUE(Open(j(6))) << "never closed by the graph";
  // Turning the second ring closes 2, 3 and 5 at its first change; 4 waits for its rest.
  Ring(kRing[1])->OnAITouchMove(3.0f);
  FramesUntil([&] { return Ring(kRing[1])->CurrentSegment() != 1; });
  EXPECT_FALSE(Open(j(2)));
  EXPECT_FALSE(Open(j(5)));
  EXPECT_TRUE(Open(j(4))) << "until the ring rests";
  FramesUntil([&] { return Ring(kRing[1])->IsAtSegment(3); }, nullptr, 900);
  Step(2);
  EXPECT_TRUE(Open(j(3))) << "second and third ring at 3";
  EXPECT_FALSE(Open(j(4)));
  EXPECT_FALSE(Open(j(2)));
  // Rule 6: the third ring at 0 opens junction 6 and leaves 7 as it is.
  Of<PathSliderNetwork>(j(6))->SetLink(0, false);
  RestRing(kRing[2], 0);
  EXPECT_TRUE(Open(j(6)));
  EXPECT_FALSE(Open(j(7)));
  // Rule 7: the fourth ring at 3 opens junction 8; at 1 it closes it, and junction 9 keeps
  // whatever it holds at every rest of that ring.
  Of<PathSliderNetwork>(j(9))->SetLink(0, false);
  RestRing(kRing[3], 3);
  EXPECT_TRUE(Open(j(8)));
  RestRing(kRing[3], 1);
  EXPECT_FALSE(Open(j(8)));
  EXPECT_FALSE(Open(j(9))) << "the unreached check would have opened it";
  EXPECT_EQ(graph_->VariableValue("V018")->AsInt(), 0) << "its read never ran";

  // The fifth ring at 2 before any notch: rule 8 closes 10, rule 11 closes 15 and 16, and
  // rule 10 leaves 14 as it is (its kept notch is not 2).
  Of<PathSliderNetwork>(j(14))->SetLink(0, false);
  RestRing(kRing[4], 2);
  EXPECT_FALSE(Open(j(10)));
  EXPECT_FALSE(Open(j(15)));
  EXPECT_FALSE(Open(j(16)));
  EXPECT_FALSE(Open(j(14)));
  // Notch 2: 14 and 17 to 20 open, 11, 12, 13 and 16 close.
  Notch(2);
  for (int n : {14, 17, 18, 19, 20}) EXPECT_TRUE(Open(j(n))) << n;
  for (int n : {11, 12, 13, 16}) EXPECT_FALSE(Open(j(n))) << n;
  // Notch 0: 11, 12 and 13 open, 17 to 20 and 16 close; 14 keeps its state.
  Notch(0);
  for (int n : {11, 12, 13, 14}) EXPECT_TRUE(Open(j(n))) << n;
  for (int n : {16, 17, 18, 19, 20}) EXPECT_FALSE(Open(j(n))) << n;
  // Notch 1 opens 16; the fifth ring at 0 opens 15 and 16 too, and a rest off 2 with the kept
  // notch not 2 leaves 14 alone.
  Notch(1);
  EXPECT_TRUE(Open(j(16)));
  RestRing(kRing[4], 0);
  EXPECT_TRUE(Open(j(15)));
  EXPECT_TRUE(Open(j(16)));
  EXPECT_TRUE(Open(j(14)));
  // Rule 2 with the first ring off 3: junction 2 closes and the second ring is not read.
  graph_->SetVariableValue("V003", 5);
  RestRing(kRing[0], 2);
  EXPECT_FALSE(Open(j(2)));
  EXPECT_FALSE(Open(j(1)));
  EXPECT_EQ(graph_->VariableValue("V003")->AsInt(), 5);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The turntable at rest opens one set of links on segments 0, 2, 3, 6 and 7 (and above) and
// none elsewhere; the switches' states switch their junction points in opposite senses.
TEST_F(GlobeRunTest, TheTurntableOpensOneSetOfLinksAndTheSwitchesTheirJunctions) {
  Build();
  struct Link {
    int point;  // turntable point, from 1
    int link;
  };
  const std::vector<Link> sets[5] = {{{6, 0}, {7, 0}, {9, 1}},
                                     {{4, 0}, {5, 0}, {1, 0}, {2, 0}, {3, 0}},
                                     {{5, 1}, {8, 1}},
                                     {{5, 2}, {2, 1}},
                                     {{8, 2}, {1, 1}}};
  const struct {
    int segment;
    int open_set;  // -1: none
  } cases[] = {{2, 1}, {0, 0}, {3, 2}, {6, 3}, {7, 4}, {1, -1}, {5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    RestRing(kTurntable, c.segment);
    EXPECT_EQ(graph_->VariableValue("V019")->AsInt(), c.segment);
    for (int s = 0; s < 5; ++s)
      for (const Link& l : sets[s])
        EXPECT_EQ(Open(kTurntablePoint[l.point - 1], l.link), s == c.open_set)
            << "point " << l.point << " link " << l.link;
  }
  auto* first = Of<PuzzleItemRotatable>(kSwitch[0]);
  auto* second = Of<PuzzleItemRotatable>(kSwitch[1]);
  first->ItemSolved();
  second->ItemSolved();
  EXPECT_FALSE(Open(kSwitchJunction[0]));
  EXPECT_TRUE(Open(kSwitchJunction[1]));
  first->Unsolve();
  second->Unsolve();
  EXPECT_TRUE(Open(kSwitchJunction[0]));
  EXPECT_FALSE(Open(kSwitchJunction[1]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// On a turntable of more than eight segments, a rest from segment 7 up leaves the last set
// open, and one below it closed.
TEST_F(GlobeRunTest, ATurntableRestingFromSegmentSevenUpKeepsTheLastSetOpen) {
  Build();
  Ring(kTurntable)->SetSegmentCount(10);
  const struct {
    int segment;
    bool open;
  } cases[] = {{7, true}, {8, true}, {6, false}, {8, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    RestRing(kTurntable, c.segment);
    ASSERT_EQ(graph_->VariableValue("V019")->AsInt(), c.segment);
    EXPECT_EQ(Open(kTurntablePoint[7], 2), c.open);
    EXPECT_EQ(Open(kTurntablePoint[0], 1), c.open);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(GlobeRunTest, FromTheFirstReceiverThroughTheStagesToTheFinale) {
  Build();
  Of<BeamTracer>(kBeam)->SetBeamActive(true);  // lit, as the area leaves it
  for (const char* item : {kFirstReceiverItem, kSecondReceiverItem, kThirdReceiverItem})
    Collect(item);
  FirstReceiver();
  FourthCutsceneStage();
  LastPickup();
  OtherReceiver(1, 7);
  {
    SCOPED_TRACE("second receiver's item");
    Stage(kReceiverItem[1], 8, kCutscene[0], kPickup[1], kCheckpoints[0]);
    EXPECT_FALSE(Visible(kShownWith[1]));
  }
  SecondPickup();
  OtherReceiver(2, 8);
  {
    SCOPED_TRACE("third receiver's item");
    Stage(kReceiverItem[2], 9, kCutscene[1], kFinalItem, kCheckpoints[3]);
    EXPECT_TRUE(Locked(kReceiverFace[2]));
    EXPECT_FALSE(Visible(kThirdStageExtra));
  }
  ClosingStage();
  FirstPickup();
  Finale();
  for (const char* checkpoint : kCheckpoints) EXPECT_EQ(Reached(checkpoint), 1) << checkpoint;
  EXPECT_EQ(outputs_, 0) << "the host never hears the external output";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the fourth cutscene's checkpoint and restored in a fresh World: what the stages
// changed comes back through its own components, and the graph, which keeps nothing, goes on to
// the finale without replaying a finished stage.
TEST_F(GlobeRunTest, ASaveAfterTheFourthCutsceneComesBackAndGoesOnToTheFinale) {
  Build();
  Of<BeamTracer>(kBeam)->SetBeamActive(true);
  for (const char* item : {kFirstReceiverItem, kSecondReceiverItem, kThirdReceiverItem})
    Collect(item);
  RestRing(kRing[0], 3);  // junction 1 open, 2 closed
  RestRing(kTurntable, 7);
  FirstReceiver();
  FourthCutsceneStage();
  ASSERT_EQ(Reached(kCheckpoints[5]), 1);
  const std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  Build(saved);
  Step(5);
  EXPECT_TRUE(Disabled(kReceiver[0]));
  EXPECT_TRUE(Active(kPickup[2]));
  EXPECT_TRUE(Of<PuzzleItem>(kReceiverItem[0])->IsSolved());
  EXPECT_TRUE(Visible(kPlaced[0]));
  EXPECT_FALSE(Visible(kShownWith[0]));
  EXPECT_TRUE(Locked(kFirstReceiverClosedFace));
  EXPECT_FALSE(Locked(kReceiverFace[0]));
  EXPECT_FALSE(Locked(kFourthCutsceneFace));
  EXPECT_TRUE(Open(kJunction[0]));
  EXPECT_FALSE(Open(kJunction[1]));
  EXPECT_TRUE(Open(kTurntablePoint[7], 2));
  EXPECT_FALSE(Open(kTurntablePoint[5]));
  EXPECT_TRUE(Of<BeamTracer>(kBeam)->IsBeamActive()) << "the beam's own record";
  EXPECT_EQ(Blocks(), 0) << "no stage replays";

  EXPECT_TRUE(inventory_->IsHeld(kSecondReceiverItem)) << "the inventory's own save";
  LastPickup();
  OtherReceiver(1, 7);
  Stage(kReceiverItem[1], 8, kCutscene[0], kPickup[1], kCheckpoints[0]);
  SecondPickup();
  OtherReceiver(2, 8);
  Stage(kReceiverItem[2], 9, kCutscene[1], kFinalItem, kCheckpoints[3]);
  ClosingStage();
  FirstPickup();
  Finale();
  EXPECT_EQ(Reached(kCheckpoints[6]), 0) << "the first receiver is not filled again";
  EXPECT_EQ(Reached(kCheckpoints[5]), 0) << "nor its cutscene replayed";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A wrong item changes only the kept name. A trial: the first receiver's item on the second
// receiver shows in it (lent: the inventory keeps it), the receiver stops taking items, the
// message comes after 0.5 s; dismissed, the item is handed back with its own message, and only
// once that is dismissed does the receiver take items again. The right item then fills the
// receiver, its trial binding reporting a wrong item and doing nothing.
TEST_F(GlobeRunTest, ATrialPlacementShowsTheItemAndHandsItBackAndTheRightItemFillsTheReceiver) {
  Build();
  for (const char* item : {kFirstReceiverItem, kSecondReceiverItem, kThirdReceiverItem})
    Collect(item);
  // A wrong item on the first receiver: its name is kept, nothing else happens.
  DragOnto(kThirdReceiverItem, kReceiver[0]);
  Seconds(1.0f);
  EXPECT_TRUE(inventory_->IsHeld(kThirdReceiverItem));
  EXPECT_EQ(graph_->VariableValue("V022")->AsString(), kThirdReceiverItem);
  EXPECT_TRUE(Active(kReceiver[0]));
  EXPECT_FALSE(Visible(kPlaced[0]));
  EXPECT_EQ(Blocks(), 0);
  auto* taking = Of<PuzzleItemReceiveInventory>(kReceiver[1]);
  DragOnto(kFirstReceiverItem, kReceiver[1]);
  EXPECT_TRUE(inventory_->IsHeld(kFirstReceiverItem)) << "lent, not given up";
  EXPECT_TRUE(Visible(kTrial[0]));
  EXPECT_FALSE(taking->Enabled());
  EXPECT_TRUE(Active(kReceiver[1])) << "a trial fills nothing";
  Seconds(1.5f);  // the message's delay and its dismiss delay
  Tap({3, 3, 5});
  Step(2);
  EXPECT_FALSE(Visible(kTrial[0]));
  EXPECT_TRUE(inventory_->IsHeld(kFirstReceiverItem)) << "handed back";
  EXPECT_FALSE(taking->Enabled()) << "until the item's message is dismissed";
  Step(60);
  Tap({3, 3, 5});
  Step(2);
  EXPECT_TRUE(taking->Enabled());
  EXPECT_EQ(graph_->VariableValue("V023")->AsString(), kFirstReceiverItem);
  EXPECT_EQ(graph_->VariableValue("V025")->AsString(), kFirstReceiverItem) << "both bindings";

  DragOnto(kSecondReceiverItem, kReceiver[1]);
  EXPECT_TRUE(Disabled(kReceiver[1]));
  EXPECT_TRUE(Active(kReceiverItem[1]));
  EXPECT_FALSE(Visible(kTrial[0])) << "the trial binding heard a wrong item";
  EXPECT_EQ(Reached(kCheckpoints[7]), 1);
  Settle();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A save in the course of a trial, before its message or while it shows, comes back with the
// lent item in the inventory, the receiver taking items and the trial's item gone from it; the
// first receiver and the trial's receiver both fill as usual.
TEST_F(GlobeRunTest, ASaveDuringATrialKeepsItsItemAndLeavesBothReceiversFillable) {
  const struct {
    const char* when;
    float after_drop;
  } cases[] = {{"before the message", 0.1f}, {"while the message shows", 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    Build();
    for (const char* item : {kFirstReceiverItem, kSecondReceiverItem, kThirdReceiverItem})
      Collect(item);
    DragOnto(kFirstReceiverItem, kReceiver[1]);
    Seconds(c.after_drop);
    ASSERT_TRUE(Visible(kTrial[0]));
    ASSERT_FALSE(Of<PuzzleItemReceiveInventory>(kReceiver[1])->Enabled());
    const std::string saved = SavedGameScene();

    Again();
    Build(saved);
    Step(5);
    EXPECT_TRUE(inventory_->IsHeld(kFirstReceiverItem)) << "the lent item is kept";
    EXPECT_FALSE(Visible(kTrial[0]));
    EXPECT_TRUE(Of<PuzzleItemReceiveInventory>(kReceiver[1])->Enabled());
    EXPECT_EQ(Blocks(), 0);
    FirstReceiver();
    DragOnto(kSecondReceiverItem, kReceiver[1]);
    EXPECT_TRUE(Disabled(kReceiver[1]));
    EXPECT_TRUE(Active(kReceiverItem[1]));
    EXPECT_EQ(Reached(kCheckpoints[7]), 1);
    Settle();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The developer command runs the whole finale before the final item is solved; another text
// does nothing; run again, every step repeats but the dial does not turn again.
TEST_F(GlobeRunTest, TheDeveloperCommandRunsTheFinaleAndAgainWithoutASecondTurn) {
  Build();
  auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(command, nullptr) << "added by the graph to the script master";
  command->Fire("something else");
  Step(5);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(Active(kAutoTurnDial));
  command->Fire(kFinaleCommand);
  EXPECT_EQ(graph_->VariableValue("V028")->AsString(), kFinaleCommand);
  EXPECT_TRUE(Disabled(kAutoTurnDial));
  FramesUntil([&] { return Reached(kCheckpoints[4]) == 1; }, nullptr, 900);
  Settle();
  auto* dial = Of<PuzzleItemToneDial>(kAutoTurnDial);
  EXPECT_TRUE(dial->IsSolved());
  const engine::Quaternion turned = dial->GetTransform()->Rotation();
  dial->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 10, 0));
  command->Fire(kFinaleCommand);
  FramesUntil([&] { return Reached(kCheckpoints[4]) == 2; }, nullptr, 900);
  Settle();
  EXPECT_EQ(dial->GetTransform()->Rotation(), engine::Quaternion::Euler(0, 10, 0))
      << "the second start does nothing";
  EXPECT_NE(turned, engine::Quaternion::Euler(0, 10, 0));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Kept as the graph has it: the first enable comes before the hook-up and plays nothing; a later
// enable plays the start clip, input blocked while it plays. Disabled, the graph hears nothing;
// enabled again, each handler is back once.
TEST_F(GlobeRunTest, OnlyALaterEnablePlaysTheStartClipAndTheHandlersComeBackOnce) {
  Build();
  EXPECT_FALSE(Playing(kSetUpObject, kClips[12]));
  component_->SetEnabled(false);
  Step();
  auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  command->Fire(kFinaleCommand);
  RestRing(kRing[0], 3);
  Step(60);
  EXPECT_TRUE(Active(kAutoTurnDial)) << "no finale while disabled";
  EXPECT_TRUE(Open(kJunction[1])) << "the turning ring, unheard, closes nothing";
  component_->SetEnabled(true);
  Step();
  EXPECT_TRUE(Playing(kSetUpObject, kClips[12]));
  EXPECT_EQ(Blocks(), 1);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  command->Fire(kFinaleCommand);
  FramesUntil([&] { return Reached(kCheckpoints[4]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(Reached(kCheckpoints[4]), 1) << "one handler, one finale";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A network shorter than the links the graph switches: the switch of the missing link is logged
// and changes nothing, and the turntable's other sets are still applied.
TEST_F(GlobeRunTest, ASwitchOfALinkTheNetworkLacksIsLoggedAndChangesNothing) {
  Build();
  auto* short_point = Of<PathSliderNetwork>(kTurntablePoint[8]);
  short_point->Links().resize(1);  // its link 1 is switched on segment 0
  RestRing(kTurntable, 2);
  ASSERT_EQ(Errors(), 1) << "closed on another segment";
  Logged().Clear();
  RestRing(kTurntable, 0);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "outside")) << Logged().Dump();
  EXPECT_TRUE(short_point->Links()[0].enabled) << "link 0 is left as it was";
  EXPECT_TRUE(Open(kTurntablePoint[5]));
  EXPECT_TRUE(Open(kTurntablePoint[6]));
  EXPECT_FALSE(Open(kTurntablePoint[3])) << "the next set closed after it";
}

// Two pickups point the hints at a receiver once their message is dismissed, not when touched.
TEST_F(GlobeRunTest, TwoPickupsPointTheHintsAtTheirReceivers) {
  Build();
  TapItem(kPickup[3]);
  EXPECT_FALSE(HintOn(kReceiver[2])) << "not before the message is closed";
  Step(60);
  Tap({3, 3, 5});
  Step(2);
  EXPECT_TRUE(HintOn(kReceiver[2]));
  TakePickup(kPickup[4], kPickupItems[4]);
  EXPECT_TRUE(HintOn(kReceiver[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Kept as specified: a stage waiting on a camera move never goes on if the graph is destroyed
// first, and nothing is left that breaks.
TEST_F(GlobeRunTest, AStageWaitingOnItsCameraMoveEndsWithTheGraph) {
  Build();
  TapItem(kClosingItem);
  FramesUntil([&] { return !Playing(kThirdAnimated, kClips[13]); });
  Step(2);  // the slow move to the closing face has begun
  engine::DestroyImmediate(component_->GetGameObject());
  component_ = nullptr;
  graph_ = nullptr;
  Seconds(6.0f);
  EXPECT_TRUE(Disabled(kPickup[0])) << "the first opening never ran";
  EXPECT_EQ(Reached(kCheckpoints[1]), 0);
  EXPECT_EQ(Blocks(), 0) << "the move's block goes with the graph";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A call whose object is missing ends only its own reaction, with an error naming the graph and
// the step: without the beam the closing stage still goes on to the first opening.
TEST_F(GlobeRunTest, AMissingBeamEndsOnlyItsStep) {
  Build(std::string(), [](LevelSkeleton& s) { s.LeaveOut(kBeam); });
  TapItem(kClosingItem);
  FramesUntil([&] { return Errors() > 0; });
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "M090")) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "CUR_Globe")) << Logged().Dump();
  FramesUntil([&] { return Reached(kCheckpoints[1]) == 1; }, nullptr, 1200);
  EXPECT_TRUE(Active(kPickup[0]));
  Settle();
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
}

// A switch refuses a drag while the slider stands on its own stretch, and on the other switch's
// stretch unless it is turned far enough; with the slider elsewhere both turn freely.
TEST_F(GlobeRunTest, ASwitchRefusesToBeDraggedWhileTheSliderStandsOnAGuardedStretch) {
  Build();
  auto* slider = Of<PathFollower>(kPathSlider);
  auto point = [&](const char* name) { return Of<PathSliderPoint>(name); };
  // The switches stand apart, nearer the camera than the other items, each a unit box.
  for (int k = 0; k < 2; ++k) {
    PlaceAt(kSwitch[k], {k == 0 ? -1.5f : 1.5f, 0, 3.5f});
    Of<engine::BoxCollider>(kSwitch[k])->SetSize({1, 1, 1});
  }
  // A finger turning the switch round its front face: whether the switch still holds the touch
  // at the end of the drag (a refused drag has its touch cancelled at the first move). The turn
  // goes up (+1) or down (-1) from the switch's angle.
  auto holds = [&](const char* name, float sense = 1.0f) {
    const engine::Vector3 front =
        Find(name)->GetTransform()->Position() + engine::Vector3{0, 0, -0.5f};
    auto on_circle = [&](float degrees) {
      const float a = degrees * 3.14159265f / 180.0f;
      return ScreenOf(front + engine::Vector3{0.4f * std::cos(a), 0.4f * std::sin(a), 0});
    };
    Touches().TouchDown(0, on_circle(0));
    Step();
    for (int k = 1; k <= 10; ++k) {
      Touches().TouchMove(0, on_circle(sense * 6.0f * static_cast<float>(k)));
      Step();
    }
    const bool held = Of<TouchInterface>(name)->TouchCount() == 1;
    Touches().TouchUp(0);
    Step(30);
    return held;
  };
  auto* first = Of<PuzzleItemRotatable>(kSwitch[0]);
  auto* second = Of<PuzzleItemRotatable>(kSwitch[1]);
  auto at_rest = [&](PuzzleItemRotatable* s, float degrees) {
    s->SetAngularVelocity(0.0f);
    s->SetAngle(degrees);
    Step();
  };
  // The slider on neither stretch: both turn freely.
  EXPECT_TRUE(holds(kSwitch[0]));
  EXPECT_TRUE(holds(kSwitch[1]));
  EXPECT_GT(std::fabs(first->TotalAngle()), 10.0f) << "a finger turns a switch";
  // On the first switch's stretch: the first is frozen; the second, not past 40 degrees, turns.
  slider->SetSegment(point(kFarPoint[0]), point(kSwitchJunction[0]));  // either direction
  EXPECT_FALSE(holds(kSwitch[0]));
  at_rest(second, 40.0f);
  EXPECT_TRUE(holds(kSwitch[1], -1.0f)) << "from 40 degrees down";
  at_rest(second, 41.0f);
  EXPECT_FALSE(holds(kSwitch[1], 1.0f)) << "past 40 degrees";
  // On the second switch's stretch: the second is frozen; the first turns from 140 degrees up.
  slider->SetSegment(point(kSwitchJunction[1]), point(kFarPoint[1]));
  EXPECT_FALSE(holds(kSwitch[1]));
  at_rest(first, 139.0f);
  EXPECT_FALSE(holds(kSwitch[0], -1.0f)) << "under 140 degrees";
  at_rest(first, 140.0f);
  EXPECT_TRUE(holds(kSwitch[0], 1.0f)) << "from 140 degrees up";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
