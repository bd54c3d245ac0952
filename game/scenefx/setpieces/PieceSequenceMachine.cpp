/*
 * Runs a puzzle machine as a chain of events, delayed calls and polled animations. Piece events
 * recount the solved pieces and move the gauge; a full count takes an input block and schedules
 * the opening, whose end Update notices by polling before it releases the block and wakes the
 * master item. Solving the master takes another block, which lasts through the camera move and the
 * final clip, or ends in FocusFace when there is no face or controller. Both phases share
 * blocks_held_, and the waiting flags tell Update which clip to watch.
 */
#include "game/scenefx/setpieces/PieceSequenceMachine.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/animation/AnimationClipAudio.h"
#include "game/scenefx/itemparts/NeedleGauge.h"

namespace cindral {

using engine::Mathf;

void PieceEntry::RegisterStruct(engine::StructBuilder<PieceEntry>& b) {
  b.Field("item", &PieceEntry::item).Field("renderer", &PieceEntry::renderer);
}

void PieceSequenceMachine::SetOpeningAnimator(AnimationSaver* animator) {
  opening_animator_ = animator;
}
void PieceSequenceMachine::SetMasterItem(PuzzleItem* item) { master_item_ = item; }
void PieceSequenceMachine::SetFace(Face* face) { face_ = face; }
void PieceSequenceMachine::SetGauge(NeedleGauge* gauge) { gauge_ = gauge; }
void PieceSequenceMachine::SetExtraItem(PuzzleItem* item) { extra_item_ = item; }

void PieceSequenceMachine::Start() {
  // A repeated Start would otherwise add a second set of handlers beside the first.
  subscriptions_.clear();
  for (const PieceEntry& piece : pieces_) {
    PuzzleItemRotatable* item = piece.item.Get();
    if (item == nullptr) {
      engine::Log::Error("A piece machine lists a piece without its item", this);
      continue;
    }
    // One handler serves both directions: it recounts from scratch, so it needs no sender and
    // cannot drift from the pieces' state.
    subscriptions_.emplace_back(item->OnSolved.Add(this, &PieceSequenceMachine::OnPieceChanged));
    subscriptions_.emplace_back(item->OnUnSolved.Add(this, &PieceSequenceMachine::OnPieceChanged));
  }
  if (PuzzleItem* master = master_item_.Get()) {
    subscriptions_.emplace_back(master->OnSolved.Add(this, &PieceSequenceMachine::OnMasterSolved));
  } else {
    engine::Log::Error("A piece machine has no master item; it cannot finish", this);
  }
  // Looked up on this same object, so the final clip needs an AnimationSaver beside the machine;
  // the opening's saver is assigned and may sit elsewhere.
  own_animator_ = GetComponent<AnimationSaver>();
  if (engine::Renderer* a = hidden_a_.Get()) a->SetEnabled(false);
  if (engine::Renderer* b = hidden_b_.Get()) b->SetEnabled(false);
}

void PieceSequenceMachine::OnDestroy() {
  subscriptions_.clear();
  // A machine going away mid-sequence leaves no input blocked behind it.
  while (blocks_held_ > 0) Unblock();
  SaveableBehaviour::OnDestroy();
}

// Counts a block only when there was a controller to take it, so a later Unblock does not release
// one that this machine does not hold.
void PieceSequenceMachine::Block() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("A piece machine found no controller to block input on", this);
    return;
  }
  controller->BlockInput();
  ++blocks_held_;
}

// Does nothing at zero. The count drops even when the controller is gone, which lets the loop in
// OnDestroy end.
void PieceSequenceMachine::Unblock() {
  if (blocks_held_ == 0) return;
  --blocks_held_;
  if (CindralController* controller = CindralController::Instance()) controller->UnblockInput();
}

void PieceSequenceMachine::Activate() {
  for (const PieceEntry& piece : pieces_) {
    PuzzleItemRotatable* item = piece.item.Get();
    if (item == nullptr) continue;
    // A piece brought back into play may sound its start again.
    item->RestartMovingAudio();
    item->SetState(PuzzleItem::kActive);
  }
  if (PuzzleItem* extra = extra_item_.Get()) extra->SetState(PuzzleItem::kActive);
  active_ = true;
}

void PieceSequenceMachine::ResetPieces() {
  for (const PieceEntry& piece : pieces_) {
    PuzzleItemRotatable* item = piece.item.Get();
    if (item == nullptr) continue;
    // A reset piece does not carry on spinning from where it was.
    item->Stop();
    item->ResetRotation();
    item->SetState(PuzzleItem::kDisabled);
  }
  if (PuzzleItem* extra = extra_item_.Get()) extra->SetState(PuzzleItem::kDisabled);
  active_ = false;
  if (AnimationSaver* own = own_animator_.Get()) own->ClearRecords();
  if (AnimationSaver* opening = opening_animator_.Get()) opening->ClearRecords();
}

// Gives a whole number; OnPieceChanged divides it by the size of the list. An entry without its
// item adds nothing here but still counts in that size, so it keeps the opening from starting.
int PieceSequenceMachine::SolvedCount() const {
  int solved = 0;
  for (const PieceEntry& piece : pieces_)
    if (const PuzzleItemRotatable* item = piece.item.Get(); item != nullptr && item->IsSolved())
      ++solved;
  return solved;
}

// With two pieces, one solved puts the gauge at 1 / 2 * 0.7 = 0.35 and both put it at 0.7; the
// rest of the range is left for the master item.
void PieceSequenceMachine::OnPieceChanged(engine::Object*, const engine::EventArgs&) {
  int solved = SolvedCount();
  int count = static_cast<int>(pieces_.size());
  // Without pieces there is no share to show.
  float share = count > 0 ? static_cast<float>(solved) / static_cast<float>(count) : 0.0f;
  if (NeedleGauge* gauge = gauge_.Get()) gauge->SetTarget(share * kPiecesShare);
  // The test for zero is needed on its own: 0 < 0 is false, so an empty machine would otherwise go
  // on to open itself.
  if (count == 0 || solved < count) return;
  // The all-solved branch may run again before the opening (a piece solved anew by a graph):
  // one block and one opening per opening.
  if (opening_pending_) return;
  // Set before the pieces are disabled, so an event raised by that state change would meet the
  // guard above and take no second block.
  opening_pending_ = true;
  Block();
  for (const PieceEntry& piece : pieces_)
    if (PuzzleItemRotatable* item = piece.item.Get()) item->SetState(PuzzleItem::kDisabled);
  Invoke("PlayOpening", kOpeningDelay);
}

// Needs a live animator; both callers check first. The sound is optional.
void PieceSequenceMachine::PlayWithSound(AnimationSaver* animator, const std::string& clip) {
  animator->PlayAndRecord(clip, true);
  if (AnimationClipAudio* audio = animator->GetComponent<AnimationClipAudio>())
    audio->PlayForClip(clip, false);
}

void PieceSequenceMachine::PlayOpening() {
  if (AnimationSaver* animator = opening_animator_.Get()) {
    PlayWithSound(animator, opening_clip_);
  } else {
    engine::Log::Error("A piece machine has no opening animator; the master item wakes at once",
                       this);
  }
  // Set with or without an animator: IsPlaying gives false for a null one, so the next check in
  // Update still releases the block and wakes the master item.
  waiting_for_opening_ = true;
}

// The opening's block is released before the master item is activated, so the finale takes one of
// its own.
void PieceSequenceMachine::OnMasterSolved(engine::Object*, const engine::EventArgs&) {
  if (NeedleGauge* gauge = gauge_.Get()) gauge->SetTarget(1.0f);
  Block();
  Invoke("FocusFace", kFocusDelay);
}

void PieceSequenceMachine::FocusFace() {
  Face* face = face_.Get();
  CindralController* controller = CindralController::Instance();
  if (face != nullptr && controller != nullptr) {
    // The callback may run after the machine is gone, so it holds a Ref and checks it; a raw this
    // could dangle.
    engine::Ref<PieceSequenceMachine> self(this);
    auto play_final = [self] {
      if (PieceSequenceMachine* machine = self.Get()) machine->PlayFinal();
    };
    // A callback run inside FocusOnFace has already set waiting_for_final_, and testing that flag
    // afterwards keeps the final clip from being started twice.
    bool moving = controller->FocusOnFace(face->GetGameObject(), play_final, false, nullptr, true);
    // A refused focus never calls back: play the final here so its block still ends.
    if (!moving && !waiting_for_final_) PlayFinal();
  } else {
    // No camera move means no final clip: the block ends here, and this path raises Completed but
    // not FinalAnimationFinished.
    Unblock();
  }
  Completed.Invoke(this);
}

void PieceSequenceMachine::PlayFinal() {
  if (AnimationSaver* own = own_animator_.Get()) {
    PlayWithSound(own, final_clip_);
  } else {
    engine::Log::Error("A piece machine has no animation saver of its own for its final clip",
                       this);
  }
  waiting_for_final_ = true;
}

// A missing animator or Animation reads as not playing, which Update takes as finished, so its
// waits cannot hang on one.
bool PieceSequenceMachine::IsPlaying(const AnimationSaver* animator, const std::string& clip) {
  if (animator == nullptr) return false;
  engine::Animation* animation = animator->GetComponent<engine::Animation>();
  return animation != nullptr && animation->IsPlaying(clip);
}

void PieceSequenceMachine::Update() {
  if (waiting_for_opening_ && !IsPlaying(opening_animator_.Get(), opening_clip_)) {
    // The flag drops first so that the branch runs once per play; the block goes before the master
    // item wakes, so none of the machine's own stands in its way.
    waiting_for_opening_ = false;
    opening_pending_ = false;
    Unblock();
    if (PuzzleItem* master = master_item_.Get()) master->SetState(PuzzleItem::kActive);
  }
  if (waiting_for_final_ && !IsPlaying(own_animator_.Get(), final_clip_)) {
    waiting_for_final_ = false;
    Unblock();
    // Raised last, so a handler finds the finale's block already released.
    FinalAnimationFinished.Invoke(this);
  }
  // The waits above run even while inactive, so a reset during a clip does not strand its block.
  if (!active_) return;
  // One noise sample for all, so the pieces flicker in step.
  float noise = Mathf::PerlinNoise(0.0f, engine::Time::CurrentTime() * kFlickerRate);
  for (const PieceEntry& piece : pieces_) {
    const PuzzleItemRotatable* item = piece.item.Get();
    engine::Renderer* renderer = piece.renderer.Get();
    if (item == nullptr || renderer == nullptr) continue;
    bool solved = item->IsSolved();
    // The default ranges do not overlap: a noise of 0.5 gives 0.2 for an unsolved piece and 0.85
    // for a solved one.
    float low = solved ? solved_low_ : unsolved_low_;
    float high = solved ? solved_high_ : unsolved_high_;
    if (engine::Material* material = renderer->Material())
      material->SetFloat(glow_property_, Mathf::Lerp(low, high, noise));
  }
}

// The names passed to Invoke match messages registered here, so a rename has to change both. Of
// these fields only active_ carries kSaved; the waiting flags and the block count are not
// registered.
void PieceSequenceMachine::RegisterType(engine::TypeBuilder<PieceSequenceMachine>& t) {
  using T = PieceSequenceMachine;
  t.Base<SaveableBehaviour>()
      .Field("openingAnimator", &T::opening_animator_)
      .Field("openingClip", &T::opening_clip_)
      .Field("masterItem", &T::master_item_)
      .Field("pieces", &T::pieces_)
      .Field("glowProperty", &T::glow_property_)
      .Field("unsolvedHigh", &T::unsolved_high_)
      .Field("unsolvedLow", &T::unsolved_low_)
      .Field("solvedHigh", &T::solved_high_)
      .Field("solvedLow", &T::solved_low_)
      .Field("face", &T::face_)
      .Field("finalClip", &T::final_clip_)
      .Field("hiddenRendererA", &T::hidden_a_)
      .Field("hiddenRendererB", &T::hidden_b_)
      .Field("gauge", &T::gauge_)
      .Field("extraItem", &T::extra_item_)
      .Field("active", &T::active_, engine::kSerialized | engine::kSaved)
      .Message("Activate", &T::Activate)
      .Message("ResetPieces", &T::ResetPieces)
      .Message("PlayOpening", &T::PlayOpening)
      .Message("FocusFace", &T::FocusFace)
      .Message("PlayFinal", &T::PlayFinal);
}

}  // namespace cindral
