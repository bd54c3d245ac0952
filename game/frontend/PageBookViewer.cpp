/*
 * Runs a book whose pages are turned by two handles, first closed and, once its puzzle item is
 * solved, open. Touching a handle binds the turning animation to it and textures the pages that
 * the turn will reveal; a finished turn then moves current_page_, the even number of the left
 * page, and draws again through ShowPages. Solving leads from BeginOpening through a camera
 * cutscene to OnOpened and the timed OpeningSequence, which activates the handles last. A loaded
 * book skips that path and is set open by RestoreOpen. Page textures belong to a shared
 * PageCollection, so two viewers in a scene spare each other's open spread when unloading.
 */
#include "game/frontend/PageBookViewer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/AnimationPlayableUtilities.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/frontend/PageCollection.h"
#include "game/mechanisms/driven/RotationDrivenAnimationPlayable.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/StreamedMaterialItem.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral {

namespace {

// The renderer's own copy of a slot; null (logged) when it has no such slot.
engine::Material* SlotMaterial(engine::Renderer* renderer, size_t slot,
                               const engine::Object* owner) {
  // A renderer that is not set is passed over without a log entry; only a missing slot is
  // reported.
  if (renderer == nullptr) return nullptr;
  std::vector<engine::Material*> materials = renderer->Materials();
  if (slot < materials.size() && materials[slot] != nullptr) return materials[slot];
  engine::Log::Error(engine::Str("PageBookViewer: renderer '", renderer->Name(),
                                 "' has no material in slot ", slot),
                     owner);
  return nullptr;
}

// Replaces one slot's shared material.
void SetSlot(engine::Renderer* renderer, size_t slot, engine::Material* material) {
  // A null material leaves the slot as it is, so an open material that is not set keeps the
  // current look.
  if (renderer == nullptr || material == nullptr) return;
  std::vector<engine::Material*> shared = renderer->SharedMaterials();
  // Slots in between are filled with null: slot 1 on a renderer without materials gives a null
  // slot 0 and the material in slot 1.
  if (shared.size() <= slot) shared.resize(slot + 1, nullptr);
  shared[slot] = material;
  renderer->SetSharedMaterials(shared);
}

// Two parabolas that meet at 0.5: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875. Input
// outside 0 to 1 is clamped, so a growing time settles at 1.
float EaseInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

}  // namespace

void PageBookViewer::SetHandles(StreamedMaterialItem* left, StreamedMaterialItem* right) {
  left_handle_ = left;
  right_handle_ = right;
}

void PageBookViewer::SetPageRenderers(engine::Renderer* left, engine::Renderer* turning,
                                      engine::Renderer* right) {
  left_page_renderer_ = left;
  turning_page_renderer_ = turning;
  right_page_renderer_ = right;
}

void PageBookViewer::SetVisibility(VisibilityController* closed, VisibilityController* open) {
  closed_visibility_ = closed;
  open_visibility_ = open;
}

void PageBookViewer::SetFaces(Face* closed_face, Face* book_face) {
  closed_face_ = closed_face;
  book_face_ = book_face;
}

void PageBookViewer::SetOpenMaterials(engine::Material* turning, engine::Material* page) {
  open_material_turning_ = turning;
  open_material_page_ = page;
}

void PageBookViewer::SetBookAnimator(engine::Animator* animator, engine::AnimationClip* clip) {
  book_animator_ = animator;
  open_clip_ = clip;
}

void PageBookViewer::Awake() {
  SaveableBehaviour::Awake();
  // The SetVisible<PageBookViewer> calls use this type as their key.
  VisibilityController::RegisterKey(typeid(PageBookViewer), false);
  // Only the first glow renderer is used later; with an empty list CollectPageHere has no glow to
  // put out.
  if (!glow_renderers_.empty()) glow_renderer_ = glow_renderers_.front();
}

void PageBookViewer::Start() {
  if (engine::Animator* animator = book_animator_.Get()) animator->SetEnabled(true);
  StreamedMaterialItem* left = left_handle_.Get();
  StreamedMaterialItem* right = right_handle_.Get();
  if (left != nullptr && right != nullptr) {
    // The handlers hold a plain this, so each subscription must end before the viewer does;
    // OnDestroy resets them.
    right_turned_ =
        right->PageTurned.Add([this](engine::Object*, const engine::EventArgs&) { TurnForward(); });
    left_turned_ =
        left->PageTurned.Add([this](engine::Object*, const engine::EventArgs&) { TurnBack(); });
    right_touched_ = right->TouchStarted.Add(
        [this](engine::Object*, const engine::EventArgs&) { OnRightHandleTouched(); });
    left_touched_ = left->TouchStarted.Add(
        [this](engine::Object*, const engine::EventArgs&) { OnLeftHandleTouched(); });
  } else {
    engine::Log::Error("PageBookViewer: the book needs both page-turn handles", this);
  }
  if (PuzzleItem* item = solve_item_.Get()) {
    solved_ =
        item->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { BeginOpening(); });
  }
  // A book restored open keeps its open view.
  if (!opened_) {
    if (VisibilityController* open = open_visibility_.Get())
      open->SetVisible<PageBookViewer>(false);
  }
  // Takes the first other viewer in the scene. The link is one-way, since each viewer searches for
  // itself in its own Start.
  for (PageBookViewer* viewer :
       GameUtils::FindComponentsInScene<PageBookViewer>(GetGameObject()->GetScene(), true)) {
    if (viewer == this) continue;
    linked_viewer_ = viewer;
    engine::Log::Info(engine::Str("PageBookViewer: linked with ", viewer->GetGameObject()->Name()),
                      this);
    break;
  }
  if (PageCollection* collection = PageCollection::Instance()) {
    pages_changed_ =
        collection->PagesChanged.Add([this](engine::Object*, const engine::EventArgs&) {
          // Before the handles are active, a change in the collection causes no redraw here.
          if (handles_active_) ShowPages(current_page_);
        });
  }
  // A book that was restored open already has its open field of view, which the closed one must
  // not overwrite.
  if (FovApplies() && !opened_) {
    if (engine::Camera* camera = BookCamera()) camera->SetFieldOfView(closed_fov_);
  }
}

void PageBookViewer::OnDestroy() {
  // The collection and the handles may outlive the book.
  left_turned_.Reset();
  right_turned_.Reset();
  left_touched_.Reset();
  right_touched_.Reset();
  solved_.Reset();
  pages_changed_.Reset();
  // Both are valid only if RestoreOpen has played the opening clip.
  if (open_graph_.IsValid()) open_graph_.Destroy();
  if (open_playable_.IsValid()) open_playable_.Destroy();
  SaveableBehaviour::OnDestroy();
}

PageCollection* PageBookViewer::Collection() {
  PageCollection* collection = PageCollection::Instance();
  if (collection == nullptr) engine::Log::Error("PageBookViewer: no page collection", this);
  return collection;
}

// Textures the spread at index and the one beneath the turning page. For index 4 the open book
// shows 4 on the left, 5 and 6 on the two sides of the turning page and 7 on the right. A closed
// book has no second spread: its turning page shows 5 alone.
void PageBookViewer::ShowPages(int index) {
  PageCollection* collection = Collection();
  if (collection == nullptr) return;
  // Each collected entry fills a spread of two pages, so with 3 collected the last spread is 6 and
  // 7.
  int last = 2 * collection->CollectedCount();
  int left = index, right = index + 1, next_left = index + 2, next_right = index + 3;
  // The turn leads to the first spread, whatever the index: from -4 the next pages are 0 and 1
  // instead of -2 and -1.
  if (wrap_to_start_) next_left = 0, next_right = 1;
  // Coming back from beyond the end, the last spread lies on the left and the current one on the
  // right. With 3 collected and index 8 the order is 6, 7, 8, 9. This line comes second and so
  // wins if both flags are set.
  if (show_end_) left = last, right = last + 1, next_left = index, next_right = index + 1;
  std::set<int> kept = {left, right, next_left, next_right};
  // The linked viewer draws from the same collection, so its open spread must survive the
  // unloading below.
  if (PageBookViewer* linked = linked_viewer_.Get(); linked != nullptr && linked->handles_active_) {
    kept.insert(linked->current_page_);
    kept.insert(linked->current_page_ + 1);
  }
  // Unloading comes before the textures are applied, and the set names each page that this call
  // will apply.
  collection->UnloadExcept(kept);
  if (engine::Material* page = SlotMaterial(left_page_renderer_.Get(), 1, this))
    collection->ApplyPageTexture(page, kPageProperty, left);
  engine::Material* turning = SlotMaterial(turning_page_renderer_.Get(), 0, this);
  if (opened_) {
    if (turning != nullptr) {
      collection->ApplyPageTexture(turning, kFrontProperty, right);
      collection->ApplyPageTexture(turning, kBackProperty, next_left);
    }
    if (engine::Material* page = SlotMaterial(right_page_renderer_.Get(), 1, this))
      collection->ApplyPageTexture(page, kPageProperty, next_right);
  } else if (turning != nullptr) {
    collection->ApplyPageTexture(turning, kPageProperty, right);
  }
}

// Hands the one turning animation to a handle. The right handle drives it directly with no offset,
// the left one inverted and offset by turn_rotation_; Evaluate applies the new driver at once.
void PageBookViewer::DrivePlayable(StreamedMaterialItem* handle, bool invert, float angle_offset) {
  RotationDrivenAnimationPlayable* playable = turn_playable_.Get();
  if (playable == nullptr) return;
  playable->SetDriver(handle);
  playable->SetInvert(invert);
  playable->SetAngleOffset(angle_offset);
  playable->Evaluate();
}

bool PageBookViewer::EyepieceOn() const {
  GogglesController* goggles = GogglesController::Instance();
  return goggles != nullptr && goggles->IsActive();
}

// Prepares a turn forward. It is also called without a touch, to put the right handle in charge
// and draw the current spread.
void PageBookViewer::OnRightHandleTouched() {
  StreamedMaterialItem* left = left_handle_.Get();
  StreamedMaterialItem* right = right_handle_.Get();
  if (left == nullptr || right == nullptr) return;
  // While the other handle turns a page, this one keeps only its own touch.
  if (left->IsTouched() || left->IsMidTurn()) return;
  DrivePlayable(right, false, 0.0f);
  // current_page_ has no lower bound and may fall below zero. With a margin of 2, page -2 still
  // turns normally and -4 wraps to the start. A closed book seen without the eyepiece never wraps.
  if ((EyepieceOn() || opened_) && current_page_ < -page_margin_) {
    wrap_to_start_ = true;  // turned back before the cover
  } else {
    wrap_to_start_ = show_end_ = false;
  }
  ShowPages(current_page_);
}

// Prepares a turn back; the mirror of OnRightHandleTouched, with its own test for the far end.
void PageBookViewer::OnLeftHandleTouched() {
  StreamedMaterialItem* left = left_handle_.Get();
  StreamedMaterialItem* right = right_handle_.Get();
  if (left == nullptr || right == nullptr) return;
  if (right->IsTouched() || right->IsMidTurn()) return;
  DrivePlayable(left, true, turn_rotation_);
  PageCollection* collection = Collection();
  int last = collection != nullptr ? 2 * collection->CollectedCount() : 0;
  // With a margin of 2 and 3 collected, the limit is 8: from there a turn back goes straight to
  // spread 6.
  if ((EyepieceOn() || opened_) && current_page_ >= page_margin_ + last) {
    show_end_ = true;  // past the last collected spread
    ShowPages(current_page_);
  } else {
    wrap_to_start_ = show_end_ = false;
    // Draws the spread that the turn leads to, so its left page is ready beneath the turning one.
    // From page 4 the pages are 2, 3, 4 and 5: the reader still sees 4 and 5 until the page moves.
    // current_page_ itself changes only in TurnBack.
    ShowPages(current_page_ - 2);
  }
}

void PageBookViewer::TurnForward() {
  if (wrap_to_start_) {
    current_page_ = 0;
    // Cleared before ShowPages, which would otherwise put the first spread in place of the next
    // one again.
    wrap_to_start_ = false;
  } else {
    current_page_ += 2;
  }
  ShowPages(current_page_);
  // The page now lies on the left, so the left handle takes over the animation.
  DrivePlayable(left_handle_.Get(), true, turn_rotation_);
  // Marks at most one entry for each turn. Reaching page 6 with 2 seen gives 6 / 2 = 3, so one
  // more is marked; going over old spreads again marks none.
  if (PageCollection* collection = Collection();
      collection != nullptr && collection->SeenCount() < current_page_ / 2) {
    collection->MarkOneSeen();
  }
}

// Completes a turn back. A normal turn draws the same pages that the touch prepared.
void PageBookViewer::TurnBack() {
  if (!show_end_) current_page_ -= 2;
  ShowPages(current_page_);
  DrivePlayable(right_handle_.Get(), false, 0.0f);
  // The flag has to last through ShowPages, which uses it to put the last spread on the left. Only
  // then does current_page_ take that spread's number, 6 for 3 collected, and later calls draw it
  // without the flag.
  if (show_end_) {
    PageCollection* collection = Collection();
    current_page_ = collection != nullptr ? 2 * collection->CollectedCount() : current_page_;
    show_end_ = false;
  }
}

void PageBookViewer::GoToLastSpread() {
  PageCollection* collection = Collection();
  if (collection == nullptr) return;
  current_page_ = 2 * collection->CollectedCount();
  ShowPages(current_page_);
}

void PageBookViewer::SetHandleState(StreamedMaterialItem* handle, int state) {
  if (handle != nullptr) handle->SetState(state);
}

void PageBookViewer::ActivateHandles() {
  if (!engine::Application::IsPlaying()) return;
  SetHandleState(left_handle_.Get(), PuzzleItem::kActive);
  SetHandleState(right_handle_.Get(), PuzzleItem::kActive);
  // This flag does more than mark the handles: it lets collection changes redraw the book, makes a
  // linked viewer spare its spread and, being saved, tells LoadState to restore the book open.
  handles_active_ = true;
}

void PageBookViewer::ActivateHandlesLater() { StartCoroutine(ActivateHandlesAfterDelay()); }

engine::Coroutine PageBookViewer::ActivateHandlesAfterDelay() {
  co_await engine::WaitForSeconds{0.5f};
  ActivateHandles();
  // No finger is down here; the call binds the animation to the right handle and draws the spread,
  // so the first turn starts from a known state.
  OnRightHandleTouched();
}

void PageBookViewer::CollectPageHere() {
  if (engine::Renderer* glow = glow_renderer_.Get()) {
    if (engine::Material* material = glow->Material()) material->SetFloat(kGlowProperty, 0.0f);
  }
  PageCollection* collection = Collection();
  if (collection == nullptr) return;
  // The name of the scene serves as the key of the page found in it.
  collection->CollectPage(GetGameObject()->GetScene()->Name());
  // Opens the book after the spreads already seen. With 2 seen it starts at page 4, and the first
  // turn forward reaches 6 and marks the third.
  current_page_ = 2 * collection->SeenCount();
  ShowPages(current_page_);
}

void PageBookViewer::ShowExtraObject() {
  if (engine::GameObject* extra = extra_object_.Get()) extra->SetActive(true);
}

// Swaps the closed view for the open one and moves the camera to the book. The turning page is
// hidden and the open-only objects stand in during the move; OpeningSequence reverses both.
void PageBookViewer::BeginOpening() {
  if (VisibilityController* closed = closed_visibility_.Get())
    closed->SetVisible<PageBookViewer>(false);
  if (VisibilityController* open = open_visibility_.Get()) open->SetVisible<PageBookViewer>(true);
  if (engine::Renderer* turning = turning_page_renderer_.Get())
    turning->GetGameObject()->SetActive(false);
  for (const auto& object : open_only_objects_)
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
  // The closed face is locked and the book face unlocked before the transition, which has the book
  // face as its destination.
  if (Face* face = closed_face_.Get()) face->Lock();
  if (Face* face = book_face_.Get()) face->Unlock();
  CindralController* controller = CindralController::Instance();
  engine::Cutscene* cutscene = transition_cutscene_.Get();
  if (controller == nullptr || cutscene == nullptr || book_face_.Get() == nullptr) {
    // Without the camera move the book still opens where it is.
    engine::Log::Warning("PageBookViewer: no transition to the book face; opening in place", this);
    OnOpened();
    return;
  }
  // The cutscene may outlast the book, so the callback holds a Ref and does nothing if the viewer
  // is gone.
  engine::Ref<PageBookViewer> self(this);
  controller->PlayTransitionCutscene(cutscene, book_face_.Get(), transition_target_.Get(),
                                     [self](engine::Cutscene*) {
                                       if (PageBookViewer* viewer = self.Get()) viewer->OnOpened();
                                     });
}

void PageBookViewer::ApplyOpenMaterials() {
  SetSlot(turning_page_renderer_.Get(), 0, open_material_turning_.Get());
  SetSlot(left_page_renderer_.Get(), 1, open_material_page_.Get());
  SetSlot(right_page_renderer_.Get(), 1, open_material_page_.Get());
}

// The end of the opening, reached from the cutscene or directly when there is no transition.
void PageBookViewer::OnOpened() {
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->RequestSave();
  } else {
    engine::Log::Warning("PageBookViewer: no save-slot manager; the open book is not saved yet",
                         this);
  }
  // Listeners run before the open materials and pages are in place, and while opened_ is still
  // false.
  Opened.Invoke(this);
  opened_ = true;
  // The order matters: ShowPages uses opened_ to choose the open layout, and it writes into the
  // renderers' own materials, which a later replacement of the slots would discard.
  ApplyOpenMaterials();
  ShowPages(current_page_);
  // ShowPages has just spared only the linked viewer's current spread, not the pages under its
  // turning one, so that viewer is asked to draw again.
  if (PageBookViewer* linked = linked_viewer_.Get(); linked != nullptr && linked->handles_active_)
    linked->OnRightHandleTouched();
  StartCoroutine(OpeningSequence());
}

// The field of view is adjusted on phones only, and only for books that enable it.
bool PageBookViewer::FovApplies() const {
  return fov_enabled_ && GraphicsQualitySettings::Current().is_phone;
}

// Null at any missing link: no book face, no focus settings or no camera beside them.
engine::Camera* PageBookViewer::BookCamera() const {
  Face* face = book_face_.Get();
  CameraLimits* focus = face != nullptr ? face->FocusSettings() : nullptr;
  return focus != nullptr ? focus->GetComponent<engine::Camera>() : nullptr;
}

// Finishes the opening in timed steps counted from OnOpened: effects and page swap at 0.25 s,
// camera zoom from 0.5 s, active handles at 0.75 s.
engine::Coroutine PageBookViewer::OpeningSequence() {
  co_await engine::WaitForSeconds{0.25f};
  // Read once, so that the effect stack and the flash go by the same setting.
  bool metal = GraphicsQualitySettings::Current().use_metal;
  if (PostFXController* effects = PostFXController::Instance()) {
    if (QMPostFXStack* stack = effects->Stack()) stack->SetFeatures(metal, true, true, true, false);
  }
  CindralController* controller = CindralController::Instance();
  if (auto* flash =
          controller != nullptr ? controller->LightingEffect() : nullptr) {
    flash->PlayNamed(metal ? kMetalFlash : kFlash, nullptr, metal ? 0.1f : 1.5f, 0.1f,
                     engine::Color::White());
  }
  if (engine::Renderer* turning = turning_page_renderer_.Get())
    turning->GetGameObject()->SetActive(true);
  for (const auto& object : open_only_objects_)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
  if (RotationDrivenAnimationPlayable* playable = turn_playable_.Get()) playable->SetEnabled(true);
  // Keeps both handles out of use until ActivateHandlesLater enables them half a second later.
  SetHandleState(left_handle_.Get(), PuzzleItem::kDisabled);
  SetHandleState(right_handle_.Get(), PuzzleItem::kDisabled);
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  // The handles come alive once the book has settled open.
  ActivateHandlesLater();
  co_await engine::WaitForSeconds{0.25f};
  if (!FovApplies()) co_return;
  float t = 0.0f;
  while (true) {
    // Looked up in each frame, because the face or its camera may go away between two frames.
    engine::Camera* camera = BookCamera();
    if (camera == nullptr) co_return;
    float from = camera->FieldOfView();
    if (std::fabs(from - open_fov_) <= 0.1f) co_return;
    // The eased share is taken of the distance still left, not of the whole way. From 60 towards
    // 40, t = 0.25 gives 60 - 20 * 0.125 = 57.5, and the next frame starts from 57.5. Once t
    // reaches 1 the camera lands on open_fov_ and the test above ends the loop, so fov_speed_ must
    // be positive.
    camera->SetFieldOfView(from + (open_fov_ - from) * EaseInOut(t));
    t += fov_speed_ * engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }
}

// Reads nothing from the state itself; it relies on handles_active_, a saved field, holding the
// loaded value by now.
void PageBookViewer::LoadState(const SavedState& state, int version) {
  if (handles_active_) RestoreOpen();
}

// Sets the end result of the opening directly, without cutscene, waiting times, save request or
// Opened event.
void PageBookViewer::RestoreOpen() {
  opened_ = true;
  if (VisibilityController* closed = closed_visibility_.Get())
    closed->SetVisible<PageBookViewer>(false);
  if (VisibilityController* open = open_visibility_.Get()) open->SetVisible<PageBookViewer>(true);
  SetHandleState(left_handle_.Get(), PuzzleItem::kActive);
  SetHandleState(right_handle_.Get(), PuzzleItem::kActive);
  engine::Animator* animator = book_animator_.Get();
  engine::AnimationClip* clip = open_clip_.Get();
  // A graph that is already valid is kept, so a second load does not create another one.
  if (animator != nullptr && clip != nullptr && !open_graph_.IsValid()) {
    open_playable_ = engine::AnimationPlayableUtilities::PlayClip(animator, clip, open_graph_);
    if (open_playable_.IsValid()) {
      // Holds the clip just before its end, a clip of 2 s at 1.99 s; the lower bound keeps a very
      // short clip from getting a negative time.
      open_playable_.SetTime(std::max(0.0, static_cast<double>(clip->Length()) - 0.01));
      open_playable_.Pause();
    }
  }
  ApplyOpenMaterials();
  if (RotationDrivenAnimationPlayable* playable = turn_playable_.Get()) playable->SetEnabled(true);
  if (engine::GameObject* hidden = hide_on_load_object_.Get()) hidden->SetActive(false);
  if (FovApplies()) {
    if (engine::Camera* camera = BookCamera()) camera->SetFieldOfView(open_fov_);
  }
}

// Only current_page_ and handles_active_ are saved. opened_ is derived from the latter on loading,
// and the two wrap flags matter only while a page is being turned.
void PageBookViewer::RegisterType(engine::TypeBuilder<PageBookViewer>& t) {
  VisibilityController::RegisterKey(typeid(PageBookViewer), false);
  using V = PageBookViewer;
  t.Base<SaveableBehaviour>()
      .Field("leftHandle", &V::left_handle_)
      .Field("rightHandle", &V::right_handle_)
      .Field("leftPageRenderer", &V::left_page_renderer_)
      .Field("turningPageRenderer", &V::turning_page_renderer_)
      .Field("rightPageRenderer", &V::right_page_renderer_)
      .Field("glowRenderers", &V::glow_renderers_)
      .Field("turnPlayable", &V::turn_playable_)
      .Field("solveItem", &V::solve_item_)
      .Field("closedVisibility", &V::closed_visibility_)
      .Field("openVisibility", &V::open_visibility_)
      .Field("openOnlyObjects", &V::open_only_objects_)
      .Field("extraObject", &V::extra_object_)
      .Field("hideOnLoadObject", &V::hide_on_load_object_)
      .Field("transitionCutscene", &V::transition_cutscene_)
      .Field("closedFace", &V::closed_face_)
      .Field("bookFace", &V::book_face_)
      .Field("transitionTarget", &V::transition_target_)
      .Field("bookAnimator", &V::book_animator_)
      .Field("openClip", &V::open_clip_)
      .Field("openMaterialTurning", &V::open_material_turning_)
      .Field("openMaterialPage", &V::open_material_page_)
      .Field("pageMargin", &V::page_margin_)
      .Field("fovEnabled", &V::fov_enabled_)
      .SaveField("currentPage", &V::current_page_)
      .SaveField("handlesActive", &V::handles_active_)
      .Field("turnRotation", &V::turn_rotation_)
      .Field("closedFov", &V::closed_fov_)
      .Field("openFov", &V::open_fov_)
      .Field("fovSpeed", &V::fov_speed_)
      .Message("TurnForward", &V::TurnForward)
      .Message("TurnBack", &V::TurnBack)
      .Message("GoToLastSpread", &V::GoToLastSpread)
      .Message("ActivateHandles", &V::ActivateHandles)
      .Message("ActivateHandlesLater", &V::ActivateHandlesLater)
      .Message("CollectPageHere", &V::CollectPageHere)
      .Message("ShowExtraObject", &V::ShowExtraObject)
      .Message("BeginOpening", &V::BeginOpening);
}

}  // namespace cindral
