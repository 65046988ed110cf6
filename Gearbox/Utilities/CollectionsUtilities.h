#pragma once
// Small helpers over lists used across the game: switching lists of scene objects on and off, random picks
// and shuffles on the engine's seeded random source (so a run replays from its seed), and the element with
// the largest or smallest key.

#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::Utilities {

class CollectionsUtilities {
public:
    /// Sets every object of the list active or inactive, in list order; missing or destroyed entries are
    /// skipped.
    template <std::ranges::input_range R>
    static void SetActive(const R& list, bool active) {
        for (const auto& item : list)
            if (engine::SceneObject* object = ObjectOf(item)) object->SetActive(active);
    }

    /// An element chosen uniformly at random; throws std::out_of_range for an empty list.
    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R&& list) {
        const auto count = std::ranges::size(list);
        if (count == 0) throw std::out_of_range("CollectionsUtilities::GetRandom: the list is empty");
        return std::ranges::begin(list)[engine::Random::Range(0, static_cast<int>(count))];
    }

    /// Shuffles in place (Fisher-Yates) with a generator freshly seeded from the engine's random source.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& list) {
        std::mt19937 generator(engine::Random::Next());
        auto first = std::ranges::begin(list);
        auto n = static_cast<std::uint32_t>(std::ranges::size(list));
        while (n > 1) {
            const std::uint32_t k = Below(generator, n);
            --n;
            using std::swap;
            swap(first[k], first[n]);
        }
    }

    /// A new list of min(count, size) distinct elements taken from the front of a shuffled copy; the input is
    /// left as it is.
    template <std::ranges::input_range R>
    static auto GetRandomList(const R& list, int count) {
        std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(list), std::ranges::end(list));
        Shuffle(copy);
        const std::size_t keep = count > 0 ? std::min(copy.size(), static_cast<std::size_t>(count)) : 0;
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(keep), copy.end());
        return copy;
    }

    /// The element with the largest key (the earliest of equal ones); the key is computed once per element.
    /// Throws std::out_of_range for an empty list.
    template <std::ranges::forward_range R, class Key>
    static decltype(auto) MaxBy(R&& list, Key&& key) {
        return Best(list, key, [](const auto& a, const auto& b) { return a > b; });
    }
    /// The element with the smallest key (the earliest of equal ones).
    template <std::ranges::forward_range R, class Key>
    static decltype(auto) MinBy(R&& list, Key&& key) {
        return Best(list, key, [](const auto& a, const auto& b) { return a < b; });
    }

private:
    static engine::SceneObject* ObjectOf(engine::SceneObject* object) { return object; }
    static engine::SceneObject* ObjectOf(const engine::Ref<engine::SceneObject>& ref) { return ref.Get(); }

    // Uniform in [0, bound) without the modulo bias; the mapping is ours, so every standard library agrees.
    static std::uint32_t Below(std::mt19937& generator, std::uint32_t bound) {
        const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % bound);
        std::uint64_t x;
        do {
            x = generator();
        } while (x >= limit);
        return static_cast<std::uint32_t>(x % bound);
    }

    template <class R, class Key, class Better>
    static decltype(auto) Best(R& list, Key& key, Better better) {
        auto it = std::ranges::begin(list);
        const auto end = std::ranges::end(list);
        if (it == end) throw std::out_of_range("CollectionsUtilities: MaxBy/MinBy of an empty list");
        auto best = it;
        auto bestKey = key(*it);
        for (++it; it != end; ++it) {
            auto k = key(*it);
            if (better(k, bestKey)) {
                best = it;
                bestKey = std::move(k);
            }
        }
        return *best;
    }
};

} // namespace Gearbox::Utilities
