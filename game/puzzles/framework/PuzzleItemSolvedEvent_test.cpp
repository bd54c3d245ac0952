// The event component that relays a puzzle item's solved events to graphs, and the relay item.
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/vscript/BoundObject.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class PuzzleItemSolvedEventTest : public testing::PuzzleTest {
 protected:
  void Build(bool keep_solved = false) {
    Define("Relay", 2);
    MakeGameScene();
    relay_ = MakeItem<PuzzleItemSolveRelay>("Relay");
    relay_->SetKeepSolved(keep_solved);
    // Goes on the relay's own object, because Start looks for the puzzle item there.
    events_ = relay_->GetGameObject()->AddComponent<PuzzleItemSolvedEvent>();
    // The listeners are in place before the Step that runs Start, so nothing it relays can be
    // missed.
    Listen();
    Step();
  }

  void Listen() {
    // Checks the sender on each event, so every test that uses Listen also proves that the item
    // itself is not passed through.
    events_->OnSolved.Add([this](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, events_);  // the component, not the item
      heard_.push_back("On Solved");
    });
    events_->OnUnsolved.Add([this](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, events_);
      heard_.push_back("On Unsolved");
    });
  }

  // Returns what was heard and clears it for a later check.
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

  PuzzleItemSolveRelay* relay_ = nullptr;
  PuzzleItemSolvedEvent* events_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(PuzzleItemSolvedEventTest, RelaysEachChangeOnceInOrder) {
  Build();
  relay_->SolveIfUnsolved();
  relay_->ItemSolved();  // already solved: the item raises nothing, so neither does this
  relay_->SolveIfUnsolved();
  relay_->UnsolveIfAllowed();
  relay_->SolveIfUnsolved();
  // Five calls make three changes: the direct ItemSolved and the second SolveIfUnsolved find the
  // item solved already and add nothing.
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"On Solved", "On Unsolved", "On Solved"}));
}

TEST_F(PuzzleItemSolvedEventTest, KeepSolvedRefusesTheUnsolve) {
  Build(/*keep_solved=*/true);
  relay_->SolveIfUnsolved();
  // Refused, so it leaves no entry; the one "On Unsolved" expected below comes from the base call.
  relay_->UnsolveIfAllowed();
  EXPECT_TRUE(relay_->IsSolved());
  relay_->Unsolve();  // the base operation still works
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"On Solved", "On Unsolved"}));
}

TEST_F(PuzzleItemSolvedEventTest, ASolveBeforeItsStartIsNotRelayed) {
  Define("Relay", 2);
  MakeGameScene();
  relay_ = MakeItem<PuzzleItemSolveRelay>("Relay");
  events_ = relay_->GetGameObject()->AddComponent<PuzzleItemSolvedEvent>();
  Listen();  // graph handlers added before its start stay and hear later changes
  // The item raises its event here, before the component's Start has subscribed in the Step below,
  // so the solve is lost and the later unsolve is the first thing heard.
  relay_->ItemSolved();
  Step();
  relay_->Unsolve();
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"On Unsolved"}));
}

TEST_F(PuzzleItemSolvedEventTest, WithoutAPuzzleItemItStaysSilent) {
  MakeGameScene();
  // The object gets no puzzle item, so Start finds none and returns without subscribing or logging
  // an error.
  auto* lonely =
      engine::GameObject::CreateIn(game_scene_, "Lonely")->AddComponent<PuzzleItemSolvedEvent>();
  Step();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0);
  EXPECT_FALSE(lonely->OnSolved.HasHandlers());
}

// A level graph that hears the button on the object "Button" through its event component.
class ButtonGraph : public engine::ScriptGraph {
 public:
  // The graph names its target by object name and the component type whose event it wants; it
  // holds no pointer to the button.
  ButtonGraph() {
    Bind(button_.On(&PuzzleItemSolvedEvent::OnSolved, this, &ButtonGraph::OnButtonSolved));
  }
  std::vector<std::string> heard;

 private:
  void OnButtonSolved(engine::Object* sender, const engine::EventArgs&) {
    // Keeps the sender's type name, which tells the event component apart from the button item.
    heard.push_back(sender->TypeName());
  }
  engine::BoundObject<> button_{"Button"};
};

class ButtonGraphComponent : public engine::GraphComponent {
 public:
  // Each component creates and owns a graph of its own, so the heard list is not shared between
  // components.
  ButtonGraphComponent() : GraphComponent(std::make_unique<ButtonGraph>()) {}
  ButtonGraph& Graph() { return *LogicAs<ButtonGraph>(); }
};

TEST_F(PuzzleItemSolvedEventTest, ALevelGraphHearsAButtonSolvedByATouch) {
  // The component type exists only in this test, so it is registered here before an object gets
  // one.
  engine::TypeRegistry::Global().Register<ButtonGraphComponent>("TestButtonGraphComponent");
  // Cleared here and again at the end, so that cached script data does not carry over between this
  // test and others.
  engine::ScriptMaster::ClearCache();
  Define("Button", 2);
  MakeGameScene();
  // The test adds just the button and no PuzzleItemSolvedEvent. The sender expected below is one
  // all the same, so the graph's binding has to bring it about.
  MakeItem<PuzzleItemButton>("Button");
  auto* graph =
      engine::GameObject::CreateIn(game_scene_, "Graph")->AddComponent<ButtonGraphComponent>();
  // Lets the button and the graph start and connect before the tap.
  Step();
  Tap({0, 0, 5});
  // One entry means that the tap was heard exactly once, through the event component.
  EXPECT_EQ(graph->Graph().heard, (std::vector<std::string>{"PuzzleItemSolvedEvent"}));
  engine::ScriptMaster::ClearCache();
}

}  // namespace
}  // namespace cindral
