#include "platform/audit.hpp"

#include <algorithm>

#include "platform/content/id.hpp"
#include "platform/core/scoped.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/scene_file.hpp"

namespace tresses {
namespace {

/// Set while `Run` has one.
const ContentAudit::ProgramCheck* compiling = nullptr;

/// A JSON file is a config, a scene or a template, and its members tell which.
void CheckJsonFile(const std::string& path) {
  const Json json = Content::ReadJson(path);
  if (json.Find("$type")) {
    const Asset<Config> config = LoadAsset<Config>(path);
    // Play would find a shader that does not compile only when something first draws with it.
    const auto* material = dynamic_cast<const Material*>(config.Get());
    if (material && compiling) (*compiling)(*material);
  } else if (json.Find("objects") || json.Find("installers")) {
    LoadAsset<SceneFile>(path)->objects->Build();
  } else {
    LoadAsset<Blueprint>(path)->Prototype();
  }
}

NameMap<ContentAudit::FileCheck>& FileKinds() {
  static NameMap<ContentAudit::FileCheck> kinds{{".json", CheckJsonFile}};
  return kinds;
}

}  // namespace

bool ContentAudit::AddFileKind(std::string extension, FileCheck check) {
  return FileKinds().emplace(std::move(extension), check).second;
}

std::vector<std::string> ContentAudit::Run(const ProgramCheck& compile) {
  const Scoped compiler(compiling, compile ? &compile : nullptr);
  std::vector<std::function<void()>> checks;
  for (const std::string& path : Content::ListFiles()) {
    const auto kind = FileKinds().find(std::filesystem::path(path).extension().string());
    if (kind == FileKinds().end()) continue;
    checks.emplace_back([path, check = kind->second] { BlameFile(path, [&] { check(path); }); });
  }

  std::vector<std::string> faults;
  IdLedger ids;
  Content::Get().SetAuditQueue(&checks);
  for (size_t i = 0; i < checks.size(); ++i) {
    try {
      const std::function<void()> check = std::move(checks[i]);  // it may queue more
      check();
    } catch (const std::exception& fault) {
      // A broken file fails again for each file that refers to it.
      if (std::count(faults.begin(), faults.end(), fault.what()) == 0) faults.emplace_back(fault.what());
    }
  }
  Content::Get().SetAuditQueue(nullptr);
  // A broken file offers no ids, so their uses would only repeat its fault.
  return faults.empty() ? ids.Faults() : faults;
}

}  // namespace tresses
