// The hint manager's flags and candidate list.
#include "game/playeraids/HintManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"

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

}  // namespace
}  // namespace cindral
