#pragma once
// What a UI component implements to receive a finger on its object.
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // The finger's point on the screen, in pixels.
    Vector2 position;
    int pointerId = 0;
    // The object the pointer was sent to.
    GameObject* target = nullptr;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
