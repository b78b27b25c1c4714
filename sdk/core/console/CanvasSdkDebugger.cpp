/*
 * Creates the debug console from its template on demand and fills it. The static entry points go
 * through CreateInstance, which reuses the console in `instance` while it exists. ShowVisualizer
 * activates the console's object, and OnEnable then hides the dialog, refills both grids and
 * rebuilds the layout last, when the new elements are in place.
 */
#include "sdk/core/console/CanvasSdkDebugger.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "sdk/core/console/DebuggerCategoryGroup.h"
#include "sdk/core/console/ValidatorElement.h"
#include "sdk/core/discovery/InterfaceInheritorFinder.h"

namespace Kivra {
namespace {

using InterfaceInheritorFinder::CreateInstancesOfAllInheritors;

// A Ref does not keep the console alive: once the console is destroyed with its scene this tests
// as empty, and the next request makes another.
PerRun<Ref<CanvasSdkDebugger>> instance;

// Destruction must be immediate, because the loop ends only when the child count has dropped to 0.
void DestroyChildren(const SceneObject& parent) {
    while (parent.ChildCount() > 0) DestroyImmediately(parent.Child(parent.ChildCount() - 1));
}

}  // namespace

Ref<CanvasSdkDebugger> CanvasSdkDebugger::CreateInstance() {
    if (*instance) return *instance;
    if (const Template source{kTemplateName}) {
        *instance = Instantiate(source).GetComponent<CanvasSdkDebugger>();
    } else {
        Log::Error("CanvasSdkDebugger prefab not found in Resources folder");
    }
    return *instance;
}

void CanvasSdkDebugger::ShowVisualizer() {
    if (const Ref<CanvasSdkDebugger> console = CreateInstance()) console->Object().SetActive(true);
}

void CanvasSdkDebugger::ShowStringInfo(std::string_view title, std::string_view content) {
    if (const Ref<CanvasSdkDebugger> console = CreateInstance()) console->dialogStringInfo->Show(title, content);
}

void CanvasSdkDebugger::TestShowStringInfo() {
    ShowStringInfo("Test Title", "This is a test content for the string info dialog.");
}

void CanvasSdkDebugger::OnEnable() {
    dialogStringInfo->Hide();
    FillValidators();
    FillCategories();
    ui::LayoutGroup::RebuildAll(Object());
}

void CanvasSdkDebugger::FillValidators() {
    DestroyChildren(*validationGrid);
    for (const auto& validator : CreateInstancesOfAllInheritors<IValidator>()) {
        Instantiate(elementPrefab, validationGrid).GetComponent<ValidatorElement>()->Set(*validator);
    }
}

void CanvasSdkDebugger::FillCategories() {
    DestroyChildren(*categoryGrid);
    // A category is passed as a shared pointer because its group keeps it for redrawing.
    for (const auto& category : CreateInstancesOfAllInheritors<IDebuggerCategory>()) {
        // The try block sits inside the loop, so a category that throws while its box is filled
        // costs a warning and the remaining ones are still shown.
        try {
            Instantiate(debuggerElementPrefab, categoryGrid).GetComponent<DebuggerCategoryGroup>()->Set(category);
        } catch (const std::exception& error) {
            Log::Warning("Failed to create category element for {}: {}", category->Name(), error.what());
        }
    }
}

void CanvasSdkDebugger::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, elementPrefab, debuggerElementPrefab, validationGrid, categoryGrid, dialogStringInfo);
}

}  // namespace Kivra
