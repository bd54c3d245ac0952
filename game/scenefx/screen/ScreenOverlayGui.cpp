/*
 * Draws a texture, a region of it or a solid colour through the immediate-mode GUI, placed by the
 * transforms of the object and its parent. SetFadeTime turns a time into the alpha that the next
 * OnGui uses. OnGui works out a rectangle in pixels, turns the GUI matrix about a pivot, draws,
 * and puts the matrix and colour back so that later GUI code is unaffected.
 */
#include "game/scenefx/screen/ScreenOverlayGui.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiEvent.h"
#include "game/core/MaterialFloatAnimator.h"

namespace cindral {

void ScreenOverlayGui::Awake() {
  solid_texture_ = std::make_unique<engine::Texture2D>(1, 1);
  solid_texture_->SetName("ScreenOverlaySolid");
}

void ScreenOverlayGui::SetRegionDrawer(MaterialFloatAnimator* drawer) { region_drawer_ = drawer; }

// With a fade from 1 to 3, a time of 2 gives 0.5, times before 1 give 0 and times after 3 give 1.
// A time that is not finite is refused, as NaN would pass through the clamp into the alpha.
void ScreenOverlayGui::SetFadeTime(float t) {
  if (!std::isfinite(t)) {
    engine::Log::Warning(engine::Str("ScreenOverlayGui: the fade time ", t,
                                     " is not a number; the alpha stays ", alpha_),
                         this);
    return;
  }
  float span = fade_end_ - fade_start_;
  // Start and end coincide, so the fade is a step; this also avoids dividing by zero.
  if (span == 0.0f) {
    alpha_ = t >= fade_start_ ? 1.0f : 0.0f;
    return;
  }
  alpha_ = std::clamp(std::max(t - fade_start_, 0.0f) / span, 0.0f, 1.0f);
}

void ScreenOverlayGui::OnGui() {
  engine::Gui::SetDepth(depth_ + depth_offset_);
  // OnGui also runs for events other than repaint. Leaving here keeps the drawing, and the advance
  // of the spin below, to the repaint pass.
  if (engine::GuiEvent::Current().Type() != engine::GuiEventType::kRepaint) return;
  engine::Texture* texture = texture_.Get();
  if (texture == nullptr) return;
  engine::Transform* transform = GetTransform();
  engine::Transform* parent = transform->Parent();
  if (parent == nullptr) {
    // Reported once, since this point is reached again with each repaint.
    if (!reported_no_parent_) {
      reported_no_parent_ = true;
      engine::Log::Error("ScreenOverlayGui needs a parent to anchor it; it draws nothing", this);
    }
    return;
  }
  engine::Matrix4x4 saved_matrix = engine::Gui::Matrix();
  engine::Color saved_colour = engine::Gui::Color();
  engine::Gui::SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha_));

  MaterialFloatAnimator* drawer = region_drawer_.Get();
  float source_width = drawer != nullptr ? drawer->Width() : static_cast<float>(texture->Width());
  float source_height =
      drawer != nullptr ? drawer->Height() : static_cast<float>(texture->Height());
  float screen_width = static_cast<float>(engine::Screen::Width());
  float screen_height = static_cast<float>(engine::Screen::Height());
  engine::Vector3 scale = transform->LossyScale();
  engine::Vector3 anchor = parent->Position();
  const engine::Vector3& offset = transform->LocalPosition();
  const engine::Vector3& parent_scale = parent->LocalScale();
  // Both sizes scale with the screen's width, so the picture keeps its proportions whatever the
  // screen's height.
  float w = source_width * screen_width / kReferenceWidth * scale.x;
  float h = source_height * screen_width / kReferenceWidth * scale.y;
  // The anchor is a fraction of the screen and marks the centre: on a screen 1000 wide, an anchor
  // of 0.5 with no offset and a width of 200 gives 500 - 100 = 400.
  float x = screen_width * anchor.x + screen_width * offset.x * parent_scale.x - w / 2.0f;
  // The anchor's y counts from the bottom of the screen, GUI y from the top.
  float y = screen_height * (1.0f - anchor.y) - screen_width * offset.y * parent_scale.y - h / 2.0f;
  drawn_rect_ = engine::Rect(x, y, w, h);

  // The pivot is a fraction of the rectangle, so (0.5, 0.5) turns it about its centre.
  engine::GuiUtility::RotateAroundPivot(running_angle_ + angle_offset_,
                                        engine::Vector2(x + w * pivot_.x, y + h * pivot_.y));
  if (!paused_ && engine::Application::IsPlaying())
    running_angle_ += spin_speed_ * engine::Time::DeltaTime();

  if (solid_colour_) {
    solid_texture_->SetPixel(0, 0, colour_);
    solid_texture_->Apply();
    solid_style_.SetBackground(solid_texture_.get());
    engine::Gui::Box(drawn_rect_, std::string(), solid_style_);
  } else if (drawer != nullptr) {
    drawer->Apply(texture, x, y, w, h, 1.0f, 1.0f, 1.0f, alpha_);
  } else {
    engine::Gui::DrawTexture(drawn_rect_, texture);
  }
  engine::Gui::SetMatrix(saved_matrix);
  engine::Gui::SetColor(saved_colour);
}

void ScreenOverlayGui::RegisterType(engine::TypeBuilder<ScreenOverlayGui>& t) {
  t.Base<engine::Behaviour>()
      .Field("depth", &ScreenOverlayGui::depth_)
      .Field("texture", &ScreenOverlayGui::texture_)
      .Field("regionDrawer", &ScreenOverlayGui::region_drawer_)
      .Field("spinSpeed", &ScreenOverlayGui::spin_speed_)
      .Field("angleOffset", &ScreenOverlayGui::angle_offset_)
      .Field("pivot", &ScreenOverlayGui::pivot_)
      .Field("fadeStart", &ScreenOverlayGui::fade_start_)
      .Field("fadeEnd", &ScreenOverlayGui::fade_end_)
      .Field("solidColour", &ScreenOverlayGui::solid_colour_)
      .Field("colour", &ScreenOverlayGui::colour_)
      .Message("SetFadeTime", &ScreenOverlayGui::SetFadeTime);
}

}  // namespace cindral
