/*
 * Opens a text banner by widening it over the length of an animation clip and places an end piece
 * on either side. Restart closes the banner and plays the clip from enabling and from each
 * language change; Update then measures the text and grows the width. The end pieces follow the
 * registered open amount, which this code only resets to zero, so their motion depends on that
 * field being driven from elsewhere.
 */
#include "game/playeraids/TextBannerSizer.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Time.h"
#include "game/frontend/Localization.h"

namespace cindral {

void TextBannerSizer::OnEnable() {
  // The handle is kept so that OnDisable can drop the subscription; a disabled banner is then not
  // restarted by a language change.
  language_changed_ =
      Localization::LanguageChanged().Add(this, &TextBannerSizer::OnLanguageChanged);
  Restart();
}

void TextBannerSizer::OnDisable() { language_changed_.Reset(); }

void TextBannerSizer::OnLanguageChanged(engine::Object*, const engine::EventArgs&) { Restart(); }

float TextBannerSizer::ClipLength() const {
  engine::Animation* animation = animation_.Get();
  engine::AnimationClip* clip = animation != nullptr ? animation->Clip() : nullptr;
  return clip != nullptr ? clip->Length() : 0.0f;
}

void TextBannerSizer::Restart() {
  open_amount_ = 0.0f;
  if (engine::RectTransform* banner = banner_.Get())
    banner->SetSizeDelta({0.0f, banner->SizeDelta().y});
  engine::Animation* animation = animation_.Get();
  if (animation != nullptr && animation->Clip() != nullptr) {
    const std::string& name = animation->Clip()->Name();
    // The clip is added under its own name only if no state has that name yet, so repeated
    // restarts do not add it again.
    if (animation->GetState(name) == nullptr) animation->AddClip(animation->Clip(), name);
    animation->Play(name);
    // The same speed also scales the growth rate, which keeps the clip and the width in step.
    if (engine::AnimationState* state = animation->GetState(name)) state->SetSpeed(speed_);
  }
  play_time_ = 0.0f;
}

void TextBannerSizer::Measure() {
  engine::TextBase* text = text_.Get();
  text_width_ = text != nullptr ? text->TextBounds().Size().x : 100.0f;
  // Text 300 wide with a 2-second clip at speed 1.5 grows by 300 / 2 * 1.5 = 225 units a second.
  float length = ClipLength();
  // A clip without length opens at once (see the update) instead of dividing by zero.
  growth_rate_ = length > 0.0f ? text_width_ / length * speed_ : 0.0f;
}

void TextBannerSizer::Update() {
  if (!animation_) return;
  // Measured every frame, so a change of text or speed while the banner is opening takes effect at
  // once.
  Measure();
  // Unscaled time keeps the width growing even when the game's time scale is zero.
  float dt = engine::Time::UnscaledDeltaTime();
  play_time_ += dt;
  float widest = text_width_ + 2.0f * kEndAllowance;
  if (engine::RectTransform* banner = banner_.Get()) {
    // The grown width is first raised to the preview share of the text and then capped, so the cap
    // wins. With text 300, a preview of 0.5 and a closed banner, a step of 225 * 0.02 = 4.5 loses
    // to the floor of 150.
    float width = ClipLength() > 0.0f ? std::min(std::max(banner->SizeDelta().x + growth_rate_ * dt,
                                                          preview_position_ * text_width_),
                                                 widest)
                                      : widest;
    banner->SetSizeDelta({width, banner->SizeDelta().y});
  }
  // Half the open span, measured from the centre: text 300, margin 10 and an open amount of 0.5
  // give 0.5 * 320 / 2 = 80, so the ends sit at -80 and 80.
  float half = open_amount_ * (text_width_ + 2.0f * margin_) / 2.0f;
  engine::Transform* left = left_end_.Get();
  // The right end takes its height from the left one, which keeps the two level.
  float y = left != nullptr ? left->LocalPosition().y : 0.0f;
  if (left != nullptr) left->SetLocalPosition({-half, y, 0.0f});
  if (engine::Transform* right = right_end_.Get()) right->SetLocalPosition({half, y, 0.0f});
}

void TextBannerSizer::RegisterType(engine::TypeBuilder<TextBannerSizer>& t) {
  t.Base<engine::Behaviour>()
      .Field("openAmount", &TextBannerSizer::open_amount_)
      .Field("previewPosition", &TextBannerSizer::preview_position_)
      .Field("speed", &TextBannerSizer::speed_)
      .Field("banner", &TextBannerSizer::banner_)
      .Field("leftEnd", &TextBannerSizer::left_end_)
      .Field("rightEnd", &TextBannerSizer::right_end_)
      .Field("margin", &TextBannerSizer::margin_)
      .Field("animation", &TextBannerSizer::animation_)
      .Field("text", &TextBannerSizer::text_)
      .Message("Restart", &TextBannerSizer::Restart)
      .Message("Measure", &TextBannerSizer::Measure);
}

}  // namespace cindral
