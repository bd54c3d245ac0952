/*
 * Checks, in one run against a fixed clock, that a typed line is stamped and logged, that the
 * field is ready for the next one and that a disabled console notes nothing.
 */
#include "game/frontend/NoteConsole.h"

#include <gtest/gtest.h>

#include "engine/scene/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/CanvasText.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class NoteConsoleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    // With the clock held at 09:05:07 the stamps can be compared as exact text, leading zeros
    // included.
    engine::DateTime::SetClockForTesting(engine::DateTime(2026, 3, 4, 9, 5, 7));
  }
  void TearDown() override {
    engine::DateTime::SetClockForTesting(std::nullopt);
    EngineTest::TearDown();
  }
};

TEST_F(NoteConsoleTest, SubmittedLinesAreStampedAppendedAndTheFieldReopens) {
  auto* input = engine::GameObject::Create("Input")->AddComponent<engine::TextInputField>();
  auto* log = engine::GameObject::Create("Log")->AddComponent<engine::CanvasText>();
  auto* scroll = engine::GameObject::Create("Scroll")->AddComponent<engine::ScrollRect>();
  // Starts away from 0, so the later check proves that the console moved the scroll.
  scroll->SetVerticalNormalizedPosition(1.0f);
  auto* console = engine::GameObject::Create("Console")->AddComponent<NoteConsole>();
  console->SetParts(input, log, scroll);
  input->ActivateInputField();
  Touches().TypeText("door stuck");
  Step();
  Touches().PressKey(13);
  Step();
  EXPECT_EQ(input->GetText(), "");
  EXPECT_TRUE(input->IsFocused());
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
  input->OnSubmit.Invoke(input, {""});  // an empty line is still written
  EXPECT_EQ(log->GetText(), "[09:05:07] door stuck\n[09:05:07] \n");
  console->SetEnabled(false);
  // Disabling has reset the subscription, so this event reaches no handler of the console and the
  // log keeps its two lines.
  input->OnSubmit.Invoke(input, {"ignored"});
  EXPECT_EQ(log->GetText(), "[09:05:07] door stuck\n[09:05:07] \n");
}

}  // namespace
}  // namespace cindral
