#pragma once
// Turns a saved record into a board item: a ball or a gift built from the template the concrete factory
// gives for its type, injected from the scene's context, showing the record.

#include "Quillon/EnumedArray/EnumedArray.h"
#include "engine/core/Component.h"
#include "game/save/ItemData.h"
#include "game/save/ItemType.h"

namespace engine {
class Prefab;
}
class BallsContainer;
class DraggableObject;

class DraggableFabric : public engine::Component {
public:
    struct Config {
        /// Indexed by ItemType: the ball template, then the gift template.
        Quillon::EnumedArray::EnumedArray<const engine::Prefab*, ItemType> draggableTemplates{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The item for `data`, or none (logged) for a type that is neither a ball nor a gift or a template
    /// without a DraggableObject.
    DraggableObject* CreateObject(const ItemData& data);

protected:
    void Inject(engine::Context& context) override;
    /// Layouts dress a new ball (the 3D factory adds the model of its level).
    virtual DraggableObject* CreateBall(const ItemData& data);
    DraggableObject* CreateGift(const ItemData& data);
    /// The item template of a type (the configured one); none when the factory has no template for it.
    virtual const engine::Prefab* GetTemplate(ItemType type) const;
    const BallsContainer* Balls() const { return _ballsContainer; }

private:
    DraggableObject* Create(const ItemData& data);

    Config _config;
    const BallsContainer* _ballsContainer = nullptr;
};
