#include "bible/conversions.h"

namespace bible {

FeetInches feetInchesFromCentimetres(std::int64_t cm) {
    // C++ division truncates toward zero, which is what a negative height
    // typed into the field shows: -5 cm is 0 feet and -1 inch.
    const std::int64_t inches = cm * 50 / 127;
    return FeetInches{inches / 12, inches % 12};
}

QString heightText(std::int64_t cm) {
    const FeetInches h = feetInchesFromCentimetres(cm);
    return QStringLiteral("%1' %2\"").arg(h.feet).arg(h.inches);
}

std::int64_t poundsFromKilograms(std::int64_t kg) {
    // kg x 22046 / 10000 exactly, rounded half to even; the rounding is
    // symmetric around zero, so work on the magnitude.
    const bool negative = kg < 0;
    const std::int64_t scaled = (negative ? -kg : kg) * 22046;
    std::int64_t pounds = scaled / 10000;
    const std::int64_t rest = scaled % 10000;
    if (rest > 5000 || (rest == 5000 && pounds % 2 != 0)) ++pounds;
    return negative ? -pounds : pounds;
}

QString weightText(std::int64_t kg) {
    return QString::number(poundsFromKilograms(kg));
}

}  // namespace bible
