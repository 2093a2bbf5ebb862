/*
 * Shows a converter's state in the scene: labels, icons, progress bar, output stack and the items
 * that fly in and out. Init must come first, because it supplies the batch size, the item template
 * and the two flight factories used by the other calls. The controller sets amounts directly,
 * while the flight tasks adjust the shown numbers as items leave or land. Scene parts are held as
 * references that may be empty or dead, so they are looked up at each use. Tasks hold a shared
 * reference to the view while they wait.
 */
#include "production/converters/ConverterView.h"

#include <algorithm>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/SoundManager.h"
#include "production/clients/IClientResCountView.h"

namespace zorez::production {

namespace {

// Tests for a colour with all four channels near zero. Opaque black has alpha 1 and still counts
// as a colour.
bool IsNoColor(engine::Color color) {
    const float squared = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return squared < 1e-10f;
}

}  // namespace

void ConverterView::SetParts(const Parts& parts) {
    _inAmountText = parts.inAmountText;
    _outAmountText = parts.outAmountText;
    _progressIcon = parts.progressIcon;
    _inIcon = parts.inIcon;
    _outIcon = parts.outIcon;
    _inDropPlace = parts.inDropPlace;
    _inStopZoneView = parts.inStopZoneView;
    _outStopZoneView = parts.outStopZoneView;
    _gradeStopZoneView = parts.gradeStopZoneView;
    _outLayoutView = parts.outLayoutView;
    _progressBar = parts.progressBar;
    _serverPoint = parts.serverPoint;
    _blendRenderer = parts.blendRenderer;
    _visibilityChecker = parts.visibilityChecker;
}

IStackLayoutView* ConverterView::LayoutView() const {
    engine::GameObject* layout = _outLayoutView.get();
    if (layout == nullptr) return nullptr;
    // The reference names an object, not a component, so the stack is found by its interface, and
    // the first live match wins.
    for (const auto& component : layout->components())
        if (auto* stack = dynamic_cast<IStackLayoutView*>(component.get()); stack && component->IsAlive()) return stack;
    return nullptr;
}

engine::Vector3 ConverterView::Position() const { return transform()->position(); }

engine::Vector3 ConverterView::ServerPoint() const {
    engine::Transform* point = _serverPoint.get();
    return point ? point->position() : Position();
}

const views::animations::AnimationsStaticData& ConverterView::Timings() const {
    // One default set serves the views that were given no timings, and being static it stays valid
    // for the returned reference.
    static const views::animations::AnimationsStaticData defaults;
    return _animationsStaticData ? *_animationsStaticData : defaults;
}

void ConverterView::Init(engine::GameObject* resourceTemplate, engine::GameObject* inAnimation,
                         engine::GameObject* outAnimation, engine::Color color, int inCountToConvert) {
    _inCountToConvert = inCountToConvert;
    _resourceTemplate = resourceTemplate;
    // Both factories share ownership of the same timings, so these stay valid for flights already
    // under way.
    auto timings = _animationsStaticData ? _animationsStaticData
                                         : std::make_shared<const views::animations::AnimationsStaticData>();
    auto flying = [](engine::GameObject* item) {
        return item ? item->GetComponent<views::animations::CurrencyAnimation>() : nullptr;
    };
    _inAnimationsFactory = std::make_shared<views::animations::AnimationsFactory>(timings, flying(inAnimation), false);
    _outAnimationsFactory =
        std::make_shared<views::animations::AnimationsFactory>(timings, flying(outAnimation), false);
    // With no colour defined for the input, the renderer keeps the look it was authored with.
    if (engine::Renderer* renderer = _blendRenderer.get(); renderer != nullptr && !IsNoColor(color))
        renderer->SetColor(kColorProperty, color);
}

void ConverterView::SetIcons(engine::SpritePtr inIcon, engine::SpritePtr outIcon) {
    if (auto* icon = _inIcon.get()) icon->SetSprite(inIcon);
    if (auto* icon = _outIcon.get()) icon->SetSprite(outIcon);
    if (auto* icon = _progressIcon.get()) icon->SetSprite(outIcon);
}

void ConverterView::SetOutAmount(int amount) {
    // Remembered because TakeTop counts down from the shown amount without asking the controller.
    _outAmount = amount;
    if (auto* text = _outAmountText.get()) text->SetText(std::to_string(amount));
    if (IStackLayoutView* layout = LayoutView()) layout->SetAmount(amount);
}

void ConverterView::SetInAmount(int amount) {
    // Shows how many products the inputs are enough for, not the inputs themselves: 7 inputs at 3
    // per product show 2. Before Init the batch size is 0 and the label shows 0.
    if (auto* text = _inAmountText.get())
        text->SetText(std::to_string(_inCountToConvert > 0 ? amount / _inCountToConvert : 0));
}

void ConverterView::SetProgress(float progress) {
    if (auto* bar = _progressBar.get()) bar->SetProgress(std::clamp(progress, 0.f, 1.f));
}

void ConverterView::SetProgress(float progress, float time) {
    if (auto* bar = _progressBar.get()) bar->SetProgress(progress, time);
}

void ConverterView::SetWorkState(bool isWorking) {
    if (auto* bar = _progressBar.get()) isWorking ? bar->Show() : bar->Hide();
    const engine::Event<>& reaction = isWorking ? OnStartWork : OnStopWork;
    if (reaction.HasListeners()) reaction.Invoke();
}

engine::Vector3 ConverterView::DropPosition() const {
    engine::Transform* drop = _inDropPlace.get();
    return drop ? drop->position() : Position();
}

engine::Vector3 ConverterView::StackPosition(int index) const {
    IStackLayoutView* layout = LayoutView();
    return layout ? layout->GetPosition(index) : DropPosition();
}

void ConverterView::PlayPitch(sound::SoundType sound) const {
    const tools::VisibilityChecker* checker = _visibilityChecker.get();
    if (checker == nullptr) {
        engine::Log::Error("No visibility checker on " + gameObject()->name() + " converter view");
        return;
    }
    // Sounds are limited to converters the checker reports as visible.
    if (checker->IsVisible()) sound::SoundManager::PlayPitch(sound, 1.f, 0.5f);
}

// Sends a limited number of items for the whole load. With 40 inputs added and a limit of 10, ten
// items fly, and the label reaches the full total at the end.
engine::Task<> ConverterView::AddInCount(int from, int to, tools::Delegates::GetVector fromPosition) {
    auto self = engine::SharedFrom(this);
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const int count = std::min(to - from, Timings().MaxAnimationCount());
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < count; ++i) {
        // The start is asked for again with each item, so the flights follow a player who walks
        // on.
        flights.push_back(AddOne(fromPosition(), from + i, token));
        co_await engine::Delay(Timings().AnimationInterval(), token);
    }
    co_await engine::WhenAll(std::move(flights));
    // The landings above show counts below the total, as their indexes stop at from + count - 1,
    // so the final amount is written once they are done.
    SetInAmount(to);
}

engine::Task<> ConverterView::AddOne(engine::Vector3 fromPosition, int index, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    PlayPitch(sound::SoundType::ResourceGet);
    co_await _inAnimationsFactory->ToPlaceRandom(fromPosition, DropPosition(), transform(), true, true);
    // The view may have been destroyed during the flight, and its label should then be left alone.
    if (token.IsCancellationRequested()) co_return;
    SetInAmount(index);
}

engine::Task<> ConverterView::ConvertOne(int amount) {
    auto self = engine::SharedFrom(this);
    // Stack positions count from 0, so the visible count is the index of the next free place: with
    // 3 shown, the product flies to index 3.
    const engine::Vector3 target = StackPosition(LayoutView() ? LayoutView()->VisibleCount() : 0);
    PlayPitch(sound::SoundType::ProductGet);
    co_await _outAnimationsFactory->ToPlace(DropPosition(), target, transform(), true, true);
    SetOutAmount(amount);
}

// Reads the top item's position before lowering the count, since the item is gone from the stack
// afterwards. With 3 visible it returns the position of index 2. The count drops as the flight
// starts, so the next item leaves from the place below.
engine::Vector3 ConverterView::TakeTop() {
    IStackLayoutView* layout = LayoutView();
    const engine::Vector3 start = StackPosition(layout ? std::max(layout->VisibleCount() - 1, 0) : 0);
    SetOutAmount(std::max(_outAmount - 1, 0));
    return start;
}

engine::Task<> ConverterView::RemoveOne(engine::Transform* toTransform) {
    return MoveOne(toTransform, engine::Vector3::Zero());
}

engine::Task<> ConverterView::MoveOne(engine::Transform* toTransform, engine::Vector3 offset) {
    auto self = engine::SharedFrom(this);
    const engine::Vector3 start = TakeTop();
    PlayPitch(sound::SoundType::ProductGet);
    co_await _outAnimationsFactory->ToUnit(start, toTransform, offset, true, true);
    // The tap comes after the wait, so it is felt when the product lands. Flights to a client's
    // tray have none.
    engine::Haptics::LightImpact();
}

// Starts one flight per interval, so the shown stack shrinks step by step although the controller
// has already taken the whole amount from the save.
engine::Task<> ConverterView::RemoveCount(int count, IClientResCountView* clientResCountView) {
    auto self = engine::SharedFrom(this);
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < count; ++i) {
        flights.push_back(MoveOne(clientResCountView));
        co_await engine::Delay(Timings().AnimationInterval(), token);
    }
    // Waits for the flights still in the air, so the task finishes after the last landing.
    co_await engine::WhenAll(std::move(flights));
}

engine::Task<> ConverterView::MoveOne(IClientResCountView* clientResCountView) {
    auto self = engine::SharedFrom(this);
    // A tray on a scene object is shown on only while that object lives.
    auto* trayComponent = dynamic_cast<engine::Component*>(clientResCountView);
    // The reference notices the tray's destruction during the flight, which the plain interface
    // pointer cannot. For a tray that is not a component it is empty from the start.
    const engine::Ref<engine::Component> tray(trayComponent);
    const engine::Vector3 start = TakeTop();
    PlayPitch(sound::SoundType::ProductGet);
    co_await _outAnimationsFactory->ToUnit(start, clientResCountView->Transform(),
                                           clientResCountView->GetNextPosition(), false, true);
    // Both tests are needed: an empty reference means a lost tray only if there was a component to
    // begin with.
    if (trayComponent != nullptr && !tray) co_return;
    // The tray gets the item after the landing, so it does not show there while still flying.
    clientResCountView->Show(_resourceTemplate.get());
}

// Copied references still point into the source's hierarchy. Each one is remapped so the clone
// drives its own labels, zones and stack; a new scene reference needs a line here and in
// Deserialize.
void ConverterView::OnCloned(const engine::CloneMap& map) {
    _inAmountText = map.Remap(_inAmountText);
    _outAmountText = map.Remap(_outAmountText);
    _progressIcon = map.Remap(_progressIcon);
    _inIcon = map.Remap(_inIcon);
    _outIcon = map.Remap(_outIcon);
    _inDropPlace = map.Remap(_inDropPlace);
    _inStopZoneView = map.Remap(_inStopZoneView);
    _outStopZoneView = map.Remap(_outStopZoneView);
    _gradeStopZoneView = map.Remap(_gradeStopZoneView);
    _outLayoutView = map.Remap(_outLayoutView);
    _progressBar = map.Remap(_progressBar);
    _serverPoint = map.Remap(_serverPoint);
    _blendRenderer = map.Remap(_blendRenderer);
    _visibilityChecker = map.Remap(_visibilityChecker);
}

void ConverterView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_inAmountText", _inAmountText);
    reader.ComponentRef("_outAmountText", _outAmountText);
    reader.ComponentRef("_progressIcon", _progressIcon);
    reader.ComponentRef("_inIcon", _inIcon);
    reader.ComponentRef("_outIcon", _outIcon);
    reader.ComponentRef("_inDropPlace", _inDropPlace);
    reader.ComponentRef("_inStopZoneView", _inStopZoneView);
    reader.ComponentRef("_outStopZoneView", _outStopZoneView);
    reader.ComponentRef("_gradeStopZoneView", _gradeStopZoneView);
    // Read as an object because the stack is known by an interface; LayoutView finds the component
    // later.
    reader.ObjectRef("_outLayoutView", [this](engine::GameObject* g) { _outLayoutView = g; });
    reader.ComponentRef("_progressBar", _progressBar);
    reader.ComponentRef("_serverPoint", _serverPoint);
    reader.ComponentRef("_blendRenderer", _blendRenderer);
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
}

}  // namespace zorez::production
