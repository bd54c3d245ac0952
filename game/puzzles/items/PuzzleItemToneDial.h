#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/Face.h"
#include "game/camera/FaceAmbience.h"
#include "game/core/GameEventArgs.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class CindralController;
class TouchRecord;

// The marker whose item was just revealed.
struct ToneDialEventArgs {
  int marker = -1;
};

// A ball spun freely with one finger. Markers fixed on it carry items: a marker whose forward
// points up reveals its item and, once the ball has rested a moment, the ball eases until that
// marker points exactly up. A glow rises while the camera is off the precise faces. A level
// graph starts the solve spin, which turns the ball onto its solution rotation over a fixed
// time and solves it. The ball's rotation is saved; a load stops a free spin but takes up the
// solve spin where it was.
class PuzzleItemToneDial : public PuzzleItem {
 public:
  // The glow's material float and the key under which its visibility follows the glow.
  static constexpr const char* kGlowProperty = "_Glow";
  static constexpr const char* kGlowKey = "ToneDialGlow";

  engine::Event<ToneDialEventArgs> ItemRevealed;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);

  // From the level graph; ignored while solving.
  void StartSolveSpin();
  // The level graph's turn into the solution, once in the dial's life: later starts do
  // nothing, and without a solution rotation it warns and does nothing.
  void StartAutoTurn();
  bool HasAutoTurned() const { return auto_turned_; }

  // Whether marker i's forward lies within the given degrees of world up.
  bool IsWithin(int marker, float degrees) const;

  float SpinSpeed() const { return spin_speed_; }
  int AlignedIndex() const { return aligned_index_; }
  bool IsSolving() const { return solving_; }
  float Glow() const { return glow_; }
  bool OnPreciseFace() const { return on_precise_face_; }

  void SetMarkers(std::vector<engine::Ref<engine::Transform>> markers) {
    markers_ = std::move(markers);
  }
  void SetMarkerItems(std::vector<engine::Ref<VisibilityController>> items) {
    marker_items_ = std::move(items);
  }
  void SetNearItems(std::vector<engine::Ref<VisibilityController>> items) {
    near_items_ = std::move(items);
  }
  void SetSpinDamping(float damping) { spin_damping_ = damping; }
  void SetFineAngle(float degrees) { fine_angle_ = degrees; }
  void SetRevealAngle(float degrees) { reveal_angle_ = degrees; }
  void SetCoarseAngle(float degrees) { coarse_angle_ = degrees; }
  void SetMaxAlignSpeed(float speed) { max_align_speed_ = speed; }
  void SetAlignAcceleration(float rate) { align_acceleration_ = rate; }
  void SetAlignDelay(float seconds) { align_delay_ = seconds; }
  void SetDragGain(float gain) { drag_gain_ = gain; }
  void SetInitialRotation(engine::Transform* t) { initial_rotation_ = t; }
  void SetSolutionRotation(engine::Transform* t) { solution_rotation_ = t; }
  void SetSolveDuration(float seconds) { solve_duration_ = seconds; }
  void SetGlowRenderer(engine::Renderer* renderer) { glow_renderer_ = renderer; }
  void SetGlowVisibility(VisibilityController* v) { glow_visibility_ = v; }
  void SetPreciseFaces(std::vector<engine::Ref<Face>> faces) { precise_faces_ = std::move(faces); }
  void SetGlowRate(float rate) { glow_rate_ = rate; }
  void SetGlowDelay(float seconds) { glow_delay_ = seconds; }
  void SetSpinSound(const AudioEventReference& sound) { spin_sound_ = sound; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetSolveSound(const AudioEventReference& sound) { solve_sound_ = sound; }
  void SetAlignedIndicator(FaceAmbience* indicator) { aligned_indicator_ = indicator; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemToneDial>& a) {
    a.Raises<ToneDialEventArgs>(
         "ItemRevealed", &PuzzleItemToneDial::ItemRevealed,
         {{"Marker", [](const ToneDialEventArgs& e) { return engine::Variant(e.marker); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemToneDial>& t);

 private:
  void UpdateSolve(float dt);
  void FreeSpin(float dt, bool held);
  void Align(float dt);
  void UpdateHints(bool released);
  void UpdateItems();
  void UpdateGlow(float dt, bool rising);
  // The marker item's puzzle item when active, else none.
  PuzzleItem* ActiveItemOf(int marker) const;
  void StopSpinSound();

  std::vector<engine::Ref<engine::Transform>> markers_;
  std::vector<engine::Ref<VisibilityController>> marker_items_;
  std::vector<engine::Ref<VisibilityController>> near_items_;
  float spin_damping_ = 0.98f;
  float fine_angle_ = 0.5f;
  float reveal_angle_ = 10.0f;
  float coarse_angle_ = 5.0f;
  float max_align_speed_ = 5.0f;
  float align_acceleration_ = 5.0f;
  float align_delay_ = 1.0f;
  float drag_gain_ = 100.0f;
  engine::Ref<engine::Transform> initial_rotation_;
  engine::Ref<engine::Transform> solution_rotation_;
  float solve_duration_ = 3.0f;
  engine::Ref<engine::Renderer> glow_renderer_;
  engine::Ref<VisibilityController> glow_visibility_;
  std::vector<engine::Ref<Face>> precise_faces_;
  float glow_rate_ = 2.0f;
  float glow_delay_ = 0.5f;
  AudioEventReference spin_sound_;
  float full_volume_speed_ = 360.0f;
  AudioEventReference solve_sound_;
  engine::Ref<FaceAmbience> aligned_indicator_;

  LoopSource spin_source_;
  engine::Vector3 spin_axis_{0, 1, 0};
  float spin_speed_ = 0.0f;
  int aligned_index_ = -1;
  bool solving_ = false;
  float solve_time_ = 0.0f;
  float solve_speed_ = 0.0f;
  bool on_precise_face_ = false;
  float glow_ = 1.0f;
  float align_timer_ = 0.0f;
  float align_speed_ = 0.0f;
  engine::Ref<VisibilityController> renderer_visibility_;
  engine::Ref<CindralController> controller_;
  bool duration_logged_ = false;
  bool auto_turned_ = false;
};

}  // namespace cindral
