// Segment paths in a switch network: aligned dials carry the power on, and a cut path switches
// off only what was powered after it.
#include "game/mechanisms/scene/SegmentGizmoPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/setpieces/SwitchIndicatorGroup.h"

namespace cindral {
namespace {

class SegmentGizmoPathTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    SegmentGizmoPath::EffectsEnabled = false;
    Define("DialA", PuzzleItem::kActive);
    Define("DialB", PuzzleItem::kActive);
    MakeGameScene();
  }

  SegmentGizmoPath* Path(const std::string& dial_name, float x) {
    auto* dial = MakeItem<PuzzleItemRotateSegments>(dial_name, {x, 0, 5});
    dial->SetSegmentCount(4);
    return dial->GetGameObject()->AddComponent<SegmentGizmoPath>();
  }
  static std::vector<std::string> MemberNames(const SwitchIndicatorGroup* group) {
    std::vector<std::string> names;
    for (const auto& m : group->Members()) names.push_back(m->GetGameObject()->Name());
    return names;
  }

  // source -> p (on DialA) =aligned= q (on DialB) -> end, with p facing q at segment 2 and q
  // facing p at segment 0; the dials start on `a` and `b`, before the source.
  void Build(int a, int b) {
    p_ = Path("DialA", 0);
    q_ = Path("DialB", 2);
    end_ = engine::GameObject::CreateIn(game_scene_, "End")->AddComponent<SwitchIndicator>();
    source_ =
        engine::GameObject::CreateIn(game_scene_, "Source")->AddComponent<SwitchIndicatorGroup>();
    for (SwitchIndicator* node :
         {static_cast<SwitchIndicator*>(p_), static_cast<SwitchIndicator*>(q_), end_})
      node->SetGroup(source_);
    source_->SetLinks({p_});
    q_->SetLinks({end_});
    p_->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{q_, 2}});
    q_->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{p_, 0}});
    p_->GetPath()->SetStartSegment(a);
    q_->GetPath()->SetStartSegment(b);
    Step();
    ASSERT_EQ(p_->GetPath()->CurrentSegment(), a);
  }

  SwitchIndicatorGroup* source_ = nullptr;
  SegmentGizmoPath* p_ = nullptr;
  SegmentGizmoPath* q_ = nullptr;
  SwitchIndicator* end_ = nullptr;
};

TEST_F(SegmentGizmoPathTest, PowerPassesOnlyThroughAPairOfAlignedDials) {
  struct Case {
    int a, b;
    std::vector<std::string> members;
  };
  const std::vector<Case> cases = {
      {2, 0, {"Source", "DialA", "DialB", "End"}},
      {2, 1, {"Source", "DialA"}},
      {1, 0, {"Source", "DialA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a * 10 + c.b);
    Build(c.a, c.b);
    EXPECT_EQ(MemberNames(source_), c.members);
    EXPECT_EQ(q_->IsOn(), c.members.size() == 4);
    EXPECT_EQ(p_->CurrentNext(), c.members.size() == 4 ? q_ : nullptr);
    for (engine::Component* part :
         {static_cast<engine::Component*>(source_), static_cast<engine::Component*>(p_),
          static_cast<engine::Component*>(q_), static_cast<engine::Component*>(end_)})
      engine::DestroyImmediate(part->GetGameObject());
  }
}

TEST_F(SegmentGizmoPathTest, CuttingAPathSwitchesOffWhatWasPoweredAfterItAndNotTowardsTheSource) {
  Build(2, 0);
  source_->Disconnect(q_);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "DialA"}));
  EXPECT_TRUE(p_->IsOn());
  EXPECT_FALSE(q_->IsOn());
  EXPECT_FALSE(end_->IsOn());
  // Reconnected from the upstream side, and cut there: everything after the source goes.
  source_->Connect(q_);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "DialA", "DialB", "End"}));
  source_->Disconnect(p_);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source"}));
  EXPECT_FALSE(end_->IsOn());
}

TEST_F(SegmentGizmoPathTest, TwoLinksAlignedAtOnceAreLoggedAndTheFirstIsKept) {
  Build(2, 0);
  SegmentGizmoPath* r = Path("DialB", 4);  // a second path on a dial at segment 0 too
  r->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{p_, 0}});
  p_->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{q_, 2}, {r, 2}});
  Step();
  p_->RefreshEntry();
  EXPECT_EQ(p_->CurrentNext(), q_);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(SegmentGizmoPathTest, OnlyTheTargetsFirstLinkBackDecidesTheAlignment) {
  Build(2, 0);
  struct Case {
    std::vector<SegmentGizmoPath::Link> back;  // q's links
    int b;                                     // q's dial segment
    bool aligned;
  };
  const std::vector<Case> cases = {
      {{{nullptr, 0}, {p_, 0}}, 0, true},  // a link to something else is passed over
      {{}, 0, false},                      // no link back: never aligned
      {{{p_, 1}, {p_, 0}}, 0, false},      // the second link back does not count
      {{{p_, 1}, {p_, 0}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.back.size() << " links back, B at " << c.b);
    q_->SetPathLinks(c.back);
    q_->GetPath()->SetSegment(c.b);
    p_->RefreshEntry();
    EXPECT_EQ(p_->CurrentNext(), c.aligned ? q_ : nullptr);
  }
}

TEST_F(SegmentGizmoPathTest, APathWithoutADialIsLoggedAndNeverLinks) {
  Build(2, 0);
  auto* lone =
      engine::GameObject::CreateIn(game_scene_, "Lone")->AddComponent<SegmentGizmoPath>();
  lone->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{p_, 2}});
  p_->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{lone, 2}});
  Step();
  lone->RefreshEntry();
  p_->RefreshEntry();
  EXPECT_EQ(lone->CurrentNext(), nullptr);
  EXPECT_EQ(p_->CurrentNext(), nullptr);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

// Turns a dial with a real finger: from where it stands by the degrees, then lets it settle.
class SegmentGizmoTouchTest : public SegmentGizmoPathTest {
 protected:
  void Turn(SegmentGizmoPath* path, float degrees) {
    PuzzleItemRotateSegments* dial = path->GetPath();
    engine::Vector3 front = dial->GetTransform()->Position() - engine::Vector3(0, 0, 0.5f);
    float from = dial->TotalAngle();
    DragArc(front, 0.4f, from, from + degrees, 30);
    Hold();
    Up();
    StepUntil([dial] { return !dial->Enabled(); }, 600);
  }
  void Listen(SegmentGizmoPath* path) {
    path->SwitchedOn.Add([this, path](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, path);
      events_.push_back(path->GetGameObject()->Name() + " on");
    });
    path->SwitchedOff.Add([this, path](engine::Object*, const engine::EventArgs&) {
      events_.push_back(path->GetGameObject()->Name() + " off");
    });
  }
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(SegmentGizmoTouchTest, AFinishedTurnLinksTheAlignedPairAndTurningAwayTakesThePowerBack) {
  Build(2, 1);
  Listen(p_);
  Listen(q_);
  AudioEventReference sound = MakeSound("Hum");
  q_->SetSwitchOnSound(sound);
  EXPECT_FALSE(q_->IsOn());
  SegmentGizmoPath::EffectsEnabled = true;
  for (SegmentGizmoPath* path : {p_, q_}) path->GetPath()->SetAllowMomentum(false);
  Turn(q_, -90);  // B's dial to segment 0, facing A
  ASSERT_EQ(q_->GetPath()->CurrentSegment(), 0);
  EXPECT_TRUE(q_->IsOn());
  EXPECT_TRUE(end_->IsOn());
  EXPECT_EQ(p_->CurrentNext(), q_);
  EXPECT_EQ(Plays(sound), 1);
  EXPECT_EQ(events_, (Events{"DialB on"}));
  Turn(p_, -90);  // A turns away: B was powered after A, so B goes off and A stays on
  ASSERT_EQ(p_->GetPath()->CurrentSegment(), 1);
  EXPECT_TRUE(p_->IsOn());
  EXPECT_FALSE(q_->IsOn());
  EXPECT_FALSE(end_->IsOn());
  EXPECT_EQ(events_, (Events{"DialB on", "DialB off"}));
  SegmentGizmoPath::EffectsEnabled = false;
}

TEST_F(SegmentGizmoTouchTest, SwitchesBeforeTheMarkerEnablesEffectsAreSilent) {
  Build(2, 1);
  Listen(q_);
  AudioEventReference sound = MakeSound("Hum");
  q_->SetSwitchOnSound(sound);
  q_->GetPath()->SetAllowMomentum(false);
  Turn(q_, -90);
  EXPECT_TRUE(q_->IsOn());
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(Plays(sound), 0);
}

TEST_F(SegmentGizmoPathTest, ASegmentChangeBreaksTheLinkOnlyWhenTheSegmentReallyChanged) {
  Build(2, 0);
  ASSERT_TRUE(q_->IsOn());
  // B's link back now needs another segment: the pair no longer stands aligned.
  q_->SetPathLinks(std::vector<SegmentGizmoPath::Link>{{p_, 3}});
  p_->OnSegmentChange(nullptr, {2, 2});
  EXPECT_TRUE(q_->IsOn());
  EXPECT_EQ(p_->CurrentNext(), q_);
  p_->OnSegmentChange(nullptr, {2, 1});
  EXPECT_FALSE(q_->IsOn());
  EXPECT_EQ(p_->CurrentNext(), nullptr);
}

TEST_F(SegmentGizmoTouchTest, ALoadOfAnAlignedArrangementLinksItAgain) {
  Build(2, 0);
  ASSERT_TRUE(q_->IsOn());
  std::string saved = SavedGameScene();
  q_->GetPath()->SetAllowMomentum(false);
  Turn(q_, 90);
  ASSERT_FALSE(q_->IsOn());
  LoadGameScene(saved);
  EXPECT_EQ(q_->GetPath()->CurrentSegment(), 0);
  EXPECT_TRUE(q_->IsOn());
  EXPECT_TRUE(end_->IsOn());
}

}  // namespace
}  // namespace cindral
