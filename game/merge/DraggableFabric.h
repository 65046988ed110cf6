#pragma once
// Turns a saved record into a board item: a ball or a gift built from the template the concrete factory
// gives for its type, injected from the scene's context, showing the record.

#include "engine/core/Component.h"
#include "game/save/ItemData.h"

namespace engine {
class Prefab;
}
class BallsContainer;
class DraggableObject;

class DraggableFabric : public engine::Component {
public:
    /// The item for `data`, or none (logged) for a type that is neither a ball nor a gift or a template
    /// without a DraggableObject.
    DraggableObject* CreateObject(const ItemData& data);

protected:
    void Inject(engine::Context& context) override;
    /// Layouts dress a new ball (the 3D factory adds the model of its level).
    virtual DraggableObject* CreateBall(const ItemData& data);
    DraggableObject* CreateGift(const ItemData& data);
    /// The item template of a type; none when the factory has no template for it.
    virtual const engine::Prefab* GetTemplate(ItemType type) const = 0;
    const BallsContainer* Balls() const { return _ballsContainer; }

private:
    DraggableObject* Create(const ItemData& data);

    const BallsContainer* _ballsContainer = nullptr;
};
