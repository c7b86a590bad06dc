#include "content/game/BuildLab.h"

#include "content/game/BuildFlow.h"
#include "content/game/BuildUI.h"
#include "content/lab/LabScenery.h"
#include "content/ui/ReferenceFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"

namespace content {

namespace {

// The picture of the second character on the lab screen: top left, under the top bar, in pixels of the reference
// screen (the lab screen's frame scales them to the phone's safe area).
constexpr engine::Vector2 kPreviewSize{170.0f, 170.0f};
constexpr engine::Vector2 kPreviewOffset{16.0f, -200.0f};

void AddPreviewImage(engine::Transform& canvas, const engine::RenderTexture& picture) {
    const auto* frame = canvas.gameObject().GetComponentInChildren<ui::ReferenceFrame>(true);
    engine::Transform& area = frame ? frame->gameObject().transform() : canvas;
    engine::GameObject& object = engine::CreateUIObject(kLabPreviewImage, &area);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(kPreviewSize);
    rect.SetAnchoredPosition(kPreviewOffset);
    object.AddComponent<engine::Image>().sprite = picture.sprite();
    // First on the screen, so its buttons and panels draw over it and take the presses.
    object.transform().SetSiblingIndex(0);
}

}  // namespace

void BuildLab(const GameSceneBuild& build) {
    engine::GameObject* root = engine::GameObject::Find(kLabRoot);
    if (!root) {
        engine::Log::Error("BuildLab: no {0} object; the scene has no lab", kLabRoot);
        return;
    }
    const LabScenery lab = BuildLabScenery(root->transform(), kLabManager, build.settings.lab);

    engine::GameObject* interface = engine::GameObject::Find(kUIManager);
    UIManager* ui = interface ? interface->GetComponent<UIManager>() : nullptr;
    if (!ui || !ui->uiLabManager) {
        engine::Log::Error("BuildLab: no {0} with its lab interface; the lab's buttons do nothing", kUIManager);
        return;
    }
    UILabManager& buttons = *ui->uiLabManager;
    lab.labManager->UILabManager = buttons;
    lab.strip->labManager = buttons;
    buttons.ClothSelectionHandler = lab.strip;
    if (engine::GameObject* canvas = engine::GameObject::Find(kCanvasLab); canvas && lab.preview)
        AddPreviewImage(canvas->transform(), *lab.preview);
}

}  // namespace content
