#include "ui/cloning/ClonedCanvasElement.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"

using namespace engine;

template <class T>
bool ClonedCanvasElement::Complete(Pair<T>& pair) {
    if (pair.original && !pair.clone) {
        const Ref<T> present = GetComponent<T>();
        pair.clone = present ? *present : GetObject().AddComponent<T>();
    }
    return static_cast<bool>(pair.original);
}

void ClonedCanvasElement::ReadComponents() {
    if (!OriginalElement) {
        return;
    }
    rect.original = OriginalElement->GetComponent<RectTransform>();
    mask.original = OriginalElement->GetComponent<Mask>();
    image.original = OriginalElement->GetComponent<Image>();
    text.original = OriginalElement->GetComponent<Text>();
    slider.original = OriginalElement->GetComponent<Slider>();
    button.original = OriginalElement->GetComponent<Button>();
}

void ClonedCanvasElement::CopyComponents() {
    if (!OriginalElement) {
        Destroy(GetObject());
        return;
    }
    CopyRectTransform();
    CopyMask();
    CopyImage();
    CopyText();
    CopySlider();
    CopyButton();
}

void ClonedCanvasElement::CopyRectTransform() {
    if (!Complete(rect)) {
        return;
    }
    if (const Placement placement = rect.original->GetPlacement(); placement != rect.clone->GetPlacement()) {
        rect.clone->SetPlacement(placement);
    }
    const Transform& pose = rect.original->GetTransform();
    GetTransform().SetLocalRotation(pose.LocalRotation());
    GetTransform().SetLocalScale(pose.LocalScale());
}

void ClonedCanvasElement::CopyMask() {
    Complete(mask);
}

void ClonedCanvasElement::CopyImage() {
    if (!Complete(image)) {
        return;
    }
    const Image& from = *image.original;
    Image& to = *image.clone;
    to.sprite = from.sprite;
    to.disabledSprite = from.disabledSprite;
    to.color = from.color;
    to.fillMethod = from.fillMethod;
    to.fillAmount = from.fillAmount;
    to.SetEnabled(from.IsEnabled());
}

void ClonedCanvasElement::CopyText() {
    if (!Complete(text)) {
        return;
    }
    const Text& from = *text.original;
    Text& to = *text.clone;
    to.SetText(from.GetText());
    to.style = from.style;
    to.color = from.color;
    to.outline = from.outline;
    to.outlineColor = from.outlineColor;
    to.shadowColor = from.shadowColor;
    to.icon = from.icon;
    to.iconColor = from.iconColor;
    to.SetEnabled(from.IsEnabled());
}

void ClonedCanvasElement::CopySlider() {
    if (Complete(slider)) {
        slider.clone->interactable = slider.original->interactable;
        slider.clone->SetValue(slider.original->Value());
    }
}

void ClonedCanvasElement::CopyButton() {
    if (Complete(button)) {
        button.clone->interactable = button.original->interactable;
        button.clone->disabledTint = button.original->disabledTint;
    }
}
