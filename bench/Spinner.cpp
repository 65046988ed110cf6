/*
 * Adds 3 to the component's public counter on each Update call.
 */
#include "bench/Spinner.h"

namespace bench {

void Spinner::Update() {
    counter += 3;
}

} // namespace bench
