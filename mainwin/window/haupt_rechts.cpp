/*
 * Builds and runs the side panel with the program settings. LadeRecord copies the settings into
 * RechtsRec, EinstellungenRechts binds controls to the addresses of those fields, and
 * RechtsAnpassen uses the address behind the changed control to decide what to show, hide and
 * redraw. Saving is delayed: SpeichereRechts arms a timer, and its handler writes the record back
 * and refreshes as much of the program as Aktualisierungsstufe asks for, then sets that stage to
 * 0. The element ids collected in IDRec during the build let the later steps reach labels, buttons
 * and value texts. A save is refused until the panel has been built once, because before that the
 * record holds no loaded values.
 */
#include "mainwin/window/haupt_rechts.h"
#include "mainwin/window/startseite_rolle.h"
#include "mainwin/window/wartungsdienste_rolle.h"

#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"
#include "foundation/system_dialogs.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/geraete_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr auto kMitte = eRechtsCtrlEinstellungenMitte;
constexpr auto kOben = eRechtsCtrlEinstellungenOben;

String U(const char16_t* s) { return Uebersetze(s); }

// Does nothing while oProgrammFkt is not set. Longer runs pass 1 on entry and 2 on exit, so each
// "in" line in the trace has a matching "out" line; 0 marks a single message.
void Spur1(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Puts each text in double quotes and joins them with commas, the form in which the radio groups
// and combo boxes below receive their choices: {A, B} becomes "A","B". The quotes keep a comma
// inside a choice apart from the separator, as in the IARU region texts. An empty list gives an
// empty string.
String Quoted(const std::vector<String>& v) {
    String r;
    for (const String& s : v) {
        if (!r.empty()) r += u",";
        r += u"\"" + s + u"\"";
    }
    return r;
}

std::vector<TSchnellstartKnopf> Knoepfe() {
    return Startseite().Schnellstartknoepfe();
}

// The schemes of the earlier generation. Outside maintenance mode they share a single entry in the
// scheme choice, and the one chosen last is remembered in LastKV6Layout.
bool Aeltere(enumFarbschema s) {
    return s == eFarbschemaKV2 || s == eFarbschemaBuntKV5 || s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV5;
}

}  // namespace

// ---------------------------------------------------------------- life

TKVHauptwinControlRechtsCtrl::TKVHauptwinControlRechtsCtrl(TqkForm* Owner)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, false) {
    GeraeteControlRechtsCtrl =
        std::make_unique<TGeraeteControlRechtsCtrl>(Owner, true, true, true, true, true, true, false);
}

TKVHauptwinControlRechtsCtrl::~TKVHauptwinControlRechtsCtrl() {
    // The timer goes first because its handler captures this and uses both sub-panels; once it is
    // gone, no pending save can run into a half-dismantled object.
    TimerSpeichereRechts.reset();
    GeraeteControlRechtsCtrl.reset();
    ListenControlRechtsCtrl = TListenfarbenTeil{};
}

// The group ids belong to the device panel, so this and the next two methods pass its values
// through. 0 stands for "no such group" when that panel does not exist.
Integer TKVHauptwinControlRechtsCtrl::ID_Gruppe_ROzuVaz() const {
    return GeraeteControlRechtsCtrl ? GeraeteControlRechtsCtrl->ID_Gruppe_ROzuVaz() : 0;
}
Integer TKVHauptwinControlRechtsCtrl::ID_Gruppe_OnlineLog() const {
    return GeraeteControlRechtsCtrl ? GeraeteControlRechtsCtrl->IDRec.ID_Gruppe_OnlineLog : 0;
}
Integer TKVHauptwinControlRechtsCtrl::ID_Gruppe_Web() const {
    return GeraeteControlRechtsCtrl ? GeraeteControlRechtsCtrl->IDRec.ID_Gruppe_Web : 0;
}

// Needs the maintenance call sign, an existing panel and expert mode at the same time. The result
// decides how the scheme index is read: seven separate entries when true, four when false. An
// index obtained in one state must therefore not be interpreted in the other.
bool TKVHauptwinControlRechtsCtrl::Wartung() const {
    TRechtsCtrlBasis* r = Rechts();
    return Setups().IstDatenpflegeCall() && r && r->Expertenmodus();
}

// The data path from the external program settings wins; the program's own data directory is used
// only when that path is empty. The trailing delimiter is ensured here because callers append a
// bare file name such as kvmehrfach.dat.
String TKVHauptwinControlRechtsCtrl::Datenordner() const {
    String d = Setups().getExtern()->Programme.KorvanePfadDaten;
    if (d.empty()) d = Setups().DirDaten();
    return IncludeTrailingPathDelimiter(d);
}

// ---------------------------------------------------------------- schemes

Integer TKVHauptwinControlRechtsCtrl::FarbschemaIndex(enumFarbschema s) const {
    Integer i = 0;
    switch (s) {
    case eFarbschemaNachtKV7: i = 1; break;
    case eFarbschemaKontrastKV7: i = 2; break;
    case eFarbschemaBuntKV5: i = 3; break;
    case eFarbschemaNachtKV5: i = 4; break;
    case eFarbschemaKontrastKV5: i = 5; break;
    case eFarbschemaKV2: i = 6; break;
    default: i = 0; break;
    }
    // Outside maintenance mode the list has only one entry for the earlier generation, so its four
    // schemes fall together on 3. Example: eFarbschemaKV2 gives 6 in maintenance mode and 3
    // otherwise.
    if (!Wartung() && Aeltere(s)) i = 3;
    return i;
}

// Reverse of FarbschemaIndex. Both switches and the order of the radio group texts form one table,
// so a new scheme has to be entered in the three places alike. An index outside 1 to 6 gives
// eFarbschemaBuntKV7.
enumFarbschema TKVHauptwinControlRechtsCtrl::FarbschemaVonIndex(Integer i) const {
    const enumFarbschema last = Setups().getLayout()->LastKV6Layout;
    switch (i) {
    case 1: return eFarbschemaNachtKV7;
    case 2: return eFarbschemaKontrastKV7;
    // Outside maintenance mode position 3 stands for several schemes, and LastKV6Layout tells
    // which one is meant. If eFarbschemaNachtKV5 was the last earlier scheme, index 3 leads back
    // to it; if nothing suitable is stored, the choice falls to eFarbschemaBuntKV5.
    case 3:
        if (Wartung()) return eFarbschemaBuntKV5;
        return Aeltere(last) ? last : eFarbschemaBuntKV5;
    case 4: return eFarbschemaNachtKV5;
    case 5: return eFarbschemaKontrastKV5;
    case 6: return eFarbschemaKV2;
    default: return eFarbschemaBuntKV7;
    }
}

// Takes the index of the radio group, not the scheme, so that it can answer for a choice that is
// not saved yet. For position 3 outside maintenance mode the answer depends on the stored earlier
// scheme, because the index alone does not tell which one it is.
bool TKVHauptwinControlRechtsCtrl::EinzelfarbenSichtbar(Integer i) const {
    if (Wartung()) return i == 0 || i == 3 || i == 6;
    const enumFarbschema last = Setups().getLayout()->LastKV6Layout;
    if (last == eFarbschemaKV2 || last == eFarbschemaBuntKV5) return i == 0 || i == 3;
    return i == 0;
}

// ---------------------------------------------------------------- quick-start bar

String TKVHauptwinControlRechtsCtrl::SchnellstartAuswahl() const {
    static const char16_t* namen[8] = {u"QSO", u"LogCheck", u"Statistik", u"Karten",
                                       u"DX-Alarm", u"SAT", u"QSL", u"Weitere"};
    const auto k = Knoepfe();
    String r;
    // The groups run from 8 down to 1, while namen counts from 0, hence namen[g - 1]. A group
    // without buttons still appears with its name alone. A button whose group lies outside 1 to 8
    // is not listed.
    for (Integer g = 8; g >= 1; --g) {
        String l = U(namen[g - 1]) + u",";
        for (const auto& e : k)
            if (e.gruppe == g) l += e.caption + u",";
        r += l + u";";
    }
    return r;
}

// Translates the stored button ids into the quoted caption list that the column editor works on.
// The save handler does the reverse and finds the ids again by comparing captions, so both sides
// must use the same button table.
void TKVHauptwinControlRechtsCtrl::BaueToolbarText() {
    const auto k = Knoepfe();
    RechtsRec.Toolbar_s.clear();
    const auto& ids = Setups().getLayout()->toolbarArr;
    // Slots count from 1 to 50 and 0 marks a free slot. Ids that no button in the table carries
    // are left out without leaving a gap: with slots 3, 0, 5 the text holds the captions of 3 and
    // 5 directly after each other.
    for (Integer i = 1; i <= 50; ++i) {
        const Integer id = ids[i];
        if (id == 0) continue;
        for (const auto& e : k)
            if (e.id == id) {
                if (!RechtsRec.Toolbar_s.empty()) RechtsRec.Toolbar_s += u",";
                RechtsRec.Toolbar_s += u"\"" + e.caption + u"\"";
            }
    }
}

// Restores the default selection: ids 1 to 7 in the first seven slots, the other 43 slots empty.
// The layout is written at once; the caption text is then rebuilt from it and shown, so that the
// next save reads the new selection back from the panel.
void TKVHauptwinControlRechtsCtrl::SchnellstartReset(TObject*) {
    ToSetupLayout l = *Setups().getLayout();
    for (Integer i = 1; i <= 50; ++i) l.toolbarArr[i] = i <= 7 ? i : 0;
    Setups().setLayout(l);
    BaueToolbarText();
    if (TRechtsCtrlBasis* r = Rechts()) r->UpdateElement(&RechtsRec.Toolbar_s);
    Aktualisierungsstufe = 1;
    // With a null sender no field address can match, so this call only takes over the form data
    // and renews the value texts.
    RechtsAnpassen(nullptr);
}

// ---------------------------------------------------------------- value texts

String TKVHauptwinControlRechtsCtrl::WerteHauptbereich() const {
    const TKVHauptwinRec& r = RechtsRec;
    String teile;
    auto add = [&](const char16_t* s) {
        if (!teile.empty()) teile += u", ";
        teile += U(s);
    };
    if (r.Logname_b) add(u"Logname");
    if (r.Globus_b) add(u"Globus");
    // The own picture is tested before the own folder, the same precedence the save uses when it
    // fills EigBild.
    if (r.Bild_b) add(r.EigBild_b ? u"eigenes Bild" : r.EigOrdner_b ? u"eigene Bilder" : u"DXCC-Foto");
    const String s = teile.empty() ? U(u"nur UTC") : U(u"UTC") + u", " + teile;
    return U(u"<b>eingestellt:</b>") + s;
}

String TKVHauptwinControlRechtsCtrl::WerteSchnellstart() const {
    String s;
    if (RechtsRec.schnellstartleiste_i == 0) s = U(u"farbig");
    else if (RechtsRec.schnellstartleiste_i == 1) s = U(u"grau");
    s += u", " + U(RechtsRec.schnellstartleiste_unterseiten_b ? u"einblenden" : u"nicht einblenden");
    return U(u"<b>eingestellt:</b>") + s;
}

String TKVHauptwinControlRechtsCtrl::WerteUTC() const {
    const String s = RechtsRec.checksommerzeit_b ? U(u"automatisch")
                                                 : U(u"Versatz UTC- / PC-Zeit") + u": " + RechtsRec.eUTCDiff_s + u" " +
                                                       U(u"Stunden");
    return U(u"<b>eingestellt:</b>") + s;
}

// Joins locator, call prefix and band plan with commas and skips what is empty, so no stray
// separator appears. With a locator, no prefix and the DL plan set, the result is the locator
// followed by ", DL-Bandplan".
String TKVHauptwinControlRechtsCtrl::WerteEigDaten() const {
    String s;
    for (const String* t : {&RechtsRec.eEigLoc_s, &RechtsRec.eCallPrefix_s})
        if (!t->empty()) s += (s.empty() ? String() : String(u", ")) + *t;
    String band;
    // The DL plan hides the region choice. Otherwise the combo index counts from 0 and the region
    // from 1, so index 0 reads "IARU Region 1"; an index outside 0 to 2, such as -1 for no choice,
    // adds nothing.
    if (RechtsRec.cBandgrenzenDL_b) band = U(u"DL-Bandplan");
    else if (RechtsRec.cbBandgrenzenIARU_i >= 0 && RechtsRec.cbBandgrenzenIARU_i <= 2)
        band = U(u"IARU Region ") + IntToStr(RechtsRec.cbBandgrenzenIARU_i + 1);
    if (!band.empty()) s += (s.empty() ? String() : String(u", ")) + band;
    return U(u"<b>eingestellt:</b>") + s;
}

String TKVHauptwinControlRechtsCtrl::WerteAutobackup() const {
    if (!RechtsRec.eautobackup_b) return U(u"<b>Nicht aktiviert!</b>");
    return U(u"<b>eingestellt:</b>") +
           U(RechtsRec.checkunterverzeichnis2_b ? u"pro Wochentag" : u"aktiviert (nicht maximal gesichert)");
}

String TKVHauptwinControlRechtsCtrl::WerteFarblayout() const {
    String s;
    switch (RechtsRec.Farbschema_i) {
    case 0: s = U(u"Bunt"); break;
    case 1: s = U(u"Dunkel"); break;
    case 2: s = U(u"Kontrast"); break;
    case 3:
        // Position 3 has a fixed meaning only in maintenance mode. Otherwise the name comes from
        // the earlier scheme stored in the layout, which is also what FarbschemaVonIndex would
        // choose.
        if (Wartung()) {
            s = U(u"Bunt (KV6)");
        } else {
            switch (Setups().getLayout()->LastKV6Layout) {
            case eFarbschemaKV2: s = U(u"Klassisch (KV4)"); break;
            case eFarbschemaNachtKV5: s = U(u"Nacht (KV6)"); break;
            case eFarbschemaKontrastKV5: s = U(u"Windows 10 (KV6)"); break;
            default: s = U(u"Bunt (KV6)"); break;
            }
        }
        break;
    case 4: s = U(u"Dunkel (KV6)"); break;
    case 5: s = U(u"Kontrast (KV6)"); break;
    case 6: s = U(u"Klassisch (KV4)"); break;
    default: break;
    }
    return U(u"<b>eingestellt:</b>") + s;
}

// Renews the summaries at the chapter headings from RechtsRec, so the record must be up to date
// before the call; RechtsAnpassen therefore runs DatenAusForm first.
void TKVHauptwinControlRechtsCtrl::AktualisiereWerte() {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    const std::pair<Integer, String> w[] = {
        {IDRec.ID_KapitelBtn_StartseiteObenwerte, WerteHauptbereich()},
        {IDRec.ID_KapitelBtn_StartseiteUntenwerte, U(u"<b>eingestellt:</b>")},
        {IDRec.ID_KapitelBtn_Schnellstartleistewerte, WerteSchnellstart()},
        {IDRec.ID_KapitelBtn_EigDatenwerte, WerteEigDaten()},
        {IDRec.ID_KapitelBtn_Autobackupwerte, WerteAutobackup()},
        {IDRec.ID_KapitelBtn_FarblayoutWerte, WerteFarblayout()},
        {IDRec.ID_KapitelBtn_UTCwerte, WerteUTC()},
    };
    // An id of 0 belongs to a chapter that was not built. The quick-start chapter, for example,
    // gets its id only in expert mode.
    for (const auto& [id, text] : w)
        if (id != 0) r->ChangeCaption(id, text, false);
}

// ---------------------------------------------------------------- loading and building

void TKVHauptwinControlRechtsCtrl::LadeEinzelfarben() {
    const ToSetupLayout& l = *Setups().getLayout();
    RechtsRec.FAllHGpanel_gc = l.HintergrundStd_gc;
    RechtsRec.FEingPanel_gc = l.EingPanelColor_gc;
    RechtsRec.FEingCaption_gc = l.EingCaptionPanelColor_gc;
    RechtsRec.FHGpanel_gc = l.SchalterColor_gc;
    RechtsRec.FSchriftpanel_gc = l.SchriftColor_gc;
    RechtsRec.FEingSchrift_gc = l.EingSchriftColor_gc;
}

// Fills the record from the settings and is the mirror image of the save handler: a field added in
// one of them needs its counterpart in the other. Some settings are stored inverted or in another
// numbering than the controls use, and the conversion happens here. The text for the font field is
// not set here but during the build.
void TKVHauptwinControlRechtsCtrl::LadeRecord() {
    ToSetups& s = Setups();
    const ToSetupLayout& l = *s.getLayout();
    const ToSetupAnimation& a = *s.getAnimation();
    const ToSetupWeitere& w = *s.getWeitere();
    const ToSetupBackup& b = *s.getBackup();
    const ToSetupEigDaten& e = *s.getEigDaten();
    const ToSetupExternProgramme& p = s.getExtern()->Programme;
    TKVHauptwinRec& r = RechtsRec;
    r.Logname_b = l.ZeigeLBName;
    r.Globus_b = l.weitere.GlobusZeigen != 0;
    r.Globusanimieren_b = a.GlobusAnimieren;
    // EigBild is a single code for what the record keeps in three switches: 4 is no photo, 1 an
    // own picture, 2 an own folder, and anything else the DXCC photo.
    r.Bild_b = l.EigBild != 4;
    r.EigBild_b = l.EigBild == 1;
    r.EigOrdner_b = l.EigBild == 2;
    r.ListenFett_b = l.Listen_fett;
    // The layout has only one name field for picture file and picture folder. It is handed to the
    // edit field that matches the current mode, and the other one starts empty.
    r.BildnameBild_s = r.EigBild_b ? l.Bildname : String();
    r.Bildnameordner_s = r.EigOrdner_b ? l.Bildname : String();
    r.StartMusik_b = a.StartMusik;
    r.StartCW_b = a.StartCW;
    r.StartLE_b = a.StartmitEditor;
    r.MeldungBeenden_b = w.FrageEnde;
    // This option is no stored setting: the mere existence of the marker file in the data folder
    // switches it on.
    r.Doppelaufruf_b = FileExists(Datenordner() + u"kvmehrfach.dat");
    r.Startinfos_b = w.StartInfo;
    r.eautobackup_b = b.Autobackup;
    // The setting says "do not ask" while the checkbox says "ask", hence the negation here and
    // again on saving.
    r.eAutoabfrage_b = !b.nAutobackupFrage;
    r.checkunterverzeichnis2_b = b.BackupautoUnterverzeichnis;
    r.Autobackupordner_s = s.getDirs()->AutobackupPfad;
    r.cbMaxgroesse_i = l.MaxBildgroesse;
    LadeEinzelfarben();
    r.schnellstartleiste_i = l.Schnellstartleiste;
    r.schnellstartleiste_unterseiten_b = l.Schnellstartunterseiten;
    // Comes from the scheme in force, not from a stored index, so the radio group agrees with what
    // is on screen.
    r.Farbschema_i = FarbschemaIndex(LayoutObjekt().Farbschema());
    // Immediate adaptation is switched on again at each load; the choice is not read from any
    // setting.
    r.FarbanpassungGleich = true;
    r.checksommerzeit_b = UTCDiffAutomatisch;
    r.eUTCDiff_s = IntToStr(UTCDiffMinuten / 60);
    r.eLocalDiff_s = IntToStr(LocalDiffMinuten / 60);
    r.eCallPrefix_s = e.CallPrefix;
    r.eEigLoc_s = e.EigLoc;
    r.eSWLNr_s = e.SWLNr;
    r.eNName_s = e.VNName;
    r.eVName_s = e.VVName;
    r.eStrasse_s = e.VStrasse;
    r.eOrt_s = e.VOrt;
    r.eLand_s = e.VLand;
    r.eDOK_s = e.VDOK;
    r.eEMail_s = e.VEMail;
    r.cBandgrenzenDL_b = w.BandgrenzenIARU == 0;
    // Stored are 0 for the DL plan and 1 to 3 for the IARU regions, while the combo box counts
    // from 0. A stored 2 becomes index 1, and a stored 0 becomes -1, meaning no region chosen.
    r.cbBandgrenzenIARU_i = w.BandgrenzenIARU > 0 ? Integer(w.BandgrenzenIARU) - 1 : -1;
    // Remembers the state at loading; the save compares the setting with it to decide whether the
    // current label project has to be opened again.
    altts = p.NutzeTessaro;
    r.TS_b = p.NutzeTessaro;
    r.OB_b = p.NutzeOrbelle;
    BaueToolbarText();
}

// Builds the panel from top to bottom. The order of the calls is the order on screen, and several
// ids are taken from GetLastID right after an element is added, so nothing may be slipped in
// between an element and the line that reads its id or sets its visibility.
void TKVHauptwinControlRechtsCtrl::EinstellungenRechts() {
    // The ids of an earlier build are void once the panel is built anew. Clearing them first also
    // means that chapters skipped this time do not keep an old id.
    IDRec = TKVHauptwinRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    // From here on the save handler may write the record back. The flag is set before LadeRecord,
    // which fills that record a moment later in the same run.
    DatenInitialisiert = true;
    Spur1(u"TKVHauptwinControlRechtsCtrl.EinstellungenRechts in", 1);
    LadeRecord();
    TKVHauptwinRec& v = RechtsRec;
    const TNotifyEvent an = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    // Adds a chapter and returns the id under which its value text can be changed later, one above
    // the last id after adding. If GetLastID reports 40, the id is 41, and AktualisiereWerte
    // passes 41 to ChangeCaption.
    auto kapitel = [&](const char16_t* t, const String& anmerkung, const String& werte, Integer& id) {
        r->AddStdKapitelEx(U(t), anmerkung, werte, true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr,
                           kein, kMitte, false);
        id = r->GetLastID() + 1;
    };
    auto gruppe = [&](const char16_t* lang, const char16_t* kurz) {
        r->AddStdGruppe(U(lang), U(kurz), false, kein, String(), eRechtsCtrlFeldtypNone, nullptr, kein);
    };
    // Acts on the element added last, so it has to follow directly after the element it is meant
    // for.
    auto sichtbar = [&](bool b) { r->SetLastAddVisible(b); };
    const enumFarbschema schema = LayoutObjekt().Farbschema();

    r->SetFarbNr(eFarbNrAllg);
    r->SetModulIndex(eHauptModul_Startseite);
    r->SetExpertenModusVisible(true);
    r->AddStdHeader(U(u"Einstellungen"), U(u"Einstellungen"));
    r->AddStdUeberschrift(U(u"STARTFENSTER"), false, kMitte, true);

    gruppe(u"<b>Elemente:</b> Schnellstartleiste, Widgets, Foto u.a.", u"Elemente im Startfenster");
    kapitel(u"Hauptbereich", U(u"Die folgenden Elemente werden im oberen Bereich der Startseite angezeigt."),
            WerteHauptbereich(), IDRec.ID_KapitelBtn_StartseiteObenwerte);
    // The address of the record field is the identity of the control: GetVarPointer returns it for
    // a changed control and UpdateElement takes it to refresh one. RechtsRec must therefore stay
    // at the same place in memory as long as the panel exists.
    r->AddStdCheckListBox(String(), &v.varelemente_s, an, 1, kMitte);
    IDRec.ID_Checklistbox_Elemente = r->GetLastID();
    // The translated captions are kept in members because RechtsAnpassen asks for the state of an
    // item by its caption. Text and query must match exactly, so the same variable has to be used
    // in both places.
    sc_Logname = U(u"Name des aktivierten Zuvuzeves anzeigen");
    sc_Globus = U(u"Globus zeigen");
    sc_GlobusAnimieren = U(u"Grayline im Globus im 10 min-Abstand aktualisieren");
    sc_Bild = U(u"Foto zeigen");
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Elemente, sc_Logname, v.Logname_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Elemente, sc_Globus, v.Globus_b, true, true);
    // The grayline option makes sense only with the globe, so its last argument follows Globus_b;
    // RechtsAnpassen does the same when the globe item changes.
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Elemente, sc_GlobusAnimieren, v.Globusanimieren_b, true, v.Globus_b);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Elemente, sc_Bild, v.Bild_b, true, true);
    r->AddStdCheckbox(U(u"eigenes Bild statt täglich wechselnder DXCC-Fotos"), &v.EigBild_b, an, false, kMitte, 0);
    // When the panel is built, the own picture and the own folder are alternatives: either option
    // is hidden while the other one is set, and both are hidden when no photo is shown.
    sichtbar(v.Bild_b && !v.EigOrdner_b);
    r->AddStdEdit(U(u"Bild-Datei angeben:"), &v.BildnameBild_s, an, false, false, false, kMitte);
    sichtbar(v.Bild_b && v.EigBild_b);
    r->AddStdSchalter(
        U(u"durchsuchen"),
        [this](TObject*) {
            String datei = RechtsRec.BildnameBild_s;
            // The dialog works on a copy. Only a confirmed choice reaches the record, so
            // cancelling leaves the field as it was.
            if (oSysDialogs && oSysDialogs->GetOpenBildname(datei, false)) {
                RechtsRec.BildnameBild_s = datei;
                if (TRechtsCtrlBasis* b = Rechts()) b->UpdateElement(&RechtsRec.BildnameBild_s);
                Stufe(1);
            }
        },
        false, kMitte);
    IDRec.ID_Schalter_Bildname = r->GetLastID();
    sichtbar(v.Bild_b && v.EigBild_b);
    r->AddStdCheckbox(U(u"eigener Bildordner mit täglich wechselnden Bildern statt DXCC-Fotos"), &v.EigOrdner_b, an,
                      false, kMitte, 0);
    sichtbar(v.Bild_b && !v.EigBild_b);
    r->AddStdEdit(U(u"Bilder-Ordner angeben:"), &v.Bildnameordner_s, an, false, false, false, kMitte);
    sichtbar(v.Bild_b && v.EigOrdner_b);
    // Makes the click handler for a folder button. It holds a pointer to the record field, which
    // is valid because the record belongs to the same object as the panel's handlers. The stage
    // differs by use: 1 for the start pictures, which change the start page, and 0 for the backup
    // folder, which changes nothing on screen.
    auto ordnerWahl = [this](String* feld, const char16_t* titel, Byte stufe) {
        return [this, feld, titel, stufe](TObject*) {
            String ordner = *feld;
            if (oSysDialogs && oSysDialogs->SelectDirectory(U(titel), ordner)) {
                *feld = ordner;
                if (TRechtsCtrlBasis* b = Rechts()) b->UpdateElement(feld);
                Stufe(stufe);
            }
        };
    };
    r->AddStdSchalter(U(u"durchsuchen"), ordnerWahl(&v.Bildnameordner_s, u"Ordner für Startbilder", 1), false, kMitte);
    IDRec.ID_Schalter_Ordnername = r->GetLastID();
    sichtbar(v.Bild_b && v.EigOrdner_b);
    if (r->Expertenmodus()) {
        kapitel(u"Schnellstartleiste",
                U(schema == eFarbschemaKV2
                      ? u"In den anderen Farblayouts kann man hier bestimmen, welche Schalter in der linken "
                        u"Schnellstartleiste des Startfensters angezeigt werden sollen."
                      : u"Hier kann man bestimmen, welche Schalter in der linken Schnellstartleiste des "
                        u"Startfensters angezeigt werden sollen."),
                WerteSchnellstart(), IDRec.ID_KapitelBtn_Schnellstartleistewerte);
        // The classic scheme gets neither the button colours nor the column editor; the chapter
        // text above tells the user that the selection applies to the other colour layouts.
        if (schema != eFarbschemaKV2)
            r->AddStdRadiogroup(U(u"Farbe der Schalter"), &v.schnellstartleiste_i, an,
                                Quoted({U(u"farbig"), U(u"grau")}), 2, eRechtsCtrlStd, kMitte);
        r->AddStdCheckbox(
            U(u"Schnellstartleiste auf Funktionsseiten einblenden, wenn sich Maus am linken Rand befindet"),
            &v.schnellstartleiste_unterseiten_b, an, false, kMitte, 0);
        r->AddStdLabel(u" ", kMitte);
        if (schema != eFarbschemaKV2) {
            r->AddStdAnmerkung(U(u"Die Schnellstartleiste kann max.2 Spalten mit Schaltern darstellen."), kMitte);
            // The editor receives two texts: the grouped list of buttons on offer and, by address,
            // the current selection. The reset handler is passed separately because it has to
            // write the layout itself.
            r->AddLogSpalteneinstellung(SchnellstartAuswahl(), &v.Toolbar_s, true, an,
                                        [this](TObject* o) { SchnellstartReset(o); }, kein);
        }
    }
    Integer unten = 0;
    kapitel(u"Unterer Bereich", U(u"Die folgenden Elemente werden im unteren Bereich der Startseite angezeigt."),
            U(u"<b>eingestellt:</b>"), unten);
    IDRec.ID_KapitelBtn_StartseiteUntenwerte = unten;
    r->AddStdEndGruppe();

    r->AddStdUeberschrift(U(u"PROGRAMM"), false, kMitte, true);
    gruppe(u"<b>Allgemein:</b> UTC, eigene Daten, Autobackup", u"allgemeine Einstellungen");
    kapitel(u"UTC", U(u"Angabe des Versatzes zwischen PC- und UTC-Zeit"), WerteUTC(), IDRec.ID_KapitelBtn_UTCwerte);
    r->AddStdCheckbox(U(u"automatisch zwischen Normalzeit und Sommerzeit umstellen"), &v.checksommerzeit_b, an, false,
                      kMitte, 0);
    r->AddStdEdit(U(u"Differenz UTC - Computerzeit (in Stunden):"), &v.eUTCDiff_s, an, false, false, false, kMitte);
    // Both offsets are manual values and appear only while the automatic change to summer time is
    // off; RechtsAnpassen keeps this in step.
    sichtbar(!v.checksommerzeit_b);
    r->AddStdEdit(U(u"Differenz Local - Computerzeit (in Stunden):"), &v.eLocalDiff_s, an, false, false, false, kMitte);
    sichtbar(!v.checksommerzeit_b);
    kapitel(u"Autobackup", U(u"Automatisches Speichern der wichtigsten Daten beim Programmende"), WerteAutobackup(),
            IDRec.ID_KapitelBtn_Autobackupwerte);
    r->AddStdSwitch(U(u"Autobackup-Funktion aktivieren (empfohlen)"), &v.eautobackup_b, an, false, true, kMitte);
    r->AddStdCheckbox(U(u"Abfrage beim Programmende"), &v.eAutoabfrage_b, an, false, kMitte, 0);
    sichtbar(v.eautobackup_b);
    r->AddStdCheckbox(U(u"für jeden Wochentag  ein Unterverzeichnis (empfohlen)"), &v.checkunterverzeichnis2_b, an,
                      false, kMitte, 0);
    sichtbar(v.eautobackup_b);
    r->AddStdEdit(U(u"Ordner für Autobackup-Dateien:"), &v.Autobackupordner_s, an, false, false, false, kMitte);
    sichtbar(v.eautobackup_b);
    r->AddStdSchalter(U(u"durchsuchen"), ordnerWahl(&v.Autobackupordner_s, u"Ordner für Autobackup", 0), false, kMitte);
    IDRec.ID_Schalter_Autobackupordner = r->GetLastID();
    sichtbar(v.eautobackup_b);
    kapitel(u"Eigene Daten", U(u"Angaben zum Standort und weitere persönliche Angaben"), WerteEigDaten(),
            IDRec.ID_KapitelBtn_EigDatenwerte);
    r->AddStdEdit(U(u"Eigener Locator"), &v.eEigLoc_s, an, false, false, false, kMitte);
    r->AddStdEdit(U(u"Call-Präfix vor dem eigenen Rufzeichen"), &v.eCallPrefix_s, an, false, false, false, kMitte);
    r->AddStdCheckbox(U(u"Bandgrenzen lt. DL-Bandplan"), &v.cBandgrenzenDL_b, an, false, kMitte, 0);
    r->AddStdComboauswahlBreit(U(u"Bandplan lt.IARU-Region:"),
                               Quoted({U(u"IARU REGION 1 (Africa,Europe,Middle East, Northern Asia)"),
                                       U(u"IARU REGION 2 (America)"),
                                       U(u"IARU REGION 3 (rest of Asia and the Pacific)")}),
                               &v.cbBandgrenzenIARU_i, an, kMitte);
    sichtbar(!v.cBandgrenzenDL_b);
    // The combo box brings its own label, which lies one id below it. Hiding the last added
    // element reaches only the box, so the label is hidden separately through its id.
    IDRec.ID_Label_IARU = r->GetLastID() - 1;
    r->VisibleElementByIDinArr(IDRec.ID_Label_IARU, !v.cBandgrenzenDL_b, false);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdLabel(U(u"Persönliche Daten, die das Programm bei Contesten vorbesetzen kann:"), kMitte);
    // The eight fields differ only in caption and target, so they are created from one table.
    // First and last name are bound to eVName_s and eNName_s, which map to VVName and VNName in
    // the settings.
    const std::pair<const char16_t*, String*> daten[] = {
        {u"SWL-Nummer", &v.eSWLNr_s}, {u"Vorname", &v.eVName_s}, {u"Nachname", &v.eNName_s},
        {u"Straße", &v.eStrasse_s},   {u"Ort", &v.eOrt_s},       {u"Land", &v.eLand_s},
        {u"DOK", &v.eDOK_s},          {u"E-Mail", &v.eEMail_s}};
    for (const auto& [c, f] : daten) r->AddStdEdit(U(c), f, an, false, false, false, kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdLabel(U(u"Weitere persönliche Daten, die das Programm bei Platzhaltern im Labeldruck einsetzen kann:"),
                   kMitte);
    r->AddStdSchalter(U(u"weitere Daten eintragen"), [this](TObject*) { OeffneEinstellungen(eProgEinstStartEigDaten, 0); },
                      true, kMitte);
    r->AddStdEndGruppe();

    gruppe(u"<b>Start && -Ende:</b> Schnellstart, Sound, Abfragen", u"Start && Ende");
    r->AddStdAbsatz(true, kMitte);
    r->AddStdCheckListBox(String(), &v.varstartende_s, an, 1, kMitte);
    IDRec.ID_Checklistbox_StartEnde = r->GetLastID();
    sc_StartMusik = U(u"Start und Ende mit Sound (Programmstart.wav und Programmende.wav)");
    sc_StartCW = U(u"Start und Ende mit CW (Call und 73)");
    sc_StartLE = U(u"nach dem Start sofort in QSO-Eingabe-Fenster wechseln");
    sc_Doppelaufruf = U(u"Doppelaufruf erlauben (wenn mehrere Korvane- Programme in verschiedenen Ordnern sind)");
    sc_Startinfos = U(u"beim Programmstart wichtige Neuigkeiten von der Korvane-Webseite melden (falls vorhanden)");
    sc_MeldungBeenden = U(u"Abfrage 'Programm beenden?'");
    const std::pair<const String*, bool> startende[] = {{&sc_StartMusik, v.StartMusik_b}, {&sc_StartCW, v.StartCW_b},
                                                        {&sc_StartLE, v.StartLE_b},       {&sc_Doppelaufruf, v.Doppelaufruf_b},
                                                        {&sc_Startinfos, v.Startinfos_b}, {&sc_MeldungBeenden, v.MeldungBeenden_b}};
    for (const auto& [c, b] : startende) r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_StartEnde, *c, b, true, true);
    r->AddStdAnmerkung(U(u"Die folgende Einstellung wird erst beim nächsten Programmstart wirksam."), kMitte);
    r->AddStdComboauswahlBreit(U(u"max.Größe des Programms bei Start:"),
                               Quoted({U(u"gesamter Bildschirm"), U(u"halbe Bildschirmbreite"), U(u"Bildschirm-Viertel")}),
                               &v.cbMaxgroesse_i, an, kMitte);
    r->AddStdEndGruppe();

    // The device panel adds its elements to the same panel, between the start and end of this
    // group. It keeps its own record and ids, and the save handler calls it separately.
    if (GeraeteControlRechtsCtrl) {
        gruppe(u"<b>Geräte && Web:</b> TRX, CW, Rotor u.a., Call-Abfragen", u"Geräte && Web");
        GeraeteControlRechtsCtrl->EinstellungenRechts();
        r->AddStdEndGruppe();
    }

    gruppe(u"<b>Brisella:</b> Tessaro, Orbelle etc", u"Brisella");
    r->AddStdAbsatzEx(U(u"Tessaro"),
                      U(u"Zusatzprogramm für komfortable Erstellung und Druck von QSL-Karten und -Etiketten sowie "
                        u"EMail-QSL."),
                      kMitte);
    // A button and a switch share this place, and only one of them is visible. While there is no
    // connection, the button opens the settings dialog; once connected, the switch appears and
    // serves to turn the connection off. Orbelle below works the same way.
    r->AddStdSchalter(U(u"mit Tessaro verbinden"), [this](TObject*) { OeffneEinstellungen(eProgEinstStartTS, 0); }, true,
                      kMitte);
    IDRec.ID_Schalter_TS = r->GetLastID();
    sichtbar(!v.TS_b);
    r->AddStdSwitch(U(u"mit Tessaro verbinden"), &v.TS_b, an, false, false, kMitte);
    sichtbar(v.TS_b);
    r->AddStdAbsatzEx(U(u"Orbelle"), U(u"Zusatzprogramm für umfangreiche Auswertungen auf der Weltkarte."), kMitte);
    r->AddStdSchalter(U(u"mit Orbelle verbinden"), [this](TObject*) { OeffneEinstellungen(eProgEinstStartOB, 1); }, true,
                      kMitte);
    IDRec.ID_Schalter_OB = r->GetLastID();
    sichtbar(!v.OB_b);
    r->AddStdSwitch(U(u"mit Orbelle verbinden"), &v.OB_b, an, false, false, kMitte);
    sichtbar(v.OB_b);
    r->AddStdAbsatzEx(U(u"Korvane mobile App"),
                      U(u"Umfangreiche App zur Eingabe, Bearbeitung und Auswertung von QSOs."), kMitte);
    r->AddStdAbsatz(true, kMitte);
    r->AddStdSchalter(U(u"Verbindung zur App freigeben"),
                      [this](TObject*) { OeffneEinstellungen(eProgEinstStartApp, 0); }, true, kMitte);
    r->AddStdEndGruppe();

    gruppe(u"<b>Farben && Schrift:</b> Farbschema, Schriftart und -größe", u"Farben && Schrift");
    IDRec.ID_Gruppe_Farblayout = r->GetLastID();
    // The preview is drawn before the image element is added, because that element is handed the
    // bitmap's pointer. The same pointer later serves to refresh the image after a redraw.
    ZeichneFarbvorschau(0);
    r->AddStdLabel(u" ", kOben);
    TqkForm* o = RechtsOwner;
    // The preview takes a sixth of the owner's height, for example 150 for a height of 900.
    // Without an owner the height is 0 and the margin stays at an unscaled 20.
    const Integer h6 = o ? o->Height() / 6 : 0;
    const Integer s20 = o ? o->Wert2ScreenX(20, eFontFaktorHeight) : 20;
    r->AddStdImage(RechtsRec.BitmapFarben.get(), TRect{0, 0, 0, h6}, TRect{0, s20, 0, s20}, kOben,
                   IDRec.ID_Gruppe_Farblayout + 1, [this](TObject*) { ZeichneFarbvorschau(0); });
    IDRec.ID_Image_Farben = r->GetLastID();
    sichtbar(false);
    r->AddStdCheckbox(U(u"Programm sofort anpassen"), &v.FarbanpassungGleich, an, false, kOben,
                      IDRec.ID_Gruppe_Farblayout + 1);
    sichtbar(false);
    kapitel(u"Farbschema", U(u"Farblayouts mit unterschiedlicher Farbigkeit und Kontrasten"), WerteFarblayout(),
            IDRec.ID_KapitelBtn_FarblayoutWerte);
    // The chapter itself lies one id below its value text, the reverse of the step in the kapitel
    // helper. The handler that opens the chapter after a save adds the 1 again.
    IDRec.ID_Kapitel_Farblayout = IDRec.ID_KapitelBtn_FarblayoutWerte - 1;
    std::vector<String> wahl;
    // The position in this list becomes Farbschema_i, so the order must match FarbschemaIndex and
    // FarbschemaVonIndex. Maintenance mode offers the seven schemes one by one; otherwise there
    // are three current ones plus a fourth entry for the earlier scheme used last.
    if (Wartung()) {
        for (const char16_t* c : {u"Bunt (KV7)", u"Dunkel (KV7)", u"Kontrast (KV7)", u"Bunt (KV6)", u"Dunkel (KV6)",
                                  u"Kontrast (KV6)", u"Klassisch (KV4)"})
            wahl.push_back(U(c));
    } else {
        wahl = {U(u"Bunt"), U(u"Dunkel"), U(u"Kontrast")};
        switch (Setups().getLayout()->LastKV6Layout) {
        case eFarbschemaKV2: wahl.push_back(U(u"Klassisch (KV4)")); break;
        case eFarbschemaNachtKV5: wahl.push_back(U(u"Nacht (KV6)")); break;
        case eFarbschemaKontrastKV5: wahl.push_back(U(u"Windows10 (KV6)")); break;
        default: wahl.push_back(U(u"Bunt (KV6)")); break;
        }
    }
    r->AddStdRadiogroup(U(u"Farbschema wählen"), &v.Farbschema_i, an, Quoted(wahl), 1, eRechtsCtrlStd, kMitte);
    Integer einzel = 0;
    kapitel(u"Einzelfarben",
            U(u"Grundfarbe und Farben für Abfragefenster und Listen ändern. Im QSO-Eingabefenster können die Farben "
              u"separat geändert werden."),
            U(u"Fensterfarben ändern"), einzel);
    // Decides about five of the six colour fields. The background of the whole program stays
    // visible in each scheme, and the note further down appears exactly when the five are hidden.
    const bool fl = EinzelfarbenSichtbar(v.Farbschema_i);
    r->AddStdFarbfeld(U(u"Hintergrund des gesamten Programms"), &v.FAllHGpanel_gc, an, kMitte);
    const std::pair<const char16_t*, TColor*> farben[] = {
        {u"Hintergrund in Abfragefenstern", &v.FEingPanel_gc},
        {u"Kopf in Abfragefenstern und Hervorhebungen", &v.FEingCaption_gc},
        {u"Schalterleisten in Abfragefenstern", &v.FHGpanel_gc},
        {u"Schrift auf Untergrund", &v.FSchriftpanel_gc},
        {u"Schrift in Abfragefenstern (nur teilweise)", &v.FEingSchrift_gc}};
    for (const auto& [c, f] : farben) {
        r->AddStdFarbfeld(U(c), f, an, kMitte);
        sichtbar(fl);
    }
    r->AddStdAnmerkung(U(u"Im Layout \"Bunt\" und \"Klassisch\" können weitere Farben der Fenster und Listen geändert "
                         u"werden."),
                       kMitte);
    IDRec.ID_Label_Bunt = r->GetLastID();
    sichtbar(!fl);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(
        U(u"auf Standardfarben zurücksetzen"),
        [this](TObject*) {
            // The settings are reset first, then read into the record, then shown. In the other
            // order the fields would display the old colours, and the next save would write them
            // back over the standard ones.
            Setups().resetLayoutFarben(false, false, true);
            LadeEinzelfarben();
            if (TRechtsCtrlBasis* b = Rechts())
                for (TColor* f : {&RechtsRec.FAllHGpanel_gc, &RechtsRec.FEingPanel_gc, &RechtsRec.FEingCaption_gc,
                                  &RechtsRec.FHGpanel_gc, &RechtsRec.FSchriftpanel_gc, &RechtsRec.FEingSchrift_gc})
                    b->UpdateElement(f);
            ZeichneFarbvorschau(0);
            if (TRechtsCtrlBasis* b = Rechts()) b->UpdateElement(RechtsRec.BitmapFarben.get());
            // Without immediate adaptation the reset reaches the settings and the preview, but no
            // refresh of the program is requested here.
            if (RechtsRec.FarbanpassungGleich) {
                Stufe(3);
                SpeichereRechts(false);
            }
        },
        u"rechts", kMitte);
    r->AddStdKapitel(U(u"Listenfarben und Zeilenabstand ändern"), true, eRechtsCtrlFeldtypNone, String(), nullptr,
                     String(), nullptr, kein, kMitte, false, String());
    IDRec.ID_Kapitel_Listenfarben = r->GetLastID();
    // The list colour panel is created once, through a hook that may be unset, and is kept when
    // the panel is built again. Its callback redraws the preview, since list colours can be
    // changed without RechtsAnpassen of this class being involved.
    if (!ListenControlRechtsCtrl.panel && HauptErweiterungHooks().ListenfarbenPanel)
        ListenControlRechtsCtrl = HauptErweiterungHooks().ListenfarbenPanel(RechtsOwner, [this] {
            ZeichneFarbvorschau(0);
            if (TRechtsCtrlBasis* b = Rechts()) b->UpdateElement(RechtsRec.BitmapFarben.get());
        });
    if (ListenControlRechtsCtrl.panel) ListenControlRechtsCtrl.panel->EinstellungenRechts();
    r->AddStdAbsatzEx(U(u"Schrift"), U(u"Bestimmung der Schriftart und -größe für das gesamte Programm."), kMitte);
    // Marks the place to which the panel scrolls after a save at stage 3.
    IDRec.ID_Absatz_Schrift = r->GetLastID() - 3;
    const ToSetupLayout& l = *Setups().getLayout();
    // The font field works on one text made of name, size and style, each ended by a semicolon:
    // "Name;10;b;" for bold and "Name;10;;" for normal. RechtsAnpassen takes it apart again.
    v.Schrift_s = l.FontName_ + u";" + IntToStr(l.FontSize_) + u";" + (l.FontBold_ ? u"b" : u"") + u";";
    r->AddStdSchriftfeld(U(u"Schrift auswählen:"), &v.Schrift_s, false, an, kMitte);
    r->AddStdAnmerkung(U(u"Über den Halbkreis-Schalter in der Titelleiste kann man mit \"Kontrast verstärken\" die "
                         u"Schrift verstärken. Mit der folgenden Option wird sie in Listen noch stärker."),
                       kMitte);
    r->AddStdCheckbox(U(u"Bei Kontrasterhöhung Listen-Schrift fett statt halbfett"), &v.ListenFett_b, an, false, kMitte,
                      0);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(
        U(u"auf Standardschrift zurücksetzen"),
        [this](TObject*) {
            SpeichereRechts(false);
            // The font is written to the settings here because the save handler does not write
            // Schrift_s. The copy is changed and set as a whole, so the other layout values stay
            // untouched.
            ToSetupLayout n = *Setups().getLayout();
            n.AllFontnameEig = false;
            n.FontName_ = Setups().GetFontNameUI();
            n.FontSize_ = 9;
            n.FontBold_ = false;
            Setups().setLayout(n);
            // Must have the same form as the text made during the build: size 9 and an empty style
            // give "Name;9;;".
            RechtsRec.Schrift_s = n.FontName_ + u";9;;";
            if (TRechtsCtrlBasis* b = Rechts()) b->UpdateElement(&RechtsRec.Schrift_s);
            Stufe(3);
            // Arms the same timer as the call at the top and starts its interval again, so the
            // stage just raised is there when the save runs.
            SpeichereRechts(false);
        },
        u"rechts", kMitte);
    r->AddStdEndGruppe();

    gruppe(u"<b>weitere:</b> Zusatzfelder, QSLr/s, Modi", u"weitere Programmeinstellungen");
    const std::tuple<const char16_t*, const char16_t*, const char16_t*, Integer> weitere[] = {
        {u"Zusatzfelder", u"Festlegung weiterer Zusatzfelder für Log- und Mitgliedschaftseinträge.", u"Felder festlegen",
         eProgEinstStartZusatzfelder},
        {u"QSL r/s-Bezeichnungen und Farben", u"Festlegung der Zeichen und Farben für QSL rcvd oder QSL sent.",
         u"Bezeichnungen festlegen", eProgEinstStartQSLrs},
        {u"Modegruppen und Einzelmodi", u"Festlegung der Namen und Gruppen der Betriebsmodi.", u"Modi festlegen",
         eProgEinstStartModi}};
    for (const auto& [t, a, b, seite] : weitere) {
        r->AddStdAbsatzEx(U(t), U(a), kMitte);
        // The page number is copied into the handler by an init capture, because C++17 does not
        // allow a structured binding to be captured directly and the loop variable is gone when
        // the button is clicked.
        r->AddStdSchalter(U(b), [this, seite = seite](TObject*) { OeffneEinstellungen(seite, 2); }, true, kMitte);
    }
    r->AddStdEndGruppe();
    r->AddStdSchalter(U(u"Programmhilfe zum Thema"), [](TObject*) { Application->HelpContext(300000001); }, false,
                      eRechtsCtrlHilfeUnten);
    r->AddStdRest(true);
    Spur1(u"TKVHauptwinControlRechtsCtrl.EinstellungenRechts out", 2);
}

void TKVHauptwinControlRechtsCtrl::OeffneEinstellungen(Integer seite, Byte stufe) {
    // Runs the save directly instead of waiting for the timer. Changes still pending in the panel
    // must be in the settings before the dialog reads them; otherwise the reload below would
    // discard them.
    TimerSpeichereRechtsTimer(nullptr);
    // Has to follow the save, because a completed save sets the stage back to 0. Raised earlier,
    // the request would be used up before the dialog has changed anything.
    Stufe(stufe);
    ProgrammFkt().ShowProgrammeinstellungen(static_cast<enumProgEinstellungStart>(seite));
    TRechtsCtrlBasis* r = Rechts();
    // The dialog may have changed what the panel shows (own station, personal data, backup,
    // times): the panel takes the settings anew, so its next save does not write its old copy
    // back over them.
    LadeRecord();
    if (r)
        for (const TRechtsCtrlRec& e : r->arr)
            if (e.varpointer) r->UpdateElement(e.varpointer);
    const ToSetupExternProgramme& p = Setups().getExtern()->Programme;
    // After the pages for Tessaro and Orbelle the connection may have changed, so the button and
    // the switch trade places according to the setting now in force: connected shows the switch,
    // not connected the button.
    if (seite == eProgEinstStartTS || seite == eProgEinstStartOB) {
        bool& f = seite == eProgEinstStartTS ? RechtsRec.TS_b : RechtsRec.OB_b;
        f = seite == eProgEinstStartTS ? p.NutzeTessaro : p.NutzeOrbelle;
        if (r) {
            r->UpdateElement(&f);
            r->VisibleElement(&f, f);
            r->VisibleElementByID(seite == eProgEinstStartTS ? IDRec.ID_Schalter_TS : IDRec.ID_Schalter_OB, !f, true);
        }
    }
}

// ---------------------------------------------------------------- change handling

void TKVHauptwinControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    TKVHauptwinRec& v = RechtsRec;
    // Brings the screen contents into the record first, so the decisions below use the new values,
    // including FarbanpassungGleich when that very checkbox was clicked.
    r->DatenAusForm();
    // Identifies the changed control by the record field bound to it. A null sender leaves f null,
    // which equals no field address, so none of the field-specific branches runs.
    void* f = Sender ? r->GetVarPointer(dynamic_cast<TControl*>(Sender)) : nullptr;
    const bool gleich = v.FarbanpassungGleich;
    auto ist = [f](const void* p) { return f == p; };
    // Stage 1 is enough for things that only need the main window's layout refreshed. Saving reads
    // the stages as steps: above 0 refreshes the layout, from 2 on preloaded windows are dropped
    // as well, from 3 on font size and main menu are adapted too.
    if (ist(&v.varelemente_s) || ist(&v.EigBild_b) || ist(&v.EigOrdner_b) || ist(&v.BildnameBild_s) ||
        ist(&v.Bildnameordner_s) || (ist(&v.Farbschema_i) && gleich) || ist(&v.schnellstartleiste_i) ||
        ist(&v.Toolbar_s) || ist(&v.checksommerzeit_b) || ist(&v.eUTCDiff_s) || ist(&v.eLocalDiff_s) ||
        ist(&v.eSWLNr_s) || ist(&v.eVName_s) || ist(&v.eNName_s) || ist(&v.OB_b))
        Stufe(1);
    // Stage 2 covers values that affect windows already prepared in the background. Colours count
    // only while immediate adaptation is on; switching that option on raises the stage too, so
    // that colours chosen meanwhile take effect.
    if (ist(&v.eEigLoc_s) || ist(&v.eCallPrefix_s) || ist(&v.cbBandgrenzenIARU_i) || ist(&v.ListenFett_b) ||
        (gleich && (ist(&v.FEingPanel_gc) || ist(&v.FEingCaption_gc) || ist(&v.FHGpanel_gc) ||
                    ist(&v.FEingSchrift_gc) || ist(&v.FSchriftpanel_gc) || ist(&v.FarbanpassungGleich))))
        Stufe(2);
    if (ist(&v.Schrift_s) || (gleich && ist(&v.FAllHGpanel_gc))) Stufe(3);

    if (ist(&v.varelemente_s)) {
        // The single states of a check list are not bound to record fields. They have to be
        // fetched item by item through the stored captions, otherwise the save would write the old
        // values.
        const Integer id = IDRec.ID_Checklistbox_Elemente;
        r->GetStdCheckListBoxItemChecked(id, sc_Logname, v.Logname_b);
        r->GetStdCheckListBoxItemChecked(id, sc_Globus, v.Globus_b);
        r->GetStdCheckListBoxItemChecked(id, sc_GlobusAnimieren, v.Globusanimieren_b);
        r->GetStdCheckListBoxItemChecked(id, sc_Bild, v.Bild_b);
        if (r->GetCaptionCheckListBoxItemChecked(Sender) == sc_Globus)
            r->VisibleChecklistboxElement(&v.varelemente_s, sc_GlobusAnimieren, v.Globus_b, true);
    }
    if (ist(&v.varstartende_s)) {
        const Integer id = IDRec.ID_Checklistbox_StartEnde;
        r->GetStdCheckListBoxItemChecked(id, sc_StartMusik, v.StartMusik_b);
        r->GetStdCheckListBoxItemChecked(id, sc_StartCW, v.StartCW_b);
        r->GetStdCheckListBoxItemChecked(id, sc_StartLE, v.StartLE_b);
        r->GetStdCheckListBoxItemChecked(id, sc_Doppelaufruf, v.Doppelaufruf_b);
        r->GetStdCheckListBoxItemChecked(id, sc_Startinfos, v.Startinfos_b);
        r->GetStdCheckListBoxItemChecked(id, sc_MeldungBeenden, v.MeldungBeenden_b);
    }
    // The photo options depend on each other, so the whole set is checked after a change to any of
    // them. The preview is redrawn because it may no longer match the choice.
    if (ist(&v.varelemente_s) || ist(&v.EigBild_b) || ist(&v.EigOrdner_b)) {
        r->VisibleElement(&v.EigBild_b, v.Bild_b);
        r->VisibleElement(&v.BildnameBild_s, v.Bild_b && v.EigBild_b);
        r->VisibleElementByID(IDRec.ID_Schalter_Bildname, v.Bild_b && v.EigBild_b, true);
        r->VisibleElement(&v.EigOrdner_b, v.Bild_b);
        r->VisibleElement(&v.Bildnameordner_s, v.Bild_b && v.EigOrdner_b);
        r->VisibleElementByID(IDRec.ID_Schalter_Ordnername, v.Bild_b && v.EigOrdner_b, true);
        ZeichneFarbvorschau(0);
        r->UpdateElement(v.BitmapFarben.get());
    }
    if (ist(&v.checksommerzeit_b)) {
        r->VisibleElement(&v.eUTCDiff_s, !v.checksommerzeit_b);
        r->VisibleElement(&v.eLocalDiff_s, !v.checksommerzeit_b);
    }
    if (ist(&v.cBandgrenzenDL_b)) {
        r->VisibleElement(&v.cbBandgrenzenIARU_i, !v.cBandgrenzenDL_b);
        r->VisibleElementByID(IDRec.ID_Label_IARU, !v.cBandgrenzenDL_b, true);
    }
    // Switching off a backup option goes through the maintenance service. The option is written as
    // off, the service is called, and the setting is read again: if it is on once more, the
    // service has restored it, and both backup switches in the panel are set back to on.
    auto wochentage = [&](bool ToSetupBackup::*feld) {
        ToSetupBackup b = *Setups().getBackup();
        b.*feld = false;
        Setups().setBackup(b);
        Wartungsdienste().Autobackhinweis_Wochentage(true);
        if (Setups().getBackup()->*feld) {
            v.eautobackup_b = true;
            v.checkunterverzeichnis2_b = true;
            r->UpdateElement(&v.eautobackup_b);
            r->UpdateElement(&v.checkunterverzeichnis2_b);
        }
    };
    if (ist(&v.eautobackup_b) && !v.eautobackup_b) wochentage(&ToSetupBackup::Autobackup);
    if (ist(&v.checkunterverzeichnis2_b) && !v.checkunterverzeichnis2_b)
        wochentage(&ToSetupBackup::BackupautoUnterverzeichnis);
    // Comes after the calls above on purpose, because they may have switched the backup on again;
    // the visibility then follows the final state.
    if (ist(&v.eautobackup_b) || ist(&v.checkunterverzeichnis2_b)) {
        for (void* p : {static_cast<void*>(&v.eAutoabfrage_b), static_cast<void*>(&v.checkunterverzeichnis2_b),
                        static_cast<void*>(&v.Autobackupordner_s)})
            r->VisibleElement(p, v.eautobackup_b);
        r->VisibleElementByID(IDRec.ID_Schalter_Autobackupordner, v.eautobackup_b, true);
    }
    // Swaps button and switch, and on switching off clears the setting immediately. The save
    // handler does not write the two connection settings, so this is the place in the panel where
    // a connection is ended.
    auto verbindung = [&](bool& feld, Integer id, bool ToSetupExternProgramme::*setting) {
        r->VisibleElementByID(id, !feld, true);
        r->VisibleElement(&feld, feld);
        if (!feld) {
            ToSetupExtern e = *Setups().getExtern();
            e.Programme.*setting = false;
            Setups().setExtern(e);
        }
    };
    if (ist(&v.TS_b)) verbindung(v.TS_b, IDRec.ID_Schalter_TS, &ToSetupExternProgramme::NutzeTessaro);
    if (ist(&v.OB_b)) verbindung(v.OB_b, IDRec.ID_Schalter_OB, &ToSetupExternProgramme::NutzeOrbelle);
    const bool farbe = ist(&v.FAllHGpanel_gc) || ist(&v.FEingPanel_gc) || ist(&v.FEingCaption_gc) ||
                       ist(&v.FHGpanel_gc) || ist(&v.FSchriftpanel_gc) || ist(&v.FEingSchrift_gc);
    // Uses the index just chosen, not the scheme in force, so the colour fields change at once
    // while the scheme itself is switched only during the save.
    if (ist(&v.Farbschema_i)) {
        const bool fl = EinzelfarbenSichtbar(v.Farbschema_i);
        for (TColor* c : {&v.FEingPanel_gc, &v.FEingCaption_gc, &v.FHGpanel_gc, &v.FSchriftpanel_gc, &v.FEingSchrift_gc})
            r->VisibleElement(c, fl);
        r->VisibleElementByID(IDRec.ID_Label_Bunt, !fl, true);
    }
    if (ist(&v.Farbschema_i) || farbe) {
        ZeichneFarbvorschau(0);
        r->UpdateElement(v.BitmapFarben.get());
    }
    if (ist(&v.Schrift_s)) {
        ToSetupLayout l = *Setups().getLayout();
        const String s = v.Schrift_s;
        // Splits the font text at its semicolons. For "Abc;10;b;" p1 is 3 and p2 is 6, which gives
        // the name "Abc", the size from position 4 with length 2, thus "10", and the style "b;".
        // Missing semicolons leave size or style empty.
        const auto p1 = s.find(u';');
        const auto p2 = p1 == String::npos ? String::npos : s.find(u';', p1 + 1);
        const String name = s.substr(0, p1);
        const String groesse = p1 == String::npos ? String() : s.substr(p1 + 1, p2 == String::npos ? String::npos : p2 - p1 - 1);
        const String stil = p2 == String::npos ? String() : s.substr(p2 + 1);
        Integer g = 0;
        // An empty name and a size that is no number or not above 0 keep the current values, so a
        // half-filled field cannot damage the font. Bold has no such fallback: without a "b" in
        // the style part it is switched off.
        if (!name.empty()) l.FontName_ = name;
        if (TryStrToInt(groesse, g) && g > 0) l.FontSize_ = g;
        l.FontBold_ = stil.find(u'b') != String::npos;
        // Marks the font as the user's own choice; the link for the standard font clears this flag
        // again.
        l.AllFontnameEig = true;
        Setups().setLayout(l);
    }
    r->DatenAusForm();
    AktualisiereWerte();
}

// ---------------------------------------------------------------- saving

void TKVHauptwinControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!TimerSpeichereRechts) {
        TimerSpeichereRechts = std::make_unique<TTimer>(nullptr);
        TimerSpeichereRechts->SetInterval(100);
        TimerSpeichereRechts->OnTimer = [this](TObject* s) { TimerSpeichereRechtsTimer(s); };
    }
    TimerSpeichereRechts->SetEnabled(false);
    TimerSpeichereRechts->SetTag(onclose_oder_neuaufbau ? 1 : 0);
    TimerSpeichereRechts->SetEnabled(true);
}

void TKVHauptwinControlRechtsCtrl::TimerSpeichereRechtsTimer(TObject*) {
    // Makes the timer fire once per request. The handler is also called directly before the
    // settings dialog opens, and then this cancels a save that is still waiting.
    if (TimerSpeichereRechts) TimerSpeichereRechts->SetEnabled(false);
    TRechtsCtrlBasis* r = Rechts();
    TkvHauptWin* haupt = KVHauptWin();
    // No save while the program is closing, while another save holds the panel, while values are
    // being put into the form, or before the first build. In these states the record may not match
    // what the user sees, or the panel may be on its way out.
    if (!RechtsOwner || (haupt && haupt->Felder().closeverlangt) || !r || r->gesperrt || r->inDateninForm ||
        !DatenInitialisiert)
        return;
    const bool onclose = TimerSpeichereRechts && TimerSpeichereRechts->Tag() == 1;
    Spur1(String(u"TKVHauptwinControlRechtsCtrl.SpeichereRechts in (onclose_oder_neuaufbau:") +
             (onclose ? u"ja" : u"nein") + u")",
         1);
    ++Speicherungen;
    TKVHauptwinRec& v = RechtsRec;
    ToSetups& s = Setups();
    bool gesperrtRechts = false, gesperrtHaupt = false;
    Byte stufe = 0;
    bool neuerIndex = false;
    // Locks the main window against flicker at most once, however often it is called, and only
    // when a step really needs it. The result is kept so that the cleanup releases the lock only
    // if it was obtained.
    auto sperre = [&] {
        if (!oScreenSS || gesperrtHaupt) return;
        gesperrtHaupt = oScreenSS->LockHauptWin(u"TKVHauptwinControlRechtsCtrl.TimerSpeichereRechtsTimer");
    };
    // Cleanup at the end of the block, also when an exception leaves it: the panel is released,
    // the stage is handed to the outer variable and reset, and the main window is unlocked. The
    // copy is needed because the code after the block still has to know the stage. The referenced
    // variables must be declared before this object.
    struct TEnde {
        TKVHauptwinControlRechtsCtrl* p;
        TRechtsCtrlBasis* r;
        Byte& stufe;
        bool& gr;
        bool& gh;
        ~TEnde() {
            r->gesperrt = false;
            stufe = p->Aktualisierungsstufe;
            p->Aktualisierungsstufe = 0;
            if (oScreenSS) {
                if (gh) oScreenSS->UnlockHauptwin(u"TKVHauptwinControlRechtsCtrl.TimerSpeichereRechtsTimer");
                (void)gr;  // the main window has no split view of its own; its lock covers the panel
            }
            // The scheme just applied may not support the side panel at all. Then it is closed,
            // and the user is told where the settings can be found instead.
            if (!Setups().KV7Fkt(eKV7FktRechts)) {
                if (p->RechtsOwner) p->RechtsOwner->SchliesseRechtsCtrl();
                if (oMessages)
                    oMessages->qkHinweis(
                        Uebersetze(u"Programm-Einstellungen"), Uebersetze(u"Programm-Einstellungen verändert"),
                        Uebersetze(u"Im eingestellten Farblayout ist das 3-Strich-Menü nicht aktiv.\r\n"
                                   u"Programm-Einstellungen und Farblayout-Wechsel können über das Hauptmenü bei "
                                   u"<Extras - Programm-Optionen> vorgenommen werden."),
                        false);
            }
        }
    };
    // The list panel writes its own settings first (it saves only while the builder is unlocked);
    // the layout below starts from them.
    if (ListenControlRechtsCtrl.panel) ListenControlRechtsCtrl.panel->SpeichereRechts(onclose);
    {
        // Set before the first value is read, so a save triggered by one of the steps below
        // returns at the guard above instead of running inside this one.
        r->gesperrt = true;
        TEnde ende{this, r, stufe, gesperrtRechts, gesperrtHaupt};
        r->DatenAusForm();
        if (GeraeteControlRechtsCtrl) GeraeteControlRechtsCtrl->SpeichereRechts(onclose);

        // Layout.
        const ToSetupLayout alt = *s.getLayout();
        ToSetupLayout l = alt;
        // Without the start screen's button table the captions cannot be matched: the ids stay.
        if (const auto k = Knoepfe(); !k.empty()) {
            for (Integer i = 1; i <= 50; ++i) l.toolbarArr[i] = 0;
            Integer frei = 1;
            String rest = v.Toolbar_s;
            // Cuts the caption list at the commas, removes the quotes and looks up the id. For
            // "A","B" slot 1 gets the id of A and slot 2 that of B; the rest stay 0. Captions
            // without a match take no slot, and filling stops after slot 50. An empty list leaves
            // no button selected.
            for (bool weiter = !rest.empty(); weiter;) {
                const auto komma = rest.find(u',');
                String teil = rest.substr(0, komma);
                weiter = komma != String::npos;
                rest = weiter ? rest.substr(komma + 1) : String();
                teil.erase(std::remove(teil.begin(), teil.end(), u'"'), teil.end());
                for (const auto& e : k)
                    if (e.caption == teil && frei <= 50) l.toolbarArr[frei++] = e.id;
            }
        }
        l.Schnellstartleiste = static_cast<Byte>(v.schnellstartleiste_i);
        l.Schnellstartunterseiten = v.schnellstartleiste_unterseiten_b;
        l.ZeigeLBName = v.Logname_b;
        l.weitere.GlobusZeigen = v.Globus_b ? 0xFF : 0;
        // Folds the three switches back into the code that LadeRecord takes apart. No photo wins
        // over the rest, then the own picture, then the own folder; 0 means the DXCC photo.
        l.EigBild = !v.Bild_b ? 4 : v.EigBild_b ? 1 : v.EigOrdner_b ? 2 : 0;
        // With neither option set, the stored name is left alone, so the last picture or folder is
        // not lost.
        if (v.EigBild_b) l.Bildname = v.BildnameBild_s;
        else if (v.EigOrdner_b) l.Bildname = v.Bildnameordner_s;
        l.MaxBildgroesse = v.cbMaxgroesse_i;
        l.Listen_fett = v.ListenFett_b;
        s.setLayout(l);
        // Runs after setLayout, so the new values are in the settings when the bar is renewed. A
        // changed button colour calls for the renewal with true, a changed selection alone with
        // false, and without a difference the bar is left in peace.
        if (v.schnellstartleiste_i != alt.Schnellstartleiste) Startseite().SchnellstartleisteNeu(true);
        else if (l.toolbarArr != alt.toolbarArr) Startseite().SchnellstartleisteNeu(false);

        ToSetupAnimation a = *s.getAnimation();
        a.GlobusAnimieren = v.Globusanimieren_b;
        a.StartMusik = v.StartMusik_b;
        a.StartCW = v.StartCW_b;
        a.StartmitEditor = v.StartLE_b;
        s.setAnimation(a);

        ToSetupWeitere w = *s.getWeitere();
        w.FrageEnde = v.MeldungBeenden_b;
        w.StartInfo = v.Startinfos_b;
        // Back to the stored numbering: DL plan 0, combo index 0 to 2 becomes region 1 to 3. An
        // empty choice of -1 gives 0 and thus the DL plan; the clamp keeps other values within the
        // three regions.
        w.BandgrenzenIARU = v.cBandgrenzenDL_b ? 0 : static_cast<Byte>(std::clamp<Integer>(v.cbBandgrenzenIARU_i + 1, 0, 3));
        s.setWeitere(w);

        ToSetupBackup b = *s.getBackup();
        b.Autobackup = v.eautobackup_b;
        b.nAutobackupFrage = !v.eAutoabfrage_b;
        b.BackupautoUnterverzeichnis = v.checkunterverzeichnis2_b;
        s.setBackup(b);
        // The service may correct the two backup settings just written. They are read back into
        // the record and shown, so that panel and settings agree.
        Wartungsdienste().Autobackhinweis_Wochentage(false);
        v.eautobackup_b = s.getBackup()->Autobackup;
        v.checkunterverzeichnis2_b = s.getBackup()->BackupautoUnterverzeichnis;
        r->UpdateElement(&v.eautobackup_b);
        r->UpdateElement(&v.checkunterverzeichnis2_b);

        ToSetupDirs d = *s.getDirs();
        d.AutobackupPfad = v.Autobackupordner_s;
        s.setDirs(d);

        // The marker that lets a second program run beside this one.
        const String marke = Datenordner() + u"kvmehrfach.dat";
        // Opening a temporary output stream is enough to create the empty file, which is closed at
        // the end of the statement. An existing marker is not touched, and it is deleted only when
        // the option is off.
        if (v.Doppelaufruf_b && !FileExists(marke)) std::ofstream(StringToUtf8(marke));
        else if (!v.Doppelaufruf_b && FileExists(marke)) DeleteFile(marke);

        // The offsets: a text that is no whole number keeps the value in force.
        Integer stunden = 0;
        if (TryStrToInt(Trim(v.eUTCDiff_s), stunden)) SetUTCDiffStunden(stunden);
        else v.eUTCDiff_s = IntToStr(UTCDiffMinuten / 60);
        UTCDiffAutomatisch = v.checksommerzeit_b;
        if (TryStrToInt(Trim(v.eLocalDiff_s), stunden)) SetLocalDiffStunden(stunden);
        else v.eLocalDiff_s = IntToStr(LocalDiffMinuten / 60);
        r->UpdateElement(&v.eUTCDiff_s);
        r->UpdateElement(&v.eLocalDiff_s);

        ToSetupEigDaten e = *s.getEigDaten();
        e.CallPrefix = v.eCallPrefix_s;
        e.EigLoc = v.eEigLoc_s;
        e.SWLNr = v.eSWLNr_s;
        e.VNName = v.eNName_s;
        // The full name is filled only when it is still empty, so a name entered elsewhere is
        // kept. It is made of first and last name, or of the last name alone when there is no
        // first name.
        if (e.Name_.empty()) e.Name_ = v.eVName_s.empty() ? v.eNName_s : v.eVName_s + u" " + v.eNName_s;
        e.VVName = v.eVName_s;
        e.VStrasse = v.eStrasse_s;
        e.VOrt = v.eOrt_s;
        e.VLand = v.eLand_s;
        e.VDOK = v.eDOK_s;
        e.VEMail = v.eEMail_s;
        s.setEigDaten(e);

        const enumFarbschema inKraft = LayoutObjekt().Farbschema();
        const Integer altIndex = FarbschemaIndex(inKraft);
        // Compares positions, not schemes. Outside maintenance mode the earlier schemes share
        // position 3, so an unchanged radio button does not count as a scheme change, whichever of
        // them is in force.
        neuerIndex = v.Farbschema_i != altIndex;
        if (neuerIndex && v.FarbanpassungGleich && Aktualisierungsstufe > 0) {
            sperre();
            const enumFarbschema neu = FarbschemaVonIndex(v.Farbschema_i);
            // With a registered start page the change goes through it. Otherwise the steps are
            // done here: store the scheme, remember it as the last earlier one if it belongs to
            // that group, raise the setup id and drop the preloaded windows.
            if (StartseiteRolle().Registriert()) {
                Startseite().ChangeFarbschema(neu, 0);
            } else {
                ToSetupLayout n = *s.getLayout();
                n.FarbschemaIntern = neu;
                n.LayoutKv5_intern = neu == eFarbschemaKV2 ? 0 : 1;
                if (Aeltere(neu)) n.LastKV6Layout = neu;
                s.setLayout(n);
                s.IncSetupID();
                ProgrammFkt().EntfernePreloads();
            }
            // The new scheme has its own colours. Without this reload the record would still hold
            // the old ones, and the next save would write them into the new scheme through the
            // branch below.
            LadeEinzelfarben();
            for (TColor* f : {&v.FAllHGpanel_gc, &v.FEingPanel_gc, &v.FEingCaption_gc, &v.FHGpanel_gc,
                              &v.FSchriftpanel_gc, &v.FEingSchrift_gc})
                r->UpdateElement(f);
            // A scheme change affects the whole program, so the steps below run at full depth even
            // if the change was requested with stage 1.
            Aktualisierungsstufe = 3;
        } else if (v.FarbanpassungGleich) {
            // Takes a fresh copy of the layout, because the one from the start of the block has
            // already been stored. With immediate adaptation off, the chosen colours stay in the
            // record and the preview and are not written.
            ToSetupLayout n = *s.getLayout();
            n.HintergrundStd_gc = v.FAllHGpanel_gc;
            n.EingPanelColor_gc = v.FEingPanel_gc;
            n.EingCaptionPanelColor_gc = v.FEingCaption_gc;
            n.SchalterColor_gc = v.FHGpanel_gc;
            n.SchriftColor_gc = v.FSchriftpanel_gc;
            n.EingSchriftColor_gc = v.FEingSchrift_gc;
            s.setLayout(n);
        }
        if (Aktualisierungsstufe >= 2) {
            s.IncSetupID();
            ProgrammFkt().EntfernePreloads();
        }
        if (Aktualisierungsstufe >= 3) {
            // Font and menu changes redraw large parts of the window, so it is locked first; after
            // a scheme change the lock is already held and this call does nothing.
            sperre();
            Startseite().AnpassungFontsize();
            if (haupt) haupt->InitHauptMenue();
        }
        // Each stage above 0 ends in a refresh of the main layout, after the settings have been
        // written. The first argument is true for a new scheme or for stage 3.
        if (Aktualisierungsstufe > 0 && haupt)
            if (IKVHauptControlLayout* lay = haupt->KVHauptControlLayout())
                lay->AllesAktualisieren(neuerIndex || Aktualisierungsstufe == 3, true);
        if (altts != s.getExtern()->Programme.NutzeTessaro && oProjecte) oProjecte->ReopenAktLabel();
    }
    // Stands after the block because the panel must be unlocked before it is built again. The test
    // for the side panel repeats the one in the cleanup, so a panel that was just closed is not
    // touched.
    if (s.KV7Fkt(eKV7FktRechts) && v.FarbanpassungGleich && RechtsOwner) {
        if (stufe >= 3) {
            // At stage 3 sizes and fonts may have changed, so the panel is measured and built
            // again. That loses the reader's place; the colour group is therefore opened again and
            // scrolled to the font section.
            r->Resize(RechtsOwner->Width(), RechtsOwner->Height(), true, false);
            r->Aktualisieren(false, false, true);
            r->OeffneGruppeManuell(IDRec.ID_Gruppe_Farblayout);
            r->ScrollElementTop(IDRec.ID_Absatz_Schrift);
        } else if (neuerIndex && stufe > 1) {
            r->Aktualisieren(true, false, true);
            r->OeffneGruppeManuell(IDRec.ID_Gruppe_Farblayout);
            r->KapitelEinAus(IDRec.ID_Kapitel_Farblayout + 1);
        }
    }
    Spur1(u"TKVHauptwinControlRechtsCtrl.SpeichereRechts out", 2);
}
