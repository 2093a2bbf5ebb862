#pragma once
// A text label on the canvas: its string, colour and font asset (swapped per language).
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public ComponentOf<Text, Graphic> {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const FontPtr& font() const { return _font; }
    void SetFont(FontPtr font) { _font = std::move(font); }

    void Deserialize(SceneReader& reader) override;

private:
    std::string _text;
    FontPtr _font;
};

}  // namespace engine
