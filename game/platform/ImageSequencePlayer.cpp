/*
 * Runs on one clock: Update turns the time since phase_start_ into a frame number, and from that
 * gets the sheet to load, the texture offset and the pose of a synced animation. Play resets
 * phase_start_ and current_sheet_ and enables the component; Stop or the end of a non-looping part
 * disables it. Textures go from ImageSequenceTextureCache through LoadFrame to AssignTexture,
 * which puts them on the material and, unless loop sheets are retained, releases the one replaced.
 * That release uses a name built from current_sheet_, so Update changes current_sheet_ only after
 * loading.
 */
#include "game/platform/ImageSequencePlayer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/ImageSequenceTextureCache.h"

namespace cindral {
namespace {

// Integer division and remainder by 0 give 0 and the dividend.
long long Div(long long a, long long b) { return b == 0 ? 0 : a / b; }
long long Mod(long long a, long long b) { return b == 0 ? a : a % b; }
// A grid side of 0 gives a tile size of 0 instead of infinity, which keeps the texture offsets
// finite.
float Inverse(int n) { return n == 0 ? 0.0f : 1.0f / static_cast<float>(n); }

// Axis 0-5 stands for x, y, z, -x, -y, -z; the sign does not matter here.
void Flatten(engine::Vector3& v, int axis) {
  // Axis 4 (-y) clears component 4 % 3 = 1, the same as axis 1. A value outside 0-5 leaves the
  // vector unchanged, which turns flattening off.
  if (axis < 0 || axis > 5) return;
  v[axis % 3] = 0.0f;
}

}  // namespace

void ImageSequencePlayer::Awake() {
  base_position_ = GetTransform()->Position();
  SetEnabled(play_on_start_);
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
    std::vector<engine::Material*> materials = renderer->Materials();
    // An index outside the list leaves material_ empty; the clock and the audio still run without
    // it.
    if (material_index_ >= 0 && material_index_ < static_cast<int>(materials.size())) {
      material_ = materials[static_cast<size_t>(material_index_)];
    }
  }
  if (!material_ && (!intro_layers_.empty() || !loop_layers_.empty())) {
    engine::Log::Error(
        engine::Str("ImageSequencePlayer on ", GetGameObject()->Name(), ": no material at index ",
                    material_index_, " of its renderer; the sheets are not shown"),
        this);
  }
  // Before any sheet is named: preloading names them all.
  PrepareLayers();
  visibility_controller_ = GetComponent<VisibilityController>();
  if (VisibilityController* visibility = visibility_controller_.Get()) {
    // An object that starts hidden is left disabled here; OnVisibilityChanged plays it when it is
    // shown.
    SetEnabled(play_on_start_ && visibility->InitialHiddenReasons() == 0);
    visibility_subscription_ =
        visibility->VisibilityChanged.Add(this, &ImageSequencePlayer::OnVisibilityChanged);
  }
  if (preload_) Preload();
  if (load_first_sheets_) {
    // The intro goes last, so where both parts use the same texture property its sheet is the one
    // left on the material.
    LoadBaseFrames(loop_layers_, false);
    if (has_intro_) LoadBaseFrames(intro_layers_, true);
  }
}

void ImageSequencePlayer::Start() {
  // The grid must be set before Start, because Update's offsets use this tile size and nothing
  // else computes it. 8 columns and 4 rows give (0.125, 0.25).
  tile_size_ = engine::Vector2(Inverse(columns_), Inverse(rows_));
  PrepareLayers();
  if (has_intro_) SetScale(intro_layers_, tile_size_);
  SetScale(loop_layers_, tile_size_);
  if (play_on_start_) Play();
}

void ImageSequencePlayer::PrepareLayers() {
  PrepareLayers(intro_layers_);
  PrepareLayers(loop_layers_);
}

void ImageSequencePlayer::PrepareLayers(std::vector<ImageSequenceLayer>& layers) {
  for (auto& layer : layers) {
    std::string stripped = StripExtension(layer.base_name);
    if (stripped == layer.base_name) continue;
    layer.base_name = std::move(stripped);
    // The cached names were built from the old base name.
    layer.name_cache.clear();
  }
}

// Puts up sheet 0 without touching current_sheet_. When Play has set that to -1, the next Update
// asks for its sheet again, and AssignTexture returns early if the texture is the same.
void ImageSequencePlayer::OnEnable() {
  if (has_intro_) {
    LoadSheet(intro_layers_, 0, true);
    PlayAudio(intro_audio_);
  } else {
    LoadSheet(loop_layers_, 0, false);
    PlayAudio(loop_audio_);
  }
}

void ImageSequencePlayer::Update() {
  if (billboard_) UpdateBillboard();
  const float now = engine::Time::CurrentTime();
  // Widened before multiplying, so a large grid does not overflow int.
  const long long per_sheet = static_cast<long long>(columns_) * rows_;
  double elapsed = std::floor(static_cast<double>(now - phase_start_) * frame_rate_);
  // Converting a NaN or an out-of-range double to an integer is undefined, hence the check and the
  // clamp. A negative frame rate holds frame 0.
  long long frame =
      std::isnan(elapsed) ? 0 : static_cast<long long>(std::clamp(elapsed, 0.0, 2147483647.0));
  long long sheet = Div(frame, per_sheet);

  // The intro ends into the loop part, looping or not.
  if (has_intro_ && !intro_done_) {
    // A positive offset ends the intro early: with one sheet of 32 frames and an offset of 2,
    // frame 30 gives 32 / 32 = 1 and the intro is over.
    long long end = std::clamp(frame + intro_end_offset_, 0LL, static_cast<long long>(INT_MAX));
    if (Div(end, per_sheet) >= intro_sheets_) {
      intro_done_ = true;
      phase_start_ = now;
      PlayAudio(loop_audio_);
      frame = sheet = 0;
    }
  }
  if ((!has_intro_ || intro_done_) && sheet >= loop_sheets_) {
    // The clock restarts at the current time, so time past the last frame is not carried into the
    // next round.
    phase_start_ = now;
    if (!loop_) {
      // Handlers run while the player is still enabled and the last sheet still assigned; clearing
      // and disabling follow when they return.
      Finished.Invoke(this, ImageSequenceEventArgs{this});
      ClearLayers(loop_layers_, false);
      SetEnabled(false);
      return;
    }
    frame = sheet = 0;
  }

  if (engine::Animation* animation = synced_animation_.Get()) {
    if (animation->StateCount() > 0) {
      engine::AnimationState* state = animation->StateAt(0);
      float frames = static_cast<float>(per_sheet) * static_cast<float>(loop_sheets_);
      // Maps the frame onto the clip's length: frame 16 of 32 in a 2 second clip gives 1 second.
      // Speed 0 keeps the clip from advancing by itself between updates.
      state->SetTime(frames > 0.0f ? state->Length() * static_cast<float>(frame) / frames : 0.0f);
      state->SetSpeed(0.0f);
      state->SetEnabled(true);
      state->SetWeight(1.0f);
      animation->Sample();
    }
  }

  const bool intro = has_intro_ && !intro_done_;
  std::vector<ImageSequenceLayer>& layers = intro ? intro_layers_ : loop_layers_;
  // After Play current_sheet_ is -1, so sheet 0 also counts as a change.
  if (sheet != current_sheet_) LoadSheet(layers, static_cast<int>(sheet), intro);
  long long column = Mod(frame, columns_);
  long long row = Mod(Div(frame, columns_), rows_);  // counted from the top
  // Texture v runs from the bottom, so the row is turned over. In an 8 x 4 grid, frame 45 is on
  // sheet 1 at column 5, row 1: x is 5 * 0.125 = 0.625 and y is 3 * 0.25 - 0.25 = 0.5, before the
  // x addition.
  engine::Vector2 offset(static_cast<float>(column) * tile_size_.x + offset_x_addition_,
                         static_cast<float>(rows_ - row) * tile_size_.y - tile_size_.y);
  ApplyOffsets(layers, offset);
  // Set last, because during LoadSheet it must still name the sheet being replaced.
  current_sheet_ = static_cast<int>(sheet);
}

void ImageSequencePlayer::UpdateBillboard() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    // Warns once per player, not on every frame without a camera.
    if (!warned_no_camera_) {
      engine::Log::Warning("ImageSequencePlayer: no main camera to face; the billboard waits",
                           this);
      warned_no_camera_ = true;
    }
    return;
  }
  engine::Transform* transform = GetTransform();
  // Points from the camera to the object, so a positive billboard distance pushes the object away
  // from the camera.
  engine::Vector3 direction =
      (transform->Position() - camera->GetTransform()->Position()).Normalized();
  engine::Quaternion rotation = engine::Quaternion::LookRotation(direction, engine::Vector3::Up());
  if (constrain_billboard_) {
    engine::Vector3 euler = rotation.EulerAngles();
    // The rotation is built from the full direction before that is flattened. With the default
    // axes the object loses its pitch and keeps its base height. The direction is not normalized
    // again: (0, -0.6, 0.8) at distance 2 moves it 1.6 along z.
    Flatten(euler, rotation_flatten_axis_);
    rotation = engine::Quaternion::Euler(euler);
    Flatten(direction, offset_flatten_axis_);
  }
  transform->SetRotation(rotation);
  // Offsets from the position saved in Awake, not the current one, or the object would drift
  // further each frame.
  transform->SetPosition(base_position_ + direction * billboard_distance_);
}

void ImageSequencePlayer::OnDestroy() {
  visibility_subscription_.Remove();
  ClearLayers(loop_layers_, false);
  // Every sheet it still holds, the last intro sheet and retained loop sheets included, so no
  // destroyed player stays a user.
  ImageSequenceTextureCache::ReleaseAll(*this);
}

void ImageSequencePlayer::Play() {
  // Reset before enabling, since OnEnable may load a sheet and AssignTexture reads current_sheet_.
  // intro_done_ is left alone, so a plain Play does not bring back a finished intro.
  current_sheet_ = -1;
  phase_start_ = engine::Time::CurrentTime();
  SetEnabled(true);
}

void ImageSequencePlayer::PlaySkipIntro(bool skip) {
  // Passing false makes the intro play again, if there is one.
  intro_done_ = skip;
  Play();
}

void ImageSequencePlayer::Stop() {
  SetEnabled(false);
  // Only the loop layers are cleared; intro layers keep their texture.
  ClearLayers(loop_layers_, false);
  if (AudioEventSource* audio = intro_audio_.Get()) audio->Stop();
  if (AudioEventSource* audio = loop_audio_.Get()) audio->Stop();
}

void ImageSequencePlayer::OnVisibilityChanged(engine::Object*, const VisibilityChangedArgs& args) {
  VisibilityController* visibility = visibility_controller_.Get();
  // The controller is asked as well, so an event saying visible does not start an object that the
  // controller reports as hidden. Being shown restarts the part from its first frame, even with
  // play_on_start_ off.
  if (!args.visible || (visibility != nullptr && !visibility->IsVisible())) {
    Stop();
  } else {
    Play();
  }
}

void ImageSequencePlayer::ReleaseRetainedTextures() {
  if (!retain_loop_textures_) return;
  ImageSequenceTextureCache::ReleaseAll(*this);
  // From here on a replaced loop sheet is released by AssignTexture, and a second call does
  // nothing.
  retain_loop_textures_ = false;
}

void ImageSequencePlayer::Preload() {
  for (auto& layer : loop_layers_) {
    for (int sheet = 0; sheet < loop_sheets_; ++sheet) {
      ImageSequenceTextureCache::Acquire(GetFrameName(sheet, layer), *this);
    }
  }
  if (intro_done_) return;
  for (auto& layer : intro_layers_) {
    for (int sheet = 0; sheet < intro_sheets_; ++sheet) {
      ImageSequenceTextureCache::Acquire(GetFrameName(sheet, layer), *this);
    }
  }
}

// Names are cached by sheet number, so code that changes a layer's base name must also clear its
// cache.
std::string ImageSequencePlayer::GetFrameName(int sheet, ImageSequenceLayer& layer) {
  auto cached = layer.name_cache.find(sheet);
  if (cached != layer.name_cache.end()) return cached->second;
  const std::string& base = layer.base_name;
  size_t digits = base.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(base[digits - 1]))) --digits;
  // The trailing digits give only the width, not a starting number: "walk_05" gives "walk_00" for
  // sheet 0 and "walk_123" for sheet 123. A base without digits gets the bare number appended, and
  // a negative sheet counts as 0.
  const size_t width = base.size() - digits;
  std::string number = std::to_string(std::max(sheet, 0));
  if (number.size() < width) number.insert(0, width - number.size(), '0');
  std::string name = base.substr(0, digits) + number;
  layer.name_cache.emplace(sheet, name);
  return name;
}

std::string ImageSequencePlayer::StripExtension(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  size_t file_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  // A dot inside a folder name is no extension, so "a.b/c" comes back unchanged. Only the last
  // extension goes: "a/b.c.png" gives "a/b.c".
  if (dot == std::string::npos || dot < file_start) return path;
  std::string stem = path.substr(file_start, dot - file_start);
  if (slash == std::string::npos) return stem;
  return path.substr(0, slash) + "/" + stem;
}

engine::Material* ImageSequencePlayer::AnimatedMaterial() const { return material_.Get(); }

void ImageSequencePlayer::LoadFrame(const std::string& name, ImageSequenceLayer& layer,
                                    bool intro) {
  // A missing sheet gives no texture: the layer keeps showing the one it has.
  if (engine::Texture* texture = ImageSequenceTextureCache::Acquire(name, *this)) {
    AssignTexture(texture, layer, intro);
  }
}

void ImageSequencePlayer::AssignTexture(engine::Texture* texture, ImageSequenceLayer& layer,
                                        bool intro) {
  engine::Texture* old = layer.current_texture.Get();
  // Also covers clearing a layer that is already empty.
  if (texture == old) return;
  layer.current_texture = texture;
  if (engine::Material* material = material_.Get()) material->SetTexture(layer.property, texture);
  // The sheet being replaced is still the current one.
  if (old != nullptr && (intro || !retain_loop_textures_)) {
    // Runs after the material has the new texture, so the material no longer uses the sheet being
    // released. Before the first Update current_sheet_ is -1 while sheet 0 may already be showing,
    // hence the max.
    ImageSequenceTextureCache::Release(GetFrameName(std::max(current_sheet_, 0), layer), *this);
  }
}

void ImageSequencePlayer::LoadBaseFrames(std::vector<ImageSequenceLayer>& layers, bool intro) {
  // Loads the base name as it stands, so it must already name sheet 0: the later release uses the
  // name from GetFrameName.
  for (auto& layer : layers) LoadFrame(layer.base_name, layer, intro);
}

void ImageSequencePlayer::LoadSheet(std::vector<ImageSequenceLayer>& layers, int sheet,
                                    bool intro) {
  for (auto& layer : layers) LoadFrame(GetFrameName(sheet, layer), layer, intro);
}

void ImageSequencePlayer::ClearLayers(std::vector<ImageSequenceLayer>& layers, bool intro) {
  for (auto& layer : layers) AssignTexture(nullptr, layer, intro);
}

void ImageSequencePlayer::ApplyOffsets(std::vector<ImageSequenceLayer>& layers,
                                       const engine::Vector2& offset) {
  engine::Material* material = material_.Get();
  if (material == nullptr) return;
  // Replaces the plain tile scale set in Start: the x adjustment is added, the y one multiplies.
  // With 8 x 4 and the default adjustments it is (0.125, 0.25).
  engine::Vector2 scale(Inverse(columns_) + scale_x_addition_, Inverse(rows_) * scale_y_factor_);
  for (const auto& layer : layers) {
    material->SetTextureOffset(layer.property, offset);
    material->SetTextureScale(layer.property, scale);
  }
}

void ImageSequencePlayer::SetScale(std::vector<ImageSequenceLayer>& layers,
                                   const engine::Vector2& scale) {
  engine::Material* material = material_.Get();
  if (material == nullptr) return;
  for (const auto& layer : layers) material->SetTextureScale(layer.property, scale);
}

void ImageSequencePlayer::PlayAudio(const engine::Ref<AudioEventSource>& audio) {
  if (AudioEventSource* source = audio.Get()) source->Play();
}

void ImageSequencePlayer::SetIntroAudio(AudioEventSource* audio) { intro_audio_ = audio; }
void ImageSequencePlayer::SetLoopAudio(AudioEventSource* audio) { loop_audio_ = audio; }
void ImageSequencePlayer::SetSyncedAnimation(engine::Animation* animation) {
  synced_animation_ = animation;
}

// Registers the settings by name, with Play and Stop as messages. Playback state such as
// phase_start_, current_sheet_ and intro_done_ is not registered.
void ImageSequencePlayer::RegisterType(engine::TypeBuilder<ImageSequencePlayer>& t) {
  t.Base<engine::Behaviour>()
      .Field("syncedAnimation", &ImageSequencePlayer::synced_animation_)
      .Field("materialIndex", &ImageSequencePlayer::material_index_)
      .Field("introLayers", &ImageSequencePlayer::intro_layers_)
      .Field("loopLayers", &ImageSequencePlayer::loop_layers_)
      .Field("hasIntro", &ImageSequencePlayer::has_intro_)
      .Field("introSheets", &ImageSequencePlayer::intro_sheets_)
      .Field("introEndOffset", &ImageSequencePlayer::intro_end_offset_)
      .Field("loopSheets", &ImageSequencePlayer::loop_sheets_)
      .Field("columns", &ImageSequencePlayer::columns_)
      .Field("rows", &ImageSequencePlayer::rows_)
      .Field("frameRate", &ImageSequencePlayer::frame_rate_)
      .Field("playOnStart", &ImageSequencePlayer::play_on_start_)
      .Field("loop", &ImageSequencePlayer::loop_)
      .Field("preload", &ImageSequencePlayer::preload_)
      .Field("loadFirstSheets", &ImageSequencePlayer::load_first_sheets_)
      .Field("scaleYFactor", &ImageSequencePlayer::scale_y_factor_)
      .Field("scaleXAddition", &ImageSequencePlayer::scale_x_addition_)
      .Field("offsetXAddition", &ImageSequencePlayer::offset_x_addition_)
      .Field("billboard", &ImageSequencePlayer::billboard_)
      .Field("billboardDistance", &ImageSequencePlayer::billboard_distance_)
      .Field("constrainBillboard", &ImageSequencePlayer::constrain_billboard_)
      .Field("rotationFlattenAxis", &ImageSequencePlayer::rotation_flatten_axis_)
      .Field("offsetFlattenAxis", &ImageSequencePlayer::offset_flatten_axis_)
      .Field("introAudio", &ImageSequencePlayer::intro_audio_)
      .Field("loopAudio", &ImageSequencePlayer::loop_audio_)
      .Field("retainLoopTextures", &ImageSequencePlayer::retain_loop_textures_)
      .Message("Play", &ImageSequencePlayer::Play)
      .Message("Stop", &ImageSequencePlayer::Stop);
}

}  // namespace cindral
