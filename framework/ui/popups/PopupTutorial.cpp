/*
 * Runs one highlight at a time as a coroutine: it activates the popup, waits a few frames, fits
 * the mask and frame to the target, then arms two ways to close. The mask button and the timeout
 * task each hold a copy of the same close function, and a shared flag lets only the first of them
 * act. The popup's active state doubles as the busy flag that turns away further requests.
 */
#include "framework/ui/popups/PopupTutorial.h"

#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::popups {

void PopupTutorial::SetParts(engine::RectTransform* mask, engine::RectTransform* buttonRect,
                             engine::Button* maskButton) {
    _mask = engine::Ref<engine::RectTransform>(mask);
    _buttonRect = engine::Ref<engine::RectTransform>(buttonRect);
    _maskButton = engine::Ref<engine::Button>(maskButton);
}

void PopupTutorial::Set(engine::RectTransform* rectTransform, std::function<void()> onClose) {
    engine::Forget(Show(engine::Ref<engine::RectTransform>(rectTransform), std::move(onClose)));
}

engine::Task<> PopupTutorial::Show(engine::Ref<engine::RectTransform> target, std::function<void()> onClose) {
    // Keeps the component's memory alive while the coroutine is suspended.
    auto self = engine::SharedFrom(this);
    engine::GameObject* popup = gameObject();
    if (!popup || popup->activeSelf())
        co_return;
    // The parts stay off during the wait, so they are not seen at the place of the previous
    // target.
    for (auto* part : {_mask.get(), _buttonRect.get()})
        if (part)
            part->gameObject()->SetActive(false);
    popup->SetActive(true);

    co_await engine::DelayFrame(4, GetCancellationTokenOnDestroy());

    // The target is resolved only after the wait, since it may have been destroyed meanwhile.
    // Without one the parts still appear, with the size and position they already had.
    engine::RectTransform* rect = target.get();
    for (auto* part : {_mask.get(), _buttonRect.get()}) {
        if (!part)
            continue;
        part->gameObject()->SetActive(true);
        if (!rect)
            continue;
        part->SetSize(rect->size());
        part->SetPosition(rect->position());
        part->SetPivot(rect->pivot());
    }

    // Linked to the destroy token, so the timeout wait is cancelled both by an early close and by
    // the popup's destruction.
    _timeOut = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    // Shared by pointer because std::function copies its captures; a plain bool would give the
    // button and the timeout a flag each, and onClose could run twice.
    auto closed = std::make_shared<bool>(false);
    // The mask button holds the handler: it reaches the popup only while the popup lives.
    std::function<void()> close = [weak = engine::Ref<PopupTutorial>(this), closed,
                                   onClose = std::move(onClose)] {
        PopupTutorial* me = weak.get();
        if (*closed || !me)
            return;
        *closed = true;
        // Clears all handlers on the mask button, not just this one, so the next Show starts with
        // an empty list.
        if (engine::Button* button = me->_maskButton.get())
            button->onClick().Clear();
        // The field is emptied before cancelling, so nothing that runs as a result finds the old
        // source there.
        if (auto timeOut = std::exchange(me->_timeOut, nullptr)) {
            timeOut->Cancel();
            timeOut->Dispose();
        }
        // The popup is switched off before onClose runs, so the callback can request the next
        // highlight without being turned away as busy.
        me->gameObject()->SetActive(false);
        if (onClose)
            onClose();
    };
    if (engine::Button* button = _maskButton.get())
        button->onClick().Add(close);
    engine::Forget(CloseAfterTimeOut(_timeOut->Token(), close));
}

engine::Task<> PopupTutorial::CloseAfterTimeOut(engine::CancellationToken token,
                                                std::function<void()> close) {
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(kTimeOut, token);
    close();
}

void PopupTutorial::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_mask", _mask);
    reader.ComponentRef("_buttonRect", _buttonRect);
    reader.ComponentRef("_maskButton", _maskButton);
}

void PopupTutorial::OnCloned(const engine::CloneMap& map) {
    _mask = map.Remap(_mask);
    _buttonRect = map.Remap(_buttonRect);
    _maskButton = map.Remap(_maskButton);
}

}  // namespace zorez::ui::popups
