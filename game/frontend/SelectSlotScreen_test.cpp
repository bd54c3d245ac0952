/*
 * Exercises the save slot list and the slot creation screen when rows, the name field or the menu
 * are absent, and checks the age limit on cloud refreshes. The fixture starts the slots and then
 * adds the screen to a fresh object. The tests call the screens directly and judge them by
 * captured log lines, label text and the state of the slots.
 */
#include "game/frontend/SelectSlotScreen.h"

#include <gtest/gtest.h>

#include "engine/text/CanvasText.h"
#include "game/frontend/CreateSlotScreen.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

class SelectSlotScreenTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    StartSlots();
    screen_ = engine::GameObject::Create("SlotList")->AddComponent<SelectSlotScreen>();
  }
  SelectSlotScreen* screen_ = nullptr;
};

TEST_F(SelectSlotScreenTest, MissingRowsAreReportedAndLeaveTheListAsItWas) {
  // No rows have been set at this point, so Show has nothing to fill.
  screen_->Show(nullptr);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "there are no slot rows"));
  engine::GameObject* row = engine::GameObject::Create("Row0");
  auto* label =
      engine::GameObject::Create("Label", row->GetTransform())->AddComponent<engine::CanvasText>();
  label->SetText("as it was");
  engine::GameObject* doomed = engine::GameObject::Create("Row1");
  screen_->SetRows({row, doomed}, {}, nullptr);
  // Destroying Row1 after SetRows leaves the screen holding a row that is gone. Row0 is still
  // good, so its untouched label proves that one missing row stops the whole list from being
  // written.
  engine::DestroyImmediate(doomed);
  screen_->BuildList();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "a slot row is missing"));
  EXPECT_EQ(label->GetText(), "as it was");
}

TEST_F(SelectSlotScreenTest, TheCloudIsAskedAgainOnlyWhenTheListIsOlderThanTenSeconds) {
  slots_->RefreshFromCloud();
  slots_->PollCloudRefresh();
  // Drops whatever the first refresh logged, so the next check sees only the lines that Show
  // causes.
  Logged().Clear();
  screen_->Show(nullptr);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kInfo, "Refreshing the save slots"));
  // At sixty frames a second this is eleven seconds, one past the limit.
  Step(11 * 60);
  screen_->Refresh();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Refreshing the save slots"));
  EXPECT_TRUE(slots_->SlotsReady());  // rebuilt at once without a cloud
}

TEST_F(SelectSlotScreenTest, WithoutANameFieldTheEnteredNameIsTheUnnamedSlotsName) {
  auto* create = engine::GameObject::Create("CreateSlot")->AddComponent<CreateSlotScreen>();
  create->Show(nullptr);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no name field"));
  EXPECT_EQ(create->GetEnteredName(), SaveSlotInfo::kDefaultName);
  create->Confirm();  // no menu either: reported, nothing made
  EXPECT_EQ(slots_->SlotCount(), 0);
}

}  // namespace
}  // namespace cindral
