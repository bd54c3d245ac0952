#pragma once

#include <string>

namespace cindral {

// Something the bundle manager hands out and advances each frame until it has started its
// engine request; after that only its caller holds it and polls it. A coroutine waits on one
// with WaitUntil on IsDone.
class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;

  // True while it needs further updates.
  virtual bool Update() = 0;
  virtual bool IsDone() = 0;

  // The bundle it waits for (its variant resolved).
  const std::string& BundleName() const { return bundle_name_; }
  // Set when the operation cannot do its work: it is done and reports the text once.
  const std::string& Error() const { return error_; }
  void SetError(std::string error) { error_ = std::move(error); }
  // True once it finished without its result (an error, or the engine request failed).
  virtual bool Failed() const { return !error_.empty(); }
  // True once its engine request exists.
  virtual bool Started() const = 0;

 protected:
  explicit AssetBundleLoadOperation(std::string bundle_name)
      : bundle_name_(std::move(bundle_name)) {}
  // IsDone for an operation without a request: the error, logged the first time, ends it.
  bool DoneByError();

 private:
  std::string bundle_name_;
  std::string error_;
  bool error_reported_ = false;
};

}  // namespace cindral
