#pragma once
// When the autoplay session gives up on the level it is playing. An attempt that faults (ends without an
// outcome) counts once against the level, and so do `lossesPerFault` losses in a row: a level that is only
// ever lost (a catalogue that makes it unwinnable, a profile past what the content carries) would otherwise
// be replayed for ever. The level that has counted `faultsAllowed` times before it is finished ends the
// session; finishing it starts the count afresh. So a session is bounded by attempts, whatever they last.

#include <string>

#include "app/autoplay/AttemptRecord.h"

class LevelGiveUp {
public:
    LevelGiveUp(int faultsAllowed, int lossesPerFault)
        : _faultsAllowed(faultsAllowed), _lossesPerFault(lossesPerFault) {}

    /// Takes the attempt that just ended (`finished`: it finished its level); true when the session stops
    /// here, and Reason() says why.
    bool StopsAfter(const AttemptRecord& attempt, bool finished);
    const std::string& Reason() const { return _reason; }

private:
    int _faultsAllowed;
    int _lossesPerFault;
    int _faults = 0;
    int _losses = 0;
    std::string _reason;
};
