#pragma once
namespace engine {
class TypeRegistry;
// Canvas, RectTransform, UiImage, Label, Button, PointerEventTrigger and the pointer image's reset.
void register_ui_types(TypeRegistry& registry);
}  // namespace engine
