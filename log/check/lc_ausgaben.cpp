// The result page's outputs of both search windows: the export through the export writer with its
// progress, the printed and the HTML list of the scratch table, the QSL labels of the marked, the
// current or all found QSOs, the modal map and the statistics tables of the current QSO. The
// outputs that read the scratch table first repeat a quick search in copy mode and stop.
#include "log/check/lc_abfrage.h"

#include "core/facade/program_facade.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/string_toolkit.h"
#include "log/check/lc_alle_aendern_form.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/check/lc_knopfsperre.h"
#include "log/check/log_check_fkt.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/haupt_modul.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tools_fkt.h"

#include <memory>

namespace {

// The list number of the printed and the HTML list of found QSOs.
constexpr Integer kLCListeDruck = 20;

// Opens a separate table object over the project's QSO view, so reading or moving it does not use
// the browser's own table. The caller owns it and must have tested the project pointer first,
// since it is dereferenced here without a check.
std::unique_ptr<TdbQSO> Kopientabelle(TdbProject* p) {
    return std::make_unique<TdbQSO>(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
}

}  // namespace

// The text is returned untranslated. btnLELabelKv3Click passes it through Uebersetze before
// showing it.
String TLogCheckFormBasis::QSLText() const {
    return u"Um hier den QSL-Druck auszuführen, wird jetzt die Suche ohne die Option \"Schnellsuche\" wiederholt. "
           u"Danach kann die Funktion QSL-Druck ausgeführt werden.";
}

// A true result of SchnellsucheAusschalten ends the click here, so the user starts the export
// again once the repeated search has finished. The other handlers that call it first follow the
// same pattern.
void TLogCheckFormBasis::btnZuvuzevExportKv3Click(TObject*) {
    if (SchnellsucheAusschalten(
            Uebersetze(u"Export aller Einträge"),
            Uebersetze(u"Um hier QSOs zu exportieren, wird jetzt die Suche ohne die Option \"Schnellsuche\" wiederholt. "
                       u"Danach kann der Export ausgeführt werden.")))
        return;
    // OnFortschrittExport pumps messages, so a second click could arrive in the middle of a run.
    // The InExport test turns it away.
    if (ProgrammFkt().InExport || !dbProject || !BrowZuvuzevLC) return;
    TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
    bool eqsl = false;
    // The callback captures this form, which therefore has to stay alive until ShowLogExport
    // returns.
    ProgrammFkt().ShowLogExport(
        dbProject, eExportWasQSO, BrowZuvuzevLC->GetCurrentKeyNr(), eExternNichts, eqsl, BrowZuvuzevLC, false, nullptr,
        [this](enumExportFortschritt m, Integer pos, Integer max, const String& s, bool& abbruch) {
            OnFortschrittExport(m, pos, max, s, abbruch);
        },
        AnsiString());
}

// Called back through the whole export: Init creates the progress window, Progress updates it and
// End destroys it. The stop flag is only ever set to true here and never cleared, so a stop
// requested by the caller or by an earlier check survives.
void TLogCheckFormBasis::OnFortschrittExport(enumExportFortschritt mode, Integer pos, Integer max, const String& s,
                                             bool& abbruchangefordert) {
    // This test stands before the switch, so a program-wide stop request is seen on each call. The
    // window's own stop is only noticed on the positions that pass the step test below.
    if (ProgrammFkt().Exportabbruchangefordert) abbruchangefordert = true;
    const String titel = Uebersetze(u"Export QSOs");
    switch (mode) {
    case eExportFInit:
        if (eFortschrittlabel) {
            eFortschrittlabel->SetCaption(titel);
            eFortschrittlabel->SetVisible(true);
        }
        if (eFortschritt) {
            eFortschritt->SetMin(0);
            eFortschritt->SetMax(max);
            eFortschritt->SetVisible(true);
        }
        // Assigning to the unique_ptr also destroys a window left over from a run that never
        // reported its end.
        FortschrittExportWinCtrl = std::make_unique<TFortschrittWinCtrl>();
        FortschrittExportWinCtrl->Init(this, titel, String(), max, true, false, true);
        FortschrittExportWinCtrl->Execute();
        break;
    case eExportFProgress: {
        // Only positions divisible by 50 go on: 100 is shown, 120 leaves a remainder of 20 and is
        // skipped. This keeps repainting and message handling from slowing the export down at each
        // record.
        if (pos % 50 != 0) break;
        const String text = titel + u"  " + s;
        if (eFortschritt) eFortschritt->SetPosition(pos % 1000);
        if (eFortschrittlabel) eFortschrittlabel->SetCaption(text);
        if (FortschrittExportWinCtrl) {
            bool stop = false;
            // The position wraps when it runs past the maximum: 250 with a maximum of 200 is shown
            // as 50. The test for max > 0 prevents a division by zero when no total is known.
            FortschrittExportWinCtrl->UpdateAnzeige(text, max > 0 ? pos % max : pos, stop, 0);
            if (stop) abbruchangefordert = true;
        }
        // Without this call the window could not repaint and a click on its stop would not be
        // handled while the export holds the UI thread. It also means that other handlers may run
        // in between.
        Application->ProcessMessages();
        break;
    }
    // Works without a preceding Init as well: the controls are tested for null and resetting an
    // empty pointer does nothing.
    case eExportFEnd:
        if (eFortschrittlabel) {
            eFortschrittlabel->SetCaption(String());
            eFortschrittlabel->SetVisible(false);
        }
        if (eFortschritt) eFortschritt->SetVisible(false);
        FortschrittExportWinCtrl.reset();
        break;
    }
}

// Shared by the print and the HTML button, which both switch off the quick search before they call
// it. The order of the locals matters: bereich holds a raw pointer to the table, so the table is
// declared first and destroyed last.
void TLogCheckFormBasis::ListeDruckOderHTML(bool html) {
    if (!dbProject || !BrowZuvuzevLC) return;
    TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
    std::unique_ptr<TdbQSO> tabelle = Kopientabelle(dbProject);
    TZDVonBisLC bereich(BrowZuvuzevLC, dbProject, tabelle.get(), Uebersetze(u"Zuvuzev-Auswahl"));
    // A range that could not be set up ends the call without a message.
    if (!bereich.Initialisiert) return;
    if (html)
        ToolsFkt().DoListeHTML(kLCListeDruck, &bereich);
    else
        ToolsFkt().DoListeDruck(kLCListeDruck, &bereich);
}

void TLogCheckFormBasis::btnZuvuzevDruckKv3Click(TObject*) {
    if (SchnellsucheAusschalten(
            Uebersetze(u"Druck aller Einträge"),
            Uebersetze(u"Um hier QSOs zu drucken, wird jetzt die Suche ohne die Option \"Schnellsuche\" wiederholt. "
                       u"Danach kann der Druck ausgeführt werden.")))
        return;
    ListeDruckOderHTML(false);
}

void TLogCheckFormBasis::btnZuvuzevhtmlkv4Click(TObject*) {
    if (SchnellsucheAusschalten(
            Uebersetze(u"HTML-Datei erstellen"),
            Uebersetze(u"Um hier die HTML-Datei zu erzeugen, wird jetzt die Suche ohne die Option \"Schnellsuche\" "
                       u"wiederholt. Danach kann die HTML-Datei erstellt werden.")))
        return;
    ListeDruckOderHTML(true);
}

// The questions settle one of three scopes: a list of the marked references, the key of the
// current QSO, or an empty key with no list for all found QSOs. Refusing the question about the
// marked ones leads on to the other two; refusing both of those ends the click without printing.
void TLogCheckFormBasis::btnLELabelKv3Click(TObject*) {
    if (SchnellsucheAusschalten(Uebersetze(u"QSL-Druck"), Uebersetze(QSLText()))) return;
    if (!dbProject || !BrowZuvuzevLC) return;
    // Stays 0 when the label module is not there or no QSO was found, and the switch at the end
    // then posts nothing.
    Integer antwort = 0;
    {
        // The inner block ends the lock and releases the lists before the answer is handled.
        TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
        std::unique_ptr<TdbQSO> tabelle = Kopientabelle(dbProject);
        // Places the copy on the browser's current record, because the key for a single label is
        // read from the copy and not from the browser.
        tabelle->reloadRef(BrowZuvuzevLC->GetCurrentDatRef());
        std::unique_ptr<TStringList> liste;
        String key;
        if (BrowZuvuzevLC->internselect_markiert() &&
            Messages().qkJaNeinFrage(Uebersetze(u"QSL-Druck"), Uebersetze(u"Sicherheitsabfrage"),
                                     Uebersetze(u"QSL-Label für alle markierten QSO drucken?"), true)) {
            // The references are sorted as text, so "10" comes before "9".
            liste = std::make_unique<TStringList>();
            liste->SetSorted(true);
            TdbBase* listentabelle = BrowZuvuzevLC->dbFeld;
            // Each step moves the marking cursor only. The record has to be fetched by
            // internselect_getDBFeld before its reference is read, and a mark whose record cannot
            // be fetched is left out.
            for (bool ok = BrowZuvuzevLC->internselect_erste(); ok; ok = BrowZuvuzevLC->internselect_naechste())
                if (listentabelle && BrowZuvuzevLC->internselect_getDBFeld())
                    liste->Add(IntToStr(listentabelle->getWorkRefNr()));
        }
        // Reached when nothing is marked or the first question was refused. A list that was
        // created but stayed empty does not come here.
        if (!liste) {
            if (Messages().qkJaNeinFrage(Uebersetze(u"LogCheck"), Uebersetze(u"Labeldruck"),
                                         Uebersetze(u"QSL-Label nur für das aktuelle QSO drucken?"), true))
                key = tabelle->getHauptKeyStr();
            else if (!Messages().qkJaNeinFrage(Uebersetze(u"LogCheck"), Uebersetze(u"Labeldruck"),
                                               Uebersetze(u"QSL-Label für alle QSO dieser Liste drucken?"), true))
                return;
        }
        if (tabelle->getAnzQSO() > 0) {
            if (KVModulHauptFkt().Modul(eHauptModul_Label))
                antwort = KVModulHauptFkt().HauptFkt(eHauptModul_Label, eHauptFkt_ShowModal, eNebenFkt_None, false, 0,
                                                     key, dbProject, liste.get(), 0);
            else
                ZeigeModulFehlt(Uebersetze(u"QSL-Label"));
        } else {
            Messages().qkFehler(Uebersetze(u"Kein QSO ausgewählt!"));
        }
        // The copy is released before the browser is redrawn; without the explicit reset it would
        // live until the end of the block, after both calls.
        tabelle.reset();
        BrowZuvuzevLC->UpdateBrowserScreen();
        BrowZuvuzevLC->RefreshBrow(false);
    }
    // Answers 12 to 14 ask for a follow-up in the main window. They are posted only now, when the
    // lock and the tables of the block above are gone; other answers need nothing.
    switch (antwort) {
    case 12: ProgrammFkt().HauptwinPostMessage(WMHIDEALLUNDSTARTME, 0, 0); break;
    case 13: ProgrammFkt().HauptwinPostMessage(WMHIDEALLUNDSTARTLabelListeNeu, 0, 0); break;
    case 14: ProgrammFkt().HauptwinPostMessage(WMHIDEALLUNDSTARTLabelListeAendern, 0, 0); break;
    default: break;
    }
}

void TLogCheckFormBasis::btnKarteKv3Click(TObject*) {
    if (SchnellsucheAusschalten(
            Uebersetze(u"QSOs auf Karte"),
            Uebersetze(u"Um hier ausgewählte QSOs auf der Karte anzuzeigen, wird jetzt die Suche ohne die Option "
                       u"\"Schnellsuche\" wiederholt. Danach kann die Karten-Funktion ausgeführt werden.")))
        return;
    // A missing module and a map that could not be shown end in the same message.
    auto* karte = KVModulHauptFkt().ModulAls<TKVModulKartenBasis>(eHauptModul_Karten);
    if (!karte || !karte->ZeigeKarteModal(KartenEigner(), 0, String(), String(), true, dbProject, 0, String()))
        ZeigeModulFehlt(Uebersetze(u"Karte"));
}

// Works on the current QSO alone and runs in both search modes, so the quick search is not
// switched off here.
void TLogCheckFormBasis::btnZuvuzevStatClick(TObject*) {
    if (!dbProject || !BrowZuvuzevLC) return;
    TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
    if (!BrowZuvuzevLC->iAktueller()) return;
    // In direct mode the browser's references belong to the log itself, otherwise to the scratch
    // table. The table has to be opened on the matching one, or reloadRef would look up the
    // reference in the wrong place.
    TdbQSO qso(&dbProject->QSOSicht(), IstDirektMode() ? eLbLog : eLbQSO, eDBFlushNein, eTreiberSQLite);
    qso.reloadRef(BrowZuvuzevLC->GetCurrentDatRef());
    LELogListe().ZeigeStatistikTabelle(qso, dbProject, aktStatTyp);
}

// Opens the current QSO in the small entry window and brings the hit list up to date afterwards.
// It runs in both search modes and needs a row with a valid reference.
void TLogCheckFormBasis::btnZuvuzevAendernKv3Click(TObject*) {
    if (!dbProject || !BrowZuvuzevLC) return;
    TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
    Integer ref = 0;
    if (!BrowZuvuzevLC->GetRef(ref) || !BrowZuvuzevLC->iAktueller()) return;
    const bool direkt = IstDirektMode();
    // Taken before the dialog opens, so that the same record can be found again afterwards
    // wherever the browser stands by then.
    const Integer datref = BrowZuvuzevLC->GetCurrentDatRef();
    if (KVModulLEFkt().ZeigeKlein(this, datref, String(), direkt ? eShowLogCheckSchnellsuche : eShowLogCheckKomfortsuche,
                                  dbProject, false)) {
        Application->ProcessMessages();
        TdbQSO zeile(&dbProject->QSOSicht(), direkt ? eLbLog : eLbQSO, eDBFlushNein, eTreiberSQLite);
        // The log check value of the changed QSO is set again with the column string of the
        // running search, before the browser returns to the record and shows it.
        LogCheckFkt().SetzeLogCheck(zeile, datref, QSOBrowCtrl ? QSOBrowCtrl->lcstring : TVBM.KString);
        BrowZuvuzevLC->SetAndUpdateBrowser(datref, eBrowRefExakt, true, u"");
    }
    // From here on the steps also run when the entry window was closed without a change, so that
    // count, screen and focus are restored in either case.
    SetzeAnzahl(dbQSOBrow.get());
    BrowZuvuzevLC->UpdateBrowserScreen();
    FokusAufListe();
    Application->ProcessMessages();
}

// Runs the bulk change dialog on the marked rows or, with nothing marked, on all hits.
void TLogCheckFormBasis::btnaktionalleKv3Click(TObject*) {
    if (SchnellsucheAusschalten(
            Uebersetze(u"Aktion für alle Einträge"),
            Uebersetze(u"Um hier mehrere QSOs zu ändern, wird jetzt die Suche ohne die Option \"Schnellsuche\" wiederholt. "
                       u"Danach kann die Funktion \"Aktion für alle Einträge\" ausgeführt werden.")))
        return;
    if (!dbProject || !BrowZuvuzevLC) return;
    TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
    BrowZuvuzevLC->iAktueller();
    const bool markiert = BrowZuvuzevLC->internselect_markiert();
    // The result list's own column string has priority; the value kept in TVBM serves when there
    // is no list controller.
    const String k = QSOBrowCtrl ? QSOBrowCtrl->lcstring : TVBM.KString;
    TLCalleAendernCtrl ctrl;
    // The browser is passed only when rows are marked. A null pointer selects every hit, so
    // markiert and the pointer have to agree.
    ctrl.Init(this, dbProject, markiert ? BrowZuvuzevLC : nullptr, k, markiert);
    ctrl.Execute();
    // The dialog may have deleted or moved the QSO that was current, so no old reference is kept
    // and 0 is passed. The refresh does not depend on the dialog's result.
    BrowZuvuzevLC->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
    BrowZuvuzevLC->UpdateBrowserScreen();
    SetzeAnzahl(dbQSOBrow.get());
}
