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
  void Press(const std::string& text) {
    const engine::GuiCommand* button = Gui().FindCommand(engine::GuiCommand::Kind::kButton, text);
    ASSERT_NE(button, nullptr) << text;
    Touches().TouchDown(0, Gui().ScreenPointOf(*button));
    Step();
    Touches().TouchUp(0);
    Step();
  }
};

}  // namespace cindral::testing
