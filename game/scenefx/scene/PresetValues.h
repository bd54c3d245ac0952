/*
 * Holds a fixed group of references, numbers and flags that are filled through the registered
 * fields and read through const getters. The class has no setters and works nothing out from the
 * values, so what a getter returns is what the field holds.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace cindral {

// A set of values that scenes keep on an object for other parts to read; no behaviour.
class PresetValues : public engine::Component {
 public:
  // Null while no object is assigned, so a reader has to check before using it.
  engine::Object* FirstObject() const { return first_object_.Get(); }
  engine::Object* SecondObject() const { return second_object_.Get(); }
  // Counts, values and the mode are handed out as stored; no range is enforced here, so limits are
  // up to the reader.
  int FirstCount() const { return first_count_; }
  int SecondCount() const { return second_count_; }
  float FirstValue() const { return first_value_; }
  float SecondValue() const { return second_value_; }
  float ThirdValue() const { return third_value_; }
  bool FirstFlag() const { return first_flag_; }
  bool SecondFlag() const { return second_flag_; }
  int Mode() const { return mode_; }

  // The strings are the names the fields are registered under, separate from the C++ member names:
  // a member can be renamed freely as long as its string stays the same.
  static void RegisterType(engine::TypeBuilder<PresetValues>& t) {
    t.Base<engine::Component>()
        .Field("firstObject", &PresetValues::first_object_)
        .Field("secondObject", &PresetValues::second_object_)
        .Field("firstCount", &PresetValues::first_count_)
        .Field("secondCount", &PresetValues::second_count_)
        .Field("firstValue", &PresetValues::first_value_)
        .Field("secondValue", &PresetValues::second_value_)
        .Field("thirdValue", &PresetValues::third_value_)
        .Field("firstFlag", &PresetValues::first_flag_)
        .Field("secondFlag", &PresetValues::second_flag_)
        .Field("mode", &PresetValues::mode_);
  }

 private:
  engine::Ref<engine::Object> first_object_;
  engine::Ref<engine::Object> second_object_;
  // The initializers from here on are what a newly created component reports until a registered
  // field is given another value.
  int first_count_ = 5;
  int second_count_ = 5;
  float first_value_ = 0.25f;
  float second_value_ = 0.5f;
  float third_value_ = 0.5f;
  bool first_flag_ = true;
  bool second_flag_ = true;
  int mode_ = 2;
};

}  // namespace cindral
