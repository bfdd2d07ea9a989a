/*
 * Derives a pratica's comparison, warnings and printability from its machines' records,
 * recomputing them on each call. Messages about one machine are prefixed with its position and
 * description.
 */
#include "finestra/pratica.h"

namespace sp {
namespace {

std::string qualeMacchina(std::size_t i, const MacchinaPratica& m) {
  // Positions are shown from one: index 1 reads "Macchina 2".
  return "Macchina " + std::to_string(i + 1) + " (" + macchinaDi(m) + ")";
}

}  // namespace

pratica::Raffronto raffrontoDi(const pratica::Pratica& p, const MacchinaPratica& m) {
  return pratica::raffronta(preventiviDi(m), m.dossier, m.riferimento, p.data);
}

std::vector<std::string> avvisiPratica(const pratica::Pratica& p,
                                       const std::vector<MacchinaPratica>& macchine) {
  std::vector<std::string> avvisi;
  for (std::size_t i = 0; i < macchine.size(); ++i)
    for (const std::string& a : raffrontoDi(p, macchine[i]).avvisi)
      avvisi.push_back(qualeMacchina(i, macchine[i]) + ": " + a);
  return avvisi;
}

// The empty case comes first because the loop would find no obstacle and report it as printable.
// After that the first machine with an obstacle decides, and later ones are not examined.
std::optional<std::string> praticaNonStampabile(const std::vector<MacchinaPratica>& macchine) {
  if (macchine.empty())
    return "Nessuna macchina nella pratica: calcola il prezzo di una macchina mentre la pratica "
           "\u00e8 aperta";
  for (std::size_t i = 0; i < macchine.size(); ++i)
    if (auto perche = pratica::nonStampabile(preventiviDi(macchine[i]), macchine[i].dossier))
      return qualeMacchina(i, macchine[i]) + ": " + *perche;
  return std::nullopt;
}

}  // namespace sp
