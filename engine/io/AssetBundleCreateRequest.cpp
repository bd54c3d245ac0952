/*
 * Defines the Ref accessors here, where AssetBundle is a complete type, not merely
 * forward-declared.
 */
#include "engine/io/AssetBundleCreateRequest.h"

#include "engine/io/AssetBundle.h"

namespace engine {

AssetBundle* AssetBundleCreateRequest::Bundle() const { return bundle_.Get(); }

void AssetBundleCreateRequest::SetBundle(AssetBundle* bundle) { bundle_ = bundle; }

}  // namespace engine
