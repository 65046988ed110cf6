#include "game/cheats/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

void FPSDisplay::OnCreate() {
    AbstractText::OnCreate();
    _timeLeft = _config.updateInterval;
}

void FPSDisplay::Update() {
    // Real frame time: a paused game (time scale 0) still draws frames, and its rate is what is asked for.
    const double frameTime = engine::Time::unscaledDeltaTime;
    if (!(frameTime > 0)) return;
    _timeLeft -= frameTime;
    _accum += 1.0 / frameTime;
    ++_frames;
    if (_timeLeft > 0) return;

    _current = _accum / _frames;
    _average += (std::abs(_current) - _average) * 0.1;
    const double step = std::min(std::abs(_current - _median), _average * _config.medianLearnrate);
    _median += _current > _median ? step : -step;
    const double shown = _config.showMedian ? _median : _current;
    if (_text) _text->SetText(std::to_string(std::lround(shown)) + " fps");
    _accum = 0;
    _frames = 0;
    _timeLeft = _config.updateInterval;
}
