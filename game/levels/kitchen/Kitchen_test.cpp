// The kitchen area graph on the skeleton of its own bindings and its two nested graphs, in the
// tutorial's game, with the doll's house stood in by sends to the cross-scene manager: the
// water-pit event, the reveal, the pantry's items by taps, both pickups taken, the developer
// commands; saved and restored in a fresh World with the water pit's state kept by the area's
// state saver; the faults that end a rule.
#include "game/levels/kitchen/Kitchen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "game/levels/kitchen/KIT_StoveData.h"
#include "game/levels/kitchen/KIT_WaterPitData.h"
#include "game/levels/kitchen/KIT_WaterPitTestSupport.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/HudRoot.h"
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"

namespace cindral::levels {
namespace {

using namespace kitchen;
namespace pit = waterpit;

constexpr const char* kJar = "KIT_Jar";
constexpr const char* kKey = "KIT_PantryKey";

class KitchenTest : public testing::WaterPitScene {
 protected:
  static std::vector<std::string> Items() {
    std::vector<std::string> items = PitItems();
    items.push_back(kJar);
    items.push_back(kKey);
    items.push_back(stove::kFirstPickupItem);
    return items;
  }
  static int StateOf_(const std::string& name) {
    for (const char* woken : {kSuccessorItem, kPickupA, kPickupB})
      if (name == woken) return PuzzleItem::kDisabled;
    // The stove's knobs, first slider, hatch and first receiver start active, the rest not.
    if (name.rfind("KIT_Stove", 0) == 0) {
      for (const char* active : {stove::kStartingA, stove::kStartingB, stove::kStartingC,
                                 stove::kFirstSlider, stove::kSwing, stove::kFirstReceiver})
        if (name == active) return PuzzleItem::kActive;
      return PuzzleItem::kDisabled;
    }
    return PitState(name);
  }

  void Build(const std::function<void(LevelSkeleton&)>& prepare = nullptr) {
    for (const std::string& item : Items()) DefineItem(item);
    DefinePitExtras();
    component_ = BuildArea<KitchenComponent, Kitchen>(
        StateOf_,
        [&](LevelSkeleton& skeleton) {
          PitKinds(skeleton);
          StoveKinds(skeleton);
          if (prepare) prepare(skeleton);
        },
        std::string(),
        [&] {
          FurnishPit();
          FurnishStove();
          Furnish();
          saver_ = holder_->AddComponent<UScriptStateSaver>();
        });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    WatchSelector();
    Step();  // the event components the graph added relay from their start
  }
  // A saved game scene applied once the area has started, as the save manager restores it.
  void Restore(const std::string& saved) {
    Again(Items());
    Build();
    LoadGameScene(saved);
    Step();
  }

  // The stove's items as its level has them; its own tests play it.
  void StoveKinds(LevelSkeleton& skeleton) {
    ItemKind<PuzzleItemSlider>(skeleton, "PuzzleItemSlider");
    ItemKind<PuzzleItemFlintMultiSpark>(skeleton, "PuzzleItemFlintMultiSpark");
    skeleton.Kind("GogglesReactiveBase", [this](engine::GameObject& object) {
      MakeFaceOn(object);
      object.AddComponent<GogglesReactiveBase>()->SetNormalFace(desk_);
    });
  }
  void FurnishStove() {
    // The pit's way in carries the hint the stove offers, its own, as the level links it: its
    // puzzle flag follows the slot's state.
    LinkHint(pit::kReceiver1);
    way_in_hint_.SetSceneName(kGameScene);
    way_in_hint_.SetObjectPath(std::string("/") + pit::kReceiver1);
    if (auto* link = Get<HintLink>(pit::kReceiver1)) link->SetHint(&way_in_hint_);
    if (engine::GameObject* dial = Object(stove::kAnimatedItem)) {
      AddClip(dial, stove::kSecondClip, kClipSeconds);
      dial->AddComponent<AnimationSaver>();
    }
    for (const char* name : {stove::kFirstSlider, stove::kSecondSlider}) {
      if (auto* slider = Get<PuzzleItemSlider>(name)) {
        slider->SetSlideAxis({1, 0, 0});
        slider->SetLength(0.5f);
      }
    }
  }

  // What the level gives the kitchen's own objects.
  void Furnish() {
    for (const char* name : {kRevealed, kFirstItem, kFirstItemPartner, kPredecessorItem,
                             kSuccessorItem, kAfterCutscenePair[0], kAfterCutscenePair[1],
                             kPickupBPair[0], kPickupBPair[1], kEndHidden, kPickupA, kPickupB})
      if (engine::GameObject* object = Object(name);
          object != nullptr && !(bare_door_ && name == kRevealed))
        object->AddComponent<VisibilityController>();
    // One of each pair hidden at the start; the pantry door too, until the reveal.
    for (const char* name :
         {kRevealed, kFirstItemPartner, kSuccessorItem, kAfterCutscenePair[1], kPickupBPair[1]})
      if (auto* visibility = Get<VisibilityController>(name))
        SetField(visibility, "InitialHiddenReasons",
                 engine::Variant(static_cast<int>(VisibilityReason::kScript)));
    if (engine::GameObject* door = Object(kRevealed)) {
      AddClip(door, kRevealClip, kClipSeconds);
      door->AddComponent<AnimationSaver>();
      door->AddComponent<engine::Light>();
    }
    if (engine::GameObject* clock = Object(kSharedAnimated)) {
      AddClip(clock, kEndClip, 1.0f);
      clock->AddComponent<AnimationSaver>();
    }
    hints_->AddHint(std::string(kHintScene) + "::" + kHintTarget, false);
    int k = 0;
    for (auto [name, item] : {std::pair{kPickupA, kJar}, std::pair{kPickupB, kKey}}) {
      if (engine::GameObject* object = Object(name)) {
        object->GetComponent<InventoryItemPickup>()->SetItemName(item);
        PlaceAt(name, {-2.0f + 1.0f * static_cast<float>(k), 2.4f, 5});
      }
      ++k;
    }
    for (const char* name : {kRevealFace, kCutsceneFace, kPickupAFace, kSharedLockFace})
      if (auto* face = Get<Face>(name)) face->Lock();
  }

  const engine::Variant* PitVariable(const char* name) const {
    return graph_->WaterPit().VariableValue(name);
  }
  bool Sent(const char* name) const { return events_->HasFired(name); }
  bool HudHiding() {
    auto* panel = hud_->GetGameObject()->GetComponent<engine::Animation>();
    return panel != nullptr && panel->IsPlaying("HudHide");
  }
  int LogLines(const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message.find(text) != std::string::npos) ++n;
    return n;
  }

  CrossSceneReference way_in_hint_;
  KitchenComponent* component_ = nullptr;
  Kitchen* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  bool bare_door_ = false;  // the pantry door without its visibility controller
};

// The doll's house's water-pit event starts the supply once; its reveal shows the door, opens
// two faces and plays its clip.
TEST_F(KitchenTest, TheWaterPitEventStartsTheSupplyOnceAndTheRevealOpensThePantry) {
  Build();
  Logged().Clear();
  events_->SendEvent("DOL_SomethingElse");
  Step();
  EXPECT_FALSE(Shown(pit::kPitWater)) << "another name starts nothing";
  events_->SendEvent(kWaterPitEvent);
  EXPECT_EQ(graph_->VariableValue("V001")->AsString(), kWaterPitEvent);
  EXPECT_EQ(graph_->VariableValue("V002")->AsString(), kWaterPitEvent) << "both rules hear it";
  EXPECT_TRUE(Shown(pit::kPitWater));
  EXPECT_TRUE(Streaming(1));
  EXPECT_EQ(StateOf(pit::kPickup1), PuzzleItem::kActive);
  EXPECT_TRUE(Shown(kRevealed) == false) << "the reveal waits for its own event";
  // The water pit's own flow runs nested.
  Turn(1);
  EXPECT_TRUE(Cutscene());
  EXPECT_EQ(PitVariable(KIT_WaterPit::kFlowText)->AsString(), pit::kTextB);
  Settle();
  // A second send and the developer command after it start nothing.
  Get<ObjectGroupToggle>(pit::kGroups[0])->SetActive(false, true);
  events_->SendEvent(kWaterPitEvent);
  Command(kCommandA);
  Step();
  EXPECT_FALSE(Streaming(1)) << "the name is recorded: nothing is sent again";

  events_->SendEvent(kRevealEvent);
  EXPECT_TRUE(Shown(kRevealed));
  EXPECT_FALSE(Locked(kRevealFace));
  EXPECT_FALSE(Locked(kCutsceneFace));
  EXPECT_TRUE(PlayingClip(kRevealed, kRevealClip));
  EXPECT_EQ(Blocks(), 0) << "the reveal clip does not block";
  Settle();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Rules 5-7 and 10 by taps and the key's pickup; rule 9 by the jar's: the HUD hidden, the area
// unlocked, the eyepiece off, the final cutscene and the clock's clip together, the finished
// event sent once.
TEST_F(KitchenTest, ThePantrysItemsSwapWakeThePickupsAndTheJarEndsTheKitchen) {
  Build();
  ASSERT_TRUE(Shown(kFirstItem));
  ASSERT_FALSE(Shown(kSuccessorItem));
  Logged().Clear();

  // Rule 5: the first item solved.
  Tap(At(kFirstItem));
  EXPECT_FALSE(Shown(kFirstItem));
  EXPECT_TRUE(Shown(kFirstItemPartner));
  EXPECT_TRUE(Shown(kSuccessorItem));
  EXPECT_FALSE(Shown(kPredecessorItem));
  EXPECT_EQ(StateOf(kPredecessorItem), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(kSuccessorItem), PuzzleItem::kActive);
  EXPECT_FALSE(Get<engine::Light>(kRevealed)->Enabled());
  EXPECT_TRUE(Get<engine::Cutscene>(kFirstCutscene)->IsPlaying());
  FramesUntil([&] { return Checkpointed(kCutsceneCheckpoint); });
  EXPECT_FALSE(Shown(kAfterCutscenePair[0]));
  EXPECT_TRUE(Shown(kAfterCutscenePair[1]));
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), Get<Face>(kCutsceneFace));

  // Rule 6 (the successor item): the jar woken, the camera to its face.
  Tap(At(kSuccessorItem));
  EXPECT_EQ(StateOf(kPickupA), PuzzleItem::kActive);
  EXPECT_TRUE(Locked(kSharedLockFace));
  EXPECT_FALSE(Locked(kPickupAFace));
  EXPECT_GE(Blocks(), 1) << "input blocked while the camera moves";
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), Get<Face>(kPickupAFace));

  // Rule 7 (the separate item): the key woken, its pair swapped.
  Tap(At(kSeparateItem));
  EXPECT_EQ(StateOf(kPickupB), PuzzleItem::kActive);
  EXPECT_FALSE(Shown(kPickupBPair[0]));
  EXPECT_TRUE(Shown(kPickupBPair[1]));

  // Rule 10 (the key's message): the shared face locked, the curiosity hint, its checkpoint.
  Get<Face>(kSharedLockFace)->Unlock();
  TakePickup(kPickupB);
  EXPECT_TRUE(Locked(kSharedLockFace));
  EXPECT_TRUE(hints_->IsHintAvailableInScene(kHintScene, kHintTarget));
  EXPECT_TRUE(Checkpointed(kHintCheckpoint));

  // Rule 9 (the jar's message).
  goggles_->Activate(false);
  Step();
  const int blocks_before = Blocks();
  TakePickup(kPickupA);
  EXPECT_TRUE(HudHiding());
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_FALSE(Shown(kEndHidden));
  EXPECT_TRUE(PlayingClip(kSharedAnimated, kEndClip));
  EXPECT_TRUE(Get<engine::Cutscene>(kFinalCutscene)->IsPlaying());
  FramesUntil([&] { return Sent(kFinishedEvent); });
  EXPECT_TRUE(Sent(kFinishedEvent));
  EXPECT_EQ(LogLines(std::string("Cross-scene event sent: ") + kFinishedEvent), 1);
  FramesUntil([&] { return !Playing(kSharedAnimated); });
  Settle();
  EXPECT_EQ(Blocks(), blocks_before);
  EXPECT_EQ(LogLines("KIT_Stove"), 0) << "the stove never raises its output";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The commands send the two events, which start their rules as the doll's house's sends do; a
// name already recorded is not sent again. A name the manager has not recorded as fired starts
// nothing; a second delivery of the reveal flips the door back and plays its clip again.
TEST_F(KitchenTest, TheCommandsSendTheEventsAndOnlyRecordedNamesStartARule) {
  Build();
  auto* receiver = controller_->GetGameObject()->GetComponent<ReceiveCrossSceneEventNode>();
  ASSERT_NE(receiver, nullptr) << "added by the graph";
  Logged().Clear();
  receiver->EventReceived.Invoke(receiver, ReceiveCrossSceneEventNode::EventArgs{kWaterPitEvent});
  receiver->EventReceived.Invoke(receiver, ReceiveCrossSceneEventNode::EventArgs{kRevealEvent});
  EXPECT_FALSE(Shown(pit::kPitWater)) << "not recorded as fired";
  EXPECT_FALSE(Shown(kRevealed));
  Command("Something else");
  EXPECT_FALSE(Sent(kWaterPitEvent));
  Command(kCommandA);
  EXPECT_EQ(graph_->VariableValue("V003")->AsString(), kCommandA);
  EXPECT_EQ(graph_->VariableValue("V004")->AsString(), kCommandA) << "both hear every text";
  EXPECT_TRUE(Sent(kWaterPitEvent));
  EXPECT_TRUE(Shown(pit::kPitWater));
  EXPECT_FALSE(Sent(kRevealEvent));
  Command(kCommandB);
  EXPECT_TRUE(Shown(kRevealed));
  EXPECT_FALSE(Locked(kRevealFace));
  Step(40);
  Command(kCommandB);
  EXPECT_TRUE(Shown(kRevealed)) << "already recorded: not sent again";
  EXPECT_EQ(LogLines(std::string("Cross-scene event received: ") + kRevealEvent), 1);
  // The same name delivered again, as a replay to another scene would.
  receiver->EventReceived.Invoke(receiver, ReceiveCrossSceneEventNode::EventArgs{kRevealEvent});
  EXPECT_FALSE(Shown(kRevealed)) << "flipped back";
  EXPECT_TRUE(PlayingClip(kRevealed, kRevealClip)) << "its clip again";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The kettle taken leads the player into the water pit at its way in, the hook's slot: that hint
// is offered and chosen, not the flow selector's, which nothing asks to be turned yet. The hook
// hung puts the slot to sleep and takes the hint with it; a pit whose hook already hangs when the
// kettle is taken has nothing there to offer. The bells' hint object waits for the grille.
TEST_F(KitchenTest, TheKettleOffersThePitsWayInOnlyWhileTheHooksSlotWaits) {
  struct Case {
    const char* what;
    bool hook_first;
  };
  for (const Case& c : {Case{"the kettle first", false}, Case{"the hook first", true}}) {
    SCOPED_TRACE(c.what);
    Build();
    LinkHint(stove::kSliderSuccessor);
    Object(stove::kFirstPickup)->AddComponent<VisibilityController>();
    Get<InventoryItemPickup>(stove::kFirstPickup)->SetItemName(stove::kFirstPickupItem);
    Get<PuzzleItem>(stove::kFirstPickup)->SetState(PuzzleItem::kActive);
    PlaceAt(stove::kFirstPickup, {-2.0f, 1.6f, 5});
    Collect(pit::kItem1);
    Step();
    ASSERT_FALSE(HintOn(pit::kReceiver1));
    auto hang_the_hook = [&] {
      DropOn(pit::kItem1, pit::kReceiver1);
      Settle();
      EXPECT_EQ(StateOf(pit::kReceiver1), PuzzleItem::kDisabled);
    };
    if (c.hook_first) hang_the_hook();

    TakePickup(stove::kFirstPickup);
    EXPECT_TRUE(HintOn(pit::kReceiver1));
    EXPECT_FALSE(HintOn(pit::kFlowSelector));
    EXPECT_FALSE(HintOn(pit::kHintObject)) << "the bells' hint waits for the grille";
    EXPECT_EQ(hints_->IsCandidate(HintKey(pit::kReceiver1)), !c.hook_first);
    if (!c.hook_first) {
      ASSERT_NE(hints_->CurrentHint(), nullptr);
      EXPECT_EQ(hints_->CurrentHint()->key, HintKey(pit::kReceiver1));
      hang_the_hook();
      EXPECT_FALSE(hints_->IsCandidate(HintKey(pit::kReceiver1)));
    }
    EXPECT_EQ(hints_->CurrentHint(), nullptr);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again(Items());
  }
}

// The stove's output is heard and logged, though the stove never raises it.
TEST_F(KitchenTest, TheStovesOutputWritesOneLogLine) {
  Build();
  Logged().Clear();
  engine::Event<engine::EventArgs>* output =
      graph_->Stove().ExternalOutputEvent(KIT_Stove::kExternalOutput);
  ASSERT_NE(output, nullptr);
  ASSERT_TRUE(output->HasHandlers()) << "subscribed when the kitchen woke";
  output->Invoke(&graph_->Stove(), {});
  EXPECT_EQ(Logged().Count(engine::LogLevel::kInfo), 1) << Logged().Dump();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Where an object or a component is missing: the reveal's visibility call ends its rule on a
// missing door and is skipped on a door without its controller; a final cutscene that cannot
// start leaves the HUD hidden and the area unlocked, with no event sent and no exit.
TEST_F(KitchenTest, EachGapEndsOnlyTheRuleThatNeedsIt) {
  struct Case {
    const char* what;
    const char* left_out;
    const char* without_component;
    bool bare_door;
    std::function<void()> act;
    std::function<void()> expect;
    const char* error;  // the step the one error names, or none
  };
  auto reveal = [this] { events_->SendEvent(kRevealEvent); };
  auto end = [this] {
    SubLevelEntry entry;
    entry.scene_name = kKitchenScene;
    entry.state = SubLevelEntry::kLocked;
    areas_->SubLevels().push_back(entry);
    auto* jar = Get<InventoryItemPickup>(kPickupA);
    jar->OnMessageDismissed.Invoke(jar);
  };
  const Case cases[] = {
      {"no pantry door: the reveal ends at its visibility call", kRevealed, nullptr, false, reveal,
       [this] {
         EXPECT_TRUE(Locked(kRevealFace));
         EXPECT_TRUE(Locked(kCutsceneFace));
       },
       "'Kitchen': step 'M001'"},
      {"a door without its visibility controller: the call skipped and named, the rule goes on",
       nullptr, nullptr, true, reveal,
       [this] {
         EXPECT_FALSE(Locked(kRevealFace));
         EXPECT_TRUE(PlayingClip(kRevealed, kRevealClip));
       },
       "'Kitchen': step 'M001' finds no VisibilityController on"},
      {"a cutscene object without its cutscene: HUD hidden, area unlocked, nothing sent", nullptr,
       kFinalCutscene, false, end,
       [this] {
         EXPECT_TRUE(HudHiding());
         EXPECT_EQ(areas_->GetState(areas_->IndexOf(kKitchenScene)), SubLevelEntry::kUnlocked);
         EXPECT_TRUE(PlayingClip(kSharedAnimated, kEndClip)) << "the clip starts all the same";
         StepSeconds(2.0f);
         EXPECT_FALSE(Sent(kFinishedEvent));
       },
       "Graph 'Kitchen': node 'N026' (Trigger Cutscene): "
       "the object KIT_KitchenFinalCutscene has no cutscene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bare_door_ = c.bare_door;
    Build([&](LevelSkeleton& skeleton) {
      if (c.left_out != nullptr) skeleton.LeaveOut(c.left_out);
      if (c.without_component != nullptr) skeleton.WithoutComponent(c.without_component);
    });
    Logged().Clear();
    c.act();
    c.expect();
    Settle();
    EXPECT_EQ(Blocks(), 0);
    if (c.error != nullptr) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error))
          << Logged().Dump();
    } else {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    }
    Again(Items());
  }
}

// Rule 9 in the kitchen's own area scene: the area is left when the final cutscene ends while
// the clock's clip still blocks input; the frame of the exit ends safely, the kitchen's three
// graphs are gone by the next and their teardown gives the clip's block back, once.
TEST_F(KitchenTest, LeavingTheAreaTearsTheGraphsDownAndGivesTheEndClipsInputBlockBack) {
  Build([this](LevelSkeleton&) { area_scene_ = MakeAreaScene(kKitchenScene); });
  SubLevelEntry entry;
  entry.scene_name = kKitchenScene;
  entry.state = SubLevelEntry::kLocked;
  areas_->SubLevels().push_back(entry);
  engine::GameObject* caption = engine::GameObject::Create("AreaCaption", hud_->GetTransform());
  caption->SetActive(false);
  SetField(hud_, "captionFirstVisit", engine::Variant(static_cast<engine::Object*>(caption)));
  controller_->EnterSubLevelBlack(kKitchenScene, 0.0f);
  ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
  StepUntil([this] { return !controller_->IsInputBlocked(); }, 300);
  ASSERT_EQ(controller_->CurrentAreaSceneName(), kKitchenScene);
  engine::Ref<KitchenComponent> kitchen(component_);
  engine::Ref<engine::GameObject> pit_water(Object(pit::kPitWater));
  const int blocks_before = Blocks();
  Logged().Clear();

  // The jar's message dismissed, as its pickup raises it.
  auto* jar = Get<InventoryItemPickup>(kPickupA);
  jar->OnMessageDismissed.Invoke(jar);
  EXPECT_TRUE(PlayingClip(kSharedAnimated, kEndClip));
  EXPECT_EQ(Blocks(), blocks_before + 1) << "the clock's clip blocks input";
  EXPECT_EQ(areas_->GetState(areas_->IndexOf(kKitchenScene)), SubLevelEntry::kUnlocked);
  // The frame in which the cutscene ends sends the event, leaves and ends safely.
  ASSERT_TRUE(StepUntil([this] { return Sent(kFinishedEvent); }, 120));
  EXPECT_FALSE(controller_->IsInSubLevel()) << "left as the cutscene ends";
  Step();
  EXPECT_EQ(kitchen.Get(), nullptr) << "the kitchen's graphs are gone";
  EXPECT_EQ(pit_water.Get(), nullptr) << "and its scene";
  EXPECT_EQ(Blocks(), blocks_before) << "the end clip's block given back";
  Step(90);
  EXPECT_EQ(Blocks(), blocks_before) << "and only once";
  EXPECT_EQ(LogLines(std::string("Cross-scene event sent: ") + kFinishedEvent), 1);
  // The scene was made here, not streamed from a bundle, so the bundle system has nothing of it
  // to unload.
  EXPECT_EQ(Errors(), LogLines("[Bundles]")) << Logged().Dump();
}

// Saved with the pit flooded, the pantry revealed and opened and a stove knob turned, restored
// in a fresh World through the save system: the area's saver gives the water pit its four
// variables back under its nest label, the stove's and the pantry's states come back from their
// components, and no rule runs again.
TEST_F(KitchenTest, ASaveRestoredInAFreshWorldKeepsTheNestedStateAndReplaysNoRule) {
  Build();
  events_->SendEvent(kWaterPitEvent);
  Turn(1);
  Settle();
  StepSeconds(pit::kDiversionDelay + 0.5f);
  Turn(0);
  Settle();
  Collect(pit::kItem3);
  DropOn(pit::kItem3, pit::kReceiver3);
  Settle();
  events_->SendEvent(kRevealEvent);
  Tap(At(kFirstItem));
  Settle();
  Tap(At(stove::kStartingB));
  ASSERT_TRUE(Playing(stove::kAnimatedItem)) << "the dial's clip";
  Settle();
  ASSERT_EQ(StateOf(stove::kAnimatedItem), PuzzleItem::kActive);
  ASSERT_TRUE(PitVariable(KIT_WaterPit::kPitCutscenePlayed)->AsBool());
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();
  // The saver keeps the water pit's four under its nest label, and nothing of the stove.
  EXPECT_NE(saved.find(R"("G002")"), std::string::npos);
  EXPECT_NE(saved.find(KIT_WaterPit::kFlowText), std::string::npos);
  EXPECT_EQ(saved.find(R"("G001")"), std::string::npos);

  Restore(saved);
  Logged().Clear();
  StepSeconds(1.0f);
  EXPECT_TRUE(PitVariable(KIT_WaterPit::kFirstDiversionDone)->AsBool());
  EXPECT_TRUE(PitVariable(KIT_WaterPit::kPitCutscenePlayed)->AsBool());
  EXPECT_EQ(PitVariable(KIT_WaterPit::kFlowText)->AsString(), pit::kIdleText);
  EXPECT_TRUE(PitVariable(KIT_WaterPit::kPlugPlaced)->AsBool());
  // Nothing replays: not the supply, not the reveal, not the pantry's cutscene.
  EXPECT_FALSE(Cutscene());
  EXPECT_FALSE(Get<engine::Cutscene>(kFirstCutscene)->IsPlaying());
  EXPECT_TRUE(Shown(kRevealed)) << "shown once, not flipped back";
  EXPECT_TRUE(Shown(kSuccessorItem));
  EXPECT_FALSE(Shown(kFirstItem));
  EXPECT_EQ(StateOf(kSuccessorItem), PuzzleItem::kActive);
  EXPECT_TRUE(Streaming(4)) << "the flooded pit's stream";
  EXPECT_FALSE(Streaming(1));
  EXPECT_EQ(StateOf(stove::kAnimatedItem), PuzzleItem::kActive) << "the stove's state";
  EXPECT_EQ(CheckpointCount(kCutsceneCheckpoint), 0);
  EXPECT_EQ(LogLines("Cross-scene event sent"), 0);
  // The next diversion plays no cutscene, the next return floods nothing.
  Turn(1);
  EXPECT_FALSE(Cutscene()) << "not a first diversion";
  Settle();
  Turn(0);
  EXPECT_FALSE(Cutscene()) << "the pit has flooded";
  EXPECT_EQ(PitVariable(KIT_WaterPit::kFlowText)->AsString(), pit::kTextA);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
