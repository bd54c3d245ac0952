/*
 * Draws a live view through a window surface: a second camera renders a cloned copy of the source
 * object into a texture that the surface's material shows. Awake builds the clone and the camera,
 * Start puts the window in its idle state, and the controller's face events then drive SetLive.
 * From there state_ runs idle, fading in, live, fading out, with Update moving the fades along.
 * The texture is held from the start of a fade-in until the end of a fade-out. Update finishes by
 * choosing whether source or clone is visible.
 */
#include "game/scenefx/views/MaterialRenderEffect.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/liquids/GoopSurface.h"
#include "game/scenefx/textures/MaterialTimeAnimator.h"

namespace cindral {

// The follow rate is taken from ripple_speed and the activation distance from max_camera_distance;
// the other values keep their names.
void GoopSurfaceSettings::ApplyTo(GoopSurface& surface) const {
  surface.SetWaveParameters(first_noise_speed, first_noise_height, second_noise_speed,
                            second_noise_height);
  surface.SetFollowRate(ripple_speed);
  surface.SetRecalculateNormals(recalculate_normals);
  surface.SetActivationDistance(max_camera_distance);
  surface.SetMinShaderLevel(min_shader_level);
}

MaterialRenderEffect::MaterialRenderEffect() = default;
MaterialRenderEffect::~MaterialRenderEffect() = default;

// Call these two before Awake, which is where the settings are applied to the goop and handed to
// the enter item as its target.
void MaterialRenderEffect::SetGoop(GoopSurface* goop) { goop_ = goop; }
void MaterialRenderEffect::SetEnterItem(PuzzleItemEnterSubLevel* item) { enter_item_ = item; }

// May stop early, leaving no clone, camera or texture id. The later methods check for each of
// these, so the component still runs without a live view.
void MaterialRenderEffect::Awake() {
  fade_id_ = engine::Shader::PropertyToID(kFadeProperty);
  window_matrix_id_ = engine::Shader::PropertyToID(kWindowMatrixProperty);
  MaterialRenderEffectSettings* settings = settings_.Get();
  engine::Renderer* surface = surface_renderer_.Get();
  if (settings == nullptr || surface == nullptr) {
    engine::Log::Error(settings == nullptr ? "The area window has no settings"
                                           : "The area window has no surface renderer",
                       this);
    return;
  }
  texture_id_ = engine::Shader::PropertyToID(settings->TexturePropertyName());
  // Marks texture_id_ as usable; without settings it stays unset and no material gets a texture.
  has_texture_id_ = true;
  if (PuzzleItemEnterSubLevel* item = enter_item_.Get()) item->SetTarget(settings);
  // A goop assigned beforehand wins over one found on the surface's object.
  if (goop_.Get() == nullptr) goop_ = surface->GetComponent<GoopSurface>();
  if (GoopSurface* goop = goop_.Get()) settings->Goop().ApplyTo(*goop);

  source_layer_ = engine::LayerMask::NameToLayer(kSourceLayerName);
  clone_layer_ = engine::LayerMask::NameToLayer(kCloneLayerName);
  keep_out_layer_ = engine::LayerMask::NameToLayer(kKeepOutLayerName);
  VisibilityController::RegisterKeyName(kSourceKey, false);
  VisibilityController::RegisterKey(typeid(MaterialRenderEffect), true);
  visibility_ = GetComponent<VisibilityController>();
  // Taken now, because Start replaces the surface's material with the idle one. This is what a
  // finished fade-in puts back and what UpdateVisibility compares against.
  live_material_ = surface->Material();
  window_box_ = surface->GetComponent<engine::BoxCollider>();
  if (window_box_.Get() == nullptr)
    engine::Log::Error("The area window's surface has no box collider to frame it", this);
  // A negative layer cannot be used for the camera's mask shift or for SetLayer. The keep-out
  // layer is optional and is tested where it is used.
  if (source_layer_ < 0 || clone_layer_ < 0) {
    engine::Log::Error(engine::Str("The area window needs the layers '", kSourceLayerName,
                                   "' and '", kCloneLayerName, "'"),
                       this);
    return;
  }
  if (engine::GameObject* source = source_object_.Get()) MakeClone(source);
  MakeCamera();
}

// Puts a twin of the source at the same place under the same parent, on a layer of its own, so
// that the window camera can draw the twin while the source is shown or hidden separately.
void MaterialRenderEffect::MakeClone(engine::GameObject* source) {
  if (source->GetComponent<VisibilityController>() == nullptr)
    engine::Log::Error("The area window's source object has no visibility controller", this);
  source->SetLayer(source_layer_);
  engine::Transform* parent = source->GetTransform()->Parent();
  engine::GameObject* clone = engine::Instantiate(source, parent);
  if (clone == nullptr) return;
  clone->GetTransform()->SetLocalPosition(source->GetTransform()->LocalPosition());
  clone->GetTransform()->SetLocalRotation(source->GetTransform()->LocalRotation());
  clone->SetLayer(clone_layer_);
  // Everything below the clone goes onto its layer, except what must stay out of the window.
  std::vector<engine::Transform*> below;
  for (int i = 0; i < clone->GetTransform()->ChildCount(); ++i)
    below.push_back(clone->GetTransform()->GetChild(i));
  // Walks the whole subtree with an explicit stack; the clone's root is not in it, so the root got
  // its layer above and keeps its name.
  while (!below.empty()) {
    engine::Transform* t = below.back();
    below.pop_back();
    engine::GameObject* object = t->GetGameObject();
    bool keep_out = keep_out_layer_ >= 0 && object->Layer() == keep_out_layer_;
    // Layer 0 is outside the window camera's mask, so these children do not appear in the window.
    object->SetLayer(keep_out ? 0 : clone_layer_);
    object->SetName(object->Name() + kCloneChildSuffix);
    for (int i = 0; i < t->ChildCount(); ++i) below.push_back(t->GetChild(i));
  }
  // The clone is made again by Awake, so its visibility is kept out of the save.
  if (VisibilityController* cloned = clone->GetComponent<VisibilityController>())
    cloned->SetExcludeFromSave(true);
  clone_ = clone;
}

// Builds a pivot at the surface's pose with the camera beneath it. In the pivot's space the
// surface lies at the origin, which lets UpdateWindowCamera read the frustum straight from the
// camera's local position.
void MaterialRenderEffect::MakeCamera() {
  engine::GameObject* camera_object =
      engine::GameObject::Create(GetGameObject()->Name() + kCameraSuffix);
  engine::Camera* camera = camera_object->AddComponent<engine::Camera>();
  int mask = 1 << clone_layer_;
  // Layer 0 means no extra layer; the kept-out children were put there.
  if (extra_layer_.Layer() != 0) mask |= extra_layer_.Mask();
  camera->SetCullingMask(mask);
  camera->SetClearFlags(engine::CameraClearFlags::kSolidColor);
  camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  camera->SetFarClipPlane(kFarClip);
  // Off until a fade-in has given it a texture to draw into.
  camera->SetEnabled(false);

  engine::GameObject* pivot = engine::GameObject::Create(GetGameObject()->Name() + kPivotSuffix);
  engine::Transform* surface = surface_renderer_.Get()->GetTransform();
  pivot->GetTransform()->SetPositionAndRotation(surface->Position(), surface->Rotation());
  // Turned before it is parented, so that the camera looks through the surface from the other side
  // when the surface's forward axis points at the viewer.
  if (flip_pivot_) pivot->GetTransform()->Rotate(engine::Vector3::Up(), 180.0f);
  // Keeps the world pose just set; the camera below is parented without that, so it takes its
  // place relative to the pivot.
  pivot->GetTransform()->SetParent(GetTransform(), true);
  camera_object->GetTransform()->SetParent(pivot->GetTransform(), false);
  camera_object->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
  pivot_ = pivot->GetTransform();
  window_camera_ = camera;
}

// Hides the window first and calls Begin afterwards, so begin_on_start_ has the last word.
void MaterialRenderEffect::Start() {
  if (VisibilityController* own = visibility_.Get())
    own->SetVisible(false, typeid(MaterialRenderEffect));
  if (begin_on_start_) Begin();
  if (CindralController* controller = CindralController::Instance()) {
    // Removing before adding keeps one subscription per event even if Start runs again.
    controller->FaceChanged.Remove(this, &MaterialRenderEffect::OnFaceChanged);
    controller->FaceChanged.Add(this, &MaterialRenderEffect::OnFaceChanged);
    controller->FaceChanging.Remove(this, &MaterialRenderEffect::OnFaceChanging);
    controller->FaceChanging.Add(this, &MaterialRenderEffect::OnFaceChanging);
    subscribed_ = true;
  } else {
    engine::Log::Error("The area window found no game controller; it never goes live", this);
  }
  ApplyMaterial(idle_material_.Get());
  Calm();
  state_ = WindowState::kIdle;
  // No updates are needed until SetLive enables the component. After that nothing here disables it
  // again: an idle window still updates the visibility of source and clone.
  SetEnabled(false);
}

// Releases the texture too, since the window may go in the middle of a fade or while live.
void MaterialRenderEffect::OnDestroy() {
  if (subscribed_) {
    if (CindralController* controller = CindralController::Instance()) {
      controller->FaceChanged.Remove(this, &MaterialRenderEffect::OnFaceChanged);
      controller->FaceChanging.Remove(this, &MaterialRenderEffect::OnFaceChanging);
    }
    subscribed_ = false;
  }
  ReleaseTexture();
}

void MaterialRenderEffect::SetItemState(int state) {
  if (GoopSurface* goop = goop_.Get())
    if (PuzzleItem* item = goop->GetComponent<PuzzleItem>()) item->SetState(state);
  if (PuzzleItemEnterSubLevel* item = enter_item_.Get()) item->SetState(state);
}

void MaterialRenderEffect::Begin() {
  if (VisibilityController* own = visibility_.Get())
    own->SetVisible(true, typeid(MaterialRenderEffect));
  SetItemState(PuzzleItem::kActive);
}

// Destroys the source and its clone, so a later Begin shows the window again but does not bring
// them back.
void MaterialRenderEffect::End() {
  if (VisibilityController* own = visibility_.Get())
    own->SetVisible(false, typeid(MaterialRenderEffect));
  SetItemState(PuzzleItem::kDisabled);
  if (engine::GameObject* source = source_object_.Get()) engine::Destroy(source);
  if (engine::GameObject* clone = clone_.Get()) engine::Destroy(clone);
}

// The always-live test comes first, so even a null face counts then. With an empty list and the
// flag off, no face is live.
bool MaterialRenderEffect::IsLiveFace(const Face* face) const {
  if (always_live_) return true;
  if (face == nullptr) return false;
  for (const auto& ref : active_faces_)
    if (ref.Get() == face) return true;
  return false;
}

void MaterialRenderEffect::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  SetLive(IsLiveFace(args.face));
}

// The fade starts as the camera starts moving.
void MaterialRenderEffect::OnFaceChanging(engine::Object*, const FaceChangingEventArgs& args) {
  SetLive(IsLiveFace(args.new_face));
}

// A move sends two events, changing and changed, usually with the same answer; the second one
// stops at the first line. Moving between two live faces starts no fade either.
void MaterialRenderEffect::SetLive(bool on) {
  if (on == is_live_) return;
  is_live_ = on;
  if (on) {
    StartFadeIn();
    SetEnabled(true);
  } else {
    // Stays enabled so the fade-out runs.
    StartFadeOut();
  }
}

// The side of the square texture, from the screen's width. At 1920 wide and the fallback scales
// that is 960, or 768 on a low-end setting; half resolution makes it 480 or 384. The cap is
// applied after the halving.
int MaterialRenderEffect::TextureSize() const {
  const MaterialRenderEffectSettings* settings = settings_.Get();
  float high = settings != nullptr ? settings->HighRateScale() : 0.5f;
  float low = settings != nullptr ? settings->LowRateScale() : 0.4f;
  float size = static_cast<float>(engine::Screen::Width()) *
               (GraphicsQualitySettings::Current().low_end ? low : high);
  if (half_resolution_) size *= 0.5f;
  return engine::Mathf::RoundToInt(std::min(size, static_cast<float>(kMaxTextureSize)));
}

// Writes to whatever material the surface wears, so the transition material has to be applied
// first. 1 is the idle end of the fade, 0 the live end.
void MaterialRenderEffect::SetFadeAmount(float amount) {
  if (engine::Renderer* surface = surface_renderer_.Get())
    if (engine::Material* material = surface->SharedMaterial())
      material->SetFloat(fade_id_, amount);
}

void MaterialRenderEffect::StartFadeIn() {
  if (state_ != WindowState::kFadingOut && state_ != WindowState::kIdle) return;
  // When a fade-out is turned round, the camera is still on and the texture still held, so there
  // is nothing to acquire.
  if (state_ == WindowState::kIdle) {
    if (engine::Camera* camera = window_camera_.Get()) {
      // Has to happen before ApplyMaterial below, which binds the texture currently held.
      camera->SetTargetTexture(AcquireTexture(TextureSize()));
      camera->SetEnabled(true);
    }
  }
  // fade_ counts down from 1 in both directions; a reversed fade starts over at its own beginning
  // instead of going on from where the other had got to.
  fade_ = 1.0f;
  ApplyMaterial(transition_material_.Get());
  SetFadeAmount(1.0f);
  Stir();
  state_ = WindowState::kFadingIn;
}

void MaterialRenderEffect::StartFadeOut() {
  if (state_ != WindowState::kLive && state_ != WindowState::kFadingIn) return;
  fade_ = 1.0f;
  ApplyMaterial(transition_material_.Get());
  // fade_ is 1 here as well, but the amount is 1 - fade_ in this direction, so the fade-out begins
  // at 0.
  SetFadeAmount(0.0f);
  Calm();
  state_ = WindowState::kFadingOut;
}

void MaterialRenderEffect::Calm() {
  if (GoopSurface* goop = goop_.Get()) goop->BeginSettle();
}

void MaterialRenderEffect::Stir() {
  if (GoopSurface* goop = goop_.Get()) goop->EndSettle();
}

// Swaps the surface's material and gives it the current texture, or null when none is held. The
// second renderer keeps its own material and receives just the texture.
void MaterialRenderEffect::ApplyMaterial(engine::Material* material) {
  engine::Renderer* surface = surface_renderer_.Get();
  if (surface == nullptr) return;
  surface->SetMaterial(material);
  engine::RenderTexture* texture = render_texture_.Get();
  if (engine::Material* now = surface->SharedMaterial())
    if (has_texture_id_ && now->HasProperty(texture_id_)) now->SetTexture(texture_id_, texture);
  if (engine::Renderer* second = second_renderer_.Get())
    if (engine::Material* other = second->SharedMaterial())
      if (has_texture_id_ && other->HasProperty(texture_id_))
        other->SetTexture(texture_id_, texture);
  // Run after the swap, so the animator starts on the material now in place.
  if (MaterialTimeAnimator* animator = surface->GetComponent<MaterialTimeAnimator>())
    animator->Init();
}

engine::RenderTexture* MaterialRenderEffect::AcquireTexture(int size) {
  engine::RenderTexture* held = render_texture_.Get();
  // Comparing the width is enough, as the textures are requested square.
  if (held != nullptr && held->Width() == size) return held;
  ReleaseTexture();
  render_texture_ =
      engine::RenderTexture::GetTemporary(size, size, 16, engine::kRenderTextureDefault);
  return render_texture_.Get();
}

void MaterialRenderEffect::ClearTextureOn(engine::Material* material) {
  if (material != nullptr && has_texture_id_ && material->HasProperty(texture_id_))
    material->SetTexture(texture_id_, nullptr);
}

// Unbinds the texture from the live and transition materials, both renderers and the camera before
// giving it back, so none of them still points at a released texture. Does nothing when no texture
// is held.
void MaterialRenderEffect::ReleaseTexture() {
  engine::RenderTexture* texture = render_texture_.Get();
  if (texture == nullptr) return;
  ClearTextureOn(live_material_.Get());
  ClearTextureOn(transition_material_.Get());
  if (engine::Renderer* surface = surface_renderer_.Get())
    ClearTextureOn(surface->SharedMaterial());
  if (engine::Renderer* second = second_renderer_.Get()) ClearTextureOn(second->SharedMaterial());
  if (engine::Camera* camera = window_camera_.Get()) camera->SetTargetTexture(nullptr);
  engine::RenderTexture::ReleaseTemporary(texture);
  render_texture_ = nullptr;
}

void MaterialRenderEffect::Update() {
  float dt = engine::Time::DeltaTime();
  switch (state_) {
    case WindowState::kFadingIn:
      // Each fade lasts one second: a step of 0.25 gives 0.75, 0.5, 0.25, 0. The clamp lands on
      // exactly 0, which is what makes the equality test below work.
      fade_ = std::max(fade_ - dt, 0.0f);
      SetFadeAmount(fade_);
      if (fade_ == 0.0f) {
        ApplyMaterial(live_material_.Get());
        state_ = WindowState::kLive;
      }
      UpdateWindowCamera();
      break;
    case WindowState::kFadingOut:
      fade_ = std::max(fade_ - dt, 0.0f);
      SetFadeAmount(1.0f - fade_);
      if (fade_ == 0.0f) {
        state_ = WindowState::kIdle;
        if (engine::Camera* camera = window_camera_.Get()) camera->SetEnabled(false);
        // The idle material goes on first, so ReleaseTexture finds it on the surface and clears
        // the texture from it as well.
        ApplyMaterial(idle_material_.Get());
        ReleaseTexture();
      }
      UpdateWindowCamera();
      break;
    case WindowState::kLive:
      UpdateWindowCamera();
      break;
    case WindowState::kIdle:
      break;
  }
  // Comes after the switch, because it looks at the material the surface ended up with this frame.
  UpdateVisibility();
}

// Places the window camera at the viewer's eye, looking along the pivot, and gives it an
// off-centre frustum whose edges pass through the window's box. The clone then lines up with the
// surface as seen from the main camera.
void MaterialRenderEffect::UpdateWindowCamera() {
  engine::Camera* camera = window_camera_.Get();
  engine::Transform* pivot = pivot_.Get();
  engine::BoxCollider* box = window_box_.Get();
  engine::Renderer* surface = surface_renderer_.Get();
  engine::Camera* main = engine::Camera::Main();
  if (camera == nullptr || pivot == nullptr || box == nullptr || surface == nullptr ||
      main == nullptr)
    return;
  engine::Transform* t = camera->GetTransform();
  t->SetPosition(main->GetTransform()->Position());
  t->SetLocalRotation(engine::Quaternion::Identity());
  engine::Vector3 h = box->Size() * 0.5f;
  engine::Vector3 c = box->Center();
  // The vector from the eye to the window in the pivot's axes; its z is the distance to the
  // surface's plane.
  engine::Vector3 q = -t->LocalPosition();
  float near = q.z;
  float far = camera->FarClipPlane();
  // A viewer level with or behind the surface, or a box without area, frames nothing.
  if (near <= 0.0f || near >= far || h.x == 0.0f || h.y == 0.0f) {
    // One warning per spell: the flag is cleared once the window can be framed again. The camera
    // has already moved by now, but its projection and the window matrix stay as they were.
    if (!degenerate_reported_)
      engine::Log::Warning("The area window cannot be framed from here; its view is kept", this);
    degenerate_reported_ = true;
    return;
  }
  degenerate_reported_ = false;
  // The near plane lies in the surface, so anything between viewer and window is cut away.
  camera->SetNearClipPlane(near);
  // With the eye at (0.5, 0, -4) in the pivot's space, a half size of 1 and a centred box, q is
  // (-0.5, 0, 4): the frustum runs from -1.5 to 0.5 across and from -1 to 1 upwards, at near 4.
  camera->SetProjectionMatrix(MathUtil::OffCentrePerspective(
      q.x - h.x - c.x, q.x + h.x - c.x, q.y - h.y + c.y, q.y + h.y + c.y, near, far));
  // Takes a surface point into the pivot's space, then divides x and y by the half size. On an
  // unscaled, unflipped surface with a box 4 wide, x = 2 becomes 1. The zero-size test above
  // protects the division.
  engine::Matrix4x4 m = pivot->WorldToLocalMatrix() * surface->GetTransform()->LocalToWorldMatrix();
  for (int col = 0; col < 3; ++col) {
    m(0, col) /= h.x;
    m(1, col) /= h.y;
  }
  window_matrix_ = m;
  if (engine::Material* material = surface->SharedMaterial())
    material->SetMatrix(window_matrix_id_, m);
  if (engine::Renderer* second = second_renderer_.Get())
    if (engine::Material* material = second->SharedMaterial())
      material->SetMatrix(window_matrix_id_, m);
}

// With the window shown and the goggles off, a live surface shows the clone alone, and any other
// material shows source and clone together. Active goggles show the source and hide the clone.
// When the window is hidden, both are hidden.
void MaterialRenderEffect::UpdateVisibility() {
  engine::GameObject* source = source_object_.Get();
  if (source == nullptr) return;
  VisibilityController* own = visibility_.Get();
  // Without a visibility controller of its own the window counts as shown.
  bool v = own == nullptr || own->IsVisibleForSource(typeid(MaterialRenderEffect));
  VisibilityController* source_visibility = source->GetComponent<VisibilityController>();
  engine::GameObject* clone = clone_.Get();
  VisibilityController* clone_visibility =
      clone != nullptr ? clone->GetComponent<VisibilityController>() : nullptr;
  // An always-live window ignores the goggles and the current material: the source stays hidden
  // and the clone follows the window.
  if (always_live_) {
    if (clone_visibility != nullptr) clone_visibility->SetVisible(v, typeid(MaterialRenderEffect));
    if (source_visibility != nullptr) source_visibility->SetVisibleForKey(false, kSourceKey);
    return;
  }
  GogglesController* goggles = GogglesController::Instance();
  bool eyepiece = goggles != nullptr && goggles->IsActive();
  engine::Renderer* surface = surface_renderer_.Get();
  // True during both fades as well as when idle, since the surface then wears the transition or
  // idle material.
  bool not_live = surface == nullptr || surface->SharedMaterial() != live_material_.Get();
  bool shown = v && (eyepiece || not_live);
  if (source_visibility != nullptr) source_visibility->SetVisibleForKey(shown, kSourceKey);
  if (clone_visibility != nullptr)
    clone_visibility->SetVisible(v && !eyepiece, typeid(MaterialRenderEffect));
}

// Lists the fields that are set from outside. The clone, pivot, camera, texture and fade state are
// left out, as they are built at run time.
void MaterialRenderEffect::RegisterType(engine::TypeBuilder<MaterialRenderEffect>& t) {
  VisibilityController::RegisterKeyName(kSourceKey, false);
  VisibilityController::RegisterKey(typeid(MaterialRenderEffect), true);
  t.Base<engine::Behaviour>()
      .Field("Settings", &MaterialRenderEffect::settings_)
      .Field("SourceObject", &MaterialRenderEffect::source_object_)
      .Field("SurfaceRenderer", &MaterialRenderEffect::surface_renderer_)
      .Field("Goop", &MaterialRenderEffect::goop_)
      .Field("SecondRenderer", &MaterialRenderEffect::second_renderer_)
      .Field("EnterItem", &MaterialRenderEffect::enter_item_)
      .Field("ActiveFaces", &MaterialRenderEffect::active_faces_)
      .Field("TransitionMaterial", &MaterialRenderEffect::transition_material_)
      .Field("IdleMaterial", &MaterialRenderEffect::idle_material_)
      .Field("BeginOnStart", &MaterialRenderEffect::begin_on_start_)
      .Field("ExtraLayer", &MaterialRenderEffect::extra_layer_)
      .Field("AlwaysLive", &MaterialRenderEffect::always_live_)
      .Field("FlipPivot", &MaterialRenderEffect::flip_pivot_)
      .Field("HalfResolution", &MaterialRenderEffect::half_resolution_)
      .Message("Begin", &MaterialRenderEffect::Begin)
      .Message("End", &MaterialRenderEffect::End);
}

}  // namespace cindral
