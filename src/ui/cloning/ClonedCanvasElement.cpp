/*
 * Keeps a clone in step with its original by polling. ReadComponents looks up the original's
 * components once, at the start, and CopyComponents then runs the copiers every frame. Each copier
 * goes through Complete, which finds or adds the clone's counterpart and tells whether there is
 * anything to copy. A component that the original gains later goes unseen until ReadComponents is
 * called again.
 */
#include "ui/cloning/ClonedCanvasElement.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"

using namespace engine;

template <class T>
bool ClonedCanvasElement::Complete(const Ref<T>& original, Ref<T>& clone) {
    if (original && !clone) {
        // A component already on the clone is used before a new one is added, so it does not get a
        // second. The result stays in `clone`, which spares the lookup in later frames.
        const Ref<T> present = GetComponent<T>();
        clone = present ? *present : GetObject().AddComponent<T>();
    }
    return static_cast<bool>(original);
}

void ClonedCanvasElement::ReadComponents() {
    // Without an original the references stay empty, and the next CopyComponents destroys this
    // object.
    if (!OriginalElement) {
        return;
    }
    OriginalRTransform = OriginalElement->GetComponent<RectTransform>();
    OriginalMask = OriginalElement->GetComponent<Mask>();
    OriginalImage = OriginalElement->GetComponent<Image>();
    OriginalText = OriginalElement->GetComponent<Text>();
    OriginalSlider = OriginalElement->GetComponent<Slider>();
    OriginalButton = OriginalElement->GetComponent<Button>();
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
    if (!Complete(OriginalRTransform, CloneRTransform)) {
        return;
    }
    // The placement is written only when it differs, while rotation and scale are written every
    // frame.
    if (const Placement placement = OriginalRTransform->GetPlacement(); placement != CloneRTransform->GetPlacement()) {
        CloneRTransform->SetPlacement(placement);
    }
    const Transform& pose = OriginalRTransform->GetTransform();
    GetTransform().SetLocalRotation(pose.LocalRotation());
    GetTransform().SetLocalScale(pose.LocalScale());
}

void ClonedCanvasElement::CopyMask() {
    // Having a mask is enough: none of its settings are followed.
    Complete(OriginalMask, CloneMask);
}

void ClonedCanvasElement::CopyImage() {
    if (!Complete(OriginalImage, CloneImage)) {
        return;
    }
    const Image& from = *OriginalImage;
    Image& to = *CloneImage;
    to.sprite = from.sprite;
    to.disabledSprite = from.disabledSprite;
    to.color = from.color;
    to.fillMethod = from.fillMethod;
    to.fillAmount = from.fillAmount;
    // An image can be switched off while its object stays active, so the flag has to be copied as
    // well.
    to.SetEnabled(from.IsEnabled());
}

void ClonedCanvasElement::CopyText() {
    if (!Complete(OriginalText, CloneText)) {
        return;
    }
    const Text& from = *OriginalText;
    Text& to = *CloneText;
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
    if (Complete(OriginalSlider, CloneSlider)) {
        CloneSlider->interactable = OriginalSlider->interactable;
        CloneSlider->SetValue(OriginalSlider->Value());
    }
}

void ClonedCanvasElement::CopyButton() {
    if (Complete(OriginalButton, CloneButton)) {
        CloneButton->interactable = OriginalButton->interactable;
        CloneButton->disabledTint = OriginalButton->disabledTint;
    }
}
