// The hint manager's flags and candidate list.
#include "game/playeraids/HintManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/platform/TelemetryReporter.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/HudFlasher.h"
#include "game/playeraids/HudRoot.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"
#include "game/scenefx/levelprops/HintDefinition.h"

namespace cindral {
namespace {

using engine::LogLevel;

class HintManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    hints_ = engine::GameObject::Create("Hints")->AddComponent<HintManager>();
  }
  HintManager* hints_ = nullptr;
};

TEST_F(HintManagerTest, AHintIsACandidateWhileAvailableAndItsPuzzleActive) {
  struct Case {
    bool available;
    bool puzzle_active;
    bool candidate;
  };
  const Case cases[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.available << c.puzzle_active);
    std::string object = "Object" + std::to_string(n++);
    std::string key = CrossSceneReference::MakeKey("Game", object);
    hints_->AddHint(key);
    hints_->SetPuzzleActiveInScene("Game", object, c.puzzle_active);
    hints_->SetHintAvailableInScene("Game", object, c.available);
    EXPECT_EQ(hints_->IsCandidate(key), c.candidate);
  }
  // Candidates in the order they became candidates; each once.
  hints_->SetPuzzleActiveInScene("Game", "Object2", true);
  hints_->SetHintAvailableInScene("Game", "Object2", true);
  hints_->SetHintAvailableInScene("Game", "Object2", true);
  EXPECT_EQ(hints_->Candidates(), (std::vector<std::string>{"Game::Object0", "Game::Object2"}));
}

TEST_F(HintManagerTest, ALinkAddressesItsHintAndAnObjectItsOwnKey) {
  CrossSceneReference hint;
  hint.SetSceneName("Garden");
  hint.SetObjectPath("/Fountain/Bowl");
  hints_->AddHint(hint.Key());
  engine::GameObject* bowl = engine::GameObject::Create("Bowl");
  auto* link = bowl->AddComponent<HintLink>();
  link->SetHint(&hint);
  hints_->SetPuzzleActive(link, true);
  EXPECT_TRUE(hints_->IsPuzzleActiveByKey("Garden::Bowl"));
  // Availability is keyed by the object's own scene: Game::Bowl is not registered.
  EXPECT_FALSE(hints_->IsHintAvailable(link));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Game::Bowl"));

  link->SetHint(nullptr);
  hints_->SetPuzzleActive(link, false);  // no key: ignored silently
  hints_->SetPuzzleActive(nullptr, false);
  EXPECT_TRUE(hints_->IsPuzzleActiveByKey("Garden::Bowl"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "missing hint link"));
}


// Stages, the HUD button and saving, with a HUD, a text panel and a save registration.
class HintStagesTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    testing::UseStringTable(Localization::kDefaultLanguage,
                            {{"LAMP_H1", "Look up"}, {"LAMP_H2", "Pull the cord"},
                             {"LAMP_H3", "Pull it twice"}, {"DOOR_H1", "Knock"}});
    scene_ = MakeSaveScene("Game", true);
    engine::GameObject* hud_object = engine::GameObject::CreateIn(scene_, "Hud");
    button_ = engine::GameObject::Create("HintButton", hud_object->GetTransform());
    hud_ = hud_object->AddComponent<HudRoot>();
    hud_->SetHintButton(button_);
    text_ = engine::GameObject::CreateIn(scene_, "HintText")->AddComponent<HintTextManager>();
    hints_ = engine::GameObject::CreateIn(scene_, "Hints")->AddComponent<HintManager>();
    Step();
  }

  // A candidate hint of the game scene under the object name.
  std::string Candidate(const std::string& object, const std::string& set, int priority,
                        float delay) {
    HintDefinition definition;
    definition.SetSceneName("Game");
    definition.SetObjectPath("/" + object);
    definition.SetHintSets({set});
    definition.SetPriority(priority);
    definition.SetDelay(delay);
    hints_->AddDefinition(definition);
    hints_->SetPuzzleActiveByKey(definition.Key(), true);
    return definition.Key();
  }

  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Scene* scene_ = nullptr;
  engine::GameObject* button_ = nullptr;
  HudRoot* hud_ = nullptr;
  HintTextManager* text_ = nullptr;
  HintManager* hints_ = nullptr;
};

TEST_F(HintStagesTest, TheHighestPriorityWinsTheLaterOnTiesAndTheDelayStartsTheCountdown) {
  struct Case {
    std::vector<int> priorities;
    float delay;
    int chosen;
    float countdown;
  };
  const Case cases[] = {
      {{5, 5, 3}, 12.5f, 1, 12.5f},
      {{3, 5}, 0.0f, 1, 60.0f},
      {{7, 2, 2}, 0.0f, 0, 60.0f},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    std::vector<std::string> keys;
    for (int priority : c.priorities) {
      keys.push_back(Candidate("Object" + std::to_string(n++), "LAMP", priority, c.delay));
    }
    ASSERT_NE(hints_->CurrentHint(), nullptr);
    EXPECT_EQ(hints_->CurrentHint()->key, keys[c.chosen]);
    EXPECT_EQ(hints_->CurrentHint()->stage_count, 3);
    EXPECT_EQ(hints_->Stage(), -1);
    EXPECT_FLOAT_EQ(hints_->Countdown(), c.countdown);
    for (const std::string& key : keys) hints_->SetHintAvailableByKey(key, false);
    EXPECT_EQ(hints_->CurrentHint(), nullptr);
  }
}

TEST_F(HintStagesTest, AReadyStageIsOfferedOpenedAndFollowedByTheNext) {
  std::vector<HintShownEventArgs> shown;
  hints_->HintShown.Add([&](engine::Object*, const HintShownEventArgs& e) { shown.push_back(e); });
  std::string lamp = Candidate("Lamp", "LAMP", 0, 2.0f);
  EXPECT_FALSE(button_->ActiveSelf());
  StepSeconds(2.1f);
  EXPECT_EQ(hints_->Stage(), 0);
  EXPECT_FLOAT_EQ(hints_->Countdown(), -1.0f);  // stopped until viewed
  EXPECT_TRUE(button_->ActiveSelf());

  auto* telemetry =
      engine::GameObject::CreateIn(scene_, "Telemetry")->AddComponent<TelemetryReporter>();
  hints_->ShowHint();
  EXPECT_EQ(telemetry->HighestHintLevel(), 1);  // the opened stage, counted from 1
  EXPECT_TRUE(hints_->IsTextOpen());
  EXPECT_EQ(text_->Text(), "LAMP_H1");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].level, 1);
  EXPECT_EQ(shown[0].stage_count, 3);
  EXPECT_FLOAT_EQ(hints_->Countdown(), 30.0f);

  // The text closes by itself; the next stage is offered on the button 30 s after viewing.
  StepSeconds(15.0f);
  EXPECT_FALSE(hints_->IsTextOpen());
  EXPECT_EQ(hints_->Stage(), 0);
  StepSeconds(15.5f);
  EXPECT_EQ(hints_->Stage(), 1);

  // A stage that becomes ready while the text is open arrives as an event instead.
  std::vector<int> ready;
  hints_->StageReady.Add([&](engine::Object*, const HintStageEventArgs& e) {
    ready.push_back(e.stage);
  });
  hints_->ShowHint();
  hints_->SetCountdown(0.5f);
  StepSeconds(0.6f);
  EXPECT_EQ(ready, (std::vector<int>{2}));

  // Making the current hint unavailable chooses anew: no hint, no button.
  hints_->SetHintAvailableByKey(lamp, false);
  EXPECT_EQ(hints_->CurrentHint(), nullptr);
  EXPECT_EQ(hints_->Stage(), -1);
  EXPECT_FALSE(button_->ActiveSelf());
}

TEST_F(HintStagesTest, ASavedGameRestoresTheHintsWithACountdownOfAtLeastTwentySeconds) {
  struct Case {
    float countdown;
    int stage;
    float loaded_countdown;
    int loaded_stage;
  };
  const Case cases[] = {
      {45.0f, -1, 45.0f, -1},
      {3.0f, 0, 20.0f, 0},
      {-1.0f, 1, 20.0f, 1},
      // A stage past the last is the last stage, not one beyond it.
      {-1.0f, 7, 20.0f, 2},
  };
  std::string lamp = Candidate("Lamp", "LAMP", 1, 0.0f);
  std::string door = Candidate("Door", "DOOR", 0, 0.0f);
  hints_->SetHintSetByKey(door, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countdown);
    hints_->SetCountdown(c.countdown);
    manager_->FlushPending();
    std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
    for (auto& state : saved->states) {
      if (auto* record = dynamic_cast<HintManagerSavedState*>(state.get())) record->stage = c.stage;
    }
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
    ASSERT_NE(read, nullptr) << error;
    hints_->SetPuzzleActiveByKey(lamp, false);
    hints_->SetHintAvailableByKey(door, false);
    RegistrationOf(scene_)->ApplySceneState(*read);
    EXPECT_EQ(hints_->Candidates(), (std::vector<std::string>{lamp, door}));
    ASSERT_NE(hints_->CurrentHint(), nullptr);
    EXPECT_EQ(hints_->CurrentHint()->key, lamp);
    EXPECT_TRUE(hints_->IsHintAvailableByKey(door));
    EXPECT_FLOAT_EQ(hints_->Countdown(), c.loaded_countdown);
    EXPECT_EQ(hints_->Stage(), c.loaded_stage);
  }
}

// A loaded game offers a stage that was ready when it was saved on the button, with its
// indicator on while it was not yet viewed; the last stage would otherwise never be offered.
TEST_F(HintStagesTest, ALoadedGameShowsTheButtonOfTheStageThatWasReady) {
  struct Case {
    const char* name;
    bool viewed;    // the stage was viewed before the save
    bool hints_on;  // the options' hints flag at the load
    bool shown;     // the button shows after the load
  };
  const Case cases[] = {
      {"ready", false, true, true},
      {"viewed", true, true, true},
      {"hints off", false, false, false},
  };
  engine::GameObject* flash = engine::GameObject::Create("Flash", button_->GetTransform());
  auto* flasher = flash->AddComponent<HudFlasher>();
  hud_->SetHintButtonFlashTarget(flash);
  StartSlots();
  MakeCurrentSlot("Slot");
  std::string door = Candidate("Door", "DOOR", 0, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slots_->MutableCurrentOptions()->SetHintsEnabled(true);
    hints_->SetHintSetByKey(door, 0);
    StepSeconds(1.1f);
    // DOOR's only stage is ready; nothing further will come to show the button again.
    ASSERT_EQ(hints_->Stage(), 0);
    ASSERT_TRUE(button_->ActiveSelf());
    if (c.viewed) {
      hints_->ShowHint();
      ASSERT_TRUE(StepUntil([this] { return !hints_->IsTextOpen(); }, 20 * 60));
    }
    manager_->FlushPending();
    std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
    ASSERT_NE(read, nullptr) << error;
    // The game scene as it wakes again: the button hidden.
    hud_->SetHintButtonFlashing(false);
    hud_->SetHintButtonVisible(false);
    slots_->MutableCurrentOptions()->SetHintsEnabled(c.hints_on);
    RegistrationOf(scene_)->ApplySceneState(*read);
    Step();
    EXPECT_EQ(hints_->Stage(), 0);
    EXPECT_EQ(button_->ActiveSelf(), c.shown);
    EXPECT_EQ(flasher->Enabled(), c.shown && !c.viewed);
    if (c.shown) {
      // Pressed, it shows the stage; the loaded countdown runs out with nothing to follow,
      // and the button stays.
      hints_->ShowHint();
      EXPECT_EQ(text_->Text(), "DOOR_H1");
      StepSeconds(25.0f);
      EXPECT_TRUE(button_->ActiveSelf());
      EXPECT_FALSE(hints_->IsTextOpen());
    }
  }
}

// A hint offered before the save and no longer a candidate keeps its stage count through the
// load, so the resumed game holds what the one that never stopped holds.
TEST_F(HintStagesTest, AHintOfferedBeforeTheSaveKeepsItsStageCountThroughTheLoad) {
  std::string lamp = Candidate("Lamp", "LAMP", 0, 0.0f);
  hints_->SetHintAvailableByKey(lamp, false);
  ASSERT_TRUE(hints_->Candidates().empty());
  ASSERT_EQ(hints_->FindHint(lamp)->stage_count, 3);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;
  hints_->SetHintSetByKey(lamp, 1);  // a set it lacks: no stages
  ASSERT_EQ(hints_->FindHint(lamp)->stage_count, 0);
  RegistrationOf(scene_)->ApplySceneState(*read);
  EXPECT_EQ(hints_->FindHint(lamp)->set_index, 0);
  EXPECT_EQ(hints_->FindHint(lamp)->stage_count, 3);
}

// A hint counts its stages when it becomes a candidate or changes its set; a load brings back
// the count the saved game held with its set, so a resumed game saves what the uninterrupted one
// does.
TEST_F(HintStagesTest, ALoadBringsBackTheStageCountWithTheSet) {
  HintDefinition definition;
  definition.SetSceneName("Game");
  definition.SetObjectPath("/Lamp");
  definition.SetHintSets({"LAMP", "DOOR"});
  hints_->AddDefinition(definition);
  const std::string lamp = definition.Key();
  hints_->SetPuzzleActiveByKey(lamp, true);
  hints_->SetPuzzleActiveByKey(lamp, false);
  ASSERT_EQ(hints_->FindHint(lamp)->stage_count, 3);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;
  hints_->SetHintSetByKey(lamp, 1);
  ASSERT_EQ(hints_->FindHint(lamp)->stage_count, 1);
  RegistrationOf(scene_)->ApplySceneState(*read);
  EXPECT_EQ(hints_->FindHint(lamp)->set_index, 0);
  EXPECT_EQ(hints_->FindHint(lamp)->stage_count, 3);
}

}  // namespace
}  // namespace cindral
