#pragma once

#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace cindral {

// A plain record holding one object reference, for data that names an object.
struct ObjectRefHolder {
  engine::Object* Target() const { return target.Get(); }

  engine::Ref<engine::Object> target;

  static void RegisterStruct(engine::StructBuilder<ObjectRefHolder>& b) {
    b.Field("target", &ObjectRefHolder::target);
  }
};

}  // namespace cindral
