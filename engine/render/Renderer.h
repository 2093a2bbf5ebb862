#pragma once
// What draws an object. Headless it keeps what the views set on it, so a
// later renderer and tests can read it back: its material's name, per-renderer
// material values by property name (floats and colours), and whether it is
// visible to a camera (a setting, visible by default).
//
// Authored fields: "mesh" (a mesh name the window draws, see MeshLibrary),
// "material" (a name), "visible", "floats" ({"_Alpha": 1}),
// "colors" ({"_BaseColor": [r, g, b, a]}).
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public ComponentOf<Renderer> {
public:
    // The mesh drawn for this renderer; empty: the mesh filter's, if any.
    const std::string& mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }
    const std::string& material() const { return _material; }
    void SetMaterial(std::string material) { _material = std::move(material); }

    void SetFloat(const std::string& property, float value) { _floats.Set(property, value); }
    // The value set for the property, else the fallback.
    float GetFloat(const std::string& property, float fallback = 0.f) const;
    bool HasFloat(const std::string& property) const { return _floats.Contains(property); }
    void SetColor(const std::string& property, Color value) { _colors.Set(property, value); }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    bool HasColor(const std::string& property) const { return _colors.Contains(property); }
    const OrderedMap<std::string, float>& Floats() const { return _floats; }
    const OrderedMap<std::string, Color>& Colors() const { return _colors; }

    // Visible to any camera (true) or invisible to all.
    bool isVisible() const { return _visible; }
    // Raises VisibilityChanged when the value changes.
    void SetVisible(bool visible);
    Event<bool> VisibilityChanged;

    void Deserialize(SceneReader& reader) override;

private:
    std::string _mesh;
    std::string _material;
    OrderedMap<std::string, float> _floats;
    OrderedMap<std::string, Color> _colors;
    bool _visible = true;
};

}  // namespace engine
