/*
 * Drives a row of lamps from the solved events of a list of puzzle items, keeping the place
 * reached in last_lit_. Start subscribes to the items and OnDestroy unsubscribes; in between,
 * OnItemSolved compares the sender's index with last_lit_ and starts a Fade for the next in order
 * or a Flash for all entries when one is skipped. Both coroutines change the lamp materials frame
 * by frame and switch the watched items off and on through SetItemsStateWhileOpen. Once the last
 * entry has solved this item, that guard keeps a fade still running from enabling them again.
 */
#include "game/puzzles/items/PuzzleItemMaterialPulse.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Color;

namespace {
// Fades close in on their target by a share of the remaining gap and never quite arrive, so they
// need a tolerance to end.
constexpr float kCloseEnough = 0.01f;

// Compares red, green and blue only: colours that differ just in alpha count as equal.
bool Close(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) <= kCloseEnough && std::abs(a.g - b.g) <= kCloseEnough &&
         std::abs(a.b - b.b) <= kCloseEnough;
}
}  // namespace

void PulseEntry::RegisterStruct(engine::StructBuilder<PulseEntry>& b) {
  b.Field("Item", &PulseEntry::item).Field("Renderers", &PulseEntry::renderers);
}

// A running fade keeps the target it was started with, while a running flash reads the unlit and
// warning colours afresh each frame.
void PuzzleItemMaterialPulse::SetColours(const Color& unlit, const Color& lit,
                                         const Color& warning) {
  unlit_colour_ = unlit;
  lit_colour_ = lit;
  warning_colour_ = warning;
}

// The frequency is in sweeps a second, unlit to warning or back, so a full there-and-back takes 2
// / frequency seconds. A duration of zero skips the flash and goes straight to the fade-out.
void PuzzleItemMaterialPulse::SetFlash(float frequency, float duration) {
  flash_frequency_ = frequency;
  flash_duration_ = duration;
}

void PuzzleItemMaterialPulse::Start() {
  PuzzleItem::Start();
  // Missing parts are logged and the rest still runs: without an animation the sequence can be
  // solved all the same, just with nothing to play.
  if (completion_animation_.Get() == nullptr)
    engine::Log::Error("No completion animation on the sequence lights " + GetGameObject()->Path(),
                       this);
  for (const PulseEntry& entry : entries_) {
    if (PuzzleItem* item = entry.item.Get()) {
      item->OnSolved.Add(this, &PuzzleItemMaterialPulse::OnItemSolved);
    } else {
      engine::Log::Error("A sequence light of " + GetGameObject()->Path() + " watches no item",
                         this);
    }
    // The colour property set later shows in the lamp only if the material's emission keyword is
    // on.
    for (const auto& lamp : entry.renderers)
      if (engine::Material* material = LampMaterial(lamp.Get()))
        material->EnableKeyword(kLampKeyword);
  }
}

// Mirrors the subscriptions made in Start, so that no item calls a destroyed object. Items that
// are null by now are passed over.
void PuzzleItemMaterialPulse::OnDestroy() {
  for (const PulseEntry& entry : entries_)
    if (PuzzleItem* item = entry.item.Get())
      item->OnSolved.Remove(this, &PuzzleItemMaterialPulse::OnItemSolved);
  PuzzleItem::OnDestroy();
}

// An index out of range and an empty slot are treated alike. The logged flag is shared by all
// lamps, so the error names just the first bad one; a null renderer is skipped without a message.
engine::Material* PuzzleItemMaterialPulse::LampMaterial(engine::Renderer* renderer) {
  if (renderer == nullptr) return nullptr;
  std::vector<engine::Material*> materials = renderer->Materials();
  if (material_index_ >= 0 && material_index_ < static_cast<int>(materials.size()) &&
      materials[static_cast<size_t>(material_index_)] != nullptr)
    return materials[static_cast<size_t>(material_index_)];
  if (!material_logged_) {
    material_logged_ = true;
    engine::Log::Error(engine::Str("The lamp ", renderer->GetGameObject()->Path(),
                                   " has no material at index ", material_index_,
                                   "; the sequence lights skip it"),
                       this);
  }
  return nullptr;
}

engine::Material* PuzzleItemMaterialPulse::FirstLampMaterial(int entry) {
  if (entry < 0 || entry >= static_cast<int>(entries_.size())) return nullptr;
  for (const auto& lamp : entries_[static_cast<size_t>(entry)].renderers)
    if (engine::Material* material = LampMaterial(lamp.Get())) return material;
  return nullptr;
}

// The material itself holds the progress of a fade: the colour is read back from it each frame,
// and the entry's first usable lamp speaks for the others.
Color PuzzleItemMaterialPulse::LampColour(int entry) {
  engine::Material* material = FirstLampMaterial(entry);
  return material != nullptr ? material->GetColor(colour_property_) : unlit_colour_;
}

// Unlike FirstLampMaterial it does not check the index, so the caller must pass a valid entry.
void PuzzleItemMaterialPulse::SetLampColour(int entry, const Color& colour) {
  for (const auto& lamp : entries_[static_cast<size_t>(entry)].renderers)
    if (engine::Material* material = LampMaterial(lamp.Get()))
      material->SetColor(colour_property_, colour);
}

// Also registered as a message, and it acts even when the sequence is solved; the coroutines go
// through the guarded version below.
void PuzzleItemMaterialPulse::SetAllItemsState(int state) {
  for (const PulseEntry& entry : entries_)
    if (PuzzleItem* item = entry.item.Get()) item->SetState(state);
}

void PuzzleItemMaterialPulse::SetItemsStateWhileOpen(int state) {
  // Completion disabled the items for good; a fade still running must not wake them.
  if (!IsSolved()) SetAllItemsState(state);
}

// With last_lit_ at 0, entry 1 is next and lights, entry 2 is too early and resets the sequence,
// and entry 0 solved again matches neither branch and changes nothing.
void PuzzleItemMaterialPulse::OnItemSolved(engine::Object* sender, const engine::EventArgs&) {
  int index = -1;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].item.Get() == sender) index = static_cast<int>(i);
  if (index < 0) return;
  if (index == last_lit_ + 1) {
    last_lit_ = index;
    StartCoroutine(Fade(index, lit_colour_));
    if (index == static_cast<int>(entries_.size()) - 1) {
      // Must follow the start of the fade: one that ends at once may enable the items while the
      // sequence still counts as open, and this switches them off again. ItemSolved then closes
      // the sequence for longer fades.
      SetAllItemsState(kDisabled);
      if (engine::Animation* animation = completion_animation_.Get()) animation->Play();
      ItemSolved();
    }
  } else if (index > last_lit_ + 1) {
    // Fades still running would write to the same lamps as the flashes and enable the items in the
    // middle of them.
    StopAllCoroutines();
    for (size_t i = 0; i < entries_.size(); ++i) StartCoroutine(Flash(static_cast<int>(i)));
    last_lit_ = -1;
  }
}

engine::Coroutine PuzzleItemMaterialPulse::Fade(int entry, Color colour) {
  SetItemsStateWhileOpen(kDisabled);
  // Without a lamp material there is no colour to reach: the fade ends at once rather than
  // leaving the watched items disabled for good.
  while (FirstLampMaterial(entry) != nullptr && !Close(LampColour(entry), colour)) {
    // At the default rate of 6 and 60 frames a second each step covers a tenth of the remaining
    // gap: a channel one away goes to 0.9, 0.81 and so on, and comes within 0.01 after 44 steps.
    Color next = Color::Lerp(LampColour(entry), colour, engine::Time::DeltaTime() * fade_rate_);
    SetLampColour(entry, next);
    co_await engine::NextFrame{};
  }
  SetItemsStateWhileOpen(kActive);
}

engine::Coroutine PuzzleItemMaterialPulse::Flash(int entry) {
  SetItemsStateWhileOpen(kDisabled);
  float t = 0.0f;
  while (t < flash_duration_) {
    // With the default frequency of 1 the lamps reach the full warning colour after one second,
    // are unlit again after two and end the three seconds at full warning.
    SetLampColour(entry, Color::Lerp(unlit_colour_, warning_colour_,
                                     engine::Mathf::PingPong(flash_frequency_ * t, 1.0f)));
    t += engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }
  // Starts from whatever colour the flash stopped at. The items stay disabled from the flash into
  // this fade, with no gap in which they could be pressed.
  co_await Fade(entry, unlit_colour_);
  SetItemsStateWhileOpen(kActive);
}

// The settings are registered, but last_lit_ and the logged flag are not: they belong to the
// running sequence.
void PuzzleItemMaterialPulse::RegisterType(engine::TypeBuilder<PuzzleItemMaterialPulse>& t) {
  using C = PuzzleItemMaterialPulse;
  t.Base<PuzzleItem>()
      .Field("Entries", &C::entries_)
      .Field("ColourProperty", &C::colour_property_)
      .Field("MaterialIndex", &C::material_index_)
      .Field("CompletionAnimation", &C::completion_animation_)
      .Field("UnlitColour", &C::unlit_colour_)
      .Field("LitColour", &C::lit_colour_)
      .Field("WarningColour", &C::warning_colour_)
      .Field("FlashFrequency", &C::flash_frequency_)
      .Field("FlashDuration", &C::flash_duration_)
      .Field("FadeRate", &C::fade_rate_)
      .Message("SetAllItemsState", &C::SetAllItemsState);
}

}  // namespace cindral
