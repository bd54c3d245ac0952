/*
 * Checks that the preset fills a missing blackboard value, leaves an existing one alone and logs
 * an error when a name is missing. Each test starts from the fixture's game scene and blackboard,
 * stores what it needs, then calls Wake, which runs the preset in a separate scene. The results
 * are read from the blackboard and the captured log.
 */
#include "game/nodes/BlackboardBoolPreset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

class BlackboardBoolPresetTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    MakeSaveScene("Game", /*game_scene=*/true);
    // Fetched after the game scene is made; the assertion stops a test here if there is no
    // blackboard, before board_ is dereferenced.
    board_ = ObjectSyncBlackboard::Instance();
    ASSERT_NE(board_, nullptr);
    area_ = engine::SceneManager::CreateScene("Area");
    // Cleared last, so that messages logged during setup do not count in the tests' error totals.
    Logged().Clear();
  }

  // Configured before its object wakes, as the scene loader does with a frame's fields.
  void Wake(const std::string& object, const std::string& variable, bool value) {
    GameObject* holder = GameObject::CreateIn(area_, "Preset");
    // Inactive while the component is added, so that Awake waits for SetActive(true) and finds the
    // configured names.
    holder->SetActive(false);
    holder->AddComponent<BlackboardBoolPreset>()->Configure(object, variable, value);
    holder->SetActive(true);
  }

  ObjectSyncBlackboard* board_ = nullptr;
  engine::Scene* area_ = nullptr;
};

// The preset fills an empty place only: a value already there, whatever it is, stays.
TEST_F(BlackboardBoolPresetTest, ThePresetFillsOnlyAnEmptyPlace) {
  struct Case {
    const char* name;
    // Empty means nothing is stored beforehand, which differs from a stored false.
    std::optional<bool> stored;
    bool preset;
    bool expected;
  };
  const Case cases[] = {
      {"empty, preset true", std::nullopt, true, true},
      {"empty, preset false", std::nullopt, false, false},
      {"stored false, preset true", false, true, false},
      {"stored true, preset false", true, false, true},
  };
  int k = 0;
  for (const Case& c : cases) {
    // The cases share one blackboard, so each gets its own object name, Machine0 to Machine3;
    // otherwise the value from one case would already fill the place for the next.
    std::string object = "Machine" + std::to_string(k++);
    if (c.stored) board_->Set(object, "Ready", *c.stored);
    Wake(object, "Ready", c.preset);
    const engine::Variant* value = board_->FindValue(object, "Ready");
    ASSERT_NE(value, nullptr) << c.name;
    // The fallback is the opposite of the expected value, so a lookup that falls back fails the
    // test: when true is expected, the fallback is false.
    EXPECT_EQ(board_->GetValue(object, "Ready", !c.expected), c.expected) << c.name;
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// A value of another type under the names is not written over (nor complained of).
TEST_F(BlackboardBoolPresetTest, AValueOfAnotherTypeIsLeftAlone) {
  board_->Set("Machine", "Ready", 3);
  Wake("Machine", "Ready", true);
  // The fallback 0 differs from the stored 3, so reading 3 shows that the integer itself survived.
  EXPECT_EQ(board_->GetValue("Machine", "Ready", 0), 3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BlackboardBoolPresetTest, WithoutNamesNothingIsSetAndTheLogSaysSo) {
  Wake("", "Ready", true);
  Wake("Machine", "", true);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  EXPECT_EQ(board_->FindObject(""), nullptr);
  EXPECT_EQ(board_->FindValue("Machine", ""), nullptr);
}

}  // namespace
}  // namespace cindral
