#pragma once

#include "engine/scene/Template.h"
#include "sdk/core/console/DialogStringInfo.h"

namespace Kivra {

/// The SDK's debug console: a row for each validator and a box for each category that the application has declared in
/// the `TypeCatalogue`. Each time it is opened it makes them afresh. It goes with its scene.
class CanvasSdkDebugger final : public Component {
public:
    /// The application registers the console's look under this name.
    static constexpr const char* kTemplateName = "CanvasSdkDebugger";

    Template elementPrefab;
    Template debuggerElementPrefab;
    Ref<SceneObject> validationGrid;
    Ref<SceneObject> categoryGrid;
    Ref<DialogStringInfo> dialogStringInfo;

    static void ShowVisualizer();
    static void ShowStringInfo(std::string_view title, std::string_view content);
    static void TestShowStringInfo();

    void Close() { Object().SetActive(false); }

    void Fields(FieldTable& table) override;

private:
    /// The one console, made if need be; empty when its template is missing.
    static Ref<CanvasSdkDebugger> CreateInstance();

    void OnEnable() override;
    void FillValidators();
    void FillCategories();
};

namespace SdkDebugger {

inline void Show() {
    CanvasSdkDebugger::ShowVisualizer();
}

inline void ShowStringInfo(std::string_view title, std::string_view content) {
    CanvasSdkDebugger::ShowStringInfo(title, content);
}

}  // namespace SdkDebugger
}  // namespace Kivra
