#pragma once
// Finds the contact pairs that began in a step and delivers them. After each step it walks the dispatcher's
// contact manifolds, groups their points by pair of colliders, and compares with the pairs that touched in
// the previous step: a pair touching now and not then raises OnTriggerEnter (a trigger involved) or
// OnCollisionEnter on the live components of both sides (the collider's object and its body's object).
// Everything is gathered first and delivered afterwards, outside the solver, so callbacks may destroy
// objects or change bodies; a pair whose collider stopped being live before its turn is skipped.

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

class ContactReporter {
public:
    /// Reads the manifolds of the step just taken and works out which pairs began.
    void Gather(btDispatcher& dispatcher);
    /// Calls the hooks for the pairs Gather found.
    void Deliver();

private:
    struct PairKey {
        std::uint64_t a = 0, b = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        PairKey key;
        Ref<Collider> a, b;
        bool trigger = false;
        // Seen from a: normals point from b towards a, impulse is what a received.
        std::vector<ContactPoint> points;
        Vec3 impulseOnA{0, 0, 0};
    };

    static bool StillLive(const Ref<Collider>& c);
    static void DeliverTrigger(Collider& receiver, Collider& other);
    static void DeliverCollision(Collider& receiver, Collider& other, const Collision& collision);
    static Collision MakeCollision(const Pair& pair, bool fromA);

    /// Points [first, last) of a manifold, all between colliders c0 and c1.
    void Note(const btPersistentManifold& manifold, int first, int last, Collider* c0, Collider* c1);
    bool WasTouching(const PairKey& key) const;

    // Sorted, so membership is a binary search and a step allocates nothing once warmed up.
    std::vector<PairKey> _touching;
    std::vector<PairKey> _next;
    // Only the pairs that began in the last step carry their contact details.
    std::vector<Pair> _began;
};

} // namespace engine
