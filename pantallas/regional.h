#pragma once
// The user's regional setting, read here alone.

namespace pantallas {

// The decimal separator entries are read with and amounts written with.
char separadordecimal();

}  // namespace pantallas
