#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace engine {

// What the build knows of a platform's bundles: their names and direct dependencies. It is a
// data asset of the manifest bundle:
//   {"type": "AssetBundleManifest", "fields": {"bundles": [
//     {"name": "game", "dependencies": ["shared"]}, {"name": "textures.hd"}]}}
// A bundle with variants is listed once per variant as "base.variant".
class AssetBundleManifest : public Object {
 public:
  struct Entry {
    std::string name;
    std::vector<std::string> dependencies;

    static void RegisterStruct(StructBuilder<Entry>& b) {
      b.Field("name", &Entry::name).Field("dependencies", &Entry::dependencies);
    }
  };

  // Every bundle, in manifest order.
  std::vector<std::string> GetAllAssetBundles() const;
  // The bundles whose name carries a variant (a '.'), in manifest order.
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  // Empty for a bundle the manifest does not list.
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Direct and indirect, each once, nearest first; a cycle is not followed twice.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

  // Building one in code (tools and tests).
  void AddBundle(std::string name, std::vector<std::string> dependencies = {});
  const std::vector<Entry>& Entries() const { return bundles_; }

  static void RegisterType(TypeBuilder<AssetBundleManifest>& t);

 private:
  const Entry* Find(const std::string& bundle) const;

  std::vector<Entry> bundles_;
};

}  // namespace engine
