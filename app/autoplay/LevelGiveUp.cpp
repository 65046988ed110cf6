/*
 * Nests two counters for the current level, where enough losses add up to one fault and enough
 * faults stop the session.
 */
#include "app/autoplay/LevelGiveUp.h"

bool LevelGiveUp::StopsAfter(const AttemptRecord& attempt, bool finished) {
    if (finished) {
        _faults = _losses = 0;
        return false;
    }
    std::string fault;
    if (attempt.outcome == AttemptRecord::Outcome::Fault) {
        // A fault breaks the streak: with three losses per fault, loss, loss, fault, loss leaves
        // one loss counted.
        _losses = 0;
        fault = attempt.fault;
    } else if (attempt.outcome == AttemptRecord::Outcome::Loss && ++_losses >= _lossesPerFault) {
        _losses = 0;
        fault = "lost " + std::to_string(_lossesPerFault) + " times in a row";
    } else {
        return false;
    }
    if (++_faults < _faultsAllowed) return false;
    _reason = "level " + std::to_string(attempt.level) + " failed " + std::to_string(_faults) +
              " times in a row: " + fault;
    return true;
}
