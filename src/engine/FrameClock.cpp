/*
 * Measures elapsed milliseconds on the steady clock, which system time changes do not move.
 */
#include "engine/FrameClock.hpp"

namespace zm {

double RealClock::now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

} // namespace zm
