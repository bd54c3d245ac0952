// The piece machine: pieces solved by real touches move the gauge, the glow by solved state,
// the opening's single block, the master item pressed by a finger, the finale with and
// without a face, and a machine without pieces.
#include "game/scenefx/setpieces/PieceSequenceMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/itemparts/NeedleGauge.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Touch points as well as positions: the tests tap these same constants, which lie apart at one
// depth.
const Vector3 kPieceA(-1.5f, 0, 5);
const Vector3 kPieceB(1.5f, 0, 5);
const Vector3 kMaster(0, -1.5f, 5);

// Builds a full machine with its opening saver on a separate object and its final one beside the
// machine. No face is set here, so only the camera test reaches the final clip.
class PieceSequenceMachineTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // Disabled from the start, so an item found active later was woken by the machine.
    for (const char* name : {"PieceA", "PieceB", "Master", "Extra"})
      Define(name, PuzzleItem::kDisabled);
    MakeGameScene();
    controller_ = CindralController::Instance();
    std::vector<PieceEntry> pieces;
    for (auto [name, at] : {std::pair{"PieceA", kPieceA}, std::pair{"PieceB", kPieceB}}) {
      auto* piece = MakeItem<PuzzleItemRotateSegments>(name, at);
      piece->SetSegmentCount(2);
      auto* renderer = piece->GetGameObject()->AddComponent<engine::MeshRenderer>();
      // Both renderers are given one shared material, yet the tests expect a different glow per
      // piece, so the machine has to write through each renderer's own Material().
      renderer->SetSharedMaterial(&glow_);
      pieces.push_back(
          {engine::Ref<PuzzleItemRotatable>(piece), engine::Ref<engine::Renderer>(renderer)});
      pieces_.push_back(piece);
    }
    master_ = MakeItem<PuzzleItemButton>("Master", kMaster);
    extra_ = MakeItem<PuzzleItemButton>("Extra", {0, 5, 5});
    gauge_ = GameObject::CreateIn(game_scene_, "Gauge")->AddComponent<NeedleGauge>();

    GameObject* lid = GameObject::CreateIn(game_scene_, "Lid");
    lid->AddComponent<engine::Animation>()->AddClip(Clip("Open", 1.0f));
    // The clip must start only when the machine plays it, or IsPlaying("Open") would say nothing
    // about the machine.
    lid->GetComponent<engine::Animation>()->SetPlayAutomatically(false);
    opening_ = lid->AddComponent<AnimationSaver>();

    GameObject* body = GameObject::CreateIn(game_scene_, "Machine");
    final_animation_ = body->AddComponent<engine::Animation>();
    final_animation_->SetPlayAutomatically(false);
    final_animation_->AddClip(Clip("Final", 1.0f));
    // Start finds this saver with GetComponent, so it must sit on the machine's object and exist
    // before the first Step.
    body->AddComponent<AnimationSaver>();
    machine_ = body->AddComponent<PieceSequenceMachine>();
    machine_->SetOpeningAnimator(opening_);
    machine_->SetOpeningClip("Open");
    machine_->SetFinalClip("Final");
    machine_->SetMasterItem(master_);
    machine_->SetPieces(pieces);
    machine_->SetGauge(gauge_);
    machine_->SetExtraItem(extra_);
    hidden_a_ = GameObject::CreateIn(game_scene_, "HiddenA")->AddComponent<engine::MeshRenderer>();
    hidden_b_ = GameObject::CreateIn(game_scene_, "HiddenB")->AddComponent<engine::MeshRenderer>();
    machine_->SetHiddenRenderers(hidden_a_, hidden_b_);
    machine_->Completed.Add([this](engine::Object*, const engine::EventArgs&) { ++completed_; });
    machine_->FinalAnimationFinished.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++final_finished_; });
    // Lets the machine's Start run, which subscribes to the items set above, so this has to come
    // after the setters.
    Step();
  }

  // clips_ owns the clips while each Animation gets a raw pointer; the unique_ptrs keep those
  // addresses stable when the vector grows.
  engine::AnimationClip* Clip(const std::string& name, float length) {
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, length));
    clips_.back()->SetCurve("", "Transform", "localPosition.y",
                            engine::AnimationCurve::Linear(0, 0, length, 1));
    return clips_.back().get();
  }

  int Blocks() const { return controller_->InputBlockCount(); }
  float Glow(int piece) const {
    return pieces_[piece]->GetComponent<engine::MeshRenderer>()->Material()->GetFloat("_Glow");
  }
  // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 17.99 gives 18 steps,
  // where the bare cast would give 17.
  void Seconds(float s) { Step(static_cast<int>(s / kFrameTime + 0.5f)); }

  // Both pieces solved by a finger, then the opening played out.
  void SolveBothAndOpen() {
    // Needs Activate first, as the items begin disabled. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    Tap(kPieceA);
    Tap(kPieceB);
    ASSERT_TRUE(pieces_[0]->IsSolved() && pieces_[1]->IsSolved());
    // Covers kOpeningDelay; the wait after it covers the one-second clip, with 200 frames as its
    // limit.
    Seconds(0.3f);
    ASSERT_TRUE(StepUntil([&] { return master_->IsActive(); }, 200));
  }

  engine::Shader shader_{"Glow"};
  // Has to follow shader_: members are initialised in declaration order, and the material takes
  // the shader's address.
  engine::Material glow_{&shader_};
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  CindralController* controller_ = nullptr;
  std::vector<PuzzleItemRotateSegments*> pieces_;
  PuzzleItemButton* master_ = nullptr;
  PuzzleItemButton* extra_ = nullptr;
  NeedleGauge* gauge_ = nullptr;
  AnimationSaver* opening_ = nullptr;
  engine::Animation* final_animation_ = nullptr;
  PieceSequenceMachine* machine_ = nullptr;
  engine::MeshRenderer* hidden_a_ = nullptr;
  engine::MeshRenderer* hidden_b_ = nullptr;
  int completed_ = 0;
  int final_finished_ = 0;
};

TEST_F(PieceSequenceMachineTest, ActivatedPiecesGlowByStateAndTheGaugeFollowsTheSolvedShare) {
  EXPECT_FALSE(hidden_a_->Enabled());
  EXPECT_FALSE(hidden_b_->Enabled());
  machine_->Activate();
  EXPECT_TRUE(pieces_[0]->IsActive());
  EXPECT_TRUE(extra_->IsActive());
  Step();
  // A range and not a value, since the glow depends on noise: a sample from 0 to 1 keeps Lerp
  // between the unsolved low and high.
  EXPECT_GE(Glow(0), 0.1f);
  EXPECT_LE(Glow(0), 0.3f);

  Tap(kPieceA);
  ASSERT_TRUE(pieces_[0]->IsSolved());
  // One of two pieces solved: 0.5 * 0.7 = 0.35.
  EXPECT_FLOAT_EQ(gauge_->Target(), 0.35f);
  // The gauge target is set in the event handler, but the glow is written in Update and needs a
  // frame.
  Step();
  EXPECT_GE(Glow(0), 0.8f);
  EXPECT_LE(Glow(0), 0.9f);
  EXPECT_LE(Glow(1), 0.3f);
  // Unsolved again: back down by 0.7 / 2.
  pieces_[0]->SetSegment(1);
  EXPECT_FLOAT_EQ(gauge_->Target(), 0.0f);
  pieces_[0]->SetSegment(0);
  EXPECT_FLOAT_EQ(gauge_->Target(), 0.35f);
  // Segment 0 is the solved pose and segment 1 is not, so the solved count ran 1, 0, 1; it did not
  // reach 2, the count that takes a block.
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(PieceSequenceMachineTest, AllSolvedOpensUnderOneBlockAndAFingerOnTheMasterFinishes) {
  machine_->Activate();
  Tap(kPieceA);
  Tap(kPieceB);
  // The full share, 2 / 2 * 0.7. The handler also takes the block and disables the pieces at once,
  // ahead of the opening's delay, so no wait is needed for the next two checks.
  EXPECT_FLOAT_EQ(gauge_->Target(), 0.7f);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_TRUE(pieces_[0]->IsDisabled());
  // The all-solved branch running again before the opening (a graph re-solving a piece)
  // takes no second block.
  pieces_[0]->SetSegment(1);
  pieces_[0]->SetSegment(0);
  EXPECT_EQ(Blocks(), 1);
  Seconds(0.3f);
  EXPECT_TRUE(opening_->GetComponent<engine::Animation>()->IsPlaying("Open"));
  // The master item stays shut while the clip runs, under the same single block.
  EXPECT_FALSE(master_->IsActive());
  EXPECT_EQ(Blocks(), 1);
  ASSERT_TRUE(StepUntil([&] { return master_->IsActive(); }, 200));
  // One branch of Update both releases the block and wakes the master item, so the count is
  // already 0 here.
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FLOAT_EQ(gauge_->Target(), 0.7f);

  // Without a face: the finale unblocks at once and plays no final animation.
  Tap(kMaster);
  ASSERT_TRUE(master_->IsSolved());
  EXPECT_FLOAT_EQ(gauge_->Target(), 1.0f);
  // The finale's block is taken at the solve, ahead of kFocusDelay.
  EXPECT_EQ(Blocks(), 1);
  Seconds(0.5f);
  // The spare frames allow for the delayed call landing slightly after the half second.
  ASSERT_TRUE(StepUntil([&] { return completed_ == 1; }, 10));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(final_animation_->IsPlaying());
  // Gives a final clip started by mistake time to end and raise its event.
  Step(90);
  EXPECT_EQ(final_finished_, 0);
  EXPECT_EQ(completed_, 1);
}

TEST_F(PieceSequenceMachineTest, WithAFaceTheCameraGoesThereAndTheFinalPlaysUnderTheBlock) {
  MakeCameraReceiver();
  // Each face gets a view ten units before it along z: for the machine's face at (20, 0, 10) that
  // is (20, 0, 0). The view's camera is disabled, so it only marks a pose.
  auto make_face = [this](const std::string& name, const Vector3& at) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>();
    GameObject* view = GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPositionAndRotation(at - Vector3(0, 0, 10),
                                                 engine::Quaternion::Identity());
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    Face* face = object->AddComponent<Face>();
    face->Unlock();
    return face;
  };
  Face* start = make_face("Start", {0, 0, 10});
  Face* machine_face = make_face("MachineFace", {20, 0, 10});
  machine_->SetFace(machine_face);
  Step();
  // Gives the camera a face to leave, so focusing on the machine's face is a real move of 20 units
  // along x.
  ASSERT_TRUE(controller_->SetCurrentFace(start->GetGameObject()));
  machine_->Activate();
  pieces_[0]->ItemSolved();
  pieces_[1]->ItemSolved();
  ASSERT_TRUE(StepUntil([&] { return master_->IsActive(); }, 200));
  EXPECT_EQ(Blocks(), 0);

  master_->ItemSolved();
  Seconds(0.5f);
  ASSERT_TRUE(StepUntil([&] { return completed_ == 1; }, 10));
  // Completed is raised as the camera move begins, so the final clip is still ahead. The count is
  // the controller's total, hence at least one: a block held by anything else would add to the
  // machine's own.
  EXPECT_GE(Blocks(), 1);
  ASSERT_TRUE(StepUntil([&] { return final_animation_->IsPlaying("Final"); }, 600));
  EXPECT_EQ(controller_->CurrentFace(), machine_face);
  EXPECT_TRUE(machine_->WaitingForFinal());
  EXPECT_GE(Blocks(), 1);
  ASSERT_TRUE(StepUntil([&] { return final_finished_ == 1; }, 200));
  Step();
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(PieceSequenceMachineTest, WithoutPiecesTheGaugeReadsZeroAndNothingOpens) {
  machine_->SetPieces({});
  // Called directly because an empty list has no piece to raise the event; the handler uses
  // neither argument.
  machine_->OnPieceChanged(nullptr, {});
  EXPECT_EQ(gauge_->Target(), 0.0f);
  Step(30);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(machine_->WaitingForOpening());
}

TEST_F(PieceSequenceMachineTest, AResetReturnsThePiecesDarkAndForgetsThePlays) {
  machine_->Activate();
  SolveBothAndOpen();
  // The check for empty records after the reset proves something only if there is a record now;
  // the angle of 40 below serves the same end for the rotation.
  ASSERT_FALSE(opening_->Records().empty());
  pieces_[0]->SetAngle(40.0f);
  machine_->ResetPieces();
  EXPECT_FALSE(machine_->Active());
  EXPECT_TRUE(pieces_[0]->IsDisabled());
  EXPECT_TRUE(extra_->IsDisabled());
  EXPECT_EQ(pieces_[0]->TotalAngle(), 0.0f);
  EXPECT_TRUE(opening_->Records().empty());
}

TEST_F(PieceSequenceMachineTest, AMachineDestroyedMidOpeningLeavesNoBlockBehind) {
  machine_->Activate();
  Tap(kPieceA);
  Tap(kPieceB);
  ASSERT_EQ(Blocks(), 1);
  // The opening is pending and its block held, so the release has to come from OnDestroy.
  engine::Destroy(machine_->GetGameObject());
  Step(40);
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral
