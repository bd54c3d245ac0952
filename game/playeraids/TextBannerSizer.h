#pragma once

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextBase.h"
#include "engine/ui/RectTransform.h"

namespace cindral {

// A banner whose width grows with its text at the pace of its animation clip (the clip also
// drives the open amount), with two end pieces that follow the opening. A language change
// starts it again, since the text's width changes with it.
class TextBannerSizer : public engine::Behaviour {
 public:
  // Room each end piece takes beside the text.
  static constexpr float kEndAllowance = 60.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Open amount and banner width back to 0; the clip plays again from the start.
  void Restart();
  // The text's width (100 without a text) and the growth per second that goes with it.
  void Measure();

  float OpenAmount() const { return open_amount_; }
  float TextWidth() const { return text_width_; }
  float GrowthRate() const { return growth_rate_; }
  void SetBanner(engine::RectTransform* banner) { banner_ = banner; }
  void SetEnds(engine::Transform* left, engine::Transform* right) {
    left_end_ = left;
    right_end_ = right;
  }
  void SetText(engine::TextBase* text) { text_ = text; }
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }

  static void RegisterType(engine::TypeBuilder<TextBannerSizer>& t);

 private:
  void OnLanguageChanged(engine::Object* sender, const engine::EventArgs& args);
  float ClipLength() const;

  float open_amount_ = 0.0f;
  float preview_position_ = 0.0f;
  float speed_ = 1.0f;
  engine::Ref<engine::RectTransform> banner_;
  engine::Ref<engine::Transform> left_end_;
  engine::Ref<engine::Transform> right_end_;
  float margin_ = 10.0f;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::TextBase> text_;
  float play_time_ = 0.0f;
  float growth_rate_ = 0.0f;
  float text_width_ = 100.0f;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
