// The eyepiece view move and the block it holds.
#include "game/playeraids/GogglesReactiveBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/camera/CameraTestSupport.h"
#include "game/playeraids/GogglesController.h"
#include "game/save/SavedState.h"

namespace cindral {
namespace {

// Sets up an eyepiece and two faces with the camera at the normal one, which the activation
// handler requires before it reacts.
class GogglesReactiveBaseTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    goggles_ = engine::GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    normal_ = MakeFace("Desk", {0, 0, 0}, {0, 0, -10});
    eyepiece_ = MakeFace("DeskLens", {0, 5, 0}, {0, 5, -10});
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(normal_->GetGameObject()));
  }

  GogglesReactiveBase* MakeReactive(engine::GameObject* object) {
    auto* reactive = object->AddComponent<GogglesReactiveBase>();
    // The face must be set before Listen: without it, Listen marks the component as listening but
    // subscribes to nothing.
    reactive->SetNormalFace(normal_);
    reactive->Listen();
    return reactive;
  }

  GogglesController* goggles_ = nullptr;
  Face* normal_ = nullptr;
  Face* eyepiece_ = nullptr;
};

TEST_F(GogglesReactiveBaseTest, AMoveHoldsTheBlockUntilItEndsOrTheComponentIsDisabled) {
  // The component goes on the eyepiece face's own object, because Awake takes the Face found there
  // as its target.
  GogglesReactiveBase* reactive = MakeReactive(eyepiece_->GetGameObject());
  goggles_->Activate(false);
  EXPECT_TRUE(reactive->IsMoving());
  EXPECT_TRUE(controller_->IsInputBlocked());
  EXPECT_FALSE(goggles_->AllowToggle());
  ASSERT_TRUE(StepUntil([&] { return !reactive->IsMoving(); }, 600));
  EXPECT_EQ(controller_->CurrentFace(), eyepiece_);
  EXPECT_FALSE(controller_->HasInputBlocks());
  EXPECT_TRUE(goggles_->AllowToggle());

  // Switching off moves back; disabling the component mid-move gives both back.
  goggles_->Deactivate(false);
  EXPECT_TRUE(reactive->IsMoving());
  // No step runs between switching off and this call, so the release comes from disabling, not
  // from the move ending.
  reactive->SetEnabled(false);
  EXPECT_FALSE(reactive->IsMoving());
  EXPECT_FALSE(controller_->HasInputBlocks());
  EXPECT_TRUE(goggles_->AllowToggle());
}

TEST_F(GogglesReactiveBaseTest, WithoutAFaceOfItsOwnTheMoveIsRefused) {
  // This object has no Face. The camera is at the normal face, so the handler does run, and Move
  // refuses the null target before taking either block.
  engine::GameObject* plain = engine::GameObject::CreateIn(scene_, "Plain");
  GogglesReactiveBase* reactive = MakeReactive(plain);
  goggles_->Activate(false);
  EXPECT_FALSE(reactive->IsMoving());
  EXPECT_FALSE(controller_->HasInputBlocks());
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no face to move to"));
}

// The arming comes back from a record applied before the start: a listening one reacts without
// being armed again, a stopped one stays deaf even with listen-on-start, and a record written
// before the flag was kept leaves the level's own start alone.
TEST_F(GogglesReactiveBaseTest, TheArmingComesBackFromItsRecordAndWinsOverListenOnStart) {
  struct Case {
    const char* name;
    bool saved_listening;
    bool flag_in_record;
    bool listen_on_start;
    bool listens;
  };
  // In the second row the record holds a stop, so LoadState sets loaded_ and Start skips Listen.
  // In the third the flag is erased, LoadState returns early and Start listens as the level asks.
  const Case cases[] = {
      {"armed", true, true, false, true},
      {"stopped, listen on start", false, true, true, false},
      {"older record, listen on start", false, false, true, true},
      {"older record", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* saved_object = engine::GameObject::CreateIn(scene_, "Saved");
    GogglesReactiveBase* saved = MakeReactive(saved_object);
    if (!c.saved_listening) saved->StopListening();
    std::unique_ptr<SavedState> state = saved->CaptureState();
    ASSERT_NE(state, nullptr);
    if (!c.flag_in_record)
      std::erase_if(state->fields, [](const auto& field) {
        return field.first == GogglesReactiveBase::kListeningField;
      });
    // The saved component may still be listening at the same normal face, so it is removed before
    // the eyepiece is switched on.
    engine::DestroyImmediate(saved_object);

    auto* loaded = eyepiece_->GetGameObject()->AddComponent<GogglesReactiveBase>();
    loaded->SetNormalFace(normal_);
    loaded->SetListenOnStart(c.listen_on_start);
    // The fields are restored first because LoadState acts on the restored flag. Both calls come
    // before the step, so Start already sees the loaded choice.
    loaded->RestoreMarkedFields(*state);
    loaded->LoadState(*state, 0);
    Step();
    EXPECT_EQ(loaded->IsListening(), c.listens);
    goggles_->Activate(false);
    EXPECT_EQ(loaded->IsMoving(), c.listens);
    // When the component does not listen, no move is running and the wait ends at once with the
    // camera still at the normal face.
    StepUntil([&] { return !loaded->IsMoving(); }, 600);
    EXPECT_EQ(controller_->CurrentFace(), c.listens ? eyepiece_ : normal_);
    // Switching off also returns the eyepiece and the camera to the state the next case starts
    // from.
    goggles_->Deactivate(false);
    StepUntil([&] { return !loaded->IsMoving(); }, 600);
    EXPECT_EQ(controller_->CurrentFace(), normal_);
    // Only the component is destroyed, since the next case adds a new one to the same face object.
    engine::DestroyImmediate(loaded);
  }
}

}  // namespace
}  // namespace cindral
