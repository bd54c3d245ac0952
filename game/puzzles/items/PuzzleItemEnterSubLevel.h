#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/math/AnimationCurve.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class MaterialRenderEffectSettings;
class TouchRecord;

// The miniature entrance to an area. A tap plays a short peek (a door opening and closing again,
// shaped by curves); a second quick tap within 0.4 s enters: the area starts streaming, the
// transition cutscene plays through the controller with the HUD hidden, and when it ends the
// controller enters the area and Entered is raised. A drag is handed to the camera. While its
// visibility controller hides it (an area's look before the house opens it) the entrance is not
// offered: a touch goes on to what lies behind it, and neither peeks nor enters.
class PuzzleItemEnterSubLevel : public PuzzleItem {
 public:
  static constexpr float kDoubleTapSeconds = 0.4f;
  static constexpr float kTapSeconds = 0.2f;
  static constexpr float kTapDistance = 0.03f;
  static constexpr const char* kDefaultSubLevelName = "Foyer";

  engine::Event<engine::EventArgs> Entered;

  void Update() override;
  bool CanBeTouched(const engine::Ray& ray, int pick_mode) override;
  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // The area window's settings: from then on their curve set shapes the peek (the first-phase
  // curves open, the second-phase curves close; A drives the primary part, B the secondary),
  // with its enable lead and sound time.
  void SetTarget(MaterialRenderEffectSettings* settings);
  MaterialRenderEffectSettings* Target() const;

  // The peek's curves without a target: A and B open and close the primary part, C and D the
  // secondary one.
  void SetPeekCurves(engine::AnimationCurve a, engine::AnimationCurve b, engine::AnimationCurve c,
                     engine::AnimationCurve d);
  // The sampled times of the two parts' animations (0.0001 at rest).
  float PrimaryTime() const { return primary_time_; }
  float SecondaryTime() const { return secondary_time_; }
  float PeekStartTime() const { return peek_start_time_; }

  const std::string& SubLevelName() const { return sub_level_name_; }
  void SetSubLevelName(std::string name) { sub_level_name_ = std::move(name); }
  engine::Cutscene* TransitionCutscene() const { return transition_cutscene_.Get(); }
  void SetTransitionCutscene(engine::Cutscene* cutscene) { transition_cutscene_ = cutscene; }
  std::vector<engine::Ref<engine::Behaviour>>& LateBehaviours() { return late_behaviours_; }
  bool Activated() const { return activated_; }
  // False while the visibility controller on the item's object hides it.
  bool IsOffered() const;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemEnterSubLevel>& a) {
    a.Raises("Entered", &PuzzleItemEnterSubLevel::Entered).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemEnterSubLevel>& t);

 private:
  void Enter();
  void OnEntryDone();
  float EndTimeA() const;
  float EndTimeB() const;
  const engine::AnimationCurve& CurveA() const;
  const engine::AnimationCurve& CurveB() const;
  const engine::AnimationCurve& CurveC() const;
  const engine::AnimationCurve& CurveD() const;
  float EnableWindow() const;
  float ClosingSoundTime() const;

  engine::Ref<MaterialRenderEffectSettings> target_;
  std::string sub_level_name_ = kDefaultSubLevelName;
  engine::Ref<engine::Cutscene> transition_cutscene_;
  engine::AnimationCurve curve_a_;
  engine::AnimationCurve curve_b_;
  engine::AnimationCurve curve_c_;
  engine::AnimationCurve curve_d_;
  float enable_window_ = 0.1f;
  float closing_sound_time_ = 0.525f;
  std::vector<engine::Ref<engine::Behaviour>> late_behaviours_;

  float peek_start_time_ = -3.4028235e38f;
  bool activated_ = false;
  float last_tap_time_ = -1.0f;
  bool closing_sound_played_ = false;
  float primary_time_ = 0.0001f;
  float secondary_time_ = 0.0001f;
};

}  // namespace cindral
