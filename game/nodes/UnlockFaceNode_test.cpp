// The Unlock Face node as a level graph feeds it: every live target with a face is unlocked
// (its hint's puzzle flag set again), everything else in the list is passed over, and Out
// always continues the chain.
#include "game/nodes/UnlockFaceNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/CameraTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"

namespace cindral {
namespace {

using engine::GameObject;

// Three unlocks: of nothing; of a destroyed object, an object without a face, a missing one and
// a face; of the same face twice.
class UnlockGraph : public engine::ScriptGraph {
 public:
  UnlockGraph() {
    Bind("O001", "Gone");
    Bind("O002", "Plain");
    Bind("O003", "Missing");
    Bind("O004", "Left");
    Bind("O005", "Right");
    Bind("O006", "Right");
    Node<UnlockFaceNode>("N001");
    Node<engine::LogNode>("N002").Set("Prefix", "after none");
    Node<UnlockFaceNode>("N003");
    Node<engine::LogNode>("N004").Set("Prefix", "after mixed");
    Node<UnlockFaceNode>("N005");
    Node<engine::LogNode>("N006").Set("Prefix", "after twice");
    ExternalInput("X001", "None");
    ExternalInput("X002", "Mixed");
    ExternalInput("X003", "Twice");
    Link("X001", "N001.In");
    Link("N001.Out", "N002.In");
    Link("X002", "N003.In");
    for (const char* target : {"O001", "O002", "O003", "O004"}) Link(target, "N003.Target");
    Link("N003.Out", "N004.In");
    Link("X003", "N005.In");
    Link("O005", "N005.Target");
    Link("O006", "N005.Target");
    Link("N005.Out", "N006.In");
  }
};

class UnlockGraphComponent : public engine::GraphComponent {
 public:
  UnlockGraphComponent() : engine::GraphComponent(std::make_unique<UnlockGraph>()) {}
  UnlockGraph& Graph() { return *LogicAs<UnlockGraph>(); }
  static void RegisterType(engine::TypeBuilder<UnlockGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class UnlockFaceNodeTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::TypeRegistry::Global().Register<UnlockGraphComponent>("UnlockGraphComponent");
    hints_ = GameObject::CreateIn(scene_, "Hints")->AddComponent<HintManager>();
    left_ = MakeFace("Left", {-3, 0, 0}, {0, 0, -4}, nullptr, /*locked=*/true);
    right_ = MakeFace("Right", {3, 0, 0}, {0, 0, -4}, nullptr, /*locked=*/true);
    for (Face* face : {left_, right_}) {
      auto& hint = hint_refs_.emplace_back(std::make_unique<CrossSceneReference>());
      hint->SetSceneName("Game");
      hint->SetObjectPath("/" + face->GetGameObject()->Name());
      face->GetGameObject()->AddComponent<HintLink>()->SetHint(hint.get());
      hints_->AddHint(hint->Key());
    }
    gone_ = GameObject::CreateIn(scene_, "Gone");
    gone_->AddComponent<Face>()->Lock();
    GameObject::CreateIn(scene_, "Plain");
    component_ = GameObject::CreateIn(scene_, "Graph")->AddComponent<UnlockGraphComponent>();
    Step();
    // Found at the start, destroyed before the unlock runs.
    engine::DestroyImmediate(gone_);
    gone_ = nullptr;
  }

  bool PuzzleActive(Face* face) const {
    return hints_->IsPuzzleActive(face->GetComponent<HintLink>());
  }
  int Lines(const std::string& text) {
    int n = 0;
    for (const std::string& line : Logged().Messages(engine::LogLevel::kInfo))
      n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::unique_ptr<CrossSceneReference>> hint_refs_;
  HintManager* hints_ = nullptr;
  Face* left_ = nullptr;
  Face* right_ = nullptr;
  GameObject* gone_ = nullptr;
  UnlockGraphComponent* component_ = nullptr;
};

TEST_F(UnlockFaceNodeTest, TheTargetsListDecidesWhatIsUnlocked) {
  struct Case {
    const char* input;
    const char* after;
    bool left_unlocked;
    bool right_unlocked;
  };
  const Case cases[] = {
      {"None", "after none", false, false},
      {"Mixed", "after mixed", true, false},
      {"Twice", "after twice", true, true},
  };
  ASSERT_FALSE(PuzzleActive(left_));
  for (const Case& c : cases) {
    ASSERT_TRUE(component_->Graph().RunExternalInput(c.input)) << c.input;
    EXPECT_EQ(Lines(c.after), 1) << c.input << ": Out always continues";
    EXPECT_EQ(!left_->IsLocked(), c.left_unlocked) << c.input;
    EXPECT_EQ(!right_->IsLocked(), c.right_unlocked) << c.input;
    EXPECT_EQ(PuzzleActive(left_), c.left_unlocked) << c.input << ": the hint follows";
    EXPECT_EQ(PuzzleActive(right_), c.right_unlocked) << c.input;
  }
  // The object the scene lacks was told at the start, the one without a face at each unlock;
  // nothing else.
  std::vector<std::string> errors = Logged().Messages(engine::LogLevel::kError);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "finds no object 'Missing'"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "holds 'Plain', which has no Face"));
  for (const std::string& line : errors)
    EXPECT_TRUE(line.find("'Missing'") != std::string::npos ||
                line.find("'Plain', which has no Face") != std::string::npos)
        << line;
}

TEST_F(UnlockFaceNodeTest, UnlockingAnUnlockedFaceAgainSetsItsHintAgain) {
  ASSERT_TRUE(component_->Graph().RunExternalInput("Twice"));
  // Something else clears the hint's flag meanwhile; the next unlock sets it once more.
  hints_->SetPuzzleActive(right_->GetComponent<HintLink>(), false);
  ASSERT_TRUE(component_->Graph().RunExternalInput("Twice"));
  EXPECT_FALSE(right_->IsLocked());
  EXPECT_TRUE(PuzzleActive(right_));
  EXPECT_EQ(Lines("after twice"), 2);
}

}  // namespace
}  // namespace cindral
