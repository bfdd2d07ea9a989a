// The record the three menus leave, computed without widgets, is the one
// their handlers leave on the window model: for every machine, after options
// were set, and for an index that names no list.
#include <gtest/gtest.h>

#include "finestra/modello/finestra_modello.h"
#include "motore/catalogo/foglie.h"
#include "motore/catalogo/selezione.h"

namespace sp::catalogo {
namespace {

void stessoRecord(const StatoScelte& a, const StatoScelte& b) {
  for (const auto& c : kCampiInteri)
    EXPECT_EQ(a.*c.membro, b.*c.membro) << c.nome;
  for (const auto& c : kOpzioni)
    EXPECT_EQ(a.*c.membro, b.*c.membro) << c.nome;
}

TEST(PassiPuri, TheMenusLeaveTheRecordTheHandlersLeave) {
  for (const Foglia& f : kFoglie) {
    SCOPED_TRACE(percorso(f));
    AppModello m;
    // A previous machine with an option chosen, so that clearing shows.
    m.finestra.popscelta.choose(0);
    m.finestra.popprimascelta.choose(0);
    m.finestra.popsecondascelta.choose(0);
    m.finestra.RadioCVT.click();
    StatoScelte puro = m.stato;

    m.finestra.popscelta.choose(f.scelta);
    puro = dopoCategoria(puro, f.scelta);
    stessoRecord(puro, m.stato);
    m.finestra.popprimascelta.choose(f.primascelta);
    puro = dopoTipo(puro, f.primascelta);
    stessoRecord(puro, m.stato);
    if (f.secondascelta >= 0) {
      m.finestra.popsecondascelta.choose(f.secondascelta);
      puro = dopoSottotipo(puro, f.secondascelta);
      stessoRecord(puro, m.stato);
    }
  }
}

TEST(PassiPuri, AnIndexWithoutAListIsStoredAsSuch) {
  EXPECT_EQ(dopoCategoria(StatoScelte{}, 7).scelta, kSenzaLista);
  StatoScelte s = dopoCategoria(StatoScelte{}, 0);
  EXPECT_EQ(dopoTipo(s, 9).primascelta, kSenzaLista);
  // Without sub-types, the type's index is kept whatever it is.
  s = dopoCategoria(StatoScelte{}, 4);
  EXPECT_EQ(dopoTipo(s, 40).primascelta, 40);
  EXPECT_EQ(dopoTipo(s, 40).secondascelta, -1);
}

}  // namespace
}  // namespace sp::catalogo
