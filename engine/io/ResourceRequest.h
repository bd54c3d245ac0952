#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

// An asset loaded from the Resources folder over a frame (Resources::LoadAsync). Done with a
// null asset (and Failed) when there is none at the path.
class ResourceRequest : public AsyncOperation {
 public:
  Object* Asset() const { return asset_.Get(); }
  template <class T>
  T* AssetAs() const {
    return dynamic_cast<T*>(asset_.Get());
  }

  // For the producer.
  void SetAsset(Object* asset) { asset_ = asset; }

 private:
  Ref<Object> asset_;
};

}  // namespace engine
