#pragma once
// Plays the game's short sound effects: one audio source, the clip of each SoundPlace from the sounds table,
// under the player's saved sound switch. One lives for the whole process on an object kept between scenes
// and bound in the project context (see ProjectInstaller), so every scene's components get the same one.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/sounds/SoundPlace.h"

class SoundsContainer;

class SoundsManager : public engine::Component {
public:
    struct Config {
        /// The sounds table, looked up by name at each play so that it follows the asset database when that
        /// is reloaded (tools, tests) instead of holding on to a table that was let go.
        std::string container = "SoundsContainer";
        /// The source all effects are played on.
        engine::Ref<engine::AudioSource> source;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The saved switch (SaveGame.Settings.SoundsOn).
    bool SoundsOn() const;
    /// Stores the switch, writes the profile and raises onSoundsChanged, even when the value is the same.
    void SetSoundsOn(bool on);

    /// Plays the sound of `place` once when sounds are on: the source takes the entry's pitch and plays the
    /// clip at the entry's volume scale. One-shots overlap on the source; the pitch set last applies to all.
    void PlayOneShot(SoundPlace place);

    /// Raised after every write of the switch.
    engine::Event<> onSoundsChanged;

private:
    const SoundsContainer& Container() const;

    Config _config;
    bool _reportedNoSource = false;
};
