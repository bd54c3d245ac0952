/*
 * Runs the node's three inputs through its adapter on one object with two switchable components,
 * one without them and a null target. It checks the enabled flags, the event raised by each run
 * and the errors logged over all runs.
 */
#include "engine/vscript/ToggleComponentNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ToggleComponentNodeTest : public testing::EngineTest {};

TEST_F(ToggleComponentNodeTest, SwitchesNamedComponentsAndRaisesItsEventOnce) {
  MakeScene();
  GameObject* lamp = GameObject::Create("Lamp");
  auto* renderer = lamp->AddComponent<MeshRenderer>();
  auto* collider = lamp->AddComponent<BoxCollider>();
  GameObject* bare = GameObject::Create("Bare");
  const NodeAdapterBase& a = AdapterFor<ToggleComponentNode>();
  ToggleComponentNode node;
  std::vector<std::string> heard;
  // Listens to every event the adapter lists, so a wrong or additional event would show up in
  // heard too.
  for (const auto& event : a.Events()) {
    std::string name = event.name;
    event.add(node, nullptr,
              [&heard, name](Object*, const std::vector<Variant>&) { heard.push_back(name); });
  }
  struct Case {
    const char* input;
    bool renderer, collider;
  };
  // The cases share the two components and depend on their order: the first Toggle starts from the
  // state Turn On left and switches off, the second switches back on.
  const Case cases[] = {{"Turn Off", false, false},
                        {"Turn On", true, true},
                        {"Toggle", false, false},
                        {"Toggle", true, true}};
  VariantList targets{Variant(lamp), Variant(bare), Variant(static_cast<Object*>(nullptr))};
  // In each run Lamp lacks one of these names and Bare lacks all three, which makes four errors;
  // the null target adds none. Four runs give sixteen.
  VariantList names{Variant("MeshRenderer"), Variant("BoxCollider"), Variant("NoSuchThing")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    heard.clear();
    ASSERT_TRUE(a.Call(node, c.input, {{"Target", targets}, {"Component Name", names}}));
    EXPECT_EQ(renderer->Enabled(), c.renderer);
    EXPECT_EQ(collider->Enabled(), c.collider);
    std::string expected = std::string(c.input) == "Turn On"    ? "Turned On"
                           : std::string(c.input) == "Turn Off" ? "Turned Off"
                                                                : "Toggled";
    // Comparing the whole list also proves that the event came once, not once per target or
    // component.
    EXPECT_EQ(heard, std::vector<std::string>{expected});
  }
  // Each component a target lacks is told, each time: a step that switches nothing there.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 4 * 4) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Bare' has no MeshRenderer"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Lamp' has no NoSuchThing"));
}

}  // namespace
}  // namespace engine
