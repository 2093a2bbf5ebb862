#pragma once
namespace engine {

// Lets scene descriptions name the canvas components: RectTransform, Canvas,
// Image, Text, Button, Slider, Toggle, Dropdown, CanvasGroup, ScrollRect.
void RegisterUiComponents();

}  // namespace engine
