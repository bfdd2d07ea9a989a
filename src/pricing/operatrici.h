// The price rules of the operating machines ("Macchina operatrici"): one table
// per machine type, indexed by sub-type, in the order of the sub-type menu.
//
//   (primascelta, secondascelta) → table row → checks in order → formula
//                                            → or the piece that holds x
//
// A row either makes one or two range checks and applies one formula, or it
// splits the range of txtprima into pieces, each priced on its own. Bounds,
// messages and formulas are plain data, so the window can show a row's range
// and plot its price without evaluating it.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "pricing/esito.h"
#include "pricing/regola.h"
#include "state/stato_scelte.h"

namespace sp::pricing::operatrici {

// One piece of a piecewise rule, with the bounds that the price list states.
struct Pezzo {
  double minimo = 0;
  double massimo = 0;
  Formula prezzo;
};

constexpr Pezzo pezzo(double minimo, double massimo, Formula prezzo) {
  return {minimo, massimo, prezzo};
}

// Pieces on txtprima, in increasing order, and one message for a value in none.
//
// The stated pieces meet at consecutive whole numbers (599 and 600), which
// would leave a fractional value such as 599.5 in no piece although the
// message announces a range that contains it. So a piece that is not the last
// reaches up to, but not including, the next piece's lower bound: such a value
// is priced by the lower piece. The last piece ends at its stated upper bound.
struct RegolaATratti {
  std::array<Pezzo, 4> pezzi{};
  std::size_t numeroPezzi = 0;
  std::string_view messaggio;

  // The piece that prices x; none below the first, above the last, or for NaN.
  constexpr std::optional<std::size_t> pezzoDi(double x) const {
    for (std::size_t i = 0; i + 1 < numeroPezzi; ++i)
      if (pezzi[i].minimo <= x && x < pezzi[i + 1].minimo) return i;
    const std::size_t ultimo = numeroPezzi - 1;
    if (nelRange(x, pezzi[ultimo].minimo, pezzi[ultimo].massimo)) return ultimo;
    return std::nullopt;
  }
};

template <std::same_as<Pezzo>... P>
constexpr RegolaATratti aTratti(std::string_view messaggio, P... pezzi) {
  static_assert(sizeof...(P) >= 2 && sizeof...(P) <= 4);
  return {{pezzi...}, sizeof...(P), messaggio};
}

using RegolaOperatrice = std::variant<Regola, RegolaATratti>;

constexpr Esito valuta(const RegolaATratti& r, Ingressi in) {
  if (const auto i = r.pezzoDi(in.x)) return Esito::listino(r.pezzi[*i].prezzo.valuta(in));
  return Esito::rifiuto(r.messaggio, Campo::txtprima);
}

// A failed check empties the field whose value failed.
constexpr Esito valuta(const RegolaOperatrice& r, Ingressi in) {
  if (const auto* tratti = std::get_if<RegolaATratti>(&r)) return valuta(*tratti, in);
  return pricing::valuta(std::get<Regola>(r), in);
}

// The tables. Each row: the sub-type's menu title as a comment, then its
// checks in the order they are made, then its price.

inline constexpr std::array<RegolaOperatrice, 13> kLavorazioneDelTerreno{{
    // 0 "Aratri bassa tecnologia"
    regola(suX(85, 3000, "Il valore digitato deve essere compreso tra 85 e 3000 kg"), X(7.13)),
    // 1 "Aratri alta tecnologia"
    regola(suX(380, 3500, "Il valore digitato deve essere compreso tra 380 e 3500 kg"), X(10.7)),
    // 2 "Aratri trainati e a disco"
    regola(suX(950, 3000, "Il valore digitato deve essere compreso tra 950 e 3000 kg"), X(10.365)),
    // 3 "Erpici rotanti largh. <= 3m"
    regola(suX(160, 1800, "Il valore digitato deve essere compreso tra 160 e 1800 kg"),
           X(10.035) + K(256.65)),
    // 4 "Erpici rotanti largh. > 3m"
    regola(suX(380, 5500, "Il valore digitato deve essere compreso tra 380 e 5500 kg"),
           X(12.664) + K(-4061.6)),
    // 5 "Erpici a dischi"
    regola(suX(520, 9600, "Il valore digitato deve essere compreso tra 520 e 9600 kg"),
           X(7.6067) + K(-297.08)),
    // 6 "Erpici a denti"
    regola(suX(520, 9600, "Il valore digitato deve essere compreso tra 520 e 9600 kg"),
           X(8.7469) + K(348.27)),
    // 7 "Coltivatori, ripuntatori e dissodatori fino a 11 ancore"
    regola(suX(190, 2500, "Il valore digitato deve essere compreso tra 190 e 2500 kg"),
           X(7.1504) + K(557.12)),
    // 8 "Preparatori combinati Italiani"
    regola(suX(470, 5700, "Il valore digitato deve essere compreso tra 470 e 5700 kg"),
           X(6.8907) + K(1024.8)),
    // 9 "Preparatori combinati Stranieri"
    regola(suX(690, 8500, "Il valore digitato deve essere compreso tra 690 e 8500 kg"),
           X(9.7428) + K(1759.8)),
    // 10 "Sarchiatrici"
    regola(suX(130, 1550, "Il valore digitato deve essere compreso tra 130 e 1550 kg"), X(11.269)),
    // 11 "Coltivatori a striscie (strip tiller)"
    regola(suX(1180, 3900, "Il valore digitato deve essere compreso tra 1180 e 3900 kg"),
           X(10.629) + K(5034)),
    // 12 "Zappatrici"
    regola(suX(90, 4000, "Il valore digitato deve essere compreso tra 90 e 4000 kg"), X(12.566)),
}};

inline constexpr std::array<RegolaOperatrice, 4> kSemina{{
    // 0 "A righe"
    regola(suX(1.9, 6, "Il valore digitato deve essere compreso tra 1,9 e 6 m"),
           X(4626.1) + K(-2182)),
    // 1 "Di precisione"
    regola(suX(570, 11670, "Il valore digitato deve essere compreso tra 570 e 11670 kg"),
           X(10.451) + K(10352)),
    // 2 "Combinate"
    regola(suX(559, 8000, "Il valore digitato deve essere compreso tra 559 e 8000 kg"),
           X(15.048) + K(3066)),
    // 3 "Da sodo"
    regola(suX(1.2, 6.5, "Il valore digitato deve essere compreso tra 1,2 e 6,5 m"),
           X(15425) + K(-289)),
}};

inline constexpr std::array<RegolaOperatrice, 10> kDistribuzioneFertilizzanti{{
    // 0 "Spandiconcime localizzati"
    regola(suX(340, 2500, "Il valore digitato deve essere compreso tra 340 e 2500 dmcubi"),
           X(1.79) + K(3793)),
    // 1 "Spandiconcime centrifughi regolazione man. mec. idr."
    regola(suX(700, 3500, "Il valore digitato deve essere compreso tra 700 e 3500 dmcubi"),
           X(2.315) + K(2680)),
    // 2 "Spandiconcime centrifughi regolazione elettronica"
    regola(suX(1100, 5000, "Il valore digitato deve essere compreso tra 1100 e 5000 dmcubi"),
           X(2.8489) + K(11992)),
    // 3 "Spandiletame 1 asse"
    regola(suX(3, 10, "Il valore digitato deve essere compreso tra 3 e 10 mcubi"),
           X(728.45) + K(7099)),
    // 4 "Spandiletame 2-3 assi e tandem"
    regola(suX(9, 30, "Il valore digitato deve essere compreso tra 9 e 30 mcubi"),
           X(3733.2) + K(-19164)),
    // 5 "Spandiletame 1 asse motrice"
    regola(suX(3, 10, "Il valore digitato deve essere compreso tra 3 e 10 mcubi"),
           X(873.54) + K(8028.3)),
    // 6 "Spandiliquame 1 asse bassa pressione"
    regola(suX(1800, 8000, "Il valore digitato deve essere compreso tra 1800 e 8000 Litri"),
           X(1.6217) + K(4970)),
    // 7 "Spandiliquame 1 asse alta pressione"
    regola(suX(1800, 8000, "Il valore digitato deve essere compreso tra 1800 e 8000 Litri"),
           X(1.774) + K(7255.3)),
    // 8 "Spandiliquame 2-3 assi senza organi interratori"
    regola(suX(5840, 30000, "Il valore digitato deve essere compreso tra 5840 e 30000 Litri"),
           X(2.7917) + K(5774.6)),
    // 9 "Spandiliquame 2-3 assi con organi interratori (2 ancore)"
    regola(suX(5840, 30000, "Il valore digitato deve essere compreso tra 5840 e 30000 Litri"),
           X(2.7917) + K(9562.1)),
}};

inline constexpr std::array<RegolaOperatrice, 10> kDifesaDelleColture{{
    // 0 "Atomizzatori bassa tecnologia"
    regola(suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(4.21) + K(3549)),
    // 1 "Atomizzatori alta tecnologia"
    regola(suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(5.935) + K(5520)),
    // 2 "Atomizzatori alta tecnologia con elettron. e distrib. accurata"
    regola(suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(5.935) + K(12520)),
    // 3 "Irroratrici base"
    regola(suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(17.691) + K(-1491.6)),
    // 4 "Irroratrici con elettronica"
    regola(suX(800, 4000, "Il valore digitato deve essere compreso tra 800 e 4000 litri"),
           X(16.966) + K(24281)),
    // 5 "Irroratrici a trasporto pneumatico"
    regola(suX(800, 4000, "Il valore digitato deve essere compreso tra 800 e 4000 litri"),
           X(16.966) + K(20781)),
    // 6 "Irroratrici con elettr. e trasporto pneumatico"
    regola(suX(800, 4000, "Il valore digitato deve essere compreso tra 800 e 4000 litri"),
           X(16.966) + K(28781)),
    // 7 "Irroratrici a tunnel": the nozzles first, then the volume
    regola(suY(1, 8, "Il valore digitato deve essere compreso tra 1 e 8 ugelli"),
           suX(300, 3200, "Il valore digitato deve essere compreso tra 300 e 3200 dmcubi"),
           X(7.4838) + K(15881) + Y(6040.11)),
    // 8 "Irroratrici semoventi"
    regola(suX(1600, 5000, "Il valore digitato deve essere compreso tra 1600 e 5000 dmcubi"),
           X(82.472) + K(-43297)),
    // 9 "Impolveratrici"
    regola(suX(50, 500, "Il valore digitato deve essere compreso tra 50 e 500 kg"),
           X(15.16) + K(962)),
}};

inline constexpr std::array<RegolaOperatrice, 10> kFienagione{{
    // 0 "Imballatrici giganti"
    regola(suX(1700, 16500, "Il valore digitato deve essere compreso tra 1700 e 16500 kg"),
           X(18.861) + K(-9985)),
    // 1 "Rotoimballatrici"
    aTratti("Il valore digitato deve essere compreso tra 400 e 7000 kg",  //
            pezzo(400, 1032, K(12084)),                                   //
            pezzo(1033, 7000, X(13.788) + K(-2154))),
    // 2 "Fasciatrici per rotoballe"
    regola(suX(50, 150, "Il valore digitato deve essere compreso tra 50 e 150 kg"), K(3360)),
    // 3 "Fasciatrici per rotoballe portate"
    aTratti("Il valore digitato deve essere compreso tra 150 e 1000 kg",  //
            pezzo(150, 599, X(21.224) + K(176)),                          //
            pezzo(600, 1000, K(12900))),
    // 4 "Fasciatrici per rotoballe trainate"
    aTratti("Il valore digitato deve essere compreso tra 150 e 2200 kg",  //
            pezzo(150, 599, X(30.904) + K(-1275)),                        //
            pezzo(600, 1500, K(17300)),                                   //
            pezzo(1501, 1600, X(35.6) + K(-36133)),                       //
            pezzo(1601, 2200, K(20850))),
    // 5 "Rimorchi autocaricanti"
    regola(suX(1600, 13300, "Il valore digitato deve essere compreso tra 1600 e 13300 kg"),
           X(12.428) + K(-135)),
    // 6 "Falciatrici (dischie e tamburo)"
    aTratti("Il valore digitato deve essere compreso tra 190 e 9000 kg",  //
            pezzo(190, 1350, X(15.765) + K(121)),                         //
            pezzo(1351, 1450, X(147.36) + K(-177533)),                    //
            pezzo(1451, 9000, K(36150))),
    // 7 "Falciatrici a lama oscillante"
    regola(suX(1.5, 2.5, "Il valore digitato deve essere compreso tra 1,5 e 2,5 m"),
           X(618.75) + K(1840)),
    // 8 "Falciacondizionatrici"
    aTratti("Il valore digitato deve essere compreso tra 1 e 9000 kg",  //
            pezzo(1, 2300, X(10.775) + K(2616.32)),                     //
            pezzo(2301, 9000, X(21.47) + K(-19359.2))),
    // 9 "Voltafieno e ranghinatori"
    regola(suX(300, 6300, "Il valore digitato deve essere compreso tra 300 e 6300 kg"),
           X(10.0552) + K(767.2)),
}};

inline constexpr std::array<RegolaOperatrice, 8> kAlimentazioneStalla{{
    // 0 "Carri miscelatori semoventi a coclee verticali"
    regola(suX(126, 246, "Il valore digitato deve essere compreso tra 126 e 246 CV"),
           X(633.7) + K(54220)),
    // 1 "Carri miscelatori semoventi a botte rotante"
    regola(suX(10, 40, "Il valore digitato deve essere compreso tra 10 e 40 mcubi"),
           X(4138.3) + K(98926)),
    // 2 "Carri miscelatori semoventi a coclee orizzontali"
    regola(suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(6452.3) + K(65340)),
    // 3 "Carri miscelatori trainati verticali senza desilatore"
    regola(suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(2004.6) + K(4830.7)),
    // 4 "Carri miscelatori trainati verticali con desilatore"
    regola(suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(2004.6) + K(13381)),
    // 5 "Carri miscelatori trainati orizzontali senza desilatore"
    regola(suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(1625.7) + K(12875)),
    // 6 "Carri miscelatori trainati orizzontali con desilatore"
    regola(suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(1658.7) + K(21427)),
    // 7 "Carri miscelatori stazionari"
    regola(suX(7, 50, "Il valore digitato deve essere compreso tra 7 e 50 mcubi"),
           X(1736.5) + K(17659)),
}};

inline constexpr std::array<RegolaOperatrice, 1> kIrrigazione{{
    // 0 "Irrigatori trainati"
    regola(suX(250, 10800, "Il valore digitato deve essere compreso tra 250 e 10800 kg"),
           X(6.221) + K(4764)),
}};

inline constexpr std::array<RegolaOperatrice, 5> kTrasporto{{
    // 0 "Rimorchi 1 asse": this message repeats the unit and has two blanks
    regola(suX(450, 1850, "Il valore digitato deve essere compreso tra 450 kg e  1850 kg"),
           X(3.4815) + K(1718.1)),
    // 1 "Rimorchi 2 assi"
    regola(suX(1250, 7300, "Il valore digitato deve essere compreso tra 1250 e 7300 kg"),
           X(6.7327) + K(-2576)),
    // 2 "Rimorchi 3 assi"
    regola(suX(6000, 9500, "Il valore digitato deve essere compreso tra 6000 e 9500 kg"),
           X(5.4652) + K(17178)),
    // 3 "Rimorchi motrici"
    regola(suX(450, 3700, "Il valore digitato deve essere compreso tra 450 e 3700 kg"),
           X(4.75) + K(2512)),
    // 4 "Trasporto balle e portacingoli"
    regola(suX(1, 10000, "Il valore digitato deve essere compreso tra 1 e 10000 kg"),
           X(3.987) + K(248.7)),
}};

inline constexpr std::array<RegolaOperatrice, 2> kAltro{{
    // 0 "Trinciastocchi"
    regola(suX(200, 4800, "Il valore digitato deve essere compreso tra 200 e 4800 kg"),
           X(6.9564) + K(375.5)),
    // 1 "Bracci decespugliatori": the mass first, then the reach
    regola(suX(30, 1750, "Il valore digitato deve essere compreso tra 30 e 1750 kg"),
           suY(1, 7, "Il valore digitato deve essere compreso tra 1 e 7 m"),
           X(9.7215) + Y(526.31) + K(452)),
}};

using Tabella = std::span<const RegolaOperatrice>;

// Indexed by `primascelta`.
inline constexpr std::array<Tabella, 9> kTabellePerTipo{
    kLavorazioneDelTerreno, kSemina,     kDistribuzioneFertilizzanti,
    kDifesaDelleColture,    kFienagione, kAlimentazioneStalla,
    kIrrigazione,           kTrasporto,  kAltro};

// The row of a machine type and sub-type; none when the pair has no rule.
constexpr const RegolaOperatrice* regolaDi(std::int64_t primascelta, std::int64_t secondascelta) {
  const Tabella* tabella = voceDi(std::span<const Tabella>(kTabellePerTipo), primascelta);
  return tabella ? voceDi(*tabella, secondascelta) : nullptr;
}

}  // namespace sp::pricing::operatrici
