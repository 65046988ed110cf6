#pragma once
// Optional interface of a save or profile type that wants to prepare itself just before it is written and
// to fix itself up just after it is read.

namespace Quillon::GameSaver {

class ISaveLoadReciever {
public:
    virtual ~ISaveLoadReciever() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

} // namespace Quillon::GameSaver
