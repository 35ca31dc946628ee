/*
 * Runs the LoTW dialog: a controller that starts, cancels and ends the export and the import, and
 * a modal window that shows their progress. Settings travel in a TLotWCtrlRec: InitDatenRec reads
 * the logbook and the program setup, DatenInForm and DatenAusForm move the record to and from the
 * controls, SpeichereDatenRec writes it back. An export is handed to LotWFkt(), while an import
 * walks from LoginUndStart over LoginImportFertig and ReportGeladen to StartImport, which ends the
 * run. Progress comes back through OnFortschritt and OnExportFortschritt, and the same calls carry
 * a cancel request the other way. The window and the controller point at each other, so whichever
 * goes first has to cut the link.
 */
#include "online/services/lotw_form.h"

#include "calls/web_lotw.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/dienst_fenster.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

using namespace kv::detail;

namespace {

constexpr Integer kHilfe = 701000006;
constexpr Integer kMenueBreite = 190;
// The last values, 1001 and 1003, are the same numbers BaueSeiten gives its two pages as tags;
// MenueEintrag looks the menu panels up by tag too. Change them together.
constexpr TMenueEintrag kFunktionen[] = {{u"panelMenueExport", u"Log exportieren", 1001},
                                         {u"panelMenueImport", u"LotW-Bestätigung", 1003}};

String Tr(const char16_t* s) { return Uebersetze(s); }
// The callers pass 1 when a method is entered and 2 when it is left, so the trace lines come in
// pairs.
void Spur(const String& s, Integer art) { DienstSpur(u"TLotWCtrl " + s, art); }

// The folder of the signer as the window's record holds it: "-" before a folder without "tqsl".
String SignerOrdnerText(const String& ordner) {
    // An empty folder gives just "-", so the record never arrives empty from here and DatenInForm
    // takes its "not found" branch. A folder that holds the program comes back unchanged.
    const String p = IncludeTrailingPathDelimiter(ordner) + u"tqsl";
    return (!ordner.empty() && FileExists(p)) ? ordner : u"-" + ordner;
}

}  // namespace

// ================================================================ controller

TLotWCtrl::~TLotWCtrl() {
    // Both pointers are cut before the delete. The window's destructor then finds no controller
    // and does not write into one that is being destroyed.
    if (TLotWForm* f = Form) {
        Form = nullptr;
        f->Ctrl = nullptr;
        delete f;
    }
}

String TLotWCtrl::GetProjectName() const { return dbProjectFest ? dbProjectFest->Name() : String(); }

// Gives the registered LoTW client with the current logbook set, so no step works on the logbook
// of an earlier run. It throws when the registered client is missing or of another type;
// dynamic_cast turns both cases into null.
TdbwebLotW& TLotWCtrl::Client() {
    auto* c = dynamic_cast<TdbwebLotW*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBLotW));
    if (!c) throw std::runtime_error("LotW-Client fehlt");
    c->SetdbProjectFest(dbProjectFest);
    return *c;
}

void TLotWCtrl::Melde(enumLotWFortschritt m, Integer aktuell, Integer gesamt) {
    // The listener can only ask for a cancel, never take one back: true sets both flags, false
    // leaves them as they are.
    bool ab = false;
    if (OnFortschritt) OnFortschritt(m, aktuell, gesamt, ab);
    if (ab) lotwabbruchImport = lotwabbruchExport = true;
}

bool TLotWCtrl::Execute(TdbProject* logbuch) {
    Spur(u"Execute in", 1);
    if (!logbuch) return false;
    dbProjectFest = logbuch;
    // A window left from an earlier call goes first. Form is cleared before the delete, so nothing
    // reaches the old window through the controller while it is torn down.
    if (TLotWForm* alt = Form) {
        Form = nullptr;
        delete alt;
    }
    bool ok = false;
    try {
        // The unique_ptr owns the window and Form only borrows it. The window dies at the end of
        // the try block, also when an exception leaves it.
        auto f = std::make_unique<TLotWForm>(Application, this);
        Form = f.get();
        TLotWCtrlRec r;
        InitDatenRec(r);
        f->DatenInForm(r);
        // Only mrOk saves here. The window's own close button saves by itself and ends with
        // mrCancel, so Execute then answers false although the values were stored.
        if (f->ShowTransparentModal(nullptr) == mrOk) {
            f->DatenAusForm(r);
            SpeichereDatenRec(r, false);
            ok = true;
        }
    } catch (const std::exception& e) {
        DienstProt(u"LotW Execute: " + AnsiToString(AnsiString(e.what())), true);
        ok = false;
    }
    Form = nullptr;
    // The listeners were set by the window's click handlers and capture the window. They must go
    // with it, because a signing run can still report after the window is destroyed.
    OnFortschritt = nullptr;
    OnExportFortschritt = nullptr;
    Spur(u"Execute out", 2);
    return ok;
}

void TLotWCtrl::InitDatenRec(TLotWCtrlRec& R) {
    // Starting from a fresh record keeps the values of another logbook out when no logbook is set.
    R = TLotWCtrlRec();
    if (TdbProject* p = dbProjectFest) {
        R.eUsername_s = p->webdbspezial(eExternWebDBLotW);
        R.ePasswort_s = p->webdbpasswort(eExternWebDBLotW);
        R.eLog_s = p->webdbcall(eExternWebDBLotW);
        R.etqsllocation_s = p->lotwtqsllocation();
        R.etqslpw_s = p->lotwtqslpw();
        // The logbook stores "upload by browser" while the record holds "send by mail", so the
        // value is turned round here and back again in SpeichereDatenRec.
        R.rLotwemail_b = !p->lotwwebbrow();
        R.eimportab_s_ = p->webdbqsosince(eExternWebDBLotW);
        R.projektname_s = p->Name();
    }
    R.lcallbook_s = SignerOrdnerText(oSetups ? Setups().getExtern()->Programme.LotWTQSLPfad : String());
}

void TLotWCtrl::SpeichereDatenRec(TLotWCtrlRec& R, bool) {
    // The name in the record guards against writing one logbook's account into another: the
    // logbook values are stored only when it matches the current one. The signer's folder below
    // belongs to the program and is stored either way.
    if (TdbProject* p = dbProjectFest; p && p->Name() == R.projektname_s) {
        p->setwebdbpasswort(eExternWebDBLotW, R.ePasswort_s);
        p->setwebdbspezial(eExternWebDBLotW, R.eUsername_s);
        p->setwebdbcall(eExternWebDBLotW, R.eLog_s);
        p->setlotwtqsllocation(R.etqsllocation_s);
        // The window has no field for this password. A click handler fills a fresh record from the
        // controls and leaves it empty, so writing it without the test would wipe the stored
        // password.
        if (!R.etqslpw_s.empty()) p->setlotwtqslpw(R.etqslpw_s);
        p->setlotwwebbrow(!R.rLotwemail_b);
        p->Change(eDBChangeStd);
        // The typed since-date is not written to the logbook. It is kept for the next report
        // request, which LoginImportFertig makes; the logbook's own date moves on only through
        // checkadi.
        lotwqsosince_ = R.eimportab_s_;
    }
    if (oSetups) {
        ToSetupExtern ex = *Setups().getExtern();
        // The folder must arrive without the "-" mark that InitDatenRec may put before it.
        // DatenAusForm strips the mark, so a record should pass through the window before it is
        // saved.
        ex.Programme.LotWTQSLPfad = R.lcallbook_s;
        Setups().setExtern(std::move(ex));
    }
}

Integer TLotWCtrl::DoExport(const TLotWCtrlRec& R) {
    // The copy leaves the caller's record untouched. Saving has to come before the export, because
    // the export is given the logbook and not the record.
    TLotWCtrlRec kopie = R;
    Speichern_(kopie);
    return DoExportPrim(false, false);
}

Integer TLotWCtrl::DoExportPrim(bool VonWebQSOaustausch, bool still) {
    Spur(u"DoExportPrim in", 1);
    // A cancel left over from an earlier run would stop this one at its first progress call.
    lotwabbruchExport = false;
    ExportAbbruchangefordert = false;
    // The export writer's progress sees the cancel request through the controller.
    PFortschrittExport export_ = [this](enumExportFortschritt a, Integer akt, Integer ges, const String& z, bool& ab) {
        // The listener is looked up at each call, so Execute can drop it in the middle of a run.
        // The flags are tested after it, so a cancel holds even when the listener did not ask for
        // one.
        if (OnExportFortschritt) OnExportFortschritt(a, akt, ges, z, ab);
        if (ExportAbbruchangefordert || lotwabbruchExport) ab = true;
    };
    PFortschrittLotW status = [this](enumLotWFortschritt m, Integer a, Integer g, bool& ab) {
        if (OnFortschritt) OnFortschritt(m, a, g, ab);
        // A cancel answered to a status message becomes an export cancel only; the import's flag
        // stays as it is. While InExport is set, SetAbbruchFlag also raises the request that the
        // export writer sees.
        if (ab) SetAbbruchFlag(1);
    };
    // InExport goes in by reference, so SetClose and SetAbbruchFlag follow the state of the run.
    // The two nullptr mean no single QSO and no end procedure: later results reach the controller
    // through the status calls alone.
    const Integer n = LotWFkt().DoExportPrim(VonWebQSOaustausch, still, status, export_, InExport, dbProjectFest,
                                             eExportWasLog, nullptr, nullptr);
    Spur(u"DoExportPrim out", 2);
    return n;
}

void TLotWCtrl::DoImport(TLotWCtrlRec& R, bool vonWebQSOaustausch, TdbWeb_FertigProc Fertigproc) {
    DienstProt(u"TLotWCtrl DI in");
    // The result, cancel flag, counters and callbacks of the previous run are reset first, since
    // StartImport and its messages read them from the members and not from arguments.
    Import_result = false;
    InImport = true;
    lotwabbruchImport = false;
    Import_vonwebQSOAustausch = vonWebQSOaustausch;
    importvon_.clear();
    import_qsosinceneu.clear();
    Import_OnImportFortschritt = nullptr;
    Import_OnFortschrittEinlesen = nullptr;
    import_eqslzuordnungsfehler = import_tseqslimportiertneucount = 0;
    Import_FertigProc = std::move(Fertigproc);
    import_asynchron = false;
    // Saving also puts the window's since-date into lotwqsosince_, which the report request uses,
    // so it must come before LoginUndStart.
    if (!vonWebQSOaustausch) Speichern_(R);
    // Each import the user starts may try the service again (the client refuses after a failure).
    if (!vonWebQSOaustausch)
        if (auto* c = dynamic_cast<TdbwebLotW*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBLotW))) c->LastResultLadeReport = true;
    Melde(eLotWFImportStart);
    LoginUndStart(true);
    DienstProt(u"TLotWCtrl DI out");
}

void TLotWCtrl::DoImportStill(const String& importvon, const String&, PFortschrittImport OnImportFortschritt,
                              PFortschrittEinlesenLB OnFortschrittEinlesen, bool asynchron, TdbWeb_FertigProc FertigProc) {
    DienstProt(u"TLotWCtrl DIS in");
    Import_result = false;
    InImport = true;
    lotwabbruchImport = false;
    Import_vonwebQSOAustausch = true;
    importvon_ = importvon;
    // The since-date comes straight from the argument and no settings are saved. The client's
    // LastResultLadeReport is not set back to true here either, so a failure of an earlier
    // download still counts for the automatic exchange.
    lotwqsosince_ = importvon;
    import_qsosinceneu.clear();
    Import_OnImportFortschritt = std::move(OnImportFortschritt);
    Import_OnFortschrittEinlesen = std::move(OnFortschrittEinlesen);
    import_eqslzuordnungsfehler = import_tseqslimportiertneucount = 0;
    Import_FertigProc = std::move(FertigProc);
    import_asynchron = asynchron;
    Melde(eLotWFImportStart);
    LoginUndStart(true);
    DienstProt(u"TLotWCtrl DIS out");
}

void TLotWCtrl::LoginUndStart(bool mitlogin) {
    DienstProt(u"TLotWCtrl LUS in");
    login_import = true;
    mitlogin_ = mitlogin;
    TdbwebLotW& c = Client();
    c.LastResultLogin = false;
    lotwabbruchImport = false;
    // Without a window and outside the exchange, nothing is loaded: the run ends at once through
    // LoginEinfachFertig.
    if (!Form && !Import_vonwebQSOAustausch) {
        LoginEinfachFertig();
    } else {
        // The report request carries the account itself: no request for this step.
        c.LastResultLogin = true;
        LoginImportFertig();
    }
    DienstProt(u"TLotWCtrl LUS out");
}

void TLotWCtrl::LoginEinfachFertig() {
    // The state is cleared before the end procedure runs, so a caller that asks from inside it
    // already sees the import as finished.
    InImport = false;
    if (Import_FertigProc) Import_FertigProc();
}

void TLotWCtrl::LoginImportFertig() {
    DienstProt(u"TLotWCtrl LIF in");
    TdbwebLotW& c = Client();
    if (!Form && !Import_vonwebQSOAustausch) {
        StartImport();
    } else if (!mitlogin_) {
        Melde(c.LastResultLogin ? eLotWFLoginOK : eLotWFLoginFehler);
        StartImport();
    } else if (!c.LastResultLogin) {
        Melde(eLotWFLoginFehler);
        StartImport();
    } else {
        // After an earlier failure the window shows that at once instead of "loading". The request
        // below is still made, and its answer decides how the run goes on.
        if (c.LastResultLadeReport) {
            Melde(eLotWFLoginOK);
            Melde(eLotWFImportDatenLaden);
        } else {
            Melde(eLotWFImportDatenLadenNichtOK);
        }
        // The end procedure runs at once when a start fails, later for a started background job.
        auto lief = std::make_shared<bool>(false);
        const bool ok = c.LadeLotwReport(dbProjectFest, lotwqsosince_, import_asynchron, [this, lief] {
            *lief = true;
            ReportGeladen();
        });
        // Makes sure ReportGeladen runs once for a failed start. If the callback already ran,
        // `lief` is true and nothing happens here; if the start was refused without a callback,
        // the run would otherwise never end and InImport would stay set.
        if (!ok && !*lief) {
            c.LastResultLogin = false;
            ReportGeladen();
        }
    }
    DienstProt(u"TLotWCtrl LIF out");
}

void TLotWCtrl::ReportGeladen() {
    TdbwebLotW& c = Client();
    // For a background job the start result only says that the job began, so the job's own error
    // state is added now. A start that already failed keeps its false.
    if (import_asynchron && c.LastResultLadeReport) c.LastResultLadeReport = !c.AsyncFehler(eAsyncNrImport);
    // A download that failed is reported as such, not as loaded data.
    if (!c.LastResultLadeReport) {
        c.LastResultLogin = false;
        Melde(eLotWFImportDatenLadenNichtOK);
    } else {
        // From here on LastResultLogin means "go on": StartImport skips the evaluation when it is
        // false. A cancel leaves LastResultLadeReport true, so it does not count as a failed
        // download.
        c.LastResultLogin = !lotwabbruchImport;
        Melde(c.LastResultLogin ? eLotWFImportDatenLadenOK : eLotWFImportDatenLadenAbbruch);
    }
    StartImport();
}

void TLotWCtrl::StartImport() {
    DienstProt(u"TLotWCtrl.StartImport in");
    Spur(u"StartImport in", 1);
    bool ende2 = false;
    try {
        TdbwebLotW& c = Client();
        // The message box comes only while the flag is unset. With the flag set, a further failure
        // shows in the progress text alone and does not stop the user with another box.
        if (!c.LastResultLadeReport && !LadeReportfehlermeldunggezeigt) {
            LadeReportfehlermeldunggezeigt = true;
            Melde(eLotWFImportDatenLadenNichtOK);
            Messages().qkFehler(Tr(u"Keine Internetverbindung zu LotW. Der Server ist nicht erreichbar."));
        }
        if (c.LastResultLogin && c.LastResultLadeReport && !lotwabbruchImport) {
            String neu;
            // checkadi moves the logbook's since-date by itself. `neu` only receives that value;
            // the date kept for this run is today's in UTC.
            if (LotWFkt().checkadi(dbProjectFest, neu)) {
                import_qsosinceneu = HeuteUTCText();
                const bool zeilen = !DateiZeilen(TdbwebLotW::ReportDatei(GetProjectName()), 1024).empty();
                if (zeilen) {
                    Melde(eLotWFImportAssi);
                    if (Import_vonwebQSOAustausch) {
                        // When there is no import object the && stops early and the result stays
                        // false. Otherwise the import fills both counters by reference, and the
                        // end message below passes them on.
                        Import_result = oImportFkt &&
                                        ImportFkt().DoImportStill(eExternLotw, Import_OnImportFortschritt,
                                                                  Import_OnFortschrittEinlesen, import_eqslzuordnungsfehler,
                                                                  import_tseqslimportiertneucount, import_asynchron,
                                                                  dbProjectFest);
                    } else {
                        Messages().qkWeiter(Tr(u"LotW"), Tr(u"Import"),
                                            Tr(u"Korvane startet jetzt den Importassistenten zum Abgleich der Zuvuzevdaten."),
                                            false);
                        // In the window the user does the matching in the assistant, so the two
                        // counters keep the 0 set at the start.
                        StarteImportAssistent(dbProjectFest, eExternLotw);
                    }
                    Melde(eLotWFImportEnde);
                } else if (Import_vonwebQSOAustausch) {
                    Melde(eLotWFImportEndeKeineDaten);
                } else {
                    Melde(eLotWFImportEnde);
                    Messages().qkHinweis(Tr(u"LotW"), Tr(u"Import"), Tr(u"Keine neuen Daten vorhanden."), false);
                }
                Melde(eLotWFImportEnde2, import_eqslzuordnungsfehler, import_tseqslimportiertneucount);
                // Set only after the message went out, so an exception on the way still leads to
                // the end message further down.
                ende2 = true;
            }
        }
    } catch (const std::exception&) {
        // The exception is logged and goes no further, because the steps below must run in every
        // case: they clear InImport and tell the caller.
        ProtokolliereAusnahme(u"TLotWCtrl.StartImport");
    }
    InImport = false;
    // Every end of a run gives the window its close button back.
    if (!ende2 && !Import_vonwebQSOAustausch) Melde(eLotWFImportEnde2, import_eqslzuordnungsfehler, import_tseqslimportiertneucount);
    Spur(u"StartImport out", 2);
    DienstProt(u"TLotWCtrl.StartImport out");
    // Comes last, when InImport is cleared and the window has its final message.
    if (Import_FertigProc) Import_FertigProc();
}

void TLotWCtrl::SetAbbruchFlag(Byte wo) {
    // `wo` picks the target: 1 the export, 2 the import, 4 the browser upload, 0 all three. For
    // example, 2 sets lotwabbruchImport and leaves the other two as they were.
    if (wo == 0 || wo == 1) lotwabbruchExport = true;
    if (wo == 0 || wo == 2) lotwabbruchImport = true;
    if (wo == 0 || wo == 4) lotwabbruchWebbrow = true;
    // The request to the export writer is raised only while an export runs; DoExportPrim clears it
    // again at the next start.
    if (lotwabbruchExport && InExport) ExportAbbruchangefordert = true;
}

void TLotWCtrl::ResetAbbruchFlag() {
    lotwabbruchExport = lotwabbruchImport = lotwabbruchWebbrow = false;
    InExport = false;
    ExportAbbruchangefordert = false;
}

void TLotWCtrl::SetClose(bool& canclose) {
    // Trying to close already cancels the work, even when the answer is no. A second try succeeds
    // once the running part has wound down.
    SetAbbruchFlag(0);
    // The signing run waits for the signer in the background: the window stays until it ended.
    canclose = !(InExport || InImport || (oLotWFkt && (LotWFkt().inupload || LotWFkt().laeuft())));
}

void TLotWCtrl::eqslergebnis() { QSLPortale().ShowEQSLErgebnis(1, dbProjectFest, StringToAnsi(GetProjectName()), true); }

// ================================================================ window

TLotWForm::TLotWForm(TComponent* aowner, TLotWCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(Tr(u"Korvane und LotW"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(744, 511);
    SetHelpContext(kHilfe);
    SetScaled(Winskal().Skal10(this, false));

    panelmenue = MenuePanel(this, kMenueBreite);
    MenueGruppe(this, panelmenue, u"panelgruppefunktionen", Tr(u"Funktionen"), kFunktionen, std::size(kFunktionen), 8,
                kMenueBreite, [this](TObject* s) { panelMenueAllgemeinClick(s); }, menue);
    // The login panel keeps 6 units free on either side: 190 - 12 = 178. Its fields start at 70
    // and are 178 - 76 = 102 wide, so they end at 172, again 6 before the edge.
    const Integer b = kMenueBreite - 12;
    panelLoginlotw_ = Flaeche(this, panelmenue, u"panelLoginlotw_");
    panelLoginlotw_->SetTag(10006);
    panelLoginlotw_->SetBounds(6, 96, b, 330);
    Kopf(this, panelLoginlotw_, Tr(u"Login"), 0, 0, b);
    Etikett(this, panelLoginlotw_, Tr(u"Werte des LotW-Accounts:"), 6, 26, b - 8);
    Etikett(this, panelLoginlotw_, Tr(u"Username"), 6, 52, 62);
    elotw_username_ = Feld(this, panelLoginlotw_, u"elotw_username_", 70, 50, b - 76);
    Etikett(this, panelLoginlotw_, Tr(u"Passwort"), 6, 80, 62);
    elotw_passwort = Feld(this, panelLoginlotw_, u"elotw_passwort", 70, 78, b - 76);
    elotw_passwort->SetPasswordChar(u'*');
    Etikett(this, panelLoginlotw_, Tr(u"Call / Log"), 6, 108, 62);
    elotw_log = Feld(this, panelLoginlotw_, u"elotw_log", 70, 106, b - 76);
    Etikett(this, panelLoginlotw_, Tr(u"Zuvuzev-Name bei TQSL.exe:"), 6, 140, b - 8);
    Etikett(this, panelLoginlotw_, Tr(u"Location *"), 6, 164, 62);
    elotw_logtqsl = Feld(this, panelLoginlotw_, u"elotw_logtqsl", 70, 162, b - 76);
    // Only these two fields decide whether the export and import buttons are enabled, so the log
    // and location fields need no handler.
    elotw_username_->OnChange = [this](TObject*) { elotw_passwortChange(); };
    elotw_passwort->OnChange = [this](TObject*) { elotw_passwortChange(); };
    lFussnote = Etikett(this, panelLoginlotw_, Tr(u"*  Name, unter dem das  Log in TQSL.exe gespeichert ist (meist Ortsangabe)."),
                        6, 194, b - 8, 44, u"lFussnote");
    lIEHinweis = Etikett(this, panelLoginlotw_,
                         Tr(u"Im Browser darf das Speichern verschlüsselter Seiten auf der Festplatte nicht abgeschaltet sein."),
                         6, 246, b - 8, 70, u"lIEHinweis");

    panelrechts = Flaeche(this, this, u"panelrechts");
    panelrechts->SetAlign(alClient);
    {
        const TKnopfLeiste l = KnopfLeiste(this, panelrechts, u"btnlotw_hilfekv4", u"btnlotw_abbruchkv4", kHilfe, [this] { btnlotw_abbruchkv4Click(); });
        panelbuttons = l.leiste;
        btnlotw_hilfekv4 = l.hilfe;
        btnlotw_abbruchkv4 = l.beenden;
    }
    // Needs panelrechts as the parent of the pages, and must run before the page pointers are used
    // further down.
    BaueSeiten();

    OnResize = [this](TObject*) { FormResize(); };
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (Ctrl) Ctrl->SetClose(darf);
        // The click handlers read `closed` after a run and leave the controls alone when the
        // window was closed meanwhile.
        closed = darf;
    };
    SchluckeDialogZeichen(this, OldWindowProc);
    // The tabs are hidden because the menu on the left switches the pages. A page without a
    // visible tab can still be made the active one.
    for (TTabSheet* t : {TabSheetlotw_1, TabSheetlotw_3}) t->SetTabVisible(false);
    SetCaption(Caption() + u" (" + Tr(u"Zuvuzev") + u": " + (Ctrl ? Ctrl->GetProjectName() : String()) + u")");
    pageslotw_->SetActivePage(TabSheetlotw_1);
    InitForm();
    LayoutObjekt().FormLayoutPages(this, true, true, false);
    stdwidth = Width();
    stdheight = Height();
    // The notes get eight tenths of the window's font size, but at least 6: size 10 gives 8, while
    // size 7 gives 56 / 10 = 5 and is raised to 6.
    for (TLabel* l : {lFussnote, lIEHinweis}) l->Font().SetSize(std::max<Integer>(6, Font().Size() * 8 / 10));
    FormResize();
}

TLotWForm::~TLotWForm() {
    // The window procedure replaced in the constructor is put back before the controls are torn
    // down.
    if (OldWindowProc) WindowProc = OldWindowProc;
    // The controller's pointer is cleared only when it still means this window; Execute may have
    // cleared it already.
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

void TLotWForm::BaueSeiten() {
    pageslotw_ = Neu<TPageControl>(this, panelrechts, u"pageslotw_");
    pageslotw_->SetTag(10011);
    pageslotw_->SetAlign(alClient);
    auto seite = [this](const char16_t* name, Integer tag) { return Seite(this, pageslotw_, name, tag); };
    // Common width of the page content. In the folder row the button starts at 500 - 126 = 374,
    // and the label from 16 with width 350 ends at 366, which leaves a gap of 8.
    const Integer b = 500;
    TabSheetlotw_1 = seite(u"TabSheetlotw_1", 1001);
    TWinControl* p = TabSheetlotw_1;
    Kopf(this, p, Tr(u"Log exportieren"), 8, 8, b);
    Etikett(this, p, Tr(u"Export nach LotW"), 16, 34, b - 16);
    Etikett(this, p,
            Tr(u"Mit dieser Funktion werden Call, Datum, UTC, Mode und Band der QSO-Daten als ADIF-Datei gespeichert und in "
               u"eine TQ8-Datei umgewandelt. "),
            16, 54, b - 16, 36);
    rlotw_lotwwebbrow = Neu<TRadioButton>(this, p, u"rlotw_lotwwebbrow");
    rlotw_lotwwebbrow->SetCaption(Tr(u"erzeugte TQ8-Datei über Webbrowser auf die LotW-Website uploaden"));
    rlotw_lotwwebbrow->SetBounds(16, 96, b - 16, 20);
    Etikett(this, p,
            Tr(u"Das Programm ruft den Browser zum Upload des exportierten Logs auf. Dazu ist eine Verbindung in das Internet "
               u"sowie ein Einloggen bei LotW notwendig. "),
            36, 118, b - 36, 36);
    rlotw_lotwemail = Neu<TRadioButton>(this, p, u"rlotw_lotwemail");
    rlotw_lotwemail->SetCaption(Tr(u"erzeugte TQ8-Datei per EMail versenden"));
    rlotw_lotwemail->SetBounds(16, 158, b - 16, 20);
    rlotw_lotwemail->SetChecked(true);
    Etikett(this, p, Tr(u"Das Programm versendet eine EMail an LotW. Im EMail-Anhang befindet sich die TQ8-Datei. (empfohlen)"),
            36, 180, b - 36, 36);
    Kopf(this, p, Tr(u"Pfad TQSL.exe:"), 8, 222, b);
    llotw_Callbook = Etikett(this, p, Tr(u"keine Angabe"), 16, 250, b - 150, 0, u"llotw_Callbook");
    btnlotw_Callbook = Knopf(this, p, u"btnlotw_Callbook", Tr(u"Durchsuchen ..."), b - 126, 246, 126);
    btnlotw_Callbook->OnClick = [this](TObject*) { btnlotw_CallbookClick(); };
    Etikett(this, p,
            Tr(u"Auf der Webseite von LotW kann die Datei TQSL.EXE heruntergeladen werden. Diese wird benötigt, um die "
               u"QSO-Datei  (ADIF) in eine spezielle Datei mit der Endung .TQ8 umzuwandeln. Geben Sie an, wo sich die Datei "
               u"TQSL.exe befindet."),
            16, 280, b - 16, 54);
    btnlotw_export = Knopf(this, p, u"btnlotw_export", Tr(u"Export des aktuellen Logs "), 16, 344, 220);
    btnlotw_export->SetEnabled(false);
    btnlotw_export->OnClick = [this](TObject*) { btnlotw_exportClick(); };
    llotw_fortschrittexport = Etikett(this, p, String(), 250, 344, b - 250, 0, u"llotw_fortschrittexport");
    elotw_fortschritt = Neu<TProgressBar>(this, p, u"elotw_fortschritt");
    elotw_fortschritt->SetBounds(250, 364, b - 250, 12);
    elotw_fortschritt->SetVisible(false);

    TabSheetlotw_3 = seite(u"TabSheetlotw_3", 1003);
    p = TabSheetlotw_3;
    Kopf(this, p, Tr(u"LotW-Bestätigungen"), 8, 8, b);
    Etikett(this, p, Tr(u"LotW-QSL-Bestätigungen eintragen (Log-Import von LotW)"), 16, 34, b - 16);
    Etikett(this, p,
            Tr(u"Mit dieser Funktion werden die QSOs aus dem Archiv von LotW geholt und im Log die Bestätigung eingetragen. "
               u"Dazu ist eine Verbindung in das Internet notwendig und der Internet-Explorer muss Cookies zulassen."),
            16, 54, b - 16, 54);
    Etikett(this, p, Tr(u"QSOs, die dem Log unbekannt sind oder nicht zugeordnet werden konnten, werden anschließend angezeigt."),
            16, 112, b - 16, 36);
    // Step names stand at 16 and their states at 130 on the same heights, 156 and 176. The third
    // state line at 196 has no step name. The names stay hidden until eLotWFImportStart.
    llotw_schritt1 = Etikett(this, p, Tr(u"Login"), 16, 156, 110);
    llotw_schritt2 = Etikett(this, p, Tr(u"Daten suchen"), 16, 176, 110);
    llotw_schritt1->SetVisible(false);
    llotw_schritt2->SetVisible(false);
    llotw_loginimport = Etikett(this, p, String(), 130, 156, 300, 0, u"llotw_loginimport");
    llotw_datenimport = Etikett(this, p, String(), 130, 176, 300, 0, u"llotw_datenimport");
    llotw_import2 = Etikett(this, p, String(), 130, 196, 300, 0, u"llotw_import2");
    Kopf(this, p, Tr(u"Datumsbereich"), 8, 226, b);
    Etikett(this, p, Tr(u"seit"), 16, 256, 40);
    elotw_importvon = Neu<TqkDatum>(this, p, u"elotw_importvon");
    elotw_importvon->SetBounds(60, 254, 120, 22);
    // Ten characters fit both forms DatenAusForm accepts, "yyyy-mm-dd" and "dd.mm.yyyy".
    elotw_importvon->SetMaxLength(10);
    Etikett(this, p,
            Tr(u"Wird in das Datumsfeld kein Datum eingetragen, werden alle QSOs von LotW mit denen des aktuellen Logs "
               u"verglichen."),
            16, 284, b - 16, 36);
    llotw_Ergebnis = Link(this, p, Tr(u"Ergebnisdatei des letzten Imports anzeigen"), 16, 330, 340, u"llotw_Ergebnis");
    llotw_Ergebnis->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->eqslergebnis();
    };
    btnlotw_import2 = Knopf(this, p, u"btnlotw_import2", Tr(u"Import des LotW-Logs starten"), 16, 360, 260);
    btnlotw_import2->SetEnabled(false);
    btnlotw_import2->OnClick = [this](TObject*) { btnlotw_import2Click(); };

    // Hooked to the page's own show event, so the menu colour follows however the page was
    // switched. The sender is then the page itself, which pageslotw_Change casts back.
    for (TTabSheet* t : {TabSheetlotw_1, TabSheetlotw_3}) t->OnShow = [this](TObject* s) { pageslotw_Change(s); };
}

TPanel* TLotWForm::MenueEintrag(Integer tag) const {
    for (TPanel* p : menue)
        if (p->Tag() == tag) return p;
    // Null when no menu entry carries the tag; callers have to test for it.
    return nullptr;
}

void TLotWForm::SetzeKnopfText(const String& s) {
    // Takes the untranslated text. The caption is more than a label: btnlotw_abbruchkv4Click reads
    // it to tell a cancel from a close, so a new wording must be added there too.
    btnlotw_abbruchkv4->SetCaption(Uebersetze(s));
    btnlotw_abbruchkv4->Update();
}

void TLotWForm::SetzeLabel(TLabel* l, const String& text) {
    l->SetCaption(text);
    // Repaints at once, because the work runs on the UI thread and the new text would otherwise
    // wait until it is over. The text must already be translated.
    l->Update();
}

void TLotWForm::pageslotw_Change(TObject* sender) {
    LayoutObjekt().PagesSetMenueColor(this, dynamic_cast<TTabSheet*>(sender), menuechanged);
    SetzeKnopfText(u"Beenden");
}

void TLotWForm::FormResize() {
    if (!panelbuttons) return;
    const Integer cw = panelbuttons->ClientWidth();
    // The close button goes to the right edge with a scaled margin of 10, and the help button is
    // placed from it. The order matters, since the second line reads the new Left().
    btnlotw_abbruchkv4->SetLeft(cw - btnlotw_abbruchkv4->Width() - Wert2ScreenX(10, eFontFaktorWidth));
    btnlotw_hilfekv4->SetLeft(btnlotw_abbruchkv4->Left() - btnlotw_hilfekv4->Width());
}

void TLotWForm::panelMenueAllgemeinClick(TObject* sender) {
    // Switching the page forgets an old cancel request, which would otherwise stop the next run at
    // its first progress message.
    LotWabbruchangefordert = false;
    LayoutObjekt().pagesMenueClick(this, pageslotw_, sender);
}

// ---- record ---------------------------------------------------------------------------------------

void TLotWForm::DatenInForm(const TLotWCtrlRec& R) {
    elotw_username_->SetText(R.eUsername_s);
    elotw_passwort->SetText(R.ePasswort_s);
    elotw_log->SetText(R.eLog_s);
    elotw_logtqsl->SetText(R.etqsllocation_s);
    rlotw_lotwemail->SetChecked(R.rLotwemail_b);
    rlotw_lotwwebbrow->SetChecked(!R.rLotwemail_b);
    iProjektname = R.projektname_s;
    // Called directly, so the buttons fit the loaded account.
    elotw_passwortChange();
    elotw_importvon->SetText(R.eimportab_s_);
    // Colour and style are reset first, because an earlier "no path" or "not found" may have left
    // the label red or bold.
    llotw_Callbook->Font().SetColor(clWindowText);
    llotw_Callbook->Font().SetStyle(TFontStyles());
    if (R.lcallbook_s.empty()) {
        llotw_Callbook->SetCaption(Tr(u"kein Pfad angegeben"));
        llotw_Callbook->Font().SetColor(clRed);
        llotw_Callbook->Font().SetStyle(fsBold);
    } else if (R.lcallbook_s[0] == u'-') {
        // The record text goes in with its "-" mark, as in "... nicht gefunden in -/opt/tqsl".
        // DatenAusForm takes the folder back out of this caption, so the two must change together.
        llotw_Callbook->SetCaption(Tr(u"Datei tqsl.exe nicht gefunden in") + u" " + R.lcallbook_s);
        llotw_Callbook->Font().SetColor(clRed);
    } else {
        llotw_Callbook->SetCaption(R.lcallbook_s);
    }
}

void TLotWForm::DatenAusForm(TLotWCtrlRec& R) {
    R.eUsername_s = elotw_username_->Text();
    R.ePasswort_s = elotw_passwort->Text();
    R.eLog_s = elotw_log->Text();
    R.etqsllocation_s = elotw_logtqsl->Text();
    R.rLotwemail_b = rlotw_lotwemail->Checked();
    R.projektname_s = iProjektname;
    // The since-date as the report check stores it ("yyyy-mm-dd"); a typed "dd.mm.yyyy" too.
    const String d = Trim(elotw_importvon->Text());
    // Only a ten-character text with dots at positions 2 and 5 is converted; anything else, an
    // empty field included, passes unchanged. The length test stands first, so the index reads
    // stay inside the text.
    R.eimportab_s_ = d.size() == 10 && d[2] == u'.' && d[5] == u'.' ? TdbwebLotW::SeitDatum(d) : d;
    const String k = llotw_Callbook->Caption();
    if (k == Tr(u"kein Pfad angegeben")) {
        R.lcallbook_s.clear();
    } else if (k.find(Tr(u"nicht gefunden")) != String::npos) {
        const String in = Tr(u"in") + u" ";
        // Cuts the folder out after the first " in ". In "Datei tqsl.exe nicht gefunden in
        // -/opt/tqsl" it is found at 29, the rest starts at 29 + 1 + 3 = 33, and without the mark
        // "/opt/tqsl" remains. This relies on the translated sentence containing the translations
        // of "nicht gefunden" and "in" as separate texts.
        const size_t p = k.find(u" " + in);
        String rest = p == String::npos ? String() : k.substr(p + 1 + in.size());
        if (!rest.empty() && rest[0] == u'-') rest.erase(0, 1);
        R.lcallbook_s = rest;
    } else {
        R.lcallbook_s = k;
    }
}

// ---- handlers ---------------------------------------------------------------------------------------

void TLotWForm::elotw_passwortChange() {
    const bool an = !elotw_username_->Text().empty() && !elotw_passwort->Text().empty();
    btnlotw_export->SetEnabled(an);
    btnlotw_import2->SetEnabled(an);
    // This is only a hint: a password of 21 characters is kept and the buttons stay enabled.
    if (Length(elotw_passwort->Text()) > 20)
        Messages().qkHinweis(Tr(u"LotW"), Tr(u"Passwort zu lang"), Tr(u"Das Passwort sollte max. 20 Zeichen enthalten."), false);
}

void TLotWForm::btnlotw_exportClick() {
    LayoutObjekt().AusForm(this, nullptr);
    LotWabbruchangefordert = false;
    try {
        TLotWCtrlRec r;
        DatenAusForm(r);
        if (Ctrl) {
            // Both listeners stay set after this handler returns, because signing and sending
            // report later. Execute drops them when the window ends.
            Ctrl->OnExportFortschritt = [this](enumExportFortschritt a, Integer akt, Integer ges, const String& z, bool& ab) {
                ExportFortschritt(a, akt, ges, z, ab);
            };
            Ctrl->OnFortschritt = [this](enumLotWFortschritt m, Integer a, Integer g, bool& ab) { Fortschritt(m, a, g, ab); };
            Ctrl->DoExport(r);
            // The progress handler processes messages during the export, so the window may have
            // been closed by the time DoExport returns.
            if (!closed) DatenInForm(r);
        }
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TLotWForm::btnlotw_import2Click() {
    LayoutObjekt().AusForm(this, nullptr);
    try {
        TLotWCtrlRec r;
        DatenAusForm(r);
        LotWabbruchangefordert = false;
        if (Ctrl) {
            Ctrl->OnFortschritt = [this](enumLotWFortschritt m, Integer a, Integer g, bool& ab) { Fortschritt(m, a, g, ab); };
            Ctrl->DoImport(r, false, nullptr);
            if (!closed) {
                TLotWCtrlRec neu;
                // Only the since-date is taken from the fresh record. The other values stay as the
                // user typed them.
                Ctrl->InitDatenRec(neu);
                r.eimportab_s_ = neu.eimportab_s_;  // the date the report check stored
                DatenInForm(r);
            }
        }
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TLotWForm::btnlotw_CallbookClick() {
    LayoutObjekt().AusForm(this, nullptr);
    try {
        TLotWCtrlRec r;
        DatenAusForm(r);
        // A cancelled dialog gives an empty folder, which DatenInForm shows in red as "kein Pfad
        // angegeben". Nothing is stored yet; that happens at the next export, import or close.
        r.lcallbook_s = TLotWFkt::AuswahlTQSLEXE();
        DatenInForm(r);
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TLotWForm::btnlotw_abbruchkv4Click() {
    // The cancel flags are set on each click, whichever role the button has at the moment.
    if (Ctrl) Ctrl->SetAbbruchFlag(0);
    LotWabbruchangefordert = true;
    const String k = btnlotw_abbruchkv4->Caption();
    // With "Abbrechen" on the button a click only cancels and turns the caption to "Beenden"; the
    // next click saves and closes. Both spellings are compared because the caption may carry the &
    // of a shortcut key.
    if (k != Tr(u"&Abbrechen") && k != Tr(u"Abbrechen")) {
        TLotWCtrlRec r;
        DatenAusForm(r);
        if (Ctrl) Ctrl->Speichern_(r);
        SetModalResult(mrCancel);
        return;
    }
    SetzeKnopfText(u"Beenden");
}

void TLotWForm::Fortschritt(enumLotWFortschritt mode, Integer, Integer, bool& lotwabbruch) {
    // The way of a cancel click into the run: the button sets the member, and the next status
    // message hands it back through the reference.
    if (LotWabbruchangefordert) lotwabbruch = true;
    BringToFront();
    // Removes the underline that the result of an earlier upload left on the line; the two upload
    // results below set it again.
    llotw_fortschrittexport->Font().SetStyle(TFontStyles());
    auto tr = [](const char16_t* s) { return Uebersetze(s); };
    switch (mode) {
    case eLotWFLoginOK:
        SetzeLabel(llotw_fortschrittexport, tr(u"verbunden mit LotW"));
        SetzeLabel(llotw_loginimport, tr(u"verbunden mit LotW"));
        break;
    case eLotWFLoginFehler:
        SetzeLabel(llotw_fortschrittexport, tr(u"Verbindung fehlgeschlagen"));
        SetzeLabel(llotw_loginimport, tr(u"Verbindung fehlgeschlagen"));
        break;
    case eLotWFExportStart:
        SetzeKnopfText(u"Abbrechen");
        elotw_fortschritt->SetVisible(true);
        break;
    case eLotWFExportTQ8Start: SetzeLabel(llotw_fortschrittexport, tr(u"Konvertierung nach TQ8")); break;
    case eLotWFExportTQ8KeineEXE: SetzeLabel(llotw_fortschrittexport, tr(u"TQSl.EXE nicht gefunden.")); break;
    case eLotWFExportTQ8Fehler: SetzeLabel(llotw_fortschrittexport, tr(u"Fehler bei Ausführung von TQSl.EXE.")); break;
    case eLotWFExportTQ8Ende: SetzeLabel(llotw_fortschrittexport, tr(u"Beendet.")); break;
    case eLotWFExportTQ8FehlerEnde: SetzeLabel(llotw_fortschrittexport, tr(u"Mit Fehlern beendet.")); break;
    case eLotWFExportEnde:
    case eLotWFExportEnde0: SetzeKnopfText(u"Beenden"); break;
    case eLotWFImportStart:
        llotw_schritt1->SetVisible(true);
        llotw_schritt2->SetVisible(true);
        SetzeKnopfText(u"Abbrechen");
        break;
    case eLotWFImportEnde:
        SetzeLabel(llotw_datenimport, tr(u"ok"));
        SetzeLabel(llotw_import2, tr(u"beendet"));
        break;
    // StartImport sends this at the end of each import the window started, also after an error, so
    // the button does not stay on "Abbrechen".
    case eLotWFImportEnde2: SetzeKnopfText(u"Beenden"); break;
    case eLotWFImportAssi:
        SetzeLabel(llotw_datenimport, tr(u"ok"));
        SetzeLabel(llotw_import2, tr(u"starte Importasistent ..."));
        break;
    case eLotWFImportDatenLaden: SetzeLabel(llotw_datenimport, tr(u"Lade Daten ...")); break;
    case eLotWFImportDatenLadenOK: SetzeLabel(llotw_datenimport, tr(u"Daten geladen")); break;
    case eLotWFImportDatenLadenNichtOK: SetzeLabel(llotw_datenimport, tr(u"Daten konnten nicht geladen werden")); break;
    case eLotWFImportDatenLadenAbbruch: SetzeLabel(llotw_datenimport, tr(u"Laden der Daten abgebrochen")); break;
    case eLotWExportWebStart:
        SetzeLabel(llotw_fortschrittexport, tr(u"Sende Exportdatei nach LotW ..."));
        llotw_fortschrittexport->SetVisible(true);
        break;
    case eLotWExportWebok:
        SetzeLabel(llotw_fortschrittexport, tr(u"Versenden erfolgreich. Klick hier für Info's."));
        llotw_fortschrittexport->Font().SetStyle(fsUnderline);
        SetzeKnopfText(u"Beenden");
        break;
    case eLotWExportWebnok:
        SetzeLabel(llotw_fortschrittexport, tr(u"Fehler beim Versenden. Klick hier für Info's"));
        llotw_fortschrittexport->Font().SetStyle(fsUnderline);
        SetzeKnopfText(u"Beenden");
        break;
    // Messages without a case, such as eLotWFImportEndeKeineDaten from the automatic exchange,
    // leave the labels and the button as they are.
    default: break;
    }
}

void TLotWForm::ExportFortschritt(enumExportFortschritt art, Integer aktuell, Integer gesamt, const String& zusatz,
                                  bool& abbruch) {
    if (Ctrl && Ctrl->GetExportAbbruchangefordert()) abbruch = true;
    switch (art) {
    case eExportFInit:
        llotw_fortschrittexport->SetCaption(Tr(u"Export QSOs"));
        elotw_fortschritt->SetVisible(true);
        elotw_fortschritt->SetMin(0);
        elotw_fortschritt->SetMax(gesamt);
        break;
    case eExportFProgress:
        elotw_fortschritt->SetPosition(aktuell % 1000);
        SetzeLabel(llotw_fortschrittexport, Tr(u"Export QSOs") + u"  " + zusatz);
        // Lets a click on "Abbrechen" or a try to close be handled while the writer is still busy.
        // The flags set that way are seen at the end of this same progress call, in the
        // controller's wrapper around it.
        Application->ProcessMessages();
        break;
    case eExportFEnd:
        llotw_fortschrittexport->SetCaption(String());
        // Hides the bar again for the signing that follows, which reports through the text line
        // only.
        elotw_fortschritt->SetVisible(false);
        break;
    }
}
