/*
 * Tests the GUI phase end to end: small OnGui clients are stepped through frames with simulated
 * touches, mouse and typing, and the recorded commands and the clients' own state are checked. The
 * fixture adds one Menu to a fresh scene for every test; other clients are added where needed.
 * Controls are found by kind and text in the last repaint, and their screen points feed the next
 * input. Two steps must pass before the first lookup, since a client is drawn only once it has
 * started.
 */
#include "engine/ui/GuiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Near_test.h"
#include "engine/scene/Behaviour.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiClient.h"
#include "engine/ui/GuiLayout.h"

namespace engine {
namespace {

using math_test::Near;

// A small menu: a title box and two buttons in a vertical group of minimum width 200.
class Menu : public Behaviour, public GuiClient {
 public:
  void OnGui() override {
    // One entry per event, in step with group_rects, so a test can pair an event with the rect
    // seen during it.
    events.push_back(GuiEvent::Current().Type());
    Gui::SetDepth(depth);
    GuiLayout::BeginVertical({GuiLayout::MinWidth(200)});
    GuiLayout::Box(title);
    if (GuiLayout::Button("Back")) ++back;
    if (GuiLayout::Button("Close")) ++close;
    GuiLayout::EndVertical();
    // Right after EndVertical the last rect is the whole group's, not that of the Close button.
    group_rects.push_back(GuiLayout::GetLastRect());
  }
  std::string title = "Menu";
  int depth = 0;
  int back = 0;
  int close = 0;
  std::vector<GuiEventType> events;
  std::vector<Rect> group_rects;
};

// Draws a texture turned about a pivot, then restores the matrix for a plain box.
class Spinner : public Behaviour, public GuiClient {
 public:
  // Skipping the other events is fine here because nothing handles presses, so no control numbers
  // need to match.
  void OnGui() override {
    if (GuiEvent::Current().Type() != GuiEventType::kRepaint) return;
    Matrix4x4 saved = Gui::Matrix();
    Gui::SetColor(Color(1, 1, 1, 0.5f));
    GuiUtility::RotateAroundPivot(90.0f, Vector2(100, 100));
    Gui::DrawTexture(Rect(100, 100, 20, 10), texture);
    // Only the matrix is put back by hand; RunClient resets colour and matrix before the next
    // client anyway.
    Gui::SetMatrix(saved);
    Gui::Box(Rect(0, 0, 5, 5), "");
  }
  Texture* texture = nullptr;
};

// A switch and two text fields side by side.
class Form : public Behaviour, public GuiClient {
 public:
  // Each control returns its new value, which is stored at once and passed in again on the next
  // event. The repaint at the end of a frame therefore shows that frame's input.
  void OnGui() override {
    GuiLayout::BeginVertical();
    on = GuiLayout::Toggle(on, "Sound");
    name = GuiLayout::TextField(name);
    other = GuiLayout::TextField(other);
    GuiLayout::EndVertical();
  }
  bool on = false;
  std::string name = "ab";
  std::string other;
};

class GuiSystemTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    menu_ = GameObject::Create("Menu")->AddComponent<Menu>();
  }
  GuiSystem& Gui() { return GetWorld().Module<GuiSystem>(); }
  // Presses on one button and releases on another (or the same), with a frame each for press, move
  // and release.
  void Press(const std::string& down_on, const std::string& up_on) {
    const GuiCommand* down = Gui().FindCommand(GuiCommand::Kind::kButton, down_on);
    const GuiCommand* up = Gui().FindCommand(GuiCommand::Kind::kButton, up_on);
    ASSERT_NE(down, nullptr);
    ASSERT_NE(up, nullptr);
    // Both points are worked out before the first Step, because stepping replaces the commands
    // that down and up point to.
    Vector2 from = Gui().ScreenPointOf(*down);
    Vector2 to = Gui().ScreenPointOf(*up);
    Touches().TouchDown(0, from);
    Step();
    Touches().TouchMove(0, to);
    Step();
    Touches().TouchUp(0);
    Step();
  }
  Menu* menu_ = nullptr;
};

TEST_F(GuiSystemTest, EachFrameLaysOutThenRepaintsAndRecordsTheRepaint) {
  Step(2);  // started on the first frame, drawn from then on
  ASSERT_GE(menu_->events.size(), 2u);
  // With no input in the frame, layout and repaint are its only two events.
  EXPECT_EQ(menu_->events[menu_->events.size() - 2], GuiEventType::kLayout);
  EXPECT_EQ(menu_->events.back(), GuiEventType::kRepaint);
  // The layout event knows no sizes yet; the repaint does.
  EXPECT_EQ(menu_->group_rects[menu_->group_rects.size() - 2], Rect(0, 0, 1, 1));
  Rect group = menu_->group_rects.back();
  // The minimum width decides: the longest text, "Close", measures just 5 * 13 * 0.5 + 8 = 40.5.
  EXPECT_FLOAT_EQ(group.width, 200.0f);
  const auto& commands = Gui().Commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, GuiCommand::Kind::kBox);
  EXPECT_EQ(commands[0].text, "Menu");
  EXPECT_EQ(commands[1].text, "Back");
  EXPECT_EQ(commands[2].text, "Close");
  // One under the other.
  EXPECT_GT(commands[1].rect.y, commands[0].rect.YMax());
  EXPECT_GT(commands[2].rect.y, commands[1].rect.YMax());
  // From the first control's top to the last one's bottom, so no spacing is counted after the
  // last.
  EXPECT_FLOAT_EQ(group.height, commands[2].rect.YMax() - commands[0].rect.y);

  // Without layout the repaint is the only event left in an idle frame.
  menu_->SetUseGuiLayout(false);
  menu_->events.clear();
  Step();
  EXPECT_EQ(menu_->events, (std::vector<GuiEventType>{GuiEventType::kRepaint}));
}

TEST_F(GuiSystemTest, AButtonIsPressedByItsText) {
  Step(2);
  Press("Close", "Close");
  EXPECT_EQ(menu_->close, 1);
  EXPECT_EQ(menu_->back, 0);
  // Released over another button: neither is pressed.
  Press("Back", "Close");
  // Back held the press but the release was outside its rect; Close was under the release but
  // never held the press.
  EXPECT_EQ(menu_->close, 1);
  EXPECT_EQ(menu_->back, 0);
  // A mouse click within one frame presses too.
  Vector2 at = Gui().ScreenPointOf(*Gui().FindCommand(GuiCommand::Kind::kButton, "Back"));
  Touches().MouseMove(at);
  // Down and up arrive in the same frame, which works because RunGui sends the press event before
  // the release event.
  Touches().MouseDown(0);
  Touches().MouseUp(0);
  Step();
  EXPECT_EQ(menu_->back, 1);
}

TEST_F(GuiSystemTest, DepthMatrixAndColourAreRecorded) {
  auto* front = GameObject::Create("Front")->AddComponent<Menu>();
  front->title = "Front";
  menu_->depth = 5;  // farther back, though made first
  Texture texture("image");
  auto* spinner = GameObject::Create("Spinner")->AddComponent<Spinner>();
  spinner->texture = &texture;
  Step(2);
  const auto& commands = Gui().Commands();
  // Three from each of the two menus and two from the spinner.
  ASSERT_EQ(commands.size(), 8u);
  EXPECT_EQ(commands[0].text, "Menu");  // depth 5 is drawn first, so under the rest
  const GuiCommand* drawn = nullptr;
  for (const GuiCommand& c : commands)
    if (c.kind == GuiCommand::Kind::kTexture) drawn = &c;
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->texture.Get(), &texture);
  // The spinner's colour was copied into the command when it was recorded, so later resets do not
  // touch it.
  EXPECT_FLOAT_EQ(drawn->color.a, 0.5f);
  // A quarter turn about (100, 100): the rect's right edge points down the screen.
  EXPECT_TRUE(Near(drawn->matrix.MultiplyPoint(Vector3(110, 100, 0)), Vector3(100, 110, 0), 1e-4f));
  EXPECT_TRUE(Near(drawn->matrix.MultiplyPoint(Vector3(100, 100, 0)), Vector3(100, 100, 0), 1e-4f));
  // The box after the restore has the plain matrix again.
  for (const GuiCommand& c : commands) {
    if (c.kind == GuiCommand::Kind::kBox && c.text.empty()) {
      EXPECT_TRUE(Near(c.matrix.MultiplyPoint(Vector3(3, 4, 0)), Vector3(3, 4, 0)));
    }
  }
}

TEST_F(GuiSystemTest, TheSkinsSettingsAreRecordedAndCallsOutsideOnGuiAreRefused) {
  Gui().Skin().Button().SetFontSize(40);
  Gui().Skin().Button().SetWordWrap(true);
  Step(2);
  const GuiCommand* close = Gui().FindCommand(GuiCommand::Kind::kButton, "Close");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->font_size, 40);
  EXPECT_TRUE(close->word_wrap);
  // By the style's metrics a line at size 40 takes 40 * 1.5 + 8 = 68.
  EXPECT_GT(close->rect.height, 40.0f);

  // Qualified because the fixture's own Gui() hides the class name. Between steps no client is
  // running, so both calls are refused.
  EXPECT_FALSE(engine::Gui::Button(Rect(0, 0, 10, 10), "x"));
  engine::Gui::Box(Rect(0, 0, 10, 10), "y");
  // Two refused calls but one error, as the frame count did not change between them.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);  // once a frame
}

TEST_F(GuiSystemTest, AToggleTurnsOverWhenPressedAndAFieldTakesTheTextTypedWhileFocused) {
  auto* form = GameObject::Create("Form")->AddComponent<Form>();
  Step(2);
  const GuiCommand* toggle = Gui().FindCommand(GuiCommand::Kind::kToggle, "Sound");
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->on);
  // Press and release take a frame each. The control's position is read before the first Step,
  // while the reference still points into the current commands.
  auto tap = [&](const GuiCommand& control) {
    Touches().TouchDown(0, Gui().ScreenPointOf(control));
    Step();
    Touches().TouchUp(0);
    Step();
  };
  tap(*toggle);
  EXPECT_TRUE(form->on);
  // The release event flips the value before the same frame's repaint, so the command already
  // shows it. It is looked up again because the old pointer is out of date.
  EXPECT_TRUE(Gui().FindCommand(GuiCommand::Kind::kToggle, "Sound")->on);
  tap(*Gui().FindCommand(GuiCommand::Kind::kToggle, "Sound"));
  EXPECT_FALSE(form->on);

  // Typed without the focus, the text goes nowhere.
  Touches().TypeText("x");
  Step();
  // No field has been pressed yet, so no key-down event is sent at all.
  EXPECT_EQ(form->name, "ab");
  tap(*Gui().FindCommand(GuiCommand::Kind::kTextField, "ab"));
  EXPECT_TRUE(Gui().FindCommand(GuiCommand::Kind::kTextField, "ab")->on);
  Touches().TypeText("c\b\bd\xC3\xA9\n");
  Step();
  // Step by step: "ab" becomes "abc", two backspaces leave "a", then "d" and the two-byte
  // character are added and the newline is dropped.
  EXPECT_EQ(form->name, "ad\xC3\xA9");
  Touches().TypeText("\b");
  Step();
  EXPECT_EQ(form->name, "ad") << "backspace takes a whole character";
  EXPECT_EQ(form->other, "");
  // A press on the other field moves the focus there.
  tap(*Gui().FindCommand(GuiCommand::Kind::kTextField, ""));
  Touches().TypeText("z");
  Step();
  // The first field gave up the focus on the press outside it, so it no longer receives text.
  EXPECT_EQ(form->name, "ad");
  EXPECT_EQ(form->other, "z");
}

// The menu is the only client, so once it is gone nothing may remain from the last repaint.
TEST_F(GuiSystemTest, AClientDestroyedDuringThePassIsSkipped) {
  Step(2);
  DestroyImmediate(menu_->GetGameObject());
  Step();
  EXPECT_TRUE(Gui().Commands().empty());
}

}  // namespace
}  // namespace engine
