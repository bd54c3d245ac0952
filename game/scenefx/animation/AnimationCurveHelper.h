#pragma once

#include "engine/base/FieldInfo.h"
#include "engine/math/AnimationCurve.h"

namespace cindral {

// Two phases of two animation curves each (A for one animation state, B for another), with the
// lead before the second phase's end at which late behaviours switch on and the time of the
// enter sound. The phase ends are read from the A curves once and kept.
struct AnimationCurveHelper {
  engine::AnimationCurve first_phase_a;
  engine::AnimationCurve second_phase_a;
  engine::AnimationCurve first_phase_b;
  engine::AnimationCurve second_phase_b;
  float enable_lead = 0.1f;
  float sound_time = 0.525f;
  // Negative until computed; never reset.
  float first_phase_end = -1.0f;
  float second_phase_end = -1.0f;

  // The time of the first-phase A curve's last key; 0 (not kept) for a curve without keys.
  float GetEndTime() { return EndOf(first_phase_a, first_phase_end); }
  // The same for the second-phase A curve.
  float GetEndTime2() { return EndOf(second_phase_a, second_phase_end); }

  static void RegisterStruct(engine::StructBuilder<AnimationCurveHelper>& b) {
    b.Field("FirstPhaseA", &AnimationCurveHelper::first_phase_a)
        .Field("SecondPhaseA", &AnimationCurveHelper::second_phase_a)
        .Field("FirstPhaseB", &AnimationCurveHelper::first_phase_b)
        .Field("SecondPhaseB", &AnimationCurveHelper::second_phase_b)
        .Field("EnableLead", &AnimationCurveHelper::enable_lead)
        .Field("SoundTime", &AnimationCurveHelper::sound_time);
  }

 private:
  static float EndOf(const engine::AnimationCurve& curve, float& cache) {
    if (cache >= 0.0f) return cache;
    if (curve.Length() == 0) return 0.0f;
    cache = curve.Keys().back().time;
    return cache;
  }
};

}  // namespace cindral
