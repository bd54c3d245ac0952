/*
 * Drives the options screen over a real save slot and compares labels, record and stored file. The
 * fixture makes the slot "Anna" and wires three labels; each test then calls Show before it uses
 * the screen. Saving is judged by what Stored reads back from the file, or by whether the file
 * exists at all. Further tests cover the wrap of the language list, the rows taken out of the list
 * and the screen without a slot.
 */
#include "game/frontend/OptionsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Transform.h"
#include "engine/text/CanvasText.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

class OptionsScreenTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Gives the hint keys a text in the languages that the tests switch to.
    for (const char* code : {"pt", "fr", "en"})
      testing::UseStringTable(code, {{OptionsScreen::kHintsOnKey, "Hints on"},
                                     {OptionsScreen::kHintsOffKey, "Hints off"}});
    StartSlots();
    MakeCurrentSlot("Anna");
    auto* object = engine::GameObject::Create("Options");
    screen_ = object->AddComponent<OptionsScreen>();
    language_ = engine::GameObject::Create("Language")->AddComponent<engine::CanvasText>();
    volume_ = engine::GameObject::Create("Volume")->AddComponent<engine::CanvasText>();
    auto* hints_object = engine::GameObject::Create("Hints");
    hints_object->AddComponent<engine::CanvasText>();
    hints_ = hints_object->AddComponent<LocalizeText>();
    screen_->SetLabels(language_, volume_, hints_);
    Step();
  }

  // The options as stored in the slot's file.
  GameOptions Stored() {
    SaveSlotInfo info;
    EXPECT_EQ(SaveManager::ReadSlotInfoOfFile("Anna", &info), SlotFileStatus::kOk);
    // A slot stored without options counts as one with the default options.
    return info.options.value_or(GameOptions());
  }

  OptionsScreen* screen_ = nullptr;
  engine::CanvasText* language_ = nullptr;
  engine::CanvasText* volume_ = nullptr;
  LocalizeText* hints_ = nullptr;
};

TEST_F(OptionsScreenTest, TheVolumeStaysWithinItsStepsAndIsSavedOnCloseOnlyWhenChanged) {
  screen_->Show();
  EXPECT_EQ(volume_->GetText(), "10");
  EXPECT_EQ(hints_->Key(), OptionsScreen::kHintsOnKey);
  screen_->VolumeUp();  // already 10: still marked changed
  EXPECT_EQ(volume_->GetText(), "10");
  // Volume 10 corresponds to a listener volume of 1.0 and volume 0 to 0.0.
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
  EXPECT_TRUE(screen_->Changed());
  // Ten steps lead from 10 to 0; the eleventh shows that the volume stops there.
  for (int i = 0; i < 11; ++i) screen_->VolumeDown();
  EXPECT_EQ(volume_->GetText(), "0");
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  screen_->Close();
  EXPECT_EQ(Stored().Volume(), 0);

  // With the file gone, its return would betray a save by the Close below.
  std::filesystem::remove(SaveManager::SaveFilePath("Anna"));
  screen_->Show();
  screen_->NextLanguage();  // the language is not a slot option
  screen_->Close();
  EXPECT_FALSE(std::filesystem::exists(SaveManager::SaveFilePath("Anna")));
}

TEST_F(OptionsScreenTest, TheLanguageWrapsBothWays) {
  screen_->Show();  // English is the first language
  EXPECT_EQ(screen_->LanguageIndex(), 0);
  EXPECT_EQ(language_->GetText(), "ENGLISH");
  // From index 0 the step back wraps to 7, the last of eight languages.
  screen_->PreviousLanguage();
  EXPECT_EQ(screen_->LanguageIndex(), 7);
  EXPECT_EQ(Localization::CurrentLanguage(), "pt");
  EXPECT_EQ(language_->GetText(), "PORTUGUÊS");
  // Show starts its search from index 0, so 7 here means that the language was found by its code.
  screen_->Show();  // the current language is found again
  EXPECT_EQ(screen_->LanguageIndex(), 7);
  screen_->NextLanguage();
  EXPECT_EQ(screen_->LanguageIndex(), 0);
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  EXPECT_FALSE(screen_->Changed());
}

TEST_F(OptionsScreenTest, TogglingHintsChangesTheRecordAndItsLabel) {
  screen_->Show();
  screen_->ToggleHints();  // no hint manager here: only the record changes
  EXPECT_FALSE(slots_->CurrentOptions()->HintsEnabled());
  EXPECT_EQ(hints_->Key(), OptionsScreen::kHintsOffKey);
  // Checks the shown text as well as the key, so the label must have been refreshed after the key
  // changed.
  EXPECT_EQ(hints_->Text(), "Hints off");
  screen_->Close();
  EXPECT_FALSE(Stored().HintsEnabled());
}

TEST_F(OptionsScreenTest, TheTwoRemovedRowsCloseTheirGapOnlyOnce) {
  auto* list_object = engine::GameObject::Create("List");
  std::vector<engine::GameObject*> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(engine::GameObject::Create("Row", list_object->GetTransform()));
    // The five rows stand at 0, -100, -200, -300 and -400.
    rows.back()->GetTransform()->SetLocalPosition({0, -100.0f * i, 0});
  }
  auto* reveal = list_object->AddComponent<StaggeredReveal>();
  screen_->SetOptionList(reveal, rows[1], rows[3], 100.0f);
  screen_->Show();
  // If the second Show moved the rows again, row 2 would end at 0 instead of -100.
  screen_->Show();
  // Rows 2 and 4 each rise by 100, while the removed rows 1 and 3 keep their places, so the values
  // pair up.
  const float expected_y[] = {0, -100, -100, -300, -300};
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(rows[i]->GetTransform()->LocalPosition().y, expected_y[i]) << i;
  // The time is long enough for the reveal to reach the last row, so rows 1 and 3 are inactive
  // because they are excluded and not because their turn is still to come.
  Step(1, 2.0f);
  EXPECT_TRUE(rows[4]->ActiveSelf());
  EXPECT_FALSE(rows[1]->ActiveSelf());
  EXPECT_FALSE(rows[3]->ActiveSelf());
}

TEST_F(OptionsScreenTest, WithoutASlotOnlyTheLanguageWorks) {
  slots_->DeselectSlot();
  // A marker that is no volume: it survives only if neither Show nor VolumeUp writes the label.
  volume_->SetText("-");
  screen_->Show();
  screen_->VolumeUp();
  screen_->ToggleHints();
  EXPECT_EQ(volume_->GetText(), "-");
  EXPECT_FALSE(screen_->Changed());
  // The language needs no slot: the step leads from English to the next entry, French.
  screen_->NextLanguage();
  EXPECT_EQ(Localization::CurrentLanguage(), "fr");
}

}  // namespace
}  // namespace cindral
