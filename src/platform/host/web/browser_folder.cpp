#include "platform/core/fail.hpp"
#include "platform/host/web/page.hpp"
#include "platform/store/save_folder.hpp"

namespace tresses {
namespace {

/// Files in the browser's storage: see web/page/save_folder.js.
class BrowserFolder final : public ISaveFolder {
 public:
  explicit BrowserFolder(const std::string& name) : _folder(Page().call<JsValue>("openSaveFolder", name)) {}

  bool Exists(const std::string& name) override { return _folder.call<bool>("exists", name); }
  std::string Read(const std::string& name) override { return _folder.call<std::string>("read", name); }

  void Write(const std::string& name, const std::string& bytes) override {
    Require(_folder.call<JsValue>("write", name, bytes));
  }
  void Rename(const std::string& from, const std::string& to) override {
    Require(_folder.call<JsValue>("rename", from, to));
  }
  /// The browser has each change at once, and keeps it whatever becomes of the page.
  void Sync() override {}

 private:
  static void Require(const JsValue& refusal) {
    if (!refusal.isNull()) Fail("{}", refusal.as<std::string>());
  }

  JsValue _folder;
};

}  // namespace

std::unique_ptr<ISaveFolder> OpenSaveFolder(const std::filesystem::path& path) {
  return std::make_unique<BrowserFolder>(path.string());
}

}  // namespace tresses
