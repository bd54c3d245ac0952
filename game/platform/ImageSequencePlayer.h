#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/platform/ImageSequenceLayer.h"

namespace engine {
class Animation;
class Material;
class Renderer;
}  // namespace engine

namespace cindral {

class AudioEventSource;
class ImageSequencePlayer;
class VisibilityController;
struct VisibilityChangedArgs;

struct ImageSequenceEventArgs {
  engine::Ref<ImageSequencePlayer> player;
};

// A flip-book video on a material: each sheet is a grid of frames (columns x rows, the first at
// the top left), shown one at a time by moving the texture offset, with the next sheet swapped
// in when the grid is used up. An optional intro part plays once, then the loop part, which
// repeats when looping or finishes (raising Finished) when not. Several texture properties can
// run together, one layer each. Sheets come from the World's shared cache. Playing is the
// component's enabled flag; the object's visibility controller stops and restarts it.
class ImageSequencePlayer : public engine::Behaviour {
 public:
  engine::Event<ImageSequenceEventArgs> Finished;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // From the first frame of the current part (the intro unless it is done).
  void Play();
  void PlaySkipIntro(bool skip);
  void SetSkipIntro(bool skip) { intro_done_ = skip; }
  // Stops, clears the loop layers and stops the audio.
  void Stop();
  bool IsPlaying() const { return Enabled(); }

  void RetainLoopTextures() { retain_loop_textures_ = true; }
  // Lets go of every sheet this player holds when it was keeping its loop sheets.
  void ReleaseRetainedTextures();
  // Acquires every sheet of the loop part and, unless the intro is done, of the intro.
  void Preload();

  // The resource name of a layer's sheet: the sheet number in the base name's trailing digits,
  // zero-padded to their width and widening the field when it has more digits.
  std::string GetFrameName(int sheet, ImageSequenceLayer& layer);
  // A path with an extension loses it ("a/b.png" -> "a/b").
  static std::string StripExtension(const std::string& path);

  int CurrentSheet() const { return current_sheet_; }
  float PhaseStart() const { return phase_start_; }
  bool IntroDone() const { return intro_done_; }
  engine::Material* AnimatedMaterial() const;
  std::vector<ImageSequenceLayer>& IntroLayers() { return intro_layers_; }
  std::vector<ImageSequenceLayer>& LoopLayers() { return loop_layers_; }

  void SetPlayOnStart(bool play) { play_on_start_ = play; }
  void SetLoop(bool loop) { loop_ = loop; }
  void SetHasIntro(bool has_intro) { has_intro_ = has_intro; }
  void SetIntroSheets(int sheets) { intro_sheets_ = sheets; }
  void SetIntroEndOffset(int frames) { intro_end_offset_ = frames; }
  void SetLoopSheets(int sheets) { loop_sheets_ = sheets; }
  void SetGrid(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
  }
  void SetFrameRate(float rate) { frame_rate_ = rate; }
  void SetPreload(bool preload) { preload_ = preload; }
  void SetLoadFirstSheets(bool load) { load_first_sheets_ = load; }
  void SetRetainLoopTextures(bool retain) { retain_loop_textures_ = retain; }
  void SetScaleYFactor(float factor) { scale_y_factor_ = factor; }
  void SetScaleXAddition(float addition) { scale_x_addition_ = addition; }
  void SetOffsetXAddition(float addition) { offset_x_addition_ = addition; }
  void SetBillboard(bool billboard) { billboard_ = billboard; }
  void SetBillboardDistance(float distance) { billboard_distance_ = distance; }
  void SetConstrainBillboard(bool constrain) { constrain_billboard_ = constrain; }
  void SetFlattenAxes(int rotation_axis, int offset_axis) {
    rotation_flatten_axis_ = rotation_axis;
    offset_flatten_axis_ = offset_axis;
  }
  void SetMaterialIndex(int index) { material_index_ = index; }
  void SetIntroAudio(AudioEventSource* audio);
  void SetLoopAudio(AudioEventSource* audio);
  void SetSyncedAnimation(engine::Animation* animation);

  static void DescribeSockets(engine::NodeAdapter<ImageSequencePlayer>& a) {
    a.Raises<ImageSequenceEventArgs>("Finished", &ImageSequencePlayer::Finished,
                                     {{"Player", [](const ImageSequenceEventArgs& e) {
                                         return engine::Variant(e.player.Get());
                                       }}});
  }

  static void RegisterType(engine::TypeBuilder<ImageSequencePlayer>& t);

 private:
  void OnVisibilityChanged(engine::Object* sender, const VisibilityChangedArgs& args);
  void UpdateBillboard();
  void LoadFrame(const std::string& name, ImageSequenceLayer& layer, bool intro);
  void AssignTexture(engine::Texture* texture, ImageSequenceLayer& layer, bool intro);
  void LoadBaseFrames(std::vector<ImageSequenceLayer>& layers, bool intro);
  void LoadSheet(std::vector<ImageSequenceLayer>& layers, int sheet, bool intro);
  void ClearLayers(std::vector<ImageSequenceLayer>& layers, bool intro);
  void ApplyOffsets(std::vector<ImageSequenceLayer>& layers, const engine::Vector2& offset);
  void SetScale(std::vector<ImageSequenceLayer>& layers, const engine::Vector2& scale);
  void PrepareLayers();
  void PrepareLayers(std::vector<ImageSequenceLayer>& layers);
  void PlayAudio(const engine::Ref<AudioEventSource>& audio);

  engine::Ref<engine::Animation> synced_animation_;
  int material_index_ = 0;
  std::vector<ImageSequenceLayer> intro_layers_;
  std::vector<ImageSequenceLayer> loop_layers_;
  engine::Ref<engine::Material> material_;
  bool has_intro_ = false;
  int intro_sheets_ = 1;
  int intro_end_offset_ = 0;
  int loop_sheets_ = 1;
  int columns_ = 8;
  int rows_ = 4;
  float frame_rate_ = 30.0f;
  bool play_on_start_ = true;
  bool loop_ = false;
  bool preload_ = false;
  bool load_first_sheets_ = false;
  float scale_y_factor_ = 1.0f;
  float scale_x_addition_ = 0.0f;
  float offset_x_addition_ = 0.0f;
  bool billboard_ = false;
  float billboard_distance_ = 2.0f;
  bool constrain_billboard_ = true;
  int rotation_flatten_axis_ = 0;
  int offset_flatten_axis_ = 1;
  engine::Ref<AudioEventSource> intro_audio_;
  engine::Ref<AudioEventSource> loop_audio_;
  bool retain_loop_textures_ = true;
  engine::Ref<VisibilityController> visibility_controller_;
  engine::Subscription visibility_subscription_;
  engine::Vector2 tile_size_;
  float phase_start_ = 0.0f;
  int current_sheet_ = -1;
  bool intro_done_ = false;
  bool warned_no_camera_ = false;
  engine::Vector3 base_position_;
};

}  // namespace cindral
