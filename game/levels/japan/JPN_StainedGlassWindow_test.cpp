// The stained-glass window on its skeleton scene: each ring that settles on another segment
// writes it into its own entry of the window's record; at its start the graph has the held
// items' icons rendered again while the window's flag is false, once, and never for a graph
// that attaches after the script master's start.
#include "game/levels/japan/JPN_StainedGlassWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/UScriptEvents.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral::levels {
namespace {

constexpr const char* kHeldItem = "JPN_Lantern";
constexpr float kSegmentAngle = 45.0f;
constexpr int kNone = -1;  // an entry never written

using testing::IconRenderCounter;

class StainedGlassWindowTest : public testing::JapanGraphTest {
 protected:
  // The held item's icons are watched before the script master starts, so that the graph's
  // start is seen; `before_start` adjusts the game once it is made.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::function<void()>& before_start = nullptr) {
    DefineItem(kHeldItem);
    for (const char* ring : JPN_StainedGlassWindow::kRings) Define(ring, PuzzleItem::kActive);
    skeleton_ = std::make_unique<LevelSkeleton>();
    skeleton_->LeaveOut(kInventoryHost);  // the game's own
    skeleton_->Kind("PuzzleItemRotateSegments", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});  // turned by the tests, out of reach
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      auto* ring = object.AddComponent<PuzzleItemRotateSegments>();
      ring->SetStateDefinition(Definition(kGameScene, object.Name()));
      ring->SetSegmentCount(8);
      ring->SetSegmentAngle(kSegmentAngle);
      ring->SetAllowMomentum(false);
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<JPN_StainedGlassWindow_Component, JPN_StainedGlassWindow>(
        *skeleton_, [&](engine::GameObject&) {
          engine::GameObject* master = engine::ScriptMaster::Find();
          if (master != nullptr) master->SetActive(false);
          if (before_start) before_start();
          if (!inventory_->IsHeld(kHeldItem)) Collect(kHeldItem);
          if (InventoryItemInstance* instance = inventory_->FindItemInstance(kHeldItem))
            counter_ = instance->IconCamera()->GetGameObject()->AddComponent<IconRenderCounter>();
          if (master != nullptr) master->SetActive(true);
        });
    Step(2);
  }
  PuzzleItemRotateSegments* Ring(int k) const {
    return Item<PuzzleItemRotateSegments>(JPN_StainedGlassWindow::kRings[k]);
  }
  // The ring is put on a segment without a report, as a restore puts it.
  void Place(int k, int segment) {
    Ring(k)->SetSegment(segment);
    Step();
  }
  // The ring is turned to the segment, woken as a touch wakes it, and settles there, reporting
  // the change itself.
  void Turn(int k, int segment) {
    Ring(k)->SetAngle(static_cast<float>(segment) * kSegmentAngle);
    Ring(k)->Wake();
    Step(3);
  }
  static int Entry(int k) {
    return ObjectSyncBlackboard::Instance()->GetValue<int>(
        JPN_StainedGlassWindow::kRecord, JPN_StainedGlassWindow::kSegmentEntries[k], kNone);
  }
  static std::array<int, 4> Entries() { return {Entry(0), Entry(1), Entry(2), Entry(3)}; }
  int Renders() const { return counter_ != nullptr ? counter_->renders : 0; }
  void Again() {
    RestartGame({});
    Logged().Clear();
    counter_ = nullptr;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  JPN_StainedGlassWindow_Component* component_ = nullptr;
  IconRenderCounter* counter_ = nullptr;
};

TEST_F(StainedGlassWindowTest, TheGraphHasItsNineNodesOneStepFourRingsAndTheStartEvents) {
  JPN_StainedGlassWindow graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  graph.OnDestroy();
  std::string rings;
  for (int k = 1; k <= 4; ++k)
    rings += "  O00" + std::to_string(k) + " \"JPN_StainedGlassRing" + std::to_string(k) +
             "\" kind PuzzleItemRotateSegments events PuzzleItemRotateSegments (On Segment "
             "Change)\n";
  std::string variables;
  for (int v = 1; v <= 8; ++v) variables += "  V00" + std::to_string(v) + " int 0\n";
  EXPECT_EQ(dump,
            "graph JPN_StainedGlassWindow\n"
            "nodes 10\n"
            "  CompareIntNode x4: N001 N002 N003 N004\n"
            "  GetBoolFromBlackboardNode x1: N009\n"
            "  MethodStepNode x1: M001\n"
            "  SetBlackboardIntNode x4: N005 N006 N007 N008\n"
            "bindings 6\n" +
                rings +
                "  O005 \"Inventory\" kind InventoryManager\n"
                "  O006 <script master> shared kind UScriptEvents events UScriptEvents (On "
                "Graph Start, On Graph Late Start)\n"
                "variables 8\n" +
                variables +
                "nested 0\n"
                "links 30\n"
                "per frame:\n"
                "subscriptions: node events 0, scene events 4, shared events 2\n");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each ring writes only its own entry, the segment it settled on, in the order they turn.
TEST_F(StainedGlassWindowTest, ARingTurnedFromThreeToFourWritesFourIntoItsEntryAlone) {
  Build();
  Place(2, 3);
  ASSERT_EQ(Entries(), (std::array<int, 4>{kNone, kNone, kNone, kNone}))
      << "a placement is no turn";
  Turn(2, 4);
  EXPECT_EQ(Ring(2)->CurrentSegment(), 4);
  EXPECT_EQ(Entries(), (std::array<int, 4>{kNone, kNone, 4, kNone}));
  Turn(0, 1);
  Turn(3, 7);
  Turn(0, 2);
  EXPECT_EQ(Entries(), (std::array<int, 4>{2, kNone, 4, 7}));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A change whose two segments are equal is compared and writes nothing (a ring never reports
// one; here the ring's event carries it).
TEST_F(StainedGlassWindowTest, AChangeWithEqualSegmentsWritesNothing) {
  Build();
  Turn(1, 5);
  ASSERT_EQ(Entry(1), 5);
  PuzzleItemRotateSegments* ring = Ring(1);
  ring->SegmentChange.Invoke(ring, PuzzleItemRotateSegments::SegmentChangeEventArgs{6, 6});
  EXPECT_EQ(Entry(1), 5);
  ring->SegmentChange.Invoke(ring, PuzzleItemRotateSegments::SegmentChangeEventArgs{6, 3});
  EXPECT_EQ(Entry(1), 3) << "the new segment, not where the ring stands";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(StainedGlassWindowTest, TheStartRendersTheIconsOnlyWhileTheFlagIsFalseOrMissing) {
  struct Case {
    const char* what;
    bool written;
    bool flag;
    int renders;  // the held item's large and small icon, or nothing
  };
  const Case cases[] = {
      {"a missing flag counts as false", false, false, 2},
      {"the flag false", true, false, 2},
      {"the flag true", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(nullptr, [&] {
      if (c.written)
        ObjectSyncBlackboard::Instance()->Set(JPN_StainedGlassWindow::kRecord,
                                              JPN_StainedGlassWindow::kFlag,
                                              engine::Variant(c.flag));
    });
    ASSERT_NE(counter_, nullptr);
    EXPECT_EQ(Renders(), c.renders);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Once in the graph's life: a disable and re-enable, the late start and later frames add
// nothing, and a window graph placed after the master has started never runs it.
TEST_F(StainedGlassWindowTest, TheStartChainRunsOnceAndNeverForALateSubscriber) {
  Build();
  ASSERT_EQ(Renders(), 2);
  component_->SetEnabled(false);
  Step();
  component_->SetEnabled(true);
  Step(5);
  EXPECT_EQ(Renders(), 2);
  Turn(0, 3);
  EXPECT_EQ(Entry(0), 3) << "re-enabled, each ring is heard";

  engine::GameObject* late = engine::GameObject::CreateIn(game_scene_, "LateGraphs");
  late->AddComponent<JPN_StainedGlassWindow_Component>();
  Step(5);
  EXPECT_EQ(Renders(), 2);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The published entries are the blackboard's: saved, and back in a fresh World, where the
// rings go on writing.
TEST_F(StainedGlassWindowTest, TheEntriesComeBackFromASaveAndTheRingsGoOnWriting) {
  Build();
  Turn(0, 2);
  Turn(3, 6);
  const std::string saved = SavedGameScene();
  Again();
  Build(nullptr, [&] { LoadGameScene(saved); });
  EXPECT_EQ(Entries(), (std::array<int, 4>{2, kNone, kNone, 6}));
  Turn(1, 1);
  EXPECT_EQ(Entries(), (std::array<int, 4>{2, 1, kNone, 6}));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(StainedGlassWindowTest, WhatEachMissingPieceLeavesOfTheWindow) {
  // A ring that is not there, or is no segment ring, never publishes; the others still do. The
  // start tells of a ring object without its ring, whose events it would hear.
  for (bool bare : {false, true}) {
    SCOPED_TRACE(bare ? "a ring object without its ring" : "no ring object");
    Build([&](LevelSkeleton& skeleton) {
      if (bare)
        skeleton.WithoutComponent(JPN_StainedGlassWindow::kRings[1]);
      else
        skeleton.LeaveOut(JPN_StainedGlassWindow::kRings[1]);
    });
    for (int k : {0, 2, 3}) Turn(k, k + 1);
    EXPECT_EQ(Entries(), (std::array<int, 4>{1, kNone, 3, 4}));
    EXPECT_EQ(Errors(), bare ? 1 : 0) << Logged().Dump();
    if (bare) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                    "which has no PuzzleItemRotateSegments"))
          << Logged().Dump();
    }
    Again();
  }
  struct Case {
    const char* what;
    bool bare_host;
    const char* error;
  };
  const Case cases[] = {
      {"no inventory-manager object ends the start chain", false,
       "'JPN_StainedGlassWindow': step 'M001'"},
      {"an object without its manager skips the refresh, saying so", true,
       "step 'M001' finds no InventoryManager"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(nullptr, [&] {
      inventory_->GetGameObject()->SetName("ElsewhereInventory");
      if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kInventoryHost);
    });
    EXPECT_EQ(Renders(), 0);
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    Turn(0, 2);
    EXPECT_EQ(Entry(0), 2) << "the rings are not touched by it";
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
