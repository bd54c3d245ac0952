/*
 * Resolves what a canvas takes from its root and lays out a root canvas in a screen-space mode.
 * The getters search for the root on every call, so they follow changes in the hierarchy without a
 * cache. UpdateRootLayout sizes the rect transform in interface units and scales it back, either
 * to screen pixels or to fill the camera's view at the plane distance.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Only a change is written, so steady frames do not mark transforms changed.
void SetIfDifferent(Transform* t, const Vector3& position, const Quaternion& rotation,
                    const Vector3& scale) {
  if (t->LocalScale() != scale) t->SetLocalScale(scale);
  if (t->LocalRotation() != rotation) t->SetLocalRotation(rotation);
  if (t->LocalPosition() != position) t->SetLocalPosition(position);
}

}  // namespace

// The layout writes to a RectTransform and gives up when the object has none.
void Canvas::OnAttached() { RectTransform::Require(GetGameObject()); }

void Canvas::Awake() { UpdateRootLayout(); }

void Canvas::OnEnable() { UpdateRootLayout(); }

Canvas* Canvas::RootCanvas() const {
  // The walk goes all the way to the top and each enabled canvas replaces the last, so the
  // outermost wins. Disabled ones are passed over: with an enabled A above a disabled B above this
  // one, the root is A. This canvas is the fallback whether or not it is enabled.
  const Canvas* root = this;
  for (Transform* t = GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
    for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>()) {
      if (c->Enabled()) {
        root = c;
        break;
      }
    }
  }
  return const_cast<Canvas*>(root);
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

engine::RenderMode Canvas::RenderMode() const {
  const Canvas* root = RootCanvas();
  // Reads the root's field directly, since its getter would walk the hierarchy again.
  return root == this ? render_mode_ : root->render_mode_;
}

Camera* Canvas::WorldCamera() const {
  const Canvas* root = RootCanvas();
  return (root == this ? world_camera_ : root->world_camera_).Get();
}

int Canvas::SortingOrder() const {
  const Canvas* root = RootCanvas();
  // With override sorting a nested canvas uses its own order; on a root the flag makes no
  // difference.
  return root == this || override_sorting_ ? sorting_order_ : root->sorting_order_;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  return root == this ? scale_factor_ : root->scale_factor_;
}

void Canvas::SetScaleFactor(float factor) {
  // The layout divides by the factor, so zero must not get in.
  if (!std::isfinite(factor) || factor <= 0.0f) {
    Log::Error(Str("Canvas scale factor ", factor, " refused; it must be above 0"), this);
    return;
  }
  if (scale_factor_ == factor) return;
  scale_factor_ = factor;
  UpdateRootLayout();
}

Camera* Canvas::EventCamera() const {
  switch (RenderMode()) {
    case engine::RenderMode::kScreenSpaceOverlay:
      return nullptr;
    case engine::RenderMode::kScreenSpaceCamera:
      return WorldCamera();
    case engine::RenderMode::kWorldSpace:
      // Only world space falls back to the main camera; camera mode without a camera returns null,
      // like overlay.
      return WorldCamera() != nullptr ? WorldCamera() : Camera::Main();
  }
  return nullptr;
}

void Canvas::UpdateRootLayout() {
  // A nested canvas keeps its own rectangle, and a world-space one stays where it was placed.
  if (!IsRootCanvas() || render_mode_ == engine::RenderMode::kWorldSpace) return;
  auto* rect = dynamic_cast<RectTransform*>(GetTransform());
  if (rect == nullptr) return;
  // Camera mode without a camera leaves this null and so is laid out as an overlay.
  Camera* camera =
      render_mode_ == engine::RenderMode::kScreenSpaceCamera ? world_camera_.Get() : nullptr;
  engine::Rect pixels = camera != nullptr
                            ? camera->PixelRect()
                            : engine::Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()),
                                           static_cast<float>(Screen::Height()));
  float s = scale_factor_;
  // A 1920 by 1080 screen at factor 2 gives 960 by 540 units; the overlay's scale of 2 brings that
  // back to the full screen, centred at (960, 540).
  Vector2 size(pixels.width / s, pixels.height / s);
  // With both anchors at one point the size delta is the whole size, and the centred pivot lets
  // the position below be the middle of the view.
  if (rect->AnchorMin() != Vector2::Zero()) rect->SetAnchorMin(Vector2::Zero());
  if (rect->AnchorMax() != Vector2::Zero()) rect->SetAnchorMax(Vector2::Zero());
  if (rect->Pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot(Vector2(0.5f, 0.5f));
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
  if (camera == nullptr) {
    // Overlay: interface space is screen pixels.
    SetIfDifferent(rect, Vector3(pixels.width / 2.0f, pixels.height / 2.0f, 0.0f),
                   Quaternion::Identity(), Vector3(s, s, s));
    return;
  }
  // In front of the camera, filling its view at the plane distance.
  Transform* eye = camera->GetTransform();
  float distance = plane_distance_;
  // The height the camera sees at the plane distance. In perspective, a 60 degree view at distance
  // 100 sees about 115.5 units; an orthographic height does not depend on distance.
  float world_height =
      camera->Orthographic()
          ? 2.0f * camera->OrthographicSize()
          : 2.0f * distance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
  // The rectangle is pixels.height / s units high, so this scale makes it exactly world_height
  // high and the factor cancels out. A view without height gets scale 1 instead of a division by
  // zero.
  float scale = pixels.height > 0.0f ? world_height * s / pixels.height : 1.0f;
  Vector3 position = eye->Position() + eye->Forward() * distance;
  // A root canvas has no parent, so local is world.
  SetIfDifferent(rect, position, eye->Rotation(), Vector3(scale, scale, scale));
}

void Canvas::RegisterType(TypeBuilder<Canvas>& t) {
  t.Base<Behaviour>()
      .Field("renderMode", &Canvas::render_mode_)
      .Field("worldCamera", &Canvas::world_camera_)
      .Field("sortingOrder", &Canvas::sorting_order_)
      .Field("overrideSorting", &Canvas::override_sorting_)
      .Field("planeDistance", &Canvas::plane_distance_)
      .Field("scaleFactor", &Canvas::scale_factor_);
}

}  // namespace engine
