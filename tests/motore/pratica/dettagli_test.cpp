// Dates, a quote's validity, and the fields of a pratica and of a quote set
// by name from what is typed.
#include "motore/pratica/dettagli.h"

#include <gtest/gtest.h>

namespace sp::pratica {
namespace {

using namespace std::chrono;

// Each row is parsed by leggiData, and an accepted date is written back with scriviData, so one
// table checks both directions.
TEST(Date, ReadWrittenAndRefusedWithTheReason) {
  struct Caso {
    const char* testo;
    // This pointer picks the branch taken in the loop: a row with a text must parse and be written
    // back as that text, while a null one must give no date and exactly the message in errore.
    const char* scritta;  // nullptr: refused with `errore`
    const char* errore;
  };
  // The rows fix which reason is given. Day 0 gets the same month-length message as day 31 of
  // April, month 13 gets the range of months, and 0228 is refused although it has four digits, so
  // counting characters is not enough.
  const Caso casi[] = {
      {"19/12/2026", "19/12/2026", ""},
      {" 1/2/2027 ", "01/02/2027", ""},
      {"29/02/2028", "29/02/2028", ""},  // a leap year
      {"29/02/2000", "29/02/2000", ""},  // divisible by 400
      {"29/02/2027", nullptr,
       "Data non valida: \u00ab29/02/2027\u00bb: febbraio 2027 ha 28 giorni"},
      {"29/02/2100", nullptr,
       "Data non valida: \u00ab29/02/2100\u00bb: febbraio 2100 ha 28 giorni"},
      {"31/04/2027", nullptr, "Data non valida: \u00ab31/04/2027\u00bb: aprile 2027 ha 30 giorni"},
      {"0/04/2027", nullptr, "Data non valida: \u00ab0/04/2027\u00bb: aprile 2027 ha 30 giorni"},
      {"12/13/2026", nullptr, "Data non valida: \u00ab12/13/2026\u00bb: i mesi vanno da 1 a 12"},
      {"19/12/26", nullptr,
       "Data non valida: \u00ab19/12/26\u00bb: scrivi l'anno con quattro cifre, per esempio 2026"},
      {"29/03/0228", nullptr,
       "Data non valida: \u00ab29/03/0228\u00bb: scrivi l'anno con quattro cifre, per esempio "
       "2026"},
      {"19-12-2026", nullptr,
       "Data non valida: \u00ab19-12-2026\u00bb: scrivi giorno, mese e anno, per esempio "
       "19/12/2026"},
      {"19/12/2026/1", nullptr,
       "Data non valida: \u00ab19/12/2026/1\u00bb: scrivi giorno, mese e anno, per esempio "
       "19/12/2026"},
      {"+1/12/2026", nullptr,
       "Data non valida: \u00ab+1/12/2026\u00bb: scrivi giorno, mese e anno, per esempio "
       "19/12/2026"},
  };
  for (const Caso& c : casi) {
    const DataLetta d = leggiData(c.testo);
    if (c.scritta) {
      // ASSERT rather than EXPECT, because the next line dereferences the optional, which is
      // undefined when it is empty. A failure here ends the test, leaving the later rows
      // unchecked.
      ASSERT_TRUE(d.data) << c.testo;
      // The written form pads day and month to two digits, so " 1/2/2027 " comes back as
      // 01/02/2027.
      EXPECT_EQ(scriviData(*d.data), c.scritta);
      EXPECT_EQ(d.errore, "");
    } else {
      EXPECT_FALSE(d.data) << c.testo;
      EXPECT_EQ(d.errore, c.errore);
    }
  }
}

TEST(Date, ValidityIsADateOrDaysFromTheQuotesDate) {
  const Data dicembre = 2026y / December / 19d;
  // A validity typed as a date is itself the last day; the quote's date plays no part in it.
  EXPECT_EQ(scadenza(leggiValidita("31/01/2027").validita, dicembre), 2027y / January / 31d);
  // Days count across the month and the year.
  EXPECT_EQ(scadenza(leggiValidita("30").validita, dicembre), 2027y / January / 18d);
  // The quote's own day is not counted: 30 days from 1 January reach the 31st, 29 more reach 29
  // February, and the 60th is 1 March. In a common year it would be 2 March.
  EXPECT_EQ(scadenza(leggiValidita("60 giorni").validita, 2028y / January / 1d),
            2028y / March / 1d);  // 2028 is a leap year
  EXPECT_EQ(scadenza(leggiValidita("10 gg").validita, dicembre), 2026y / December / 29d);
  // Days without the quote's date say no last day.
  EXPECT_EQ(scadenza(leggiValidita("30").validita, std::nullopt), std::nullopt);
  EXPECT_EQ(leggiValidita("").validita, Validita{});
  // A text in the form of a date gets the date's own message, not the general one about validity
  // that the texts below receive.
  EXPECT_EQ(leggiValidita("31/02/2027").errore,
            "Data non valida: \u00ab31/02/2027\u00bb: febbraio 2027 ha 28 giorni");
  // Days must be a whole number above zero, bare or followed by a unit the parser knows; months
  // are not converted.
  for (const char* sbagliata : {"0", "trenta", "30 mesi", "-5", "1,5"})
    EXPECT_EQ(leggiValidita(sbagliata).errore,
              "Validit\u00e0 non valida: \u00ab" + std::string(sbagliata) +
                  "\u00bb: scrivi fino a quando vale (19/12/2026) o per quanti giorni dalla data "
                  "del preventivo (30)");
}

// The setters return an optional message, so EXPECT_FALSE means the text was accepted and
// value_or("") exposes the reason when it was not.
TEST(Dettagli, APraticasFieldsAreSetByNameAndAWrongOneChangesNothing) {
  Pratica p;
  // While richiedente is empty the name falls back on a numbered one; once it is set, as below, it
  // becomes the name.
  EXPECT_EQ(nomeDi(p), "Pratica 0");
  EXPECT_FALSE(imposta(p, "richiedente", "  Azienda agricola Rossi "));
  EXPECT_EQ(p.richiedente, "Azienda agricola Rossi");
  EXPECT_EQ(nomeDi(p), "Azienda agricola Rossi");
  // The code is kept normalised, without the country prefix or the space, so what is read back
  // differs from what was typed.
  EXPECT_FALSE(imposta(p, "codice", "it 01234567897"));
  EXPECT_EQ(testoDi(p, "codice"), "01234567897");
  // Unlike richiedente, the notes keep their outer spaces and line breaks exactly as typed.
  EXPECT_FALSE(imposta(p, "note", " due righe\nsotto "));
  EXPECT_EQ(p.note, " due righe\nsotto ");
  EXPECT_FALSE(impostaData(p, "19/12/2026"));

  // A copy of the whole pratica, so that the comparison after the four refusals also catches a
  // change to a field other than the one being set.
  const Pratica prima = p;
  EXPECT_EQ(imposta(p, "codice", "RSSMRA80A01H501A").value_or(""),
            "Codice fiscale non valido: il carattere di controllo dovrebbe essere \"U\"");
  // Blank text is refused here, while an empty codice is accepted further down: the applicant is
  // required and the code is optional.
  EXPECT_EQ(imposta(p, "richiedente", " ").value_or(""),
            "Il richiedente non pu\u00f2 restare vuoto");
  EXPECT_EQ(imposta(p, "indirizzo", "Via Roma").value_or(""),
            "Campo sconosciuto: \"indirizzo\"; i campi sono richiedente, codice, tecnico, luogo, "
            "note");
  EXPECT_TRUE(impostaData(p, "31/11/2026"));
  EXPECT_EQ(p, prima);
  // An empty code is none.
  EXPECT_FALSE(imposta(p, "codice", ""));
  EXPECT_EQ(p.codice, "");
}

TEST(Dettagli, AQuotesFieldsAreSetByNameAndAWrongOneChangesNothing) {
  DettagliPreventivo d;
  struct Giusto {
    const char* nome;
    const char* testo;
  };
  // The element type is spelled out because a range-for cannot deduce it from nested braces.
  for (const Giusto& g : std::initializer_list<Giusto>{{"piva", "IT01234567897"},
                                                       {"data", "1/12/2026"},
                                                       {"validita", "30 giorni"},
                                                       {"iva", "22 %"},
                                                       {"listino", "60.000"},
                                                       {"sconto", "12,5"},
                                                       {"consegna", " 60 giorni "},
                                                       {"pagamento", "30% all'ordine"},
                                                       {"firmato", "S\u00cc"}})
    EXPECT_FALSE(imposta(d, g.nome, g.testo)) << g.nome;
  EXPECT_EQ(d.piva, "01234567897");
  // The details hold both the parsed value and the text: piva is normalised, while its text keeps
  // the IT prefix.
  EXPECT_EQ(d.testo(CampoPreventivo::piva), "IT01234567897");
  EXPECT_EQ(d.data, 2026y / December / 1d);
  EXPECT_EQ(d.validita.giorni, 30);
  // The single field iva sets two members, the flag and the rate.
  EXPECT_TRUE(d.conIva);
  EXPECT_EQ(d.aliquota, 22);
  // A dot groups thousands and a comma marks decimals, so "60.000" is sixty thousand and "12,5" is
  // twelve and a half.
  EXPECT_EQ(d.listino, 60000);
  EXPECT_EQ(d.sconto, 12.5);
  EXPECT_EQ(d.testo(CampoPreventivo::consegna), "60 giorni");
  EXPECT_TRUE(d.firmato);
  // The texts alone, as kept, give the same details again.
  DettagliPreventivo riletti;
  // Equality covers the parsed members as well as the texts, so a value that cannot be rebuilt
  // from testi would fail the comparison below.
  EXPECT_FALSE(impostaTutti(riletti, d.testi));
  EXPECT_EQ(riletti, d);

  const DettagliPreventivo prima = d;
  struct Sbagliato {
    const char* nome;
    const char* testo;
    const char* errore;
  };
  // The limits are tried from outside: a discount of exactly 100 is refused, as is a rate of 0,
  // and "60.00" fails because a dot must be followed by three digits.
  for (const Sbagliato& s : std::initializer_list<Sbagliato>{
           {"piva", "01234567890",
            "Partita IVA non valida: la cifra di controllo dovrebbe essere \"7\""},
           {"data", "32/12/2026",
            "Data non valida: \u00ab32/12/2026\u00bb: dicembre 2026 ha 31 giorni"},
           {"validita", "un mese",
            "Validit\u00e0 non valida: \u00abun mese\u00bb: scrivi fino a quando vale (19/12/2026) "
            "o per quanti giorni dalla data del preventivo (30)"},
           {"iva", "0",
            "Aliquota IVA non valida: \u00ab0\u00bb: scrivi la percentuale, per esempio 22"},
           {"iva", "s\u00ec",
            "Aliquota IVA non valida: \u00abs\u00ec\u00bb: scrivi la percentuale, per esempio 22"},
           {"listino", "60.00",
            "Prezzo di listino non valido: scrivi per esempio 48.500 o 48.500,50"},
           {"sconto", "100",
            "Sconto non valido: \u00ab100\u00bb: scrivi la percentuale da 0 a meno di 100, per "
            "esempio 15 o 12,5"},
           {"sconto", "-5",
            "Sconto non valido: \u00ab-5\u00bb: scrivi la percentuale da 0 a meno di 100, per "
            "esempio 15 o 12,5"},
           {"firmato", "forse", "Firmato: \u00abforse\u00bb: scrivi s\u00ec o no"},
           {"fornitore", "Rossi",
            "Campo sconosciuto: \"fornitore\"; i campi sono piva, data, validita, iva, listino, "
            "sconto, consegna, pagamento, firmato"},
       }) {
    EXPECT_EQ(imposta(d, s.nome, s.testo).value_or(""), s.errore) << s.nome << " " << s.testo;
    // Compared after every row, so the failure trace names the text that altered the details.
    EXPECT_EQ(d, prima) << s.nome << " " << s.testo;
  }
  // An empty text clears a field; "no" takes VAT off.
  EXPECT_FALSE(imposta(d, "data", ""));
  EXPECT_FALSE(d.data);
  EXPECT_FALSE(imposta(d, "iva", "No"));
  EXPECT_FALSE(d.conIva);
  EXPECT_FALSE(imposta(d, "piva", ""));
  EXPECT_EQ(d.piva, "");
  // The window's check box needs a rate.
  EXPECT_EQ(
      impostaIva(d, true, "").value_or(""),
      "Aliquota IVA mancante: scrivi con quale aliquota \u00e8 compresa l'IVA, per esempio 22");
  // The flag was already off after "No", and the refused call must not have turned it on.
  EXPECT_FALSE(d.conIva);
  // The rate is kept with the box checked only, and the texts say so.
  ASSERT_FALSE(impostaIva(d, true, "10"));
  // The rate is still passed with the box unchecked, and must be dropped rather than remembered.
  ASSERT_FALSE(impostaIva(d, false, "10"));
  EXPECT_EQ(d.aliquota, std::nullopt);
  DettagliPreventivo senzaIva;
  EXPECT_FALSE(impostaTutti(senzaIva, d.testi));
  EXPECT_EQ(senzaIva, d);
}

TEST(Dettagli, TheNetAmountOfAQuoteTypedWithVat) {
  DettagliPreventivo d;
  // Without VAT in the details the amount passes through unchanged.
  EXPECT_EQ(netto(61000, d), 61000);
  ASSERT_FALSE(imposta(d, "iva", "22"));
  // VAT is divided out, not subtracted: 61.000 / 1,22 = 50.000, whereas taking 22 % off 61.000
  // would give 47.580.
  EXPECT_EQ(netto(61000, d), 50000);
  ASSERT_FALSE(imposta(d, "iva", "10"));
  // The second rate replaces the first: 55.000 / 1,10 = 50.000, with a tolerance for
  // floating-point rounding.
  EXPECT_NEAR(netto(55000, d), 50000, 1e-9);
}

}  // namespace
}  // namespace sp::pratica
