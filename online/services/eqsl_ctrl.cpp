/*
 * Runs the work behind the eQSL window: exporting QSOs, importing the inbox and fetching the card
 * pictures of received eQSLs. Import and picture runs are chains of callbacks that start with
 * LoginUndStart and share the download steps begun in loadadi; Loadadi_wofuer tells them apart and
 * picks the abort flag and the end method. For pictures, parseadi turns the downloaded ADIF file
 * into the work list tsbilder, which the LadeBilderPrim methods go through entry by entry. Abort
 * is cooperative: SetAbbruchFlag and Close raise flags, and the steps test them between requests.
 * Progress goes out through Melde, and the end methods clear the busy flags before they call the
 * caller's completion.
 */
#include "online/services/eqsl_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "exchange/import/import_fkt.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/print_service.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "mainwin/window/program_messages.h"
#include "online/services/dienst_fenster.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_client.h"
#include "online/services/eqsl_form.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/extern_fkt.h"
#include "online/services/web_qso_austausch.h"
#include "online/web/web_ss.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

using namespace kv::detail;

// Hook that opens the import assistant. LoadADIFertig calls it after verkleinereadi has written
// the reduced file; while it is empty, ZeigeModulFehlt is called instead.
std::function<void(TdbProject* logbuch, enumExtern quelle)> EQSLImportAssistent;

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }
String Temp(const String& name) { return IncludeTrailingPathDelimiter(Setups().DirTemp()) + name; }
String Ordner(const String& s) { return IncludeTrailingPathDelimiter(s); }
bool Enthaelt(const String& s, const String& t) { return s.find(t) != String::npos; }

void Spur(const String& s, Integer art) { DienstSpur(u"EQSLCtrl." + s, art); }

// Splits at each separator and keeps empty fields, so positions stay fixed: "a;;b" gives three
// fields, and an empty string gives one empty field.
std::vector<String> Felder(const String& s, Char trenner = u';') {
    std::vector<String> r;
    size_t von = 0;
    for (;;) {
        const size_t p = s.find(trenner, von);
        r.push_back(s.substr(von, p == String::npos ? String::npos : p - von));
        if (p == String::npos) break;
        von = p + 1;
    }
    return r;
}

// An index past the end gives an empty string, so short entries need no size check by the caller.
String Feld(const std::vector<String>& f, size_t i) { return i < f.size() ? f[i] : String(); }

String Adif(const char16_t* name, const String& zeile) { return Strings().FindeWertADIFs(name, zeile); }

// "dd.mm.yyyy" as "mm/dd/yyyy".
String USDatum(const String& d) {
    // Text shorter than ten characters cannot be cut at the fixed positions and goes back
    // unchanged.
    if (d.size() < 10) return d;
    return d.substr(3, 2) + u"/" + d.substr(0, 2) + u"/" + d.substr(6, 4);
}

// "dd.mm.yyyy" as "yyyymmdd"; empty stays empty.
String YMD(const String& d) {
    // Year first makes text order equal to date order; verkleinereadi relies on this when it
    // compares the limits with < and >.
    if (d.size() < 10) return String();
    return d.substr(6, 4) + d.substr(3, 2) + d.substr(0, 2);
}

String Zwei(Integer n) { return n < 10 ? u"0" + IntToStr(n) : IntToStr(n); }

// Whole seconds of the steady clock. A change of the system time during an export therefore cannot
// make the elapsed time jump or turn negative.
long long JetztS() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

String HeuteISO() { return HeuteUTCText(); }

// The one shared controller of the non-modal window. SetAbbruchFlag compares against it to see
// whether a modal controller is running beside it.
std::unique_ptr<TEQSLCtrl> g_nichtModal;

// The pictures (".jpg", ".png", any case) of a file-name-safe call among the names of a folder:
// the names whose part before the first "-" is the call.
std::vector<String> BilderVonCall(const std::set<String>& namen, const String& fcall) {
    std::vector<String> r;
    // The "-" belongs to the prefix; without it a call would also match the pictures of longer
    // calls that begin with the same letters.
    const String vorsilbe = fcall + u"-";
    // The set is sorted, so names with this prefix lie next to each other: the loop starts at the
    // first one and stops at the first name without it.
    for (auto it = namen.lower_bound(vorsilbe); it != namen.end() && it->rfind(vorsilbe, 0) == 0; ++it) {
        const String e = LowerCase(ExtractFileExt(*it));
        if (e == u".jpg" || e == u".png") r.push_back(*it);
    }
    return r;
}

// The date and time part of a picture name: between its first and its second "-".
String ZeitTeil(const String& n) {
    // For "X-1234-20M-CW.jpg" this gives "1234". A name without "-" gives an empty string; with a
    // single "-" the whole rest counts, extension included.
    const size_t s1 = n.find(u'-');
    if (s1 == String::npos) return String();
    const size_t s2 = n.find(u'-', s1 + 1);
    return n.substr(s1 + 1, s2 == String::npos ? String::npos : s2 - s1 - 1);
}

}  // namespace

// Creates the controller at the first call and returns the same object until
// EQSLCtrlNichtModalFreigeben drops it. References kept from before that point are then invalid.
TEQSLCtrl& EQSLCtrlNichtModal() {
    if (!g_nichtModal) g_nichtModal = std::make_unique<TEQSLCtrl>(false);
    return *g_nichtModal;
}
void EQSLCtrlNichtModalFreigeben() { g_nichtModal.reset(); }

TEQSLCtrl::TEQSLCtrl(bool modal) : Modal(modal) {}
TEQSLCtrl::~TEQSLCtrl() {
    versuchecount = 0;
    // A window still open (the program's end) goes with its controller and reaches it no more.
    if (TEQSLFormBasis* f = Form) {
        Form = nullptr;
        f->Ctrl = nullptr;
        delete f;
    }
}

// Sets the logbook anew at each call, so that the client works for this controller even if another
// one used it in between. Requests should go through here and not straight to EQSLClient().
TdbwebeQSL& TEQSLCtrl::Client() {
    TdbwebeQSL& c = EQSLClient();
    c.SetdbProjectFest(getdbProjectFest());
    return c;
}

// Passes a progress message on together with the abort flag of the run it belongs to. Without a
// registered callback nothing happens.
void TEQSLCtrl::Melde(enumEQSLFortschritt m, Integer aktuell, Integer gesamt, const String& name, const String& zusatz,
                      Integer serverlast) {
    if (!OnFortschritt) return;
    bool* flag = &EQSLabbruchExport;
    switch (m) {
    case eEQSLFImportStart:
    case eEQSLFImportLoginOK:
    case eEQSLFImportLoadOK:
    case eEQSLFImportLoadNichtOK:
    case eEQSLFImportKeineDaten:
    case eEQSLFImportStarteAssi:
    case eEQSLFImportLoginnichtOK:
    case eEQSLFImportLoginnichtOKServer:
    case eEQSLFImportEndeAssi: flag = &EQSLabbruchImport; break;
    // Both the import and the picture run end with this message, so the purpose of the last
    // download decides which flag goes along.
    case eEQSLFImportBeendet: flag = Loadadi_wofuer == eQSLImportWofuerFotos ? &EQSLabbruchFotos : &EQSLabbruchImport; break;
    case eEQSLFWebbrowAufruf: flag = &EQSLFkt().EQSLabbruchWebbrow; break;
    case eEQSLFExportStart:
    case eEQSLFExportDirektStart:
    case eEQSLFExportDirektProgress1:
    case eEQSLFExportDirektProgress2:
    case eEQSLFExportEnde:
    case eEQSLFExportEnde0: flag = &EQSLabbruchExport; break;
    // The remaining messages, such as the eEQSLFLadeBilder and eEQSLFBilder ones, come from the
    // picture run. A new message for export, import or browser needs its own case above, or it is
    // given the picture flag.
    default: flag = &EQSLabbruchFotos; break;
    }
    // The call goes through a local copy because the handler may end in Close(), which sets
    // OnFortschritt to null.
    PFortschrittEQSL f = OnFortschritt;
    f(m, aktuell, gesamt, name, zusatz, serverlast, *flag);
}

// The inbox download steps serve two runs with separate abort flags. They ask here, so that
// aborting the pictures does not stop an import, and the other way round.
bool& TEQSLCtrl::RelevantesAbbruch() {
    return Loadadi_wofuer == eQSLImportWofuerFotos ? EQSLabbruchFotos : EQSLabbruchImport;
}

// ---- logbook and settings ----------------------------------------------------------------------

void TEQSLCtrl::setdbProjectFest(TdbProject* db) {
    // The id is kept beside the pointer so that checkprojekt can later tell whether the program
    // has moved to another logbook. Null gives -1, which checkprojekt accepts without comparing.
    dbProjectFest = db;
    projektid = db ? db->autore() : -1;
}

// Falls back to the program's current logbook when none is fixed. The result is null if there is
// no project list, so callers must test it.
TdbProject* TEQSLCtrl::getdbProjectFest() const {
    if (dbProjectFest) return dbProjectFest;
    return oProjecte ? Projecte().getAktProject() : nullptr;
}

// Uses the fixed logbook alone, without the fallback of getdbProjectFest, and is empty when none
// is set.
String TEQSLCtrl::GetProjectName() const { return dbProjectFest ? dbProjectFest->Name() : String(); }

// False means that the current logbook has another id than the one fixed here, or that there is no
// current one. The method shows the message and returns; it does not close the window itself.
bool TEQSLCtrl::checkprojekt() {
    TdbProject* akt = oProjecte ? Projecte().getAktProject() : nullptr;
    if (projektid < 0 || (akt && akt->autore() == projektid)) return true;
    Messages().qkHinweis(u"Korvane", Tr(u"EQSL"),
                         Tr(u"Das aktuelle Log wurde im Programm geändert und stimmt nicht mit dem EQSL-Fenster überein!") +
                             u"\r\n\r\n" + Tr(u"Das EQSL-Fenster wird geschlossen und muß neu aufgerufen werden."),
                         false);
    return false;
}

void TEQSLCtrl::InitDatenRec(TEQSLCtrlRec& R) {
    Spur(u"InitDatenRec in", 1);
    // Starts from a fresh record, so no value of an earlier logbook survives. Without a logbook
    // the fields of the project block keep their defaults.
    R = TEQSLCtrlRec();
    TdbProject* p = getdbProjectFest();
    if (p) {
        EQSLFkt().GetEinstellungenPasswort(R, p);
        R.cnurneu_b = p->eqslnurneu();
        R.eOrdner_s = p->eqslordner();
        R.projektname_s = p->Name();
        const enumWebdbauto a = p->webdbauto(eExternWebDBEQSL);
        // The stored mode packs two choices into one value: eWebdbAutoEingabeImport sets both
        // ceqslauto_b and checkimport_checked, while eWebdbAutoImport sets just the second.
        // SpeichereDatenRec puts them together again.
        R.ceqslauto_b = a == eWebdbAutoEingabe || a == eWebdbAutoEingabeImport;
        R.checkimport_checked = a == eWebdbAutoImport || a == eWebdbAutoEingabeImport;
        R.checkqslcomment_checked = p->exportqslcomment();
        R.checkqslcomment2_checked = p->exportqslcomment2();
        R.checkqslcomment3_checked = p->exportqslcomment3();
        R.checkqslcomment4_checked = p->exportqslcomment4();
        R.checkfsk_checked = p->exportfskrtty();
        R.checkendzeit_checked = p->exportendzeit();
        R.ceqslsent_text = p->webdbexportsent(eExternWebDBEQSL);
    }
    R.checkexportweb_b = true;
    R.checkexportweb_s = Tr(u"ADIF-Datei direkt senden (bei mehr als 10 QSOs empfohlen)");
    if (oSetups) R.checkqslsent_checked = Setups().getWeitere()->ExportmitQSL[TWebQSOAustauschDBFkt::WebDB2Nr(eExternWebDBEQSL)];
    Spur(u"InitDatenRec out", 2);
}

// Writes the record back into the logbook. The value of was picks the part: 1 for login and
// automatic mode, 2 for the picture options, 3 for the export options, 0 for all three.
void TEQSLCtrl::SpeichereDatenRec(TEQSLCtrlRec& R, Byte was) {
    TdbProject* p = getdbProjectFest();
    // The record remembers the name of the logbook it was read from. If the logbook has changed
    // since, nothing is saved, which keeps one logbook's password and options out of another.
    if (!p || R.projektname_s != p->Name()) return;
    Spur(u"SpeichereDatenRec in", 1);
    if (was == 0 || was == 1) {
        p->setwebdbpasswort(eExternWebDBEQSL, R.epasswort_s);
        p->setwebdbcall(eExternWebDBEQSL, R.ecall_s);
        p->setwebdbspezial(eExternWebDBEQSL, R.enickname_s);
        const enumWebdbauto alt = p->webdbauto(eExternWebDBEQSL);
        enumWebdbauto neu = alt;
        // With ceqslauto_b set, the import part survives if it was stored before and is still
        // ticked. Example: stored eWebdbAutoEingabeImport with both ticked stays as it is; with
        // ceqslauto_b cleared and the import still ticked it becomes eWebdbAutoImport; with both
        // cleared it becomes eWebdbAutoNicht.
        if (R.ceqslauto_b) {
            if ((alt == eWebdbAutoImport || alt == eWebdbAutoEingabeImport) && R.checkimport_checked)
                neu = eWebdbAutoEingabeImport;
            else
                neu = eWebdbAutoEingabe;
        } else if (alt == eWebdbAutoEingabeImport)
            neu = R.checkimport_checked ? eWebdbAutoImport : eWebdbAutoNicht;
        else if (alt == eWebdbAutoEingabe)
            neu = eWebdbAutoNicht;
        p->setwebdbauto(eExternWebDBEQSL, neu);
    }
    if (was == 0 || was == 2) {
        p->setEqslnurneu(R.cnurneu_b);
        p->seteqslordner(R.eOrdner_s);
    }
    if (was == 0 || was == 3) {
        p->setExportqslcomment(R.checkqslcomment_checked);
        p->setExportqslcomment2(R.checkqslcomment2_checked);
        p->setExportqslcomment3(R.checkqslcomment3_checked);
        p->setExportqslcomment4(R.checkqslcomment4_checked);
        p->setExportfskrtty(R.checkfsk_checked);
        p->setExportendzeit(R.checkendzeit_checked);
        p->setwebdbexportsent(eExternWebDBEQSL, R.ceqslsent_text);
        if (oSetups) {
            // setWeitere takes the whole settings record, so the current one is copied, changed in
            // the slot for eQSL and handed back; the other settings keep their values.
            ToSetupWeitere w = *Setups().getWeitere();
            w.ExportmitQSL[TWebQSOAustauschDBFkt::WebDB2Nr(eExternWebDBEQSL)] = R.checkqslsent_checked;
            Setups().setWeitere(std::move(w));
        }
    }
    p->Change(eDBChangeStd, u"EQSLCtrl.SpeichereDatenRec");
    Spur(u"SpeichereDatenRec out", 2);
}

void TEQSLCtrl::SpeicherEinstellungen_(const TEQSLCtrlRec& R) {
    // SpeichereDatenRec wants a record it may change, so the const one is copied first.
    TEQSLCtrlRec k = R;
    SpeichereDatenRec(k, 0);
}

// ---- abort and close ---------------------------------------------------------------------------

void TEQSLCtrl::SetAbbruchFlag(Byte wo) {
    // The value of wo picks what to stop: 1 export, 2 import, 3 pictures, 4 browser steps, 0
    // everything. The flags are only requests; a running step ends when it next tests its flag.
    if (wo == 0 || wo == 1) {
        EQSLabbruchExport = true;
        // Set only while an export is running, so the request cannot linger from a time when there
        // was nothing to abort.
        if (InExport) ExportAbbruchangefordert = true;
    }
    if (wo == 0 || wo == 2) EQSLabbruchImport = true;
    if (wo == 0 || wo == 3) EQSLabbruchFotos = true;
    if (wo == 0 || wo == 4) EQSLFkt().EQSLabbruchWebbrow = true;
    // The modal controller never stops the browser steps of the background controller.
    if (Modal && g_nichtModal && g_nichtModal.get() != this) EQSLFkt().EQSLabbruchWebbrow = false;
}

void TEQSLCtrl::ResetAbbruchFlag() {
    // Clears the export's busy flag along with the abort flags. Called in the middle of an export,
    // it would let SetClose report that closing is possible.
    InExport = false;
    EQSLabbruchExport = ExportAbbruchangefordert = EQSLabbruchImport = EQSLabbruchFotos = false;
    EQSLFkt().EQSLabbruchWebbrow = false;
}

// Asks everything to stop and allows closing only when no run is active. If one still is, the
// raised flags make it end, and a later attempt to close can succeed.
void TEQSLCtrl::SetClose(bool& canclose) {
    SetAbbruchFlag(0);
    canclose = !(InExport || InImport || InBilderladen || inupload);
    // hwWidth is above zero only after AnpassungHauptwinAnGroesse(true) has saved the main
    // window's bounds; otherwise there is nothing to restore.
    if (!canclose || hwWidth <= 0) return;
    // The main window gets its bounds and state from before the docking back.
    if (TCustomForm* h = oProgrammFkt ? ProgrammFkt().GetHauptSkalForm() : nullptr) {
        // The window goes to normal first so that the bounds apply to its normal placement. The
        // saved state follows last, so a maximized window ends up maximized again.
        h->SetWindowState(wsNormal);
        h->SetBounds(hwLeft, hwTop, hwWidth, hwHeight);
        h->SetWindowState(static_cast<TWindowState>(hwState));
        ProgrammFkt().HideallHaupttab(true);
    }
    // Zero marks the saved bounds as used, so a second call does not move the main window again.
    hwWidth = 0;
}

// Opens the window for a logbook. The modal controller waits for the dialog and returns whether it
// was confirmed; the non-modal one returns true as soon as its window is shown.
bool TEQSLCtrl::Execute(TdbProject* logbuch, bool inbox, bool bilder) {
    Spur(u"Execute in", 1);
    if (Form && !Modal) {
        // A window with a run in progress is not replaced, since the callbacks of that run still
        // report to it. It is brought up again, and false tells the caller that no new one was
        // opened.
        if (InExport || InImport || InBilderladen || inupload) {
            Form->Show();
            return false;
        }
        // Close() sets Form to null without freeing the window, so the pointer is kept here for
        // the delete.
        TEQSLFormBasis* alt = Form;
        Close();
        Form = nullptr;
        delete alt;
    }
    setdbProjectFest(logbuch);
    try {
        if (Modal) {
            auto f = std::make_unique<TEQSLFormModal>(Application, this);
            Form = f.get();
            MitFenster = true;
            TEQSLCtrlRec r;
            InitDatenRec(r);
            f->DatenInForm(r);
            const bool ok = f->ShowTransparentModal(nullptr) == mrOk;
            if (ok) {
                f->DatenAusForm(r);
                SpeichereDatenRec(r, 0);
            }
            // The unique_ptr frees the dialog on return. Form must be null before that, or later
            // calls would use a dead window.
            Form = nullptr;
            MitFenster = false;
            OnFortschritt = nullptr;
            OnExportFortschritt = nullptr;
            Spur(u"Execute out", 2);
            return ok;
        }
        auto* f = new TEQSLFormNichtModal(Application, this);
        Form = f;
        MitFenster = true;
        // Close() leaves the abort flags raised, also for the window just replaced above. Without
        // this reset the new window would start with its runs already aborted.
        EQSLabbruchExport = EQSLabbruchImport = EQSLabbruchFotos = false;
        EQSLFkt().EQSLabbruchWebbrow = false;
        TEQSLCtrlRec r;
        InitDatenRec(r);
        r.forceinbox = inbox;
        r.forcebilder = bilder;
        // An import is the default when neither the inbox nor the pictures were asked for.
        r.forceimport = !inbox && !bilder;
        f->DatenInForm(r);
        if (inbox) {
            anpassunghauptwinignorieren = true;
            Integer l = 0, t = 0, w = 0, h = 0;
            if (oProgrammFkt) ProgrammFkt().HauptwinBounds(l, t, w, h);
            // Without a main window its height stays 0, and the window keeps its own height.
            if (h <= 0) h = f->Height();
            // Fitted twice on purpose: the first call saves the main window's bounds and docks it,
            // then the eQSL window gets its stored width, and the second call docks again to that
            // width without overwriting the saved bounds.
            AnpassungHauptwinAnGroesse(true);
            f->AendereGroesse(oSetups ? Setups().getWeitere()->eqslinboxWidth : 0, 0, t, h);
            AnpassungHauptwinAnGroesse(false);
            anpassunghauptwinignorieren = false;
        } else {
            anpassunghauptwinignorieren = true;
        }
        // The position is read before Show and set again afterwards. The top is held at 0 or more
        // so that the title bar cannot end up above the screen.
        const Integer l = f->Left(), t = f->Top();
        f->Show();
        f->SetBounds(l, std::max<Integer>(0, t), f->Width(), f->Height());
    } catch (const std::exception& e) {
        DienstProt(u"EQSL Execute: " + AnsiToString(AnsiString(e.what())), true);
        return false;
    }
    Spur(u"Execute out", 2);
    return true;
}

// Puts the main window at the left edge and gives it the width the eQSL window leaves free. With a
// screen 1920 wide and a window of 700 it gets 1220, and never less than 100.
void TEQSLCtrl::AnpassungHauptwinAnGroesse(bool merken) {
    TCustomForm* h = oProgrammFkt ? ProgrammFkt().GetHauptSkalForm() : nullptr;
    if (!Form || !h) return;
    if (merken) {
        // The state has to be read before the switch to normal, and the bounds after it, so that
        // SetClose can restore both.
        hwState = static_cast<Integer>(h->WindowState());
        h->SetWindowState(wsNormal);
        hwLeft = h->Left();
        hwTop = h->Top();
        hwWidth = h->Width();
        hwHeight = h->Height();
    }
    const Integer rest = ScreenSS().currentwidth(h) - Form->Width();
    h->SetBounds(0, h->Top(), std::max<Integer>(rest, 100), h->Height());
}

void TEQSLCtrl::SpeicherWidth(Integer skalwidth, Integer width) {
    // Raised flags mean that the window is being closed or a run is being aborted. Sizes reported
    // at that time are not stored and do not move the main window.
    if (EQSLabbruchExport || EQSLabbruchImport || EQSLabbruchFotos || EQSLFkt().EQSLabbruchWebbrow) return;
    // The setting is a 16-bit value; the clamp keeps a larger or negative width from wrapping in
    // the cast.
    if (oSetups) Setups().getWeitere()->eqslinboxWidth = Word(std::clamp<Integer>(skalwidth, 0, 65535));
    TCustomForm* h = oProgrammFkt ? ProgrammFkt().GetHauptSkalForm() : nullptr;
    if (h && Form) h->SetBounds(h->Left(), h->Top(), std::max<Integer>(ScreenSS().currentwidth(h) - width, 100), h->Height());
}

void TEQSLCtrl::GetBitmap(Integer Index, TBitmap* Image) {
    if (oProgrammFkt && Image) ProgrammFkt().imagelistbrowser_GetBitmap(Index, Image);
}

void TEQSLCtrl::eqslergebnis() {
    TdbProject* p = getdbProjectFest();
    QSLPortale().ShowEQSLErgebnis(2, p, StringToAnsi(p ? p->Name() : String()), true);
}

// Detaches the window and asks all runs to stop, but does not free the window; Execute deletes it
// through its own pointer. With the callbacks gone, steps that are still finishing report to
// nobody.
void TEQSLCtrl::Close() {
    Form = nullptr;
    MitFenster = false;
    OnFortschritt = nullptr;
    OnExportFortschritt = nullptr;
    EQSLabbruchExport = EQSLabbruchImport = EQSLabbruchFotos = true;
    EQSLFkt().EQSLabbruchWebbrow = true;
}

// ---- export ------------------------------------------------------------------------------------

String TEQSLCtrl::ExportDatei(TdbProject* logbuch) {
    return Ordner(Setups().getDirs()->DirExport) + u"eqsl_" + Strings().Konvert2Filename(logbuch ? logbuch->Name() : String()) +
           u".adi";
}

// Minutes are not padded, seconds are: 125 seconds read "2:05 min".
String TEQSLCtrl::RestZeitText(Integer sek) {
    return Tr(u"verbleibende Zeit") + u": " + IntToStr(sek / 60) + u":" + Zwei(sek % 60) + u" min";
}

// Stores the options from the window first, because the export takes its login data and settings
// from the logbook and not from this record.
Integer TEQSLCtrl::DoExport(TEQSLCtrlRec& R) {
    SpeicherEinstellungen_(R);
    if (TdbProject* p = getdbProjectFest(); p && R.projektname_s == p->Name()) {
        p->setwebdbspezial(eExternWebDBEQSL, R.enickname_s);
        p->Change(eDBChangeStd, u"EQSLCtrl.DoExport");
    }
    return DoExportPrim(R.checkexportweb_b, false, false);
}

// Writes the logbook's QSOs to the export file, then either opens the upload page in the browser
// or sends the records one by one. The result is the number of exported QSOs, not of accepted
// ones; 0 or less means that nothing was exported.
Integer TEQSLCtrl::DoExportPrim(bool web, bool vonwebQSOAustausch, bool Hintergrund) {
    Spur(u"DoExportPrim in", 1);
    TdbProject* p = getdbProjectFest();
    if (!p) return 0;
    EQSLabbruchExport = false;
    Melde(eEQSLFExportStart);
    // While this is set, SetClose refuses to close and SetAbbruchFlag also records a request to
    // abort the export.
    InExport = true;
    ExportAbbruchangefordert = false;
    bool eqslsetze = false;
    const Integer n = ProgrammFkt().StartLogExportExtern(p, eExportWasLog, web ? eExternEQSLWeb : eExternEQSLApi, eqslsetze,
                                                         vonwebQSOAustausch, nullptr, OnExportFortschritt, false);
    InExport = false;
    if (n <= 0) {
        // The hint about an empty export appears only for exactly 0 and only when the export was
        // not started by the general QSO exchange. A negative result is passed on silently.
        if (n == 0 && !vonwebQSOAustausch)
            Messages().qkHinweis(Tr(u"Export"), Tr(u"keine QSO"), Tr(u"Es wurden keine QSOs im angegebenen Zeitraum exportiert."),
                                 false);
        Melde(eEQSLFExportEnde0);
        Spur(u"DoExportPrim out 0", 2);
        return n;
    }
    // Sending one by one is meant for small numbers. With 11 or more the export file exists but
    // nothing is sent; the user is told to use the file upload instead.
    if (n > 10 && !web) {
        Messages().qkHinweis(Tr(u"E-QSL"), Tr(u"Mehr als 10 QSO"),
                             Tr(u"Bei mehr als 10 zu versendenden QSOs aktivieren Sie die Option \"ADIF-Datei direkt senden\"."),
                             false);
        Spur(u"DoExportPrim out 10", 2);
        return n;
    }
    if (web) {
        Messages().qkWeiter(Tr(u"EQSL"), Tr(u"Export"),
                            Tr(u"Korvane startet jetzt den Webbrowser, um die erstellte ADI-Datei nach") + u" " +
                                LowerCase(Client().Name) + u" " + Tr(u"hochzuladen."),
                            false);
        OeffneAdresse(Ordner(Setups().getDirs()->DirEtc) + u"eqslupload.htm");
    } else {
        // The loop below works line by line, so each record must stand on one line of the export
        // file.
        const std::vector<String> zeilen = DateiZeilen(ExportDatei(p));
        const Integer gesamt = Integer(zeilen.size());
        Melde(eEQSLFExportDirektStart, 0, gesamt);
        // True until the line with <EOH> has passed; everything up to and including it is header
        // and is not sent.
        bool kopf = true;
        Integer eingetragen = 0;
        long long verstrichen = 0, marke = JetztS();
        try {
            for (Integer i = 0; i < gesamt; ++i) {
                const long long jetzt = JetztS();
                verstrichen += jetzt - marke;
                marke = jetzt;
                // Remaining lines times the average time per line so far, with the current line
                // counted as done. With 13 lines, i = 4 and 10 seconds gone: 8 * 10 / 5 = 16
                // seconds. The product is 64 bits wide because verstrichen is.
                const Integer rest = Integer((gesamt - i - 1) * verstrichen / (i + 1));
                Melde(eEQSLFExportDirektProgress1, i + 1, gesamt, String(), RestZeitText(rest));
                if (EQSLabbruchExport) break;
                const String& z = zeilen[size_t(i)];
                if (Enthaelt(z, u"<EOH>")) {
                    kopf = false;
                    continue;
                }
                if (kopf || Trim(z).empty()) continue;
                const String call = Adif(u"CALL", z);
                const String d = Adif(u"QSO_DATE", z);
                // Turns "yyyymmdd" into "dd.mm.yyyy" for the progress list; a shorter value is
                // shown as it is.
                const String datum = d.size() >= 8 ? d.substr(6, 2) + u"." + d.substr(4, 2) + u"." + d.substr(0, 4) : d;
                const String zeit = [&] {
                    const String t = Adif(u"TIME_ON", z);
                    return t.size() >= 4 ? t.substr(0, 2) + u":" + t.substr(2, 2) : t;
                }();
                bool fehler = false;
                String antwort, grund;
                String ergebnis, meldung;
                if (EQSLFkt().SendeQSOPrim(p->webdbcall(eExternWebDBEQSL), p->webdbpasswort(eExternWebDBEQSL),
                                           p->webdbspezial(eExternWebDBEQSL), z, fehler, antwort, &grund)) {
                    // Lets the window handle a click on abort between two records, which is why
                    // the flag is tested right after it. A background run does not process
                    // messages here.
                    if (!Hintergrund) Application->ProcessMessages();
                    if (EQSLabbruchExport) break;
                    ergebnis = fehler ? Tr(u"Fehler") : String(u"ok");
                    meldung = antwort;
                    // A record that the server already has comes back as an error but counts as
                    // entered, so that it is marked in the logbook like a newly accepted one.
                    if (ergebnis != Tr(u"Fehler") || Enthaelt(antwort, Tr(u"QSO bereits vorhanden"))) {
                        ++eingetragen;
                        // When eqslsetze is set, the sent record is also marked in the logbook. If
                        // no matching QSO is found there, the line is shown as an error although
                        // the server has the record.
                        if (eqslsetze && !ExternFkt().SetzeQSLsPrim(p, z, eExternWebDBEQSL)) {
                            ergebnis = Tr(u"Fehler");
                            meldung = Tr(u"QSO im Log nicht gefunden") + u" " + antwort;
                        }
                    }
                } else {
                    ergebnis = Tr(u"Fehler");
                    meldung = Tr(u"Senden fehlgeschlagen") + u" (" + grund + u")";
                }
                // The last field counts with three lines ahead of the first record: with 13 lines,
                // the record at i = 3 is shown as 1 of 10. The receiver gets the fields separated
                // by ";" in this fixed order.
                Melde(eEQSLFExportDirektProgress2, i + 1, gesamt, String(),
                      ergebnis + u";" + call + u";" + datum + u";" + zeit + u";" + meldung + u";" + IntToStr(i - 2) + u" " +
                          Tr(u"von") + u" " + IntToStr(gesamt - 3) + u" ," + Tr(u"davon") + u" " + IntToStr(eingetragen) +
                          u" " + Tr(u"eingetragen"));
                // The progress handler may have raised the flag, so it is tested again before the
                // next record goes out.
                if (EQSLabbruchExport) break;
            }
        } catch (const std::exception&) {
            // An exception ends the sending but not the method: the end message still follows, so
            // the window does not stay in its export state.
            DienstProt(u"EQSLCtrl exception DoExportPrim", true);
        }
        Melde(eEQSLFExportEnde);
    }
    if (!vonwebQSOAustausch) Messages().qkHinweis(Tr(u"EQSL"), Tr(u"Export"), Tr(u"Der Export ist beendet."), false);
    Spur(u"DoExportPrim out", 2);
    return n;
}

void TEQSLCtrl::SaveExportProtokoll(const std::vector<String>& tse) { SpeichereProtokoll(u"protokoll_eqsl_", GetProjectName(), tse); }

void TEQSLCtrl::DruckeExportProtokoll(const std::vector<String>& tse) { DruckeProtokoll(u"eQSL " + GetProjectName(), tse); }

// ---- pages -------------------------------------------------------------------------------------

Byte TEQSLCtrl::BrowserAufruf(TEQSLCtrlRec& R_, Integer tag, bool vonwebQSOAustausch) {
    // Opens the web page for a tag. Returns 1 when the page was opened here, 2 when the main
    // window was asked to show the inbox beside the QSO list, and 0 for an unknown tag.
    Spur(u"BrowserAufruf in " + IntToStr(tag), 1);
    if (!vonwebQSOAustausch) SpeicherEinstellungen_(R_);
    TdbwebeQSL& c = Client();
    c.Bewertungstattinbox = false;
    // An earlier Close() or abort leaves this flag raised, which would stop the new browser steps.
    EQSLFkt().EQSLabbruchWebbrow = false;
    Byte r = 0;
    switch (tag) {
    case 1011:
        Melde(eEQSLFWebbrowAufruf, 0, 0, String(), c.Name + u"-InBox");
        // keineabfrage_nebenlog skips the question and opens the inbox directly.
        if (!R_.keineabfrage_nebenlog &&
            Messages().qkJaNeinFrage(Tr(u"EQSL"), Tr(u"InBox"), Tr(u"Soll die QSO-Liste neben der InBox geöffnet werden?"), true)) {
            ProgrammFkt().HauptwinSendMessage(WMEQSLInbox, 0, 0);
            r = 2;
        } else {
            StarteInbox();
            r = 1;
        }
        break;
    case 1012:
        Melde(eEQSLFWebbrowAufruf, 0, 0, String(), Tr(u"Anmeldung als neuer Nutzer bei") + u" " + c.Name);
        c.AufrufSeite_Anmeldung();
        r = 1;
        break;
    case 1013:
        Melde(eEQSLFWebbrowAufruf, 0, 0, String(), Tr(u"Informationen zur Nutzung von eQSL"));
        c.AufrufSeite_Wempi();
        r = 1;
        break;
    case 1014:
        Melde(eEQSLFWebbrowAufruf, 0, 0, String(), c.Name + u"-" + Tr(u"Bewertungen"));
        c.AufrufSeite_Bewertung();
        r = 1;
        break;
    default: break;
    }
    Spur(u"BrowserAufruf out", 2);
    return r;
}

void TEQSLCtrl::StarteInbox() {
    EQSLFkt().EQSLabbruchWebbrow = false;
    Client().AufrufSeite_Inbox();
}

// ---- login -------------------------------------------------------------------------------------

bool TEQSLCtrl::LoginUndStart(bool vonwebQSOAustausch, TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr) {
    // Starts the login with the logbook's data. The outcome is not the return value but
    // Client().LastResultLogin, which the completion reads; true only means that a login was
    // started.
    TdbwebeQSL& c = Client();
    if (!MitFenster && !vonwebQSOAustausch) {
        // Nothing to log in for: end through the completion, so that the busy flag clears.
        c.LastResultLogin = 0;
        DienstProt(u"EQSL login ohne Fenster");
        if (FertigProc) FertigProc();
        return false;
    }
    // Reset before the request, so that a success left from an earlier login cannot pass for this
    // one.
    c.LastResultLogin = 0;
    EQSLFkt().EQSLabbruchWebbrow = false;
    TdbProject* p = getdbProjectFest();
    const String call = p ? p->webdbcall(eExternWebDBEQSL) : String();
    const String pw = p ? p->webdbpasswort(eExternWebDBEQSL) : String();
    const String nn = p ? p->webdbspezial(eExternWebDBEQSL) : String();
    if (oSetups) {
        auto* w = Setups().getWeitere();
        // The last login is kept in the settings. If call, password or nickname differs, the
        // cookies are dropped, since the session would otherwise still belong to the other
        // account; a changed nickname alone is enough.
        if (w->EQSL_lastlogincall != call || w->EQSL_lastloginpw != pw || w->EQSL_lastloginnickname != nn) {
            DienstProt(u"EQSL logout");
            c.LeereKekse();
        }
        w->EQSL_lastlogincall = call;
        w->EQSL_lastloginpw = pw;
        w->EQSL_lastloginnickname = nn;
    }
    c.Login(p, false, FertigProc, asyncnr, vonwebQSOAustausch);
    return true;
}

// ---- inbox import ------------------------------------------------------------------------------

String TEQSLCtrl::ImportDatei(TdbProject* logbuch) {
    // verkleinereadi writes the records within the date limits here. This is not the raw download,
    // which lies as "eqsl.adi" in the temp folder.
    return Ordner(Setups().getDirs()->DirImport) + u"eqsl_" + Strings().Konvert2Filename(logbuch ? logbuch->Name() : String()) +
           u".adi";
}

String TEQSLCtrl::InboxQuery(const String& von, const String& bis) {
    // Either limit may be empty. With an upper limit only, the query has to begin with "?"; after
    // a lower one it continues with "&". Without limits it is empty and the whole inbox is asked
    // for.
    String q;
    if (!von.empty()) q = u"?LimitDateLo=" + USDatum(von);
    if (!bis.empty()) q += (q.empty() ? u"?LimitDateHi=" : u"&LimitDateHi=") + USDatum(bis);
    return q;
}

// Sets up the state of an import and starts the login. Import_FertigProc, called by ImportFertig,
// signals the end, so callers should not take the return of this method for completion.
void TEQSLCtrl::DoImport(const String& importvon, const String& importbis, bool vonwebQSOAustausch, TdbWeb_FertigProc Fertigproc) {
    Spur(u"DoImport in", 1);
    Import_result = false;
    InImport = true;
    EQSLabbruchImport = false;
    Import_vonwebQSOAustausch = vonwebQSOAustausch;
    importvon_ = importvon;
    importbis_ = importbis;
    // Holds the old start date until a download has succeeded; LoadADIFertig then moves it to
    // today. After a failed run the same period stays open.
    import_qsosinceneu = importvon;
    Import_eqslzuordnungsfehler = Import_tseqslimportiertneucount = 0;
    Import_FertigProc = std::move(Fertigproc);
    Import_asynchron = false;
    mithttpclient = false;
    // Set before the login because Melde, RelevantesAbbruch and ImportFertig ask for it even when
    // the login fails and loadadi is never reached.
    Loadadi_wofuer = eQSLImportWofuerImport;
    // A failed download of an earlier run no longer blocks this one.
    Client().LastresultLadeAdi = true;
    Melde(eEQSLFImportStart);
    try {
        LoginUndStart(vonwebQSOAustausch, [this] { LoginImportfertig(); }, eAsyncNrImport);
    } catch (const std::exception&) {
        // An exception must also reach the completion, or InImport would stay set and SetClose
        // would refuse to close.
        LoginImportfertig();
    }
    Spur(u"DoImport out", 2);
}

void TEQSLCtrl::LoginImportfertig() {
    try {
        // A value of 1 is a successful login. Others go straight to ImportFertig, which reports
        // them by their code.
        if (Client().LastResultLogin == 1) {
            Melde(eEQSLFImportLoginOK);
            loadadi(eQSLImportWofuerImport, Import_vonwebQSOAustausch);
            return;
        }
    } catch (const std::exception&) {
        DienstProt(u"EQSLCtrl exception LoginImportfertig", true);
    }
    ImportFertig();
}

// Begins the inbox download shared by both runs. Step 0 opens the download page, step 1 requests
// it a second time, step 2 looks for the link, then step 0 is entered again and passes on to step
// 3 for the file; LoadADIFertig evaluates the result.
void TEQSLCtrl::loadadi(enumeQSLImportWofuer wofuer, bool vonweb) {
    DienstProt(u"EQSL loadadi in");
    Loadadi_wofuer = wofuer;
    Loadadi_vonwebQSOAustausch = vonweb;
    Loadadi_testresult = 0;
    // Stays false until step 3 begins. A step that gives up early can therefore simply call
    // LoadADIFertig, which treats the run as failed.
    LastResultLoadADI = false;
    Loadadi_adigefunden = false;
    if (wofuer == eQSLImportWofuerFotos) {
        Loadadi_asynchron = LadeBilder_asynchron;
        Loadadi_asyncnr = eAsyncNrFotos;
    } else {
        Loadadi_asynchron = Import_asynchron;
        Loadadi_asyncnr = eAsyncNrImport;
    }
    try {
        LoadADISchritt0_InboxOeffnen();
    } catch (const std::exception&) {
        LoadADIFertig();
    }
    DienstProt(u"EQSL loadadi out");
}

void TEQSLCtrl::LoadADISchritt0_InboxOeffnen() {
    DienstProt(u"EQSL loadadi0 in");
    // Second entry: step 2 has found the link and comes back here, so the file can be loaded.
    if (Loadadi_adigefunden) {
        LoadADISchritt3_adiLaden();
        return;
    }
    // The callback holds this controller, so the controller must live until the client has called
    // it.
    Client().LoadADI_OeffneDownloadInbox(InboxQuery(importvon_, importbis_), false, Loadadi_asynchron,
                                         [this] { LoadADISchritt1_InboxSeite2(); }, Loadadi_asyncnr);
}

void TEQSLCtrl::LoadADISchritt1_InboxSeite2() {
    DienstProt(u"EQSL loadadi1 in");
    if (RelevantesAbbruch()) {
        LoadADIFertig();
        return;
    }
    Client().LoadADI_OeffneDownloadInbox_Versuch2(false, Loadadi_asynchron, [this] { LoadADISchritt2_TestAdilink(); },
                                                  Loadadi_asyncnr);
}

void TEQSLCtrl::LoadADISchritt2_TestAdilink() {
    DienstProt(u"EQSL loadadi2 in");
    TdbwebeQSL& c = Client();
    // In an asynchronous run the transfer error is known only under its number. It can turn a
    // success into a failure, never the reverse.
    if (Loadadi_asynchron && c.LastResultOeffneDownloadInbox) c.LastResultOeffneDownloadInbox = !c.AsyncFehler(Loadadi_asyncnr);
    if (!c.LastResultOeffneDownloadInbox) {
        // Message boxes are kept for runs started from the window; those of the QSO exchange just
        // end.
        if (!Loadadi_vonwebQSOAustausch) Messages().qkFehler(Tr(u"Fehler beim Zugriff auf eqsl-Downloadcenter."));
        LoadADIFertig();
        return;
    }
    DienstProt(u"EQSL LoadADI2 ok");
    if (RelevantesAbbruch()) {
        DienstProt(Loadadi_wofuer == eQSLImportWofuerFotos ? u"EQSL loadadi2 out 1" : u"EQSL loadadi2 out 2");
        LoadADIFertig();
        return;
    }
    // The page test steers the rest: 0 means the link was found, 1 and 2 lead to one more request,
    // 5 ends with a file that has no records, and other values give up.
    Byte code = c.LoadADI_TestGefunden(limitdateYear, limitdatelo, limitdatehi, Loadadi_vonwebQSOAustausch);
    Loadadi_testresult = code;
    switch (code) {
    case 0:
        Loadadi_adigefunden = true;
        LoadADISchritt0_InboxOeffnen();
        return;
    case 1:
    case 2: {
        // The page asked for another request (the date limits, or simply again): fetch the
        // prepared page before the second test.
        if (code == 1 && PauseZweiterTestMs > 0) Dates().waitms(PauseZweiterTestMs);
        DienstProt(u"EQSL LoadADI2 2.Test");
        const bool geholt = c.Hole(c.loadadi_fileonnet, c.loadadi_localfilename, kEQSLMaxSeite);
        // Only one repeat is made. Unless the second test gives 0, the download ends as failed, so
        // a page that keeps asking cannot cause an endless loop.
        if (geholt && !RelevantesAbbruch()) {
            const Byte zweiter = c.LoadADI_TestGefunden(limitdateYear, limitdatelo, limitdatehi, Loadadi_vonwebQSOAustausch);
            if (zweiter == 0) Loadadi_adigefunden = true;
        }
        if (Loadadi_adigefunden) {
            DienstProt(u"EQSL LoadADI2 2.Test 2 ok");
            LoadADISchritt0_InboxOeffnen();
        } else {
            DienstProt(u"EQSL LoadADI2 2.Test 2 nok");
            LoadADIFertig();
        }
        return;
    }
    case 5: {
        const String call = UpperCase(getdbProjectFest() ? getdbProjectFest()->webdbcall(eExternWebDBEQSL) : String());
        const String datei = Temp(u"eqsl.adi");
        // The old file goes first, so that no record of an earlier download remains in what is now
        // a file with a header alone.
        DeleteFile(datei);
        HaengeAn(datei, {u"ADIF 3 Export from " + c.Name, call, u"<EOH>"});
        LoadADISchritt3_adiLaden();
        return;
    }
    default: LoadADIFertig(); return;
    }
}

void TEQSLCtrl::LoadADISchritt3_adiLaden() {
    DienstProt(u"EQSL loadadi3 in " + IntToStr(Loadadi_testresult));
    // With code 5 there is nothing to fetch, so the run goes directly to its own end method,
    // without the file check and without the assistant.
    if (Loadadi_testresult == 5) {
        if (Loadadi_wofuer == eQSLImportWofuerFotos)
            LadeBilderPrimFertig();
        else
            ImportFertig();
        return;
    }
    // Assumed true from here on; LoadADIFertig takes it back if the transfer, the content check or
    // an abort says otherwise.
    LastResultLoadADI = true;
    Client().LoadADI_LadeADI(false, Loadadi_asynchron, [this] { LoadADIFertig(); }, Loadadi_asyncnr);
}

// Joint end of the download. The file counts only if step 3 was reached, the transfer succeeded,
// nobody aborted and LoadADI_TestADI accepts the content; then pictures go on to parseadi and an
// import to the assistant.
void TEQSLCtrl::LoadADIFertig() {
    TdbwebeQSL& c = Client();
    if (Loadadi_asynchron && c.LastresultLadeAdi) c.LastresultLadeAdi = !c.AsyncFehler(Loadadi_asyncnr);
    if (!LastResultLoadADI)
        DienstProt(u"EQSL LoadADIFertig in false");
    else if (c.LastresultLadeAdi) {
        if (RelevantesAbbruch() || !EQSLFkt().LoadADI_TestADI(Loadadi_vonwebQSOAustausch)) LastResultLoadADI = false;
    } else {
        DienstProt(u"EQSL LoadADIFertig f1");
        LastResultLoadADI = false;
        if (!Loadadi_vonwebQSOAustausch) Messages().qkFehler(Tr(u"eqsl-ADI-Datei kann nicht aus dem Internet geladen werden."));
    }
    if (LastResultLoadADI) {
        DienstProt(u"EQSL LoadADIFertig 1");
        if (Loadadi_wofuer == eQSLImportWofuerFotos) {
            Melde(eEQSLFLadeBilderLadeStart);
            parseadi();
            return;
        }
        import_qsosinceneu = HeuteISO();
        Melde(eEQSLFImportLoadOK);
        // False means that no record lies within the date limits, so the assistant is not opened
        // for an empty file.
        if (verkleinereadi()) {
            Melde(eEQSLFImportStarteAssi);
            Messages().qkWeiter(Tr(u"EQSL"), Tr(u"Import"),
                                Tr(u"Korvane startet jetzt den Importassistenten zum Abgleich der Zuvuzevdaten."), false);
            if (EQSLImportAssistent)
                EQSLImportAssistent(getdbProjectFest(), eExternEQSLWeb);
            else
                ZeigeModulFehlt(u"Importassistent");
            Melde(eEQSLFImportEndeAssi);
        } else {
            Melde(eEQSLFImportKeineDaten);
            Messages().qkHinweis(Tr(u"EQSL"), Tr(u"Import"), Tr(u"Keine neuen Daten vorhanden."), false);
        }
        ImportFertig();
        return;
    }
    DienstProt(u"EQSL LoadADIFertig 2");
    // No picture list exists yet at this point, so the run ends without going through
    // LadeBilderPrimFertig.
    if (Loadadi_wofuer == eQSLImportWofuerFotos) {
        LadeBilderFertig();
        return;
    }
    DienstProt(u"EQSL LoadADIFertig 2 nicht ok");
    Melde(eEQSLFImportLoadNichtOK);
    ImportFertig();
}

// Copies the downloaded file to the import file, leaving out records beyond the date limits.
// Returns whether at least one record was kept.
bool TEQSLCtrl::verkleinereadi() {
    const std::vector<String> zeilen = DateiZeilen(Temp(u"eqsl.adi"), kEQSLMaxAdi);
    if (zeilen.empty()) return false;
    // Both limits are brought into the form of QSO_DATE so that plain text comparison works. An
    // empty one means no limit on that side.
    const String von = YMD(importvon_), bis = YMD(importbis_);
    std::vector<String> aus;
    aus.reserve(zeilen.size());
    bool daten = false;
    Integer anz = 0;
    for (const String& z : zeilen) {
        // The header is copied unchanged up to and including the line that starts with <EOH>.
        // Without such a line everything counts as header, and the result is false.
        if (!daten) {
            aus.push_back(z);
            if (z.rfind(u"<EOH>", 0) == 0 || z.rfind(u"<eoh>", 0) == 0) daten = true;
            continue;
        }
        if (z.empty()) {
            aus.push_back(z);
            continue;
        }
        const String d = Adif(u"QSO_DATE", z);
        // Both limits are inclusive. A record without QSO_DATE has an empty date, which sorts
        // before any lower limit and is dropped; with just an upper limit it stays.
        if (!von.empty() && d < von) continue;
        if (!bis.empty() && d > bis) continue;
        aus.push_back(z);
        ++anz;
    }
    const String ziel = ImportDatei(getdbProjectFest());
    DeleteFile(ziel);
    HaengeAn(ziel, aus);
    return anz > 0;
}

void TEQSLCtrl::ImportFertig() {
    // Cleared first, so that the progress handler or the completion can already close the window
    // or start another run.
    InImport = false;
    // Code 0 is a failed login and 2 a server error; anything else reports the regular end with
    // the counts of the import.
    const Byte l = oWebQSOAustauschDBFkt ? Client().LastResultLogin : 0;
    if (l == 0)
        Melde(eEQSLFImportLoginnichtOK);
    else if (l == 2) {
        DienstProt(u"EQSL ImportFertig Login nicht ok Serverfehler");
        Melde(eEQSLFImportLoginnichtOKServer);
    } else if (Loadadi_wofuer == eQSLImportWofuerImport)
        Melde(eEQSLFImportBeendet, Import_eqslzuordnungsfehler, Import_tseqslimportiertneucount);
    if (Import_FertigProc) {
        // The completion may start a new import, which overwrites Import_FertigProc. The local
        // copy keeps the running function alive meanwhile.
        TdbWeb_FertigProc f = Import_FertigProc;
        f();
    }
}

// ---- record check ------------------------------------------------------------------------------

String TEQSLCtrl::AusschlussDatei(TdbProject* logbuch) {
    // List of records whose pictures are not to be fetched. parseadi reads it, and
    // LadeEinBildPicFertig appends records for which the server page had no picture.
    return Ordner(Setups().getDirs()->DirImport) + TImportFkt::ImportDateiKuerzel(eExternEQSLWeb) + Tr(u"IMPORTALT_") +
           Strings().Konvert2Filename(logbuch ? logbuch->Name() : String()) + u".TXT";
}

// The logbook's own subfolder is added if one is set, passed through SicherName first. The result
// ends with a separator, so names can be appended directly.
String TEQSLCtrl::KartenOrdner() const {
    String k = Ordner(Setups().getDirs()->DirEQSLKarten);
    TdbProject* p = getdbProjectFest();
    if (p && !Trim(p->eqslordner()).empty()) k += TdbwebeQSL::SicherName(Trim(p->eqslordner())) + u"/";
    return k;
}

String TEQSLCtrl::Feld3(const String& d, const String& t) {
    // Date and time in URL form, where %2D is "-", %20 a space and %3A ":". The time "1230"
    // becomes "12%3A30%3A00"; a date or time that is too short gives an empty string.
    if (d.size() < 8 || t.size() < 4) return String();
    return d.substr(0, 4) + u"%2D" + d.substr(4, 2) + u"%2D" + d.substr(6, 2) + u"%20" + t.substr(0, 2) + u"%3A" + t.substr(2, 2) +
           u"%3A" + (t.size() == 6 ? t.substr(4, 2) : String(u"00"));
}

void TEQSLCtrl::LeseOrdner(const String& ordner, std::set<String>& namen) {
    namen.clear();
    std::error_code ec;
    // The variants with an error code are used, so a folder that does not exist gives an empty set
    // instead of an exception.
    for (std::filesystem::directory_iterator it(StringToUtf8(ordner), ec), ende; !ec && it != ende; it.increment(ec))
        if (it->is_regular_file(ec)) namen.insert(Utf8ToString(it->path().filename().string()));
}

// Turns the downloaded ADIF file into tsbilder: it checks the header, drops excluded records and
// records with a picture on disk, and then starts fetching. Failures end in LadeBilderPrimFertig,
// so the run is always closed properly.
void TEQSLCtrl::parseadi() {
    DienstProt(u"EQSL padi in");
    try {
        einbild_anzok = 0;
        tsBilderIndex = 0;
        const std::vector<String> zeilen = DateiZeilen(Temp(u"eqsl.adi"), kEQSLMaxAdi);
        if (zeilen.empty()) {
            LadeBilderPrimFertig();
            return;
        }
        TdbProject* p = getdbProjectFest();
        const String eigen = p ? p->webdbcall(eExternWebDBEQSL) : String();
        const String eigenU = UpperCase(eigen);
        bool gefunden = false;
        // Index of the first record line. With <EOH> at index 2 of 10 lines it is 3, which leaves
        // 7 records; without <EOH> it stays at the end, and there are none.
        size_t kopfEnde = zeilen.size();
        for (size_t i = 0; i < zeilen.size(); ++i) {
            // Only header lines are searched for the own call, because the loop stops at <EOH>. If
            // the logbook has no call, the search finds nothing and the question below appears.
            if (!gefunden && !eigenU.empty() && Enthaelt(UpperCase(zeilen[i]), eigenU)) gefunden = true;
            if (Enthaelt(UpperCase(zeilen[i]), u"<EOH>")) {
                kopfEnde = i + 1;
                break;
            }
        }
        const Integer R = Integer(zeilen.size() > kopfEnde ? zeilen.size() - kopfEnde : 0);
        if (!gefunden) {
            const String frage =
                Tr(u"Die von") + u" " + Client().Name + u" " +
                Tr(u"geladene Datei enthält im Header nicht das Rufzeichen, mit dem Du angemeldet bist.") + u"\r\n" +
                Tr(u"Ursache dafür könnte ein Problem bei der Anmeldung sein oder es liegt noch eine ADIF-Datei für ein anderes "
                   u"Rufzeichen im Browsercache.") +
                u"\r\n" + Tr(u"Empfehlung: Diese Funktion abbrechen, Korvane neu starten und diese Funktion erneut aufrufen.") +
                u"\r\n\r\n" + Tr(u"Diese Funktion jetzt abbrechen?");
            if (Messages().qkJaNeinFrage(Tr(u"EQSL"), Tr(u"Dateicheck"), frage, true)) {
                LadeBilderPrimFertig();
                return;
            }
        }
        const String einträge = Tr(u"Einträgen");
        Melde(eEQSLFBilderStart, 0, R, einträge);
        aDirEQSLKarten = KartenOrdner();
        tsbilder.clear();
        // The exclusion file: call, date, time and mode of each line.
        std::set<String> ausgeschlossen;
        for (const String& z : DateiZeilen(AusschlussDatei(p))) {
            const std::vector<String> f = Felder(z);
            if (f.size() < 5) continue;
            // Field 3, the band in the lines written by LadeEinBildPicFertig, is left out of the
            // key. The form must stay equal to the one built for the records further down.
            ausgeschlossen.insert(Trim(f[0]) + u";" + Trim(f[1]) + u";" + Trim(f[2]) + u";" + Trim(f[4]));
        }
        Melde(eEQSLFBilderProgressPruefeStart, 0, 1, einträge, Tr(u"Prüfe eQSL-Einträge ..."));
        const bool nurneu = p && p->eqslnurneu();
        std::vector<std::vector<String>> kandidaten;  // call, band, mode, date, time
        std::map<String, size_t> kandidatVonCall;
        for (size_t i = kopfEnde; i < zeilen.size(); ++i) {
            if (EQSLabbruchFotos) break;
            const String& z = zeilen[i];
            const String call = Adif(u"CALL", z);
            if (call.empty()) continue;
            const String band = Adif(u"BAND", z), mode = Adif(u"MODE", z), d = Adif(u"QSO_DATE", z), t = Adif(u"TIME_ON", z);
            // Picture names are cut at "-" by BilderVonCall and ZeitTeil, so a call that contains
            // one does not fit that scheme.
            if (Enthaelt(call, u"-") || call.rfind(u"DE", 0) == 0) {
                Melde(eEQSLFBilderProgressPruefe, Integer(i), R, einträge, call + u" " + Tr(u"Bild wird nicht geladen"));
                DienstProt(u"EQSL " + call + u" wird nicht geladen");
                continue;
            }
            const String iso = d.size() >= 8 ? d.substr(0, 4) + u"-" + d.substr(4, 2) + u"-" + d.substr(6, 2) : d;
            // The seconds are fixed to "00", as in the exclusion file: "1234" and "123456" both
            // become "12:34:00".
            const String hms = t.size() >= 4 ? t.substr(0, 2) + u":" + t.substr(2, 2) + u":00" : t;
            if (ausgeschlossen.count(call + u";" + iso + u";" + hms + u";" + mode)) {
                DienstProt(u"EQSL " + call + u" wird nicht geladen (in Gelöscht-Datei)");
                continue;
            }
            std::vector<String> k = {call, band, mode, d, t};
            // With eqslnurneu one candidate per call is kept, and a later line of the file
            // replaces the earlier one in the same place. Otherwise every record becomes a
            // candidate.
            if (auto it = kandidatVonCall.find(call); nurneu && it != kandidatVonCall.end())
                kandidaten[it->second] = std::move(k);
            else {
                kandidatVonCall[call] = kandidaten.size();
                kandidaten.push_back(std::move(k));
            }
            Melde(eEQSLFBilderProgressPruefe, Integer(i), R, einträge, Tr(u"Prüfe eQSL-Einträge ..."));
        }
        // Each folder is read once per run.
        const String eingang = aDirEQSLKarten + Tr(u"Eingang") + u"/", ablage = aDirEQSLKarten + Tr(u"Ablage") + u"/";
        LeseOrdner(aDirEQSLKarten, kartenNamen_);
        LeseOrdner(eingang, eingangNamen_);
        LeseOrdner(ablage, ablageNamen_);
        // Pairs each folder with its set of names, so that the checks below need no further access
        // to the disk.
        const std::pair<String, std::set<String>*> ordner[] = {
            {aDirEQSLKarten, &kartenNamen_}, {eingang, &eingangNamen_}, {ablage, &ablageNamen_}};
        std::map<String, size_t> bildVonCall;
        const Integer C = Integer(kandidaten.size());
        Integer zaehler = 0;
        const String bildern = Tr(u"Bildern");
        for (const auto& k : kandidaten) {
            if (EQSLabbruchFotos) break;
            const String fcall = TdbwebeQSL::SicherName(k[0]);
            // The expected picture name: call, date with time, band and mode joined by "-".
            // ZeitTeil reads the second part back from it.
            const String basis = TdbwebeQSL::SicherName(fcall + u"-" + k[3] + k[4] + u"-" + k[1] + u"-" + k[2]);
            bool vorhanden = false;
            // Which format the server will deliver is unknown beforehand, so both extensions are
            // looked for in all three folders.
            for (const char16_t* ext : {u".jpg", u".png"}) {
                for (const auto& [o, namen] : ordner)
                    if (namen->count(basis + ext)) {
                        vorhanden = true;
                        DienstProt(u"EQSL " + o + basis + (String(ext) == u".jpg" ? u" Bild vorhanden2" : u" Bild vorhanden3"));
                        break;
                    }
                if (vorhanden) break;
            }
            if (!vorhanden && nurneu) {
                // A picture of this call (the part before the first "-" equal to it) that is not
                // older than this record counts as present; older ones of this call give way once
                // the new picture is stored.
                const String neu = k[3] + k[4];
                for (const auto& [o, namen] : ordner)
                    for (const String& n : BilderVonCall(*namen, fcall))
                        if (const String zeit = ZeitTeil(n); !zeit.empty() && !(zeit < neu)) {
                            vorhanden = true;
                            break;
                        }
                if (vorhanden) DienstProt(u"EQSL " + fcall + u" Bild vorhanden6");
            }
            if (vorhanden) {
                ++zaehler;
                Melde(eEQSLFBilderProgressPruefe, zaehler, C, bildern, k[0] + u" " + Tr(u"Bild vorhanden"));
                continue;
            }
            // The order of the fields is a contract with LadeBilderPrimStart, which reads them by
            // position: call, own call, encoded time, band, mode, date, time.
            const String eintrag = fcall + u";" + eigen + u";" + Feld3(k[3], k[4]) + u";" + k[1] + u";" + k[2] + u";" + k[3] +
                                   u";" + k[4];
            // Keyed by the call in its file-name form, so with eqslnurneu two entries never
            // compete for the same picture prefix.
            if (auto it = bildVonCall.find(fcall); nurneu && it != bildVonCall.end())
                tsbilder[it->second] = eintrag;
            else {
                bildVonCall[fcall] = tsbilder.size();
                tsbilder.push_back(eintrag);
            }
            ++zaehler;
        }
        Melde(eEQSLFBilderProgressPruefe, 0, Integer(tsbilder.size()), u"neuen Bildern");
        DienstProt(u"EQSL padi out");
        // Also called for an empty list or after an abort; LadeBilderPrimStart then goes straight
        // to the end.
        LadeBilderPrimStart();
    } catch (const std::exception&) {
        DienstProt(u"EQSLCtrl exception parseadi", true);
        LadeBilderPrimFertig();
    }
}

// ---- pictures ----------------------------------------------------------------------------------

void TEQSLCtrl::LadeBilder(const String& importvon, const String& importbis, bool vonwebQSOAustausch, bool asynchron,
                           TdbWeb_FertigProc FertigProc) {
    // Prepares the folders and starts the login for a picture run. From there the chain is
    // loadadi, parseadi and then, for each list entry, the card page followed by the picture
    // itself; FertigProc is called at the very end.
    Spur(u"LadeBilder in", 1);
    einbild_anzok = 0;
    mithttpclient = false;
    LadeBilder_vonwebQSOAustausch = vonwebQSOAustausch;
    LadeBilder_FertigProc = std::move(FertigProc);
    LadeBilder_asynchron = asynchron;
    EQSLabbruchFotos = false;
    importvon_ = importvon;
    importbis_ = importbis;
    // Needed before the login already, so that messages and abort checks use the picture flag from
    // the start.
    Loadadi_wofuer = eQSLImportWofuerFotos;
    Client().LastresultLadeAdi = true;
    Melde(eEQSLFLadeBilderStart);
    std::error_code ec;
    aDirEQSLKarten = KartenOrdner();
    std::filesystem::create_directories(StringToUtf8(aDirEQSLKarten), ec);
    // The extra folder is created under the same setting by which LadeEinBildPic chooses its
    // target.
    if (oSetups && Setups().getWeitere()->eqslimportFotobox)
        std::filesystem::create_directories(StringToUtf8(aDirEQSLKarten + Tr(u"Eingang")), ec);
    try {
        LoginUndStart(vonwebQSOAustausch, [this] { LoginBilderLadenfertig(); }, eAsyncNrFotos);
    } catch (const std::exception&) {
        LoginBilderLadenfertig();
    }
    Spur(u"LadeBilder out", 2);
}

void TEQSLCtrl::LoginBilderLadenfertig() {
    try {
        if (Client().LastResultLogin == 1) {
            Melde(eEQSLFLadeBilderLoginOK);
            // From here until LadeBilderFertig clears it, SetClose refuses to close the window.
            InBilderladen = true;
            loadadi(eQSLImportWofuerFotos, LadeBilder_vonwebQSOAustausch);
            return;
        }
    } catch (const std::exception&) {
        DienstProt(u"EQSLCtrl exception LoginBilderLadenfertig", true);
    }
    LadeBilderFertig();
}

// Requests the card page for the entry at tsBilderIndex; the picture link is taken from that page
// in a second step. An abort is noticed here before each new entry.
void TEQSLCtrl::LadeBilderPrimStart() {
    if (tsbilder.empty() || EQSLabbruchFotos) {
        LadeBilderPrimFertig();
        return;
    }
    try {
        aDirEQSLKarten = KartenOrdner();
        // Field 2 is not used; the time for the address is built anew from fields 5 and 6.
        const std::vector<String> f = Felder(tsbilder[size_t(tsBilderIndex)]);
        einbild_acall = TdbwebeQSL::SicherName(Feld(f, 0));
        const String eigen = Feld(f, 1);
        einbild_band = UpperCase(Feld(f, 3));
        einbild_mode = UpperCase(Feld(f, 4));
        einbild_datum = Feld(f, 5);
        einbild_zeit = Feld(f, 6);
        const String& d = einbild_datum;
        const String& t = einbild_zeit;
        // For the time "1234" the part after the date is "%2012:34:00.0"; missing seconds become
        // "00".
        const String zeit = (d.size() >= 8 ? d.substr(0, 4) + u"-" + d.substr(4, 2) + u"-" + d.substr(6, 2) : d) + u"%20" +
                            (t.size() >= 4 ? t.substr(0, 2) + u":" + t.substr(2, 2) : t) + u":" +
                            (t.size() >= 6 ? t.substr(4, 2) : String(u"00")) + u".0";
        String call = einbild_acall;
        // The entry holds the call in its file-name form, with "_" standing for "/". The server
        // needs the slash again.
        std::replace(call.begin(), call.end(), u'_', u'/');
        const String url = TdbwebeQSL::Basis() + u"/qslcard/DisplayQSL.cfm?Callsign=" + call + u"&VisitorCallsign=" + eigen +
                           u"&QSODate=" + zeit + u"&Band=" + TWebSS::urlstr(einbild_band) + u"&Mode=" +
                           TWebSS::urlstr(einbild_mode);
        einbild_localfilename0 = Temp(u"eqslc.tmp");
        // LadeEinBildPic judges the request by whether this file exists, so the page of the
        // previous entry must not be left behind.
        DeleteFile(einbild_localfilename0);
        Melde(eEQSLFBilderProgressBildHTMLAbruf, tsBilderIndex + 1, Integer(tsbilder.size()), u"neuen Bildern",
              einbild_acall + u" " + Tr(u"Bild wird abgerufen"), versuche);
        Client().LadeEinBild(mithttpclient, url, einbild_localfilename0, LadeBilder_asynchron,
                             [this] { LadeBilderPrimWeiter(); });
    } catch (const std::exception&) {
        LadeBilderPrimWeiter();
    }
}

void TEQSLCtrl::LadeBilderPrimWeiter() {
    // A page that could not be loaded costs just this one picture; the run goes on with the next
    // entry.
    if (Client().LastResultLadeeinBild) {
        if (EQSLabbruchFotos)
            LadeBilderPrimFertig();
        else
            LadeEinBildPic();
        return;
    }
    LadeBilderPrimNaechste();
}

void TEQSLCtrl::LadeEinBildPic() {
    // Result codes for LadeEinBildPicFertig: 0 means that a picture file is expected, 1 that there
    // is no page or the link was refused, 2 that the page had no picture link. Only 2 is written
    // to the exclusion file.
    LastResultLadeEinBildPic = 1;
    DienstProt(u"EQSL LEB in " + einbild_localfilename0);
    if (!FileExists(einbild_localfilename0)) {
        LadeEinBildPicFertig();
        return;
    }
    LastResultLadeEinBildPic = 0;
    String link;
    bool png = false;
    for (const String& z : DateiZeilen(einbild_localfilename0, kEQSLMaxSeite)) {
        const String m1 = u"<img src=\"/CFFileServlet/_cf_image/";
        if (size_t p = z.find(m1); p != String::npos) {
            // Skips the ten characters of <img src=" so that the link begins at its slash. It ends
            // before the next quote, or with the line if there is none.
            const size_t von = p + 10;
            const size_t bis = z.find(u'"', von);
            link = z.substr(von, bis == String::npos ? String::npos : bis - von);
            // The extension follows the link: whatever does not contain ".jpg" is stored as
            // ".png".
            png = !Enthaelt(LowerCase(link), u".jpg");
            break;
        }
        const String m2 = u"<IMG SRC=\"../qslcard/";
        if (size_t p = z.find(m2); p != String::npos) {
            const size_t von = p + 10;
            const size_t bis = z.find(u'"', von);
            link = z.substr(von, bis == String::npos ? String::npos : bis - von);
            // "../qslcard/x.jpg" lies at "/qslcard/x.jpg".
            link = link.substr(2);
            png = false;
            break;
        }
    }
    // Without a link the record gets code 2 and is excluded, so later runs do not ask for it
    // again.
    if (link.empty()) {
        DienstProt(u"EQSL Bildlink nicht gefunden");
        LastResultLadeEinBildPic = 2;
        LadeEinBildPicFertig();
        return;
    }
    // The link comes out of a downloaded page, so it is checked before anything is requested from
    // it. A refused one gets code 1, which leaves the record open for a later run.
    if (!TdbwebeQSL::BildLinkErlaubt(link)) {
        DienstProt(u"EQSL Bildlink verworfen " + link);
        LastResultLadeEinBildPic = 1;
        LadeEinBildPicFertig();
        return;
    }
    String ordner = aDirEQSLKarten;
    if (oSetups && Setups().getWeitere()->eqslimportFotobox) ordner += Tr(u"Eingang") + u"/";
    const String ext = png ? u".png" : u".jpg";
    einbild_localfilename = ordner +
                            TdbwebeQSL::SicherName(einbild_acall + u"-" + einbild_datum + einbild_zeit + u"-" + einbild_band +
                                                   u"-" + einbild_mode) +
                            ext;
    Melde(eEQSLFBilderProgressBildBildAbruf, tsBilderIndex + 1, Integer(tsbilder.size()), u"neuen Bildern",
          einbild_acall + ext + u" " + Tr(u"wird geladen"));
    DienstProt(u"EQSL LEB " + einbild_localfilename0);
    Client().LadeEinBildPic(mithttpclient, link, einbild_localfilename, LadeBilder_asynchron, [this] { LadeEinBildPicFertig(); });
}

void TEQSLCtrl::LadeEinBildPicFertig() {
    TdbProject* p = getdbProjectFest();
    // The code alone is not enough: it is 0 as soon as a link was accepted, and only the file on
    // disk shows that the transfer worked.
    if (LastResultLadeEinBildPic == 0 && FileExists(einbild_localfilename)) {
        DienstProt(u"EQSL Bild " + einbild_localfilename + u" gespeichert");
        Melde(eEQSLFBilderProgressBildGespeichert, 0, 0, String(), einbild_acall);
        ++einbild_anzok;
        Melde(Enthaelt(UpperCase(einbild_localfilename), u".PNG") ? eEQSLFBilderBildPNG : eEQSLFBilderBildJPG, einbild_anzok, 0,
              String(), einbild_localfilename);
        const String name = ExtractFileName(einbild_localfilename);
        // An empty file is not passed on to the folder for new photos.
        if (DateiGroesse(einbild_localfilename) > 0) {
            std::error_code ec;
            const String neu = Temp(u"FotosNeu") + u"/";
            std::filesystem::create_directories(StringToUtf8(neu), ec);
            // A copy of the same name is replaced, and a failure lands in ec without stopping the
            // run, as the picture itself is already stored.
            std::filesystem::copy_file(StringToUtf8(einbild_localfilename), StringToUtf8(neu + u"eQSL-" + name),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        // With only the newest card per call, the older pictures of this call go now that the new
        // one is stored (only pictures whose call part is this call).
        if (p && p->eqslnurneu()) {
            const String eingang = aDirEQSLKarten + Tr(u"Eingang") + u"/", ablage = aDirEQSLKarten + Tr(u"Ablage") + u"/";
            const String neuZeit = einbild_datum + einbild_zeit;
            const std::pair<String, std::set<String>*> ordner[] = {
                {aDirEQSLKarten, &kartenNamen_}, {eingang, &eingangNamen_}, {ablage, &ablageNamen_}};
            // BilderVonCall returns its own list of names, so erasing from the set inside the loop
            // does not disturb the iteration.
            for (const auto& [o, namen] : ordner)
                for (const String& n : BilderVonCall(*namen, einbild_acall)) {
                    // Keeps the new picture itself and those with the same or a later time. Date
                    // and time are digits with the year first, so text order is time order.
                    if (o + n == einbild_localfilename || !(ZeitTeil(n) < neuZeit)) continue;
                    DeleteFile(o + n);
                    namen->erase(n);
                    DienstProt(u"EQSL " + einbild_acall + u" Bild gelöscht " + o + n);
                }
        }
        // The stored picture counts as present for the rest of the run.
        const String ordnerDesBilds = ExtractFilePath(einbild_localfilename);
        // The name goes into the set of the folder it was stored in, so that the clean-up for a
        // later entry of the same call can find it.
        if (ordnerDesBilds == aDirEQSLKarten)
            kartenNamen_.insert(name);
        else if (ordnerDesBilds == aDirEQSLKarten + Tr(u"Eingang") + u"/")
            eingangNamen_.insert(name);
    } else if (LastResultLadeEinBildPic == 2) {
        String call = einbild_acall;
        std::replace(call.begin(), call.end(), u'_', u'/');
        const String& d = einbild_datum;
        const String& t = einbild_zeit;
        // The first three fields and the mode must have the form parseadi builds for its
        // comparison, with the slash back in the call and the seconds as "00"; otherwise the
        // record would be requested again in the next run.
        const String zeile = call + u";" + (d.size() >= 8 ? d.substr(0, 4) + u"-" + d.substr(4, 2) + u"-" + d.substr(6, 2) : d) +
                             u";" + (t.size() >= 4 ? t.substr(0, 2) + u":" + t.substr(2, 2) + u":00" : t) + u";" +
                             einbild_band + u";" + einbild_mode + u";;" + Tr(u"Bild nicht auf Server gefunden");
        HaengeAn(AusschlussDatei(p), {zeile});
    }
    // Reached after success and failure alike, so one missing picture does not end the run.
    LadeBilderPrimNaechste();
}

void TEQSLCtrl::LadeBilderPrimNaechste() {
    // With three entries the index goes 0, 1, 2; at 2 it is no longer below the last index, and
    // the run ends.
    if (tsBilderIndex < Integer(tsbilder.size()) - 1) {
        ++tsBilderIndex;
        LadeBilderPrimStart();
    } else
        LadeBilderPrimFertig();
}

// End of the list stage, also for an empty list, an abort or an error in parseadi. An abort is
// only logged; the end message is left out then.
void TEQSLCtrl::LadeBilderPrimFertig() {
    tsbilder.clear();
    if (EQSLabbruchFotos)
        DienstProt(u"EQSL Download abgebrochen " + IntToStr(versuche));
    else
        Melde(eEQSLFBilderEnde);
    LadeBilderFertig();
}

void TEQSLCtrl::LadeBilderFertig() {
    // Cleared before the messages and the completion, so that both may already close the window.
    InBilderladen = false;
    // This method is also reached after a failed login, so the login result decides between the
    // error message and the number of stored pictures.
    if (Client().LastResultLogin != 1)
        Melde(eEQSLFLadeBilderLoginnichtOK);
    else
        Melde(eEQSLFLadeBilderLadeEnde, einbild_anzok);
    Melde(eEQSLFImportBeendet);
    if (LadeBilder_FertigProc) {
        // As in ImportFertig, a copy is called because the completion may start a new run that
        // replaces LadeBilder_FertigProc.
        TdbWeb_FertigProc f = LadeBilder_FertigProc;
        f();
    }
}
