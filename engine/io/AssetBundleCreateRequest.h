#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class AssetBundle;

// A bundle being read from its folder. Done with a null bundle, Failed and an error text when
// the folder cannot be read or the same bundle is loaded already.
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  AssetBundle* Bundle() const;
  const std::string& Error() const { return error_; }
  const std::string& Path() const { return path_; }

  // For the producer.
  explicit AssetBundleCreateRequest(std::string path) : path_(std::move(path)) {}
  void SetBundle(AssetBundle* bundle);
  void SetError(std::string error) { error_ = std::move(error); }

 private:
  std::string path_;
  std::string error_;
  Ref<AssetBundle> bundle_;
};

}  // namespace engine
