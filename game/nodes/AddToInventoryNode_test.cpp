// The player-aid, item and condition nodes in a game scene with the HUD, the inventory, the
// eyepiece, puzzle items, a slider and a switch.
#include "game/nodes/AddToInventoryNode.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "game/core/FadeManager.h"
#include "game/nodes/AddToGogglesNode.h"
#include "game/nodes/AllInputsValidNode.h"
#include "game/nodes/AreMetalEnhancementsEnabled.h"
#include "game/nodes/AreMobileCamerasEnabledNode.h"
#include "game/nodes/ChangeSliderSolvedPositionNode.h"
#include "game/nodes/CheckAllItemsSolvedNode.h"
#include "game/nodes/CheckFreeRotateSolutionNode.h"
#include "game/nodes/CheckPathSliderBetweenPointsNode.h"
#include "game/nodes/ClearFlashHudNode.h"
#include "game/nodes/CompareInventoryItemNode.h"
#include "game/nodes/CompareSwitchStateNode.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/FlashHudNode.h"
#include "game/nodes/ForceSliderMoveNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudFlasher.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral {
namespace {

using engine::GameObject;

// Sets up a game with two inventory items and six puzzle items that the tests look up by name. The
// scene, HUD, inventory and controller members come from the base fixture.
class ItemNodesTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // Key has a state and Coin has none; the comparison table relies on that state.
    DefineItem("Key", "rusty");
    DefineItem("Coin");
    for (const char* name : {"Slider", "Dial", "Lever", "A", "B", "C"})
      Define(name, PuzzleItem::kActive);
    MakeGame();
  }

  // A flash target with its flasher, set on the HUD under the field's name.
  HudFlasher* FlashTarget(const char* field) {
    GameObject* target = GameObject::CreateIn(game_scene_, field);
    auto* flasher = target->AddComponent<HudFlasher>();
    // Starting disabled means that a flasher found enabled later was switched on by the node under
    // test.
    flasher->SetEnabled(false);
    SetField(hud_, field, engine::Variant(target));
    return flasher;
  }

  // Waits for the prompt to be ready, taps the screen with press and release in separate frames,
  // and then gives the dismissal a few frames to arrive. With no prompt showing, the tap has no
  // effect on the counts.
  void DismissPrompt() {
    Step(60);
    Touches().TouchDown(0, 100, 100);
    Step();
    Touches().TouchUp(0);
    Step(3);
  }
};

TEST_F(ItemNodesTest, AddToInventoryRaisesOnDismissedOncePerShownMessage) {
  AddToInventoryNode node;
  int dismissed = 0;
  node.OnDismissed.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, &node);
    ++dismissed;
  });
  // The undefined name sits between two good ones, so Coin being held shows that the loop went on
  // after the error.
  node.In({"Key", "Nothing", "Coin"}, false);
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  EXPECT_TRUE(inventory_->IsHeld("Coin"));
  // The third round would expose a message for the unknown name or a callback raised twice.
  for (int i = 0; i < 3; ++i) DismissPrompt();  // two messages, then nothing to dismiss
  EXPECT_EQ(dismissed, 2);
}

// An item handed back that is still held shows its message and is not added twice; one that
// is not held is added as usual; without Hand Back a held item stays the inventory's error.
TEST_F(ItemNodesTest, AddToInventoryHandsBackAHeldItemAsItsMessageOnly) {
  struct Case {
    const char* what;
    bool held_before;
    bool hand_back;
    bool suppress;
    int dismissed;
    int errors;
  };
  // The last two columns are the dismissals and the logged errors expected. The final row is the
  // contrast to hand back: the node passes the held item on to AddItem, which logs an error and
  // shows no message.
  const Case cases[] = {
      {"held, handed back", true, true, false, 1, 0},
      {"held, handed back quietly", true, true, true, 0, 0},
      {"not held, handed back", false, true, false, 1, 0},
      {"held, added again", true, false, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts from an item that is neither held nor marked by the round before.
    inventory_->RemoveItem("Key");
    inventory_->ResetItem("Key");
    // Suppressed and without a callback, this setup add leaves no prompt that could be mistaken
    // for the node's own.
    if (c.held_before) inventory_->AddItem("Key", nullptr, true);
    Step();
    // Cleared after the setup, so that only errors caused by the node are counted.
    Logged().Clear();
    AddToInventoryNode node;
    int dismissed = 0;
    node.OnDismissed.Add([&](engine::Object*, const engine::EventArgs&) { ++dismissed; });
    node.In({"Key"}, c.suppress, c.hand_back);
    EXPECT_TRUE(inventory_->IsHeld("Key"));
    // One dismissal more than any row expects, so a doubled message would show up in the count.
    for (int i = 0; i < 2; ++i) DismissPrompt();
    EXPECT_EQ(dismissed, c.dismissed);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), c.errors) << Logged().Dump();
  }
}

TEST_F(ItemNodesTest, AddToGogglesAndToggleGoggles) {
  auto* goggles = GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
  // Red is the only lens defined, which makes Blue below an unknown name.
  goggles->SetLensNames({"Red"});
  Step();
  AddToGogglesNode add;
  int dismissed = 0;
  add.OnDismissed.Add([&](engine::Object*, const engine::EventArgs&) { ++dismissed; });
  add.In("Blue");  // no such lens
  EXPECT_FALSE(goggles->IsLensObtained("Blue"));
  // An empty name takes the other branch of the node and gives the eyepiece itself.
  add.In("");
  EXPECT_TRUE(goggles->HasGoggles());
  add.In("Red");
  EXPECT_TRUE(goggles->IsLensObtained("Red"));
  // Neither the refused lens nor the two grants raise the event.
  EXPECT_EQ(dismissed, 0);

  ToggleGogglesNode toggle;
  toggle.In(true, false);
  EXPECT_TRUE(goggles->IsActive());
  toggle.In(false, false);
  EXPECT_FALSE(goggles->IsActive());
}

TEST_F(ItemNodesTest, FlashAndClearFlashLeaveTheHintButtonFlashing) {
  HudFlasher* back = FlashTarget("backButtonFlashTarget");
  HudFlasher* goggles = FlashTarget("gogglesButtonFlashTarget");
  HudFlasher* hints = FlashTarget("hintButtonFlashTarget");
  FlashHudNode flash;
  flash.In("", false, false, "Red", false, true);  // lens and exit button: ignored
  // A lens name and the exit button have no flash target here, so none of the three flashers may
  // react.
  EXPECT_FALSE(back->Enabled() || goggles->Enabled() || hints->Enabled());
  // Switches on all three flashers, so that the clear below has something to stop and something to
  // leave alone.
  flash.In("Key", true, true, "", true, false);
  EXPECT_TRUE(back->Enabled());
  EXPECT_TRUE(goggles->Enabled());
  EXPECT_TRUE(hints->Enabled());
  ClearFlashHudNode().In();
  EXPECT_FALSE(back->Enabled());
  EXPECT_FALSE(goggles->Enabled());
  EXPECT_TRUE(hints->Enabled());
}

TEST_F(ItemNodesTest, SliderNodesMoveToAClampedEndAndChangeTheSolvedPosition) {
  auto* slider = MakeItem<PuzzleItemSlider>("Slider", {0, 0, 5});
  slider->SetSlideAxis({1, 0, 0});
  slider->SetLength(1.0f);
  slider->SetDisableOnSolve(false);
  slider->SetSolvedPosition(1.0f);
  Step();
  // The null target has to be skipped, and 1.5 lies beyond the slider's range of 0 to 1, so the
  // move has to be clamped to 1.
  ForceSliderMoveNode().In({slider->GetGameObject(), nullptr}, 1.5f);
  // The move ends near the target and the slider rolls on to its end, no further.
  ASSERT_TRUE(StepUntil([&] { return slider->NormalisedPosition() >= 1.0f - 1e-4f; }, 600));
  // Further frames after arrival show that the slider rests at its end and does not drift or
  // overshoot.
  Step(30);
  EXPECT_NEAR(slider->NormalisedPosition(), 1.0f, 1e-4f);
  ASSERT_TRUE(slider->IsSolved());

  // The slider still stands at 1, so moving the solved position to 0.25 must take the solved state
  // away at once.
  ChangeSliderSolvedPositionNode().In({slider->GetGameObject()}, 0.25f);
  EXPECT_FALSE(slider->IsSolved());
  EXPECT_FLOAT_EQ(slider->SolvedPosition(), 0.25f);
}

TEST_F(ItemNodesTest, CheckAllItemsSolvedTable) {
  auto* a = MakeItem<PuzzleItem>("A");
  auto* b = MakeItem<PuzzleItem>("B");
  auto* c = MakeItem<PuzzleItem>("C");
  std::vector<GameObject*> items = {a->GetGameObject(), b->GetGameObject(), c->GetGameObject()};
  CheckAllItemsSolvedNode node;
  // Joins one letter per true output, so two outputs set together would read as \"NP\" or similar
  // and fail the comparison.
  auto outputs = [&] {
    return std::string(node.NoneSolved() ? "N" : "") + (node.PartiallySolved() ? "P" : "") +
           (node.AllSolved() ? "A" : "");
  };
  // An empty list has to come out as none solved, although it would also satisfy a plain test that
  // every item is solved.
  node.In({});
  EXPECT_EQ(outputs(), "N");
  node.In(items);
  EXPECT_EQ(outputs(), "N");
  b->SetSolvedFlag();
  node.In(items);
  // One of three solved is enough to leave the none output and reach the partial one.
  EXPECT_EQ(outputs(), "P");
  a->SetSolvedFlag();
  c->SetSolvedFlag();
  node.In(items);
  EXPECT_EQ(outputs(), "A");
  node.In({a->GetGameObject(), nullptr});  // a missing target counts as not solved
  EXPECT_EQ(outputs(), "P");
}

TEST_F(ItemNodesTest, AFreeRotateSolutionBeyondTheSixOutputsSetsNone) {
  auto* dial = MakeItem<PuzzleItemFreeRotateWithSolution>("Dial");
  std::vector<float> targets;
  // Eight targets at 0, 40 and so on up to 280 degrees give indices 0 to 7, two more than the node
  // has outputs for.
  for (int i = 0; i < 8; ++i) targets.push_back(40.0f * static_cast<float>(i));
  dial->SetTargetAngles(targets);
  Step();
  CheckFreeRotateSolutionNode node;
  // Target 2 comes first and sets an output, so the round with target 7 also shows that the old
  // output is cleared.
  for (int reached : {2, 7}) {
    SCOPED_TRACE(reached);
    dial->SetWorldAngle(40.0f * static_cast<float>(reached));
    dial->Wake();
    Step();
    // Confirms that the dial itself recognises target 7; without this, blank outputs could just
    // mean an unsolved dial.
    ASSERT_EQ(dial->SolvedTargetIndex(), reached);
    node.In(dial->GetGameObject());
    for (int i = 0; i < CheckFreeRotateSolutionNode::kOutputs; ++i)
      EXPECT_EQ(node.Solution(i), i == reached) << i;
  }
}

TEST_F(ItemNodesTest, AllInputsValidArrivalsAreKeptAndACountAboveThreeIsThree) {
  AllInputsValidNode node;
  node.In1(3);
  // One arrival out of the three asked for is not enough.
  EXPECT_TRUE(node.NotAllInputsValid());
  node.In2(3);
  EXPECT_FALSE(node.AllInputsValid());
  // The second input arrives again, now with a count of 2, and the two inputs already in are
  // enough to meet it.
  node.In2(2);
  EXPECT_TRUE(node.AllInputsValid());
  node.In3(3);
  EXPECT_TRUE(node.AllInputsValid());
  node.In1(3);  // arrivals are never cleared
  EXPECT_TRUE(node.AllInputsValid());

  AllInputsValidNode wide;
  // Only three inputs exist, so a count of 5 could not be met; it is lowered to 3 with a warning.
  wide.In1(5);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "count of 5"));
  EXPECT_EQ(wide.Count(), 3);
  EXPECT_FALSE(wide.AllInputsValid());
  // With a count of zero the node is satisfied although the third input has not arrived.
  wide.In2(0);
  EXPECT_TRUE(wide.AllInputsValid());
}

TEST_F(ItemNodesTest, CompareInventoryItemTable) {
  // Only Key is collected; its state is the rusty one from the fixture.
  Collect("Key");
  struct Case {
    const char* object;
    const char* correct;
    const char* state;
    const char* outputs;
  };
  // An empty state matches whatever state the item has. Equal names are not enough by themselves:
  // the last row matches its own text but has no inventory entry, so it counts as the wrong
  // object.
  const Case cases[] = {
      {"Key", "Key", "", "ok"},
      {"Key", "Key", "rusty", "ok"},
      {"Key", "Key", "shiny", "state"},
      {"Key", "Coin", "", "object"},
      {"Nothing", "Nothing", "", "object"},  // no entry of that name
  };
  CompareInventoryItemNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object + std::string("/") + c.correct + "/" + c.state);
    node.In(c.object, c.correct, c.state);
    // Joining the names of the true outputs also catches a node that sets more than one.
    std::string outputs = std::string(node.AllOk() ? "ok" : "") +
                          (node.WrongState() ? "state" : "") +
                          (node.WrongObject() ? "object" : "");
    EXPECT_EQ(outputs, c.outputs);
  }
}

TEST_F(ItemNodesTest, CompareSwitchStateKeepsItsOutputWithoutASwitch) {
  auto* lever = MakeItem<PuzzleItemSwitch>("Lever");
  Step();
  CompareSwitchStateNode node;
  lever->SetOn(true);
  lever->Wake();
  // The switch needs some frames to travel, so the test waits for it to report on before the node
  // reads it.
  ASSERT_TRUE(StepUntil([&] { return lever->IsOn(); }, 600));
  node.In(lever->GetGameObject());
  EXPECT_TRUE(node.On());
  // An object without a switch gives nothing to compare, so the answer from the lever has to
  // remain.
  node.In(GameObject::CreateIn(game_scene_, "Plain"));
  EXPECT_TRUE(node.On());
  lever->SetOn(false);
  lever->Wake();
  ASSERT_TRUE(StepUntil([&] { return !lever->IsOn(); }, 600));
  // A real switch in the other position does change the output, so the node was not simply stuck
  // on.
  node.In(lever->GetGameObject());
  EXPECT_TRUE(node.Off());
}

TEST_F(ItemNodesTest, APathSliderIsBetweenThePointsOfItsSegmentEitherWay) {
  auto point = [&](const char* name) {
    return GameObject::CreateIn(game_scene_, name)->AddComponent<PathSliderPoint>();
  };
  PathSliderPoint* a = point("A");
  PathSliderPoint* b = point("B");
  PathSliderPoint* c = point("C");
  GameObject* plain = GameObject::CreateIn(game_scene_, "Plain");
  auto* follower = GameObject::CreateIn(game_scene_, "Knob")->AddComponent<PathFollower>();
  Step();
  // The follower lies between A and B; C exists but is not part of this segment.
  follower->SetSegment(a, b);
  struct Case {
    GameObject* instance;
    GameObject* first;
    GameObject* second;
    bool between;
  };
  // The first two rows differ only in the order of the points. The others each break one
  // condition: a point off the segment, an object without a point, an instance without a follower,
  // and a missing point.
  const Case cases[] = {
      {follower->GetGameObject(), a->GetGameObject(), b->GetGameObject(), true},
      {follower->GetGameObject(), b->GetGameObject(), a->GetGameObject(), true},
      {follower->GetGameObject(), a->GetGameObject(), c->GetGameObject(), false},
      {follower->GetGameObject(), a->GetGameObject(), plain, false},
      {plain, a->GetGameObject(), b->GetGameObject(), false},
      {follower->GetGameObject(), nullptr, b->GetGameObject(), false},
  };
  CheckPathSliderBetweenPointsNode node;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    node.In(cases[i].instance, cases[i].first, cases[i].second);
    EXPECT_EQ(node.Between(), cases[i].between);
    // Both outputs are checked in each row, because a failed lookup has to report not between and
    // not leave the two blank.
    EXPECT_EQ(node.NotBetween(), !cases[i].between);
  }
}

TEST_F(ItemNodesTest, TheBlowoutFlashReportsOncePerPlay) {
  engine::GameObject* holder = controller_->GetGameObject();
  auto* source = holder->AddComponent<FadeAnimationEventSource>();
  engine::AnimationClip clip("Blowout", 1.0f);
  holder->AddComponent<engine::Animation>()->AddClip(&clip);
  source->PlayNamed("Blowout", nullptr, 0.1f, 0.1f, engine::Color(1, 1, 1, 1));
  FadeManager::EnsureInstance();
  FireLightingBlowoutEffect node;
  int flashes = 0;
  node.OnFlash.Add([&](engine::Object*, const engine::EventArgs&) { ++flashes; });
  node.In(engine::Color(1, 0.5f, 0, 1), 0.25f, 1.5f);
  // Together with the colour below, this shows that the node's arguments reached the source and
  // replaced the values of the earlier play.
  EXPECT_FLOAT_EQ(source->FadeOutTime(), 1.5f);
  EXPECT_FLOAT_EQ(source->Colour().g, 0.5f);
  source->TriggerFade();  // the clip's event
  // A second event within the same play finds no callback waiting, so the count stays at one.
  source->TriggerFade();
  // Waiting until the fade is clear gives a late second report time to show up before the count is
  // read.
  ASSERT_TRUE(StepUntil([] { return FadeManager::Instance()->IsClear(); }, 300));
  EXPECT_EQ(flashes, 1);
}

// A node triggered again before the clip's event has one flash to wait for, so it reports once;
// another node waiting on the same flash reports too.
TEST_F(ItemNodesTest, TheBlowoutReportsOncePerNodeWhenTriggeredTwiceBeforeTheFlash) {
  engine::GameObject* holder = controller_->GetGameObject();
  auto* source = holder->AddComponent<FadeAnimationEventSource>();
  engine::AnimationClip clip("Blowout", 1.0f);
  auto* animation = holder->AddComponent<engine::Animation>();
  animation->AddClip(&clip);
  animation->SetClip(&clip);
  FadeManager::EnsureInstance();
  FireLightingBlowoutEffect twice;
  FireLightingBlowoutEffect once;
  int twice_flashes = 0;
  int once_flashes = 0;
  twice.OnFlash.Add([&](engine::Object*, const engine::EventArgs&) { ++twice_flashes; });
  once.OnFlash.Add([&](engine::Object*, const engine::EventArgs&) { ++once_flashes; });
  twice.In(engine::Color(1, 1, 1, 1), 0.1f, 0.1f);
  once.In(engine::Color(1, 1, 1, 1), 0.1f, 0.1f);
  // The first node asks again while its earlier request is still waiting, with the other node's
  // request in between, so neither may be lost or doubled.
  twice.In(engine::Color(1, 1, 1, 1), 0.1f, 0.1f);
  source->TriggerFade();  // the clip's event
  ASSERT_TRUE(StepUntil([] { return FadeManager::Instance()->IsClear(); }, 300));
  EXPECT_EQ(twice_flashes, 1);
  EXPECT_EQ(once_flashes, 1);
}

// A level may keep the lighting flash on its camera effects: the flash the controller was given
// plays, with the clip the level's graph named on it, and the controller's own stays still.
TEST_F(ItemNodesTest, TheBlowoutPlaysTheFlashTheControllerWasGiven) {
  // This source sits on the controller's own object, so a node that ignored the given one would
  // play it.
  auto* own = controller_->GetGameObject()->AddComponent<FadeAnimationEventSource>();
  engine::GameObject* effects = engine::GameObject::CreateIn(game_scene_, "CameraEffects");
  auto* given = effects->AddComponent<FadeAnimationEventSource>();
  auto* animation = effects->AddComponent<engine::Animation>();
  engine::AnimationClip plain("Plain", 1.0f);
  engine::AnimationClip blowout("Blowout", 1.0f);
  animation->AddClip(&plain);
  animation->AddClip(&blowout);
  controller_->SetLightingEffect(given);
  EXPECT_EQ(controller_->LightingEffect(), given);
  // Two clips are on the animation, so the name has to pick the second one and not the first that
  // was added.
  given->SetClipName("Blowout");
  FireLightingBlowoutEffect node;
  node.In(engine::Color(1, 1, 1, 1), 0.3f, 0.07f);
  EXPECT_TRUE(animation->IsPlaying("Blowout"));
  // The pending callback shows which source the node is waiting on; the check after it rules out
  // the controller's own.
  EXPECT_TRUE(given->HasPendingCallback());
  EXPECT_FALSE(own->HasPendingCallback());
  // Without one given, the controller's own object holds it.
  controller_->SetLightingEffect(nullptr);
  EXPECT_EQ(controller_->LightingEffect(), own);
}

TEST_F(ItemNodesTest, GraphicsConditionsFollowTheSettings) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    // Both settings change together, so each round tests the same answer on two nodes that report
    // differently: one through outputs that are read, the other through events.
    GraphicsQualitySettings::Current().use_metal = on;
    GraphicsQualitySettings::Current().is_phone = on;
    AreMetalEnhancementsEnabled metal;
    metal.In();
    EXPECT_EQ(metal.Enabled(), on);
    EXPECT_EQ(metal.Disabled(), !on);
    AreMobileCamerasEnabledNode mobile;
    // Collecting letters in order catches a wrong event, both events, or one raised twice.
    std::string heard;
    mobile.MobileCamerasEnabled.Add([&](engine::Object*, const engine::EventArgs&) { heard += "E"; });
    mobile.MobileCamerasDisabled.Add([&](engine::Object*, const engine::EventArgs&) { heard += "D"; });
    // The handlers have to be in place by now, because the event is expected to have been raised
    // when this call returns.
    mobile.In();
    EXPECT_EQ(heard, on ? "E" : "D");
  }
}

}  // namespace
}  // namespace cindral
