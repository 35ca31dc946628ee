// The import wizard's controller: the kinds, the page operations between the window, the
// settings group Weitere and the record of the import settings table, the named settings, and
// the run with or without the window. UI thread.
#include "exchange/import/log_import.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_edit.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// This text marks a setting that has no stored row yet. It is compared untranslated wherever
// settings are loaded, saved or deleted, so replacing it by its translation would break those
// comparisons. Only the summary translates it, for display.
const char16_t* const kNeueEinstellung = u"neue Einstellung";

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// Adds a slash unless the text already ends in either separator, so "log" becomes "log/" and
// "log\" stays as it is. An empty folder stays empty, which makes the name appended to it relative
// instead of putting it at the root.
String Ordner(const String& d) {
    if (!d.empty() && d.back() != u'/' && d.back() != u'\\') return d + u"/";
    return d;
}

// Fills the record with zero bytes. Several fields are stored negated, so zero does not mean that
// everything is off: iFormnmitdatenabgleich = 0, for example, reads as "Datenabgleich on" in the
// page methods.
TImporteinstellung Leer() {
    TImporteinstellung e;
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    return e;
}

Byte B(bool b) { return b ? 1 : 0; }

// The replacement lists are held in the record as qkstring<6>, so page text is cut to six
// characters before it is converted. "ABCDEFGH" becomes "ABCDEF".
String Kurz(const String& s) { return s.size() > 6 ? s.substr(0, 6) : s; }

// One kind of takeover from an installed program: the program file to look for and the place where
// it is tried first. The two default pointers may be null, and users of the table must test them
// before building a String from them.
struct TUebernahme {
    Integer art;
    const char16_t* datei;
    const char16_t* vorgabeDatei;
    const char16_t* vorgabeOrdner;
};
// The names in datei must be in capitals, because TempSpeicherWerteVerzeichnis compares them with
// the upper-case form of the chosen name. Kinds 3 and 17 share one file name, so the kind cannot
// be worked out from the file.
constexpr TUebernahme kUebernahme[] = {
    {3, u"KORVANE.EXE", u"c:\\programme\\korvane\\KORVANE.EXE", u"c:\\programme\\korvane"},
    {4, u"KORVANE3.EXE", u"c:\\programme\\korvane3\\KORVANE3.EXE", u"c:\\programme\\korvane3"},
    {5, u"KORVANE4.EXE", u"c:\\programme\\korvane4\\korvane4.exe", u"c:\\programme\\korvane4"},
    {11, u"PILVO.EXE", u"c:\\programme\\pilvo\\pilvo.exe", u"c:\\programme\\pilvo"},
    {13, u"KORVANE5.EXE", u"c:\\programme\\korvane 5\\korvane5.exe", u"c:\\programme\\korvane 5"},
    {17, u"KORVANE.EXE", nullptr, nullptr},
};
// The result points into the constant table and stays valid for the whole run. Null means that the
// kind has no entry, and callers use exactly that to tell a takeover by program file from an
// import of a data file.
const TUebernahme* Uebernahme(Integer art) {
    for (const TUebernahme& u : kUebernahme)
        if (u.art == art) return &u;
    // Reached for the file kinds such as 8 or 12, and also for the kinds 0 to 2, which have no row
    // in the table.
    return nullptr;
}

// Returns the untranslated German name, and the caller passes it through Uebersetze. Kinds 8 and
// 12 both read ADIF and differ only in what happens with the QSOs.
String DateiArtName(Integer art) {
    switch (art) {
        case 8: case 12: return u"ADIF-Datei";
        case 10: return u"DBF-Datei";
        case 14: return u"Cabrillo-Datei";
        case 15: return u"STF-Datei";
        case 16: return u"EDI-Datei";
        default: return String();
    }
}

// The split of a file text at its last separator ("\" or "/").
void Teile(const String& text, String& ordner, String& name) {
    // The separator stays with the folder: "c:\log\a.adi" gives "c:\log\" and "a.adi". A text
    // without a separator is all name, and one that ends in a separator gives an empty name.
    const size_t p = text.find_last_of(u"\\/");
    if (p == String::npos) {
        ordner.clear();
        name = text;
    } else {
        ordner = text.substr(0, p + 1);
        name = text.substr(p + 1);
    }
}

// The overload with an error code is used so that a path that cannot be queried counts as "no
// file" instead of throwing. A folder and an empty text also give false.
bool IstDatei(const String& datei) {
    std::error_code ec;
    return !datei.empty() && std::filesystem::is_regular_file(StringToUtf8(datei), ec);
}

}  // namespace

String TLogImportCtrl::ProgrammDatei(Integer art) {
    const TUebernahme* u = Uebernahme(art);
    return u ? String(u->datei) : String();
}

// Must run before the other methods, since they work on the record object created here. It also
// remembers the calling window's geometry and the current folder, which the destructor puts back.
TLogImportCtrl& TLogImportCtrl::Init(TComponent* aowner_, TCustomForm* vonForm, enumExtern woher,
                                     const String& impname_, const String& impdatei, TdbProject* dbProject_) {
    NurUIThread("TLogImportCtrl.Init");
    Prot(u"TLogImportCtrl.Init in (woher:" + IntToStr(Integer(woher)) + u")");
    aowner = aowner_;
    VonForm = vonForm;
    eWoher = woher;
    impname = impname_;
    impDatei = impdatei;
    dbProject = dbProject_;
    static const char16_t* const kTypen[21] = {
        u"NOSTREL 98 -komplett-", u"NOSTREL 99 -komplett-", u"NOSTREL 2000 -komplett-", u"Korvane 2 -komplett-",
        u"Korvane 3 -komplett-", u"Korvane 4 -komplett-", u"", u"", u"ADIF-Datei", u"anderes Zuvuzev", u"DBF-Datei",
        u"Pilvo -komplett-", u"QSL-Abgleich (eQSL,LotW,QRZ. com u.a.)", u"Korvane 5 -komplett-",
        u"Cabrillo-Datei (*.cbr)", u"STF-Datei (*.stf)", u"EDI-Datei (*.edi)", u"Korvane 6 -komplett-", u"", u"", u""};
    const bool allg = Setups().KV7Fkt(eKV7FktAllg);
    for (Integer i = 0; i <= 20; ++i) {
        // Kinds 14 to 17 are tied to the function switch. When it is off their entries in siTyp
        // are not filled, while the numbers of the other kinds stay the same, as the kind is the
        // index.
        if (i >= 14 && i <= 17 && !allg) continue;
        siTyp[std::size_t(i)] = (i == 6 || i == 7) ? String(kTypen[i]) : Uebersetze(kTypen[i]);
    }
    if (VonForm) {
        vwindowstate = VonForm->WindowState();
        vtop = VonForm->Top();
        vleft = VonForm->Left();
        vwidth = VonForm->Width();
        vheight = VonForm->Height();
    }
    std::error_code ec;
    // If the current folder cannot be read, altdir ends up empty and the destructor leaves the
    // folder alone.
    altdir = Utf8ToString(std::filesystem::current_path(ec).string());
    Importeinstellung = kNeueEinstellung;
    // This object holds the setting being worked on for the controller's whole life. The pages
    // change it in memory, and the table itself is written through separate objects.
    dbImportEinstellung = std::make_unique<TdbImporteinstellung>(eImporteinstellung, eTreiberSQLite);
    dbImportEinstellung->Clear();
    Prot(u"TLogImportCtrl.Init out (woher:" + IntToStr(Integer(woher)) + u")");
    return *this;
}

// Brings back the calling window and the current folder. VonForm is a plain pointer, so the window
// must outlive the controller.
TLogImportCtrl::~TLogImportCtrl() {
    dbImportEinstellung.reset();
    if (VonForm) {
        // A maximized window gets its state alone, without the saved bounds. In the other case the
        // state comes first and the bounds after it, so that the change of state does not override
        // them.
        if (vwindowstate == wsMaximized) {
            VonForm->SetWindowState(vwindowstate);
        } else {
            VonForm->SetWindowState(vwindowstate);
            VonForm->SetBounds(vleft, vtop, vwidth, vheight);
        }
        VonForm->SetVisible(true);
    }
    std::error_code ec;
    if (!altdir.empty()) std::filesystem::current_path(StringToUtf8(altdir), ec);
}

// Rec hands out a copy. A page method changes its copy and gives the whole record back with
// SetRec, so fetching it late and returning it at once matters: a copy taken earlier would undo
// what another method has stored in between.
TImporteinstellung TLogImportCtrl::Rec() const { return dbImportEinstellung->getRecImporteinstellung(); }
void TLogImportCtrl::SetRec(const TImporteinstellung& e) { dbImportEinstellung->setRecImporteinstellung(e); }

// Builds the window, runs it modally and turns its result into true for mrOk. Form is set for just
// this span, and the page methods test it to see whether there is a window to read or fill.
bool TLogImportCtrl::Execute() {
    NurUIThread("TLogImportCtrl.Execute");
    bool ok = false;
    std::unique_ptr<TLogImportForm> f;
    try {
        f = std::make_unique<TLogImportForm>(aowner, this);
        Form = f.get();
        // When the import was started from a known source, the step behind Weiter is taken once
        // before the window is shown.
        if (eWoher != eExternNichts) f->btnweiterClick();
        SchreibeProtokoll(u"import sm");
        ok = f->ShowTransparentModal(nullptr) == mrOk;
    } catch (const Exception&) {
        // A failure while the window is built or running is logged and reported as false, so the
        // caller does not have to handle this exception itself.
        ProtokolliereAusnahme(u"TLogImportCtrl.Execute");
        ok = false;
    }
    // Form is cleared before the window is destroyed, so code that runs during the destruction
    // finds null and not a half-dismantled window.
    Form = nullptr;
    f.reset();
    return ok;
}

// Runs the import without a window: the source's file and kind are set first, then the QSL options
// are worked out, and both go to ImportExecute together with the record. The two output counters
// are passed straight through.
bool TLogImportCtrl::ExecuteStill(const PFortschrittImport& OnImportFortschritt,
                                  const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                                  Integer& tseqslimportiertneucount, bool hintergrund) {
    NurUIThread("TLogImportCtrl.ExecuteStill");
    ProgrammFkt().SQLMonitor(u"TLogImportCtrl.ExecuteStill in");
    // Has to come first, because for the web sources it replaces the record with an empty one and
    // would wipe options stored earlier. The argument false suppresses the question about
    // duplicates, which would stop a silent run.
    InitWerteWoherDatei(false);
    TLogImportCtrlRec R;
    // R and the record are filled from the same values: this call builds R, and the next one
    // builds them again and writes them into the record. ImportExecute receives both, so they have
    // to agree.
    InitWerteBearbeitenEQSLPrim(R);
    TempSpeicherWerteBearbeitenEQSL(true);
    const bool ok = ImportFkt().ImportExecute(nullptr, dbProject, eWoher, dbImportEinstellung.get(), R,
                                              OnImportFortschritt, PFortschrittKopie(), PFortschrittAbgleich(),
                                              PFortschrittStatistikAufbau(), OnFortschrittEinlesen,
                                              eqslzuordnungsfehler, tseqslimportiertneucount, true, hintergrund);
    ProgrammFkt().SQLMonitor(u"TLogImportCtrl.ExecuteStill out");
    return ok;
}

// Runs the import for the wizard. The page values are collected afresh from the window into R,
// while the record holds what the TempSpeicher methods have stored. Without a window R keeps its
// defaults.
bool TLogImportCtrl::Import(const PFortschrittImport& OnImportFortschritt, const PFortschrittKopie& OnKopieFortschritt,
                            const PFortschrittAbgleich& OnAbgleichFortschritt,
                            const PFortschrittStatistikAufbau& OnFortschrittInitStatistik,
                            const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                            Integer& tseqslimportiertneucount) {
    TLogImportCtrlRec R;
    if (Form) {
        Form->DatenAusFormVerzeichnis(R);
        Form->DatenAusFormEQSL(R);
        Form->DatenAusFormKV(R);
        Form->DatenAusFormAndere(R);
        Form->DatenAusFormQSLERsetzung(R);
    }
    // For the online log the answer given to the question in InitWerteWoherDatei counts, and it
    // replaces whatever the tick box on the page delivered. This must follow the reading of the
    // window.
    if (eWoher == eExternOnlineLogWeb) R.cTestVorhanden_b = OnlineLogtestvorhanden;
    // Set before the run, so an import that ends with an exception is still marked as started.
    // importOk_ then keeps its earlier value.
    importGelaufen_ = true;
    importOk_ = ImportFkt().ImportExecute(Form, dbProject, eWoher, dbImportEinstellung.get(), R, OnImportFortschritt,
                                          OnKopieFortschritt, OnAbgleichFortschritt, OnFortschrittInitStatistik,
                                          OnFortschrittEinlesen, eqslzuordnungsfehler, tseqslimportiertneucount,
                                          false, false);
    return importOk_;
}

// Kind, folder and file of the current import live in the Weitere group of the settings, not in
// this object. The getters read them anew, so a change made by any page shows at once.
Byte TLogImportCtrl::GetImportArt() const { return Setups().getWeitere()->ImportArtTemp; }
String TLogImportCtrl::GetImportPfad() const { return Setups().getWeitere()->ImportPfadTemp; }
String TLogImportCtrl::GetProjektName() const { return dbProject ? dbProject->Name() : String(); }

TColor TLogImportCtrl::GetHGColor_gc() const { return Setups().getLayout()->HGColorEingFenster_gc; }

// Three colour schemes have a fixed colour for the path text, and the others follow the caption
// colour of the layout.
TColor TLogImportCtrl::GetPfadColor_gc() const {
    switch (Setups().AktFarbschema()) {
        case eFarbschemaNachtKV7: return TColor(0x6D9CC6);
        case eFarbschemaKontrastKV7: return TColor(0xFA7B3E);
        case eFarbschemaBuntKV7: return TColor(0xD56A00);
        default: return Setups().getLayout()->EingCaptionPanelColor_gc;
    }
}

// Walks the table with an object of its own, so the setting being edited in dbImportEinstellung
// keeps its position and values. The names are appended to ts, which is not emptied first, and the
// entry for a new setting is not among them.
void TLogImportCtrl::GetListeImportEinstellung(TStrings& ts) const {
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) ts.Add(t.Name());
}

// Prepares file, kind and record according to where the import was started. Weitere and the record
// are changed as local copies and stored at the end, so a source without a branch of its own keeps
// its values apart from the statistics check.
void TLogImportCtrl::InitWerteWoherDatei(bool OnlineLogabfrage) {
    Prot(u"TLogImportCtrl.InitWerteWoherDatei in (woher:" + IntToStr(Integer(eWoher)) + u")");
    ToSetupWeitere w = *Setups().getWeitere();
    TImporteinstellung e = Rec();
    // Builds the file name of a web download from the import folder, the prefix and the project
    // name. With the folder "import", the prefix "eqsl_" and a project name "Test" that
    // Konvert2Filename leaves as it is, the result is "import/eqsl_Test.adi".
    auto dateiFuer = [&](const char16_t* vorsatz) {
        return Ordner(Setups().getDirs()->DirImport) + vorsatz + Strings().Konvert2Filename(GetProjektName()) + u".adi";
    };
    switch (eWoher) {
        case eExternEQSLWeb:
        case eExternLotw:
        case eExternOnlineLogWeb: {
            // Starting from an empty record keeps options of an earlier chosen setting out of the
            // web import. The negated switches then read as on, for instance the Datenabgleich.
            e = Leer();
            // The online log is imported as a plain ADIF file (8), while eQSL and LotW use the QSL
            // matching (12). The same number goes into Weitere, since the pages read the kind
            // there and not from the record.
            e.iFormimportart = eWoher == eExternOnlineLogWeb ? 8 : 12;
            w.ImportArtTemp = e.iFormimportart;
            w.ImportDateiTemp = dateiFuer(eWoher == eExternEQSLWeb ? u"eqsl_"
                                          : eWoher == eExternLotw  ? u"lotw_"
                                                                   : u"onlinelog_");
            w.ImportPfadTemp.clear();
            // The path is kept twice: as String in Weitere for the pages and in the record, which
            // ImportExecute receives. Both have to be set together.
            e.importdatei = StringToAnsi(w.ImportDateiTemp);
            e.iFormimportpfad = AnsiString();
            // Asked only when the caller allows it. Otherwise OnlineLogtestvorhanden keeps the
            // value it had, and Import uses that value later.
            if (eWoher == eExternOnlineLogWeb && OnlineLogabfrage)
                OnlineLogtestvorhanden = Messages().qkJaNeinFrage(
                    Uebersetze(u"Logimport"), Uebersetze(u"Test auf bereits vorhandene QSO"),
                    Uebersetze(u"Das Programm kann beim Import prüfen, ob QSOs der Importdatei bereits im Log "
                               u"vorhanden sind.") +
                        u"\r\n" + Uebersetze(u"Dadurch werden Doppel-QSO vermieden, aber der Import wird etwas verlangsamt.") +
                        u"\r\n" + Uebersetze(u"Soll diese Prüfung jetzt eingeschaltet werden?"),
                    false);
            break;
        }
        case eExternHotImport: {
            TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
            // The lookup uses its own table object. If the name is not found, the current record
            // remains the basis, and file and folder are still set from the hot import folder
            // below.
            if (t.FindeName(impname)) e = t.getRecImporteinstellung();
            w.ImportArtTemp = e.iFormimportart;
            w.ImportDateiTemp = Ordner(Setups().getDirs()->DirHotImport) + impDatei;
            w.ImportPfadTemp.clear();
            e.importdatei = StringToAnsi(w.ImportDateiTemp);
            e.iFormimportpfad = AnsiString();
            Importeinstellung = impname;
            break;
        }
        case eExternIcon:
        case eExternAppImport:
            // Here just the file is known. The kind is left as it stands in Weitere, and the
            // record gets the path once the file page is stored.
            w.ImportDateiTemp = impDatei;
            w.ImportPfadTemp.clear();
            break;
        default:
            break;
    }
    *Setups().getWeitere() = w;
    // The statistics check follows the program setting for every source, so it overrides the value
    // that came with a loaded setting.
    e.iFormImportStatCheck = B(Setups().getStatistik()->ImportStatCheckImport);
    SetRec(e);
    Prot(u"TLogImportCtrl.InitWerteWoherDatei out");
}

// Loads the setting named in Importeinstellung into the record and copies its kind, folder and
// file to Weitere, where the pages look for them. An empty name changes nothing, and the name for
// a new setting clears the record but leaves Weitere as it is.
void TLogImportCtrl::InitWerteImportEinstellungDatei() {
    if (Importeinstellung.empty()) return;
    if (Importeinstellung == kNeueEinstellung) {
        dbImportEinstellung->Clear();
        return;
    }
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    if (t.FindeName(Importeinstellung)) {
        const TImporteinstellung& e = t.getRecImporteinstellung();
        SetRec(e);
        ToSetupWeitere* w = Setups().getWeitere();
        w->ImportArtTemp = e.iFormimportart;
        w->ImportPfadTemp = AnsiToString(e.iFormimportpfad.view());
        w->ImportDateiTemp = AnsiToString(e.importdatei.view());
    } else {
        Messages().qkFehler(Uebersetze(u"Importeinstellung nicht gefunden"));
        // After a failed lookup the record is emptied, so the options of the setting chosen before
        // are not carried on under the new name.
        dbImportEinstellung->Clear();
    }
}

void TLogImportCtrl::AuswahlImportEinstellung(const String& s) {
    // Must be set before the load at the end, which takes the name from this member and not from a
    // parameter.
    Importeinstellung = s;
    String bemerkung;
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    if (s != kNeueEinstellung && t.FindeName(s)) bemerkung = t.Bemerkung();
    // The remark is shown even when it is empty, which removes the text of the setting chosen
    // before.
    if (Form) {
        TLogImportCtrlRec R;
        R.lauswahlerklaerung_s = bemerkung;
        Form->DatenInFormImportEinstellung(R);
    }
    InitWerteImportEinstellungDatei();
}

void TLogImportCtrl::LoescheImportEinstellung(const String& s) {
    // The entry for a new setting has no row in the table, so there is nothing to delete. For
    // other names just the row goes, and the values held in memory stay.
    if (s == kNeueEinstellung) {
        Messages().qkHinweis(Uebersetze(u"Import"), Uebersetze(u"Einstellungen"),
                             Uebersetze(u"Diese Standardenstellung kann nicht gelöscht werden"), false);
        return;
    }
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    if (t.FindeName(s)) t.Loesche();
}

// Turns the chosen text back into its kind by searching the translated names. The search runs to
// the end, so with equal names the highest number wins, and a text that matches nothing gives 0,
// which is also the number of the first kind.
void TLogImportCtrl::AuswahlZuvuzev(const String& s) {
    Importlogprogramm = s;
    Byte art = 0;
    // The test for an empty text is needed because siTyp has blank entries, such as 6 and 7, and
    // an empty choice would otherwise select one of them.
    for (Integer i = 0; i <= 20; ++i)
        if (!s.empty() && siTyp[std::size_t(i)] == s) art = Byte(i);
    Setups().getWeitere()->ImportArtTemp = art;
}

// Copies the kind from Weitere into the record. For a kind that replaces the whole program it then
// checks whether there is data worth warning about; the warning informs and does not stop the
// import.
void TLogImportCtrl::TempSpeicherWerteImportart() {
    TImporteinstellung e = Rec();
    const Integer art = Setups().getWeitere()->ImportArtTemp;
    e.iFormimportart = Byte(art);
    SetRec(e);
    if (!IstKomplettArt(art)) return;
    Integer projekte = 0, qsos = 0;
    {
        // The inner block closes the project table before the QSO table is opened.
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        projekte = p.Zaehle(String(), String());
    }
    if (dbProject) {
        TdbQSO q(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        qsos = q.Zaehle(String(), String());
    }
    // Small amounts pass without a warning: 2 projects and 5 QSOs stay silent, while 3 projects or
    // 6 QSOs bring it up. Without an open project the QSO count is 0, and the projects alone
    // decide.
    if (projekte > 2 || qsos > 5)
        Messages().qkAchtung(Uebersetze(u"Gefahr des Datenverlustes"),
                             Uebersetze(u"Bei dieser Komplett-Importart werden alle Logdaten des aktuellen "
                                        u"Korvane-Programms gelöscht und durch die Logdaten des importierten "
                                        u"Programms ersetzt !") +
                                 u"\r\n" +
                                 Uebersetze(u"Es wird auch empfohlen, vor dem Import im alten Programm eine "
                                            u"Datensicherung durchzuführen."));
}

// Fills the file page with texts for the current kind and the file known so far. If there is a
// file, the page is then checked by TempSpeicherWerteVerzeichnis, which reads it back from the
// window, so the window must be filled first.
void TLogImportCtrl::InitWerteVerzeichnis() {
    const Integer art = GetImportArt();
    ToSetupWeitere* w = Setups().getWeitere();
    TLogImportCtrlRec R;
    const String trenner = u"\r\n";
    R.btnVerzeichnisaendern_s = Uebersetze(u"Ausgabeverzeichnis ändern");
    if (const TUebernahme* u = Uebernahme(art)) {
        R.btnVerzeichnisaendern_s = String(u->datei) + trenner + Uebersetze(u"suchen...");
        R.lverzeichnisaendern_s = Uebersetze(u"Wo befindet sich die Datei") + u" " + u->datei + u" ?";
        // The default place is used only when the stored file is missing and the default file
        // exists, so a valid choice is not replaced. The null test comes first because kind 17 has
        // no default, and a String must not be built from a null pointer.
        if (u->vorgabeDatei && !IstDatei(w->ImportDateiTemp) && IstDatei(u->vorgabeDatei)) {
            w->ImportDateiTemp = u->vorgabeDatei;
            w->ImportPfadTemp = u->vorgabeOrdner;
        }
    } else if (IstDateiArt(art)) {
        R.btnVerzeichnisaendern_s = Uebersetze(DateiArtName(art)) + trenner + Uebersetze(u"suchen...");
        switch (art) {
            case 10: R.lverzeichnisaendern_s = Uebersetze(u"Wo befindet sich die DBF-Datei ?"); break;
            case 14: R.lverzeichnisaendern_s = Uebersetze(u"Wo befindet sich die Cabrillo-Datei (*.cbr)?"); break;
            case 15: R.lverzeichnisaendern_s = Uebersetze(u"Wo befindet sich die STF-Datei (*.stf)?"); break;
            case 16: R.lverzeichnisaendern_s = Uebersetze(u"Wo befindet sich die EDI-Datei (*.edi)?"); break;
            default: R.lverzeichnisaendern_s = Uebersetze(u"Wo befindet sich die ADIF-Datei ?"); break;
        }
    }
    R.eVerzeichnis_s = w->ImportDateiTemp;
    // A first guess from the text alone. The check in the last line switches the button off again
    // if the file does not pass.
    R.btnweiter_e = !R.eVerzeichnis_s.empty();
    if (Form) Form->DatenInFormVerzeichnis(R);
    if (!R.eVerzeichnis_s.empty()) TempSpeicherWerteVerzeichnis();
}

// Checks the path on the page and stores it in Weitere and in the record if it is accepted. A
// rejected path leaves both as they were, shows a message and keeps Weiter disabled.
void TLogImportCtrl::TempSpeicherWerteVerzeichnis() {
    if (!Form) return;
    TLogImportCtrlRec R;
    Form->DatenAusFormVerzeichnis(R);
    const Integer art = GetImportArt();
    R.btnweiter_e = false;
    String ordner, name;
    Teile(R.eVerzeichnis_s, ordner, name);
    bool gut = true;
    R.lverzeichnisaendern2_s.clear();
    if (const TUebernahme* u = Uebernahme(art)) {
        // For a takeover the name decides, regardless of case and without a look at the disk: for
        // kind 3 "c:\korvane\korvane.exe" passes, "c:\korvane\setup.exe" does not. Other kinds
        // need an existing file.
        if (UpperCase(name) != u->datei) {
            gut = false;
            R.lverzeichnisaendern2_s = art == 11 ? Uebersetze(u"Datei PILVO.EXE nicht gefunden!")
                                                 : Uebersetze(u"Datei nicht gefunden!") + u" (" + u->datei + u")";
        }
    } else if (!IstDatei(R.eVerzeichnis_s)) {
        gut = false;
        R.lverzeichnisaendern2_s = Uebersetze(u"Datei nicht gefunden!") + u" (" + R.eVerzeichnis_s + u")";
    }
    if (gut) {
        ToSetupWeitere* w = Setups().getWeitere();
        // Folder and file are stored as a pair, so the next file dialog can start from the folder
        // of the accepted file.
        w->ImportPfadTemp = ordner;
        w->ImportDateiTemp = R.eVerzeichnis_s;
        R.btnweiter_e = true;
        TImporteinstellung e = Rec();
        e.importdatei = StringToAnsi(R.eVerzeichnis_s);
        e.iFormimportpfad = StringToAnsi(ordner);
        SetRec(e);
    }
    // R was read from this page at the start, so writing it back changes the message and the
    // button and keeps the path as typed.
    Form->DatenInFormVerzeichnis(R);
}

// Lets the user pick the file in a system dialog with title and filter for the kind, then puts the
// result on the page and has it checked. The filters are pairs of text and pattern separated by
// "|"; a takeover uses the plain file name.
void TLogImportCtrl::AuswahlVerzeichnis() {
    const Integer art = GetImportArt();
    ToSetupWeitere* w = Setups().getWeitere();
    String titel, filter, test;
    if (const TUebernahme* u = Uebernahme(art)) {
        titel = Uebersetze(u"Wo befindet sich die Datei") + u" " + u->datei + u" ?";
        filter = u->datei;
        test = u->datei;
        if (w->ImportPfadTemp.empty() && u->vorgabeOrdner) w->ImportPfadTemp = u->vorgabeOrdner;
    } else {
        switch (art) {
            case 8:
            case 12:
                titel = Uebersetze(u"Wo befindet sich die ADIF-Datei ?");
                filter = Uebersetze(u"ADIF-Dateien") + u" (*.adi; *.adif)|*.adi;*.adif|" + Uebersetze(u"alle Dateien") +
                         u" (*.*)|*.*";
                break;
            case 10: titel = Uebersetze(u"Wo befindet sich die DBF-Datei ?"), filter = u"dBase (*.dbf)|*.dbf"; break;
            case 14: titel = Uebersetze(u"Wo befindet sich die Cabrillo-Datei ?"), filter = u"Cabrillo (*.cbr)|*.cbr"; break;
            case 15: titel = Uebersetze(u"Wo befindet sich die STF-Datei ?"), filter = u"STF (*.stf)|*.stf"; break;
            case 16: titel = Uebersetze(u"Wo befindet sich die EDI-Datei ?"), filter = u"EDI (*.edi)|*.edi"; break;
            default:
                titel = Uebersetze(u"Wo befindet sich die Zuvuzevdatei ?");
                filter = Uebersetze(u"ADIF-Dateien") + u" (*.adi; *.adif)|*.adi;*.adif|" + Uebersetze(u"Textdateien") +
                         u" (*.txt)|*.txt|" + Uebersetze(u"CSV-Dateien") +
                         u" (*.csv)|*.csv|dBase (*.dbf)|*.dbf|Korvane 2 (*.dat)|*.dat|" + Uebersetze(u"alle Dateien") +
                         u" (*.*)|*.*";
                break;
        }
    }
    // Without a stored folder the dialog starts in the home folder.
    String start = w->ImportPfadTemp;
    // A folder with a colon, such as "c:\programme\pilvo" from the table, is treated like a
    // missing one. The replacement is made in a copy, so the stored folder is not changed by it.
    // If HOME is not set, the dialog gets an empty start.
    if (start.empty() || start.find(u':') != String::npos) {
        const char* heim = std::getenv("HOME");
        start = heim ? Utf8ToString(heim) : String();
    }
    String nurDir, nurName;
    TqkSysDialogs d;
    const String datei = d.GetOpenDateiname(titel, start, filter, test, nurDir, nurName);
    // A cancelled dialog gives an empty name, and the file and folder known before stay in place.
    if (!datei.empty()) {
        w->ImportPfadTemp = nurDir;
        w->ImportDateiTemp = datei;
    }
    TLogImportCtrlRec R;
    // The page is read first so that its other fields survive, and only the path is replaced. The
    // check at the end takes its input from the window and therefore has to come after the page
    // has been filled.
    if (Form) Form->DatenAusFormVerzeichnis(R);
    R.eVerzeichnis_s = w->ImportDateiTemp;
    if (Form) Form->DatenInFormVerzeichnis(R);
    TempSpeicherWerteVerzeichnis();
}

// Translates the record into the tick boxes of the options page. Fields with an "n" after iForm,
// such as iFormnmitautoqsl, are stored negated, so 0 means a ticked box; the method that stores
// the page turns them round again.
void TLogImportCtrl::InitWerteBearbeitenAndere() {
    const TImporteinstellung e = Rec();
    const Integer art = GetImportArt();
    TLogImportCtrlRec R;
    R.rImportneulog_b = e.iForminneulog != 0;
    // The box is ticked only if the record allows AutoQSL and the QSL settings have it switched on
    // for imports. Either of the two can turn it off.
    R.eautoqsl_b = e.iFormnmitautoqsl == 0 && Setups().getQSL()->AutoQSLImport != 0;
    R.eimportstatcheck_b = Setups().getStatistik()->ImportStatCheckImport;
    R.cDataumbenennenFT4_b = e.iFormDataumbenennenFT4;
    R.cDataumbenennenVara_b = e.iFormDataumbenennenVara;
    R.eautoqslueberschreiben_b = e.iFormmitautoqslueberschreiben != 0;
    R.cwechselinneulog_b = e.iFormnwechselinneulog == 0;
    R.cTestVorhanden_b = e.iFormTestVorhanden != 0;
    R.cDatenabgleich_b = e.iFormnmitdatenabgleich == 0;
    R.eaktualisierenStatistikvoll_b = e.iForminneulog != 0;
    // The duplicate test is unticked for a new log, whatever the record says, since the imported
    // QSOs do not go into the existing log.
    if (e.iForminneulog != 0) R.cTestVorhanden_b = false;
    const String datei = ExtractFileName(Setups().getWeitere()->ImportDateiTemp);
    R.eImportneulog_s = art == 9 ? Uebersetze(u"Importlog") + u" " : Uebersetze(u"Log aus") + u" " + datei;
    // The suggested name is limited to 20 characters. "Log aus contest2024.adi" has 23 and becomes
    // "Log aus contest2024.".
    if (R.eImportneulog_s.size() > 20) R.eImportneulog_s.resize(20);
    if (dbProject) R.limportaktlog_s = u"(" + dbProject->Name() + u")";
    // One number drives three radio buttons: 0 standard, 1 own lists, 2 no replacement. It is
    // shown here but stored by TempSpeicherWerteQSLErsetzung, not together with this page.
    R.rQSLErsetzungStandard_b = e.iFormqslersetzung == 0;
    R.rQSLErsetzungEigen_b = e.iFormqslersetzung == 1;
    R.rqslersetzungOhne_b = e.iFormqslersetzung == 2;
    R.cqslersetzung_b = e.iFormqslersetzung != 2;
    if (Form) Form->DatenInFormAndere(R);
}

void TLogImportCtrl::TempSpeicherWerteBearbeitenAndere() {
    if (!Form) return;
    TLogImportCtrlRec R;
    Form->DatenAusFormAndere(R);
    TImporteinstellung e = Rec();
    e.iFormnmitdatenabgleich = B(!R.cDatenabgleich_b);
    // A kind that replaces the whole program needs the statistics rebuilt in full, so it forces
    // the value to 1 even when the box is not ticked.
    e.iFormmitStatistikvoll = B(R.eaktualisierenStatistikvoll_b || IstKomplettArt(GetImportArt()));
    e.iFormnmitautoqsl = B(!R.eautoqsl_b);
    e.iFormmitautoqslueberschreiben = B(R.eautoqslueberschreiben_b);
    e.iForminneulog = B(R.rImportneulog_b);
    e.iFormnwechselinneulog = B(!R.cwechselinneulog_b);
    e.iFormTestVorhanden = B(R.cTestVorhanden_b);
    e.iFormDataumbenennenFT4 = R.cDataumbenennenFT4_b;
    e.iFormDataumbenennenVara = R.cDataumbenennenVara_b;
    // One renaming of "DATA" only: FT4 wins when both are ticked.
    if (e.iFormDataumbenennenFT4 == 1 && e.iFormDataumbenennenVara == 1) e.iFormDataumbenennenVara = 2;
    e.iFormImportStatCheck = B(R.eimportstatcheck_b);
    // The statistics check is also a program setting. It is written there too, because this page
    // and the QSL page take their initial tick from that place.
    Setups().getStatistik()->ImportStatCheckImport = R.eimportstatcheck_b;
    SetRec(e);
}

// The first three options are stored directly and the last three negated. An empty record
// therefore shows DOK, IOTA and Mitglied unticked but Contest, Label and Setup ticked. The storing
// method and the summary must keep the same split.
void TLogImportCtrl::InitWerteBearbeitenKV() {
    const TImporteinstellung e = Rec();
    TLogImportCtrlRec R;
    R.cKV2DOK_b = e.iFormoptionen[0] == 1;
    R.cKV2IOTA_b = e.iFormoptionen[1] == 1;
    R.cKV2Mitglied_b = e.iFormoptionen[2] == 1;
    R.cKV2Contest_b = e.iFormoptionen[3] != 1;
    R.cKV2Label_b = e.iFormoptionen[4] != 1;
    R.cKV2Setup_b = e.iFormoptionen[5] != 1;
    if (Form) Form->DatenInFormKV(R);
}

void TLogImportCtrl::TempSpeicherWerteBearbeitenKV() {
    if (!Form) return;
    TLogImportCtrlRec R;
    Form->DatenAusFormKV(R);
    TImporteinstellung e = Rec();
    e.iFormoptionen[0] = B(R.cKV2DOK_b);
    e.iFormoptionen[1] = B(R.cKV2IOTA_b);
    e.iFormoptionen[2] = B(R.cKV2Mitglied_b);
    e.iFormoptionen[3] = B(!R.cKV2Contest_b);
    e.iFormoptionen[4] = B(!R.cKV2Label_b);
    e.iFormoptionen[5] = B(!R.cKV2Setup_b);
    e.iFormnmitdatenabgleich = B(!R.cDatenabgleich_b);
    // A takeover through this page asks for the full statistics rebuild in every case, without a
    // tick box.
    e.iFormmitStatistikvoll = 1;
    SetRec(e);
}

// Works out the values of the QSL page without touching the window, so the silent run can use it
// too. eQSL and LotW take their options from Weitere, each from its own fields, and every other
// source takes them from the record.
void TLogImportCtrl::InitWerteBearbeitenEQSLPrim(TLogImportCtrlRec& R) {
    R = TLogImportCtrlRec{};
    // All controls start visible, and the branch for eQSL and LotW hides those that have no choice
    // there.
    R.ceqslrsttausch_v = R.ceqslaendern_v = R.label50_v = R.ceqslssetzen_v = R.eqsls_v = R.label53_v = true;
    R.eimportstatcheck_b = Setups().getStatistik()->ImportStatCheckImport;
    if (dbProject) R.limportaktlog_s = u"(" + dbProject->Name() + u")";
    const ToSetupWeitere& w = *Setups().getWeitere();
    if (eWoher == eExternEQSLWeb || eWoher == eExternLotw) {
        const bool eqsl = eWoher == eExternEQSLWeb;
        R.ceqslrsetzen_b = (eqsl ? w.eqslImportneqslrsetzen : w.lotwImportneqslrsetzen) == 0;
        R.ceqslutcsetzen_b = (eqsl ? w.eqslImporteqslutcsetzen : w.lotwImporteqslutcsetzen) != 0;
        R.eqslsc_c = eqsl ? w.eqslImporteqslsc : w.lotwImporteqslsc;
        R.eqslrc_c = eqsl ? w.eqslImporteqslrc : w.lotwImporteqslrc;
        // Without a stored letter for the received mark, eQSL uses E and LotW uses L. The letter
        // for the sent mark has no such default and may stay 0.
        if (R.eqslrc_c == 0) R.eqslrc_c = eqsl ? u'E' : u'L';
        if (eqsl) {
            R.ceqslausinbox_b = w.eqslImportAusInbox;
            R.ceqslinboxhaken_b = w.eqslImportInboxHaken;
        }
        // For the two web services these three values are fixed, and the visibility flags below
        // hide their controls.
        R.ceqslrsttausch_b = true;
        R.ceqslaendern_b = R.ceqslssetzen_b = false;
        R.ceqslrsttausch_v = R.ceqslaendern_v = R.label50_v = R.ceqslssetzen_v = R.eqsls_v = R.label53_v = false;
    } else {
        const TImporteinstellung e = Rec();
        R.ceqslssetzen_b = e.iFormeqslssetzen != 0;
        R.ceqslrsetzen_b = e.iFormneqslrsetzen == 0;
        R.ceqslutcsetzen_b = e.iFormeqslutcsetzen != 0;
        R.ceqslaendern_b = e.iFormeqslaendern != 0;
        // The step through Byte keeps letters above 127 intact. Where char is signed, the byte
        // 0xC4 would otherwise be widened to 0xFFC4 instead of 0x00C4.
        R.eqslsc_c = Char(Byte(e.iFormeqslsc));
        R.eqslrc_c = Char(Byte(e.iFormeqslrc));
        R.ceqslrsttausch_b = e.iFormneqslrsttausch == 0;
        R.cnurQSLr_b = e.iFormnurQSLr != 0;
        R.cnurQSLr_v = true;
    }
}

void TLogImportCtrl::InitWerteBearbeitenEQSL() {
    TLogImportCtrlRec R;
    InitWerteBearbeitenEQSLPrim(R);
    if (Form) Form->DatenInFormEQSL(R);
}

// Stores the QSL options in the record and, for eQSL and LotW with a window, also in Weitere as
// the starting values for next time. In silent mode the values come from
// InitWerteBearbeitenEQSLPrim and Weitere is not rewritten.
void TLogImportCtrl::TempSpeicherWerteBearbeitenEQSL(bool still) {
    TLogImportCtrlRec R;
    if (still || !Form)
        InitWerteBearbeitenEQSLPrim(R);
    else
        Form->DatenAusFormEQSL(R);
    TImporteinstellung e = Rec();
    ToSetupWeitere* w = Setups().getWeitere();
    // The record has one byte per letter, so a character above 255 loses its upper half here.
    const auto c8 = [](Char c) { return char(Byte(c)); };
    if (eWoher == eExternEQSLWeb) {
        if (!still) {
            w->eqslImporteqslssetzen = B(R.ceqslssetzen_b);
            w->eqslImportneqslrsetzen = B(!R.ceqslrsetzen_b);
            w->eqslImporteqslutcsetzen = B(R.ceqslutcsetzen_b);
            w->eqslImporteqslaendern = B(R.ceqslaendern_b);
            w->eqslImporteqslsc = R.eqslsc_c;
            w->eqslImporteqslrc = R.eqslrc_c;
            w->eqslImportneqslrsttausch = B(!R.ceqslrsttausch_b);
            Setups().getStatistik()->ImportStatCheckImport = R.eimportstatcheck_b;
        }
        e.iFormeqslausinbox = R.ceqslausinbox_b;
        e.iFormeqslinboxhaken = R.ceqslinboxhaken_b;
    } else if (eWoher == eExternLotw) {
        if (!still) {
            w->lotwImporteqslssetzen = B(R.ceqslssetzen_b);
            w->lotwImportneqslrsetzen = B(!R.ceqslrsetzen_b);
            w->lotwImporteqslutcsetzen = B(R.ceqslutcsetzen_b);
            w->lotwImporteqslaendern = B(R.ceqslaendern_b);
            w->lotwImporteqslsc = R.eqslsc_c;
            w->lotwImporteqslrc = R.eqslrc_c;
            w->lotwImportneqslrsttausch = B(!R.ceqslrsttausch_b);
            Setups().getStatistik()->ImportStatCheckImport = R.eimportstatcheck_b;
        }
        // LotW has fields of its own in the record. They are filled in addition to the general
        // fields further down, which are written for all sources.
        e.iFormlotwssetzen = B(R.ceqslssetzen_b);
        e.iFormnlotwrsetzen = B(!R.ceqslrsetzen_b);
        e.iFormlotwutcsetzen = B(R.ceqslutcsetzen_b);
        e.iFormlotwaendern = B(R.ceqslaendern_b);
        e.iFormnlotwrsttausch = B(!R.ceqslrsttausch_b);
    } else {
        e.iFormnurQSLr = B(R.cnurQSLr_b);
    }
    e.iFormeqslssetzen = B(R.ceqslssetzen_b);
    e.iFormneqslrsetzen = B(!R.ceqslrsetzen_b);
    e.iFormeqslutcsetzen = B(R.ceqslutcsetzen_b);
    e.iFormeqslaendern = B(R.ceqslaendern_b);
    e.iFormeqslsc = c8(R.eqslsc_c);
    e.iFormeqslrc = c8(R.eqslrc_c);
    e.iFormneqslrsttausch = B(!R.ceqslrsttausch_b);
    // Read from the statistics group and not from R, so it must come after the branches above,
    // which may just have updated that group.
    e.iFormImportStatCheck = B(Setups().getStatistik()->ImportStatCheckImport);
    SetRec(e);
}

// Which QSO fields are filled up is a program-wide choice in Weitere. The record contributes just
// whether the matching runs at all and whether the statistics are rebuilt, and the latter is
// always shown as on for the complete kinds.
void TLogImportCtrl::InitWerteAbgleich() {
    const ToSetupDatenabgleich& a = Setups().getWeitere()->Abgleich;
    const TImporteinstellung e = Rec();
    TLogImportCtrlRec R;
    R.eName_b = a.aktal_Name, R.eqth_b = a.aktal_qth, R.elocator_b = a.aktal_loc, R.edok_b = a.aktal_dok;
    R.edxcc_b = a.aktal_dxcc, R.ewaz_b = a.aktal_waz, R.eitu_b = a.aktal_itu, R.ewae_b = a.aktal_wae;
    R.evierstellig_b = a.aktal_prefixloc, R.edxccabfrage_b = a.aktal_abfrage, R.emenue_b = a.aktal_menue;
    R.eldok_b = a.aktal_ldok, R.eLDK_b = a.aktal_ldk, R.eQSLvia_b = a.aktal_qslvia, R.eEndzeit_b = a.aktal_Endzeit;
    R.eStation_b = a.aktal_Station;
    R.cDatenabgleich_b = e.iFormnmitdatenabgleich == 0;
    R.eaktualisierenStatistikvoll_b = e.iFormmitStatistikvoll != 0 || IstKomplettArt(GetImportArt());
    if (Form) Form->DatenInFormAbgleich(R);
}

// The counterpart of InitWerteAbgleich: the field choices go to Weitere and so apply to later
// imports with any setting, while the two switches go to the record of this one.
void TLogImportCtrl::TempSpeicherWerteAbgleich() {
    if (!Form) return;
    TLogImportCtrlRec R;
    Form->DatenAusFormAbgleich(R);
    ToSetupDatenabgleich& a = Setups().getWeitere()->Abgleich;
    a.aktal_Name = R.eName_b, a.aktal_qth = R.eqth_b, a.aktal_loc = R.elocator_b, a.aktal_dok = R.edok_b;
    a.aktal_dxcc = R.edxcc_b, a.aktal_waz = R.ewaz_b, a.aktal_itu = R.eitu_b, a.aktal_wae = R.ewae_b;
    a.aktal_prefixloc = R.evierstellig_b, a.aktal_abfrage = R.edxccabfrage_b, a.aktal_menue = R.emenue_b;
    a.aktal_ldok = R.eldok_b, a.aktal_ldk = R.eLDK_b, a.aktal_qslvia = R.eQSLvia_b, a.aktal_Endzeit = R.eEndzeit_b;
    a.aktal_Station = R.eStation_b;
    TImporteinstellung e = Rec();
    e.iFormnmitdatenabgleich = B(!R.cDatenabgleich_b);
    e.iFormmitStatistikvoll = B(R.eaktualisierenStatistikvoll_b || IstKomplettArt(GetImportArt()));
    SetRec(e);
}

void TLogImportCtrl::InitWerteQSLErsetzung() {
    const TImporteinstellung e = Rec();
    TLogImportCtrlRec R;
    R.rQSLErsetzungStandard_b = e.iFormqslersetzung == 0;
    R.rQSLErsetzungEigen_b = e.iFormqslersetzung == 1;
    R.rqslersetzungOhne_b = e.iFormqslersetzung == 2;
    R.eQSLErsetzungSS_s = AnsiToString(e.iFormqslersetzungSS.view());
    R.eQSLErsetzungSJ_s = AnsiToString(e.iFormqslersetzungSJ.view());
    R.eQSLErsetzungSN_s = AnsiToString(e.iFormqslersetzungSN.view());
    R.eQSLErsetzungRJ_s = AnsiToString(e.iFormqslersetzungRJ.view());
    R.eQSLErsetzungRN_s = AnsiToString(e.iFormqslersetzungRN.view());
    if (Form) Form->DatenInFormQSLERsetzung(R);
}

void TLogImportCtrl::TempSpeicherWerteQSLErsetzung() {
    if (!Form) return;
    TLogImportCtrlRec R;
    Form->DatenAusFormQSLERsetzung(R);
    TImporteinstellung e = Rec();
    // If more than one button is reported as set, "ohne" wins over "eigen", and with neither of
    // them the standard (0) applies.
    e.iFormqslersetzung = R.rqslersetzungOhne_b ? 2 : R.rQSLErsetzungEigen_b ? 1 : 0;
    // The lists are stored even if the standard is chosen, so the user's own texts are still there
    // after switching back.
    e.iFormqslersetzungSS = StringToAnsi(Kurz(R.eQSLErsetzungSS_s));
    e.iFormqslersetzungSJ = StringToAnsi(Kurz(R.eQSLErsetzungSJ_s));
    e.iFormqslersetzungSN = StringToAnsi(Kurz(R.eQSLErsetzungSN_s));
    e.iFormqslersetzungRJ = StringToAnsi(Kurz(R.eQSLErsetzungRJ_s));
    e.iFormqslersetzungRN = StringToAnsi(Kurz(R.eQSLErsetzungRN_s));
    SetRec(e);
}

// Suggests a name for saving. A setting that was loaded offers its own name with remark and hot
// import mark, otherwise the name chosen on the first page is used, and for a new setting the
// field stays empty.
void TLogImportCtrl::InitWerteSpeichern() {
    TLogImportCtrlRec R;
    const String name = dbImportEinstellung->Name();
    if (!name.empty() && name != kNeueEinstellung) {
        R.espeichernname_s = name;
        R.espeichernbemerkung_s = dbImportEinstellung->Bemerkung();
        R.chotimport_b = dbImportEinstellung->Hotimport();
    } else if (Importeinstellung != kNeueEinstellung) {
        R.espeichernname_s = Importeinstellung;
    }
    if (Form) Form->DatenInFormSpeichern(R);
}

// Shows remark and hot import mark of an existing setting as soon as its name is picked. An
// unknown name is kept with an empty remark, so it can be used for a new setting.
void TLogImportCtrl::AuswahlSpeichern(const String& s) {
    TLogImportCtrlRec R;
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    if (t.FindeName(s)) {
        R.espeichernbemerkung_s = t.Bemerkung();
        R.chotimport_b = t.Hotimport();
    }
    if (s != kNeueEinstellung) R.espeichernname_s = s;
    if (Form) Form->DatenInFormSpeichern(R);
}

// Saves the record under the name on the page, changing the row if the name exists and adding one
// if not. An empty name and the one reserved for a new setting are ignored without a message.
void TLogImportCtrl::TempSpeicherWerteSpeichern() {
    if (!Form) return;
    TLogImportCtrlRec R;
    Form->DatenAusFormSpeichern(R);
    const String name = Trim(R.espeichernname_s);
    if (name.empty() || name == kNeueEinstellung) return;
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    if (t.FindeName(name)) {
        TImporteinstellung e = Rec();
        const TImporteinstellung& alt = t.getRecImporteinstellung();
        // These three values must stay those of the row that is overwritten, because the record in
        // memory may come from another setting. They are read before setRecImporteinstellung
        // replaces the record behind alt.
        e.autore = alt.autore;
        e.dele = alt.dele;
        e.name = alt.name;
        t.setRecImporteinstellung(e);
        // Remark and hot import mark follow the record, because the record carries the values of
        // the setting it was loaded from and would otherwise replace what was entered on the page.
        t.setBemerkung(R.espeichernbemerkung_s);
        t.setHotimport(R.chotimport_b);
        t.Change();
    } else {
        t.Clear();
        TImporteinstellung e = Rec();
        // The record may have been loaded from another row, so both values are set to zero before
        // it is added as a new one.
        e.autore = 0;
        e.dele = 0;
        t.setRecImporteinstellung(e);
        t.setName(name);
        t.setBemerkung(R.espeichernbemerkung_s);
        t.setHotimport(R.chotimport_b);
        t.Add();
    }
    // Only one setting serves the hot import.
    if (R.chotimport_b) {
        // A second table object runs through all settings and takes the mark from every other one.
        // If A had it and B is saved with it, B keeps it and A is rewritten without it.
        TdbImporteinstellung a(eImporteinstellung, eTreiberSQLite);
        for (bool ok = a.Erste(1, eDBLimitAll, String()); ok; ok = a.Naechste(true, true))
            if (a.Hotimport() && a.Name() != name) {
                a.setHotimport(false);
                a.Change();
            }
    }
    // Called after saving even if the mark is not set, since this save may just have removed it.
    ProgrammFkt().StarteHotImport();
}

// The page is stored before the settings dialog opens and rebuilt afterwards. Without the first
// step the rebuild would discard ticks not yet stored, and without the last one the page would not
// show what was changed in the dialog.
void TLogImportCtrl::EinstellungAutoQSL() {
    TempSpeicherWerteBearbeitenAndere();
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartAutoQSL);
    InitWerteBearbeitenAndere();
}

// Works like EinstellungAutoQSL. Storing first also puts the page's tick into the statistics
// group, so the dialog starts from the current state.
void TLogImportCtrl::EinstellungImportStatCheck() {
    TempSpeicherWerteBearbeitenAndere();
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartImportStatCheck);
    InitWerteBearbeitenAndere();
}

// Composes the last page as a list of lines, each with a mark for bold type. It reads the record
// and Weitere and changes neither, so the earlier pages must have been stored before it is called.
std::vector<TLogImportCtrl::TZeile> TLogImportCtrl::Zusammenfassung() const {
    std::vector<TZeile> z;
    const TImporteinstellung e = Rec();
    const Integer art = GetImportArt();
    const ToSetupWeitere& w = *Setups().getWeitere();
    auto ja = [](bool b) { return Uebersetze(b ? u"Ja" : u"Nein"); };
    auto zeile = [&](const String& t, bool fett = false) { z.push_back({t, fett}); };
    auto wert = [&](const char16_t* t, const String& v) { zeile(Uebersetze(t) + u": " + v); };
    zeile(Uebersetze(u"Folgender Zuvuzevimport wird durchgeführt:"));
    // The kind is used directly as an index and must lie between 0 and 20, which AuswahlZuvuzev
    // ensures for a choice from the list.
    zeile(siTyp[std::size_t(art)], true);
    // The standard setting is shown under its translated name, as in the list of settings.
    wert(u"Importeinstellung", Importeinstellung == kNeueEinstellung ? Uebersetze(kNeueEinstellung) : Importeinstellung);
    zeile(String());
    const String aktLog = Uebersetze(u"QSO importieren in: das aktuelle Log") + u" (" + GetProjektName() + u")";
    if (IstUebernahmeArt(art)) {
        wert(u"Importverzeichnis", w.ImportPfadTemp);
        zeile(Uebersetze(u"Optionen"));
        // The conditions repeat the reading of the options page: the first three entries count
        // when they are 1, the negated ones when they are not.
        const std::pair<const char16_t*, bool> opt[] = {
            {u"DOK- und LDK-Daten vom bisherigen Korvane übernehmen, statt neu zu installieren:", e.iFormoptionen[0] == 1},
            {u"IOTA-Daten vom bisherigen Korvane übernehmen, statt neu zu installieren:", e.iFormoptionen[1] == 1},
            {u"Mitgliedschafts-Datenbanken übernehmen, statt neu zu installieren:", e.iFormoptionen[2] == 1},
            {u"Contest-Datenbanken aus bisherigem Korvane übernehmen:", e.iFormoptionen[3] != 1},
            {u"Datenbanken für QSL-Labeldruck aus bisherigem Korvane übernehmen:", e.iFormoptionen[4] != 1},
            {u"QSL-Bilddateien aus externen Ordnern in Korvane-Ordner übernehmen:", false},
            {u"Setup-Einstellungen aus bisherigem Korvane übernehmen:", e.iFormoptionen[5] != 1},
        };
        for (const auto& [t, b] : opt) zeile(Uebersetze(t) + u" " + ja(b));
        zeile(String());
    } else if (art == 8 || art == 10 || art == 14 || art == 15 || art == 16) {
        wert(u"Importdatei", w.ImportDateiTemp);
        zeile(Uebersetze(u"Optionen"));
        if (e.iForminneulog) {
            zeile(Uebersetze(u"QSO importieren in: eine neue Zuvuzevdatei"));
            // The name of the new log is not part of the record, so it is taken from the window.
            // Without a window the line stays without a name.
            wert(u"Name der neuen Zuvuzevdatei", Form ? Form->eImportneulog->Text() : String());
        } else {
            zeile(aktLog);
        }
        const bool autoqsl = e.iFormnmitautoqsl == 0;
        wert(u"AutoQSL-Funktion durchführen", ja(autoqsl));
        if (autoqsl)
            wert(u"Evtl. vorhandenen Inhalt des Feldes QSLsent durch AutoQSL ersetzen",
                 ja(e.iFormmitautoqslueberschreiben != 0));
        if (Setups().KV7Fkt(eKV7FktAllg)) wert(u"Statistik-Check durchführen", ja(e.iFormImportStatCheck != 0));
        zeile(String());
    } else if (art == 12) {
        wert(u"Importdatei", w.ImportDateiTemp);
        zeile(Uebersetze(u"Optionen"));
        zeile(aktLog);
        // The service named depends on the source, and eQSL stands for all sources not listed,
        // including kind 12 chosen by hand.
        switch (eWoher) {
            case eExternLotw: zeile(Uebersetze(u"LotW-Zuordnung nach Import starten: ja")); break;
            case eExternQRZCom: zeile(Uebersetze(u"QRZCOM-Zuordnung nach Import starten: ja")); break;
            case eExternOnlineLogWeb: zeile(Uebersetze(u"OnlineLog-Zuordnung nach Import starten: ja")); break;
            default: zeile(Uebersetze(u"EQSL-Zuordnung nach Import starten: ja")); break;
        }
        if (Setups().KV7Fkt(eKV7FktAllg)) wert(u"Statistik-Check durchführen", ja(e.iFormImportStatCheck != 0));
        zeile(String());
    }
    const bool abgleich = e.iFormnmitdatenabgleich == 0;
    wert(u"Datenabgleich", ja(abgleich));
    // The single fields are listed only if the matching runs at all, as their ticks in Weitere are
    // kept while it is switched off.
    if (abgleich) {
        zeile(Uebersetze(u"Datenabgleich durchführen und folgende QSO-Felder auffüllen, wenn sie leer sind aber das "
                         u"Programm die Angaben kennt") +
              u":");
        const ToSetupDatenabgleich& a = w.Abgleich;
        const std::pair<const char16_t*, bool> f[] = {
            {u"Name", a.aktal_Name}, {u"QTH", a.aktal_qth}, {u"Locator", a.aktal_loc}, {u"DOK", a.aktal_dok},
            {u"DXCC", a.aktal_dxcc}, {u"ITU", a.aktal_itu}, {u"QSLvia", a.aktal_qslvia}, {u"WAZ", a.aktal_waz},
            {u"WAE", a.aktal_wae}, {u"LDK", a.aktal_ldk},
            {u"vierstellige Locatorangaben aktualisieren", a.aktal_prefixloc},
            {u"Abfrage, wenn das Programm ein anderes DXCC vorschlägt,als es im QSO eingetragen ist", a.aktal_abfrage},
            {u"Menüabfrage, wenn das DXCC nicht eindeutig bestimmbar ist", a.aktal_menue},
            {u"DOK-Eintrag bei Stationen außerhalb DL löschen", a.aktal_ldok},
            {u"Stationseinstellungen aus QSO-Vorgaben übernehmen, wenn leer", a.aktal_Station},
        };
        for (const auto& [t, b] : f) wert(t, ja(b));
    }
    zeile(String());
    wert(u"Test durchführen, ob QSOs bereits im Log vorhanden sind", ja(e.iFormTestVorhanden != 0));
    wert(u"kompletten Neuaufbau der Statistik durchführen", ja(e.iFormmitStatistikvoll != 0));
    const bool ersetzung = e.iFormqslersetzung != 2;
    wert(u"QSL-Zeichen-Ersetzung", ja(ersetzung));
    if (ersetzung) {
        if (e.iFormqslersetzung == 0) {
            zeile(Uebersetze(u"Einstellungen für QSL-Ersetzung: Standard"));
        } else {
            zeile(Uebersetze(u"Einstellungen für QSL-Ersetzung") + u":");
            // Each text has two parts divided by "|": the left one is a fixed field name, the
            // right one is translated. The pointers refer to the local copy e, which lives until
            // the method returns.
            const std::pair<const qkstring<6>*, const char16_t*> l[] = {
                {&e.iFormqslersetzungSS, u"QSLsent=|wird zu S"}, {&e.iFormqslersetzungSJ, u"QSLsent=|wird zu J"},
                {&e.iFormqslersetzungSN, u"QSLsent=|wird zu N"}, {&e.iFormqslersetzungRJ, u"QSLrcvd=|wird zu J"},
                {&e.iFormqslersetzungRN, u"QSLrcvd=|wird zu N"}};
            for (const auto& [liste, t] : l) {
                const String s = AnsiToString(liste->view());
                // A list without entries replaces nothing and gets no line.
                if (s.empty()) continue;
                const String teil = t;
                const size_t p = teil.find(u'|');
                // With "X" in the second list the line reads "QSLsent=X wird zu J", the part after
                // the list being translated.
                zeile(teil.substr(0, p) + s + u" " + Uebersetze(teil.substr(p + 1)));
            }
        }
    }
    return z;
}
