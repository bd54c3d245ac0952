// The eyepiece's on/off state, lens selection and events.
#include "game/playeraids/GogglesController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using Lines = std::vector<std::string>;

class GogglesControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    goggles_ = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
    goggles_->SetLensNames({"Red", "Blue"});
    auto log = [this](const char* what) {
      return [this, what](engine::Object* sender, const GogglesEventArgs& args) {
        EXPECT_EQ(sender, goggles_);
        lines_.push_back(std::string(what) + " " + args.LensName());
      };
    };
    goggles_->Activated.Add(log("on"));
    goggles_->Deactivated.Add(log("off"));
    goggles_->LensActivated.Add(log("lens on"));
    goggles_->LensDeactivated.Add(log("lens off"));
  }

  Lines Take() { return std::exchange(lines_, {}); }

  GogglesController* goggles_ = nullptr;
  Lines lines_;
};

TEST_F(GogglesControllerTest, SwitchingActsOncePerChange) {
  EXPECT_EQ(GogglesController::Instance(), goggles_);
  goggles_->Deactivate(false);
  goggles_->Activate(false);
  goggles_->Activate(false);
  EXPECT_TRUE(goggles_->IsActive());
  goggles_->Deactivate(true);
  goggles_->Deactivate(true);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_EQ(Take(), (Lines{"on ", "off "}));
}

TEST_F(GogglesControllerTest, LensEventsFollowTheEyepieceEvents) {
  goggles_->SelectLens(0);  // off: no lens events
  EXPECT_TRUE(Take().empty());
  goggles_->Activate(false);
  goggles_->SelectLens(1);
  goggles_->SelectLens(1);  // the same lens: nothing
  goggles_->Deactivate(false);
  EXPECT_EQ(Take(),
            (Lines{"on ", "lens on Red", "lens off Red", "lens on Blue", "off ", "lens off Blue"}));
}

TEST_F(GogglesControllerTest, TheActiveLens) {
  struct Case {
    bool on;
    int lens;
    bool result;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {false, 0, false, std::nullopt},
      {true, -1, true, std::nullopt},
      {true, 1, true, "Blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.on << " " << c.lens);
    goggles_->SelectLens(c.lens);
    if (c.on) {
      goggles_->Activate(false);
    } else {
      goggles_->Deactivate(false);
    }
    std::optional<std::string> name = "stale";
    EXPECT_EQ(goggles_->TryGetActiveLens(name), c.result);
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(GogglesControllerTest, BlockedTogglingStopsThePlayerButNotScripts) {
  goggles_->SetToggleBlocked(true);
  goggles_->Toggle();
  EXPECT_FALSE(goggles_->IsActive());
  goggles_->Activate(false);
  EXPECT_TRUE(goggles_->IsActive());
  goggles_->SetToggleBlocked(false);
  goggles_->Toggle();
  EXPECT_FALSE(goggles_->IsActive());
}

TEST_F(GogglesControllerTest, AnUnknownLensIndexIsRefused) {
  goggles_->SelectLens(5);
  EXPECT_EQ(goggles_->SelectedLensIndex(), -1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No eyepiece lens has the index 5"));
}

}  // namespace
}  // namespace cindral
