#pragma once
// The ordered objects of one level of a hierarchy: a scene's top level or an
// object's children. Appending and removing any member take constant
// amortised time and keep the others' order: a removed member leaves a hole
// that the next read packs away (or the next append, once holes are the
// majority), so a read always sees the members in order, without holes.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class ObjectList {
public:
    using Items = std::vector<std::shared_ptr<GameObject>>;

    const Items& items() const;
    std::size_t size() const { return _items.size() - _holes; }
    bool empty() const { return size() == 0; }

    void Add(std::shared_ptr<GameObject> object);
    // Moves a member to that place (clamped to the last), the others keeping
    // their order: to the end in constant amortised time, elsewhere in the
    // distance moved.
    void Move(const GameObject* object, std::size_t index);
    // Takes the object out if it is a member.
    void Remove(const GameObject* object);
    // The member's place, or -1.
    int IndexOf(const GameObject* object) const;

    // Ask the processor, ahead of a read, for the list's storage, and (once
    // that is at hand) for the first members.
    void PrefetchStorage() const { __builtin_prefetch(_items.data()); }
    void PrefetchMembers(std::size_t count) const;

private:
    bool Holds(const GameObject* object) const;
    void Pack() const;

    mutable Items _items;
    mutable std::size_t _holes = 0;
};

}  // namespace engine
