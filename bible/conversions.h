#pragma once

#include <QString>
#include <cstdint>

// Height and weight of the character panel in imperial units, in whole-number
// arithmetic so that no value lands beside a rounding boundary. The fields
// accept any integer while typing, so negative values must convert too.
namespace bible {

struct FeetInches {
    std::int64_t feet = 0;
    std::int64_t inches = 0;  // -11 to 11, with the sign of the height
};

// Whole inches truncated toward zero (1 inch = 2.54 cm = 127/50 cm), split
// into feet and the inches left over, both truncated toward zero.
FeetInches feetInchesFromCentimetres(std::int64_t cm);
// "5' 11\"", "0' -1\"".
QString heightText(std::int64_t cm);

// kg x 2.2046 to the nearest whole pound, an exact half going to the even
// neighbour.
std::int64_t poundsFromKilograms(std::int64_t kg);
QString weightText(std::int64_t kg);

}  // namespace bible
