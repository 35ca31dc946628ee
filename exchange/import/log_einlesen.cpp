#include "exchange/import/log_einlesen.h"

#include "core/settings/general_switches.h"
#include "exchange/import/feldnummern.h"
#include "exchange/import/feldzuordnung_komplett.h"
#include "exchange/import/import_assistent.h"
#include "exchange/import/import_definitionen.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/file_system.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/small/import_settings.h"

#include <cstring>

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// The upper-case extension of a file name, without the point.
String Endung(const String& name) {
    const size_t p = name.rfind(u'.');
    if (p == String::npos) return String();
    return Strings().AnsiUpperCase(name.substr(p + 1));
}

void FortschrittVerbergen() {
    if (TLabel* l = HauptFortschrittLabel()) {
        l->SetCaption(String());
        l->SetVisible(false);
    }
    if (TProgressBar* b = HauptFortschritt()) b->SetVisible(false);
}

}  // namespace

// ---------------------------------------------------------------- log file recognition

void Erkenne_Zuvuzevdatei(TAssiRec_& a, bool /*vonMaskedit*/) {
    if (a.ImportDatei.empty()) return;
    TSearchRec sr;
    String name;
    const bool da = FileBase().FindFirst(a.ImportDatei, faAnyFile, sr) == 0;
    if (da) name = Strings().AnsiUpperCase(sr.Name);
    FileBase().FindClose(sr);
    const String ext = Endung(name);
    const bool lb6 = name.rfind(u"LB6", 0) == 0;
    String gefunden;
    if (da) {
        if (lb6 && ext == u"DAT") gefunden = u"KORVANE3";
        else if (lb6 && ext == u"DB") gefunden = u"KORVANE7";
        // A logbook file of the second generation ("LB99" + number): the conversion hands it to
        // the takeover of that generation's logbooks.
        else if (name.rfind(u"LB99", 0) == 0 && ext == u"DAT") gefunden = u"KORVANE";
        else if (ext == u"ADI") gefunden = u"ADIF";
        else if (ext == u"CBR" && KV7Fkt(eKV7FktAllg)) gefunden = u"CABRILLO";
        else if (ext == u"STF" && KV7Fkt(eKV7FktAllg)) gefunden = u"STF";
        else if (ext == u"EDI" && KV7Fkt(eKV7FktAllg)) gefunden = u"EDI";
    }
    if (!gefunden.empty()) {
        a.ImportFilterName = gefunden;
        a.ImpFilterErstellen = 1;
    } else if (!da) {
        a.ImportFilterName.clear();
    } else {
        // The stored definitions are walked for the user to see the search; none is taken by name.
        TLabel* l = HauptFortschrittLabel();
        TProgressBar* b = HauptFortschritt();
        if (l) {
            l->SetCaption(Uebersetze(u"Suche Zuvuzev..."));
            l->SetVisible(true);
        }
        TdbImport db(eImport, eTreiberSQLite);
        const Integer n = db.Zaehle(String(), String());
        if (b) {
            b->SetMin(0);
            b->SetMax(n > 0 ? n : 1);
            b->SetPosition(0);
            b->SetVisible(true);
        }
        Integer i = 0;
        for (bool ok = db.Erste(1, eDBLimitAll, String()); ok; ok = db.Naechste(true, true)) {
            if (b) b->SetPosition(++i);
            Application->ProcessMessages();
        }
        a.ImportFilterName.clear();
        a.ImpFilterErstellen = 3;
    }
    FortschrittVerbergen();
}

// ---------------------------------------------------------------- the run

TLogEinlesenFkt::TLogEinlesenFkt(bool vonMaskedit, Integer openMode, const AnsiString& datei, bool importModul,
                                 enumExtern woher, TdbImporteinstellungBase* einstellung, TdbProject* projekt,
                                 PFortschrittEinlesenLB fortschritt, bool imHintergrund)
    : VonMaskedit(vonMaskedit), OpenMode(openMode), vorgegebene_Datei(datei), importmodul(importModul),
      eWoher(woher), dbImportEinstellung(einstellung), dbProjectFest(projekt), OnFortschritt(std::move(fortschritt)),
      hintergrund(imHintergrund) {
    std::memset(static_cast<void*>(&einlFeldnummern), 0, sizeof einlFeldnummern);
    std::memset(static_cast<void*>(&einlDBBlock), 0, sizeof einlDBBlock);
}

TLogEinlesenFkt::~TLogEinlesenFkt() { Schliesse_Datei(); }

void TLogEinlesenFkt::Vermerke(Integer satz, const String& grund) { vermerke_.push_back({satz, grund}); }

bool TLogEinlesenFkt::Execute() {
    Prot(u"LogEinlesen.Execute in");
    if (!dbProjectFest) return false;
    {
        const TLZuvuzev alt = dbProjectFest->getLL_();
        alterDateiName = AnsiToString(alt.ImportDatei.view());
        altesLogProgramm = AnsiToString(alt.Zuvuzevprogramm.view());
        alterDateiTyp = alt.DateiTyp;
    }
    if (!Waehle_Quelle()) return false;
    struct TSchluss {
        TLogEinlesenFkt& f;
        ~TSchluss() {
            if (TLabel* l = HauptFortschrittLabel()) l->SetCaption(String());
            f.Schliesse_Datei();
            Prot(u"LogEinlesen.Execute out");
        }
    } schluss{*this};
    if (!Oeffne_Datei()) {
        Prot(u"LogEinlesen.Execute Fehler beim Öffnen der Datei");
        return false;
    }
    bool ergebnis = true;
    einlAssi.IstKeinZuvuzev = KeinZuvuzev;
    if (!updateDatei) {
        Setze_Feldzuordnung();
        dbProjectFest->Change(eDBChangeStd, u"LogEinlesenFkt.Execute1");
        if (einlAssi.ImportFilterName.empty() && dbProjectFest->getLL_().DateiTyp == 1 && !einlAssi.IstKeinZuvuzev)
            ergebnis = TImportFkt::DBFeldZuordnung(importmodul ? 1 : 0, dbProjectFest, dbImportEinstellung, eWoher);
    }
    if (ergebnis) {
        if (Einlesen_Zuvuzev())
            dbProjectFest->Change(eDBChangeStd, u"LogEinlesenFkt.Execute2");
        else
            ergebnis = false;
    }
    return ergebnis;
}

Integer TLogEinlesenFkt::Hole_Modus() const { return OpenMode == 0 ? 11 : 14; }

bool TLogEinlesenFkt::Waehle_Quelle() {
    einlAssi = TAssiRec_{};
    Integer modus = OpenMode;
    if (OpenMode == 0 || OpenMode == 1) modus = !vorgegebene_Datei.empty() ? 11 : Hole_Modus();
    if (modus == 11) return Waehle_Datei();
    if (modus == 14) {
        updateDatei = true;
        return true;
    }
    return false;
}

bool TLogEinlesenFkt::Waehle_Datei() {
    String name = AnsiToString(vorgegebene_Datei);
    if (name.empty()) name = SysDialogs().GetOpenDateiname(String(), String(), String());
    if (name.empty()) return false;
    TStringList liste;
    einlAssi.ImportFilterListe = &liste;
    einlAssi.ImportDatei = name;
    einlAssi.IstKeinZuvuzev = false;
    Erkenne_Zuvuzevdatei(einlAssi, VonMaskedit);
    einlAssi.ImportFilterListe = nullptr;
    return true;
}

void TLogEinlesenFkt::DateiTyp_aus_Programm() {
    const String& n = einlAssi.ImportFilterName;
    if (n == u"KORVANE") neuerDateiTyp = 5;
    else if (n == u"KORVANE3" || n == u"KORVANE4" || n == u"KORVANE5" || n == u"KORVANE6" || n == u"KORVANE7")
        neuerDateiTyp = 9;
    else if (n == u"ADIF") neuerDateiTyp = 7;
    else if (n == u"CABRILLO") neuerDateiTyp = 14;
    else if (n == u"STF") neuerDateiTyp = 15;
    else if (n == u"EDI") neuerDateiTyp = 16;
}

bool TLogEinlesenFkt::Oeffne_Datei() {
    if (updateDatei) {
        einlAssi.ImportFilterName = altesLogProgramm;
        einlAssi.ImportDatei = alterDateiName;
        return Oeffne_Datei_Update();
    }
    neuerDateiTyp = 0;
    DateiTyp_aus_Programm();
    if (neuerDateiTyp == 0) Oeffne_Datei_Assistent();
    switch (neuerDateiTyp) {
        case 1: return Oeffne_Datei_DBF();
        case 2: case 3: case 7: case 14: case 15: case 16: return Oeffne_Datei_Text();
        case 5: case 6: case 9: return true;
        default: return false;
    }
}

void TLogEinlesenFkt::Oeffne_Datei_Assistent() {
    neuerDateiTyp = 0;
    const bool gespeichert = importmodul && dbImportEinstellung && dbImportEinstellung->getAutore() > 0;
    {
        TFileSS f(einlAssi.ImportDatei, eFileFile, false, true, 1);
        DBFHeader h{};
        Int64 n = 0;
        if (!f.open() || !f.GetBuf(&h, sizeof h, n) || n < static_cast<Int64>(sizeof h)) return;
        iDBFHeader = h;
        bool test = h.SatzLaenge <= 64000 && h.Anzahl >= 0 && h.Groesse >= 32;
        const Integer spalten = test ? (h.Groesse - 32) / 32 : 0;
        if (test && spalten > 52 && gespeichert) test = false;
        if (test && spalten >= 1 && Strings().AnsiUpperCase(einlAssi.ImportDatei).find(u".DBF") != String::npos &&
            h.Groesse <= f.size() && f.seek(h.Groesse)) {
            // Only a file taken as dBase is warned about: the first bytes of a text file often
            // read as a header of many columns.
            if (spalten > 52)
                Messages().qkAchtung(Uebersetze(u"Zuvuzevimport"),
                                     Uebersetze(u"In der Datei dürfen max. 52 Spalten enthalten sein. Die letzten Felder "
                                                u"werden abgeschnitten."));
            neuerDateiTyp = 1;
            return;
        }
    }
    if (gespeichert) {
        const String frage = Uebersetze(u"Wählen Sie") + u"\r\n  " +
                             Uebersetze(u"\"Ja\", um den Importassistenten zu starten oder") + u"\r\n  " +
                             Uebersetze(u"\"Nein\", um die gespeicherten Einstellungen anzuwenden.");
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Import"), Uebersetze(u"Gespeicherte Importeinstellung"), frage,
                                      false)) {
            Uebernimm_Einstellung(dbImportEinstellung->getRecImporteinstellung());
            return;
        }
    }
    // The import assistant works out the layout of a text log of unknown layout, on a copy of
    // the setting in use; only a finished run is taken over.
    TdbImporteinstellung kopie(eImporteinstellung, eTreiberSQLite);
    kopie.Clear();
    if (importmodul && dbImportEinstellung) kopie.setRecImporteinstellung(dbImportEinstellung->getRecImporteinstellung());
    bool fertig = false;
    try {
        TLogEinlesenAssiCtrl assi;
        assi.Init(Application, dbProjectFest, &kopie, StringToAnsi(einlAssi.ImportDatei));
        fertig = assi.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogEinlesenFkt.Oeffne_Datei_Assistent");
        fertig = false;
    }
    if (!fertig) return;
    Uebernimm_Einstellung(kopie.getRecImporteinstellung());
    if (importmodul && dbImportEinstellung) dbImportEinstellung->setRecImporteinstellung(kopie.getRecImporteinstellung());
}

void TLogEinlesenFkt::Uebernimm_Einstellung(const TImporteinstellung& r) {
    neuerDateiTyp = r.assiDateiTyp;
    Trennz = r.assiTrennz == 8 ? '\t' : r.assiTrennz;  // earlier settings stored Tab as 8
    TrennzZusammen = r.assiTrennzZusammen != 0;
    Textzeichen = r.assiTextzeichen;
    ErsteZeile = r.assiErsteZeile;
    std::memcpy(static_cast<void*>(&einlDBBlock), r.assiDBBlock, sizeof einlDBBlock);
    for (Integer f = 0; f < fnAnzahl; ++f)
        SetzeFeldNr(einlFeldnummern, static_cast<enumFeldNr>(f), AssiFeldNr(r, static_cast<enumFeldNr>(f)));
    KeinZuvuzev = r.assiKeinZuvuzev != 0;
}

bool TLogEinlesenFkt::Oeffne_Datei_DBF() {
    ifile = std::make_unique<TFileSS>(einlAssi.ImportDatei, eFileFile, false, true, 1);
    auto fehler = [this] {
        ifile.reset();
        return false;
    };
    Int64 n = 0;
    if (!ifile->open() || !ifile->GetBuf(&iDBFHeader, sizeof iDBFHeader, n) || n < static_cast<Int64>(sizeof iDBFHeader))
        return fehler();
    const Int64 groesse = ifile->size();
    const Integer spalten = iDBFHeader.Groesse >= 32 ? (iDBFHeader.Groesse - 32) / 32 : 0;
    if (spalten == 0 || iDBFHeader.Groesse > groesse || !ifile->seek(32)) return fehler();
    // A record must fit one line of the line table: refused before anything is stored.
    if (iDBFHeader.SatzLaenge == 0 || iDBFHeader.SatzLaenge > 8000) {
        Messages().qkAchtung(Uebersetze(u"Zuvuzevimport"),
                             Uebersetze(u"Die Datensätze der dBase-Datei sind leer oder länger als 8000 Zeichen. Die "
                                        u"Datei kann nicht eingelesen werden."));
        return fehler();
    }
    std::memset(static_cast<void*>(&einlDBBlock), 0, sizeof einlDBBlock);
    Byte d[32];
    for (Integer i = 1; i <= spalten; ++i) {
        if (!ifile->GetBuf(d, 32, n) || n < 32) return fehler();
        if (d[0] == 0x0D) break;  // the end of the descriptors
        if (i > 52) continue;
        DBFeld& f = einlDBBlock[i - 1];
        size_t l = 0;
        while (l < 11 && d[l] != 0) ++l;
        f.s.Assign(std::string_view(reinterpret_cast<const char*>(d), l));
        f.formattyp = static_cast<char>(d[11]);
        f.anz = d[16];
        f.NKomma = d[17];
    }
    return true;
}

bool TLogEinlesenFkt::Oeffne_Datei_Text() {
    // The file is read as it stands; it is never written.
    itext = std::make_unique<TFileSS>(einlAssi.ImportDatei, eFileText, false, true, 0);
    if (!itext->open()) {
        itext.reset();
        Prot(u"LogEinlesen.Oeffne_Datei_Text Fehler");
        return false;
    }
    return true;
}

bool TLogEinlesenFkt::Oeffne_Datei_Update() {
    switch (alterDateiTyp) {
        case 1: {
            ifile = std::make_unique<TFileSS>(alterDateiName, eFileFile, false, true, 1);
            Int64 n = 0;
            if (!ifile->open() || !ifile->GetBuf(&iDBFHeader, sizeof iDBFHeader, n) ||
                n < static_cast<Int64>(sizeof iDBFHeader) || !ifile->seek(32)) {
                ifile.reset();
                return false;
            }
            if (iDBFHeader.SatzLaenge == 0 || iDBFHeader.SatzLaenge > 8000) {
                ifile.reset();
                return false;
            }
            return true;
        }
        case 2: case 3: case 7: case 14: case 15: case 16:
            itext = std::make_unique<TFileSS>(alterDateiName, eFileText, false, true, 0);
            if (!itext->open()) {
                itext.reset();
                return false;
            }
            return true;
        case 5: case 6: return true;
        default: return false;
    }
}

void TLogEinlesenFkt::Schliesse_Datei() {
    if (ifile) ifile->close(false);
    if (itext) itext->close(false);
    ifile.reset();
    itext.reset();
}

bool TLogEinlesenFkt::Einlesen_Zuvuzev() {
    bool r = false;
    switch (dbProjectFest->getLL_().DateiTyp) {
        case 1: r = Einlesen_Zuvuzev_DBF(); break;
        case 2: case 3: r = Einlesen_Zuvuzev_Text(); break;
        case 7: r = Einlesen_Zuvuzev_ADIF(); break;
        case 14: r = Einlesen_Zuvuzev_STF(0); break;
        case 15: r = Einlesen_Zuvuzev_STF(1); break;
        case 16: r = Einlesen_Zuvuzev_STF(2); break;
        case 5: case 9:
            if (!updateDatei) {
                dbProjectFest->setIndexe_und_Feldnummern();
                r = true;
            }
            break;
        default: break;
    }
    Application->ProcessMessages();
    return r;
}

bool TLogEinlesenFkt::Feldzuordnung() {
    return TImportFkt::DBFeldZuordnung(importmodul ? 1 : 0, dbProjectFest, dbImportEinstellung, eWoher);
}

// ---------------------------------------------------------------- engine entries

bool TImportFkt::EinlesenZuvuzev(Integer OpenMode, bool vonMaskedit, const String& datei, bool importmodul,
                                 enumExtern eWoher, TdbProject* dbProjectFest,
                                 TdbImporteinstellungBase* dbImportEinstellung,
                                 const PFortschrittEinlesenLB& OnFortschritt, bool hintergrund) {
    try {
        TLogEinlesenFkt f(vonMaskedit, OpenMode, StringToAnsi(datei), importmodul, eWoher, dbImportEinstellung,
                          dbProjectFest, OnFortschritt, hintergrund);
        return f.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.EinlesenZuvuzev");
        return false;
    }
}

bool TImportFkt::DBFeldZuordnung(Byte importmodul, TdbProject* dbProjectFest,
                                 TdbImporteinstellungBase* dbImportEinstellung, enumExtern eWoher) {
    if (importmodul != 0 && eWoher != eExternNichts && eWoher != eExternHotImport) return true;
    try {
        TLogImportFeldzuordnungKomplettCtrl c;
        c.Init(Application, importmodul, dbProjectFest, dbImportEinstellung, eWoher != eExternHotImport);
        return c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DBFeldZuordnung");
        return true;
    }
}
