// The printouts' PDFs read back as text with pdftotext: the pratica of three
// machines with every field, its warnings, and on every page its name,
// "Pagina X di Y" and the program; the price sheet with the same header and
// footer.
#include <unistd.h>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../finestra/pratica_prova.h"
#include "finestra/scheda.h"
#include "finestra/stampa_pratica.h"
#include "pdf/pdf_qt.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

// The pages of a PDF as pdftotext reads them, each with its runs of blanks
// and line ends made one space (a wrapped line reads on).
QStringList pagineLette(const std::string& pdf) {
  const fs::path base = fs::temp_directory_path() / ("pagine_qt_" + std::to_string(::getpid()));
  std::ofstream(base.string() + ".pdf", std::ios::binary) << pdf;
  const std::string comando =
      "pdftotext -enc UTF-8 '" + base.string() + ".pdf' '" + base.string() + ".txt'";
  if (std::system(comando.c_str()) != 0) return {};
  std::stringstream testo;
  testo << std::ifstream(base.string() + ".txt").rdbuf();
  fs::remove(base.string() + ".pdf");
  fs::remove(base.string() + ".txt");
  QStringList pagine = QString::fromStdString(testo.str()).split(QLatin1Char('\f'));
  if (!pagine.isEmpty() && pagine.back().trimmed().isEmpty()) pagine.removeLast();
  for (QString& p : pagine)
    // The compatibility forms undo the font's ligatures ("ﬁ") and no-break spaces.
    p = p.normalized(QString::NormalizationForm_KC).simplified();
  return pagine;
}

QString q(const std::string& t) {
  return QString::fromStdString(t);
}

// Every page has the header, the program and its own "Pagina X di Y".
void ogniPagina(const QStringList& pagine, const QString& intestazione) {
  for (int i = 0; i < pagine.size(); ++i) {
    const QString numero = QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(pagine.size());
    QVERIFY2(pagine[i].contains(numero), qPrintable(numero + QStringLiteral(": ") + pagine[i]));
    QVERIFY2(pagine[i].contains(intestazione), qPrintable(pagine[i]));
    QVERIFY2(pagine[i].contains(QStringLiteral("stimaprezzi " STIMAPREZZI_VERSIONE)),
             qPrintable(pagine[i]));
  }
}

}  // namespace

class PagineQtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
      QSKIP("pdftotext (poppler-utils) is not installed");
  }

  void aPraticaPrintsEveryFieldAndWarningOnNumberedPages() {
    const prova::PraticaDiProva d;
    const std::string pdf =
        pdfPagine(praticaHtml(d.p, d.macchine), paginePratica(titoloPratica(d.p)));
    const QStringList pagine = pagineLette(pdf);
    // The first page, a section per machine, the last page.
    QVERIFY2(pagine.size() >= 5, qPrintable(QString::number(pagine.size())));
    ogniPagina(pagine, QStringLiteral("Pratica Azienda agricola <Rossi> & figli"));
    const QString tutto = pagine.join(QLatin1Char(' '));
    const auto c = [&](const QString& atteso) {
      QVERIFY2(tutto.contains(atteso), qPrintable(atteso));
    };

    // The first page: the applicant, the machines and the totals.
    for (const char* atteso :
         {"Codice fiscale RSSMRA80A01H501U", "Tecnico Dott. agr. Luca Bianchi", "Luogo Bologna",
          "Data 19/12/2026", "€ 67.619,68", "€ 67.200", "− € 419,68 (−0,6 %)"})
      QVERIFY2(pagine[0].contains(QString::fromUtf8(atteso)), atteso);
    // The last: notes, place and date, the two who sign.
    for (const char* atteso :
         {"Acquisto con il bando 2026 sottomisura 4.1", "Luogo e data: Bologna, 19/12/2026",
          "Il richiedente", "Il tecnico", "________"})
      QVERIFY2(pagine.back().contains(QString::fromUtf8(atteso)), atteso);

    for (const MacchinaPratica& m : d.macchine) {
      c(q(macchinaDi(m)));
      if (!m.dossier.descrizione.empty()) c(q(m.dossier.descrizione));
      for (const archivio::OpzioneStimata& o : m.opzioni)
        c(q(o.didascalia));
      for (const archivio::ValoreStimato& v : m.valori) {
        c(q(v.didascalia) + QLatin1Char(' ') + q(v.testo));
        c(q(v.ammessi));
      }
      const auto& preventivi = m.preventivi;
      for (std::size_t k = 0; k < preventivi.size(); ++k) {
        if (!preventivi[k].fornitore.empty()) c(q(preventivi[k].fornitore));
        const pratica::DettagliPreventivo& det = m.dossier.dettagli[k];
        if (!det.piva.empty()) c(q(det.piva));
        if (det.data) c(q(pratica::scriviData(*det.data)));
        for (const auto campo :
             {pratica::CampoPreventivo::consegna, pratica::CampoPreventivo::pagamento})
          if (!det.testo(campo).empty()) c(q(det.testo(campo)));
      }
      for (const std::string& a : raffrontoDi(d.p, m).avvisi)
        c(q(a));
    }
    // The quadro's amounts: lists, discount, the net of a quote with VAT,
    // validity in days and to a date, the differences, the choice's reason.
    for (const char* atteso :
         {"€ 58.465", "€ 46.772", "€ 56.000", "19,6 %", "€ 47.000", "da 57.340 IVA 22 % compresa",
          "60 giorni (fino al 30/01/2027)", "fino al 31/12/2026", "+ € 228 (+0,5 %)",
          "− € 772 (−1,7 %)", "Firmato digitalmente sì no sì",
          "Motivo della scelta Assistenza a 5 km dall'azienda", "Preventivo 3 scelto",
          "Quadro di raffronto dei preventivi", "non presentato"})
      c(QString::fromUtf8(atteso));
    // Each machine's section starts a page of its own.
    for (int m = 1; m <= 3; ++m)
      QVERIFY(std::any_of(pagine.begin() + 1, pagine.end(), [&](const QString& p) {
        return p.contains(QStringLiteral("Pagina ")) &&
               p.indexOf(QStringLiteral("Macchina %1 di 3:").arg(m)) >= 0 &&
               p.indexOf(QStringLiteral("Macchina %1 di 3:").arg(m)) <
                   p.indexOf(QStringLiteral("Descrizione"));
      }));
  }

  // The price sheet gains the same header and footer, on its one page.
  void theSheetHasTheHeaderAndFooterToo() {
    Stima s;
    s.quando = "2026-12-19 10:31:05";
    s.percorso = {"Macchine raccolta olive", "Raccoglitrici semoventi da terra", ""};
    s.valori = {{"Potenza CV", "30", 30, "Valori ammessi: da 19 a 48"}};
    s.listino = 22494.6;
    s.riferimento = 17995.68;
    for (std::size_t k = 0; k < s.preventivi.size(); ++k)
      s.preventivi[k] = {"Fornitore " + std::to_string(k + 1), std::to_string(18 + k) + ".000"};
    const QStringList pagine = pagineLette(pdfScheda(schedaHtml(s, STIMAPREZZI_VERSIONE)));
    QCOMPARE(pagine.size(), 1);
    ogniPagina(pagine, QStringLiteral("Scheda del prezzo di riferimento"));
    QVERIFY(pagine[0].contains(QStringLiteral("Raccoglitrici semoventi da terra")));
    QVERIFY(pagine[0].contains(QStringLiteral("Fornitore 3")));
    // The header names the machine when asked to.
    const QStringList conMacchina = pagineLette(
        pdfPagine(schedaHtml(s, STIMAPREZZI_VERSIONE), pagineScheda("Scheda: " + macchinaDi(s))));
    ogniPagina(conMacchina, QStringLiteral("Scheda: Macchine raccolta olive"));
  }
};

}  // namespace sp

QTEST_MAIN(sp::PagineQtTest)
#include "pagine_qt_test.moc"
