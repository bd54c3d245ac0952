#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Coroutine.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// One step of a bell code: the bells pulled together, and in a solution the lamp it lights.
struct BellStep {
  bool bell1 = false;
  bool bell2 = false;
  bool bell3 = false;
  engine::Ref<engine::Renderer> lamp;

  // The same three bells.
  bool Matches(const BellStep& other) const {
    return bell1 == other.bell1 && bell2 == other.bell2 && bell3 == other.bell3;
  }

  static void RegisterStruct(engine::StructBuilder<BellStep>& b);
};

// A code played on three bell pulls (sliders pulled to their upper end). Pulls closer together
// than StepSettleTime make one step; each right step lights its lamp, a wrong one puts the
// lamps out and restarts the entry (or starts it again when it is the code's first step). The
// whole code solves the item and disables it and its pulls. Listens only once a level graph
// has activated it, and goes on listening after a load (nothing activates it again); the
// code's progress is not saved.
class PuzzleItemBells : public PuzzleItem {
 public:
  static constexpr const char* kDefaultPropertyName = "_LampLevel";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // From the level graph.
  void Activate() { active_ = true; }
  bool IsListening() const { return active_; }
  void ClearPulls();

  int Progress() const { return progress_; }
  const std::vector<BellStep>& RecordedSteps() const { return recorded_; }

  void SetBellSliders(PuzzleItemSlider* bell1, PuzzleItemSlider* bell2, PuzzleItemSlider* bell3);
  void SetSolution(std::vector<BellStep> solution) { solution_ = std::move(solution); }
  void SetStepSettleTime(float seconds) { step_settle_time_ = seconds; }
  void SetLampValues(float unlit, float lit) {
    unlit_value_ = unlit;
    lit_value_ = lit;
  }
  void SetGlowSpeed(float speed) { glow_speed_ = speed; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemBells>& t);

 private:
  void OnUpperLimitHit(engine::Object* sender, const engine::EventArgs& args);
  void RecordStep();
  void Solve();
  void FadeLamp(const BellStep& step, float target);
  engine::Coroutine LampFade(engine::Ref<engine::Renderer> lamp, float target);
  PuzzleItemSlider* Bell(int i) const;

  engine::Ref<PuzzleItemSlider> bell_slider1_;
  engine::Ref<PuzzleItemSlider> bell_slider2_;
  engine::Ref<PuzzleItemSlider> bell_slider3_;
  std::string property_name_ = kDefaultPropertyName;
  float step_settle_time_ = 2.5f;
  float unlit_value_ = 0.5f;
  float lit_value_ = 1.0f;
  float glow_speed_ = 2.0f;
  std::vector<BellStep> solution_;

  bool pulled_[3] = {false, false, false};
  float time_since_pull_ = 0.0f;
  int progress_ = 0;
  std::vector<BellStep> recorded_;
  bool active_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
