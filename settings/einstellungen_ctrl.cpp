/*
 * Runs the program settings dialog: it copies the settings into a record, lets the form show and
 * edit it, and after OK spreads the record back over the settings groups and saves them. Execute
 * holds this order together, and the form it uses is either built ahead by Preload or made on
 * demand. Loading and storing mirror each other, including fields shown in inverted form and two
 * switches kept as marker files. Some actions do not wait for OK: the backup folder, the font and
 * the layout switch go into the settings at once. The remaining methods pass requests on to other
 * dialogs and services.
 */
#include "settings/einstellungen_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "entry/panes/le_cluster_rolle.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "settings/einstellungen_form.h"
#include "settings/einzelfarben.h"
#include "tables/projects/project_list.h"
#include "tables/ref/locator.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/widgets/winskal.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

void Spur(const String& s) {
    // The trace is skipped while the program object does not exist.
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

void Prot(const String& s) {
    Tssobject p;
    p.ssProt(s);
}

bool In(Char c, Char lo, Char hi) { return c >= lo && c <= hi; }

// A marker file: an empty file that is there or not.
void Marker(const String& pfad, bool da) {
    // DateiImOrdner gives an empty path when the folder is missing; then there is no place for a
    // marker and nothing is done.
    if (pfad.empty()) return;
    const std::filesystem::path p = StringToUtf8(pfad);
    std::error_code ec;
    if (da) {
        // An existing marker is left alone, since opening it for output would cut its content.
        if (!std::filesystem::exists(p, ec)) std::ofstream(p).close();
    } else {
        std::filesystem::remove(p, ec);  // a missing marker is what is asked for
    }
}

// The folder exists and a file can be made in it.
bool OrdnerSchreibbar(const String& ordner) {
    if (ordner.empty() || !DirectoryExists(ordner)) return false;
    const std::filesystem::path probe = std::filesystem::path(StringToUtf8(ordner)) / ".kv_schreibprobe";
    // Really creating a file is the test, because a folder's existence alone does not tell whether
    // writing is allowed. The probe is deleted again below.
    std::ofstream f(probe);
    const bool ok = f.good();
    f.close();
    std::error_code ec;
    std::filesystem::remove(probe, ec);  // the probe only tells whether the folder takes a file
    return ok;
}

// A 4- or 6-character locator: the stored field holds six characters, so a longer one would be
// cut on storing.
bool LocatorGueltig(const String& loc) {
    const Integer n = Length(loc);
    if (n != 4 && n != 6) return false;
    // Without the locator object nothing can be checked, and the locator counts as invalid.
    return oLocator && Locator().CheckLocPrim(loc);
}

// Expects the call in upper case and without blanks, as PruefeEigeneStation prepares it:
// "DL1ABC/P" passes, "dl1abc" would not. An empty call passes.
bool RufzeichenGueltig(const String& call) {
    if (Length(call) > 14) return false;
    for (Char c : call)
        if (!In(c, u'A', u'Z') && !In(c, u'0', u'9') && c != u'/') return false;
    return true;
}

}  // namespace

// Joins folder and file name, or returns an empty string when the folder is blank or does not
// exist. Callers use the empty result to skip the file; whether the file itself exists is left to
// them.
String DateiImOrdner(const String& ordner, const String& name) {
    if (Trim(ordner).empty() || !DirectoryExists(ordner)) return String();
    return Utf8ToString((std::filesystem::path(StringToUtf8(ordner)) / StringToUtf8(name)).string());
}

TEinstellungenKVCtrlProgramm::TEinstellungenKVCtrlProgramm(enumProgEinstellungStart start)
    : eProgEinstellungStart(start) {}

// Defined here because destroying Form needs the complete form class, which is included above.
TEinstellungenKVCtrlProgramm::~TEinstellungenKVCtrlProgramm() = default;

// Builds the form ahead of time, so that a later Execute only has to fill and show it. The caller
// owns the returned controller.
std::unique_ptr<TEinstellungenKVCtrlProgramm> TEinstellungenKVCtrlProgramm::Preload(enumProgEinstellungStart start) {
    auto c = std::make_unique<TEinstellungenKVCtrlProgramm>(start);
    c->ErzeugeForm();
    return c;
}

// Keeps a form that already exists, so repeated calls are harmless.
void TEinstellungenKVCtrlProgramm::ErzeugeForm() {
    if (!Form) Form = std::make_unique<TEinstellungenKVForm>(Application, this, eProgEinstellungStart);
}

// Only notes the start page; an already built form receives it in the next Execute.
void TEinstellungenKVCtrlProgramm::InitMitDaten(enumProgEinstellungStart start) { eProgEinstellungStart = start; }

// Loads, shows and, after OK, stores the settings. The result is true only when the dialog was
// confirmed and storing went through without an exception.
bool TEinstellungenKVCtrlProgramm::Execute() {
    Spur(u"TEinstellungenKVCtrl.Execute in");
    Prot(u"TEinstellungenKVCtrl.Execute in");
    // Releases the form on each way out of Execute, exceptions included. With the preload switch
    // on, the form is kept for the next call.
    struct TFreigabe {
        TEinstellungenKVCtrlProgramm& c;
        ~TFreigabe() {
            if (!KV7Fkt(eKV7FktPreload)) c.Form.reset();
        }
    } freigabe{*this};
    if (Form) Form->InitMitDaten(eProgEinstellungStart);
    else ErzeugeForm();
    Spur(u"TEinstellungenKVCtrl.Execute 1");
    bool bestaetigt = false;
    // Names the step being worked on, for the error text: _i for loading the record, _d for
    // filling the form, _s for everything from showing to storing.
    String stufe;
    TEinstellungenKVCtrlRec R;
    try {
        stufe = u"Ex _i";
        InitDatenRec(R);
        stufe = u"Ex _d";
        Form->DatenInForm(R, false);
        stufe = u"Ex _s";
        Prot(u"TEinstellungenKVCtrl.Execute 2");
        bestaetigt = Form->ShowTransparentModal(nullptr) == mrOk;
        Prot(u"TEinstellungenKVCtrl.Execute 3");
        if (bestaetigt) {
            // The edits go into the record that was loaded above. The setup number is raised only
            // after storing has succeeded.
            Form->DatenAusForm(R);
            SpeichereDatenRec(R);
            Setups().IncSetupID();
        }
    } catch (const std::exception& e) {
        // The library's own exceptions carry their text in Message; what other exceptions report
        // is converted from UTF-8.
        const String meldung =
            dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message() : Utf8ToString(e.what());
        ProtokolliereAusnahme(u"TEinstellungenKVCtrl.Execute", stufe + u"|" + meldung);
        if (oMessages)
            Messages().qkHinweis(Uebersetze(u"Programmoptionen"), Uebersetze(u"Programmoptionen"),
                                 Uebersetze(u"Fehler beim Öffnen der Programmoptionen: ") + stufe + u"|" + meldung, false);
        bestaetigt = false;
    }
    // Clears the record after success, cancel and a caught error alike.
    EntferneDatenRec(R);
    Spur(u"TEinstellungenKVCtrl.Execute out");
    return bestaetigt;
}

void TEinstellungenKVCtrlProgramm::InitDatenRec(TEinstellungenKVCtrlRec& R) {
    Spur(u"TEinstellungenKVCtrl.InitDatenRec in");
    R = TEinstellungenKVCtrlRec{};
    IStationsGeraete& g = StationsGeraete();
    // Notes which devices are open before the dialog can change anything. A device that is not
    // there counts as closed.
    catwaraktiviert = g.Cat() && g.Cat()->isOpen();
    gpswaraktiviert = g.GPS() && g.GPS()->isOpen();
    Rotorwaraktiviert = g.Rotor() && g.Rotor()->isOpen();
    Keyerwaraktiviert = g.Keyer() && g.Keyer()->isOpen();

    ToSetups& s = Setups();
    const ToSetupEigDaten& E = *s.getEigDaten();
    const ToSetupWeitere& W = *s.getWeitere();
    const ToSetupLayout& L = *s.getLayout();
    const ToSetupBackup& B = *s.getBackup();
    R.eRufzeichen_s = E.VRufzeichen;
    R.eEigLoc_s = E.EigLoc;
    R.eCallPrefix_s = E.CallPrefix;
    R.eUTCDiff_l = GlobUTCDiff;
    R.eLocalDiff_l = GlobLocalDiff;
    R.checksommerzeit_b = GlobUTCAuto;
    R.eAutobackup_b = B.Autobackup;
    // The setting says "do not ask" and the record says "ask", so the value is inverted here and
    // again on storing.
    R.eautoabfrage_b = !B.nAutobackupFrage;
    R.checkaktlog_b = B.BackupautonuraktLog;
    R.checkUnterverzeichnis2_b = B.BackupautoUnterverzeichnis;
    R.lautobackup_s = s.getDirs()->AutobackupPfad;
    // 0 stands for no choice made and is shown as 4 decimals. Storing applies the same rule, so 0
    // is not written back.
    R.eNachkomma_b = W.AnzNachkomma == 0 ? Byte(4) : W.AnzNachkomma;
    R.checkCallInQSO_b = W.CallInQSO;
    const String mehrfach = DateiImOrdner(s.getExtern()->Programme.KorvanePfadDaten, u"kvmehrfach.dat");
    // This switch has no field in the settings; the existence of the marker file is its value. If
    // the data folder is missing, it reads as off.
    R.emehrfach_b = !mehrfach.empty() && FileExists(mehrfach);
    R.checkBlinde_b = L.Blinde;
    R.rSchnellstartleiste_i = L.Schnellstartleiste;
    R.checknschnellstartunterseiten_b = !L.Schnellstartunterseiten;
    // The setting is a number, while the dialog only knows on and off; any value but 0 shows as
    // on.
    R.checknzeilenabstandgross_b = L.zeilenabstandAltUndLog != 0;
    R.cmaxgroesse_i = L.MaxBildgroesse;
    R.eFontScaleVonWindows_b = Winskal().GlobFontScaleVonWindows;
    R.eSWLNr_s = E.SWLNr;
    R.eVName_s = E.VVName;
    R.eNName_s = E.VNName;
    R.eStrasse_s = E.VStrasse;
    R.eOrt_s = E.VOrt;
    R.eLand_s = E.VLand;
    R.eDOK_s = E.VDOK;
    R.eWAZ_s = E.VWAZ;
    R.eITU_s = E.VITU;
    R.eEMail_s = E.VEMail;
    R.eInternet_s = E.Vwww;
    R.eQSLManager_s = E.VQSLManager;
    R.cylom_b = E.VYLOM;
    R.StatGearbeitetPanel_gc = s.FarbeStatEmpfang_gc;
    InitGeraeteRec(R);
    InitDatenRecExtern(R);
    InitDatenRecDaten(R);
    Spur(u"TEinstellungenKVCtrl.InitDatenRec out");
}

void TEinstellungenKVCtrlProgramm::EntferneDatenRec(TEinstellungenKVCtrlRec& R) { R = TEinstellungenKVCtrlRec{}; }

// Returns the text for the first problem found, or an empty string when call and locator may be
// stored. Empty fields are accepted. SpeichereDatenRec does not check again, so this has to be
// asked beforehand.
String TEinstellungenKVCtrlProgramm::PruefeEigeneStation(const TEinstellungenKVCtrlRec& R) {
    // Trimmed and put in upper case exactly as on storing, so the checked text is the one that
    // gets stored: " dl1abc" is checked as "DL1ABC".
    const String call = UpperCase(Trim(R.eRufzeichen_s));
    if (!call.empty() && !RufzeichenGueltig(call))
        return Uebersetze(u"eigenes Rufzeichen:") + u" " + call + u" - " +
               Uebersetze(u"Das Rufzeichen darf höchstens 14 Zeichen aus Buchstaben, Ziffern und \"/\" haben.");
    const String loc = UpperCase(Trim(R.eEigLoc_s));
    // "jo62" passes the length rule as "JO62", while the five characters of "JO62Q" are refused
    // before the locator object is asked.
    if (!loc.empty() && !LocatorGueltig(loc))
        return Uebersetze(u"Standort-Locator:") + u" " + loc + u" - " +
               Uebersetze(u"Der Locator muss 4 oder 6 Zeichen lang sein, zum Beispiel JO62 oder JO62QM.");
    return String();
}

// Copies the settings groups, changes the copies and sets them back together near the end. Fields
// the dialog does not touch therefore keep their values.
void TEinstellungenKVCtrlProgramm::SpeichereDatenRec(const TEinstellungenKVCtrlRec& R) {
    ToSetups& s = Setups();
    ToSetupWeitere W = *s.getWeitere();
    ToSetupLayout L = *s.getLayout();
    ToSetupEigDaten E = *s.getEigDaten();
    ToSetupAnimation A = *s.getAnimation();
    ToSetupKarten K = *s.getKarten();
    ToSetupQSL Q = *s.getQSL();
    ToSetupStatistik S = *s.getStatistik();
    ToSetupBackup B = *s.getBackup();
    ToSetupExtern X = *s.getExtern();
    ToSetupSat Sat = *s.getSat();
    ToSetupZusatzfelder Z = *s.getZusatzfelder();

    // Own station and time.
    E.VRufzeichen = UpperCase(Trim(R.eRufzeichen_s));
    E.EigLoc = UpperCase(Trim(R.eEigLoc_s));
    E.CallPrefix = R.eCallPrefix_s;
    // The time differences are program-wide variables rather than part of a copied group, so they
    // apply from here on.
    GlobUTCDiff = R.eUTCDiff_l;
    GlobUTCAuto = R.checksommerzeit_b;
    GlobLocalDiff = R.eLocalDiff_l;

    // The hint appears only when the switch goes from off to on. It has to stand before the next
    // assignment, which overwrites the old value it compares with.
    if (R.checkCallInQSO_b && !W.CallInQSO && oMessages)
        Messages().qkHinweis(String(), Uebersetze(u"Setup"),
                             Uebersetze(u"Führen Sie bitte einmalig <Zuvuzev-Datenabgleich> durch, um die Call-Daten "
                                        u"direkt in den QSOs zu speichern"),
                             false);
    W.CallInQSO = R.checkCallInQSO_b;
    W.AnzNachkomma = R.eNachkomma_b == 0 ? Byte(4) : R.eNachkomma_b;
    B.Autobackup = R.eAutobackup_b;
    B.nAutobackupFrage = !R.eautoabfrage_b;
    B.BackupautonuraktLog = R.checkaktlog_b;
    B.BackupautoUnterverzeichnis = R.checkUnterverzeichnis2_b;
    L.Blinde = R.checkBlinde_b;

    // The markers: the screen-reader mode in the data folder (helpdock reads it there), several
    // instances in the folder the program's data path names.
    Marker(DateiImOrdner(s.DirDaten(), u"kvscreenreader.dat"), R.checkBlinde_b);
    // X still holds the path as loaded, because the step that receives X for changes comes later.
    // The marker thus goes to the folder named by the current settings.
    Marker(DateiImOrdner(X.Programme.KorvanePfadDaten, u"kvmehrfach.dat"), R.emehrfach_b);
    Winskal().GlobFontScaleVonWindows = R.eFontScaleVonWindows_b;

    // Personal data.
    E.SWLNr = R.eSWLNr_s;
    E.VNName = R.eNName_s;
    E.Name_ = R.eNName_s;
    // The blank is added only together with the second part: "N" and "V" give "N V", while "N"
    // alone stays "N" without a trailing blank.
    if (!R.eVName_s.empty()) E.Name_ += u" " + R.eVName_s;
    E.VVName = R.eVName_s;
    E.VYLOM = R.cylom_b;
    E.VStrasse = R.eStrasse_s;
    E.VOrt = R.eOrt_s;
    E.VLand = R.eLand_s;
    E.VDOK = R.eDOK_s;
    E.VWAZ = R.eWAZ_s;
    E.VITU = R.eITU_s;
    E.VEMail = R.eEMail_s;
    E.Vwww = R.eInternet_s;
    E.VQSLManager = R.eQSLManager_s;

    // Layout.
    L.Schnellstartleiste = static_cast<Byte>(R.rSchnellstartleiste_i & 0xFF);
    L.Schnellstartunterseiten = !R.checknschnellstartunterseiten_b;
    // Switching off sets the spacing to 0; switched on, the number already in the copy stays as it
    // is.
    if (!R.checknzeilenabstandgross_b) L.zeilenabstandAltUndLog = 0;
    L.MaxBildgroesse = R.cmaxgroesse_i;
    // This step and the next one work on the copies, so both must run before the groups are set
    // below.
    SpeichereDatenRecDaten(R, E, Q, S, Z);

    const bool tessaroGeaendert = SpeichereDatenRecExtern(R, W, L, A, Sat, X);
    s.setWeitere(W);
    s.setLayout(L);
    s.setEigDaten(E);
    s.setAnimation(A);
    s.setKarten(K);
    s.setQSL(Q);
    s.setStatistik(S);
    s.setBackup(B);
    // Stands after setBackup, so the new backup settings are already in force when the service is
    // called.
    Wartungsdienste().Autobackhinweis_Wochentage(false);
    s.setSat(Sat);
    s.setExtern(X);
    s.setZusatzfelder(Z);
    s.FarbeStatEmpfang_gc = R.StatGearbeitetPanel_gc;
    SpeichereGeraeteRec();

    // Saves first and then reads the settings back. The other way round, the reading would replace
    // the new values with the old ones.
    SchreibeSetups(false, true);
    LeseSetups();
    // Reopening waits until the changed settings are saved and read back.
    if (tessaroGeaendert && oProjecte) Projecte().ReopenAktLabel();
}

// Changes pfad only when a folder was chosen and a test file could be made in it; otherwise it
// returns false and the old path remains. A new path goes into the settings immediately, so
// cancelling the settings dialog later does not undo it here.
bool TEinstellungenKVCtrlProgramm::AutobackupPfadAuswaehlen(String& pfad) {
    String ordner = pfad;
    if (!SysDialogs().SelectDirectory(Uebersetze(u"Autobackup-Ordner wählen:"), ordner)) return false;
    if (!OrdnerSchreibbar(ordner)) {
        Messages().qkHinweis(Uebersetze(u"Autobackup"), Uebersetze(u"Autobackup-Ordner"),
                             Uebersetze(u"In diesen Ordner kann nicht geschrieben werden:") + u" " + ordner, false);
        return false;
    }
    pfad = ordner;
    ToSetupDirs d = *Setups().getDirs();
    d.AutobackupPfad = pfad;
    Setups().setDirs(d);
    Wartungsdienste().Autobackhinweis_Wochentage(true);
    return true;
}

void TEinstellungenKVCtrlProgramm::ClusterSetup() {
    Integer seite = 0;
    LEClusterDienste().ShowClusterSetup(seite, false);
}

void TEinstellungenKVCtrlProgramm::EinstellungKarteFarben() { ZeigeModulFehlt(u"Karten-Setup"); }

// Closes the open dialog as if confirmed, so Execute stores its values. A request for another
// start page than the one this dialog was opened with is ignored, as is one without a form.
void TEinstellungenKVCtrlProgramm::SetModalResult(enumProgEinstellungStart seite) {
    if (Form && seite == eProgEinstellungStart) Form->SetModalResult(mrOk);
}

bool TEinstellungenKVCtrlProgramm::GetBlinde() const { return Setups().getLayout()->Blinde; }

TColor TEinstellungenKVCtrlProgramm::GetHGColor_gc() const { return Setups().getLayout()->HGColorEingFenster_gc; }

// Puts the layout choice into the settings right away, without waiting for OK; saving is not part
// of this call.
void TEinstellungenKVCtrlProgramm::SetKV5Layout(bool neu) {
    ToSetupLayout l = *Setups().getLayout();
    l.LayoutKv5_intern = neu ? 1 : 0;
    Setups().setLayout(l);
}

void TEinstellungenKVCtrlProgramm::InitThemes() {
    ProgrammFkt().ReInitThemes(true);
}

// Takes over name, size and bold from the font dialog straight into the settings; other styles and
// the colour are dropped. Cancelling changes nothing.
void TEinstellungenKVCtrlProgramm::AendereSchrift() {
    const ToSetupLayout& vorher = *Setups().getLayout();
    String name = vorher.FontName_;
    Integer groesse = vorher.FontSize_;
    TFontStyles stil = vorher.FontBold_ ? TFontStyles(fsBold) : TFontStyles(0);
    TColor farbe = 0;
    if (!SysDialogs().GetSchrift(name, groesse, stil, farbe, Form.get(), false)) return;
    // Copied anew after the dialog has closed, so layout changes made while it was open are not
    // overwritten.
    ToSetupLayout l = *Setups().getLayout();
    // Set when another font name is chosen; a change of size or bold alone leaves the flag as it
    // was.
    if (name != l.FontName_) l.AllFontnameEig = true;
    l.FontName_ = name;
    l.FontSize_ = groesse;
    l.FontBold_ = (stil & fsBold) != 0;
    Setups().setLayout(l);
}

void TEinstellungenKVCtrlProgramm::AendereBildschirmgroesse(Integer groesse) {
    ProgrammFkt().AendereBildschirmgroesse(groesse);
}

// Returns the chosen colour, or the one passed in when the dialog is cancelled, so the caller can
// assign the result without a check.
TColor TEinstellungenKVCtrlProgramm::ColorDialog(TColor farbe) {
    TColor c = farbe;
    return SysDialogs().GetFarbe(c) ? c : farbe;
}

void TEinstellungenKVCtrlProgramm::EinstellungFarben() {
    TEinstellungenFarbenCtrl c(Application);
    try {
        c.Execute();
    } catch (const Exception&) {
        // The single colours stay as they were; the dialog's failure is written.
        ProtokolliereAusnahme(u"TEinstellungenKVCtrl.EinstellungFarben");
    }
}
