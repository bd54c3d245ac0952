/*
 * Drives an input field frame by frame with simulated typing and key presses, and records its
 * submit and end events as strings in the order they arrive. The tests cover which actions submit,
 * the character limit with multi-byte text and backspace, the on-screen keyboard's state, and a
 * handler that destroys the field while it is submitting.
 */
#include "engine/text/TextInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/CanvasText.h"
#include "engine/text/TextSystem.h"
#include "engine/text/TouchScreenKeyboard.h"

namespace engine {
namespace {

class TextInputFieldTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    GameObject* object = GameObject::Create("Field");
    field_ = object->AddComponent<TextInputField>();
    shown_ = GameObject::Create("Text", object->GetTransform())->AddComponent<CanvasText>();
    field_->SetTextComponent(shown_);
    field_->OnSubmit.Add([this](Object*, const TextInputField::TextArgs& a) {
      seen_.push_back("submit " + a.text);
    });
    field_->OnEndEdit.Add(
        [this](Object*, const TextInputField::TextArgs& a) { seen_.push_back("end " + a.text); });
    Step();
  }
  // Queues the text and the keys together and then runs one frame, so the field sees both in the
  // same Update.
  void Type(const std::string& text, std::vector<int> keys = {}) {
    Touches().TypeText(text);
    for (int key : keys) Touches().PressKey(key);
    Step();
  }

  TextInputField* field_ = nullptr;
  CanvasText* shown_ = nullptr;
  std::vector<std::string> seen_;
};

TEST_F(TextInputFieldTest, SubmitsOnTheReturnKeyOnly) {
  Type("ignored");  // not active yet
  EXPECT_EQ(field_->GetText(), "");
  field_->ActivateInputField();
  // The line break is below 0x20, so it is dropped as a control character and the edit goes on.
  Type("ab\n");  // a typed line break is not a submit
  EXPECT_EQ(field_->GetText(), "ab");
  EXPECT_TRUE(seen_.empty());
  // The "c" is applied before the return key is tested, so the submitted text already holds it.
  Type("c", {static_cast<int>(KeyCode::kReturn)});
  EXPECT_EQ(seen_, (std::vector<std::string>{"submit abc", "end abc"}));
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(shown_->GetText(), "abc");

  // Ending the edit another way does not submit.
  seen_.clear();
  field_->ActivateInputField();
  Type("d");
  field_->DeactivateInputField();
  EXPECT_EQ(seen_, (std::vector<std::string>{"end abcd"}));
  seen_.clear();
  field_->ActivateInputField();
  // Escape wins over "ef" typed in the same frame; the text returns to "abcd", which the field
  // held when activated, and the edit ends without a submit.
  Type("ef", {static_cast<int>(KeyCode::kEscape)});  // escape restores the text
  EXPECT_EQ(field_->GetText(), "abcd");
  EXPECT_EQ(seen_, (std::vector<std::string>{"end abcd"}));
}

TEST_F(TextInputFieldTest, CharacterLimitAndBackspace) {
  field_->SetCharacterLimit(4);
  field_->ActivateInputField();
  // Six characters are typed and the first four kept; the accented letter counts as one though it
  // takes two bytes.
  Type("h\xC3\xA9llo!");
  EXPECT_EQ(field_->GetText(), "h\xC3\xA9ll");
  // Two backspaces remove both "l" characters, and the "p" then fits under the limit.
  Type("\b\bp");
  EXPECT_EQ(field_->GetText(), "h\xC3\xA9p");
  field_->SetText("toolong");
  EXPECT_EQ(field_->GetText(), "tool");
  // A negative limit is refused with an error and the limit of 4 stays.
  field_->SetCharacterLimit(-2);
  EXPECT_EQ(field_->CharacterLimit(), 4);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

TEST_F(TextInputFieldTest, OpensTheOnScreenKeyboardWithTheHideInputFlag) {
  EXPECT_FALSE(TouchScreenKeyboard::HideInput());
  TouchScreenKeyboard::SetHideInput(true);
  EXPECT_TRUE(TouchScreenKeyboard::HideInput());
  field_->SetText("name");
  field_->ActivateInputField();
  EXPECT_TRUE(TouchScreenKeyboard::Visible());
  // Setting the text opens nothing; the single opening comes from the activation and carries the
  // text of that moment.
  EXPECT_EQ(GetWorld().Module<TextSystem>().KeyboardOpenings(), (std::vector<std::string>{"name"}));
  Type("", {static_cast<int>(KeyCode::kReturn)});
  EXPECT_FALSE(TouchScreenKeyboard::Visible());
  // A field on an inactive object cannot be activated.
  field_->GetGameObject()->SetActive(false);
  field_->ActivateInputField();
  EXPECT_FALSE(field_->IsFocused());
}

TEST_F(TextInputFieldTest, ASubmitHandlerMayDestroyTheField) {
  // Added after the recording handler from SetUp, which therefore notes the submit before the
  // field is gone.
  field_->OnSubmit.Add([this](Object*, const TextInputField::TextArgs&) {
    DestroyImmediate(field_->GetGameObject());
  });
  field_->ActivateInputField();
  Type("x", {static_cast<int>(KeyCode::kReturn)});
  // No end event follows: the focus is cleared before OnSubmit, so OnDisable stays silent, and
  // Update skips OnEndEdit for a destroyed field.
  EXPECT_EQ(seen_, (std::vector<std::string>{"submit x"}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace engine
