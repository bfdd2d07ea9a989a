/*
 * Builds the archive's Italian messages from a fixed table of templates indexed by key. A call
 * picks the template by the key's numeric value, then copies it once, putting the caller's parts
 * where the numbered marks stand. A reason is a line of its own, so a caller can build it first
 * and pass the result as a part of a longer message. The table is constant and checked at compile
 * time, so a lookup needs no search.
 */
#include "archivio/testi.h"

#include <array>
#include <cstddef>
#include <utility>

namespace sp::archivio {
namespace {

struct Riga {
  Testo chiave;
  std::string_view testo;
};

// The array takes its size from the rows listed, so a new key needs its row at the same position
// as in the enum.
constexpr std::array kTesti{
    Riga{Testo::CartellaNonCreata,
         "Le stime non vengono conservate: non riesco a creare la cartella \u00ab{1}\u00bb ({2})."},
    Riga{Testo::FileNonAperto,
         "Le stime non vengono conservate: non riesco ad aprire l'archivio \u00ab{1}\u00bb ({2})."},
    Riga{Testo::ScritturaFallita,
         "Le stime non vengono conservate: non riesco a scrivere nell'archivio \u00ab{1}\u00bb "
         "({2})."},
    Riga{Testo::LetturaFallita, "Non riesco a leggere l'archivio \u00ab{1}\u00bb ({2})."},
    Riga{Testo::SolaLettura,
         "L'archivio \u00ab{1}\u00bb \u00e8 in sola lettura: lo leggo, ma le stime nuove non "
         "vengono conservate."},
    Riga{Testo::Danneggiato,
         "L'archivio \u00ab{1}\u00bb era danneggiato: l'ho messo da parte come \u00ab{2}\u00bb e "
         "ne ho iniziato uno nuovo."},
    Riga{Testo::DanneggiatoNonSpostato,
         "Le stime non vengono conservate: l'archivio \u00ab{1}\u00bb \u00e8 danneggiato e non "
         "riesco a metterlo da parte ({2})."},
    Riga{Testo::PiuRecente,
         "L'archivio \u00ab{1}\u00bb \u00e8 di una versione pi\u00f9 recente del programma: lo "
         "leggo senza modificarlo."},
    Riga{Testo::ServerIrraggiungibile,
         "Le stime non vengono conservate: non riesco a raggiungere il server PostgreSQL "
         "\u00ab{1}\u00bb ({2})."},
    Riga{Testo::ModuloMancante,
         "Le stime non vengono conservate: l'archivio condiviso su PostgreSQL non \u00e8 "
         "disponibile, manca il modulo \u00ab{1}\u00bb."},
    Riga{Testo::MotivoNonArchivio, "il file non \u00e8 un archivio o \u00e8 danneggiato"},
    Riga{Testo::MotivoDisco, "spazio esaurito sul disco"},
    Riga{Testo::MotivoOccupato, "l'archivio \u00e8 occupato da un altro programma"},
    Riga{Testo::MotivoRifiutata, "connessione rifiutata"},
    Riga{Testo::MotivoHostSconosciuto, "indirizzo del server sconosciuto"},
    Riga{Testo::MotivoTempoScaduto, "il server non risponde"},
    Riga{Testo::MotivoAutenticazione, "autenticazione non riuscita"},
    Riga{Testo::MotivoDatabaseInesistente, "il database non esiste"},
    Riga{Testo::MotivoServer, "errore del server: {1}"},
    Riga{Testo::MotivoSqlite, "errore di SQLite: {1}"},
    Riga{Testo::MotivoIndirizzo, "indirizzo non valido"},
    Riga{Testo::MotivoIdEsistente, "esiste gi\u00e0 una stima con il numero {1}"},
};

// Each row sits at its key's place, so a lookup is an index.
constexpr bool inOrdine() {
  for (std::size_t i = 0; i < kTesti.size(); ++i)
    if (static_cast<std::size_t>(kTesti[i].chiave) != i) return false;
  return true;
}
static_assert(inOrdine(), "kTesti must list the lines in the order of Testo");
// The order check alone would pass if the final rows were absent. The count comes from
// MotivoIdEsistente, which must therefore stay the last key.
static_assert(kTesti.size() == static_cast<std::size_t>(Testo::MotivoIdEsistente) + 1);

}  // namespace

std::string testo(Testo t, std::initializer_list<std::string_view> parti) {
  const std::string_view modello = kTesti[static_cast<std::size_t>(t)].testo;
  std::string risultato;
  risultato.reserve(modello.size() + 64);
  for (std::size_t i = 0; i < modello.size(); ++i) {
    // The bound on i + 2 keeps both look-ahead reads inside the template. A brace that doesn't
    // open a mark from {1} to {9} is copied as it is.
    if (modello[i] == '{' && i + 2 < modello.size() && modello[i + 2] == '}' &&
        modello[i + 1] >= '1' && modello[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(modello[i + 1] - '1');
      // A mark without a matching part leaves nothing in the text. Parts aren't scanned again, so
      // a path containing "{2}" stays literal.
      if (n < parti.size()) risultato += *(parti.begin() + n);
      // With the loop's own increment this passes all three characters of the mark.
      i += 2;
    } else {
      risultato += modello[i];
    }
  }
  return risultato;
}

}  // namespace sp::archivio
