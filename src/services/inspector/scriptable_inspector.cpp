#include <filesystem>

#include "platform/scene/template.hpp"
#include "platform/ui/controls/text_input.hpp"
#include "services/inspector/inspected_field.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// The configs that can be tuned while the game runs. Nothing that is typed is saved.
struct ScriptableInspectorConfig : Config {
  std::vector<Asset<Config>> configs;

  REFLECT(ScriptableInspectorConfig, configs)
};

/// The row that heads a config.
class ScriptableInspectorNameWidget final : public Component {
 public:
  Ref<Label> label;

  void SetUp(std::string_view name) const { label->SetText(name); }

  REFLECT(ScriptableInspectorNameWidget, label)
};

/// The row of one field, which every keystroke writes to.
class ScriptableInspectorFieldWidget final : public Component {
 public:
  Ref<Label> label;
  Ref<TextInput> field;

  void SetUp(const Type::Field& targetField, const Asset<Config>& targetObject) {
    const InspectedField target(targetField, targetObject);
    label->SetText(target.Name());
    field->SetValueWithoutNotice(target.Text());
    field->interactable = target.IsEditable();
    if (!field->interactable) field->label->color.a *= kReadOnlyOpacity;
    field->OnValueChanged.Add(this, [target](const std::string& text) { target.SetText(text); });
  }

  REFLECT(ScriptableInspectorFieldWidget, label, field)

 private:
  static constexpr float kReadOnlyOpacity = 0.45f;
};

/// Makes the rows below its object.
class ScriptableInspectorList final : public Component {
 public:
  Asset<ScriptableInspectorConfig> scriptableInspectorConfig;
  Template<ScriptableInspectorNameWidget> namePrefab;
  Template<ScriptableInspectorFieldWidget> fieldPrefab;

  REFLECT(ScriptableInspectorList, scriptableInspectorConfig, namePrefab, fieldPrefab)

 private:
  void OnFirstFrame() override {
    for (const Asset<Config>& config : scriptableInspectorConfig->configs) {
      const Type& type = Registry::Of(*config).type;
      const std::string fileName = std::filesystem::path(config.Path()).stem().string();
      Instantiate(namePrefab, &Owner()).SetUp(fileName.empty() ? type.name : fileName);
      for (const Type::Field& field : type.fields) Instantiate(fieldPrefab, &Owner()).SetUp(field, config);
    }
  }
};

/// Keeps the list switched off, and so free of cost, while the window of its object is closed.
class ScriptableInspectorWindow final : public Component {
 public:
  Ref<SceneObject> scrollViewObject;

  REFLECT(ScriptableInspectorWindow, scrollViewObject)

 private:
  void OnCreated() override {
    Window& window = ParentWindowOf(*this);
    window.Opened.Add(this, [this] { scrollViewObject->SetActive(true); });
    window.Closed.Add(this, [this] { scrollViewObject->SetActive(false); });
    scrollViewObject->SetActive(false);
  }
};

REGISTER_TYPE(ScriptableInspectorConfig);
REGISTER_TYPE(ScriptableInspectorNameWidget);
REGISTER_TYPE(ScriptableInspectorFieldWidget);
REGISTER_TYPE(ScriptableInspectorList);
REGISTER_TYPE(ScriptableInspectorWindow);

}  // namespace tresses
