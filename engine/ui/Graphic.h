#pragma once
// Something drawn on the canvas with a colour: the base of images and texts.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }

    void Deserialize(SceneReader& reader) override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color _color = Color::White();
};

}  // namespace engine
