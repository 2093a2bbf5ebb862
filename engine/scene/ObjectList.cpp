/*
 * Keeps an ordered list whose objects each store their own slot, so finding, removing or appending
 * one needs no search. Slots and vector must agree: code that shifts items rewrites their slots.
 * Remove only empties a slot and counts a hole; the other methods call Pack when they need the
 * list dense.
 */
#include "engine/scene/ObjectList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

const ObjectList::Items& ObjectList::items() const {
    if (_holes > 0) Pack();
    return _items;
}

void ObjectList::Add(std::shared_ptr<GameObject> object) {
    if (_holes > _items.size() / 2) Pack();
    object->_slot = _items.size();
    _items.push_back(std::move(object));
}

void ObjectList::Move(const GameObject* object, std::size_t index) {
    if (!Holds(object)) return;
    if (index + 1 >= size()) {
        // Remove drops the list's own reference, so this copy keeps the object alive until Add
        // takes it.
        std::shared_ptr<GameObject> moved = _items[object->_slot];
        if (object->_slot + 1 == _items.size()) return;
        Remove(object);
        Add(std::move(moved));
        return;
    }
    if (_holes > 0) Pack();
    const std::size_t from = object->_slot;
    auto at = [this](std::size_t i) { return _items.begin() + static_cast<std::ptrdiff_t>(i); };
    // With A B C D, moving A to 2 rotates slots 0 to 2 into B C A; D keeps its slot.
    if (from < index)
        std::rotate(at(from), at(from + 1), at(index + 1));
    else
        std::rotate(at(index), at(from), at(from + 1));
    for (std::size_t i = std::min(from, index); i <= std::max(from, index); ++i) _items[i]->_slot = i;
}

void ObjectList::Remove(const GameObject* object) {
    if (!Holds(object)) return;
    _items[object->_slot].reset();
    ++_holes;
}

int ObjectList::IndexOf(const GameObject* object) const {
    if (!Holds(object)) return -1;
    if (_holes > 0) Pack();
    return static_cast<int>(object->_slot);
}

// A slot can be stale after a removal, so the pointer stored there must match as well.
bool ObjectList::Holds(const GameObject* object) const {
    return object != nullptr && object->_slot < _items.size() && _items[object->_slot].get() == object;
}

void ObjectList::Pack() const {
    std::size_t packed = 0;
    for (auto& item : _items) {
        if (!item) continue;
        item->_slot = packed;
        if (&_items[packed] != &item) _items[packed] = std::move(item);
        ++packed;
    }
    _items.resize(packed);
    _holes = 0;
}

void ObjectList::PrefetchMembers(std::size_t count) const {
    for (std::size_t i = 0; i < _items.size() && i < count; ++i)
        if (_items[i]) PrefetchShared(_items[i].get(), sizeof(GameObject));
}

}  // namespace engine
