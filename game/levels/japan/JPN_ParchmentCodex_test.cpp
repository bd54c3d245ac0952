// The parchment codex on its skeleton scene: the relay's change with both flags set renders the
// held items' icons again, then shows the codex item's message, then consumes the notice; each
// missing flag or object leaves what the codex's design says it leaves.
#include "game/levels/japan/JPN_ParchmentCodex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral::levels {
namespace {

constexpr const char* kHeldItem = "JPN_Lantern";

// On a held item's icon camera: notes each icon render and whether the item-added message was
// already up then.
class IconRenderProbe : public engine::Behaviour, public engine::CameraCallbacks {
 public:
  void OnPreRender() override { renders_.push_back(prompt_ != nullptr && prompt_->ActiveSelf()); }
  engine::GameObject* prompt_ = nullptr;
  std::vector<bool> renders_;  // per render: the message was up
};

class ParchmentCodexTest : public testing::JapanGraphTest {
 protected:
  // `shape` adjusts the skeleton, `before_start` the game once it is made (a saved game scene
  // is applied there, before the first frame).
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::function<void()>& before_start = nullptr) {
    if (item_known_)
      DefineItem(JPN_ParchmentCodex::kCodexItem);
    else
      std::filesystem::remove(DataFolder() / "resources" / InventoryManager::kResourceFolder /
                              (std::string(JPN_ParchmentCodex::kCodexItem) + ".json"));
    DefineItem(kHeldItem);
    skeleton_ = std::make_unique<LevelSkeleton>();
    skeleton_->LeaveOut(kInventoryHost);  // the game's own
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<JPN_ParchmentCodex_Component, JPN_ParchmentCodex>(
        *skeleton_, [&](engine::GameObject&) {
          if (before_start) before_start();
        });
    if (!inventory_->IsHeld(kHeldItem)) Collect(kHeldItem);
    if (InventoryItemInstance* instance = inventory_->FindItemInstance(kHeldItem)) {
      probe_ = instance->IconCamera()->GetGameObject()->AddComponent<IconRenderProbe>();
      probe_->prompt_ = prompt_->GetGameObject();
    }
    Step();
    Logged().Clear();
  }
  void Flags(bool enabling, bool notice) {
    board()->Set(JPN_ParchmentCodex::kRecord, JPN_ParchmentCodex::kEnablingFlag,
                 engine::Variant(enabling));
    board()->Set(JPN_ParchmentCodex::kRecord, JPN_ParchmentCodex::kNoticeFlag,
                 engine::Variant(notice));
  }
  bool Notice() const {
    return board()->GetValue<bool>(JPN_ParchmentCodex::kRecord, JPN_ParchmentCodex::kNoticeFlag,
                                   false);
  }
  static ObjectSyncBlackboard* board() { return ObjectSyncBlackboard::Instance(); }
  // The relay puts its items back from the blackboard, and reports the change.
  void RelayChanges() {
    Item<SegmentSelectorRelay>(JPN_ParchmentCodex::kRelayObject)->RestoreFromBlackboard();
    Step();
  }
  bool MessageUp() const { return prompt_->GetGameObject()->ActiveSelf(); }
  int Renders() const { return probe_ != nullptr ? static_cast<int>(probe_->renders_.size()) : 0; }
  void Again() {
    RestartGame({});
    Logged().Clear();
    probe_ = nullptr;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  JPN_ParchmentCodex_Component* component_ = nullptr;
  IconRenderProbe* probe_ = nullptr;
  bool item_known_ = true;
};

TEST_F(ParchmentCodexTest, TheGraphHasItsThreeNodesTwoStepsAndHearsOnlyTheRelay) {
  JPN_ParchmentCodex graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  graph.OnDestroy();
  EXPECT_EQ(dump,
            "graph JPN_ParchmentCodex\n"
            "nodes 5\n"
            "  GetBoolFromBlackboardNode x2: N001 N002\n"
            "  MethodStepNode x2: M001 M002\n"
            "  SetBlackboardBoolNode x1: N003\n"
            "bindings 2\n"
            "  O001 \"ShelvesWatchedItem11\" kind SegmentSelectorRelay events "
            "SegmentSelectorRelay (Changed)\n"
            "  O002 \"Inventory\" kind InventoryManager\n"
            "variables 0\n"
            "nested 0\n"
            "links 5\n"
            "per frame:\n"
            "subscriptions: node events 0, scene events 1, shared events 0\n");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Both flags set: the icons first, then the message, then the notice consumed, so that a
// second change shows nothing.
TEST_F(ParchmentCodexTest, AChangeWithBothFlagsRendersTheIconsThenShowsTheMessageOnce) {
  Build();
  ASSERT_NE(probe_, nullptr);
  Flags(true, true);
  RelayChanges();
  ASSERT_EQ(Renders(), 2) << "the held item's large and small icons";
  EXPECT_FALSE(probe_->renders_[0]) << "the icons come before the message";
  EXPECT_FALSE(probe_->renders_[1]);
  EXPECT_TRUE(MessageUp());
  EXPECT_FALSE(Notice());
  EXPECT_FALSE(inventory_->IsHeld(JPN_ParchmentCodex::kCodexItem)) << "a message, not an item";

  Step(60);
  Tap({3, 3, 5});
  Step(2);
  ASSERT_FALSE(MessageUp());
  RelayChanges();
  EXPECT_EQ(Renders(), 2);
  EXPECT_FALSE(MessageUp()) << "one message for two changes";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ParchmentCodexTest, AChangeNeedsBothFlagsAndANoticeWaitsForTheEnablingFlag) {
  struct Case {
    const char* what;
    bool enabling;
    bool notice;
    bool written;  // the flags written at all (missing ones read as false)
  };
  const Case cases[] = {
      {"neither flag written", false, false, false},
      {"both flags false", false, false, true},
      {"enabled without a notice", true, false, true},
      {"a notice while not enabled", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    if (c.written) Flags(c.enabling, c.notice);
    RelayChanges();
    RelayChanges();
    EXPECT_EQ(Renders(), 0);
    EXPECT_FALSE(MessageUp());
    EXPECT_EQ(Notice(), c.notice) << "the notice is left as it was";
    if (c.notice) {
      // Pending until a change comes while the enabling flag is set.
      Flags(true, true);
      RelayChanges();
      EXPECT_TRUE(MessageUp());
      EXPECT_FALSE(Notice());
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The notice written before a save is still pending after the restore, in a fresh World.
TEST_F(ParchmentCodexTest, APendingNoticeComesBackFromASaveAndIsShownThere) {
  Build();
  Flags(true, true);
  const std::string saved = SavedGameScene();
  Again();
  Build(nullptr, [&] { LoadGameScene(saved); });
  EXPECT_TRUE(Notice());
  EXPECT_FALSE(MessageUp());
  RelayChanges();
  EXPECT_TRUE(MessageUp());
  EXPECT_FALSE(Notice());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ParchmentCodexTest, WhatEachMissingPieceLeavesOfTheChain) {
  struct Case {
    const char* what;
    bool inventory_elsewhere;  // the game's manager under another name
    bool bare_host;            // and an object of the host's name without one
    bool item_known;
    const char* error;  // what an error names, or none
    int errors;
    bool renders;
    bool message;
    bool notice_after;
  };
  const Case cases[] = {
      {"no inventory-manager object ends the chain at the refresh", true, false, true,
       "'JPN_ParchmentCodex': step 'M001'", 1, false, false, true},
      {"an object without its manager skips both calls, each saying so; the notice is consumed",
       true, true, true, "step 'M002' finds no InventoryManager", 2, false, false, false},
      {"an item the inventory does not know shows nothing; the notice is consumed", false, false,
       false, nullptr, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    item_known_ = c.item_known;
    Build(nullptr, [&] {
      if (c.inventory_elsewhere) inventory_->GetGameObject()->SetName("ElsewhereInventory");
      if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kInventoryHost);
    });
    Flags(true, true);
    RelayChanges();
    EXPECT_EQ(Renders() > 0, c.renders);
    EXPECT_EQ(MessageUp(), c.message);
    EXPECT_EQ(Notice(), c.notice_after);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    if (c.error != nullptr) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    }
    Again();
  }
}

// A relay that is not there when the graph starts is never heard, even one made later; one
// without its relay component is never heard either.
TEST_F(ParchmentCodexTest, ARelayMissingAtTheStartIsNeverHeard) {
  for (bool bare : {false, true}) {
    SCOPED_TRACE(bare ? "an object without its relay" : "no relay object");
    Build([&](LevelSkeleton& skeleton) {
      if (bare)
        skeleton.WithoutComponent(JPN_ParchmentCodex::kRelayObject);
      else
        skeleton.LeaveOut(JPN_ParchmentCodex::kRelayObject);
    });
    Flags(true, true);
    engine::GameObject* object = engine::GameObject::Find(JPN_ParchmentCodex::kRelayObject);
    if (object == nullptr)
      object = engine::GameObject::CreateIn(game_scene_, JPN_ParchmentCodex::kRelayObject);
    auto* relay = object->AddComponent<SegmentSelectorRelay>();
    Step();
    relay->RestoreFromBlackboard();
    Step();
    EXPECT_FALSE(MessageUp());
    EXPECT_TRUE(Notice());
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
