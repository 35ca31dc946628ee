/*
 * Keeps the award catalogue that the program works on: a table built from the supplied awards and
 * then overlaid with the user's own awards from a text file. An import replaces the supplied table
 * from DIPLOME.DBF; DiplomeEinlesen then refills the working table, and Eingelesen triggers that
 * build on first need. Changes go into the working table, and the rows marked 'E' are written back
 * to the own awards file, because that file is what carries them over the next rebuild. The flag
 * diplomeeingelesen ties these steps together: nothing is saved before a build. The list and
 * search controllers at the end work on the same table and call back into TDipDiplomFkt to import,
 * delete and save.
 */
#include "awards/manage/dip_katalog_fkt.h"

#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_dialog.h"
#include "awards/manage/dip_listen.h"
#include "awards/manage/dip_listen_rolle.h"
#include "awards/tables/dip_texte_fkt.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/file_object.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/record_text.h"
#include "storage/table_family.h"
#include "tables/qso/qso_matcher.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

TDipDiplomFkt* oDipDiplomFkt = nullptr;

TDipDiplomFkt& DipDiplomFkt() { return Gestartet(oDipDiplomFkt, "TDipDiplomFkt"); }

String DipEigeneDatei() { return EinstellungenDir(u"DirDiplom") + u"KVDIPEIG.DAT"; }

namespace {

namespace fs = std::filesystem;
using kv::detail::Setze;
using kv::detail::Txt;

// Upper limit in bytes for the copy of the start of DIPLOME.DBF that goes to DIPLOMHEADER.DAT; a
// shorter file is copied whole.
constexpr Integer kKopfKopie = 802;

fs::path Pfad(const String& s) { return fs::path(StringToUtf8(s)); }
String Ordner() { return EinstellungenDir(u"DirDiplom"); }

String Gross(const String& s) { return Strings().AnsiUpperCase(s); }

// Writes the bytes as the file's new content through a temporary file beside it and a rename, so
// that a failed write leaves the old file whole.
bool SchreibeErsetzt(const String& datei, const std::string& inhalt) {
    const fs::path ziel = Pfad(datei);
    fs::path tmp = ziel;
    // The suffix is added to the full name, so the temporary file lies in the target's own
    // directory and the rename does not have to cross file systems.
    tmp += ".tmp";
    {
        // The surrounding block ends the stream's life before the rename; on Windows a file that
        // is still open could not be renamed.
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        if (!o) return false;
        o.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        // Pushes the buffered bytes out now, so that a full disk shows in the stream state tested
        // next. Left to the destructor, the error would go unnoticed and a short file would
        // replace the old one.
        o.flush();
        if (!o) {
            // Closed before the removal, since Windows does not delete a file that this stream
            // still holds open.
            o.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, ziel, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

// "yyyy-mm-dd", or blanks with the two hyphens for no date.
AnsiString DatumFeld(Integer d) {
    // Day numbers below 1 stand for "no date". The blank form has ten characters, as a real date
    // has, so the column keeps its width.
    if (d < 1) return "    -  -  ";
    return StringToAnsi(Dates().DateToDateString(d, u"yyyy-mm-dd"));
}

Integer LeseDatum(const String& s, const char16_t* bild) {
    // The blank form from DatumFeld trims to "-  -" and not to an empty string, so it does reach
    // the date parser; a result below 1 is then turned into 0, the value for "no date".
    const String t = Trim(s);
    if (t.empty()) return 0;
    const Integer d = Dates().DateStringToDate(t, bild);
    return d < 1 ? 0 : d;
}

// A column of the database record: raw or with its blanks trimmed.
String Spalte(const char* satz, Integer pos, Integer laenge, bool roh) {
    // The columns of a record have a fixed width and no terminator, so the length must be given. A
    // zero byte inside the column ends the text early; without one, find returns npos and substr
    // keeps the whole column.
    const AnsiString a(satz + pos, static_cast<std::size_t>(laenge));
    const String s = AnsiToString(a.substr(0, a.find('\0')));
    return roh ? s : Trim(s);
}

// "YYYYMMDD"; anything that is no such date gives 0.
Integer DBFDatum(const String& s) {
    const String t = Trim(s);
    if (t.size() != 8) return 0;
    // Each character is checked because a number parser may also take a sign or blanks, which
    // would let a damaged column pass as a date.
    for (Char c : t)
        if (c < u'0' || c > u'9') return 0;
    // "19980704" splits into year 1998, month 7 and day 4; "19980231" passes the digit test and is
    // left to ValidDate to refuse.
    const Integer y = StrToIntDef(t.substr(0, 4), 0), m = StrToIntDef(t.substr(4, 2), 0), d = StrToIntDef(t.substr(6, 2), 0);
    if (!Dates().ValidDate(d, m, y)) return 0;
    const Integer r = Dates().DMYtoDate(d, m, y);
    return r < 1 ? 0 : r;
}

// A ';' ends a field in the own awards file, so one inside a value is written as ','. The change
// is lasting: "A;B" is read back as "A,B".
template <int N>
AnsiString Feld(const qkstring<N>& q) {
    AnsiString s(q.view());
    for (char& c : s)
        if (c == ';') c = ',';
    return s;
}

// Puts the number together byte by byte with the lowest byte first, so the result depends neither
// on the machine's byte order nor on the alignment of p. The bytes 10 27 00 00 (hex) give 16 + 39
// * 256 = 10000.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The list's current award into d; false when the list has none.
bool AktuellesDiplom(TDatenBrowCtrl* browCtrl, TdbDipDiplom& d) {
    // A list without a current row has no usable reference, so this is tested before the reference
    // is fetched; a row that can no longer be loaded also gives false.
    if (!browCtrl || !browCtrl->brow || !browCtrl->brow->iAktueller()) return false;
    return d.reloadRef(browCtrl->brow->GetCurrentDatRef());
}

// The award a table object stands on, as the filter functions read it.
class TKatalogSatz final : public IDipKatalogSatz {
public:
    // Keeps a reference and no copy: the table object must outlive this one, and FindeDipNr moves
    // that very object to another award.
    explicit TKatalogSatz(TdbDipDiplom& d) : d_(d) {}
    bool FindeDipNr(Integer nr) override { return d_.FindeDipNr(nr); }
    Integer DipNr() const override { return d_.DipNr(); }
    String Name() const override { return d_.Name(); }
    String DAusgeber() const override { return d_.DAusgeber(); }
    String DPrefix() const override { return d_.DPrefix(); }
    String KurzText() const override { return d_.KurzText(); }
    String DipText() const override { return d_.DipText(); }
    String EigText() const override { return d_.EigText(); }

private:
    TdbDipDiplom& d_;
};

}  // namespace

// ---------------------------------------------------------------- the own awards file's lines

AnsiString DipEigeneZeile(const TDiplom& d) {
    // The order of the fields is the file format. DipAusEigenerZeile reads by position, so a field
    // added, dropped or moved here must be changed there in the same way, and existing files would
    // be misread. There are 24 fields each closed by ';', then Kurztext as the rest of the line.
    AnsiString z;
    auto f = [&z](const AnsiString& s) { z += s + ";"; };
    f(Feld(d.Name));
    f(Feld(d.DAusgeber));
    f(Feld(d.DAusschreibung));
    f(DatumFeld(d.Eindatum));
    f(DatumFeld(d.Editdatum));
    f(DatumFeld(d.Aktdatum));
    f(Feld(d.MVorname));
    f(Feld(d.MNachname));
    f(Feld(d.MLandKZ));
    f(Feld(d.MPLZ));
    f(Feld(d.MOrt));
    f(Feld(d.MStrasse));
    f(Feld(d.MHausnr));
    f(Feld(d.MCall));
    f(Feld(d.MAnrede));
    f(Feld(d.DPrefix));
    f(Feld(d.DipText));
    f(std::to_string(d.DipNr));
    // A ";" as the worked character would shift every later field as well.
    f(AnsiString(1, d.Worked == ';' ? ',' : d.Worked));
    f(Feld(d.Punkte));
    f(Feld(d.Punktziel));
    f(Feld(d.EigText));
    f(Feld(d.QRT));
    // A fixed marker, written whatever the record's own mark is; the reader skips it and sets the
    // mark itself.
    f("E");
    // Kurztext stands last without a closing ';' and is taken by the reader as everything that
    // remains. That is why its semicolons can stay as they are, unlike those of the fields passed
    // through Feld.
    return z + AnsiString(d.Kurztext.view());
}

TDiplom DipAusEigenerZeile(const AnsiString& zeile) {
    TDiplom d{};
    std::size_t pos = 0;
    // Becomes true once no further ';' is found; from then on each call gives an empty string and
    // pos stays put. The unread tail thus ends up in Kurztext: for "A;B;C", Name is "A", DAusgeber
    // is "B", DAusschreibung stays empty and Kurztext is "C".
    bool rest = false;
    auto naechstes = [&]() -> String {
        if (rest) return String();
        const std::size_t p = zeile.find(';', pos);
        if (p == AnsiString::npos) {
            rest = true;
            return String();
        }
        const AnsiString f = zeile.substr(pos, p - pos);
        pos = p + 1;
        return AnsiToString(f);
    };
    Setze(d.Name, naechstes());
    Setze(d.DAusgeber, naechstes());
    Setze(d.DAusschreibung, naechstes());
    d.Eindatum = LeseDatum(naechstes(), u"yyyy-mm-dd");
    d.Editdatum = LeseDatum(naechstes(), u"yyyy-mm-dd");
    d.Aktdatum = LeseDatum(naechstes(), u"yyyy-mm-dd");
    Setze(d.MVorname, naechstes());
    Setze(d.MNachname, naechstes());
    Setze(d.MLandKZ, naechstes());
    Setze(d.MPLZ, naechstes());
    Setze(d.MOrt, naechstes());
    Setze(d.MStrasse, naechstes());
    Setze(d.MHausnr, naechstes());
    Setze(d.MCall, naechstes());
    Setze(d.MAnrede, naechstes());
    Setze(d.DPrefix, naechstes());
    Setze(d.DipText, naechstes());
    // A number that cannot be read becomes 0; the line is still accepted.
    d.DipNr = StrToIntDef(Trim(naechstes()), 0);
    const AnsiString w = StringToAnsi(naechstes());
    d.Worked = w.empty() ? '\0' : w[0];
    Setze(d.Punkte, naechstes());
    Setze(d.Punktziel, naechstes());
    Setze(d.EigText, naechstes());
    Setze(d.QRT, naechstes());
    naechstes();  // the marker
    // When the last ';' ends the line, pos equals the line's length and substr gives an empty
    // text.
    Setze(d.Kurztext, AnsiToString(zeile.substr(std::min(pos, zeile.size()))));
    // Whatever comes from this file counts as own, whatever its marker field says; without the
    // mark DiplomeSpeichern would leave the award out at the next write.
    d.Eigene = 'E';
    return d;
}

// Reads bytes 1 to 317, so s must point to a complete record. Byte 0 is the deletion flag, which
// the caller tests. Each column starts where the one before it ends, for example 1 + 30 = 31 for
// DAusgeber, so a changed width moves all the later positions. Eigene stays zero, which keeps a
// supplied award apart from an own one.
TDiplom DipAusDBFSatz(const char* s) {
    TDiplom d{};
    Setze(d.Name, Spalte(s, 1, 30, false));
    Setze(d.DAusgeber, Spalte(s, 31, 10, false));
    Setze(d.DAusschreibung, Spalte(s, 41, 20, false));
    d.Eindatum = DBFDatum(Spalte(s, 61, 8, true));
    d.Editdatum = DBFDatum(Spalte(s, 69, 8, true));
    d.Aktdatum = DBFDatum(Spalte(s, 77, 8, true));
    Setze(d.MVorname, Spalte(s, 85, 15, false));
    Setze(d.MNachname, Spalte(s, 100, 20, false));
    Setze(d.MLandKZ, Spalte(s, 120, 4, false));
    Setze(d.MPLZ, Spalte(s, 124, 8, false));
    Setze(d.MOrt, Spalte(s, 132, 30, false));
    Setze(d.MStrasse, Spalte(s, 162, 25, false));
    Setze(d.MHausnr, Spalte(s, 187, 8, false));
    Setze(d.MCall, Spalte(s, 195, 6, false));
    Setze(d.MAnrede, Spalte(s, 201, 5, false));
    Setze(d.Kurztext, Spalte(s, 206, 65, false));
    Setze(d.DPrefix, Spalte(s, 271, 4, false));
    Setze(d.DipText, Spalte(s, 275, 10, true));
    d.DipNr = StrToIntDef(Spalte(s, 285, 5, false), 0);
    d.Worked = s[290];
    Setze(d.Punkte, Spalte(s, 291, 4, true));
    Setze(d.Punktziel, Spalte(s, 295, 4, true));
    Setze(d.EigText, Spalte(s, 299, 10, true));
    Setze(d.QRT, Spalte(s, 309, 9, false));
    return d;
}

// ---------------------------------------------------------------- TDipDiplomFkt

bool TDipDiplomFkt::Aendern(Integer aref, TComponent* aowner) {
    NurUIThread("TDipDiplomFkt.Aendern");
    // Must come before reloadRef: a first build empties and refills the very table in which aref
    // is looked up.
    Eingelesen();
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    if (!d.reloadRef(aref)) return false;
    TDiplomDiplomEingCtrl c;
    c.Init(aowner, &d, false);
    return c.Execute();
}

bool TDipDiplomFkt::Aendern(TComponent* aowner, TDatenBrowCtrl* BrowCtrl, TDatenBrowCtrl* FilterBrowCtrl) {
    NurUIThread("TDipDiplomFkt.Aendern");
    // Noted before the dialog runs, so that the reload below does not depend on where the list
    // stands afterwards.
    const Integer ref = BrowCtrl && BrowCtrl->brow ? BrowCtrl->brow->GetCurrentDatRef() : 0;
    const bool ok = TDatenFkt::Aendern(aowner, BrowCtrl, -1);
    if (ok && FilterBrowCtrl) {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        // Loads the row again after the change, so the filter gets the stored values; if the row
        // is gone, the filter keeps its entry and the filter list is merely redrawn.
        if (d.reloadRef(ref)) {
            TKatalogSatz k(d);
            DipFilterFkt().LeseDiplomInFilter(k);
        }
        if (FilterBrowCtrl->brow) FilterBrowCtrl->brow->UpdateBrowserScreen();
    }
    return ok;
}

bool TDipDiplomFkt::Neu(Integer& aref, TComponent* aowner) {
    NurUIThread("TDipDiplomFkt.Neu");
    Eingelesen();
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    TDiplomDiplomEingCtrl c;
    c.Init(aowner, &d, true);
    if (!c.Execute()) return false;
    // Set after a successful Execute only; on cancel the caller's aref keeps its old value. The
    // dialog works on d, so d supplies the reference of the new award.
    aref = d.getWorkRefNr();
    return true;
}

bool TDipDiplomFkt::Loeschen(const TStrings& aTS) {
    NurUIThread("TDipDiplomFkt.Loeschen");
    Eingelesen();
    // Ends before a question is asked about an empty selection.
    if (aTS.Count() == 0) return false;
    const String titel = Uebersetze(u"Löschen"), kopf = Uebersetze(u"Sicherheitsabfrage");
    if (aTS.Count() > 1) {
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"alle selektierten Einträge löschen?"), true)) return false;
    } else {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        d.Clear();
        d.reloadRef(StrToIntDef(aTS[0], 0));
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"Diplom löschen?") + u" (" + d.Name() + u")", true)) return false;
    }
    bool bearbeitet = false;
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    for (Integer i = 0; i < aTS.Count(); ++i) {
        // Set before the row is looked up: the result tells that the confirmed run took place,
        // even if the rows turned out to be gone already.
        bearbeitet = true;
        // A row that is gone leaves nothing to delete.
        if (!d.reloadRef(StrToIntDef(aTS[i], 0))) continue;
        // With true, each deleted own award rewrites the own awards file at once, so a selection
        // with three of them causes three writes, while supplied awards cause none.
        LoescheDiplom(true, d);
    }
    return bearbeitet;
}

void TDipDiplomFkt::LoescheDiplom(bool MitDiplomeSpeichern, TdbDipDiplom& dbDiplom) {
    // Number, text numbers and mark are all read from dbDiplom before its row is deleted, since
    // the steps here still need them.
    const Integer nr = dbDiplom.DipNr();
    {
        // The supplied row goes too, because DiplomeEinlesen copies that table into the working
        // catalogue; left there, the award would return with the next build. A new import of a
        // DIPLOME.DBF that contains the award still brings it back.
        TdbDipDiplom geliefert(eDipDiplomBrantek, eTreiberSQLite);
        if (geliefert.FindeDipNr(nr)) geliefert.Loesche();
    }
    DipTexteFkt().LoescheEinenDiplomtext(dbDiplom.DipText());
    DipTexteFkt().LoescheEinenDiplomtext(dbDiplom.EigText());
    const Char eigene = dbDiplom.Eigene();
    dbDiplom.Loesche();
    // Only awards marked 'E' are in the own awards file, so deleting another one leaves its
    // content as it is. The caller passes false when it saves by itself afterwards.
    if (MitDiplomeSpeichern && eigene == u'E') DiplomeSpeichern();
}

void TDipDiplomFkt::Suche(IDatenBrowCtrl* BrowCtrl) {
    NurUIThread("TDipDiplomFkt.Suche");
    Eingelesen();
    // The list can veto the search; NachSuche is then not called either.
    if (BrowCtrl && !BrowCtrl->VorSuche()) return;
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    // The search works on d itself, and UebernehmeTreffer moves d to the chosen hit. That is how
    // the reference handed to NachSuche below comes about.
    TDatenSucheDiplomCtrl s(Application, &d);
    const bool gefunden = s.Execute();
    if (BrowCtrl) BrowCtrl->NachSuche(gefunden, d.getWorkRefNr());
}

// Lets the user pick an award from the list and returns its number. A cancelled list, a row that
// cannot be loaded and an exception all give 0, so callers must treat 0 as "nothing chosen".
Integer TDipDiplomFkt::HoleDiplomNr() {
    NurUIThread("TDipDiplomFkt.HoleDiplomNr");
    Eingelesen();
    Integer nr = 0;
    try {
        TDipDiplomListeCtrl l(Application, true);
        if (l.Execute()) {
            TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
            if (d.reloadRef(l.UebernahmeRefNr)) nr = d.DipNr();
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipDiplomFkt.HoleDiplomNr");
    }
    return nr;
}

void TDipDiplomFkt::DiplomlistebtnAusschreibungClick(TDatenBrowCtrl* browCtrl) {
    NurUIThread("TDipDiplomFkt.DiplomlistebtnAusschreibungClick");
    Eingelesen();
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    if (!AktuellesDiplom(browCtrl, d)) return;
    const String alt = d.DipText();
    // Starts with the old number, so a dialog that leaves it alone counts as no change.
    String neu = alt;
    DipTexteFkt().ZeigeMemoDiplom(alt, neu);
    // A supplied award with another text number becomes own. Without the mark it would not be
    // written to the own awards file, and the next build would restore the supplied state.
    if (neu != alt) d.setEigene(u'E');
    d.setDipText(neu);
    // Must precede DiplomeSpeichern, which reads the rows from the table through an object of its
    // own and would otherwise write the old number.
    d.Change(eDBChangeStd);
    if (d.Eigene() == u'E') DiplomeSpeichern();
    if (browCtrl->brow) browCtrl->brow->UpdateBrowserScreen();
}

// Same course as DiplomlistebtnAusschreibungClick, but for the note's number in EigText; the rules
// about the 'E' mark and about storing before saving must stay alike in both.
void TDipDiplomFkt::DiplomlistebtnNotizClick(TDatenBrowCtrl* browCtrl) {
    NurUIThread("TDipDiplomFkt.DiplomlistebtnNotizClick");
    Eingelesen();
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    if (!AktuellesDiplom(browCtrl, d)) return;
    const String alt = d.EigText();
    String neu = alt;
    DipTexteFkt().ZeigeMemoDiplom(alt, neu);
    if (neu != alt) d.setEigene(u'E');
    d.setEigText(neu);
    d.Change(eDBChangeStd);
    if (d.Eigene() == u'E') DiplomeSpeichern();
    if (browCtrl->brow) browCtrl->brow->UpdateBrowserScreen();
}

// Replaces the supplied awards by the content of DIPLOME.DBF and then writes the text file that
// goes with them. It does not touch the working catalogue, which DiplomeEinlesen rebuilds
// afterwards. The result is false for a missing or refused file and for a failed write.
bool TDipDiplomFkt::EinlesenDiplomPrim() {
    NurUIThread("TDipDiplomFkt.EinlesenDiplomPrim");
    const String dbf = Ordner() + u"DIPLOME.DBF";
    std::ifstream f(Pfad(dbf), std::ios::binary);
    // A missing file ends the import without a message, unlike one of the wrong format.
    if (!f) return false;
    std::error_code ec;
    const auto groesse = fs::file_size(Pfad(dbf), ec);
    unsigned char kopf[12] = {};
    // A file with fewer than twelve bytes lacks the header fields read below and is refused like a
    // foreign format.
    if (ec || !f.read(reinterpret_cast<char*>(kopf), sizeof kopf)) {
        Messages().qkFehler(Uebersetze(u"Die Datei DIPLOME.DBF hat nicht das erwartete Format.") + u" " + dbf);
        return false;
    }
    // The record count of the header serves the progress display only; the loop below reads until
    // the file ends, so a wrong count does not cut off records.
    const std::uint32_t anzahl = U32(kopf + 4);
    const std::uint16_t kopflaenge = U16(kopf + 8), satzlaenge = U16(kopf + 10);
    // Outside input: a file of another record layout or with a header beyond its end is refused
    // before the catalogue and its texts are touched.
    if (satzlaenge != kDBFSatz || kopflaenge < sizeof kopf || kopflaenge > groesse) {
        Messages().qkFehler(Uebersetze(u"Die Datei DIPLOME.DBF hat nicht das erwartete Format.") + u" " + dbf);
        return false;
    }
    {
        std::string h(static_cast<std::size_t>(std::min<std::uintmax_t>(groesse, kKopfKopie)), '\0');
        f.seekg(0);
        f.read(h.data(), static_cast<std::streamsize>(h.size()));
        // The header copy is a side product: if it cannot be written, this is logged and the
        // import goes on.
        if (!SchreibeErsetzt(Ordner() + u"DIPLOMHEADER.DAT", h)) SchreibeProtokoll(u"DIPLOMHEADER.DAT nicht geschrieben");
    }
    const String txtDatei = Ordner() + u"DIPLOMETXT.DAT";
    // DIPLOMETXT.DAT takes precedence. The memo file DIPLOME.DBT is opened only when that file is
    // absent, and memo then tells the loop to collect the texts record by record.
    const bool mitTxt = fs::is_regular_file(Pfad(txtDatei), ec);
    std::unique_ptr<TFileSS> memo;
    if (!mitTxt && fs::is_regular_file(Pfad(Ordner() + u"DIPLOME.DBT"), ec)) {
        memo = std::make_unique<TFileSS>(Ordner() + u"DIPLOME.DBT", eFileFile, false, true, 1);
        if (!memo->open()) memo.reset();
    }
    TStringList texte;
    bool abbruch = false, eingelesen = false;
    Integer gezaehlt = 0;
    // The header's count is unsigned with 32 bits and may exceed what the signed Integer of the
    // progress call can hold, so it is capped at 0x7fffffff.
    if (OnFortschritt) OnFortschritt(eDatenListeFormFInit, 0, static_cast<Integer>(std::min<std::uint32_t>(anzahl, 0x7fffffff)), abbruch);
    Application->ProcessMessages();
    bool ok = true;
    {
        TdbDipDiplom geliefert(eDipDiplomBrantek, eTreiberSQLite);
        // Emptying ends the table's own bracket, so the bracket of the new rows starts after it.
        geliefert.LeereTabelle(false);
        TCacheKlammer cache(geliefert, true, true);
        try {
            // Drops an end or error state left by the header copy; with it set, the reads below
            // would fail at once.
            f.clear();
            // The header states its own length, and the first record follows directly after it.
            f.seekg(kopflaenge);
            char satz[kDBFSatz];
            // A read that gets fewer bytes than a full record fails, so a trailing end mark or a
            // cut-off last record ends the loop without being stored.
            while (!abbruch && f.read(satz, kDBFSatz)) {
                ++gezaehlt;
                // In dBASE files a blank in the first byte marks a live record and '*' a deleted
                // one. Deleted records are skipped but still counted for the progress.
                if (satz[0] == ' ') {
                    geliefert.Clear();
                    geliefert.SetRec(DipAusDBFSatz(satz));
                    if (!geliefert.Add(eDBAddStd)) {
                        ok = false;
                        break;
                    }
                    if (memo) {
                        DipTexteFkt().LeseTextein(*memo, geliefert.DipText(), texte);
                        DipTexteFkt().LeseTextein(*memo, geliefert.EigText(), texte);
                    }
                    eingelesen = true;
                }
                if (OnFortschritt)
                    OnFortschritt(eDatenListeFormFProgress, gezaehlt, static_cast<Integer>(std::min<std::uint32_t>(anzahl, 0x7fffffff)),
                                  abbruch);
            }
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TDipDiplomFkt.EinlesenDiplomPrim");
            ok = false;
        }
        // A failed write keeps the catalogue as it was before the import.
        if (!cache.Ende(ok)) ok = false;
    }
    if (memo) memo->close(false);
    // The texts are replaced only after the rows have been accepted, so a failed import leaves the
    // previous text file in place.
    if (ok) {
        if (mitTxt) {
            try {
                texte.LoadFromFile(txtDatei, TEncoding::ANSI);
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TDipDiplomFkt.EinlesenDiplomPrim");
                texte.Clear();
            }
        }
        std::string inhalt;
        for (Integer i = 0; i < texte.Count(); ++i) {
            // A text with line breaks becomes its numbered line and continuation lines.
            const String z = texte[i];
            // "\r\n", a lone "\r" and a lone "\n" each become one "\r\n": "a\r\nb\nc" turns into
            // "a\r\nb\r\nc".
            String zeilen;
            for (std::size_t k = 0; k < z.size(); ++k) {
                if (z[k] == u'\r' || z[k] == u'\n') {
                    zeilen += u"\r\n";
                    // Steps over the "\n" of a pair, which would otherwise give a second, empty
                    // line.
                    if (z[k] == u'\r' && k + 1 < z.size() && z[k + 1] == u'\n') ++k;
                } else {
                    zeilen += z[k];
                }
            }
            inhalt += StringToAnsi(zeilen) + "\r\n";
        }
        if (!SchreibeErsetzt(DipTexteDateiImport(), inhalt)) {
            Messages().qkFehler(Uebersetze(u"Datei kann nicht geschrieben werden.") + u" " + DipTexteDateiImport());
            ok = false;
        }
    }
    // The closing progress call expects a cancel flag as well; it gets one of its own, because a
    // cancel has no effect any more.
    bool egal = false;
    if (OnFortschritt) OnFortschritt(eDatenListeFormFEnd, 0, 0, egal);
    // Reported only if at least one record was stored; a file without live records gives true but
    // no message.
    if (ok && eingelesen)
        Messages().qkHinweis(Uebersetze(u"Diplome"), Uebersetze(u"Import"), Uebersetze(u"Daten wurden eingelesen und aktualisiert."), false);
    return ok;
}

// Builds the working catalogue in two layers: first all supplied awards, then the own awards file
// on top, where an equal number replaces the supplied award. With MitKonvert the import of
// DIPLOME.DBF runs first, after a question; answering no leaves everything as it was.
void TDipDiplomFkt::DiplomeEinlesen(bool MitKonvert) {
    NurUIThread("TDipDiplomFkt.DiplomeEinlesen");
    if (MitKonvert) {
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Import"), String(),
                                      Uebersetze(u"Stellen Sie sicher, dass sich die aktuellen Dateien DIPLOME.DBF und DIPLOMETXT.DAT im "
                                                 u"Diplom-Verzeichnis von Korvane befinden. Daten neu einlesen?"),
                                      true))
            return;
        // The result is not evaluated: after a failed import the working catalogue is rebuilt from
        // whatever the supplied table holds.
        EinlesenDiplomPrim();
    }
    try {
        TdbDipDiplom eigen(eDipDiplomEig, eTreiberSQLite);
        {
            TdbDipDiplom geliefert(eDipDiplomBrantek, eTreiberSQLite);
            eigen.LeereTabelle(false);
            TCacheKlammer cache(eigen, true, true);
            for (bool ok = geliefert.Erste(1, eDBLimitAll, {}); ok; ok = geliefert.Naechste(false, true)) {
                eigen.Clear();
                eigen.SetRec(geliefert.GetRec());
                eigen.Add(eDBAddFastChecked);
            }
            const String datei = DipEigeneDatei();
            std::error_code ec;
            if (fs::is_regular_file(Pfad(datei), ec)) {
                std::ifstream in(Pfad(datei), std::ios::binary);
                std::string zeile;
                while (std::getline(in, zeile)) {
                    // The file is opened in binary mode, so getline leaves the '\r' of each line
                    // end; it would otherwise become part of Kurztext, the last field.
                    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
                    if (zeile.empty()) continue;
                    TDiplom d = DipAusEigenerZeile(zeile);
                    // With a supplied award 120 and an own line numbered 120, one row remains,
                    // holding the own content. A number not yet present, say 10001, is added. If
                    // two lines carry the same number, the later one wins.
                    if (eigen.FindeDipNr(d.DipNr)) {
                        // SetRec replaces the whole record, and a record read from a line has no
                        // row key. Taking over the key of the row just found makes Change hit that
                        // row.
                        d.autore = eigen.getAutore();
                        eigen.SetRec(d);
                        eigen.Change(eDBChangeFast);
                    } else {
                        eigen.Clear();
                        eigen.SetRec(d);
                        eigen.Add(eDBAddFast);
                    }
                }
            }
            cache.Ende(true);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipDiplomFkt.DiplomeEinlesen");
    }
    diplomeeingelesen = true;
}

void TDipDiplomFkt::Eingelesen() {
    if (!diplomeeingelesen) DiplomeEinlesen(false);
}

// Writes the own awards file anew from all rows marked 'E' instead of changing single lines. The
// content is gathered in memory first, so an exception while reading returns false before the file
// is touched. An award that has been deleted from the table disappears from the file simply by not
// being collected.
bool TDipDiplomFkt::DiplomeSpeichern() {
    // A catalogue not built in this run holds none of the own awards: writing it would empty the
    // file.
    if (!oDatDipDiplom || !diplomeeingelesen) return true;
    std::string inhalt;
    try {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        for (bool ok = d.Erste(1, eDBLimitAll, {}); ok; ok = d.Naechste(false, true))
            if (d.Eigene() == u'E') inhalt += DipEigeneZeile(d.GetRec()) + "\r\n";
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipDiplomFkt.DiplomeSpeichern");
        return false;
    }
    if (SchreibeErsetzt(DipEigeneDatei(), inhalt)) return true;
    Messages().qkFehler(Uebersetze(u"Datei kann nicht geschrieben werden.") + u" " + DipEigeneDatei());
    return false;
}

// ---------------------------------------------------------------- TDipDiplomListeCtrl

TDipDiplomListeCtrl::TDipDiplomListeCtrl(TComponent* AOwner_, bool MitUebernahme_) {
    // Makes sure the catalogue is built before the list opens its table object on it.
    DipDiplomFkt().Eingelesen();
    browdbfeld = new TdbDipDiplom(eDipDiplomEig, eTreiberSQLite);
    DatenFkt = &DipDiplomFkt();
    Init(AOwner_, MitUebernahme_, u"liDD", nullptr, false);
    HelpIndex = 700002001;
    Caption = Uebersetze(u"Diplom-Ausschreibungen");
    MitDruck = false;
    MitZusatzfunktion1 = true;
    Zusatzfunktion1caption = Uebersetze(u"Daten einlesen");
}

TDipDiplomListeCtrl::~TDipDiplomListeCtrl() = default;

void TDipDiplomListeCtrl::InitBrowCtrl() {
    if (!DatenListeForm) return;
    BrowCtrl = std::make_unique<TDipDiplomBrowCtrl>(DatenListeForm->Brow, MitUebernahme, browdbfeld, DatenListeForm, ebrLayoutLang);
}

bool TDipDiplomListeCtrl::ListeZusatzfunktion1() {
    // The progress callback is only lent to the shared function object, which outlives this list;
    // it is taken back below. Exceptions are caught in between so that this and the reset of
    // InZusatzFunktion are reached.
    DipDiplomFkt().OnFortschritt = OnFortschritt;
    InZusatzFunktion = true;
    try {
        DipDiplomFkt().DiplomeEinlesen(true);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipDiplomListeCtrl.ListeZusatzfunktion1");
    }
    InZusatzFunktion = false;
    DipDiplomFkt().OnFortschritt = nullptr;
    // The import has replaced the rows under the list, so it has to be drawn again.
    if (BrowCtrl && BrowCtrl->brow) BrowCtrl->brow->UpdateBrowserScreen();
    return false;
}

// ---------------------------------------------------------------- TDatenSucheDiplomCtrl

TDatenSucheDiplomCtrl::TDatenSucheDiplomCtrl(TComponent* aowner, TdbDipDiplom* db) : TDatenSucheCtrl(aowner), dbDipDiplom(db) {}

void TDatenSucheDiplomCtrl::InitDatenRec(TDatenSucheRec& r) {
    TDatenSucheCtrl::InitDatenRec(r);
    DiplomSuchfelderSetzen(r);
}

void TDatenSucheDiplomCtrl::gridkopf(String& sKopf, String& sCaption) {
    sCaption = Uebersetze(u"Suche in Diplom-Datenbank");
    // The column order must match the line built in PruefeDatensatz. LoescheEintrag and
    // UebernehmeTreffer take the number from field 1, counting from 0, behind the hit rate.
    sKopf = Uebersetze(u"Treffer") + u";" + Uebersetze(u"Nummer") + u";" + Uebersetze(u"Name") + u";" + Uebersetze(u"Kurztext");
}

// Reads both text files into memory once per search, so that the check of each award looks its
// texts up there and not in the files. A missing file leaves its list empty.
void TDatenSucheDiplomCtrl::LadeTexte() {
    texteEig_ = std::make_unique<TStringList>();
    texteImport_ = std::make_unique<TStringList>();
    for (auto [datei, liste] : {std::pair{DipTexteDateiEig(), texteEig_.get()}, std::pair{DipTexteDateiImport(), texteImport_.get()}}) {
        std::error_code ec;
        if (!fs::is_regular_file(Pfad(datei), ec)) continue;
        try {
            liste->LoadFromFile(datei, TEncoding::ANSI);
        } catch (const Exception&) {
            // That file's texts take no part in this search; the others still do.
            ProtokolliereAusnahme(u"TDatenSucheDiplomCtrl.LadeTexte");
            liste->Clear();
        }
    }
}

// Gives an empty string for an unknown number, for a line that holds nothing but its number, and
// when LadeTexte has not run yet.
String TDatenSucheDiplomCtrl::Text(const String& nr) const {
    String t;
    if (!texteEig_ || !texteImport_ || DipTexteFkt().LeseEinenDiplomtextTS(*texteEig_, *texteImport_, nr, t) == 0) return String();
    // The numbered line comes whole: its eight digits are no part of the text.
    return t.size() > 8 ? t.substr(8) : String();
}

// Loads the texts afresh at each start, so a repeated search sees texts changed in the meantime.
bool TDatenSucheDiplomCtrl::ErsterDatensatz() {
    LadeTexte();
    return dbDipDiplom && dbDipDiplom->Erste(5, eDBLimitAll, String());
}
bool TDatenSucheDiplomCtrl::NaechsterDatensatz() { return dbDipDiplom && dbDipDiplom->Naechste(false, true); }

// Tests the current award in stages: the name in each case, then the other fields, the number and
// the texts as far as their boxes are checked, and the similarity search only if none of these
// hit. A hit is added to r as one line.
void TDatenSucheDiplomCtrl::PruefeDatensatz(TDatenSucheRec& r) {
    if (!dbDipDiplom) return;
    const TDiplom d = dbDipDiplom->GetRec();
    // Both sides are compared in upper case, so case plays no part. An empty search text is
    // contained in every name and makes each award a hit.
    const String S = Gross(r.ename_text);
    auto enthaelt = [&S](const String& s) { return Gross(s).find(S) != String::npos; };
    const String felder[] = {Txt(d.DAusgeber), Txt(d.DAusschreibung), Txt(d.MVorname), Txt(d.MNachname), Txt(d.MLandKZ), Txt(d.MPLZ),
                             Txt(d.MOrt),      Txt(d.MStrasse),       Txt(d.MCall),    Txt(d.Kurztext),  Txt(d.DPrefix)};
    String dipText, eigText;
    // The texts are looked up only when asked for, since each lookup goes through the loaded text
    // lists.
    if (r.e2_checked) dipText = Text(Txt(d.DipText));
    if (r.e3_checked) eigText = Text(Txt(d.EigText));
    bool treffer = enthaelt(Txt(d.Name));
    if (!treffer && r.e1_checked) {
        for (const String& s : felder)
            if (enthaelt(s)) {
                treffer = true;
                break;
            }
        if (!treffer) {
            // The default for a search text that is no number. With 0 instead, a word such as
            // "Europa" would hit awards whose number could not be read and was set to 0.
            constexpr Integer kKeine = std::numeric_limits<Integer>::min();
            // The number must match as a whole: "120" finds award 120 but not 1200.
            treffer = StrToIntDef(Trim(S), kKeine) == d.DipNr;
        }
    }
    if (!treffer && r.e2_checked && !dipText.empty()) treffer = enthaelt(dipText);
    if (!treffer && r.e3_checked && !eigText.empty()) treffer = enthaelt(eigText);
    String score = u"100%";
    if (!treffer && r.efuzzy_checked) {
        std::vector<String> aehnlich;
        if (r.e1_checked) {
            // The name takes part in the similarity search only with the first box checked,
            // although the direct comparison above looks at it in each case.
            aehnlich.push_back(Txt(d.Name));
            for (const String& s : felder) aehnlich.push_back(s);
        }
        if (r.e2_checked) aehnlich.push_back(dipText);
        if (r.e3_checked) aehnlich.push_back(eigText);
        const ToMatchQSO m;
        // Starts below zero so that a similarity of 0 still counts as a hit if the comparison
        // accepts it. Of several accepted values the highest is shown: 60, 85 and 70 give 85%.
        Integer best = -1;
        for (const String& s : aehnlich) {
            Byte p = 0;
            String t;
            if (!s.empty() && m.CallAehnlichkeit(S, Gross(s), p, t) && p > best) best = p;
        }
        if (best >= 0) {
            treffer = true;
            score = Strings().Str(best, 3) + u"%";
        }
    }
    if (!treffer) return;
    const String zeile = Strings().Str(d.DipNr, 8) + u";" + Txt(d.Name) + u";" + Txt(d.Kurztext);
    // Without the similarity search the first field stays empty, but its ';' remains, so the
    // number keeps its place as field 1. As the number stands before the name, a ';' in the name
    // cannot shift it.
    AddTreffer(r, (r.efuzzy_checked ? Strings().PadCut(score + u":  ", 7, true) : String()) + u";" + zeile);
}

void TDatenSucheDiplomCtrl::LoescheEintrag(TStrings& list, Integer index) {
    if (!dbDipDiplom || index < 0 || index >= list.Count()) return;
    const Integer nr = StrToIntDef(Trim(Strings().FindeWertCSV(1, list[index], true)), 0);
    if (!dbDipDiplom->FindeDipNr(nr)) return;
    // Passes false because the next call saves in any case, which avoids writing the file twice
    // for an own award.
    DipDiplomFkt().LoescheDiplom(false, *dbDipDiplom);
    DipDiplomFkt().DiplomeSpeichern();
}

void TDatenSucheDiplomCtrl::UebernehmeTreffer(const String& zeile) {
    if (!dbDipDiplom) return;
    // Moves the table object handed in by the caller onto the chosen award; TDipDiplomFkt::Suche
    // then reads the reference from it.
    dbDipDiplom->FindeDipNr(StrToIntDef(Trim(Strings().FindeWertCSV(1, zeile, true)), 0));
}
