#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "engine/ui/GuiSystem.h"

namespace cindral::testing {

// Presses the debug menu's buttons as a finger would: down and up on the recorded button.
class DebugMenuGuiTest : public engine::testing::EngineTest {
 protected:
  engine::GuiSystem& Gui() { return GetWorld().Module<engine::GuiSystem>(); }
  bool Drawn(const std::string& button) {
    return Gui().FindCommand(engine::GuiCommand::Kind::kButton, button) != nullptr;
  }
  void Press(const std::string& text,
             engine::GuiCommand::Kind kind = engine::GuiCommand::Kind::kButton) {
    const engine::GuiCommand* control = Gui().FindCommand(kind, text);
    ASSERT_NE(control, nullptr) << text;
    Touches().TouchDown(0, Gui().ScreenPointOf(*control));
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // Typed into the text field that has the keyboard focus.
  void Type(const std::string& text) {
    Touches().TypeText(text);
    Step();
  }
};

}  // namespace cindral::testing
