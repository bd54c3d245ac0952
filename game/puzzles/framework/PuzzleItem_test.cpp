// The puzzle item base with the state registry: states from definitions, collider and hint
// coupling, solving, touch conditions and the saved record.
#include "game/puzzles/framework/PuzzleItem.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// Records its state changes and the touches it is handed.
class ProbeItem : public PuzzleItem {
 public:
  std::vector<int> changes;
  int touches = 0;

  void OnStateChanged(int state) override {
    // The base handling runs first, so the probe adds its record without replacing what the item
    // does on a change.
    PuzzleItem::OnStateChanged(state);
    changes.push_back(state);
  }
  void OnTouchStart(TouchRecord&) { ++touches; }

  static void RegisterType(engine::TypeBuilder<ProbeItem>& t) {
    // Touches arrive as messages looked up by name; without this entry the counter would stay at
    // 0.
    t.Base<PuzzleItem>().Message("OnTouchStart", &ProbeItem::OnTouchStart);
  }
};

class PuzzleItemTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The probe exists only in this test, so its type has to be registered before a test builds
    // one or sends it a message.
    engine::TypeRegistry::Global().Register<ProbeItem>("ProbeItem");
  }

  // Defines, builds and starts a probe. The registry reads the definitions once: define the
  // later probes' names before the first.
  ProbeItem* Probe(const std::string& name, int default_state, Vector3 position = {0, 0, 5}) {
    // Only the first call defines a state and builds the scene. For later probes default_state is
    // ignored, and the value from their earlier Define counts.
    if (game_scene_ == nullptr) {
      Define(name, default_state);
      MakeGameScene();
    }
    ProbeItem* item = MakeItem<ProbeItem>(name, position);
    // Runs the item's Start, so tests get it with its starting state already applied.
    Step();
    return item;
  }

  bool ColliderOn(const PuzzleItem* item) const { return item->Collider()->Enabled(); }
};

TEST_F(PuzzleItemTest, DefinitionsGiveTheStartingStateAndCollider) {
  struct Case {
    const char* name;
    int state;
    bool collider;
  };
  const Case cases[] = {{"Disabled", 0, false}, {"Locked", 1, true}, {"Active", 2, true}};
  // All names are defined before the scene is made, because the registry would miss later ones.
  for (const Case& c : cases) Define(c.name, c.state);
  MakeGameScene();
  std::vector<ProbeItem*> items;
  for (const Case& c : cases) items.push_back(MakeItem<ProbeItem>(c.name));
  Step();
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(items[i]->GetState(), cases[i].state);
    EXPECT_EQ(items[i]->IsDisabled(), cases[i].state == 0);
    EXPECT_EQ(items[i]->IsActive(), cases[i].state == 2);
    // Only state 0 switches the collider off. A locked item keeps it, so it can still catch a
    // touch.
    EXPECT_EQ(ColliderOn(items[i]), cases[i].collider);
    EXPECT_TRUE(items[i]->changes.empty());  // Start applies the state without the hook
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PuzzleItemTest, SetStateActsOnlyOnChange) {
  struct Case {
    int from;
    int to;
    std::vector<int> changes;
    bool collider;
  };
  const Case cases[] = {
      {2, 2, {}, false},  // no change: the collider switched off by hand stays off
      {2, 0, {0}, false}, {0, 1, {1}, true}, {1, 2, {2}, true}, {2, 1, {1}, true},
  };
  // The names are built in a first pass, Item0 to Item4, and the counter then restarts so the
  // second pass finds the same names.
  int n = 0;
  for (const Case& c : cases) Define("Item" + std::to_string(n++), c.from);
  n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    // Items stand 3 units apart, at x 0, 3, 6 and so on, so that their colliders do not share a
    // place.
    ProbeItem* item = Probe("Item" + std::to_string(n), c.from, {n * 3.0f, 0, 5});
    ++n;
    // Starting each case with the collider off makes the result telling: 1 -> 2 ends with it on
    // only if SetState applied the change, while 2 -> 2 leaves it off.
    item->Collider()->SetEnabled(false);
    item->SetState(c.to);
    EXPECT_EQ(item->GetState(), c.to);
    EXPECT_EQ(item->changes, c.changes);
    EXPECT_EQ(ColliderOn(item), c.collider);
  }
}

TEST_F(PuzzleItemTest, SetStateSilentlyOnlyStores) {
  ProbeItem* item = Probe("Lever", 2);
  item->SetStateSilently(0);
  EXPECT_EQ(item->GetState(), 0);
  // The registry now says 0 but the collider still belongs to state 2. Callers of the silent form
  // must bring the item in line themselves.
  EXPECT_TRUE(ColliderOn(item));
  EXPECT_TRUE(item->changes.empty());
}

TEST_F(PuzzleItemTest, AKeyTheRegistryLacksReadsDisabledAndTheHookSeesWhatWasStored) {
  MakeGameScene();
  // A definition outside the registry's folder: the registry never heard of its key.
  PuzzleStateDefinition stray_definition;
  stray_definition.SetSceneName(kGameScene);
  stray_definition.SetObjectPath("/Stray");
  ProbeItem* item = MakeItem<ProbeItem>("Stray");
  // Replaces the definition before the first frame, so Start already looks up the unknown key.
  item->SetStateDefinition(&stray_definition);
  Step();
  EXPECT_EQ(item->GetState(), 0);
  EXPECT_FALSE(ColliderOn(item));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "holds no state for Stray"));

  item->SetState(2);
  EXPECT_EQ(item->changes, (std::vector<int>{0}));  // the state read back, not the one asked
  EXPECT_FALSE(ColliderOn(item));
  // Having no definition at all is a separate case with its own error, and it reads as 0 too.
  item->SetStateDefinition(nullptr);
  EXPECT_EQ(item->GetState(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Stray has no puzzle state definition"));
}

TEST_F(PuzzleItemTest, SolvingAndUnsolvingActOncePerChange) {
  ProbeItem* item = Probe("Box", 2);
  std::vector<std::string> events;
  item->OnSolved.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, item);
    events.push_back("solved");
  });
  item->OnUnSolved.Add(
      [&](engine::Object*, const engine::EventArgs&) { events.push_back("unsolved"); });
  // The six calls from here on alternate between real changes and repeats; only the three that
  // flip the flag appear in events.
  item->Unsolve();  // not solved: nothing
  item->ItemSolved();
  item->ItemSolved();
  EXPECT_TRUE(item->IsSolved());
  item->Unsolve();
  item->Unsolve();
  item->ItemSolved();
  EXPECT_EQ(events, (std::vector<std::string>{"solved", "unsolved", "solved"}));
  EXPECT_EQ(item->GetState(), 2);  // solving leaves the state alone

  // The silent forms raise nothing.
  item->ClearSolvedFlag();
  // Clearing and setting the flag directly changes IsSolved but leaves the event count at 3.
  EXPECT_FALSE(item->IsSolved());
  item->SetSolvedFlag();
  EXPECT_TRUE(item->IsSolved());
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(PuzzleItemTest, UnsolveHandlerUnsolvesFromAnotherItemsEvent) {
  // Must come before the first Probe call, which builds the scene and has the registry read the
  // definitions.
  Define("Reset", 2);
  ProbeItem* item = Probe("Box", 2);
  ProbeItem* reset = Probe("Reset", 2, {3, 0, 5});
  // The cast gives the subscriber the type that declares the handler, PuzzleItem rather than
  // ProbeItem.
  reset->OnSolved.Add(static_cast<PuzzleItem*>(item), &PuzzleItem::UnsolveHandler);
  int unsolved = 0;
  item->OnUnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++unsolved; });
  item->ItemSolved();
  reset->ItemSolved();
  EXPECT_FALSE(item->IsSolved());
  EXPECT_EQ(unsolved, 1);
}

TEST_F(PuzzleItemTest, DisableOnSolveRunsTheHandlersFirstAndPlaysTheSoundOnce) {
  ProbeItem* item = Probe("Chest", 2);
  AudioEventReference sound = MakeSound("Solved");
  item->SetSolvedSound(sound);
  item->SetDisableOnSolve(true);
  // Both starting values differ from what the handler should see, so a handler that is not called
  // fails the checks below.
  int state_in_handler = -1;
  bool collider_in_handler = false;
  item->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) {
    state_in_handler = item->GetState();
    collider_in_handler = ColliderOn(item);
  });
  item->ItemSolved();
  // Handlers still see the item as it was when solved; the switch to state 0 comes after them. A
  // handler may therefore rely on the state and the collider.
  EXPECT_EQ(state_in_handler, 2);
  EXPECT_TRUE(collider_in_handler);
  EXPECT_EQ(item->GetState(), 0);
  EXPECT_FALSE(ColliderOn(item));
  EXPECT_EQ(item->changes, (std::vector<int>{0}));
  EXPECT_EQ(Plays(sound), 1);
  EXPECT_EQ(Plays(sound, item->GetTransform()), 0);  // not attached to the item

  // The solved flag is already set, so the second call neither plays the sound nor changes the
  // state again.
  item->ItemSolved();
  EXPECT_EQ(Plays(sound), 1);
  EXPECT_EQ(item->changes.size(), 1u);
}

TEST_F(PuzzleItemTest, AnEmptySolvedSoundPlaysNothing) {
  ProbeItem* item = Probe("Chest", 2);
  AudioEventReference sound = MakeSound("Solved");
  item->SetSolvedSound(AudioEventReference(sound.bank_name, ""));
  item->ItemSolved();
  EXPECT_TRUE(audio_->OneShots().empty());
}

TEST_F(PuzzleItemTest, SolvedAtStartIsSolvedWithoutAnEvent) {
  Define("Gem", 2);
  MakeGameScene();
  ProbeItem* item = MakeItem<ProbeItem>("Gem");
  // Set before the first frame, because the flag is applied when the item starts. The handler
  // below is added that early too, so an event raised during the start would be counted.
  item->SetSolvedAtStart(true);
  int solved = 0;
  item->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solved; });
  Step();
  EXPECT_TRUE(item->IsSolved());
  EXPECT_EQ(solved, 0);
  // The item already counts as solved, so this is a repeat and raises nothing.
  item->ItemSolved();
  EXPECT_EQ(solved, 0);
}

TEST_F(PuzzleItemTest, LockedTouchReachesItsSubscribersOnly) {
  ProbeItem* item = Probe("Door", 1);
  EXPECT_FALSE(item->HasLockedTouchHandlers());
  item->RaiseLockedTouch();  // nobody listens: nothing happens
  int locked = 0;
  item->LockedTouch.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, item);
    ++locked;
  });
  // Gives callers a way to ask whether a locked touch would reach a subscriber before they raise
  // it.
  EXPECT_TRUE(item->HasLockedTouchHandlers());
  item->RaiseLockedTouch();
  EXPECT_EQ(locked, 1);
}

TEST_F(PuzzleItemTest, ViewDirectionDecidesWhetherATouchMayPick) {
  ProbeItem* item = Probe("Dial", 2);  // at (0, 0, 5)
  GameObject* eye = GameObject::CreateIn(game_scene_, "Eye");
  struct Case {
    Vector3 eye;
    Vector3 ray;
    float threshold;
    bool touchable;
  };
  // The value compared is the dot product of the unit ray direction and the unit vector from the
  // eye to the item. With the eye at the origin that vector is (0, 0, 1), so a ray along (1, 0, 1)
  // gives 1 / sqrt(2) = 0.707, and a ray pointing straight away gives -1.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, 1.0f, true},   // exactly at the threshold passes
      {{0, 0, 0}, {1, 0, 1}, 0.8f, false},  // 0.707 is below it
      {{0, 0, 0}, {1, 0, 1}, 0.7f, true},  {{0, 0, 0}, {0, 0, -1}, -1.0f, true},
      {{0, 0, 5}, {0, 0, 1}, 0.0f, true},  // the eye at the item: zero vector, dot 0
      {{0, 0, 5}, {0, 0, 1}, 0.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.eye << " " << c.ray << " " << c.threshold);
    eye->GetTransform()->SetPosition(c.eye);
    item->SetViewReference(eye->GetTransform());
    item->SetViewThreshold(c.threshold);
    // The ray starts at the origin in every case; only its direction and the eye's position vary.
    EXPECT_EQ(item->CanBeTouched(engine::Ray({0, 0, 0}, c.ray), 0), c.touchable);
  }
  item->SetViewReference(nullptr);  // no reference: no test at all
  // No dot product of unit vectors reaches 2, so a pass here proves that the comparison was
  // skipped.
  item->SetViewThreshold(2.0f);
  EXPECT_TRUE(item->CanBeTouched(engine::Ray({0, 0, 0}, {0, 1, 0}), 0));
}

TEST_F(PuzzleItemTest, EyepieceModeDecidesWhetherATouchMayPick) {
  ProbeItem* item = Probe("Glyph", 2);
  engine::Ray ray({0, 0, 0}, {0, 0, 1});
  // kNone means that no goggles controller exists, which is different from one that is switched
  // off.
  enum Eyepiece { kNone, kOff, kOn };
  struct Case {
    int mode;
    Eyepiece eyepiece;
    bool touchable;
  };
  // Mode 1 asks for the eyepiece on, mode 2 for it off, and mode 0 does not care. A missing
  // controller counts as off, so it fails mode 1 and passes mode 2.
  const Case cases[] = {
      {0, kOn, true},    {0, kOff, true},  {1, kOn, true},  {1, kOff, false},
      {1, kNone, false}, {2, kOn, false},  {2, kOff, true}, {2, kNone, true},
      {7, kOn, true},    {-1, kOff, true},  // unknown modes behave as 0
  };
  GogglesController* goggles = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " eyepiece " << c.eyepiece);
    if (c.eyepiece == kNone && goggles != nullptr) {
      // Destroyed at once rather than at the end of a frame, since no frame runs before the check
      // below. The pointer is cleared so that a later case builds a new controller.
      engine::DestroyImmediate(goggles->GetGameObject());
      goggles = nullptr;
    } else if (c.eyepiece != kNone && goggles == nullptr) {
      goggles = GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    }
    if (goggles != nullptr) {
      // The controller is shared between cases, so its state is set again each time instead of
      // being carried over from the row before.
      if (c.eyepiece == kOn) goggles->Activate(false);
      if (c.eyepiece == kOff) goggles->Deactivate(false);
    }
    item->SetEyepieceMode(c.mode);
    EXPECT_EQ(item->CanBeTouched(ray, 0), c.touchable);
  }
}

TEST_F(PuzzleItemTest, ANonFiniteViewThresholdKeepsThePreviousOneAndIsLoggedOnce) {
  ProbeItem* item = Probe("Dial", 2);
  item->SetViewThreshold(0.5f);
  item->SetViewThreshold(std::numeric_limits<float>::quiet_NaN());
  item->SetViewThreshold(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(item->ViewThreshold(), 0.5f);
  // Two values were refused, NaN and infinity, but the item reports the problem once.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "non-finite view threshold"));
}

TEST_F(PuzzleItemTest, ADisabledItemLetsTheTouchThroughToTheItemBehindIt) {
  Define("Back", 2);
  // Both probes stand at x 0 and y 0, the front one at z 5 and the back one at z 9, so one touch
  // lines up with both.
  ProbeItem* front = Probe("Front", 2, {0, 0, 5});
  ProbeItem* back = Probe("Back", 2, {0, 0, 9});
  Tap({0, 0, 5});
  EXPECT_EQ(front->touches, 1);
  EXPECT_EQ(back->touches, 0);
  front->SetState(0);
  Tap({0, 0, 5});
  EXPECT_EQ(front->touches, 1);
  // With its collider off the front item no longer stops the pick, and the same tap lands on the
  // one behind.
  EXPECT_EQ(back->touches, 1);
  front->SetState(1);  // locked: the collider is back and catches the touch
  Tap({0, 0, 5});
  EXPECT_EQ(front->touches, 2);
}

// A hint keyed like the item's object, and a link to it on the item.
class PuzzleItemHintTest : public PuzzleItemTest {
 protected:
  ProbeItem* ItemWithHint(const std::string& name, int default_state) {
    Define(name, default_state);
    MakeGameScene();
    hints_ = GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    // Scene name and object path together form the key. They match the item's own object, which is
    // how a call that passes the item finds this hint.
    hint_.SetSceneName(kGameScene);
    hint_.SetObjectPath("/" + name);
    // The hint and the link are both in place before the first frame, so the item's starting state
    // can reach the manager.
    hints_->AddHint(hint_.Key());
    ProbeItem* item = MakeItem<ProbeItem>(name);
    item->GetGameObject()->AddComponent<HintLink>()->SetHint(&hint_);
    Step();
    return item;
  }

  CrossSceneReference hint_;
  HintManager* hints_ = nullptr;
};

TEST_F(PuzzleItemHintTest, TheHintIsOfferedOnlyWhileTheItemIsActive) {
  ProbeItem* item = ItemWithHint("Safe", 2);
  const std::string key = hint_.Key();
  EXPECT_TRUE(hints_->IsPuzzleActiveByKey(key));
  EXPECT_TRUE(hints_->IsCandidate(key));
  item->SetState(1);
  // A candidate needs two things at once: its puzzle active and its hint available. Here only the
  // first one is lost.
  EXPECT_FALSE(hints_->IsPuzzleActiveByKey(key));
  EXPECT_FALSE(hints_->IsCandidate(key));
  item->SetState(2);
  EXPECT_TRUE(hints_->IsCandidate(key));
  hints_->SetHintAvailable(item, false);  // keyed by the item's own object
  EXPECT_FALSE(hints_->IsHintAvailable(item));
  EXPECT_FALSE(hints_->IsCandidate(key));
  item->SetState(0);
  hints_->SetHintAvailable(item, true);
  // The reverse of the step before: the hint is available again, but the item is disabled, so it
  // is still not offered.
  EXPECT_FALSE(hints_->IsCandidate(key));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PuzzleItemHintTest, AnItemStartingLockedLeavesItsHintOut) {
  ProbeItem* item = ItemWithHint("Safe", 1);
  // The manager learns of the locked state from the item's start, without any SetState call.
  EXPECT_FALSE(hints_->IsPuzzleActiveByKey(hint_.Key()));
  item->SetState(2);
  EXPECT_TRUE(hints_->IsCandidate(hint_.Key()));
}

TEST_F(PuzzleItemHintTest, UnknownHintKeys) {
  ItemWithHint("Safe", 2);
  hints_->SetPuzzleActiveInScene("Elsewhere", "Nothing", true);  // silently ignored
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
  EXPECT_FALSE(hints_->IsHintAvailableByKey("Elsewhere::Nothing"));
  hints_->SetHintAvailableInScene("Elsewhere", "Nothing", true);
  // One error comes from the query and one from the setter. The earlier SetPuzzleActiveInScene
  // call added none.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  // The one candidate is Safe; setting an unknown key did not add an entry.
  EXPECT_TRUE(hints_->Candidates().size() == 1);
}

// Capture and restore through the save system.
class PuzzleItemSaveTest : public PuzzleItemTest {
 protected:
  // Removes each record saved under the object name, which gives a save that knows nothing of that
  // object.
  static void Drop(SceneSaveState& saved, const std::string& object_name) {
    std::erase_if(saved.states, [&](const std::unique_ptr<SavedState>& s) {
      return s->object_name == object_name;
    });
  }
};

TEST_F(PuzzleItemSaveTest, TheSolvedAndEnabledFlagsRoundTrip) {
  ProbeItem* item = Probe("Clock", 2);
  item->ItemSolved();
  item->SetEnabled(false);
  std::unique_ptr<SceneSaveState> saved = CaptureGameScene();
  // Both flags are turned to the opposite of what was saved, so the checks pass only if the
  // restore writes them back.
  item->ClearSolvedFlag();
  item->SetEnabled(true);
  int solved_events = 0;
  item->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solved_events; });
  RestoreGameScene(*saved);
  EXPECT_TRUE(item->IsSolved());
  EXPECT_FALSE(item->Enabled());
  EXPECT_TRUE(item->IsRestored());
  // The flag comes back silently; otherwise whatever listens for a solve would run again on each
  // load.
  EXPECT_EQ(solved_events, 0);
}

TEST_F(PuzzleItemSaveTest, ARestoredGameRefreshesOnlyRestoredItemsAwayFromTheirDefault) {
  for (const char* name : {"AtDefault", "Changed", "NotRestored"}) Define(name, 2);
  MakeGameScene();
  MakeItem<ProbeItem>("AtDefault");
  ProbeItem* changed = MakeItem<ProbeItem>("Changed", {3, 0, 5});
  ProbeItem* not_restored = MakeItem<ProbeItem>("NotRestored", {6, 0, 5});
  Step();
  changed->SetState(0);
  not_restored->SetState(0);
  std::unique_ptr<SceneSaveState> saved = CaptureGameScene();
  // Only the item's own record goes. The registry's record stays in the save and still holds 0 for
  // this item.
  Drop(*saved, "NotRestored");

  // The game restarts: the same scene, fresh, at its defaults.
  Restart();
  MakeGameScene();
  std::vector<ProbeItem*> items = {MakeItem<ProbeItem>("AtDefault"),
                                   MakeItem<ProbeItem>("Changed", {3, 0, 5}),
                                   MakeItem<ProbeItem>("NotRestored", {6, 0, 5})};
  Step();
  // A fresh game leaves the registry not ready; restoring its record makes it ready, and the
  // restored items then refresh.
  EXPECT_FALSE(registry_->IsReady());
  RestoreGameScene(*saved);
  EXPECT_TRUE(registry_->IsReady());
  // Restored as well, but its state equals the default of 2, so Start had already applied it and
  // there is nothing to refresh.
  EXPECT_TRUE(items[0]->changes.empty());
  EXPECT_EQ(items[1]->changes, (std::vector<int>{0}));
  EXPECT_FALSE(ColliderOn(items[1]));
  // Not restored: the registry holds 0 but the item was never told.
  EXPECT_EQ(items[2]->GetState(), 0);
  EXPECT_TRUE(items[2]->changes.empty());
  EXPECT_TRUE(ColliderOn(items[2]));
}

TEST_F(PuzzleItemSaveTest, AnItemRestoredOnceTheRegistryIsReadyRefreshesAtOnce) {
  ProbeItem* item = Probe("Vault", 1);
  item->SetState(2);
  std::unique_ptr<SceneSaveState> saved = CaptureGameScene();
  // Without the registry's record the restore leaves its states alone, so Vault keeps the 2 set
  // above, away from its default of 1.
  Drop(*saved, "PuzzleStates");  // the item's record only
  // The registry is ready before the item is restored, so the item cannot wait for that moment and
  // has to refresh during the restore itself.
  registry_->SetReady();
  // Forgets the 2 recorded by the SetState call above, so the one expected below can only come
  // from the restore.
  item->changes.clear();
  RestoreGameScene(*saved);
  EXPECT_EQ(item->changes, (std::vector<int>{2}));
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

// Settings that can never work are found when the item wakes from its scene file: an error
// names the object and the field, and the item stays inert instead of waiting to be solved.
class ConfigurationCheckTest : public testing::PuzzleTest {
 protected:
  // Takes just the object list and wraps it into a complete scene text, so a case spells out one
  // object and its fields.
  engine::Scene* Load(const std::string& name, const std::string& objects) {
    std::string text = engine::Str(R"({"objects": [)", objects, "]}");
    return LoadSceneText(name, text);
  }
};

TEST_F(ConfigurationCheckTest, ImpossibleSettingsAreReportedAndTheItemStaysInert) {
  struct Case {
    const char* object;
    const char* logged;
    bool inert;
  };
  // Segments and notches count from 0: with 4 segments 3 is the last valid solution, and with 6
  // segments 6 is already one too many. The slider is refused for its count alone, 2147483647, the
  // largest 32-bit int, while 10000 notches solved at 9999 pass.
  const Case cases[] = {
      {R"({"name": "Dial", "components": [{"type": "PuzzleItemRotateSegments",
           "fields": {"SegmentCount": 4, "SolutionSegment": 99}}]})",
       "Configuration error in /Dial#PuzzleItemRotateSegments, field SolutionSegment: segment 99 "
       "of 4",
       true},
      {R"({"name": "Ring", "components": [{"type": "PuzzleItemRotateSegmentsWithLimits",
           "fields": {"SegmentCount": 6, "SolutionSegment": 6}}]})",
       "/Ring#PuzzleItemRotateSegmentsWithLimits, field SolutionSegment", true},
      {R"({"name": "Slider", "components": [{"type": "PuzzleItemNotchedSlider",
           "fields": {"NotchCount": 2147483647}}]})",
       "Configuration error in /Slider#PuzzleItemNotchedSlider, field NotchCount: 2147483647 "
       "notches",
       true},
      // Sound settings next to them stay quiet.
      {R"({"name": "Fine", "components": [{"type": "PuzzleItemRotateSegments",
           "fields": {"SegmentCount": 4, "SolutionSegment": 3}}]})",
       nullptr, false},
      {R"({"name": "Notched", "components": [{"type": "PuzzleItemNotchedSlider",
           "fields": {"NotchCount": 10000, "SolvedNotch": 9999}}]})",
       nullptr, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Cleared before the load, since the check runs as the item wakes and its error may be logged
    // before Step.
    Logged().Clear();
    // Each case gets its own scene name, Config0, Config1 and so on, so the loads do not share
    // one.
    engine::Scene* scene = Load(engine::Str("Config", n++), c.object);
    ASSERT_NE(scene, nullptr);
    Step();
    // Looked up by the base type, so one line serves all the item classes in the table.
    auto* item = scene->GetRootGameObjects().front()->GetComponent<PuzzleItem>();
    ASSERT_NE(item, nullptr);
    if (c.logged != nullptr) {
      EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.logged)) << Logged().Dump();
    } else {
      EXPECT_FALSE(Logged().Contains(LogLevel::kError, "Configuration error")) << Logged().Dump();
    }
    EXPECT_EQ(item->IsMisconfigured(), c.inert);
    if (c.inert) {
      // Being inert shows as a disabled component, in addition to the flag checked above.
      EXPECT_FALSE(item->Enabled());
    }
  }
}

}  // namespace
}  // namespace cindral
