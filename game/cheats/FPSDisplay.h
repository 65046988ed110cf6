#pragma once
// A frames-per-second label for testing on a device: every interval it shows the mean rate of the frames
// in it ("{0} fps"), or a slowly following median estimate when asked. The rate is computed in double and
// rounded to the nearest whole number, so a steady 60 Hz reads 60 although 1 / (float)(1/60) is 59.99999.

#include "Gearbox/UserInterfaceManager/AbstractText.h"

class FPSDisplay : public Gearbox::UserInterfaceManager::AbstractText {
public:
    struct Config {
        /// Seconds of real time between two readings.
        float updateInterval = 0.5f;
        bool showMedian = false;
        /// How far the median moves towards each reading, as a share of the average rate.
        float medianLearnrate = 0.05f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    double Current() const { return _current; }
    double Median() const { return _median; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    Config _config;
    double _accum = 0;
    int _frames = 0;
    double _timeLeft = 0;
    double _current = 0;
    double _median = 0;
    double _average = 0;
};
