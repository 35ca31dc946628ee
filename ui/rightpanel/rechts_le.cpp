// The QSO entry side panel: creation, destruction and the build of its element list.
#include "ui/rightpanel/rechts_le.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/geraete_rechts.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/satelliten_rolle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

namespace {

// Shared placement value for the panel's ordinary elements; the help button in BaueFuss is placed
// differently.
constexpr enumRechtsCtrlWo kMitte = eRechtsCtrlEinstellungenMitte;
// Empty handler for elements that report nothing. Elements bound to a setting get Anpassen()
// instead, so passing kKein there would let a change go unnoticed.
const TNotifyEvent kKein;

// The German or English source text itself is handed to the dictionary. Number prefixes, indents
// and placeholders are therefore kept out of the literal or replaced after the call, so that the
// text being looked up stays constant.
String T(const char16_t* s) { return Uebersetze(s); }

// "a","b",... of the translated items.
String Quotiert(std::initializer_list<const char16_t*> items, bool uebersetzen) {
    // The quotes let an item contain a comma of its own, as "1.Buchstabe groß,Rest klein" does.
    // Nothing is escaped, so an item must not contain a double quote. An empty list gives an empty
    // string.
    String s;
    for (const char16_t* i : items) {
        // After the first round s holds at least the two quote marks, so the test works as "not
        // the first item" even if that item is empty.
        if (!s.empty()) s += u",";
        // With uebersetzen false the items go in as written, which the choice of base layouts uses
        // to show its names untranslated.
        s += u"\"" + (uebersetzen ? Uebersetze(i) : String(i)) + u"\"";
    }
    return s;
}

}  // namespace

// Returns a reference to the one shared instance, so a module that fills a hook changes what later
// callers see. Each hook may still be empty, which is why the panel tests it before every call.
TLERechtsHooks& LERechtsHooks() {
    static TLERechtsHooks h;  // kv-hooks: a plain struct of empty functions until the modules fill it
    return h;
}

// Each row ties a caption to the flag it edits and, optionally, to a second flag that decides
// whether the row is shown; nullptr there means it always is. The row index is also the index into
// sc_behalten. "RST sent" is missing on purpose here: BaueEingabewerte adds it by hand ahead of
// these rows.
const std::array<TLEListenItem, 14>& TLogeingamControlRechtsCtrl::BehaltenItems() {
    using R = TLEEinstellungenCtrlRec;
    // The size must match the number of rows. A larger size would compile, but the extra rows
    // would hold null member pointers that the list loops then dereference.
    static const std::array<TLEListenItem, 14> items{{
        {u"RST rcvd", &R::checkrstrbehalten_b, &R::checkrstrbehalten_v},
        {u"UTC", &R::checkutcbehalten_b, nullptr},
        {u"Freq 1", &R::checkbox2_b, nullptr},
        {u"Freq 2", &R::checkbox3_b, nullptr},
        {u"Mode", &R::checkbox4_b, nullptr},
        {u"Satellit", &R::checkbox5_b, nullptr},
        {u"Remarks", &R::checkbox6_b, nullptr},
        {u"Special", &R::checkbox7_b, nullptr},
        {u"QSL sent", &R::checkbox8_b, nullptr},
        {u"Eigener Locator", &R::checkbox9_b, nullptr},
        {u"Eigene Antenne", &R::checkbox10_b, nullptr},
        {u"Eigener TRX", &R::checkbox11_b, nullptr},
        {u"Eigene Power", &R::checkbox12_b, nullptr},
        {u"Datum", &R::checkbox13_b, nullptr},
    }};
    return items;
}

// Same row layout as BehaltenItems, indexed in step with sc_deaktivieren. A set flag means the
// field is switched off. Several flags have names that say nothing, such as checkbox1_b for LDK or
// checkbox40_b for US-County, so the caption in the row is the place to look up what a flag
// belongs to.
const std::array<TLEListenItem, 29>& TLogeingamControlRechtsCtrl::DeaktivierenItems() {
    using R = TLEEinstellungenCtrlRec;
    // Only "Endzeit" and "RSTs" carry a condition; the other rows are listed whatever the settings
    // say.
    static const std::array<TLEListenItem, 29> items{{
        {u"Datum", &R::checkdatumdeaktivieren_b, nullptr},
        {u"UTC", &R::checkutcdeaktivieren_b, nullptr},
        {u"Endzeit", &R::checkenddeaktivieren_b, &R::checkenddeaktivieren_e},
        {u"RSTr", &R::checkrstrdeaktivieren_b, nullptr},
        {u"RSTs", &R::checkrstsdeaktivieren_b, &R::checkrstsdeaktivieren_e},
        {u"Name", &R::checknamedeaktivieren_b, nullptr},
        {u"QTH", &R::checkqthdeaktivieren_b, nullptr},
        {u"Locator", &R::checklocdeaktivieren_b, nullptr},
        {u"Freq 1", &R::checkfreq1deaktivieren_b, nullptr},
        {u"Freq 2", &R::checkfreq2deaktivieren_b, nullptr},
        {u"Mode", &R::checkmodedeaktivieren_b, nullptr},
        {u"Satellit", &R::checksatdeaktivieren_b, nullptr},
        {u"DOK", &R::checkdokdeaktivieren_b, nullptr},
        {u"LDK", &R::checkbox1_b, nullptr},
        {u"DIG", &R::checkdigdeaktivieren_b, nullptr},
        {u"AGCW", &R::checkagcwdeaktivieren_b, nullptr},
        {u"MF", &R::checkmfdeaktivieren_b, nullptr},
        {u"Excall", &R::checkexcalldeaktivieren_b, nullptr},
        {u"IOTA", &R::checkiotadeaktivieren_b, nullptr},
        {u"QSLvia", &R::checkqslviadeaktivieren_b, nullptr},
        {u"Special", &R::checkspezialdeaktivieren_b, nullptr},
        {u"QSL rcvd", &R::checkqslrdeaktivieren_b, nullptr},
        {u"QSL sent", &R::checkqslsdeaktivieren_b, nullptr},
        {u"Bemerkung", &R::checkremdeaktivieren_b, nullptr},
        {u"Call-Bemerkung", &R::checkcallremdeaktivieren_b, nullptr},
        {u"Stationsnummer", &R::checkstationdeaktivieren_b, nullptr},
        {u"US-State", &R::checkusstatedeaktivieren_b, nullptr},
        {u"US-County", &R::checkbox40_b, nullptr},
        {u"Power", &R::checkbox41_b, nullptr},
    }};
    return items;
}

// --- creation and destruction

TLogeingamControlRechtsCtrl::TLogeingamControlRechtsCtrl(TqkForm* Owner, bool inUnterebene)
    : TControlRechtsCtrlCustom(Owner, eFarbNrQSO, inUnterebene) {
    // These starting values hold when no entry window is found: full panel, eShowZuvuzev and the
    // active project. The window's own answers replace them below.
    LEnuroben = false;
    enumShowLogWas was = eShowZuvuzev;
    TdbProject* logbuch = AktProject();
    TLERechtsHooks& h = LERechtsHooks();
    if (ILogEingabeRechts* f = Fenster()) {
        was = f->eShowLogWas();
        LEnuroben = f->nuroben();
        // The window's project can differ from the active one. It goes to the settings controller
        // only, while the list panel and the favourites controller are given AktProject().
        logbuch = f->aktdbProjectLE();
        // A window that has only the upper part gets neither the list panel nor the device panel.
        // EinstellungenRechts relies on the same flag and leaves out the whole extra window
        // section.
        if (!LEnuroben) {
            if (h.ErstelleLogsPanel) LogsControlRechtsCtrl = h.ErstelleLogsPanel(Owner, *f, AktProject(), was);
            // The keyer callback holds the raw window pointer, so the window has to outlive this
            // sub-panel. The other callbacks hold this, which is sound because the sub-panel is
            // owned here and released in the destructor.
            GeraeteControlRechtsCtrl = std::make_unique<TGeraeteControlRechtsCtrl>(
                Owner, true, true, true, true, true, true, true, [f] { f->AktualisiereCWKeyer(); },
                [this](bool b) { CATEinAus(b); }, [this](bool b) { KeyerEinAus(b); }, [this](bool b) { RotorEinAus(b); },
                [this](bool b) { GPSEinAus(b); });
        }
    }
    // If a hook is empty the member stays null. Later code tests both controllers before use, so
    // the panel can still be built without them.
    if (h.ErstelleEinstellungenCtrl) LEEinstellungenCtrl = h.ErstelleEinstellungenCtrl(Owner, logbuch);
    if (h.ErstelleFavoritenCtrl) QSOFelderFavoritenAuswahlCtrl = h.ErstelleFavoritenCtrl(AktProject(), was);
}

// The order matters: the pending save comes first, while the record, the sub-panels and both
// controllers still exist. Then the bitmaps and sub-panels go, and last the two controllers, each
// after its record has been taken back from it.
TLogeingamControlRechtsCtrl::~TLogeingamControlRechtsCtrl() {
    // The timer belongs to the owner form, which may outlive the panel: a pending save runs now
    // and the timer never fires for this panel again.
    if (TimerSpeichereRechts) {
        // Read before the timer is switched off, since afterwards Enabled() could no longer tell
        // whether a save was waiting.
        bool ausstehend = TimerSpeichereRechts->Enabled();
        TimerSpeichereRechts->SetEnabled(false);
        TimerSpeichereRechts->OnTimer = nullptr;
        if (ausstehend) {
            try {
                // The timer's Tag carries the first argument of the postponed call: 1 gives true,
                // any other value false.
                Speichere(TimerSpeichereRechts->Tag() == 1, false);
            } catch (...) {
                // An exception leaving a destructor would end the program, so a failed save is
                // logged and the teardown goes on.
                ProtokolliereAusnahme(u"TLogeingamControlRechtsCtrl.Destroy");
            }
        }
    }
    // The image elements were given plain pointers to these bitmaps, while ownership stayed in
    // RechtsRec. After this point those pointers must not be used for drawing.
    RechtsRec.BitmapFarben.reset();
    RechtsRec.BitmapLELayout.reset();
    RechtsRec.BitmapFensteraufteilung.reset();
    LogsControlRechtsCtrl.reset();
    GeraeteControlRechtsCtrl.reset();
    ClusterControlRechtsCtrl.reset();
    SATControlRechtsCtrl.reset();
    StatTabelleControlRechtsCtrl.reset();
    KarteControlRechtsCtrl.reset();
    if (LEEinstellungenCtrl) {
        // The record is a member of this object and the controller was asked to fill it, so it is
        // withdrawn while the controller is still alive. The favourites record below is handled
        // the same way.
        LEEinstellungenCtrl->EntferneDatenRec(RechtsRec.LE);
        LEEinstellungenCtrl.reset();
    }
    if (QSOFelderFavoritenAuswahlCtrl) {
        QSOFelderFavoritenAuswahlCtrl->EntferneDatenRec(RechtsRec.Fav);
        QSOFelderFavoritenAuswahlCtrl.reset();
    }
}

// Looks the window up anew on every call instead of storing it. The result is null without an
// owner, without a filled hook, or when the hook itself finds none, so every caller has to test
// it.
ILogEingabeRechts* TLogeingamControlRechtsCtrl::Fenster() const {
    const TLERechtsHooks& h = LERechtsHooks();
    return RechtsOwner && h.LEFenster ? h.LEFenster(RechtsOwner) : nullptr;
}

// Null when there is no project list or when the list returns none; LadeRechtsRec then skips
// everything stored per project.
TdbProject* TLogeingamControlRechtsCtrl::AktProject() const { return oProjecte ? oProjecte->getAktProject() : nullptr; }

// Without a window the standard layout is assumed, so the build functions always have a valid
// layout to branch on.
enumLELayoutMode TLogeingamControlRechtsCtrl::LayoutModus() const {
    ILogEingabeRechts* f = Fenster();
    return f ? f->aktlbmode() : eLELayoutStd;
}

// One common change handler for the bound elements: RechtsAnpassen receives the sender and has to
// work out from it what changed. The handler holds this and must not be called once the panel is
// gone.
TNotifyEvent TLogeingamControlRechtsCtrl::Anpassen() {
    return [this](TObject* s) { RechtsAnpassen(s); };
}

// Builds the caption of the minutes row from the loaded offset. An offset of "10" ends in "- 10
// min nach UTC", while 0 or a negative value is raised to 1, so the row never offers zero minutes.
String TLogeingamControlRechtsCtrl::MinutenCaption() const {
    Integer n = Strings().StrToInt_(RechtsRec.LE.eVUTCOffset_s);
    if (n < 1) n = 1;
    return u"        - " + IntToStr(n) + u" " + T(u"min nach UTC");
}

// --- the build

void TLogeingamControlRechtsCtrl::FuelleCaptions() {
    // All captions are translated again on each load, before any of the build functions reads
    // them. LadeRechtsRec makes this call, so a build that skipped it would show empty or outdated
    // texts.
    sc_cmitnull = T(u"Null bei Call, Loc, DOK mit Querstrich");
    sc_VQRG1 = T(u"Freq 1");
    sc_VMode = T(u"Mode");
    sc_VRSTs = T(u"RST sent");
    sc_VRSTsdigi = T(u"RST s (digital)");
    sc_VRSTr = T(u"RST rcvd");
    sc_VRSTrdigi = T(u"RST r (digital)");
    sc_VQSLs = T(u"QSL sent");
    sc_VQSLr = T(u"QSL rcvd");
    sc_VSpecial = T(u"Special");
    sc_VRem = T(u"Remarks");
    sc_VStation = T(u"Stations-Nr");
    sc_VEigLoc = T(u"Eig.Locator");
    sc_VEigAnt = T(u"Eig.Antenne");
    sc_VEigTRX = T(u"Eig.TRX");
    sc_VEigPwr = T(u"Eig.Power");
    // Caption i belongs to table row i, also for rows that the build later leaves out. The caption
    // arrays therefore need at least as many places as the tables have rows.
    for (size_t i = 0; i < BehaltenItems().size(); ++i) sc_behalten[i] = T(BehaltenItems()[i].text);
    for (size_t i = 0; i < DeaktivierenItems().size(); ++i) sc_deaktivieren[i] = T(DeaktivierenItems()[i].text);
    sc_eVDatumAuto = T(u"Datum automatisch eintragen");
    sc_eVZeitauto = T(u"UTC automatisch eintragen");
    // The leading blanks and dash show the row as a sub-option of the one above it. They stand
    // outside T() so that the looked-up text does not contain them.
    sc_eVZeitSpeichern = u"       -  " + T(u"beim Speichern");
    sc_eVZeitCall = u"       -  " + T(u"beim Eintragen des Rufzeichens");
    sc_eVEndAuto = T(u"Endzeit automatisch eintragen");
    sc_eVEndEnd = u"        - " + T(u"beim Speichern");
    sc_checkenter = T(u"Abspeichern mit <Enter> und Clear mit <ESC>");
    sc_checkmodeauto = T(u"Mode automatisch setzen nach Frequenzeingabe");
    sc_checkmode59 = T(u"RST 59/599/-01 - Anpassung nach Mode-Eingabe");
    sc_checkssbautoFT4 = T(u"FT4 als Mode setzen, wenn RST mit Minus- oder Plus-Zeichen (sonst FT8)");
    sc_checkssbauto = T(u"SSB als Mode setzen nach zweistelligem RST");
    sc_checkabfrageloc = T(u"Sicherheitsabfrage, wenn in Programmoptionen anderer Loc. angegeben ist");
    sc_checkautoselect = T(u"Autoselektion für alle Eingabefelder außer Datum,UTC,Freq");
    sc_checklocinlog =
        T(u"Locator aus Präfixdatei holen (4-stellig), wenn Locator für Rufzeichen nicht gefunden wurde");
    sc_checklocinlogdl = T(u"JO51 als Loc. für DL einsetzen, wenn Locator für Rufzeichen nicht gefunden wurde");
    sc_checkautoqsl = T(u"AutoQSL-Funktion aktivieren");
    sc_checkplaus = T(u"Gültigkeitsüberprüfungen bei Dateneingabe");
    sc_checkauffuellen = T(u"beim Ändern leere Felder automatisch aus Datenbanken auffüllen");
    sc_AnzeigeQSOsMitCallBeiEdit = T(u"beim Ändern in der QSO-Liste sofort alle QSOs mit diesem Rufzeichen anzeigen");
    sc_checkusstate = T(u"US-State und County nur aktivieren, wenn DXCC=USA");
    sc_checksortdxcc = T(u"während der Call-Eingabe nach DXCC statt Call sortieren");
    sc_checkfilter = T(u"QSO für festgelegte Diplomauswertungen prüfen");
    sc_checkqslinfo = T(u"QSL-Info der Gegenstation unter der Entfernungsangabe anzeigen");
    sc_checkswl = T(u"Zuvuzev im SWL-Modus führen");
    sc_checkswleinfach = T(u"kein doppeltes Abspeichern");
    // The position is the link to the data: caption i labels checklistoptionenleiste_b[i].
    // Inserting a name in the middle would move every later caption to another button's flag, so
    // the order has to stay in step with the record.
    static const std::array<const char16_t*, 12> knoepfe{
        u"Fenstereinteilung", u"CAT",   u"Rotor",  u"GPS",
        u"Web",               u"eig.Locator", u"Station", u"Reiter",
        u"Kommunikationsstatus", u"Layoutumschaltung", u"Farbschema", u"CW-Keyer"};
    for (size_t i = 0; i < knoepfe.size(); ++i) sc_checklistoptionenleiste[i] = T(knoepfe[i]);
    sc_checkoptionenleisteinfobereichunten =
        T(u"Optionenleiste im Infobereich unter den Eingabefeldern, wenn ausreichend Platz");
    sc_checkoptionenleistesenkrecht = T(u"Optionenleiste rechts neben Eingabefeldern");
    sc_checkoptionenleistewaagerecht = T(u"Optionenleiste unter Eingabefeldern");
    sc_checkoptionenleistegruen = T(u"Schalter grün umrandet, wenn Gerät an");
    sc_Fenstereng = T(u"Zusatzfenster eng zusammenrücken, um Platz zu sparen");
    sc_Eingabeoben = T(u"QSO-Eingabefelder oben");
    sc_Eingabeunten = T(u"QSO-Eingabefelder unten");
    // Index 0 is for entry fields at the top, where the extra windows lie below them; index 1 is
    // for entry fields at the bottom. BaueZusatzfenster picks the index from eingabeunten_b.
    sc_uebereinander = {T(u"untere Zusatzfenster übereinander"), T(u"obere Zusatzfenster übereinander")};
    sc_nebeneinander = {T(u"untere Zusatzfenster nebeneinander"), T(u"obere Zusatzfenster nebeneinander")};
    sc_externcluster = T(u"DX-Alarm als Extrafenster");
    sc_externkarte = T(u"Karte als Extrafenster");
    sc_externwebbrow = T(u"Webbrowser als Extrafenster");
    sc_externauto = T(u"alle Extrafenster automatisch öffnen, wenn das QSO-Eingabefenster geöffnet wird");
    sc_externclusternichtschliessen =
        T(u"DX-Alarm-Fenster nach dem Schließen des QSO-Eingaefenster geöffnet lassen");
    sc_checkbtnausblenden = T(u"Schalter unten automatisch ausblenden, wenn man sich mit der Maus entfernt");
    sc_checkbtneinblenden = T(u"Schalter unten automatisch einblenden, wenn man mit der Maus in die Nähe kommt");
    sc_checkschalterklein = T(u"oben über Eingabebereich nur kleine Schalter");
    sc_LE_FontskalSchalter =
        T(u"Schalter für Änderung der Schriftgröße einzelner Fensterbereiche oben anzeigen (Aa-Schalter)");
    sc_cNullzeit = T(u"00:00 bei Endzeit und in QSO-Liste darstellen, wenn Zeitangabe leer ist");
    sc_AnimFlagge = T(u"Flagge in der QSO-Eingabe animieren");
}

// Fills RechtsRec from the settings controller, the favourites, the program settings, the active
// project and the windows that are open now. Later steps read what earlier ones loaded: the offset
// tick and the field order both need R.LE. Where a source is missing, its fields keep their
// previous values.
void TLogeingamControlRechtsCtrl::LadeRechtsRec() {
    TLERechtsRec& R = RechtsRec;
    ILogEingabeRechts* f = Fenster();
    // Step 2: the entry settings.
    if (LEEinstellungenCtrl) {
        // This runs again on every rebuild, so the record is taken back from the controller before
        // it is handed over for filling once more.
        LEEinstellungenCtrl->EntferneDatenRec(R.LE);
        LEEinstellungenCtrl->InitDatenRec(R.LE, false, true);
        // The stored flag is negated: true means the options bar is not vertical. It is spread
        // over two opposite ticks, so a stored false gives vertical ticked and horizontal clear.
        R.checkoptionenleistesenkrecht_b = !R.LE.checknoptionenleistesenkrecht_b;
        R.checkoptionenleistewaagerecht_b = R.LE.checknoptionenleistesenkrecht_b;
    }
    // Step 3: favourites and the XPress report.
    FavoritenLaden();
    // The separate report parts are offered only in the XPress layout, where BaueEingabewerte
    // binds four edits to them. It has to follow the loading of R.LE.
    if (LayoutModus() == eLELayoutXPress) RSTsTeilen();
    // Steps 4 to 9: program settings.
    ToSetups& S = Setups();
    const ToSetupWeitere& W = *S.getWeitere();
    R.cmitnull_b = W.MitNull;
    R.GrossKlein_i = W.GrossKlein;
    R.cnullzeit_b = W.NullZeit;
    // The edit field works on text, so the number is converted here and the panel's copy stays a
    // string.
    R.AnzNachkomma_s = IntToStr(W.AnzNachkomma);
    FuelleCaptions();
    const String& off = R.LE.eVUTCOffset_s;
    // The tick is derived, not stored: an empty offset, "0" and "99" leave it clear, while "10"
    // sets it.
    R.eVUTCOffset_b = !off.empty() && off != u"0" && off != u"99";
    const ToSetupLayout& L = *S.getLayout();
    // The setting says "large spacing" but the checkbox says "close together", hence the negation.
    R.nLE_EditAbstandGross_b = !L.LE_EditAbstandGross;
    R.LE_FontskalSchalter_b = L.LE_FontskalSchalter;
    TdbProject* p = AktProject();
    if (p) {
        // Looks at all three layouts, not just the current one. A divider at 0 or 100 does not
        // count; any other position in a single layout clears the tick. Values 0, 100 and 40 clear
        // it because of the 40, while 0, 100 and 0 leave the value from the settings.
        for (enumLELayoutMode m : {eLELayoutStd, eLELayoutPapier, eLELayoutXPress}) {
            Word w = p->getsplitterobenunten_(m);
            if (w != 0 && w != 100) R.nLE_EditAbstandGross_b = false;
        }
    }
    R.Reihenfolge_s.clear();
    // The list is dereferenced just below and may not exist yet after a fresh start or a reload of
    // the record.
    if (!R.LE.Feldreihenfolge_ts) R.LE.Feldreihenfolge_ts = std::make_unique<TStringList>();
    // Filling needs both the controller and a window. Without either, the list keeps what it
    // already held; otherwise it is emptied first so no entry from an earlier load remains.
    if (LEEinstellungenCtrl && f) {
        R.LE.Feldreihenfolge_ts->Clear();
        LEEinstellungenCtrl->GetLEEingabefeldListe(*R.LE.Feldreihenfolge_ts);
    }
    // Runs after the field list has been refreshed and after Reihenfolge_s was cleared; that text
    // is what the order list box is bound to later.
    ListeAusFeldreihenfolge();
    const ToSetupAnimation& A = *S.getAnimation();
    R.AnimFlagge_b = A.AnimFlagge;
    R.Listesofortaktualisieren_b = A.LEListesofortaktualisieren;
    R.Listeleer_b = A.LEListeLeer;
    R.LE_FTasten_deaktivieren_b = W.LE_FTasten_Deaktivieren;
    // Step 10: the window settings of the base layout.
    enumLELayoutMode m = LayoutModus();
    if (p) {
        R.Fenstereng_b = p->LEFenstereng(m);
        // One stored divider flag supplies both opposite ticks, and the entry position does the
        // same two lines further down. With a project loaded, exactly one tick of each pair is
        // therefore set.
        R.uebereinander_b = p->splittervh_unten(m);
        R.nebeneinander_b = !p->splittervh_unten(m);
        R.eingabeunten_b = p->LEEingabeunten(m);
        R.eingabeoben_b = !R.eingabeunten_b;
        // The two stored numbers are read differently: for externauto any value other than 0
        // counts as on, for externclusternichtschliessen only 1 does. A stored 2 would tick the
        // first and leave the second clear.
        R.externauto_b = p->externauto(m) != 0;
        R.externclusternichtschliessen_b = p->externclusternichtschliessen(m) == 1;
    }
    // Step 11: the extra windows open now.
    R.externkarte_b = f && f->KarteExternVorhanden();
    R.externcluster_b = DXCluster().FensterAktiv();
    R.externwebbrow_b = f && f->WebbrowExternSichtbar();
    // Step 12.
    if (p) R.OptionenleisteZeigen_b = p->getLogVorgabe_().OptionenleisteZeigen;
    // The enum value doubles as the selected entry of the base layout choice, so the order of the
    // enum and the order of the three texts in EinstellungenRechts have to agree.
    R.GrundLayout_i = Integer(m);
}

// Builds the whole panel afresh. The order is fixed: clear the ids, store a waiting change, load
// the record, then append the elements. The build functions take their values, visibility and
// captions from the loaded record, so none of them may run before LadeRechtsRec.
void TLogeingamControlRechtsCtrl::EinstellungenRechts() {
    // Happens even if no panel is available. An element that is left out this time, for example
    // outside expert mode, then does not keep an id from the previous build that might now belong
    // to something else.
    IDRec = TLERechtsIDRec{};
    TRechtsCtrlBasis* rp = Rechts();
    if (!rp) return;
    TRechtsCtrlBasis& r = *rp;
    // A save that is still waiting stores the controls' values before the record is reloaded.
    if (SpeichernAusstehend()) SpeichereJetzt();
    DatenInitialisiert = true;
    LadeRechtsRec();
    // As an embedded part of another panel, the colour is left as the outer panel set it.
    if (!inunterebene) r.SetFarbNr(eFarbNrQSO);
    r.SetModulIndex(eHauptModul_LE);
    r.SetExpertenModusVisible(true);

    r.AddStdHeader(T(u"Einstellungen für QSO-Eingabefenster"), T(u"QSO-Einstellungen"));
    // Changing the base layout is reserved for expert mode; in simple mode BaueFuss adds a note
    // that explains where the choice can be found.
    if (r.Expertenmodus())
        r.AddStdRadiogroup(T(u"LAYOUT"), &RechtsRec.GrundLayout_i, Anpassen(),
                           Quotiert({u"Standard (Funkbetrieb)", u"Papier (nachträgliche QSO-Eingabe)",
                                     u"XPress (Expeditionen / eigene Conteste)"},
                                    false),
                           -1, eRechtsCtrlStd, kMitte);
    // The heading is only needed to set the entry section apart from the extra window section,
    // which is missing when LEnuroben is set.
    if (!LEnuroben) r.AddStdUeberschrift(T(u"EINGABEN"), false, kMitte, false);
    // Elements are appended, so the order of these calls is the order on screen.
    BaueEingabewerte(r);
    BaueEingaberegeln(r);
    BaueEingabefelder(r);
    BaueFensterelemente(r);
    if (!LEnuroben) BaueZusatzfenster(r);
    BaueFuss(r);
}

// Adds the group for default values and for values kept from one QSO to the next. Which rows
// appear depends on the layout and on the visibility flags in the record, so the number of rows
// varies between builds.
void TLogeingamControlRechtsCtrl::BaueEingabewerte(TRechtsCtrlBasis& r) {
    TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    const TNotifyEvent ev = Anpassen();
    const bool xpress = LayoutModus() == eLELayoutXPress;
    // In VCL captions a single ampersand marks a shortcut key, so a visible one has to be written
    // twice.
    r.AddStdGruppe(T(u"<b>Eingabewerte:</b> Vorgaben && \"Behalten\""), T(u"Eingabewerte"), false, kKein, u"",
                   eRechtsCtrlFeldtypNone, nullptr, kKein);
    // GetLastID refers to the element added last. It has to be read directly after the Add call,
    // because one more element in between would silently store the wrong id.
    IDRec.ID_Gruppe_Eingabewerte = r.GetLastID();
    // The Eingestellt... functions supply the text on the chapter's button; the colours chapter
    // passes a plain "ändern" in the same place.
    r.AddStdKapitelEx(T(u"Vorgaben"), T(u"Vorgabewerte werden bei jedem QSO automatisch in die Eingabefelder eingetragen."),
                      EingestelltVorgabewerte(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte,
                      false);
    // The chapter's button is addressed by the id that follows the last one reported: if GetLastID
    // returns 7, the button is stored as 8. The other chapters use the same rule, so it would have
    // to be changed for all of them together.
    IDRec.ID_KapitelBtn_Vorgabewerte = r.GetLastID() + 1;
    r.AddStdEditgrid(ev, 2, kMitte);
    // The id is kept twice: in IDRec for use after the build, and in g so that the following rows
    // can name the grid they belong to.
    const Integer g = IDRec.ID_Editgrid_Vorgaben = r.GetLastID();
    r.AddStdEditgridItem(g, sc_VQRG1, LE.eVQRG1_s);
    r.AddStdEditgridItem(g, sc_VMode, LE.eVMode_s);
    // In the XPress layout the sent report is entered in four separate parts further down, so the
    // two grid rows are left out. In the other layouts the record's flag decides.
    if (!xpress && LE.eVRSTs_v) {
        r.AddStdEditgridItem(g, sc_VRSTs, LE.eVRSTs_s);
        r.AddStdEditgridItem(g, sc_VRSTsdigi, LE.eVRSTsdigi_s);
    }
    r.AddStdEditgridItem(g, sc_VRSTr, LE.eVRSTr_s);
    r.AddStdEditgridItem(g, sc_VRSTrdigi, LE.eVRSTrdigi_s);
    r.AddStdEditgridItem(g, sc_VQSLs, LE.eVQSLs_s);
    r.AddStdEditgridItem(g, sc_VQSLr, LE.eVQSLr_s);
    r.AddStdEditgridItem(g, sc_VSpecial, LE.eVSpecial_s);
    if (!xpress) r.AddStdEditgridItem(g, sc_VRem, LE.eVRem_s);
    r.AddStdEditgridItem(g, sc_VStation, LE.eVStation_s);
    r.AddStdEditgridItem(g, sc_VEigLoc, LE.eVEigLoc_s);
    r.AddStdEditgridItem(g, sc_VEigAnt, LE.eVEigAnt_s);
    r.AddStdEditgridItem(g, sc_VEigTRX, LE.eVEigTRX_s);
    r.AddStdEditgridItem(g, sc_VEigPwr, LE.eVEigPwr_s);
    // The index n selects visibility, caption and value alike. Hidden user fields are skipped but
    // not renumbered: if only field 2 is visible, its row still uses index 2 throughout.
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n]) r.AddStdEditgridItem(g, LE.csL_s[n], LE.eVL_s[n]);
    // The two member fields use entries 1 and 2 of this array, not 0 and 1.
    const auto& M = Setups().getZusatzfelder()->M;
    if (LE.m1_v) r.AddStdEditgridItem(g, M[1].Name, LE.eVM1_s);
    if (LE.m2_v) r.AddStdEditgridItem(g, M[2].Name, LE.eVM2_s);
    if (xpress) {
        // Here the element receives the address of the record's field, as do the other bound
        // controls. RechtsRec must therefore stay in place for as long as the elements exist.
        r.AddStdEdit(T(u"Contest RSTr Feld 1"), &RechtsRec.eRSTscontest1_s, ev, false, false, false, kMitte);
        r.AddStdEdit(T(u"Contest RSTr Feld 2 (lfd.Nr)"), &RechtsRec.eRSTscontestlfdnr_s, ev, false, false, false,
                     kMitte);
        r.AddStdEdit(T(u"Contest RSTr Feld 3 (Wert1)"), &RechtsRec.eRSTscontest3_s, ev, false, false, false, kMitte);
        r.AddStdEdit(T(u"Contest RSTr Feld 4 (Wert2)"), &RechtsRec.eRSTscontest4_s, ev, false, false, false, kMitte);
        r.AddStdCheckbox(T(u"laufende Nr. in RSTs automatisch eintragen"), &LE.checklfdnr_b, ev, false, kMitte, 0);
        r.AddStdAnmerkung(T(u"Betätige den folgenden Link, wenn Du die Felder festlegen möchtest, die für RST "
                            u"verlangt sind."),
                          kMitte);
        // Leads to the choice of report fields in BaueEingabefelder, which has a matching link
        // back to the default values.
        r.AddStdInternLink(T(u"Felder festlegen"), [this](TObject* s) { EingabefelderOeffnenClick(s); }, u"rechts",
                           kMitte);
    }
    r.AddStdKapitelEx(T(u"\"Behalten\""),
                      T(u"Bei \"Behalten\" kann man bestimmen, ob der zuletzt eingetragene Wert beim nächsten QSO "
                        u"wieder eingetragen werden soll."),
                      EingestelltBehalten(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte,
                      false);
    IDRec.ID_KapitelBtn_Behalten = r.GetLastID() + 1;
    // The list box is added empty; its rows follow one by one and name it by the id read on the
    // next line.
    r.AddStdCheckListBox(u"", &RechtsRec.varBehalten_s, ev, 2, kMitte);
    const Integer b = IDRec.ID_Checklistbox_Behalten = r.GetLastID();
    // This row takes its caption from the record instead of the translated table, which is why it
    // is added on its own. It always comes first.
    r.AddStdCheckListBoxItem(b, LE.checkrstsbehalten_s, LE.checkrstsbehalten_b, true, true);
    for (size_t i = 0; i < BehaltenItems().size(); ++i) {
        const TLEListenItem& it = BehaltenItems()[i];
        // A missing condition means the row is always shown. If checkrstrbehalten_v is false, row
        // 0 is skipped, and "UTC" still uses caption 1 because the index runs on.
        if (it.bedingung && !(LE.*it.bedingung)) continue;
        // The member pointer from the table selects the flag within the record that was just
        // loaded.
        r.AddStdCheckListBoxItem(b, sc_behalten[i], LE.*it.wert, true, true);
    }
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n]) r.AddStdCheckListBoxItem(b, LE.csL_s[n], LE.csL_b[n], true, true);
    r.AddStdEndGruppe();
}

// Adds the group with the writing, date and SWL rules. Simple mode shows only the common rules;
// the values behind the expert rows are loaded all the same, they are just not offered for
// editing.
void TLogeingamControlRechtsCtrl::BaueEingaberegeln(TRechtsCtrlBasis& r) {
    TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    const TNotifyEvent ev = Anpassen();
    const bool E = r.Expertenmodus();
    r.AddStdGruppe(T(u"<b>Regeln</b>Schreibweisen, Datum && UTC, SWL etc"), T(u"Eingaberegeln"), false, kKein, u"",
                   eRechtsCtrlFeldtypNone, nullptr, kKein);
    r.AddStdKapitelEx(T(u"Datum && Uhrzeit"), T(u"Während des QSOs manuell oder automatisch einsetzen."),
                      EingestelltDatumUhrzeit(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein,
                      kMitte, false);
    IDRec.ID_KapitelBtn_DatumUhrzeit = r.GetLastID() + 1;
    r.AddStdCheckListBox(u"", &RechtsRec.varDatum_s, ev, 1, kMitte);
    const Integer d = IDRec.ID_Checklistbox_Datum = r.GetLastID();
    r.AddStdCheckListBoxItem(d, sc_eVDatumAuto, LE.eVDatumAuto_b, true, true);
    r.AddStdCheckListBoxItem(d, sc_eVZeitauto, LE.eVZeitauto_b, true, true);
    // A sub-option passes its parent's flag where independent rows pass true. With automatic UTC
    // off, both UTC sub-options depend on a false value; the end time rows below follow
    // eVEndAuto_b in the same way.
    r.AddStdCheckListBoxItem(d, sc_eVZeitSpeichern, LE.eVZeitSpeichern_b, LE.eVZeitauto_b, true);
    r.AddStdCheckListBoxItem(d, sc_eVZeitCall, LE.eVZeitCall_b, LE.eVZeitauto_b, true);
    r.AddStdCheckListBoxItem(d, sc_eVEndAuto, LE.eVEndAuto_b, true, true);
    r.AddStdCheckListBoxItem(d, sc_eVEndEnd, LE.eVEndEnd_b, LE.eVEndAuto_b, true);
    // This caption contains the current number of minutes, so it is made here from the loaded
    // offset and not taken from the captions prepared in FuelleCaptions.
    r.AddStdCheckListBoxItem(d, MinutenCaption(), RechtsRec.eVUTCOffset_b, LE.eVEndAuto_b, true);
    r.AddStdCheckListBoxItem(d, sc_cNullzeit, RechtsRec.cnullzeit_b, true, true);
    r.AddStdAbsatz(false, kMitte);
    r.AddStdUeberschrift(T(u"Weitere Regeln"), true, kMitte, false);
    r.AddStdAbsatz(true, kMitte);
    r.AddStdCheckListBox(u"", &RechtsRec.varweitere_s, ev, 0, kMitte);
    const Integer w = IDRec.ID_Checklistbox_Weitere = r.GetLastID();
    r.AddStdCheckListBoxItem(w, sc_checkenter, LE.checkenter_b, true, true);
    r.AddStdCheckListBoxItem(w, sc_checkmodeauto, LE.checkmodeauto_b, true, true);
    r.AddStdCheckListBoxItem(w, sc_checkmode59, LE.checkmode59_b, true, true);
    r.AddStdCheckListBoxItem(w, sc_checkssbautoFT4, LE.checkssbautoFT4_b, true, true);
    r.AddStdCheckListBoxItem(w, sc_checkssbauto, LE.checkssbauto_b, true, true);
    if (E) {
        r.AddStdCheckListBoxItem(w, sc_checkabfrageloc, LE.checkabfrageloc_b, true, true);
        r.AddStdCheckListBoxItem(w, sc_checkautoselect, LE.checkautoselect_b, true, true);
        r.AddStdCheckListBoxItem(w, sc_checklocinlog, LE.checklocinlog_b, true, true);
        r.AddStdCheckListBoxItem(w, sc_checklocinlogdl, LE.checklocinlogdl_b, true, true);
        r.AddStdCheckListBoxItem(w, sc_checkplaus, LE.checkplaus_b, true, true);
        // Each row holds the address of the caption, the address of the flag and a copy of its
        // visibility. The flag has to be an address so that the list row is tied to the record's
        // own field and not to a temporary.
        const std::pair<const String*, std::pair<bool*, bool>> bedingt[] = {
            {&sc_checkauffuellen, {&LE.checkauffuellen_b, LE.checkauffuellen_v}},
            {&sc_AnzeigeQSOsMitCallBeiEdit, {&LE.AnzeigeQSOsMitCallBeiEdit_b, LE.AnzeigeQSOsMitCallBeiEdit_v}},
            {&sc_checkusstate, {&LE.checkusstate_b, LE.checkusstate_v}},
            {&sc_checksortdxcc, {&LE.checksortdxcc_b, LE.checksortdxcc_v}},
            {&sc_checkfilter, {&LE.checkfilter_b, LE.checkfilter_v}},
            {&sc_checkqslinfo, {&LE.checkqslinfo_b, LE.checkqslinfo_v}},
        };
        // Each row is judged by itself: if checkusstate_v is false, only the US state rule is
        // missing and the remaining ones close up.
        for (const auto& [cap, wv] : bedingt)
            if (wv.second) r.AddStdCheckListBoxItem(w, *cap, *wv.first, true, true);
        r.AddStdCheckListBoxItem(w, sc_cmitnull, RechtsRec.cmitnull_b, true, true);
        r.AddStdCheckbox(sc_checkautoqsl, &LE.checkautoqsl_b, ev, false, kMitte, 0);
        r.AddStdInternLink(T(u"AutoQSL-Funktion konfigurieren"), [this](TObject* s) { AutoQSLEinstellenClick(s); },
                           u"rechts", kMitte);
        IDRec.ID_Schalter_AutoQSL = r.GetLastID();
        // Acts on the element added last, which is the link. Reading its id in between does no
        // harm, but adding another element would hide the wrong one.
        r.SetLastAddVisible(LE.checkautoqsl_b);
        r.AddStdLabel(u" ", kMitte);
        const ToSetupWeitere& W = *Setups().getWeitere();
        // The placeholder is replaced after translation, so a translated text has to keep xxxx.
        // With the field names "DOK" and "LDK" the caption becomes "Schreibweise von Name , QTH,
        // DOK, LDK und IOTA".
        String cap = Strings().strErsetze(T(u"Schreibweise von Name , QTH, xxxx und IOTA"), u"xxxx",
                                          W.DOK + u", " + W.LDK);
        // The choice is stored as a position in this list, so reordering the texts would change
        // the meaning of values already saved. Two of the texts contain commas and depend on the
        // quoting.
        r.AddStdComboauswahlBreit(cap,
                                  Quotiert({u"gemischt (keine Änderung)", u"große Buchstaben", u"kleine Buchstaben",
                                            u"1.Buchstabe groß,Rest klein", u"1.Buchst.groß, Rest gemischt"},
                                           true),
                                  &RechtsRec.GrossKlein_i, ev, kMitte);
        r.AddStdLabel(u" ", kMitte);
        // Here the quotes are part of the texts that are looked up. Building this list with
        // Quotiert would ask the dictionary for different texts.
        String dok = T(u"\"Keine Einschränkungen\"") + u"," + T(u"\"Nur DL-Rufzeichen, auch vom Ausland aus\"") + u"," +
                     T(u"\"Nur DL-Rufzeichen, nur Inland\"");
        r.AddStdComboauswahlBreit(T(u"Eintragungen in das DOK- und LDK-Feld:"), dok, &LE.edldok_i, ev, kMitte);
        // The choice is always created and merely hidden when edldok_e is false, so the sequence
        // of elements stays the same.
        r.SetLastAddVisible(LE.edldok_e);
    }
    r.AddStdLabel(u" ", kMitte);
    // From here on the elements appear in simple mode too.
    r.AddStdEdit(T(u"Anzahl Frequenz-Nachkommastellen:"), &RechtsRec.AnzNachkomma_s, ev, false, false, false, kMitte);
    r.AddStdKapitelEx(T(u"SWL"), T(u"Einstellungen, wenn das Zuvuzev als SWL-Log geführt werden soll."),
                      EingestelltSWL(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte, false);
    IDRec.ID_KapitelBtn_SWL = r.GetLastID() + 1;
    r.AddStdCheckListBox(u"", &RechtsRec.varSWL_s, ev, 1, kMitte);
    const Integer s = IDRec.ID_Checklistbox_SWL = r.GetLastID();
    r.AddStdCheckListBoxItem(s, sc_checkswl, LE.checkswl_b, true, true);
    r.AddStdCheckListBoxItem(s, sc_checkswleinfach, LE.checkswleinfach_b, true, true);
    r.AddStdEndGruppe();
}

// Adds the group for the number, choice, locking and order of the entry fields. It contains two
// variable parts: favourites elements that are always created but visible only in the individual
// layout, and contest choices that exist only in XPress.
void TLogeingamControlRechtsCtrl::BaueEingabefelder(TRechtsCtrlBasis& r) {
    TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    const TNotifyEvent ev = Anpassen();
    const bool E = r.Expertenmodus();
    // The layout choice counts from 0, so 3 is the fourth entry, "Individuell". Adding an entry
    // ahead of it in the radio group below would require changing this number as well.
    const bool indiv = LE.rLELayout_i == 3;
    r.AddStdGruppe(T(u"<b>Eingabefelder:</b> Anzahl, De-/Aktivieren, Reihenfolge, Abstand"), T(u"Eingabefelder"), false,
                   kKein, u"", eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_Gruppe_Eingabefelder = r.GetLastID();
    r.AddStdKapitelEx(T(u"Anzahl && Anordung"),
                      T(u"Die folgende Auswahl bestimmt, wieviel und welche Eingabefelder grundsätzlich angezeigt "
                        u"werden."),
                      EingestelltAussehen(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte,
                      false);
    IDRec.ID_KapitelBtn_Aussehen = r.GetLastID() + 1;
    r.AddStdLabel(u" ", kMitte);
    // Called without a sender to prepare the picture before its element exists; the element later
    // uses the same function as its handler.
    MaleLELayout(nullptr);
    // AddStdImage needs a bitmap that exists. It is created only once and kept in the record, so
    // the pointer handed over stays the same across rebuilds.
    if (!RechtsRec.BitmapLELayout) RechtsRec.BitmapLELayout = std::make_unique<TBitmap>();
    // A fifth of the form's height in whole numbers: 1000 gives 200, 999 gives 199. Without an
    // owner form all three measures are 0.
    Integer hoehe = RechtsOwner ? RechtsOwner->Height() / 5 : 0;
    Integer oben = RechtsOwner ? RechtsOwner->Wert2ScreenX(0, eFontFaktorHeight) : 0;
    Integer unten = RechtsOwner ? RechtsOwner->Wert2ScreenX(5, eFontFaktorHeight) : 0;
    r.AddStdImage(RechtsRec.BitmapLELayout.get(), TRect(0, 0, 0, hoehe), TRect(0, oben, 0, unten), kMitte, 0,
                  [this](TObject* s) { MaleLELayout(s); });
    IDRec.ID_Image_LELayout = r.GetLastID();
    // The picture element takes no text when it is added, so the description is set afterwards
    // through its id.
    r.ChangeCaption(IDRec.ID_Image_LELayout, TextLELayout(), false);
    r.AddStdUeberschrift(T(u"Aussehen des Eingabefensters"), true, kMitte, false);
    r.AddStdRadiogroup(u" ", &LE.rLELayout_i, ev,
                       Quotiert({u"Standard: max. Anzahl Eingabefelder", u"Easy: ohne Mitgliedschaften der Gegenstation",
                                 u"Klein: wie Easy, aber Info-Fenster befindet sich oben",
                                 u"Individuell: Festlegung von Favoriten-Feldern"},
                                true),
                       -1, eRechtsCtrlStd, kMitte);
    r.AddStdUeberschrift(T(u"Auswahl und Reihenfolge der Favoriten-Felder"), true, kMitte, false);
    IDRec.ID_Label_FavBedeutend = r.GetLastID();
    // The favourites elements exist in every layout and are only hidden, so their stored ids are
    // valid whichever layout is chosen.
    r.SetLastAddVisible(indiv);
    // This option stands between the favourites elements but applies to every layout, so it has no
    // visibility rule of its own.
    r.AddStdCheckbox(T(u"Eingabefelder eng übereinander, um Platz zu sparen"), &RechtsRec.nLE_EditAbstandGross_b, ev,
                     false, kMitte, 0);
    r.AddStdCheckbox(T(u"Feldbezeichnung in das Eingabefeld schreiben statt vor das Eingabefeld"),
                     &RechtsRec.Fav.checktexthint_b, ev, false, kMitte, 0);
    r.SetLastAddVisible(indiv);
    r.AddStdLabel(T(u"Mit der folgenden Funktion kannst Du bestimmen, welche Felder im Favoriten-Fenster angezeigt "
                    u"werden sollen."),
                  kMitte);
    IDRec.ID_Label_FavAnmerkung1 = r.GetLastID();
    r.SetLastAddVisible(indiv);
    r.AddStdAnmerkung(T(u"Ziehe mit der Maus die gewünschten Einträge in der gewünschten Reihenfolge aus der linken in "
                        u"die rechte Liste oder nutze die Schalter."),
                      kMitte);
    IDRec.ID_Label_FavAnmerkung2 = r.GetLastID();
    r.SetLastAddVisible(indiv);
    // The right-hand list is passed by address because it receives the user's selection; the
    // left-hand one only supplies the entries to choose from.
    r.AddLogSpalteneinstellung(RechtsRec.tabsfavoritenlinks_s, &RechtsRec.tabsfavoritenrechts_s, false, ev, kKein,
                               kKein);
    IDRec.ID_Schalter_FavLoeschen = r.GetLastID();
    r.SetLastAddVisible(indiv);
    r.AddStdInternLink(T(u"auf Standardeinstellung zurücksetzen"), [this](TObject* s) { FavoritenStandardClick(s); },
                       u"rechts", kMitte);
    IDRec.ID_Schalter_FavStandard = r.GetLastID();
    r.SetLastAddVisible(indiv);
    // These elements are not created at all in other layouts, unlike the favourites above, which
    // are hidden.
    if (LayoutModus() == eLELayoutXPress) {
        r.AddStdAbsatzEx(T(u"Contest-Kontrollnummer"),
                         T(u"Je nach Contestausschreibung werden nach dem Rapport in der Kontrollnummer "
                           u"unterschiedliche Werte in bestimmter Reihenfolge gefordert."),
                         kMitte);
        // The numbering is shifted by one: the first value after the report is field 2, matching
        // "Feld 2" in the default values. All three choices share one list of texts, and each
        // stores its own selection.
        r.AddStdComboauswahl(T(u"1.Wert"), LE.RstFelder_s, &LE.RSTFeld2_i, ev, kMitte);
        r.AddStdComboauswahl(T(u"2.Wert"), LE.RstFelder_s, &LE.RSTFeld3_i, ev, kMitte);
        r.AddStdComboauswahl(T(u"3.Wert"), LE.RstFelder_s, &LE.RSTFeld4_i, ev, kMitte);
        r.AddStdCheckbox(T(u"Eingaben erfolgen nur in das RST-Eingabefeld"), &LE.NurRST_b, ev, false, kMitte, 0);
        r.AddStdSchalter(T(u"alle weiteren Eingabefelder deaktivieren"),
                         [this](TObject* s) { NurRSTDeaktivierenClick(s); }, false, kMitte);
        r.AddStdAnmerkung(T(u"Betätige den folgenden Link, wenn Du Vorgabewerte für RSTs und lfd.Nr eintragen "
                            u"möchtest."),
                          kMitte);
        r.AddStdInternLink(T(u"Vorgabewerte"), [this](TObject* s) { VorgabewerteOeffnenClick(s); }, u"rechts", kMitte);
    }
    r.AddStdKapitelEx(T(u"De-/Aktivieren"),
                      T(u"Werden bestimmte Eingabefelder nicht benötigt, dann kann man sie hier ausschalten und "
                        u"später wieder zuschalten."),
                      EingestelltAktivieren(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte,
                      false);
    // A tick in this chapter means the field is locked, the reverse of what a list of active
    // fields would suggest.
    IDRec.ID_KapitelBtn_Aktivieren = r.GetLastID() + 1;
    r.AddStdLabel(T(u"In angehakte Felder keine Eingabe zulassen:"), kMitte);
    r.AddStdCheckListBox(u"", &RechtsRec.varAktivieren_s, ev, 2, kMitte);
    const Integer a = IDRec.ID_Checklistbox_Aktivieren = r.GetLastID();
    for (size_t i = 0; i < DeaktivierenItems().size(); ++i) {
        const TLEListenItem& it = DeaktivierenItems()[i];
        // Same rule as in the "Behalten" list: a skipped row does not shift the captions of the
        // rows after it.
        if (it.bedingung && !(LE.*it.bedingung)) continue;
        r.AddStdCheckListBoxItem(a, sc_deaktivieren[i], LE.*it.wert, true, true);
    }
    // User fields use cl_s and cl_b here, whereas the "Behalten" list uses csL_s and csL_b. Only
    // the visibility flag L_v is common to both, so the two ticks of a field stay independent.
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n]) r.AddStdCheckListBoxItem(a, LE.cl_s[n], LE.cl_b[n], true, true);
    if (E) {
        r.AddStdKapitelEx(T(u"Reihenfolge"),
                          T(u"Diese Funktion ändert die Reihenfolge, mit der Eingabefelder nach Betätigung der Enter- "
                            u"oder Tabulatortaste angesprungen werden."),
                          EingestelltReihenfolge(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein,
                          kMitte, false);
        IDRec.ID_KapitelBtn_Reihenfolge = r.GetLastID() + 1;
        // In the individual layout the order comes from the favourites list, so the separate order
        // chapter is hidden there.
        r.SetLastAddVisible(!indiv);
        r.AddStdLabel(T(u"Die Änderung erfolgt durch die Hoch- oder Runter-Schalter oder durch Ziehen mit der Maus."),
                      kMitte);
        r.AddStdLabel(T(u"Dadurch ändert sich nicht der Standort eines Feldes, aber die Reihenfolge, in der die Felder "
                        u"angesprungen werden."),
                      kMitte);
        if (LEEinstellungenCtrl && Fenster() && RechtsRec.LE.Feldreihenfolge_ts) {
            RechtsRec.LE.Feldreihenfolge_ts->Clear();
            LEEinstellungenCtrl->GetLEEingabefeldListe(*RechtsRec.LE.Feldreihenfolge_ts);
        }
        r.AddStdListboxHochrunter(T(u"Feldreihenfolge"), &RechtsRec.Reihenfolge_s, ev);
        r.AddStdAbsatz(false, kMitte);
        // Both spacers around the heading get their own id and the same visibility rule, so that
        // no gap is left behind in the individual layout.
        IDRec.ID_Absatz_Feldtausch1 = r.GetLastID();
        r.SetLastAddVisible(!indiv);
        r.AddStdUeberschrift(T(u"Felder tauschen"), true, kMitte, false);
        r.AddStdAbsatz(true, kMitte);
        IDRec.ID_Absatz_Feldtausch2 = r.GetLastID();
        r.SetLastAddVisible(!indiv);
        r.AddStdAnmerkung(T(u"Über diese Funktion kann man die Position zweier Eingabefelder ändern, z.B. um ein nicht "
                            u"benötigtes Feld der Haupteingabe mit einem Feld aus dem QSO-Zusatzfenster zu tauschen."),
                          kMitte);
        r.AddStdInternLink(T(u"Felder festlegen"), [this](TObject* s) { FeldertauschClick(s); }, u"", kMitte);
        r.AddStdAbsatzEx(T(u"Zusatzfelder"), T(u"Festlegung weiterer Zusatzfelder für Log- und Mitgliedschaftseinträge."),
                         kMitte);
        r.AddStdInternLink(T(u"Felder festlegen"), [this](TObject* s) { ZusatzfelderClick(s); }, u"", kMitte);
        r.AddStdAbsatzEx(T(u"QSL r/s-Bezeichnungen und Farben"),
                         T(u"Festlegung der Zeichen und Farben für QSL rcvd oder QSL sent."), kMitte);
        r.AddStdInternLink(T(u"Bezeichnungen festlegen"), [this](TObject* s) { QSLBezeichnungenClick(s); }, u"", kMitte);
        r.AddStdAbsatzEx(T(u"Modegruppen und Einzelmodi"), T(u"Festlegung der Namen und Gruppen der Betriebsmodi."),
                         kMitte);
        r.AddStdInternLink(T(u"Modi festlegen"), [this](TObject* s) { ModiClick(s); }, u"", kMitte);
    }
    r.AddStdEndGruppe();
}

// Adds colours, fonts, the options bar and the button bars. With themes in use the colour elements
// are reduced, because the theme then determines the window colours.
void TLogeingamControlRechtsCtrl::BaueFensterelemente(TRechtsCtrlBasis& r) {
    TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    const TNotifyEvent ev = Anpassen();
    const bool E = r.Expertenmodus();
    const bool themes = LayoutObjekt().UseThemes();
    r.AddStdGruppe(T(u"<b>Weitere:</b> Farben, Optionenleiste, Schalter etc"), T(u"Fensterelemente"), false, kKein,
                   u"", eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_Gruppe_Weitere = r.GetLastID();
    r.AddStdKapitelEx(T(u"Farben && Schriften"),
                      T(u"Farben und Schriften im Eingabebereich. Die Farben für die QSO-Liste und andere "
                        u"Fensterelemente können bei der Zusatzfenster-Einstellung geändert werden."),
                      T(u"ändern"), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte, false);
    IDRec.ID_KapitelBtn_Farben = r.GetLastID() + 1;
    r.AddStdLabel(u" ", kMitte);
    // Comes before the colour sample is painted and before the four font fields below are bound to
    // the record.
    SchriftenInTexte();
    MaleFarben(nullptr);
    if (!RechtsRec.BitmapFarben) RechtsRec.BitmapFarben = std::make_unique<TBitmap>();
    r.AddStdImage(RechtsRec.BitmapFarben.get(), TRect(), TRect(), kMitte, 0, [this](TObject* s) { MaleFarben(s); });
    IDRec.ID_Image_Farben = r.GetLastID();
    r.ChangeCaption(IDRec.ID_Image_Farben, TextFarben(), false);
    r.AddStdLabel(T(u"Farb-Einstellungen sind in den Grundlayouts \"Kontrast\" und \"Dunkel\" nicht änderbar."),
                  kMitte);
    // With a theme both background options are left out. The font fields remain in either case and
    // only receive the opposite of this flag.
    if (!themes) {
        r.AddStdFarbfeld(T(u"Hintergrundfarbe des gesamten Fensters"), &LE.panelFarbeFenster_gc, ev, kMitte);
        r.AddStdCheckbox(T(u"Eingabebereich mit Farbe der anderen Eingabefenster"),
                         &RechtsRec.EingabebereichColorWeiss_b, ev, false, kMitte, 0);
    }
    r.AddStdSchriftfeld(T(u"Text in Eingabefeldern"), &RechtsRec.SchriftEingabefelder, !themes, ev, kMitte);
    r.AddStdSchriftfeld(T(u"Text vor Eingabefeldern"), &RechtsRec.SchriftText, !themes, ev, kMitte);
    r.AddStdSchriftfeld(T(u"Text in Schaltern"), &RechtsRec.SchriftSchalter, !themes, ev, kMitte);
    r.AddStdSchriftfeld(T(u"Text in den Feldern \"Call\" && \"Name\""), &RechtsRec.SchriftCallName, !themes, ev, kMitte);
    r.AddStdLabel(u" ", kMitte);
    r.AddStdInternLink(T(u"Hintergrundfarbe und Schriften auf Standardeinstellung zurücksetzen"),
                       [this](TObject* s) { SchriftFarbeStandardClick(s); }, u"rechts", kMitte);
    // Unlike the other chapters, this one has a switch of its own in the header. It is bound to
    // OptionenleisteZeigen_b, so it needs the change handler where the others pass kKein.
    r.AddStdKapitelEx(T(u"Optionenleiste"),
                      T(u"Über die Optionenleiste können ausgewählte Einstellungen einfacher vorgenommen werden."),
                      T(u"Festlegungen für Anzeige"), true, eRechtsCtrlSwitch, T(u"Optionenleiste anzeigen"),
                      &RechtsRec.OptionenleisteZeigen_b, u"", nullptr, ev, kMitte, false);
    IDRec.ID_KapitelBtn_Optionenleiste = r.GetLastID() + 1;
    r.SetLastAddVisible(LE.checklistoptionenleiste_v);
    r.AddStdCheckListBox(u"", &RechtsRec.varOptionenleiste1_s, ev, 0, kMitte);
    const Integer o1 = IDRec.ID_Checklistbox_Optionenleiste1 = r.GetLastID();
    r.AddStdCheckListBoxItem(o1, sc_checkoptionenleisteinfobereichunten, LE.checkoptionenleisteinfobereichunten_b, true,
                             true);
    // Vertical and horizontal are two rows for one stored flag, split up in LadeRechtsRec. Showing
    // only one of them would make no sense, so a single condition covers both.
    if (LE.checknoptionenleistesenkrecht_v) {
        r.AddStdCheckListBoxItem(o1, sc_checkoptionenleistesenkrecht, RechtsRec.checkoptionenleistesenkrecht_b, true,
                                 true);
        r.AddStdCheckListBoxItem(o1, sc_checkoptionenleistewaagerecht, RechtsRec.checkoptionenleistewaagerecht_b, true,
                                 true);
    }
    if (LE.checkoptionenleistegruen_v)
        r.AddStdCheckListBoxItem(o1, sc_checkoptionenleistegruen, LE.checkoptionenleistegruen_b, true, true);
    if (E) {
        r.AddStdBedeutend(T(u"Angezeigte Schalter in der Optionenleiste"), kMitte);
        r.AddStdCheckListBox(u"", &RechtsRec.varOptionenleiste2_s, ev, 2, kMitte);
        const Integer o2 = IDRec.ID_Checklistbox_Optionenleiste2 = r.GetLastID();
        // Caption and flag share the index, so both arrays need the same length and order.
        for (size_t i = 0; i < sc_checklistoptionenleiste.size(); ++i)
            r.AddStdCheckListBoxItem(o2, sc_checklistoptionenleiste[i], LE.checklistoptionenleiste_b[i], true, true);
    }
    r.AddStdAbsatzEx(T(u"Reiter-Tabs"),
                     T(u"Mit Hilfe der Reiter-Tabs kann man mehrere QSOs zwischenloggen, bevor diese endgültig "
                       u"gespeichert werden."),
                     kMitte);
    r.SetLastAddVisible(LE.checkreiter_v);
    r.AddStdSwitch(T(u"QSO-Reiter anzeigen"), &LE.checkreiter_b, ev, false, true, kMitte);
    r.AddStdAbsatzEx(T(u"Schalterleisten"),
                     T(u"Um mehr Platz für die Informationen zu schaffen, können sich die Schalterleisten einiger "
                       u"Zusatzfenster automatisch aus- und einblenden."),
                     kMitte);
    // The heading is shown as soon as one of the four options is available.
    r.SetLastAddVisible(LE.checkbtnausblenden_v || LE.checkbtneinblenden_v || LE.checkbtnanimiert_v ||
                        LE.checkschalterklein_v);
    r.AddStdCheckListBox(u"", &RechtsRec.varschalter_s, ev, 0, kMitte);
    const Integer sch = IDRec.ID_Checklistbox_Schalter = r.GetLastID();
    r.AddStdCheckListBoxItem(sch, sc_checkbtnausblenden, LE.checkbtnausblenden_b, true, true);
    // Showing the buttons again makes sense only if they are hidden automatically, so this row
    // depends on the tick of the row above.
    r.AddStdCheckListBoxItem(sch, sc_checkbtneinblenden, LE.checkbtneinblenden_b, LE.checkbtnausblenden_b, true);
    r.AddStdCheckListBoxItem(sch, sc_checkschalterklein, LE.checkschalterklein_b, true, true);
    r.AddStdCheckListBoxItem(sch, sc_LE_FontskalSchalter, RechtsRec.LE_FontskalSchalter_b, true, true);
    r.AddStdLabel(u"", kMitte);
    r.AddStdAnmerkung(T(u"Ist gleichzeitig ein anderes Programm aktiv, das über F-Tasten gesteuert wird, kann Du hier "
                        u"Korvane für F-Tasten-Betrieb bis zum nächsten Start von Korvane sperren."),
                      kMitte);
    if (E) {
        r.AddStdKapitelEx(T(u"Weitere Festlegungen"), T(u"Verschiedene weitere Einstellungen für das QSO-Eingabefenster."),
                          EingestelltWeitereFestlegungen(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr,
                          kKein, kMitte, false);
        IDRec.ID_KapitelBtn_WeitereFestlegungen = r.GetLastID() + 1;
        r.AddStdCheckListBox(u"", &RechtsRec.varsonstige_s, ev, 0, kMitte);
        const Integer so = IDRec.ID_Checklistbox_sonstige = r.GetLastID();
        r.AddStdCheckListBoxItem(so, sc_AnimFlagge, RechtsRec.AnimFlagge_b, true, true);
    }
    r.AddStdEndGruppe();
}

// Adds the window arrangement and then one group for each sub-panel that fits the current window.
// The sub-panels write their own elements, so this function decides only whether they appear and
// in which order.
void TLogeingamControlRechtsCtrl::BaueZusatzfenster(TRechtsCtrlBasis& r) {
    const TNotifyEvent ev = Anpassen();
    TLERechtsRec& R = RechtsRec;
    ILogEingabeRechts* f = Fenster();
    TLERechtsHooks& h = LERechtsHooks();
    // The blank line above the heading is kept out of the translated text.
    r.AddStdUeberschrift(u" \r\n" + T(u"ZUSATZFENSTER && GERÄTE"), false, kMitte, false);
    r.AddStdGruppe(u"<b>Zusatzfenster:</b>Anzahl und Anordnung", T(u"Zusatzfenster"), false, kKein, u"",
                   eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_Gruppe_Zusatzfenster = r.GetLastID();
    // Same sequence as for the layout picture: prepare it, make sure the bitmap exists, then hand
    // over its pointer.
    MaleFensteraufteilung(nullptr);
    if (!R.BitmapFensteraufteilung) R.BitmapFensteraufteilung = std::make_unique<TBitmap>();
    r.AddQSOFensteraufteilung(ev, 0, TextFensteraufteilung(), R.BitmapFensteraufteilung.get(),
                              [this](TObject* s) { MaleFensteraufteilung(s); });
    IDRec.ID_Image_Fensteraufteilung = r.GetLastID();
    r.AddStdLabel(u" ", kMitte);
    r.AddStdInternLink(T(u"weiteres Zusatzfenster oben"), [this](TObject* s) { ZusatzfensterNeuObenClick(s); },
                       u"rechts,imgplus", kMitte);
    IDRec.ID_Internlink_ZusatzfensterNeuOben = r.GetLastID();
    // true asks about the upper area and false, used for the second link, about the lower one.
    // Each link is hidden on its own when its area takes no further window.
    r.SetLastAddVisible(ZusatzfensterNeuSichtbar(true));
    r.AddStdInternLink(T(u"weiteres Zusatzfenster unten"), [this](TObject* s) { ZusatzfensterNeuUntenClick(s); },
                       u"rechts,imgplus", kMitte);
    IDRec.ID_Internlink_ZusatzfensterNeuUnten = r.GetLastID();
    r.SetLastAddVisible(ZusatzfensterNeuSichtbar(false));
    r.AddStdAbsatz(false, kMitte);
    r.AddStdUeberschrift(T(u"QSO-Fensteraufteilung"), true, kMitte, false);
    r.AddStdAnmerkung(T(u"Über Zusatzfenster kannst Du während der QSO-Eingabe auf wesentlich mehr Informationen "
                        u"zugreifen."),
                      kMitte);
    r.AddStdCheckListBox(u"", &R.varzusatzfenster_s, ev, 0, kMitte);
    const Integer z = IDRec.ID_Checklistbox_Zusatzfenster = r.GetLastID();
    // With the entry fields at the bottom, k is 1 and the two captions speak of the upper extra
    // windows; otherwise k is 0 and they speak of the lower ones.
    const int k = R.eingabeunten_b ? 1 : 0;
    // The four rows form two pairs of opposites, top or bottom and side by side or stacked,
    // although they are drawn as independent ticks. A change to one has to be matched in its
    // partner.
    r.AddStdCheckListBoxItem(z, sc_Eingabeoben, R.eingabeoben_b, true, true);
    r.AddStdCheckListBoxItem(z, sc_Eingabeunten, R.eingabeunten_b, true, true);
    r.AddStdCheckListBoxItem(z, sc_nebeneinander[k], R.nebeneinander_b, true, true);
    r.AddStdCheckListBoxItem(z, sc_uebereinander[k], R.uebereinander_b, true, true);
    r.AddStdCheckListBoxItem(z, sc_Fenstereng, R.Fenstereng_b, true, true);
    r.AddStdLabel(u" ", kMitte);
    r.AddStdKapitelEx(T(u"Einstellungen für weitere Monitore"),
                      T(u"Bestimme hier, welches Zusatzfenster auf einem anderen Monitor angezeigt werden soll und "
                        u"schiebe es nach dem Öffnen auf diesen Monitor. Es merkt sich dann die Position."),
                      EingestelltMonitore(), true, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kKein, kMitte,
                      false);
    IDRec.ID_KapitelBtn_Monitore = r.GetLastID() + 1;
    r.AddStdCheckListBox(u"", &R.varZweitermonitor_s, ev, 0, kMitte);
    const Integer m = IDRec.ID_Checklistbox_ZweiterMonitor = r.GetLastID();
    r.AddStdCheckListBoxItem(m, sc_externcluster, R.externcluster_b, true, true);
    r.AddStdCheckListBoxItem(m, sc_externkarte, R.externkarte_b, true, true);
    r.AddStdCheckListBoxItem(m, sc_externwebbrow, R.externwebbrow_b, true, true);
    r.AddStdCheckListBoxItem(m, sc_externauto, R.externauto_b, true, true);
    r.AddStdCheckListBoxItem(m, sc_externclusternichtschliessen, R.externclusternichtschliessen_b, true, true);
    r.AddStdEndGruppe();

    // Wraps a sub-panel's own build in a group. The id must be read before the sub-panel runs,
    // since that adds further elements. The panel pointer is not tested here, so callers do that
    // first. The long caption is shown as passed, and only the short one is translated.
    auto eingebettet = [&](TControlRechtsCtrlCustom* panel, const String& caption, const char16_t* kurz, Integer& id) {
        r.AddStdGruppe(caption, T(kurz), false, kKein, u"", eRechtsCtrlFeldtypNone, nullptr, kKein);
        id = r.GetLastID();
        panel->EinstellungenRechts();
        r.AddStdEndGruppe();
    };
    if (LogsControlRechtsCtrl)
        eingebettet(LogsControlRechtsCtrl.get(), u"<b>QSO-Listen:</b>Spalten, Farben && Schrift", u"QSO-Liste",
                    IDRec.ID_Gruppe_Listen);
    // Without a window, or in one without a divided area, there are no modules to ask about. Only
    // the device group can then appear. Below this block f is known to be valid.
    if (!f || !f->HatFAufteilung()) {
        if (f && GeraeteControlRechtsCtrl) {
            // No id is kept for the device group, but the helper needs a variable to write to.
            Integer kein = 0;
            eingebettet(GeraeteControlRechtsCtrl.get(), u"<b>Geräte && Web:</b>TRX, CW-Keyer u.a., Web-Abfragen",
                        u"Geräte && Web", kein);
        }
        return;
    }
    // The group appears when the module is active or its small version is open. The sub-panel is
    // created on first need and kept, so a later build finds it again with its state even if the
    // group was missing in between.
    if (f->In_aktiveModule(efCluster) || f->ClusterKleinDown()) {
        if (!ClusterControlRechtsCtrl) ClusterControlRechtsCtrl = DXCluster().ErstelleClusterPanel(RechtsOwner, *f);
        // Tested again because creation may yield nothing; the group is then left out.
        if (ClusterControlRechtsCtrl)
            eingebettet(ClusterControlRechtsCtrl.get(), u"<b>DX-Alarm:</b>Kanäle, Alarm und weitere Einstellungen",
                        u"DX-Alarm-Einstellungen", IDRec.ID_Gruppe_ZARador);
    }
    if (f->In_aktiveModule(efStat)) {
        // The factory is a hook that may be empty. Whether the cluster module is active is passed
        // only at creation, so a panel that already exists is not told about a later change.
        if (!StatTabelleControlRechtsCtrl && h.ErstelleStatTabellePanel)
            StatTabelleControlRechtsCtrl = h.ErstelleStatTabellePanel(RechtsOwner, *f, f->In_aktiveModule(efCluster));
        if (StatTabelleControlRechtsCtrl)
            eingebettet(StatTabelleControlRechtsCtrl.get(), u"<b>Statistik-Tabelle</b>Modi, Bänder und Farben",
                        u"Statistikeinstellungen", IDRec.ID_Gruppe_Statistik);
    }
    if (f->In_aktiveModule(efKarte) || f->KarteKleinDown()) {
        // The map and satellite panels come from their roles instead of a hook, so only their
        // result has to be tested.
        if (!KarteControlRechtsCtrl) KarteControlRechtsCtrl = RechtsKarten().ErstelleKartePanel(RechtsOwner, *f);
        if (KarteControlRechtsCtrl)
            eingebettet(KarteControlRechtsCtrl.get(), u"<b>Karte:</b>Darstellung und Farben", u"Karte-Einstellungen",
                        IDRec.ID_Gruppe_Karte);
    }
    if (f->In_aktiveModule(efSat) || f->SatKleinDown()) {
        if (!SATControlRechtsCtrl) SATControlRechtsCtrl = Satelliten().ErstelleSatPanel(RechtsOwner, *f);
        if (SATControlRechtsCtrl)
            eingebettet(SATControlRechtsCtrl.get(), u"<b>SAT-Karte:</b>Import und Darstellung", u"SAT-Einstellungen",
                        IDRec.ID_Gruppe_SAT);
    }
    // The same group as in the early exit above, placed last here after the module groups. A
    // change to its caption has to be made in both places.
    if (GeraeteControlRechtsCtrl) {
        Integer kein = 0;
        eingebettet(GeraeteControlRechtsCtrl.get(), u"<b>Geräte && Web:</b>TRX, CW-Keyer u.a., Web-Abfragen",
                    u"Geräte && Web", kein);
    }
}

// Ends the list. Expert mode gets the link for storing settings separately; simple mode gets a
// note on how to reach the base layouts, which are offered only in expert mode.
void TLogeingamControlRechtsCtrl::BaueFuss(TRechtsCtrlBasis& r) {
    if (r.Expertenmodus()) {
        r.AddStdAnmerkung(u"", kMitte);
        r.AddStdAnmerkung(T(u"Um die Einstellungen des Zuvuzevs auch für andere Logbücher zur Verfügung zu stellen, "
                            u"kannst du diese separat speichern.") +
                              u":",
                          kMitte);
        r.AddStdInternLink(T(u"Einstellungen separat speichern und laden"),
                           [this](TObject* s) { LogVorgabeSpeichernClick(s); }, u"", kMitte);
    } else {
        r.AddStdLabel(T(u"GRUNDLAYOUT"), kMitte);
        r.AddStdAnmerkung(T(u"Wenn Du rechts den Expertenmodus einschaltest, kannst Du oben zwischen den Grundlayouts "
                            u"\"Funkbetrieb\", \"nachträgliche QSO-Eingabe\" und \"XPress/eigene Conteste\" wechseln. "
                            u"Für jedes dieser Grundlayout kannst Du die Fenstereinstellungen unterschiedlich "
                            u"gestalten."),
                          kMitte);
    }
    // Has to come after all ordinary elements; only the help button follows, and that is placed in
    // the separate help position.
    r.AddStdRest(true);
    if (ILogEingabeRechts* f = Fenster()) {
        // The handler keeps the raw window pointer, so it is valid only while the window exists.
        // Without a window there is neither a help button nor a help page.
        r.AddStdSchalter(T(u"Programmhilfe zum Thema"), [f](TObject*) { f->btnLEHilfeClick(); }, false,
                         eRechtsCtrlHilfeUnten);
        r.SetHilfeDatei(Setups().getWeitere()->LEHilfeAdresse);
    }
}
