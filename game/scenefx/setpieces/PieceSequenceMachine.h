#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class AnimationSaver;
class Face;
class NeedleGauge;
class PuzzleItem;
class PuzzleItemRotatable;

// One piece of the machine: the turning item and the renderer that glows for it.
struct PieceEntry {
  engine::Ref<PuzzleItemRotatable> item;
  engine::Ref<engine::Renderer> renderer;

  static void RegisterStruct(engine::StructBuilder<PieceEntry>& b);
};

// A machine of several turning pieces and one master item. The pieces flicker dimly while
// unsolved and brightly once solved, and a gauge shows the share solved (up to 0.7). With all
// solved the pieces are shut off, an opening animation plays and the master item wakes;
// solving it fills the gauge, brings the camera to the machine's face and plays the final
// animation. Input is blocked while the animations play, each block released once.
class PieceSequenceMachine : public SaveableBehaviour {
 public:
  static constexpr float kPiecesShare = 0.7f;
  static constexpr float kOpeningDelay = 0.3f;
  static constexpr float kFocusDelay = 0.5f;
  static constexpr float kFlickerRate = 6.0f;

  // Raised when the finale starts, and when its animation has ended.
  engine::Event<engine::EventArgs> Completed;
  engine::Event<engine::EventArgs> FinalAnimationFinished;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The pieces (and the extra item) come into play and glow.
  void Activate();
  // The pieces back to their start, disabled and dark; the animators forget their plays.
  void ResetPieces();

  void OnPieceChanged(engine::Object* sender, const engine::EventArgs& args);
  void OnMasterSolved(engine::Object* sender, const engine::EventArgs& args);
  // Called by name after their delays.
  void PlayOpening();
  void FocusFace();
  void PlayFinal();

  bool Active() const { return active_; }
  bool WaitingForOpening() const { return waiting_for_opening_; }
  bool WaitingForFinal() const { return waiting_for_final_; }
  // The solved share of the pieces (0 without pieces).
  int SolvedCount() const;

  void SetOpeningAnimator(AnimationSaver* animator);
  void SetOpeningClip(std::string clip) { opening_clip_ = std::move(clip); }
  void SetMasterItem(PuzzleItem* item);
  void SetPieces(std::vector<PieceEntry> pieces) { pieces_ = std::move(pieces); }
  void SetGlowProperty(std::string name) { glow_property_ = std::move(name); }
  void SetFace(Face* face);
  void SetFinalClip(std::string clip) { final_clip_ = std::move(clip); }
  void SetHiddenRenderers(engine::Renderer* a, engine::Renderer* b) {
    hidden_a_ = a;
    hidden_b_ = b;
  }
  void SetGauge(NeedleGauge* gauge);
  void SetExtraItem(PuzzleItem* item);

  static void DescribeSockets(engine::NodeAdapter<PieceSequenceMachine>& a) {
    a.Raises("Completed", &PieceSequenceMachine::Completed)
        .Raises("FinalAnimationFinished", &PieceSequenceMachine::FinalAnimationFinished);
  }

  static void RegisterType(engine::TypeBuilder<PieceSequenceMachine>& t);

 private:
  void Block();
  void Unblock();
  void PlayWithSound(AnimationSaver* animator, const std::string& clip);
  static bool IsPlaying(const AnimationSaver* animator, const std::string& clip);

  engine::Ref<AnimationSaver> opening_animator_;
  std::string opening_clip_ = "Open";
  engine::Ref<PuzzleItem> master_item_;
  std::vector<PieceEntry> pieces_;
  std::string glow_property_ = "_Glow";
  float unsolved_high_ = 0.3f;
  float unsolved_low_ = 0.1f;
  float solved_high_ = 0.9f;
  float solved_low_ = 0.8f;
  engine::Ref<Face> face_;
  std::string final_clip_ = "Final";
  engine::Ref<engine::Renderer> hidden_a_;
  engine::Ref<engine::Renderer> hidden_b_;
  engine::Ref<NeedleGauge> gauge_;
  engine::Ref<PuzzleItem> extra_item_;
  bool active_ = false;
  bool waiting_for_opening_ = false;
  bool waiting_for_final_ = false;
  engine::Ref<AnimationSaver> own_animator_;

  // Blocks this machine holds on the controller, so each is released once.
  int blocks_held_ = 0;
  // From the all-solved block until the opening has played.
  bool opening_pending_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
