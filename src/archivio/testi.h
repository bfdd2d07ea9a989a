// archivio: the estimates kept, in SQLite on the desktop or PostgreSQL for an office.
//
// Every Italian line the archive says, in one table: what `avviso` shows and
// the reasons it gives. A line's «{1}», «{2}» are filled in by `testo`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sp::archivio {

enum class Testo {
  CartellaNonCreata,
  FileNonAperto,
  ScritturaFallita,
  LetturaFallita,
  SolaLettura,
  Danneggiato,
  DanneggiatoNonSpostato,
  PiuRecente,
  ServerIrraggiungibile,
  ModuloMancante,
  // Reasons, put in the lines above.
  MotivoNonArchivio,
  MotivoDisco,
  MotivoOccupato,
  MotivoRifiutata,
  MotivoHostSconosciuto,
  MotivoTempoScaduto,
  MotivoAutenticazione,
  MotivoDatabaseInesistente,
  MotivoServer,
  MotivoSqlite,
  MotivoIndirizzo,
  MotivoIdEsistente,
};

// The line of `t`, with {1}, {2}… replaced by `parti` in order.
std::string testo(Testo t, std::initializer_list<std::string_view> parti = {});

}  // namespace sp::archivio
