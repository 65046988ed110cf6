#pragma once
// A one-time purchasable thing, by text id, and whether the player owns it.

#include <string>
#include <utility>

struct SellableData {
    std::string Id;
    bool Has = false;

    SellableData() = default;
    explicit SellableData(std::string id) : Id(std::move(id)) {}

    /// Marks it owned and writes the profile.
    void Buy();

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Id", s.Id);
        field("Has", s.Has);
    }
};
