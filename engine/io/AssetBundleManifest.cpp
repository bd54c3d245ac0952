/*
 * Answers queries about bundles and their dependencies from one flat list in manifest order,
 * filled by AddBundle or through the registered "bundles" field. Lookups scan the list, so the
 * first entry of a repeated name wins.
 */
#include "engine/io/AssetBundleManifest.h"

#include <algorithm>

namespace engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const Entry& e : bundles_) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> out;
  for (const Entry& e : bundles_)
    if (e.name.find('.') != std::string::npos) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(
    const std::string& bundle) const {
  const Entry* e = Find(bundle);
  return e != nullptr ? e->dependencies : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  std::vector<std::string> frontier = GetDirectDependencies(bundle);
  // Breadth-first, one level per pass, which gives the nearest-first order. If a needs b and c,
  // and b needs d, the first pass adds b and c, the second d.
  while (!frontier.empty()) {
    std::vector<std::string> next;
    for (const std::string& name : frontier) {
      // Also ends the walk on a cycle: if a and b need each other, asking for a gives just b.
      if (name == bundle || std::find(out.begin(), out.end(), name) != out.end()) continue;
      out.push_back(name);
      for (const std::string& d : GetDirectDependencies(name)) next.push_back(d);
    }
    frontier.swap(next);
  }
  return out;
}

void AssetBundleManifest::AddBundle(std::string name, std::vector<std::string> dependencies) {
  bundles_.push_back(Entry{std::move(name), std::move(dependencies)});
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(const std::string& bundle) const {
  for (const Entry& e : bundles_)
    if (e.name == bundle) return &e;
  return nullptr;
}

void AssetBundleManifest::RegisterType(TypeBuilder<AssetBundleManifest>& t) {
  t.Field("bundles", &AssetBundleManifest::bundles_);
}

}  // namespace engine
