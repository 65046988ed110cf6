#pragma once
// Common base of scene objects and components: a name, an instance id and the life token that every
// engine::Ref<T> watches, so a reference reads as none the moment its target is destroyed.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    /// Shared with every Ref to this object; outlives the object itself.
    struct Life {
        bool alive = true;
    };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t InstanceId() const { return _instanceId; }

    /// False from the moment Destroy takes effect, even while the memory still exists.
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<Life>& LifeToken() const { return _life; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::string _name;
    std::uint64_t _instanceId;
    std::shared_ptr<Life> _life;
};

} // namespace engine
