// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The price rules of the operating machines ("Macchina operatrici"): one table
// per machine type, indexed by sub-type, in the order of the sub-type menu.
//
//   (primascelta, secondascelta) → table row → checks in order → formula
//                                            → or the piece that holds x
//
// A row either makes one or two range checks and applies one formula, or it
// splits the range of txtprima into pieces, each priced on its own. Bounds,
// messages and formulas are plain data, so the accepted values of a field are
// read off the same rows (motore/prezzi/ammessi.h).
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "motore/prezzi/esito.h"
#include "motore/prezzi/regola.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi::operatrici {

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
  std::string_view macchina;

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
constexpr RegolaATratti aTratti(std::string_view macchina, std::string_view messaggio, P... pezzi) {
  static_assert(sizeof...(P) >= 2 && sizeof...(P) <= 4);
  return {{pezzi...}, sizeof...(P), messaggio, macchina};
}

using RegolaOperatrice = std::variant<Regola, RegolaATratti>;

constexpr std::string_view macchinaDi(const RegolaOperatrice& r) {
  return std::visit([](const auto& regola) { return regola.macchina; }, r);
}

inline Esito valuta(const RegolaATratti& r, Ingressi in) {
  if (const auto i = r.pezzoDi(in.x)) return Esito::listino(r.pezzi[*i].prezzo.valuta(in));
  return Esito::rifiuto(r.messaggio, Campo::txtprima);
}

// A failed check empties the field whose value failed.
inline Esito valuta(const RegolaOperatrice& r, Ingressi in) {
  if (const auto* tratti = std::get_if<RegolaATratti>(&r)) return valuta(*tratti, in);
  return prezzi::valuta(std::get<Regola>(r), in);
}

// The tables. Each row: the sub-type's menu title as a comment, then its
// checks in the order they are made, then its price.

inline constexpr std::array<RegolaOperatrice, 13> kLavorazioneDelTerreno{{
    regola("Aratri bassa tecnologia",
           suX(85, 3000, "Il valore digitato deve essere compreso tra 85 e 3000 kg"), X(7.13)),
    regola("Aratri alta tecnologia",
           suX(380, 3500, "Il valore digitato deve essere compreso tra 380 e 3500 kg"), X(10.7)),
    regola("Aratri trainati e a disco",
           suX(950, 3000, "Il valore digitato deve essere compreso tra 950 e 3000 kg"), X(10.365)),
    regola("Erpici rotanti largh. <= 3m",
           suX(160, 1800, "Il valore digitato deve essere compreso tra 160 e 1800 kg"),
           X(10.035) + K(256.65)),
    regola("Erpici rotanti largh. > 3m",
           suX(380, 5500, "Il valore digitato deve essere compreso tra 380 e 5500 kg"),
           X(12.664) + K(-4061.6)),
    regola("Erpici a dischi",
           suX(520, 9600, "Il valore digitato deve essere compreso tra 520 e 9600 kg"),
           X(7.6067) + K(-297.08)),
    regola("Erpici a denti",
           suX(520, 9600, "Il valore digitato deve essere compreso tra 520 e 9600 kg"),
           X(8.7469) + K(348.27)),
    regola("Coltivatori, ripuntatori e dissodatori fino a 11 ancore",
           suX(190, 2500, "Il valore digitato deve essere compreso tra 190 e 2500 kg"),
           X(7.1504) + K(557.12)),
    regola("Preparatori combinati Italiani",
           suX(470, 5700, "Il valore digitato deve essere compreso tra 470 e 5700 kg"),
           X(6.8907) + K(1024.8)),
    regola("Preparatori combinati Stranieri",
           suX(690, 8500, "Il valore digitato deve essere compreso tra 690 e 8500 kg"),
           X(9.7428) + K(1759.8)),
    regola("Sarchiatrici",
           suX(130, 1550, "Il valore digitato deve essere compreso tra 130 e 1550 kg"), X(11.269)),
    regola("Coltivatori a striscie (strip tiller)",
           suX(1180, 3900, "Il valore digitato deve essere compreso tra 1180 e 3900 kg"),
           X(10.629) + K(5034)),
    regola("Zappatrici", suX(90, 4000, "Il valore digitato deve essere compreso tra 90 e 4000 kg"),
           X(12.566)),
}};

inline constexpr std::array<RegolaOperatrice, 4> kSemina{{
    regola("A righe", suX(1.9, 6, "Il valore digitato deve essere compreso tra 1,9 e 6 m"),
           X(4626.1) + K(-2182)),
    regola("Di precisione",
           suX(570, 11670, "Il valore digitato deve essere compreso tra 570 e 11670 kg"),
           X(10.451) + K(10352)),
    regola("Combinate", suX(559, 8000, "Il valore digitato deve essere compreso tra 559 e 8000 kg"),
           X(15.048) + K(3066)),
    regola("Da sodo", suX(1.2, 6.5, "Il valore digitato deve essere compreso tra 1,2 e 6,5 m"),
           X(15425) + K(-289)),
}};

inline constexpr std::array<RegolaOperatrice, 10> kDistribuzioneFertilizzanti{{
    regola("Spandiconcime localizzati",
           suX(340, 2500, "Il valore digitato deve essere compreso tra 340 e 2500 dmcubi"),
           X(1.79) + K(3793)),
    regola("Spandiconcime centrifughi regolazione man. mec. idr.",
           suX(700, 3500, "Il valore digitato deve essere compreso tra 700 e 3500 dmcubi"),
           X(2.315) + K(2680)),
    regola("Spandiconcime centrifughi regolazione elettronica",
           suX(1100, 5000, "Il valore digitato deve essere compreso tra 1100 e 5000 dmcubi"),
           X(2.8489) + K(11992)),
    regola("Spandiletame 1 asse",
           suX(3, 10, "Il valore digitato deve essere compreso tra 3 e 10 mcubi"),
           X(728.45) + K(7099)),
    regola("Spandiletame 2-3 assi e tandem",
           suX(9, 30, "Il valore digitato deve essere compreso tra 9 e 30 mcubi"),
           X(3733.2) + K(-19164)),
    regola("Spandiletame 1 asse motrice",
           suX(3, 10, "Il valore digitato deve essere compreso tra 3 e 10 mcubi"),
           X(873.54) + K(8028.3)),
    regola("Spandiliquame 1 asse bassa pressione",
           suX(1800, 8000, "Il valore digitato deve essere compreso tra 1800 e 8000 Litri"),
           X(1.6217) + K(4970)),
    regola("Spandiliquame 1 asse alta pressione",
           suX(1800, 8000, "Il valore digitato deve essere compreso tra 1800 e 8000 Litri"),
           X(1.774) + K(7255.3)),
    regola("Spandiliquame 2-3 assi senza organi interratori",
           suX(5840, 30000, "Il valore digitato deve essere compreso tra 5840 e 30000 Litri"),
           X(2.7917) + K(5774.6)),
    regola("Spandiliquame 2-3 assi con organi interratori (2 ancore)",
           suX(5840, 30000, "Il valore digitato deve essere compreso tra 5840 e 30000 Litri"),
           X(2.7917) + K(9562.1)),
}};

inline constexpr std::array<RegolaOperatrice, 10> kDifesaDelleColture{{
    regola("Atomizzatori bassa tecnologia",
           suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(4.21) + K(3549)),
    regola("Atomizzatori alta tecnologia",
           suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(5.935) + K(5520)),
    regola("Atomizzatori alta tecnologia con elettron. e distrib. accurata",
           suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(5.935) + K(12520)),
    regola("Irroratrici base",
           suX(300, 4000, "Il valore digitato deve essere compreso tra 300 e 4000 litri"),
           X(17.691) + K(-1491.6)),
    regola("Irroratrici con elettronica",
           suX(800, 4000, "Il valore digitato deve essere compreso tra 800 e 4000 litri"),
           X(16.966) + K(24281)),
    regola("Irroratrici a trasporto pneumatico",
           suX(800, 4000, "Il valore digitato deve essere compreso tra 800 e 4000 litri"),
           X(16.966) + K(20781)),
    regola("Irroratrici con elettr. e trasporto pneumatico",
           suX(800, 4000, "Il valore digitato deve essere compreso tra 800 e 4000 litri"),
           X(16.966) + K(28781)),
    // the nozzles first, then the volume
    regola("Irroratrici a tunnel",
           suY(1, 8, "Il valore digitato deve essere compreso tra 1 e 8 ugelli"),
           suX(300, 3200, "Il valore digitato deve essere compreso tra 300 e 3200 dmcubi"),
           X(7.4838) + K(15881) + Y(6040.11)),
    regola("Irroratrici semoventi",
           suX(1600, 5000, "Il valore digitato deve essere compreso tra 1600 e 5000 dmcubi"),
           X(82.472) + K(-43297)),
    regola("Impolveratrici",
           suX(50, 500, "Il valore digitato deve essere compreso tra 50 e 500 kg"),
           X(15.16) + K(962)),
}};

inline constexpr std::array<RegolaOperatrice, 10> kFienagione{{
    regola("Imballatrici giganti",
           suX(1700, 16500, "Il valore digitato deve essere compreso tra 1700 e 16500 kg"),
           X(18.861) + K(-9985)),
    aTratti("Rotoimballatrici", "Il valore digitato deve essere compreso tra 400 e 7000 kg",  //
            pezzo(400, 1032, K(12084)),                                                       //
            pezzo(1033, 7000, X(13.788) + K(-2154))),
    regola("Fasciatrici per rotoballe",
           suX(50, 150, "Il valore digitato deve essere compreso tra 50 e 150 kg"), K(3360)),
    aTratti("Fasciatrici per rotoballe portate",
            "Il valore digitato deve essere compreso tra 150 e 1000 kg",  //
            pezzo(150, 599, X(21.224) + K(176)),                          //
            pezzo(600, 1000, K(12900))),
    aTratti("Fasciatrici per rotoballe trainate",
            "Il valore digitato deve essere compreso tra 150 e 2200 kg",  //
            pezzo(150, 599, X(30.904) + K(-1275)),                        //
            pezzo(600, 1500, K(17300)),                                   //
            pezzo(1501, 1600, X(35.6) + K(-36133)),                       //
            pezzo(1601, 2200, K(20850))),
    regola("Rimorchi autocaricanti",
           suX(1600, 13300, "Il valore digitato deve essere compreso tra 1600 e 13300 kg"),
           X(12.428) + K(-135)),
    aTratti("Falciatrici (dischie e tamburo)",
            "Il valore digitato deve essere compreso tra 190 e 9000 kg",  //
            pezzo(190, 1350, X(15.765) + K(121)),                         //
            pezzo(1351, 1450, X(147.36) + K(-177533)),                    //
            pezzo(1451, 9000, K(36150))),
    regola("Falciatrici a lama oscillante",
           suX(1.5, 2.5, "Il valore digitato deve essere compreso tra 1,5 e 2,5 m"),
           X(618.75) + K(1840)),
    aTratti("Falciacondizionatrici", "Il valore digitato deve essere compreso tra 1 e 9000 kg",  //
            pezzo(1, 2300, X(10.775) + K(2616.32)),                                              //
            pezzo(2301, 9000, X(21.47) + K(-19359.2))),
    regola("Voltafieno e ranghinatori",
           suX(300, 6300, "Il valore digitato deve essere compreso tra 300 e 6300 kg"),
           X(10.0552) + K(767.2)),
}};

inline constexpr std::array<RegolaOperatrice, 8> kAlimentazioneStalla{{
    regola("Carri miscelatori semoventi a coclee verticali",
           suX(126, 246, "Il valore digitato deve essere compreso tra 126 e 246 CV"),
           X(633.7) + K(54220)),
    regola("Carri miscelatori semoventi a botte rotante",
           suX(10, 40, "Il valore digitato deve essere compreso tra 10 e 40 mcubi"),
           X(4138.3) + K(98926)),
    regola("Carri miscelatori semoventi a coclee orizzontali",
           suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(6452.3) + K(65340)),
    regola("Carri miscelatori trainati verticali senza desilatore",
           suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(2004.6) + K(4830.7)),
    regola("Carri miscelatori trainati verticali con desilatore",
           suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(2004.6) + K(13381)),
    regola("Carri miscelatori trainati orizzontali senza desilatore",
           suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(1625.7) + K(12875)),
    regola("Carri miscelatori trainati orizzontali con desilatore",
           suX(11, 31, "Il valore digitato deve essere compreso tra 11 e 31 mcubi"),
           X(1658.7) + K(21427)),
    regola("Carri miscelatori stazionari",
           suX(7, 50, "Il valore digitato deve essere compreso tra 7 e 50 mcubi"),
           X(1736.5) + K(17659)),
}};

inline constexpr std::array<RegolaOperatrice, 1> kIrrigazione{{
    regola("Irrigatori trainati",
           suX(250, 10800, "Il valore digitato deve essere compreso tra 250 e 10800 kg"),
           X(6.221) + K(4764)),
}};

inline constexpr std::array<RegolaOperatrice, 5> kTrasporto{{
    // this message repeats the unit and has two blanks
    regola("Rimorchi 1 asse",
           suX(450, 1850, "Il valore digitato deve essere compreso tra 450 kg e  1850 kg"),
           X(3.4815) + K(1718.1)),
    regola("Rimorchi 2 assi",
           suX(1250, 7300, "Il valore digitato deve essere compreso tra 1250 e 7300 kg"),
           X(6.7327) + K(-2576)),
    regola("Rimorchi 3 assi",
           suX(6000, 9500, "Il valore digitato deve essere compreso tra 6000 e 9500 kg"),
           X(5.4652) + K(17178)),
    regola("Rimorchi motrici",
           suX(450, 3700, "Il valore digitato deve essere compreso tra 450 e 3700 kg"),
           X(4.75) + K(2512)),
    regola("Trasporto balle e portacingoli",
           suX(1, 10000, "Il valore digitato deve essere compreso tra 1 e 10000 kg"),
           X(3.987) + K(248.7)),
}};

inline constexpr std::array<RegolaOperatrice, 2> kAltro{{
    regola("Trinciastocchi",
           suX(200, 4800, "Il valore digitato deve essere compreso tra 200 e 4800 kg"),
           X(6.9564) + K(375.5)),
    // the mass first, then the reach
    regola("Bracci decespugliatori",
           suX(30, 1750, "Il valore digitato deve essere compreso tra 30 e 1750 kg"),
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

}  // namespace sp::prezzi::operatrici
