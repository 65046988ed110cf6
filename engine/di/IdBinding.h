#pragma once
// Binds a component of its object into the context of the object's scene under an identifier when the
// object is injected, so that whoever in the scene needs that very component resolves it by the identifier
// instead of searching the objects by name. It serves parts built after the scene's installers ran (a
// window's button, made when the window first opens). A binding whose component is destroyed reads as
// missing; a new instance binds itself again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace engine {

template <class T>
class IdBinding : public Component {
public:
    struct Config {
        std::string id;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(Context&) override {
        T* target = GetComponent<T>();
        Scene* scene = GetObject().GetScene();
        if (!target || !scene || _config.id.empty()) {
            Log::Error("IdBinding on '" + GetObject().Name() + "': nothing to bind as " +
                       TypeName(typeid(T)) + " '" + _config.id + "'");
            return;
        }
        scene->GetContext().BindId<T>(_config.id, *target);
    }

private:
    Config _config;
};

} // namespace engine
