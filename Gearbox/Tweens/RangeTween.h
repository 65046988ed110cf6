#pragma once
// The skeleton the value tweens share: a config holding the value to start from and the value to end at
// (plus whatever mode the tween has), set whole or one end at a time. A run forwards goes from the start
// value to the end value, backwards the other way round.

#include "Gearbox/Tweens/AbstractTween.h"

namespace Gearbox::Tweens {

template <class ConfigT, class Value, Value ConfigT::*kStart, Value ConfigT::*kEnd>
class RangeTween : public AbstractTween {
public:
    using Config = ConfigT;
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void SetValue(Value value, bool isStart) { (isStart ? _config.*kStart : _config.*kEnd) = value; }

protected:
    /// Where a run in this direction starts (and what ResetValue snaps to), and where it ends.
    const Value& From(bool straight) const { return straight ? _config.*kStart : _config.*kEnd; }
    const Value& To(bool straight) const { return From(!straight); }
    const Config& Settings() const { return _config; }

private:
    Config _config;
};

} // namespace Gearbox::Tweens
