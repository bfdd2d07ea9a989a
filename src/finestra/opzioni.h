// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The handlers of the option controls: each applies the catalogue's choice
// (motore/catalogo/opzioni.h) to the record and to the window.
//
// Each handler also resets the result line: a price shown belongs to the
// options it was computed with.
#pragma once

#include "finestra/operazioni.h"
#include "finestra/outlets.h"
#include "motore/catalogo/opzioni.h"
#include "motore/stato/stato_scelte.h"

namespace sp::finestra {

// The effect applied to the window, in a fixed order: caption, the cab
// buttons' enabled state, then the buttons turned off.
void mostraEffetto(const Outlets& outlets, const catalogo::EffettoOpzione& effetto);

void cmdsceltatrasmissioni(const Outlets& outlets, StatoScelte& stato, const Button& sender);
void cmdsceltapostoguida(const Outlets& outlets, StatoScelte& stato, const Button& sender);
void cmbsceltarevesibile(const Outlets& outlets, StatoScelte& stato, const Button& sender);
void cmdsceltacingolatura(const Outlets& outlets, StatoScelte& stato, const Button& sender);
void cmdsceltamietitrebbia(const Outlets& outlets, StatoScelte& stato, const Button& sender);
void cmdsceltatestata(const Outlets& outlets, StatoScelte& stato, const Button& sender);
void cmdvendemmiatrici(const Outlets& outlets, StatoScelte& stato, const Button& sender);

}  // namespace sp::finestra
