#include "engine/vscript/InputEventsFilterNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/InputEvents.h"

namespace engine {
namespace {

class InputEventsFilterNodeTest : public testing::EngineTest {};

TEST_F(InputEventsFilterNodeTest, ReadsTheKeyStatesOfTheFrameThatInputEventsReports) {
  MakeScene();
  TypeRegistry::Global().Register<InputEvents>("InputEvents");
  auto* events = GameObject::Create("Master")->AddComponent<InputEvents>();
  const NodeAdapterBase& a = AdapterFor<InputEventsFilterNode>();
  InputEventsFilterNode filter;
  std::vector<std::string> seen;
  events->OnInputEvent.Add([&](Object*, const EventArgs&) {
    a.Call(filter, "In", {{"Key Code", static_cast<int>(KeyCode::kSpace)}});
    seen.push_back(std::string(a.Flag(filter, "Input Down") ? "down" : "") +
                   (a.Flag(filter, "Input Held") ? "held" : "") +
                   (a.Flag(filter, "Input Up") ? "up" : ""));
  });
  Step();
  EXPECT_TRUE(seen.empty()) << "no key, no event";
  Touches().KeyDown(static_cast<int>(KeyCode::kSpace));
  Step();
  Step();
  Touches().KeyUp(static_cast<int>(KeyCode::kSpace));
  Step();
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"downheld", "held", "up"}));
}

}  // namespace
}  // namespace engine
