#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace cindral {

// One stage indicator of the hint row: its parts are interface graphics.
struct HintIndicator {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Graphic> viewed_image;
  engine::Ref<engine::Graphic> unviewed_image;
  engine::Ref<engine::Graphic> highlight_a;
  engine::Ref<engine::Graphic> highlight_b;
  engine::Ref<engine::Graphic> viewed_marker;
  engine::Ref<engine::Graphic> frame;
  engine::Ref<engine::Graphic> progress_a;
  // Turned by the progress.
  engine::Ref<engine::Graphic> progress_b;
  // Its material takes the progress and the text panel's fade.
  engine::Ref<engine::Graphic> progress_c;

  static void RegisterStruct(engine::StructBuilder<HintIndicator>& b);
};

// The row of stage indicators under an open hint text: stages viewed, the stage being read and
// a ring filling as the countdown to the next stage runs. Tapping an earlier indicator shows
// its text again in place. The HUD initialises it at start.
class HintHud : public engine::Behaviour {
 public:
  enum class Look { kViewed, kNotViewed, kReading, kWaiting, kHidden };

  static constexpr const char* kProgressProperty = "_Progress";
  static constexpr const char* kFadeProperty = "_Fade";
  static constexpr int kTouchableStages = 5;

  void Initialise();
  void OnHintShown(int level, int stage_count);
  void SelectStage(int index);
  void SelectStage0() { SelectStage(0); }
  void SelectStage1() { SelectStage(1); }
  void SelectStage2() { SelectStage(2); }
  void SelectStage3() { SelectStage(3); }
  void SelectStage4() { SelectStage(4); }
  void OnFadeChanged(float alpha);
  void OnTitleShown(bool shown);
  void OnTextShown();
  void OnTextHidden();

  void Update() override;
  void OnDestroy() override;

  int WaitingIndex() const { return waiting_index_; }
  int FadeCount() const { return static_cast<int>(fades_.size()); }
  // The look the indicator's parts show now (kHidden for an index outside the row).
  Look LookOf(int index) const;
  std::vector<HintIndicator>& Indicators() { return indicators_; }
  void SetRow(engine::GameObject* row) { row_ = row; }
  float Spacing() const { return spacing_; }

  static void RegisterType(engine::TypeBuilder<HintHud>& t);

 private:
  struct Fade {
    int index = 0;
    int direction = 0;  // 0 in, 1 out
    bool finished = false;
  };

  void SetLook(int index, Look look);
  void AddFade(int index, int direction);
  float FadeRate() const;

  engine::Ref<engine::GameObject> row_;
  std::vector<HintIndicator> indicators_;
  float spacing_ = 48.0f;
  std::vector<Fade> fades_;
  int waiting_index_ = -1;
  engine::ScopedSubscription hint_shown_;
  engine::ScopedSubscription stage_ready_;
  engine::ScopedSubscription text_hidden_;
  engine::ScopedSubscription title_shown_;
  engine::ScopedSubscription fade_changed_;
  engine::ScopedSubscription text_shown_;
};

}  // namespace cindral
