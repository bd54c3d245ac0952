#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

// An asset loaded from a bundle over a frame. Done with a null asset (and Failed) when the
// bundle holds no such asset or was unloaded before the load finished.
class AssetBundleRequest : public AsyncOperation {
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
