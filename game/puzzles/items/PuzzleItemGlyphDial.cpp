/*
 * Compares the angle of a turning dial with a ring of glyphs and moves through a code as the
 * pointer comes to rest on them. Start darkens the glyphs and switches the item off; the change to
 * the active state switches it on. From then on Update finds the pointed glyph, times how long it
 * rests, selects it and checks it against the next code entry, and Apply writes each brightness to
 * the glyph's material. Once progress_ reaches the code's length, Update does nothing but fade the
 * lights towards the solved look.
 */
#include "game/puzzles/items/PuzzleItemGlyphDial.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;

void DialGlyph::RegisterStruct(engine::StructBuilder<DialGlyph>& b) {
  b.Field("Angle", &DialGlyph::angle).Field("GlyphRenderer", &DialGlyph::glyph_renderer);
}

void PointerGearing::RegisterStruct(engine::StructBuilder<PointerGearing>& b) {
  b.Field("GearRatio", &PointerGearing::gear_ratio)
      .Field("AngleOffset", &PointerGearing::angle_offset);
}

void PuzzleItemGlyphDial::Start() {
  PuzzleItem::Start();
  // Has to come before the loop, because Apply writes through this id.
  property_id_ = engine::Shader::PropertyToID(kBrightnessProperty);
  for (DialGlyph& glyph : glyphs_) {
    glyph.brightness = 0.0f;
    Apply(glyph);
  }
  SetEnabled(false);
  if (dial_.Get() == nullptr) {
    ReportConfigurationError("Dial", "there is no dial to turn");
  } else if (code_sequence_.empty()) {
    ReportConfigurationError("CodeSequence", "the code is empty");
  }
}

void PuzzleItemGlyphDial::OnStateChanged(int state) {
  // Leaving the active state does not switch the item off: a solved dial still needs Update to
  // finish its fades, and Update itself holds back an unfinished entry.
  if (state == kActive && !IsMisconfigured()) SetEnabled(true);
}

float PuzzleItemGlyphDial::Brightness(int glyph) const {
  if (glyph < 0 || glyph >= static_cast<int>(glyphs_.size())) return 0.0f;
  return glyphs_[glyph].brightness;
}

// With a ratio of 2, an offset of 30 and a total angle of 200 the pointer stands at 400 - 30 =
// 370, which becomes 10. The sign of the ratio is dropped, so -2 gives the same.
int PuzzleItemGlyphDial::PointedGlyph() const {
  const PuzzleItemRotatable* dial = dial_.Get();
  if (dial == nullptr) return -1;
  // The remainder keeps the sign, as the pointer of a dial turned below 0 does.
  float pointer = std::fmod(
      dial->TotalAngle() * std::fabs(pointer_gearing_.gear_ratio) - pointer_gearing_.angle_offset,
      360.0f);
  for (size_t j = 0; j < glyphs_.size(); ++j) {
    // DeltaAngle goes the short way round, so a pointer at -10 meets a glyph at 350. A distance of
    // exactly the tolerance does not count.
    if (std::fabs(Mathf::DeltaAngle(pointer, glyphs_[j].angle)) < point_tolerance_)
      return static_cast<int>(j);
  }
  return -1;
}

// Looks at the first count entries: for the code 1, 3, 2 and a count of 2, glyphs 1 and 3 are in
// it and 2 is not. The count is capped at the code's length.
bool PuzzleItemGlyphDial::InCode(int glyph, int count) const {
  auto end = code_sequence_.begin() + std::min<size_t>(count, code_sequence_.size());
  return std::find(code_sequence_.begin(), end, glyph) != end;
}

void PuzzleItemGlyphDial::Apply(DialGlyph& glyph) {
  engine::Renderer* renderer = glyph.glyph_renderer.Get();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr) {
    // One flag serves the whole item, so several broken glyphs log one error between them, and the
    // others go on lighting.
    if (!missing_renderer_logged_) {
      missing_renderer_logged_ = true;
      engine::Log::Error(engine::Str("A glyph of ", GetGameObject()->Path(),
                                     " has no renderer with a material; it does not light"),
                         this);
    }
    return;
  }
  material->SetFloat(property_id_, glyph.brightness);
}

void PuzzleItemGlyphDial::Update() {
  PuzzleItemRotatable* dial = dial_.Get();
  if (dial == nullptr) return;
  const int length = static_cast<int>(code_sequence_.size());
  const float damp = MathUtil::Damp(glow_damping_);
  if (progress_ >= length) {
    // Entered: exactly the code's glyphs stay lit, whatever the state.
    for (size_t j = 0; j < glyphs_.size(); ++j) {
      DialGlyph& glyph = glyphs_[j];
      glyph.brightness = Mathf::Lerp(glyph.brightness,
                                     InCode(static_cast<int>(j), length) ? lit_value_ : 0.0f, damp);
      Apply(glyph);
    }
    return;
  }
  // While either item is not active, progress, selection and dwell time keep their values and the
  // lights stand still.
  if (GetState() != kActive || dial->GetState() != kActive) return;

  int previous = pointed_;
  pointed_ = PointedGlyph();
  // Time between glyphs, with -1 twice running, is counted too, but reaching a glyph changes
  // pointed_ and starts it again from 0.
  if (pointed_ == previous && std::fabs(dial->AngularVelocity()) < max_dwell_speed_) {
    dwell_time_ += engine::Time::DeltaTime();
  } else {
    dwell_time_ = 0.0f;
  }
  // Taken before the loop, since progress_ can change in the middle of it; glyphs before and after
  // the selected one are then judged by the same entry in this frame.
  const int entered = progress_;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const int j = static_cast<int>(i);
    DialGlyph& glyph = glyphs_[i];
    // The last test keeps a resting pointer from selecting its glyph again, which would count as a
    // wrong step.
    if (j == pointed_ && dwell_time_ > dwell_time_setting_ && j != selected_) {
      selected_ = j;
      glyph.brightness = Mathf::Lerp(glyph.brightness, lit_value_, damp);
      if (progress_ < length && code_sequence_[progress_] == j) {
        ++progress_;
        // Reached once per entry: from the next frame on the branch for an entered code returns
        // first.
        if (progress_ == length) ItemSolved();
      } else {
        progress_ = 0;
      }
    } else {
      bool lit = InCode(j, entered) || j == selected_;
      glyph.brightness = Mathf::Lerp(glyph.brightness, lit ? lit_value_ : 0.0f, damp);
    }
    Apply(glyph);
  }
}

void PuzzleItemGlyphDial::RegisterType(engine::TypeBuilder<PuzzleItemGlyphDial>& t) {
  using C = PuzzleItemGlyphDial;
  t.Base<PuzzleItem>()
      .Field("Dial", &C::dial_)
      .Field("Glyphs", &C::glyphs_)
      .Field("CodeSequence", &C::code_sequence_)
      .Field("PointTolerance", &C::point_tolerance_)
      .Field("GlowDamping", &C::glow_damping_)
      .Field("DwellTime", &C::dwell_time_setting_)
      .Field("MaxDwellSpeed", &C::max_dwell_speed_)
      .Field("PointerGearing", &C::pointer_gearing_)
      .Field("LitValue", &C::lit_value_);
}

}  // namespace cindral
