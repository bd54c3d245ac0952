// An item drawn only while active.
#include "game/puzzles/framework/PuzzleItemVisibleWhenActive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

class PuzzleItemVisibleWhenActiveTest : public testing::PuzzleTest {
 protected:
  // Adds the controller after the item, a case the second lookup in Start covers. Pass start as
  // false to apply saved records before the first frame.
  PuzzleItemVisibleWhenActive* MakeGlyph(int default_state, bool start = true) {
    Define("Glyph", default_state);
    MakeGameScene();
    auto* glyph = MakeItem<PuzzleItemVisibleWhenActive>("Glyph");
    visibility_ = glyph->GetGameObject()->AddComponent<VisibilityController>();
    if (start) Step();
    return glyph;
  }

  // Set by each MakeGlyph call; after a Restart it must not be used until the next one.
  VisibilityController* visibility_ = nullptr;
};

TEST_F(PuzzleItemVisibleWhenActiveTest, StartsHiddenAndShowsExactlyWhileActive) {
  PuzzleItemVisibleWhenActive* glyph = MakeGlyph(PuzzleItem::kActive);
  // Start shows only an item that was restored as active, and this one is fresh.
  EXPECT_FALSE(visibility_->IsVisible());  // even when active by default
  struct Case {
    int state;
    bool visible;
  };
  const Case cases[] = {{PuzzleItem::kActive, true},
                        {PuzzleItem::kLocked, false},
                        {PuzzleItem::kActive, true},
                        {PuzzleItem::kDisabled, false}};
  for (const Case& c : cases) {
    // Sent by name, so the call goes through the SetState message that RegisterType binds, as a
    // scene script's would.
    glyph->GetGameObject()->SendMessage("SetState", engine::Variant(c.state));
    EXPECT_EQ(glyph->GetState(), c.state);
    EXPECT_EQ(visibility_->IsVisible(), c.visible) << "state " << c.state;
  }
}

TEST_F(PuzzleItemVisibleWhenActiveTest, AnItemSavedActiveIsShownAfterALoad) {
  // The locked pass is the control: it shows that a restore alone does not make the item visible.
  for (int saved_state : {PuzzleItem::kActive, PuzzleItem::kLocked}) {
    PuzzleItemVisibleWhenActive* glyph = MakeGlyph(PuzzleItem::kLocked);
    glyph->SetState(saved_state);
    manager_->FlushPending();
    std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();

    // A restarted game: the saved records come back before the item's first frame.
    Restart();
    // The default here is locked, so only the saved record can make the glyph active. The first
    // frame is held back because Start reads IsRestored and the state just once to choose the
    // visibility.
    MakeGlyph(PuzzleItem::kLocked, /*start=*/false);
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
    ASSERT_NE(read, nullptr) << error;
    manager_->FlushPending();
    RegistrationOf(game_scene_)->ApplySceneState(*read);
    // Start runs here, after the records are in place.
    Step();
    EXPECT_EQ(visibility_->IsVisible(), saved_state == PuzzleItem::kActive) << saved_state;
    Restart();
  }
}

}  // namespace
}  // namespace cindral
