#pragma once
// A one-pole low-pass or high-pass filter (6 dB per octave), for shaping synthesised noise. A cut-off of 0
// passes the signal through.

namespace engine {

class OnePoleFilter {
public:
    enum class Kind { LowPass, HighPass };

    OnePoleFilter(Kind kind, double cutoffHz, double sampleRate);

    double Process(double x);

private:
    Kind _kind;
    double _a = 0.0;
    bool _through = true;
    double _low = 0.0;
};

} // namespace engine
