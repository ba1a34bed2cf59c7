#pragma once

#include "platform/inject/installer.hpp"
#include "platform/ui/canvas.hpp"
#include "services/windows/window.hpp"

namespace tresses {

class IUIService;

struct UIConfig : Config {
  /// Seconds for which the transition window stays opaque.
  float transitionEffectDuration = 0.1f;

  REFLECT(UIConfig, transitionEffectDuration)
};

/// Announces the interface canvas, and with it all windows, to the service.
class UICanvasView final : public Component {
 public:
  Ref<Canvas> canvas;

  void Construct(IUIService& uiService);

  void Reset() { canvas = Owner().Get<Canvas>(); }

  REFLECT(UICanvasView, canvas, Reset)
};

/// Reaches windows by their ids.
class IUIService : public Service {
 public:
  /// None before a canvas has registered.
  virtual Ref<UICanvasView> CanvasView() const = 0;
  /// Fails when no such window is registered.
  virtual Window& GetWindow(std::string_view id) const = 0;
  /// Registers the canvas's active windows in place of all earlier ones. It fails at a window whose id is
  /// missing or taken.
  virtual void RegisterCanvas(UICanvasView& canvasView) = 0;
  /// Hides a cut behind a flash of the window "Transition".
  virtual void ShowTransitionWindow() = 0;
};

class UIService final : public IUIService {
 public:
  void Construct(UIConfig& config) { _config = &config; }

  Ref<UICanvasView> CanvasView() const override { return _canvasView; }
  Window& GetWindow(std::string_view id) const override;
  void RegisterCanvas(UICanvasView& canvasView) override;
  void ShowTransitionWindow() override;

 private:
  const UIConfig* _config = nullptr;
  Ref<UICanvasView> _canvasView;
  NameMap<Ref<Window>> _windows;
};

struct UIInstaller : Installer {
  Asset<UIConfig> config;

  void InstallBindings(Container& container) override {
    container.BindInstance(*config);
    container.Bind<IUIService, UIService>(ECreation::NonLazy);
  }

  REFLECT(UIInstaller, config)
};

}  // namespace tresses
