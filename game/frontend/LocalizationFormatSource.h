#pragma once

namespace cindral {

// Implemented by the engine objects whose registered format methods fill placeholders of
// table texts (see LocalizationFormatMethods). A LocalizeText whose source object implements it
// passes that object as its argument.
class LocalizationFormatSource {
 public:
  virtual ~LocalizationFormatSource() = default;
};

}  // namespace cindral
