#pragma once
// The bodies of the solar system that the precise sky places one by one.

namespace qv {

enum class SolarBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };

}  // namespace qv
