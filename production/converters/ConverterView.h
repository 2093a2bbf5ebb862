#pragma once
// The scene side of one converter: the input and product counts, the icons,
// the progress bar, the stack of finished products, the three zone circles and
// the flying inputs and products. Sounds play only while the machine is seen.
//
// Authored fields: "_inAmountText", "_outAmountText" (Text), "_progressIcon",
// "_inIcon", "_outIcon" (SpriteRenderer), "_inDropPlace", "_serverPoint"
// (object paths), "_inStopZoneView", "_outStopZoneView", "_gradeStopZoneView"
// (StopZoneView), "_outLayoutView" (the object of the product stack),
// "_progressBar" (HealthProgressBar), "_blendRenderer" (optional Renderer
// tinted with the input's colour), "_visibilityChecker" (VisibilityChecker).
// The flight timings are the island's (SetAnimationsStaticData); the default
// ones until then.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "framework/feedback/SoundType.h"
#include "framework/tools/HealthProgressBar.h"
#include "framework/tools/VisibilityChecker.h"
#include "production/converters/IConverterView.h"
#include "production/converters/IStackLayoutView.h"

namespace zorez::production {

class ConverterView : public engine::ComponentOf<ConverterView>, public IConverterView {
public:
    static constexpr const char* kColorProperty = "_BaseColor";

    // Scene reactions to the start and the end of work.
    engine::Event<> OnStartWork;
    engine::Event<> OnStopWork;

    struct Parts {
        engine::Text* inAmountText = nullptr;
        engine::Text* outAmountText = nullptr;
        engine::SpriteRenderer* progressIcon = nullptr;
        engine::SpriteRenderer* inIcon = nullptr;
        engine::SpriteRenderer* outIcon = nullptr;
        engine::Transform* inDropPlace = nullptr;
        views::player::StopZoneView* inStopZoneView = nullptr;
        views::player::StopZoneView* outStopZoneView = nullptr;
        views::player::StopZoneView* gradeStopZoneView = nullptr;
        engine::GameObject* outLayoutView = nullptr;
        tools::HealthProgressBar* progressBar = nullptr;
        engine::Transform* serverPoint = nullptr;
        engine::Renderer* blendRenderer = nullptr;
        tools::VisibilityChecker* visibilityChecker = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetAnimationsStaticData(std::shared_ptr<const views::animations::AnimationsStaticData> data) {
        _animationsStaticData = std::move(data);
    }

    // The product stack, or none.
    IStackLayoutView* LayoutView() const;

    engine::Vector3 Position() const override;
    engine::Vector3 ServerPoint() const override;
    void Init(engine::GameObject* resourceTemplate, engine::GameObject* inAnimation, engine::GameObject* outAnimation,
              engine::Color color, int inCountToConvert) override;
    void SetIcons(engine::SpritePtr inIcon, engine::SpritePtr outIcon) override;
    void SetOutAmount(int amount) override;
    // Shows the products the loaded inputs make.
    void SetInAmount(int amount) override;
    engine::Task<> RemoveOne(engine::Transform* toTransform) override;
    engine::Task<> RemoveCount(int count, IClientResCountView* clientResCountView) override;
    // At most MaxAnimationCount inputs fly, AnimationInterval apart.
    engine::Task<> AddInCount(int from, int to, tools::Delegates::GetVector fromPosition) override;
    views::player::StopZoneView* InStopZoneView() const override { return _inStopZoneView.get(); }
    views::player::StopZoneView* OutStopZoneView() const override { return _outStopZoneView.get(); }
    views::player::StopZoneView* GradeStopZoneView() const override { return _gradeStopZoneView.get(); }
    void SetProgress(float progress, float time) override;
    void SetProgress(float progress) override;
    void SetWorkState(bool isWorking) override;
    engine::Task<> ConvertOne(int amount) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    const views::animations::AnimationsStaticData& Timings() const;
    engine::Vector3 DropPosition() const;
    engine::Vector3 StackPosition(int index) const;
    // Takes the top product off the stack and gives where it starts.
    engine::Vector3 TakeTop();
    engine::Task<> AddOne(engine::Vector3 fromPosition, int index, engine::CancellationToken token);
    engine::Task<> MoveOne(engine::Transform* toTransform, engine::Vector3 offset);
    engine::Task<> MoveOne(IClientResCountView* clientResCountView);
    void PlayPitch(sound::SoundType sound) const;

    engine::Ref<engine::Text> _inAmountText;
    engine::Ref<engine::Text> _outAmountText;
    engine::Ref<engine::SpriteRenderer> _progressIcon;
    engine::Ref<engine::SpriteRenderer> _inIcon;
    engine::Ref<engine::SpriteRenderer> _outIcon;
    engine::Ref<engine::Transform> _inDropPlace;
    engine::Ref<views::player::StopZoneView> _inStopZoneView;
    engine::Ref<views::player::StopZoneView> _outStopZoneView;
    engine::Ref<views::player::StopZoneView> _gradeStopZoneView;
    engine::Ref<engine::GameObject> _outLayoutView;
    engine::Ref<tools::HealthProgressBar> _progressBar;
    std::shared_ptr<const views::animations::AnimationsStaticData> _animationsStaticData;
    engine::Ref<engine::Transform> _serverPoint;
    engine::Ref<engine::Renderer> _blendRenderer;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
    int _inCountToConvert = 1;
    // The product count last shown.
    int _outAmount = 0;
    std::shared_ptr<views::animations::AnimationsFactory> _inAnimationsFactory;
    std::shared_ptr<views::animations::AnimationsFactory> _outAnimationsFactory;
    engine::Ref<engine::GameObject> _resourceTemplate;
};

}  // namespace zorez::production
