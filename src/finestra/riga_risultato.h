// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The texts of the result line `prnquotaro`.
#pragma once

#include <string_view>

namespace sp::finestra {

// At launch, at the start of a calculation and after a forestry or
// olive-harvesting machine type is chosen.
inline constexpr std::string_view kRigaIniziale =
    "Prezzo di riferimento con scontistica applicata € 0,0";
// After a selection, and while the alert of a rejected value is shown.
inline constexpr std::string_view kRigaAzzerata = "Prezzo di riferimento € 0,0";
// A calculation ends with this text followed directly by the formatted price.
inline constexpr std::string_view kPrefissoPrezzo =
    "Prezzo di riferimento con scontistica applicata € ";

}  // namespace sp::finestra
