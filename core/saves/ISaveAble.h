#pragma once
// What the autosave asks of the root save.
namespace zorez::saves {

class ISaveAble {
public:
    virtual ~ISaveAble() = default;
    virtual void Save() = 0;
    virtual void MarkDirty() = 0;
};

}  // namespace zorez::saves
