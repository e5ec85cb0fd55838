// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/cordic_winkel.h"

#include "cordic_routine.h"
#include "cordic/fail.h"

namespace cordic {

double CordicWinkel(Messwerte& record, double x, double y, int n)
{
    detail::checkIterations(n);
    // CordicSchritte hands a Recorder to the same routine in this place.
    detail::NoSteps none;
    detail::RoutineResult result;
    const double angle = detail::cordicRoutine(record.mx, record.my, x, y, n, result, none);
    // Only ew and er are stored here, once the routine has returned; the angle goes back to the
    // caller, and VektorMessen puts it into winkelwert itself.
    record.ew = result.ew;
    record.er = result.er;
    return angle;
}

namespace detail {

void iterationsOutOfRange(int n)
{
    fail<std::out_of_range>("CORDIC step count " + std::to_string(n) + " outside " +
                            std::to_string(kMinIterations) + ".." + std::to_string(kMaxIterations));
}

} // namespace detail
} // namespace cordic
