#pragma once

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "game/rendering/ScreenOverlayFX.h"
#include "game/rendering/TransitionBlurFX.h"

namespace cindral {

// How a transition moves the two effects: the rising types fade them in, the falling ones out.
enum class TransitionType : int {
  kEaseIn = 0,
  kEaseOut = 1,
  kQuadraticIn = 2,
  kQuadraticOut = 3,
  kLinearIn = 4,
  kLinearOut = 5,
  kCurveIn = 6,
};

// One screen transition: the two effects' target amounts, a speed per second, the type and the
// curve that CurveIn follows.
struct TransitionSettings {
  float first_amount = 0.0f;
  float second_amount = 0.0f;
  float speed = 0.0f;
  int type = 0;
  engine::AnimationCurve curve;

  static void RegisterStruct(engine::StructBuilder<TransitionSettings>& b);
};

// Fades two camera post effects together over several frames for screen transitions (an area
// left, a world-space panel opened or closed, the area entry spin-up). The first effect has a
// horizontal and a vertical amount, always set alike; the second a single amount. One
// transition runs at a time; a new one abandons the running one where it stands.
class PostEffectTransition : public engine::Behaviour {
 public:
  static bool IsRising(int type);
  static bool IsKnownType(int type);
  // The finishing rule: a rising type ends once its progress reaches 1, a falling one once it
  // is back at 0.
  static bool IsFinished(int type, float progress);

  void Start() override;

  // Falling types start from the full amounts; the others from effects reset to 0.
  void StartTransition(const TransitionSettings& settings);
  // From the effects' present amounts.
  void PlayTransition(const TransitionSettings& settings);
  void RunTransition(int type, const engine::AnimationCurve& curve, float first_amount,
                     float second_amount, float speed);
  // The speed of the running transition, per second towards its type's end; a negative speed
  // runs it back towards where it started, and it then ends there (both effects off). A
  // transition that has ended with its effects on is taken up again from where it stands.
  void SetSpeed(float speed);
  float Speed() const { return speed_; }
  // Both effects to 0 and off; a running transition goes on.
  void ResetEffects();
  // Both effects on at the settings' amounts.
  void SetAmounts(const TransitionSettings& settings);

  bool HasEffects() const { return first_.Get() != nullptr && second_.Get() != nullptr; }
  bool IsRunning() const { return running_; }
  TransitionBlurFX* FirstEffect() const { return first_.Get(); }
  ScreenOverlayFX* SecondEffect() const { return second_.Get(); }
  // The progress values of the running (or last) transition.
  float FirstProgress() const { return t1_; }
  float SecondProgress() const { return t2_; }

  const TransitionSettings& LevelExitTransition() const { return level_exit_transition_; }
  const TransitionSettings& PanelShowTransition() const { return panel_show_transition_; }
  const TransitionSettings& PanelCloseTransition() const { return panel_close_transition_; }
  void SetLevelExitTransition(const TransitionSettings& s) { level_exit_transition_ = s; }
  void SetPanelShowTransition(const TransitionSettings& s) { panel_show_transition_ = s; }
  void SetPanelCloseTransition(const TransitionSettings& s) { panel_close_transition_ = s; }

  static void RegisterType(engine::TypeBuilder<PostEffectTransition>& t);

 private:
  // Looks the effects up on the post-effect controller while either is missing.
  bool FindEffects();
  // Runs the transition held in the members; a fresh one first switches the effects on and
  // takes its starting progress.
  engine::Coroutine Transition(bool fresh);
  // Whether the progress moves towards 1: the rising types at a positive speed, the falling
  // ones at a negative one.
  bool MovesUp() const;
  bool Finished() const;
  // One frame of the type's motion.
  void Advance(float dt);
  void SetFirst(float amount);

  TransitionSettings level_exit_transition_;
  TransitionSettings panel_show_transition_;
  TransitionSettings panel_close_transition_;

  engine::Ref<TransitionBlurFX> first_;
  engine::Ref<ScreenOverlayFX> second_;
  // The running (or last) transition.
  int type_ = 0;
  engine::AnimationCurve curve_;
  float first_amount_ = 0.0f;
  float second_amount_ = 0.0f;
  float speed_ = 0.0f;
  bool has_run_ = false;
  float t1_ = 0.0f;
  float t2_ = 0.0f;
  bool running_ = false;
  int routine_id_ = 0;
};

}  // namespace cindral
