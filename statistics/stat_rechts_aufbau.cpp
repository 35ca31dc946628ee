// The build of the statistics window's right-hand panel: the values loaded from the settings, the
// sections of the active tab and the closing links, buttons and help.
#include "statistics/stat_rechts.h"

#include "awards/manage/dxcc_award_tab.h"
#include "core/settings/setups.h"
#include "entry/settings/listen_rechts.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_eigen_tab.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/stat_matrix_form.h"
#include "statistics/stat_standard_form.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistiken.h"
#include "tables/ref/band_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_buttons.h"

namespace {

String T(const char16_t* s) { return Uebersetze(s); }
constexpr auto kMitte = eRechtsCtrlEinstellungenMitte;
constexpr auto kUnten = eRechtsCtrlEinstellungenUnten;
// An empty event for groups that have no handler of their own; it fills the event slots that
// AddStdGruppe and AddStdKapitel expect.
const TNotifyEvent kKein;

// The help pages of the panel, one per topic.
constexpr const char16_t* kStatHilfeAdresse = u"https://korvane.example/hilfe/";

// Runs a help button of the window or a tab form; a missing button says that its help is not there.
TNotifyEvent HilfeVon(TqkBitBtn* b) {
    // The button pointer is captured and its OnClick is looked up at the click, not when the panel
    // is built. A handler assigned later is therefore still found, and a null button ends in the
    // message. The button itself has to live as long as the panel entry that holds this event.
    return [b](TObject*) {
        if (b && b->OnClick) b->OnClick(b);
        else ZeigeModulFehlt(Uebersetze(u"Programmhilfe zum Thema"));
    };
}

}  // namespace

// Fills the shared band captions through a table of target address and source text. It has to run
// before the sections are built, because BaueDXCCAward reads its captions through pointers to
// these same strings. A new band needs a string and a row here; a string without a row is never
// translated by this method.
void TStatControlRechtsCtrl::UebersetzeBaender() {
    const std::pair<String*, const char16_t*> baender[] = {
        {&sc_0_6cm, u"0,6 cm"}, {&sc_1_2cm, u"1,2 cm"}, {&sc_33cm, u"33 cm"}, {&sc_1_25m, u"1,25m"},
        {&sc_630m, u"630 m"},   {&sc_2189m, u"2189 m"}, {&sc_160m, u"160 m"}, {&sc_80m, u"80 m"},
        {&sc_60m, u"60 m"},     {&sc_40m, u"40 m"},     {&sc_30m, u"30 m"},   {&sc_20m, u"20 m"},
        {&sc_17m, u"17 m"},     {&sc_15m, u"15 m"},     {&sc_12m, u"12 m"},   {&sc_10m, u"10 m"},
        {&sc_6m, u"6 m"},       {&sc_4m, u"4 m"},       {&sc_2m, u"2 m"},     {&sc_70cm, u"70 cm"},
        {&sc_23cm, u"23 cm"},   {&sc_13cm, u"13 cm"},   {&sc_9cm, u"9 cm"},   {&sc_6cm, u"6 cm"},
        {&sc_3cm, u"3 cm"}};
    for (const auto& [ziel, text] : baender) *ziel = Uebersetze(text);
}

// Copies the stored settings into RechtsRec, whose fields the controls are then bound to by
// address. It runs before the section methods, since they hand these fields to the panel and would
// otherwise show the values of an earlier build. RechtsRec.Diagramm is left alone here; it goes
// through InitDatenRec in EinstellungenRechts.
void TStatControlRechtsCtrl::LadeWerte() {
    const ToSetupStatistik& st = *Setups().getStatistik();
    TStatRechtsRec& R = RechtsRec;
    // The chosen maps are stored as one string with one character per map, so order and repeats do
    // not matter. With "W73" the world, 10000 km and 3000 km maps come out true and the 6000, 1000
    // and 500 km maps false. Note that the 10000 km map goes by the character 7.
    auto hat = [&](Char c) { return st.KarteDashboard.find(c) != String::npos; };
    R.KarteWelt_b = hat(u'W');
    R.Karte10000_b = hat(u'7');
    R.Karte6000_b = hat(u'6');
    R.Karte3000_b = hat(u'3');
    R.Karte1000_b = hat(u'1');
    // The 500 km map has no switch; read like the others, its letter stays through every save.
    R.Karte500_b = hat(u'5');
    // A stored 0 counts as no colour chosen. The land then falls back to white and the locator
    // lines to the neutral colour from the setup, so the colour fields show the colour that takes
    // effect and not the 0.
    R.StatKarteColor_gc = st.KarteColor_gc == 0 ? TColor(clWhite) : st.KarteColor_gc;
    R.StatKarteLocColor_gc = st.KarteLocColor_gc == 0 ? Setups().GetKarteFarbeNeutral_Loc() : st.KarteLocColor_gc;
    // Both circle colours come from the general setup and not from the statistics record. The _sik
    // field starts equal to the _gc field, but only the _gc field is bound to a colour field in
    // BaueKartenFarben, so the loaded value stays at hand beside the edited one.
    R.StatKarteBestaetigtColor_gc = R.StatKarteBestaetigtColor_sik = Setups().FarbeStatBestaetigt_gc;
    R.StatKarteGearbeitetColor_gc = R.StatKarteGearbeitetColor_sik = Setups().FarbeStatEmpfang_gc;
    R.MitDeleted_b = st.MitDeleted;
    R.MitSDOK_b = st.MitSDOK;
    R.DXCCAWardZFListe_b = st.DXCCAwardZFMitDXCCListe;
    R.DiagrammLinien_b = st.DiagrammLinien;
    R.nurbestaetigtIOTA_b = st.nurbestaetigtIOTA;
    R.nurbestaetigtDOK_b = st.nurbestaetigtDOK;
    R.nurbestaetigtLDK_b = st.nurbestaetigtLDK;
    // Fill and size of the circles belong to the map setup, so they are read from getKarten()
    // while the switches around them come from the statistics record.
    R.StatKreise_b = Setups().getKarten()->StatKreiseVoll;
    R.StatKreise_i = Setups().getKarten()->StatKreiseGroesse;
    R.Uebersicht_DiagrammCallQSO_b = st.Uebersicht_DiagrammCallQSO;
}

// Builds the whole panel anew for the active tab. It prepares the nouns and helper controllers,
// loads the values, adds the sections that match the tab and ends with BaueSchluss. The sections
// appear in the order of the calls below, so moving a call moves its part of the panel. Without a
// window the tab sections are left out, but the values are still loaded and the closing part is
// still built.
void TStatControlRechtsCtrl::EinstellungenRechts() {
    // The ids belong to the elements of one build. They are dropped first, even when there is no
    // panel and the method returns at once, so that no id of an earlier build is taken for an
    // element of the new one.
    IDRec = TStatRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    Spur(u"EinstellungenRechts", u" in");
    DatenInitialisiert = true;
    TStatistiken* w = Fenster();
    // This controller is created once and kept across rebuilds, unlike the chart controller below.
    // It needs the window, so it can still be null here; BaueListenGruppe and BaueEigeneListe test
    // for that before they use it.
    if (!ListenControlRechtsCtrl && w)
        ListenControlRechtsCtrl = std::make_unique<TListenControlRechtsCtrl>(
            w, true, false, w->pFormStatistik, false, false, false, false, true, AktualisiereListe, nullptr, true);
    UebersetzeBaender();
    // Both nouns are emptied first so that without a window no word of the previous kind of
    // statistic remains.
    sEinzahl.clear();
    sMehrzahl.clear();
    if (w) {
        if (StatIn(stUebersicht, w->StatWas)) {
            // The flag is read from the setup and not from RechtsRec, because LadeWerte has not
            // run yet and the record could still hold the value of the last build. When it is set,
            // the nouns are "Call" and "Calls", and the chart tab later shows captions such as
            // "Calls pro Band" and "Call-Treppe".
            const bool calls = Setups().getStatistik()->Uebersicht_DiagrammCallQSO;
            sEinzahl = calls ? u"Call" : u"QSO";
            sMehrzahl = calls ? u"Calls" : u"QSOs";
        } else {
            // Outside the overview the nouns depend on the kind of statistic: form 4 is used where
            // a caption needs the singular and form 6 where it needs the plural.
            sEinzahl = Statistiken().GetStatString(w->StatWas, 4);
            sMehrzahl = Statistiken().GetStatString(w->StatWas, 6);
        }
        // The old controller is destroyed before the new one is constructed. A plain assignment
        // from make_unique would construct the new one first, and both would exist for a moment.
        StatistikEinstellungDiagrammCtrlRechts.reset();
        StatistikEinstellungDiagrammCtrlRechts = std::make_unique<TStatistikEinstellungDiagrammCtrl>();
        StatistikEinstellungDiagrammCtrlRechts->Init(w, w->dbProjectFest, Aktiv(w->tabDiagrammneu),
                                                     Aktiv(w->TabErweitert));
        // Has to come before the sections are built: BaueTabTeile reads switches from this record
        // to decide which choices are visible, and the modes list reads from it whether single
        // modes are listed.
        StatistikEinstellungDiagrammCtrlRechts->InitDatenRec(RechtsRec.Diagramm);
    }
    LadeWerte();
    r->SetFarbNr(eFarbNrStatistik);
    r->SetModulIndex(eHauptModul_Statistik);
    r->SetExpertenModusVisible(true);
    if (w) {
        if (Aktiv(w->TabUebersicht)) BaueUebersicht();
        // These tabs share one method that sorts out the differences itself. TabKarte1 has no
        // block of its own there and gets just the period group.
        if (Aktiv(w->TabEinzeln) || Aktiv(w->TabKarte1) || Aktiv(w->TabKarte2) || Aktiv(w->TabStandard) ||
            Aktiv(w->tabDiagrammneu))
            BaueTabTeile();
        if (Aktiv(w->TabMatrixUebersicht) || Aktiv(w->TabMatrix)) BaueMatrix();
        if (Aktiv(w->tabDXCCaward)) BaueDXCCAward();
        if (Aktiv(w->TabErweitert)) BaueErweitert();
        if (Aktiv(w->TabEinzeln) || Aktiv(w->tabDiagrammneu) || Aktiv(w->TabKarte2) || Aktiv(w->TabUebersicht))
            BaueWeitere();
        if (Aktiv(w->TabStatEigListenErgebnis)) BaueEigeneListe();
    }
    // Runs with and without a window and has to stay last, since it closes the panel with
    // AddStdRest.
    BaueSchluss();
    Spur(u"EinstellungenRechts", u" out");
}

// ---------------------------------------------------------------------------------------------
// Section 1: the overview's value list

void TStatControlRechtsCtrl::BaueUebersicht() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    // Every control of the section reports to the same handler, RechtsAnpassen. The section
    // methods below build the same event; it holds the this pointer, so the controls must not fire
    // after this object is gone.
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    r->AddStdHeader(T(u"Statistikeinstellungen (allgemein)"), T(u"Statistikeinstellungen"));
    r->AddStdAbsatzEx(T(u"Werte"),
                      T(u"Hier kann bestimmt werden, welche Zuvuzevwerte in diesem Auswertungsbereich des Programms "
                        u"berücksichtigt werden sollen."),
                      kMitte);
    // The tick string is emptied before the list is added, because the items below bring their own
    // ticks. Ticks left over from the last build would belong to a different set of items.
    RechtsRec.varUebersicht_s.clear();
    r->AddStdCheckListBox(String(), &RechtsRec.varUebersicht_s, anp, 2, kMitte);
    // GetLastID gives the id of the element added last, so it has to be read before anything else
    // is added. The items are then attached to the list through this id.
    IDRec.ID_Checklistbox_Uebersicht = r->GetLastID();
    // The outer loop sets the order on the panel: if the window holds a DOK row before the DXCC
    // row, DXCC is still listed first. A row whose box is missing or disabled is left out, and the
    // tick shows whether the row's name is visible in the window at present. A new kind has to be
    // entered here or it will not be offered.
    for (enumStatTyp t : {stDXCC, stDOK, stCQ, stIOTA, stCont, stLDK, stITU, stSpecial, stLoc4, stWAE, stState,
                          stCounty, stLog1, stLog2, stLog3, stLog4, stLog5, stLog6, stLog7, stLog8, stLog9, stLog10})
        for (const TStatUebersichtZeile& z : w->Uebersicht)
            if (z.typ == t && z.box && z.box->Enabled())
                r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Uebersicht, z.box->Caption(), z.name && z.name->Visible(),
                                          true, true);
}

// ---------------------------------------------------------------------------------------------
// Section 2: the one-kind, map, list and chart tabs

void TStatControlRechtsCtrl::BaueTabTeile() {
    // Adds the header and switches of the active tab first and then the groups that several tabs
    // share. Each block tests its own tab, so a tab without a block starts directly with the
    // shared groups.
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    // The controls receive addresses inside this record, so RechtsRec has to stay at the same
    // place in memory for as long as the panel shows them.
    TStatistikEinstellungDiagrammCtrlRec& D = RechtsRec.Diagramm;
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    auto schalter = [&](const String& c, bool* v) { r->AddStdSwitch(c, v, anp, false, true, kMitte); };
    if (Aktiv(w->TabEinzeln)) {
        r->AddStdHeader(T(u"Einstellungen Übersichts-Fenster") + u" (" + sMehrzahl + u")", T(u"Statistikeinstellungen"));
        r->AddStdAbsatzEx(T(u"Angezeigte Teilfenster"),
                          T(u"Das Zählfenster wird grundsätzlich angezeigt. Die folgenden Teilfenster können zusätzlich "
                            u"hinzugeschaltet werden."),
                          kMitte);
        schalter(T(u"Karte"), &D.KarteZeigen_b);
        schalter(T(u"Liste mit aktuellen Statistikwerten"), &D.ListeZeigen_b);
        schalter(T(u"Diagramm"), &D.DiagrammZeigen_b);
    }
    if (Aktiv(w->TabKarte2)) {
        r->AddStdHeader(T(u"Einstellungen Statistik-Karte"), T(u"Karteneinstellungen"));
        r->AddStdAbsatzEx(T(u"Angezeigte Karten"),
                          T(u"Es können mehrere Karten mit unterschiedlichem Anzeigebereich gleichzeitig dargestellt "
                            u"werden. Je nach Bildschirmgröße werden die Karten neben- und untereinander plaziert. Hier "
                            u"wählst Du die Karten aus:"),
                          kMitte);
        schalter(T(u"Weltkarte"), &RechtsRec.KarteWelt_b);
        schalter(T(u"Umkreis 10000 km"), &RechtsRec.Karte10000_b);
        schalter(T(u"Umkreis 6000 km"), &RechtsRec.Karte6000_b);
        schalter(T(u"Umkreis 3000 km"), &RechtsRec.Karte3000_b);
        schalter(T(u"Umkreis 1000 km"), &RechtsRec.Karte1000_b);
    }
    // The list tab gets just a header here; its settings follow in the bands, modes and lists
    // groups below.
    if (Aktiv(w->TabStandard))
        r->AddStdHeader(T(u"Einstellungen Statistik-Liste") + u" (" + sMehrzahl + u")", T(u"Statistikeinstellungen"));
    if (Aktiv(w->tabDiagrammneu)) {
        r->AddStdHeader(T(u"Diagramm-Einstellungen") + u" (" + sMehrzahl + u")", T(u"Diagrammeinstellungen"));
        r->AddStdAbsatzEx(T(u"Angezeigte Diagramme"),
                          T(u"Es können mehrere Diagramme mit unterschiedlichen Auswertungen gleichzeitig dargestellt "
                            u"werden. Je nach Bildschirmgröße werden die Diagramme neben- und untereinander plaziert. "
                            u"Hier wählst Du die Diagramme aus:"),
                          kMitte);
        // The nouns in the captions were taken from the setup at the start of the build. Ticking
        // this box therefore changes "QSOs pro Band" to "Calls pro Band" only after the value is
        // stored and the panel is built again.
        if (StatIn(stUebersicht, w->StatWas))
            r->AddStdCheckbox(T(u"Calls statt QSOs zählen"), &RechtsRec.Uebersicht_DiagrammCallQSO_b, anp, false, kMitte,
                              0);
        schalter(sMehrzahl + u" " + T(u"pro Band"), &D.DiagrammBand_b);
        schalter(sMehrzahl + u" " + T(u"pro Mode"), &D.DiagrammMode_b);
        schalter(T(u"Anzahl im Zeitverlauf"), &D.DiagrammZeitAlle_b);
        schalter(T(u"Nur neue") + u" " + sMehrzahl + u" " + T(u"im Zeitverlauf"), &D.DiagrammZeitNeu_b);
        // This caption uses the singular and has no blank in between, since the translated part
        // brings its own hyphen: "QSO" becomes "QSO-Treppe".
        schalter(sEinzahl + T(u"-Treppe"), &D.DiagrammZeitKumm_b);
        schalter(sMehrzahl + u" " + T(u"pro Zeitraum"), &D.DiagrammZeitraum_b);
        // The choice is stored as a position, so the order of the names must stay fixed, and a
        // translation has to keep the number and order of the commas. The two lists differ: the
        // second entry is "Tage" here but "Wochentage" in the list below, so the two stored
        // numbers cannot be exchanged.
        r->AddStdComboauswahl(T(u"Aufsplittung für Zeitablauf und Treppe"),
                              T(u"Stunden,Tage,Wochen,Monate,Vierteljahre,Jahre"), &D.DiagrammZeitablaufZeitraum_i, anp,
                              kMitte);
        // Acts on the element added immediately before and so has to follow it directly. The
        // choice is added even when hidden, and its visibility here reflects the switch at the
        // time of the build.
        r->SetLastAddVisible(D.DiagrammZeitAlle_b);
        r->AddStdComboauswahl(T(u"Aufsplittung für Zeitraum"), T(u"Stunden,Wochentage,Wochen,Monate,Vierteljahre,Jahre"),
                              &D.DiagrammZeitraumZeitraum_i, anp, kMitte);
        r->SetLastAddVisible(D.DiagrammZeitraum_b);
    }
    // Shares out the common groups. Map and chart tabs get bands, modes and period; the list tab
    // gets bands, modes and the list colours in place of the period; TabEinzeln and TabKarte1 get
    // the period alone.
    if (Aktiv(w->TabKarte2) || Aktiv(w->tabDiagrammneu) || Aktiv(w->TabStandard)) BaueBaenderModi();
    if (Aktiv(w->TabStandard)) BaueListenGruppe();
    else BaueZeitraum();
    if (Aktiv(w->tabDiagrammneu)) BaueDiagrammFarben();
    if (Aktiv(w->TabKarte2)) BaueKartenFarben();
}

void TStatControlRechtsCtrl::BaueListenGruppe() {
    // Used by the list tab and by the DXCC award. The list controller is called between the start
    // and the end of the group, so that what it adds lands inside the group; without the
    // controller the group stays empty.
    TRechtsCtrlBasis* r = Rechts();
    r->AddStdGruppe(u"<b>" + T(u"Listen") + u"</b>" + T(u"Farben && Abstand"), T(u"Listen"), false, kKein, String(),
                    eRechtsCtrlFeldtypNone, nullptr, kKein);
    if (ListenControlRechtsCtrl) ListenControlRechtsCtrl->EinstellungenRechts();
    r->AddStdEndGruppe();
}

void TStatControlRechtsCtrl::BaueBaenderModi() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    // The ids of both groups are kept because their captions summarise the selection and are set a
    // second time at the end of this method, once the lists exist.
    r->AddStdGruppe(InfoBaenderAuswahl(), T(u"Bänder"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_GruppeBtn_Baender = r->GetLastID();
    r->AddStdAbsatzEx(T(u"Anzeige einschränken"), T(u"Die Anzeige kann für bestimmte Bänder weiter verfeinert werden"),
                      kMitte);
    RechtsRec.varBaender_s.clear();
    r->AddStdCheckListBox(String(), &RechtsRec.varBaender_s, anp, 3, kMitte);
    IDRec.ID_Checklistbox_Baender = r->GetLastID();
    // The window's list box has its "alle" entry last, while the panel shows it first. With 160 m,
    // 80 m, 40 m and "alle" n is 4, the loops run over 0 to 2, and entry 3 is moved to the front.
    // A change to the position of "alle" in the window has to be followed here and in
    // ModiAuswahlAufbauen.
    if (TCheckListBox* l = BaenderListe()) {
        const Integer n = l->Items().Count();
        bool alle = n > 0 && l->Checked(n - 1);
        // "alle" is ticked when its own box is ticked or when each single band is. The loop leaves
        // this true when there are no single bands, so a list that holds nothing but "alle", or
        // nothing at all, shows "alle" ticked.
        bool jeder = true;
        for (Integer i = 0; i + 1 < n; ++i) jeder = jeder && l->Checked(i);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Baender, T(u"alle"), alle || jeder, true, true);
        for (Integer i = 0; i + 1 < n; ++i)
            r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Baender, l->Items()[i], l->Checked(i), true, true);
    } else {
        // Without a list in the window there is nothing to restrict, so a single ticked "alle"
        // stands for the full selection.
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Baender, T(u"alle"), true, true, true);
    }
    r->AddStdLabel(u" ", kMitte);
    // The list tab is handled here because AddAktualisierenLink has no branch for it and would add
    // nothing.
    if (Aktiv(w->TabStandard))
        r->AddStdInternLink(T(u"Liste jetzt aktualisieren"), [this](TObject*) { SpeichereRechtsKomplett(); }, u"rechts",
                            kMitte);
    else AddAktualisierenLink();
    r->AddStdEndGruppe();

    r->AddStdGruppe(InfoModiAuswahl(), T(u"Modi"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_GruppeBtn_Modi = r->GetLastID();
    r->AddStdAbsatzEx(T(u"Anzeige einschränken"), T(u"Die Anzeige kann für bestimmte Modi weiter verfeinert werden"),
                      kMitte);
    // With true the list and its two links are added to the panel being built. The method also
    // records their ids, which the later refresh of the list relies on.
    ModiAuswahlAufbauen(true);
    r->AddStdLabel(u" ", kMitte);
    if (Aktiv(w->TabStandard))
        r->AddStdInternLink(T(u"Liste jetzt aktualisieren"), [this](TObject*) { SpeichereRechtsKomplett(); }, u"rechts",
                            kMitte);
    else AddAktualisierenLink();
    r->AddStdEndGruppe();
    // The group captions were made before the lists held their ticks.
    Beschrifte(IDRec.ID_GruppeBtn_Baender, InfoBaenderAuswahl());
    Beschrifte(IDRec.ID_GruppeBtn_Modi, InfoModiAuswahl());
}

void TStatControlRechtsCtrl::ModiAuswahlAufbauen(bool aufbauen) {
    // Works in two ways from the same window list. With true it adds the check list and both links
    // as new elements; with false it exchanges the entries of the list already in the panel,
    // without rebuilding the rest. Either way "alle" comes first, although the window keeps it
    // last.
    TStatistiken* w = Fenster();
    TRechtsCtrlBasis* r = Rechts();
    if (!w || !r) return;
    TCheckListBox* l = ModiListe();
    // A missing list counts as empty. Neither loop then runs, jeder stays true, and the panel
    // shows "alle" alone and ticked.
    const Integer n = l ? l->Items().Count() : 0;
    bool jeder = true;
    for (Integer i = 0; i + 1 < n; ++i) jeder = jeder && l->Checked(i);
    const bool alle = (n > 0 && l->Checked(n - 1)) || jeder;
    // Tells which listing is shown at present, so that the link leading to the other one can be
    // offered.
    const bool einzeln = RechtsRec.Diagramm.cDiagrammNeuEinzelmodichecked_b;
    if (aufbauen) {
        const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
        RechtsRec.varModi_s.clear();
        r->AddStdCheckListBox(String(), &RechtsRec.varModi_s, anp, 3, kMitte);
        IDRec.ID_Checklistbox_Modi = r->GetLastID();
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Modi, T(u"alle"), alle, true, true);
        for (Integer i = 0; i + 1 < n; ++i)
            r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Modi, l->Items()[i], l->Checked(i), true, true);
        r->AddStdInternLink(T(u"Modegruppen auflisten"), [this](TObject* o) { ModegruppenAuflisten(o); }, u"rechts",
                            kMitte);
        IDRec.ID_Internlink_Modegruppen = r->GetLastID();
        // Both links are added in each build and one of them is hidden. Switching between groups
        // and single modes then needs a change of visibility and no new elements.
        r->SetLastAddVisible(einzeln);
        r->AddStdInternLink(T(u"Einzelmodi auflisten"), [this](TObject* o) { EinzelmodiAuflisten(o); }, u"rechts",
                            kMitte);
        IDRec.ID_Internlink_Einzelmodi = r->GetLastID();
        r->SetLastAddVisible(!einzeln);
        return;
    }
    RechtsRec.varModi_s.clear();
    // Entries and ticks are built as two parallel strings with "alle" in front. If the window
    // holds CW (ticked), SSB and "alle" (not ticked), the entries become "alle","CW","SSB" and the
    // ticks 010. The two must keep the same number and order, or the ticks move to the wrong
    // modes.
    String eintraege = u"\"" + T(u"alle") + u"\"";
    String zustand = alle ? u"1" : u"0";
    for (Integer i = 0; i + 1 < n; ++i) {
        eintraege += u",\"" + l->Items()[i] + u"\"";
        zustand += l->Checked(i) ? u"1" : u"0";
    }
    // The new ticks are in place before the panel is told about the new entries. The address of
    // varModi_s identifies the element in both calls below, so it has to be the same field that
    // was bound when the list was added.
    RechtsRec.varModi_s = zustand;
    r->ChangeEintraege(&RechtsRec.varModi_s, eintraege, true);
    // Without its control (panel closed) the element still holds the new items.
    if (IDRec.ID_Checklistbox_Modi > 0 && IDRec.ID_Checklistbox_Modi < Integer(r->arr.size())) {
        // The id serves as an index into arr, so the test above keeps out 0 and ids beyond the
        // present elements. The enabled and visible strings need one character per entry; they are
        // refilled to the length of the tick string because groups and single modes usually differ
        // in number.
        TRechtsCtrlRec& e = r->arr[size_t(IDRec.ID_Checklistbox_Modi)];
        e.Caption = eintraege;
        e.itemenabled.assign(zustand.size(), u'1');
        e.itemvisible.assign(zustand.size(), u'1');
    }
    r->UpdateElement(&RechtsRec.varModi_s);
    r->VisibleElementByID(IDRec.ID_Internlink_Modegruppen, einzeln, true);
    r->VisibleElementByID(IDRec.ID_Internlink_Einzelmodi, !einzeln, true);
}

void TStatControlRechtsCtrl::AddAktualisierenLink() {
    // Adds the refresh link that suits the active tab: TabEinzeln stores everything, the map tab
    // redraws the map and the chart tab resets the charts. On other tabs nothing is added, so a
    // caller such as BaueWeitere on the overview tab gets no link.
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    if (Aktiv(w->TabEinzeln))
        r->AddStdInternLink(T(u"im linken Fenster neu zählen"), [this](TObject*) { SpeichereRechtsKomplett(); },
                            u"rechts", kMitte);
    else if (Aktiv(w->TabKarte2))
        r->AddStdInternLink(T(u"Karte jetzt aktualisieren"), [this](TObject* o) { KarteAktualisieren(o); }, u"rechts",
                            kMitte);
    else if (Aktiv(w->tabDiagrammneu))
        r->AddStdInternLink(T(u"Diagramm jetzt aktualisieren"), [this](TObject* o) { DiagrammeZuruecksetzen(o); },
                            u"rechts", kMitte);
}

void TStatControlRechtsCtrl::BaueZeitraum() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistikEinstellungDiagrammCtrlRec& D = RechtsRec.Diagramm;
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    r->AddStdGruppe(InfoZeitraumQSLr(), T(u"Zeitraum && QSLr"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr,
                    kKein);
    // The id is kept so that the caption can be addressed later. Unlike the bands and modes
    // groups, this one is not labelled again here, because its fields already hold their values
    // when the caption is made.
    IDRec.ID_GruppeBtn_ZeitraumQSL = r->GetLastID();
    r->AddStdAbsatzEx(T(u"Anzeige einschränken"),
                      T(u"Die Anzeige kann für einen bestimmten Zeitraum oder bestimmte QSLr-Zeichen weiter verfeinert "
                        u"werden"),
                      kMitte);
    r->AddStdEdit(T(u"Zeitraum, von") + u":", &D.eDiagrammNeuvontext_s, anp, false, false, false, kMitte);
    r->AddStdEdit(T(u"Zeitraum, bis") + u":", &D.eDiagrammNeubistext_s, anp, false, false, false, kMitte);
    // BaueMatrix binds the same field, so an entry made here is also the value shown on the matrix
    // tab, and the other way round.
    r->AddStdEdit(T(u"QSLr-Zeichen für bestätigte QSO") + u":", &D.statbestaetigtzeichen_s, anp, false, false, false,
                  kMitte);
    r->AddStdLabel(u" ", kMitte);
    AddAktualisierenLink();
    r->AddStdEndGruppe();
}

void TStatControlRechtsCtrl::BaueDiagrammFarben() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    TStatistikEinstellungDiagrammCtrlRec& D = RechtsRec.Diagramm;
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    r->AddStdGruppe(u"<b>" + T(u"Diagramm") + u"</b>" + T(u"Farben für Hintergrund und Diagrammbalken"), T(u"Farben"),
                    false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    r->AddStdAbsatzEx(T(u"Hintergrund und Achsen"), T(u"Zum Ändern einzelner Farben auf das Farbfeld klicken."), kMitte);
    r->AddStdFarbfeld(T(u"Hintergrundfarbe"), &D.DHintergrund_gc, anp, kMitte);
    r->AddStdFarbfeld(T(u"Diagrammrahmen"), &D.DRahmen_gc, anp, kMitte);
    r->AddStdFarbfeld(T(u"Achsenbeschriftung"), &D.DAchsenSchrift_gc, anp, kMitte);
    r->AddStdFarbfeld(T(u"Balkenbeschriftung"), &D.DBalkenSchrift_gc, anp, kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(T(u"Farben auf Standard zurücksetzen"), [this](TObject* o) { DiagrammFarbenZuruecksetzen(o); },
                        u"rechts", kMitte);
    r->AddStdAbsatzEx(T(u"Balken"), T(u"Die folgenden Einstellungen wirken sich auch auf die Farben in den "
                                      u"Statistiktabellen aus."),
                      kMitte);
    // The first QSL colour has a fixed caption and is always shown. Colours 2 to 5 follow in the
    // loop with captions from FarbCaption.
    r->AddStdFarbfeld(u"\"" + T(u"QSL-Karte bestätigt") + u"\"", &D.pqslfarbe_gc[1], anp, kMitte);
    IDRec.ID_Farbfeld_QSL1 = r->GetLastID();
    // Maps the loop counter to the id fields: k runs from 2 to 5 and the array from 0 to 3, so k =
    // 4 writes ids[2], which is ID_Farbfeld_QSL4. Bounds and array have to change together.
    Integer* ids[4] = {&IDRec.ID_Farbfeld_QSL2, &IDRec.ID_Farbfeld_QSL3, &IDRec.ID_Farbfeld_QSL4, &IDRec.ID_Farbfeld_QSL5};
    for (Integer k = 2; k <= 5; ++k) {
        r->AddStdFarbfeld(FarbCaption(k), &D.pqslfarbe_gc[size_t(k)], anp, kMitte);
        *ids[k - 2] = r->GetLastID();
        // A colour whose QSL kind has no name is hidden but still added. Its id stays valid, so
        // the field can be shown once a name is entered.
        r->SetLastAddVisible(!Setups().getQSL()->QSLart[size_t(k)].empty());
    }
    r->AddStdFarbfeld(T(u"Balkenfarbe") + u" \"" + T(u"QSO gearbeitet") + u"\"", &D.StatGearbeitetPanel_gc, anp, kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(T(u"alle QSL-Bezeichnungen und -Farben einsehen oder ändern"),
                        [this](TObject* o) { QSLFarbenBearbeiten(o); }, u"rechts", kMitte);
    r->AddStdEndGruppe();
    r->AddStdAbsatzEx(T(u"Weitere Einstellungen"), String(), kMitte);
    // The next two boxes appear only where they have a meaning: deleted entries for DXCC, special
    // DOKs for the DOK statistic of DL. On other statistics the stored flags stay as LadeWerte
    // read them.
    if (StatIn(stDXCC, w->StatWas))
        r->AddStdCheckbox(u"Deleted " + sMehrzahl + u" " + T(u"beachten"), &RechtsRec.MitDeleted_b, anp, false, kMitte, 0);
    if (StatIn(stDOK, w->StatWas) && w->sStatDXCC == u"DL")
        r->AddStdCheckbox(T(u"SDOK beachten"), &RechtsRec.MitSDOK_b, anp, false, kMitte, 0);
    r->AddStdCheckbox(sMehrzahl + u": " + T(u"gearbeitete anzeigen"), &D.cDiagrammNeuGearbeitetchecked_b, anp, false,
                      kMitte, 0);
    r->AddStdCheckbox(sMehrzahl + u": " + T(u"bestätigte anzeigen"), &D.cDiagrammNeubestaetigtchecked_b, anp, false,
                      kMitte, 0);
    r->AddStdCheckbox(T(u"Bei Zeitdiagrammen Linien statt Balken anzeigen"), &RechtsRec.DiagrammLinien_b, anp, false,
                      kMitte, 0);
    r->AddStdAbsatzEx(T(u"Weitere Funktionen"), String(), kMitte);
    r->AddStdInternLink(T(u"Diagramm jetzt aktualisieren"), [this](TObject* o) { DiagrammeZuruecksetzen(o); }, String(),
                        kMitte);
    r->AddStdAnmerkung(T(u"Werden mehrere Diagramme dargestellt, dann betreffen die beiden folgenden Funktionen das "
                         u"zuerst dargestellte Diagramm"),
                       kMitte);
    r->AddStdInternLink(T(u"Erstes Diagramm als Bild speichern"), [this](TObject* o) { DiagrammAlsBildSpeichern(o); },
                        String(), kMitte);
    r->AddStdInternLink(T(u"Erstes Diagramm ausdrucken"), [this](TObject* o) { DiagrammDrucken(o); }, String(), kMitte);
}

void TStatControlRechtsCtrl::BaueKartenFarben() {
    TRechtsCtrlBasis* r = Rechts();
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    r->AddStdGruppe(u"<b>" + T(u"Karte") + u"</b>" + T(u"Farben für Karte und die Kreise auf der Karte"),
                    T(u"Karteneinstellungen"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    r->AddStdAbsatzEx(T(u"Farbeinstellungen für die Statistikkarte"),
                      T(u"Zum Ändern einzelner Farben auf das Farbfeld klicken."), kMitte);
    r->AddStdAnmerkung(T(u"Im Farbmodus \"Dunkel\" wird die Farbe automatisch abgedunkelt."), kMitte);
    // Because LadeWerte has already replaced a stored 0, these fields show a real colour even when
    // none was ever chosen.
    r->AddStdFarbfeld(T(u"Farbe des Festlands"), &RechtsRec.StatKarteColor_gc, anp, kMitte);
    r->AddStdFarbfeld(T(u"Farbe des Locatorlinien"), &RechtsRec.StatKarteLocColor_gc, anp, kMitte);
    r->AddStdFarbfeld(T(u"Kreise \"Bestätigt\""), &RechtsRec.StatKarteBestaetigtColor_gc, anp, kMitte);
    r->AddStdFarbfeld(T(u"Kreise \"Gearbeitet\""), &RechtsRec.StatKarteGearbeitetColor_gc, anp, kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(T(u"Farben auf Standard zurücksetzen"), [this](TObject* o) { KarteFarbenZuruecksetzen(o); },
                        u"rechts", kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdCheckbox(T(u"Kreise mit Farbe füllen"), &RechtsRec.StatKreise_b, anp, false, kMitte, 0);
    // Builds the quoted, comma-separated list for the radio group; the empty test leaves out the
    // comma before the first entry, which gives "klein","mittel" and so on. StatKreise_i stores
    // the position, so entries may be added at the end but not reordered.
    String groessen;
    for (const char16_t* g : {u"klein", u"mittel", u"groß", u"sehr groß"})
        groessen += (groessen.empty() ? u"\"" : u",\"") + T(g) + u"\"";
    r->AddStdRadiogroup(T(u"Kreisgröße :"), &RechtsRec.StatKreise_i, anp, groessen, 2, eRechtsCtrlStd, kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(T(u"Karte jetzt aktualisieren"), [this](TObject* o) { KarteAktualisieren(o); }, u"rechts",
                        kMitte);
    r->AddStdEndGruppe();
}

// ---------------------------------------------------------------------------------------------
// Section 6: further statistics settings, special functions, further map functions

void TStatControlRechtsCtrl::BaueWeitere() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    const bool einzeln = Aktiv(w->TabEinzeln);
    // The filter group and the special functions below it belong to expert mode. The map functions
    // at the end of the method stand outside this test and are offered in either mode.
    if (r->Expertenmodus()) {
        r->AddStdGruppe(u"<b>" + T(u"Weitere Einstellungen") + u"</b>" +
                            T(u"Auswahl einschränken, Call-Suffixe ausschliessen"),
                        T(u"Weitere Statistik-Einstellungen"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr,
                        kKein);
        r->AddStdAbsatz(true, kMitte);
        if (einzeln) {
            r->AddStdAnmerkung(
                T(u"Sind z.B. die Bänder 2m und 70cm aktiviert und man hat einen Wert sowohl auf 2m UND auf 70cm "
                  u"gearbeitet, dann ist das Zählergebnis 1 Wert für 2m UND 70cm zusammen. Wird dagegen die folgende "
                  u"Option aktiviert, dann ist das Zählergebnis 1+1=2 Werte."),
                kMitte);
            r->AddStdCheckbox(sMehrzahl + T(u" der einzelnen Bänder zusammenzählen"), &RechtsRec.Diagramm.checkproband_b,
                              anp, false, kMitte, 0);
        }
        // This sentence and the caption below are shared by the DOK, LDK and IOTA parts. Each part
        // binds its own flag, so a choice made for one kind leaves the other two unchanged.
        const String bestaetigt =
            T(u"Dieser \"Bestätigt\"-Vermerk ist nicht zu verwechseln mit der QSO-Bestätigung durch die Gegenstation.");
        const String nurZaehlen = sMehrzahl + T(u" nur Zählen, wenn der Wert einen \"bestätigt\"-Vermerk hat");
        if (StatIn(stDOK, w->StatWas)) {
            r->AddStdAnmerkung(
                T(u"Man kann bei Extras - Dateneditoren bei jedem DOK einen \"bestätigt\"-Vermerk setzen. Wird die "
                  u"folgende Option aktiviert, dann werden nur diese DOKs gezählt. Diesen Vermerk kann man z.B. "
                  u"setzen, wenn man von einem Diplom-Herausgeber eine Urkunde hat, dass QSOs mit diesem DOK für das "
                  u"Diplom anerkannt sind und der DOK gezählt wurde.") +
                    u" " + bestaetigt,
                kMitte);
            r->AddStdCheckbox(nurZaehlen, &RechtsRec.nurbestaetigtDOK_b, anp, false, kMitte, 0);
        }
        if (StatIn(stLDK, w->StatWas)) {
            r->AddStdAnmerkung(
                T(u"Man kann bei Extras - Dateneditoren bei jedem LDK einen \"bestätigt\"-Vermerk setzen. Wird die "
                  u"folgende Option aktiviert, dann werden nur diese LDKs gezählt. Diesen Vermerk kann man z.B. "
                  u"setzen, wenn man von einem Diplom-Herausgeber eine Urkunde hat, dass QSOs mit diesem LDK für das "
                  u"Diplom anerkannt sind und der LDK gezählt wurde.") +
                    u" " + bestaetigt,
                kMitte);
            r->AddStdCheckbox(nurZaehlen, &RechtsRec.nurbestaetigtLDK_b, anp, false, kMitte, 0);
        }
        if (StatIn(stIOTA, w->StatWas)) {
            r->AddStdAnmerkung(
                T(u"Man kann bei Extras - Dateneditoren bei jeder IOTA-Nr. einen \"bestätigt\"-Vermerk setzen. Wird "
                  u"die folgende Option aktiviert, dann werden nur diese IOTA-Nummern gezählt. Diesen Vermerk kann man "
                  u"z.B. setzen, wenn man von einem Diplom-Herausgeber eine Urkunde hat, dass QSOs mit diese IOTA-Nr. "
                  u"für das Diplom anerkannt sind und die IOTA-Nr. gezählt wurde.") +
                    u" " + bestaetigt,
                kMitte);
            r->AddStdCheckbox(nurZaehlen, &RechtsRec.nurbestaetigtIOTA_b, anp, false, kMitte, 0);
        }
        r->AddStdLabel(T(u"Mit den folgenden Einstellungen kann man noch genauer einschränken, welche QSOs "
                         u"berücksichtigt werden sollen und welche nicht."),
                       kMitte);
        r->AddStdInternLink(T(u"Profi-Auswahl öffnen"), [this](TObject* o) { ProfiAuswahlOeffnen(o); }, String(), kMitte);
        r->AddStdLabel(T(u"Mit den folgenden Einstellungen kann bestimmen, bei welchem Call-Suffix keine "
                         u"Statistik-Auswertung erfolgen soll."),
                       kMitte);
        r->AddStdInternLink(T(u"Call-Suffix ausschließen"), [this](TObject* o) { CallSuffixAusschliessen(o); }, String(),
                            kMitte);
        // Adds a link for the single, map and chart tabs; on the overview tab, which also comes
        // through this method, it adds nothing.
        AddAktualisierenLink();
        r->AddStdEndGruppe();
        // Still inside the expert mode block, so printing and the HTML export of the single tab
        // are reachable from this panel in expert mode only.
        if (einzeln) {
            r->AddStdAbsatzEx(T(u"Besondere Funktionen"), String(), kMitte);
            if (StatIn(stDXCC, w->StatWas))
                r->AddStdInternLink(T(u"CFD-Datei erstellen"), [this](TObject* o) { CFDMenueZeigen(o); }, u"Punkt",
                                    kMitte);
            r->AddStdInternLink(T(u"Übersicht drucken"), [this](TObject* o) { UebersichtDrucken(o); }, u"Punkt", kMitte);
            r->AddStdInternLink(T(u"Übersicht als HTML-Datei"), [this](TObject* o) { UebersichtHTML(o); }, u"Punkt",
                                kMitte);
        }
    }
    if (Aktiv(w->TabKarte2)) {
        r->AddStdAbsatzEx(T(u"Weitere Funktionen"),
                          T(u"Werden mehrere Karten dargestellt, dann betreffen die beiden folgenden Funktionen die "
                            u"zuerst dargestellte Karte"),
                          kMitte);
        r->AddStdInternLink(u"Karte als Bild speichern", [this](TObject* o) { KarteAlsBildSpeichern(o); }, String(),
                            kMitte);
        r->AddStdInternLink(u"Karte ausdrucken", [this](TObject* o) { KarteDrucken(o); }, String(), kMitte);
    }
}

// ---------------------------------------------------------------------------------------------
// Section 3: the matrix

void TStatControlRechtsCtrl::BaueMatrix() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    const bool dok = StatIn(stDOK, w->StatWas);
    r->AddStdHeader(T(u"Matrix-Einstellungen") + u" (" + sMehrzahl + u")", T(u"Matrixeinstellungen"));
    r->AddStdAbsatzEx(T(u"Besonderheiten"), String(), kMitte);
    // One box stands here with two meanings. Special DOKs are offered for the DOK matrix of DL;
    // each other matrix, including DOK with another country, gets the box for deleted values,
    // which is bound to a different flag.
    if (dok && w->sStatDXCC == u"DL")
        r->AddStdCheckbox(T(u"Auch Sonder-DOK zählen"), &RechtsRec.MitSDOK_b, anp, false, kMitte, 0);
    else r->AddStdCheckbox(T(u"Auch \"deleted\" Werte zählen"), &RechtsRec.MitDeleted_b, anp, false, kMitte, 0);
    r->AddStdAbsatzEx(T(u"QSLr"), String(), kMitte);
    r->AddStdEdit(T(u"QSLr-Zeichen für bestätigte QSO:"), &RechtsRec.Diagramm.statbestaetigtzeichen_s, anp, false, false,
                  false, kMitte);
    // Shows the default characters next to the field so that the user can get back to them. The
    // default is held as an AnsiString and has to be converted before it can be joined to the
    // caption.
    r->AddStdAnmerkung(T(u"Die Standard-Einstellung lautet:") + AnsiToString(RechtsRec.Diagramm.GlobBestaetigtZeichen_s) +
                           u"." + u"\r\n" +
                           T(u"Will man aber z.B. nur E-QSL-QSOs anzeigen lassen, dann trägt man hier ein E ein.") +
                           u"\r\n" + T(u"Stehen keine Zeichen, dann wird die Standardeinstellung genommen."),
                       kMitte);
    r->AddStdAbsatzEx(T(u"Bänder"), String(), kMitte);
    RechtsRec.varMatrixBaender_s.clear();
    r->AddStdCheckListBox(String(), &RechtsRec.varMatrixBaender_s, anp, 2, kMitte);
    IDRec.ID_Checklistbox_MatrixBaender = r->GetLastID();
    const ToSetupStatistik& st = *Setups().getStatistik();
    // The DOK matrix has its own stored band selection, separate from the one used by all other
    // kinds. The dok flag also goes to MatrixBaender below, so that the codes looked up belong to
    // the string they are looked up in.
    const String& s = dok ? st.MatrixBaenderDOK : st.MatrixBaenderDXCC;
    // A band is ticked when its code occurs in the stored string. An empty string stands for no
    // restriction and ticks every band, so a setup that was never changed shows the full matrix.
    for (const auto& [name, code] : MatrixBaender(dok))
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_MatrixBaender, *name, s.empty() || s.find(code) != String::npos,
                                  true, true);
    r->AddStdAbsatz(false, kMitte);
    r->AddStdInternLink(u"Matrix aktualisieren", [this](TObject*) { SpeichereRechtsKomplett(); }, u"rechts", kMitte);
}

// ---------------------------------------------------------------------------------------------
// Section 4: the DXCC award

void TStatControlRechtsCtrl::BaueDXCCAward() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    TDxccawardSetupRec& A = RechtsRec.DXCCAward;
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    // The award controller is replaced on each build, and its record passes through InitDatenRec
    // again before any control is bound to it. This differs from the own lists, whose controller
    // survives a rebuild.
    StatistikEinstellungDXCCAwardCtrlRechts.reset();
    StatistikEinstellungDXCCAwardCtrlRechts = std::make_unique<TDxccawardSetupCtrl>();
    StatistikEinstellungDXCCAwardCtrlRechts->Init(w, w->dbProjectFest);
    StatistikEinstellungDXCCAwardCtrlRechts->InitDatenRec(A, true);
    r->AddStdHeader(T(u"DXCC-Award-Einstellungen"), T(u"Awardeinstellungen"));
    r->AddStdAnmerkung(T(u"Wählen Sie eines der Standard-Diplome oder im unteren Teil eine spezielle "
                         u"Band/Mode-Kombination.") +
                           u"\r\n" +
                           T(u"Diese Einstellung kann jederzeit geändert werden. Anschließend kann die Funktion "
                             u"\"Aktualisieren\" die QSOs finden, die für das Diplom geeignet erscheinen und diese zur "
                             u"Auswahl vorschlagen."),
                       kMitte);
    r->AddStdAbsatzEx(T(u"Diplom"),
                      T(u"Die automatische Aktualisierung der QSO-Liste und die Zusammenfassung beziehen sich auf das "
                        u"hier gewählte Diplom"),
                      kMitte);
    // The position in this list is what gets stored: 0 means no standard diploma, 1 is "Mixed
    // (Mode/Band mixed)" and 8 is "160 m Mode mixed". The order is therefore fixed. Apart from the
    // first entry the names are not translated.
    String diplome = u"\"" + T(u"kein Standard-Diplom (Bänder und Modi selbst wählen)") + u"\"";
    for (const char16_t* d :
         {u"Mixed (Mode/Band mixed)", u"5-Band-DXCC Phone", u"5-Band-DXCC CW", u"5-Band-DXCC Mixed", u"Phone Band mixed",
          u"CW Band mixed", u"Digital Band mixed", u"160 m Mode mixed", u"80 m Mode mixed", u"40 m Mode mixed",
          u"10 m Mode mixed", u"6 m Mode mixed", u"2 m Mode mixed", u"SAT"})
        diplome += u",\"" + String(d) + u"\"";
    // A negative value means that nothing is selected. It is raised to 0 before the choice is
    // built, since the visibility of the band and mode group below depends on an exact 0.
    if (A.cStandard_i_rechts < 0) A.cStandard_i_rechts = 0;
    r->AddStdComboauswahlBreit(u"Auswahl:", diplome, &A.cStandard_i_rechts, anp, kMitte);
    r->AddStdGruppe(u"<b>" + T(u"Band && Mode") + u"</b>" + T(u"Auswahl für individuelles Diplom"), T(u"Band und Mode"),
                    false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_Gruppe_DXCCAwardBandMode = r->GetLastID();
    // Free bands and modes matter only without a standard diploma, so the group shows for position
    // 0 and is hidden for the others. Its id is kept to allow the change later.
    r->SetLastAddVisible(A.cStandard_i_rechts == 0);
    r->AddStdAbsatzEx(T(u"Bänder"), String(), kMitte);
    // Pairs each translated caption with its flag in the award record. The captions are read
    // through pointers, which works because UebersetzeBaender has run earlier in the same build.
    const std::pair<const String*, bool*> baender[] = {
        {&sc_160m, &A.e160_checked}, {&sc_80m, &A.e80_checked}, {&sc_40m, &A.e40_checked}, {&sc_30m, &A.e30_checked},
        {&sc_20m, &A.e20_checked},   {&sc_17m, &A.e17_checked}, {&sc_15m, &A.e15_checked}, {&sc_12m, &A.e12_checked},
        {&sc_10m, &A.e10_checked},   {&sc_6m, &A.e6_checked},   {&sc_2m, &A.e2_checked}};
    for (const auto& [name, v] : baender) r->AddStdCheckbox(*name, v, anp, true, kMitte, 0);
    r->AddStdAbsatzEx(T(u"Modi"), String(), kMitte);
    r->AddStdCheckbox(u"Phone", &A.ephone_checked, anp, true, kMitte, 0);
    r->AddStdCheckbox(u"CW", &A.ecw_checked, anp, true, kMitte, 0);
    r->AddStdCheckbox(u"Digital", &A.ertty_checked, anp, true, kMitte, 0);
    r->AddStdCheckbox(u"Mixed", &A.eMixed_checked_rechts, anp, true, kMitte, 0);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(T(u"Zusammenfassung jetzt aktualisieren"), [this](TObject* o) { ZusammenfassungAktualisieren(o); },
                        u"Punkt", kMitte);
    r->AddStdInternLink(T(u"AwardListe jetzt aktualisieren"), [this](TObject* o) { AwardListeAktualisieren(o); },
                        u"Punkt", kMitte);
    r->AddStdEndGruppe();
    r->AddStdAbsatzEx(T(u"Anzeige der Zusammenfassung"),
                      T(u"Die Angaben der Zusammenfassung können aus unterschiedlichen Quellen kommen:"), kMitte);
    String arten;
    for (const char16_t* a : {u"entsprechend Diplom für QSOs in der QSO-Auswahlliste",
                              u"entsprechend Diplom für QSOs im gesamten Zuvuzev", u"Aufsplittung aller QSOs der QSO-Auswahlliste",
                              u"Aufsplittung aller QSOs im Zuvuzev"})
        arten += (arten.empty() ? u"\"" : u",\"") + T(a) + u"\"";
    // LadeWerte does not touch DXCCAWard_ZFArt_i, so a rebuild of the panel leaves the chosen kind
    // of summary as it is. The value is a position in the list above.
    r->AddStdComboauswahlBreit(T(u"Auswahl:"), arten, &RechtsRec.DXCCAWard_ZFArt_i, anp, kMitte);
    if (r->Expertenmodus()) {
        r->AddStdAbsatzEx(T(u"weitere Festlegungen"), String(), kMitte);
        r->AddStdCheckbox(T(u"QSOs für jedes DXCC aus Vorschlagsliste auswählen (empfohlen) anstatt automatisch"),
                          &A.emanuell_checked, anp, false, kMitte, 0);
        r->AddStdCheckbox(T(u"auch deleted DXCC auflisten"), &A.eDeleted_checked, anp, false, kMitte, 0);
        r->AddStdEdit(T(u"zugelassene Zeichen für QSLr"), &A.eqslr_s, anp, false, false, false, kMitte);
        r->AddStdSwitch(T(u"Unter der Zusammenfassung auch DXCC-Liste anzeigen."), &RechtsRec.DXCCAWardZFListe_b, anp,
                        false, true, kMitte);
        // The list colours belong to expert mode on this tab, whereas BaueTabTeile adds the same
        // group on the list tab in either mode.
        BaueListenGruppe();
    }
    r->AddStdAbsatz(false, kMitte);
    r->AddStdUeberschrift(T(u"weitere Funktionen"), true, kMitte, false);
    // These two links repeat those of the band and mode group. That group is hidden while a
    // standard diploma is chosen, and without the second pair the user could not refresh from the
    // panel then.
    r->AddStdInternLink(T(u"Zusammenfassung jetzt aktualisieren"), [this](TObject* o) { ZusammenfassungAktualisieren(o); },
                        u"Punkt", kMitte);
    r->AddStdInternLink(T(u"AwardListe jetzt aktualisieren"), [this](TObject* o) { AwardListeAktualisieren(o); },
                        u"Punkt", kMitte);
    r->AddStdInternLink(T(u"CFD-Datei erstellen"), [this](TObject* o) { CFDMenueZeigen(o); }, u"Punkt", kMitte);
}

// ---------------------------------------------------------------------------------------------
// Sections 5 and 7: own lists

void TStatControlRechtsCtrl::BaueErweitert() {
    // No list is open on this tab, so there is nothing to bind. The section is just a header and a
    // hint on how to open a list.
    TRechtsCtrlBasis* r = Rechts();
    r->AddStdHeader(T(u"Einstellungen für \"Eigene Listen\""), T(u"Listeneinstellungen"));
    r->AddStdLabel(T(u"Rufen Sie eine bestimmte Liste durch Doppelklick auf. In diesem Einstellungsfenster können dann "
                     u"weitere Festlegungen für diese Liste getroffen werden"),
                   kMitte);
}

void TStatControlRechtsCtrl::BaueEigeneListe() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    // The cast gives null when there is no form or when it is of another type, and the list can be
    // missing too. In each case the section is left out and the panel goes on with BaueSchluss.
    auto* form = dynamic_cast<TStatistiken_EigListenForm*>(w->Form_EigListen);
    TdbStatListe* liste = form ? form->dbStatListe.get() : nullptr;
    if (!liste) return;
    TStatEigListenEingabeCtrlRec& L = RechtsRec.StatListe;
    // The list is recognised by its name. Rebuilding for the same name keeps controller and
    // record; a different name drops the controller, so the block below sets up the record again
    // from the newly opened list.
    if (StatEigListenEingabeCtrlRechts && liste->Name() != EigListeRechtsName) StatEigListenEingabeCtrlRechts.reset();
    // The values come from the list when it is opened; a rebuild of the panel for the same list
    // (after its evaluation) keeps what was chosen in the panel, which a template list never stores.
    if (!StatEigListenEingabeCtrlRechts) {
        StatEigListenEingabeCtrlRechts = std::make_unique<TStatEigListenEingabeCtrl>();
        StatEigListenEingabeCtrlRechts->Init(w, liste, w->StatWas, w->sStatDXCC);
        StatEigListenEingabeCtrlRechts->InitDatenRec(L);
        // Remembered along with the fresh values, so that the comparison above refers to the list
        // that L was filled from.
        EigListeRechtsName = liste->Name();
    }
    const TNotifyEvent anp = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent aktualisieren = [this](TObject* o) { EigeneListeAktualisieren(o); };
    // The refresh link is repeated in each group and after each block of options, so it is in
    // reach wherever the user has just changed something.
    auto link = [&] {
        r->AddStdInternLink(T(u"Liste jetzt aktualisieren"), aktualisieren, u"rechts", kMitte);
    };
    r->AddStdHeader(T(u"Einstellungen für Liste") + u" \"" + liste->Name() + u"\"", T(u"Listeneinstellungen"));
    r->AddStdAbsatz(true, kMitte);
    r->AddStdEdit(T(u"Listentitel"), &L.eName_s, anp, false, false, false, kMitte);

    r->AddStdGruppe(InfoBaender(), T(u"Bänder"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_GruppeBtn_SLBaender = r->GetLastID();
    RechtsRec.varSLBaender_s.clear();
    r->AddStdCheckListBox(String(), &RechtsRec.varSLBaender_s, anp, 2, kMitte);
    IDRec.ID_Checklistbox_SLBaender = r->GetLastID();
    // The flags are addressed by nr, the number delivered with each band, and not by the position
    // on the panel. Order and selection of the shown bands can thus change without moving ticks;
    // the modes below work the same way through L.mode.
    for (const auto& [name, nr] : ListenBaender(true))
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_SLBaender, *name, L.band[size_t(nr)], true, true);
    // Here "alle" is a separate box with its own flag, while in BaueBaenderModi it is the first
    // entry of the check list itself.
    r->AddStdCheckbox(T(u"alle (keine Aufsplittung)"), &L.eballe_b, anp, false, kMitte, 0);
    r->AddStdLabel(u" ", kMitte);
    link();
    r->AddStdEndGruppe();

    r->AddStdGruppe(InfoModi(), T(u"Modi"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr, kKein);
    IDRec.ID_GruppeBtn_SLModi = r->GetLastID();
    RechtsRec.varSLModichecked_s.clear();
    r->AddStdCheckListBox(String(), &RechtsRec.varSLModichecked_s, anp, 2, kMitte);
    IDRec.ID_Checklistbox_SLModi = r->GetLastID();
    for (const auto& [name, nr] : ListenModi())
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_SLModi, name, L.mode[size_t(nr)], true, true);
    r->AddStdCheckbox(T(u"alle Modi"), &L.emalle_b, anp, true, kMitte, 0);
    r->AddStdLabel(u" ", kMitte);
    link();
    r->AddStdEndGruppe();

    r->AddStdAbsatzEx(T(u"Festlegungen"),
                      T(u"Es werden alle Einträge aufgelistet. Mit den folgenden Optionen kann man die Anzeige "
                        u"einschränken."),
                      kMitte);
    IDRec.ID_Label_StatListe = r->GetLastID();
    // Adds a box and sets its enabled state at once, because SetLastAddEnabled refers to the
    // element added last. A disabled box remains visible with its value.
    auto box = [&](const String& c, bool* v, bool enabled) {
        r->AddStdCheckbox(c, v, anp, false, kMitte, 0);
        r->SetLastAddEnabled(enabled);
    };
    // Captions and enabled flags come from the record and not from fixed texts, so InitDatenRec
    // must have filled L before this point.
    box(L.enurbestaetigtcaption_s, &L.enurBestaetigteQSO_b, L.enurbestaetigteQSO_e);
    box(L.enurnichtbestaetigtcaption_s, &L.enurnichtbestaetigt_b, L.enurnichtbestaetigt_e);
    box(L.enurnichtgearbeitetcaption_s, &L.enurnichtgearbeitet_b, L.enurnichtgearbeitet_e);
    box(L.enichtgearbeitetcaption_s, &L.enichtgearbeitet_b, L.enichtgearbeitet_e);
    // The fields ending in _v decide whether an option is added at all, in contrast to the _e
    // fields, which just grey it out.
    if (L.edeleted_v) box(T(u"auch deleted DXCC auflisten"), &L.eauchDeleted_b, true);
    if (L.elocumkreisstate_v)
        r->AddStdEdit(L.llocumkreisState_s, &L.elocumkreisState_s, anp, false, false, false, kMitte);
    if (L.estatbestaetigtzeichenvisible_b)
        r->AddStdEdit(T(u"QSLr-Zeichen für bestätigte QSO"), &L.estatbestaetigtzeichen_s, anp, false, false, false,
                      kMitte);
    r->AddStdLabel(u" ", kMitte);
    link();
    r->AddStdAbsatzEx(T(u"Ansicht"), T(u"Mit den folgenden Optionen kann man sich weitere Angaben anzeigen lassen."),
                      kMitte);
    box(T(u"für jedes ausgewählte Band ausgewählte Modi anzeigen"), &L.ebandoben_b, L.ebandoben_e);
    if (L.estatname_v) box(L.estatnamecaption_s, &L.estatname_b, true);
    box(T(u"Call des ersten QSOs auflisten"), &L.eCall_b, L.eCall_e);
    box(T(u"Datum des ersten QSOs auflisten"), &L.eDatum_b, L.eDatum_e);
    if (L.eentfbeam_v) box(T(u"Richtung und Entfernung auflisten"), &L.eentfbeam_b, true);
    r->AddStdLabel(u" ", kMitte);
    link();
    // Built here and not through BaueListenGruppe because this group carries a refresh link before
    // its end.
    r->AddStdGruppe(u"<b>" + T(u"Listen") + u"</b>" + T(u"Farben && Abstand"), T(u"Listen"), false, kKein, String(),
                    eRechtsCtrlFeldtypNone, nullptr, kKein);
    if (ListenControlRechtsCtrl) ListenControlRechtsCtrl->EinstellungenRechts();
    r->AddStdLabel(u" ", kMitte);
    link();
    r->AddStdEndGruppe();
}

// ---------------------------------------------------------------------------------------------
// Step 9: further evaluations, rebuild, structure and help

void TStatControlRechtsCtrl::BaueSchluss() {
    // Adds the tasks, the rebuild button and the help, and closes the panel. It copes with a
    // missing window: the links that need one are skipped, and the early return still calls
    // AddStdRest.
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    r->AddStdKapitel(T(u"weitere Auswertungen"), false, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr,
                     kKein, kUnten, false, String());
    if (w) {
        // Takes the link text from the task label in the window, so both places read the same; a
        // missing label gives an empty text. With a prefix, a label "X" becomes "Liste: X". The
        // prefix goes through T, so callers pass the untranslated word.
        auto aufgabe = [&](const char16_t* name, const String& vor) {
            TLabel* l = w->Aufgabe(name);
            const String text = l ? l->Caption() : String();
            const String n = name;
            // The name is captured as a String copy and the click is passed on to the window under
            // it. The window is held as a bare pointer and has to outlive the link.
            r->AddStdInternLink(vor.empty() ? text : T(vor.c_str()) + u": " + text,
                                [w, n](TObject* o) { w->AufgabeClick(n, o); }, u"Punkt", kUnten);
        };
        // A task is left out when its result is already on the screen: the map link is missing on
        // the map tab and also on the single tab when its dashboard contains a map. The list and
        // matrix links follow the same idea.
        if (!(Aktiv(w->TabEinzeln) && w->AllDashboardHatKarte()) && !Aktiv(w->TabKarte2)) aufgabe(u"lAufgKarte", {});
        if (!(Aktiv(w->TabEinzeln) && w->AllDashboardHatListe()) && !Aktiv(w->TabStandard))
            aufgabe(u"lAufgStandardListe", {});
        if (!Aktiv(w->TabMatrixUebersicht) && !Aktiv(w->TabMatrix)) aufgabe(u"lAufgMatrix", {});
        for (const char16_t* n : {u"lAufgErweitertErste", u"lAufgErweitertErsteBestaetigt", u"lAufgErweitertNichtGearbeitet",
                                  u"lAufgErweitertNichtBestaetigt", u"lAufgErweitertBestaetigt"})
            aufgabe(n, u"Liste");
        if (Aktiv(w->tabDiagrammneu))
            for (const char16_t* n :
                 {u"lAufgDiagrammBand", u"lAufgDiagrammMode", u"lAufgDiagrammZJahre", u"lAufgDiagrammZRMonate"})
                aufgabe(n, u"Diagramm");
        r->AddStdSchalter(T(u"Statistik neu aufbauen"), [w](TObject*) { w->btnstatistik_neuaufbauenClick(); }, false,
                          kUnten);
    }
    if (Setups().IstDatenpflegeCall())
        r->AddStdSchalter(u"StrukturLE", [this](TObject* o) { StrukturZeigen(o); }, false, kUnten);
    if (!w) {
        r->AddStdRest(true);
        return;
    }
    // The help of the tab: its button, and the page of the topic.
    TNotifyEvent hilfe;
    // Stays null when no branch below matches, for example on TabKarte1, and the help block is
    // then left out. A new branch has to set both hilfe and seite: without the page nothing is
    // shown, and without the event the button does nothing.
    const char16_t* seite = nullptr;
    // The comma joins two assignments into one statement, so both depend on the condition even
    // without braces. A semicolon in its place would break the else chain.
    if (Aktiv(w->TabUebersicht)) hilfe = HilfeVon(w->btnStatAllHilfeKv4), seite = u"statistik-uebersicht.htm";
    else if (Aktiv(w->TabEinzeln)) hilfe = HilfeVon(w->btnStatAllHilfeKv4), seite = u"statistik-einzeln.htm";
    else if (Aktiv(w->TabStandard)) {
        // The form pointer may be null; this is tested at the click. The button is therefore
        // always shown on this tab and reports missing help by message.
        auto* f = dynamic_cast<TStatistiken_StandardlisteForm*>(w->Form_Standardliste);
        hilfe = [f](TObject* o) {
            if (f) f->btnStatHilfeKv4Click(o);
            else ZeigeModulFehlt(Uebersetze(u"Programmhilfe zum Thema"));
        };
        seite = u"statistik-liste.htm";
    } else if (Aktiv(w->TabKarte2)) hilfe = HilfeVon(w->btnKarte2Hilfe), seite = u"statistik-karte.htm";
    else if (Aktiv(w->tabDiagrammneu)) hilfe = HilfeVon(w->btnDiagrammNeuhilfekv4), seite = u"statistik-diagramme.htm";
    else if (Aktiv(w->TabMatrixUebersicht) || Aktiv(w->TabMatrix)) {
        auto* f = dynamic_cast<TStatistiken_MatrixForm*>(w->Form_Matrix);
        // Each of the two matrix tabs has its own help button on the same form. Without the form,
        // null goes to HilfeVon, which turns the click into the message.
        hilfe = HilfeVon(f ? (Aktiv(w->TabMatrix) ? f->btnMatrix2Hilfe : f->btnMatrixHilfe) : nullptr);
        seite = u"statistik-matrix.htm";
    } else if (Aktiv(w->TabErweitert)) {
        hilfe = [](TObject*) {
            // This tab has no help button to borrow, so the help is called by its context number,
            // and a false result leads to the same message as on the other tabs.
            if (!Application->HelpContext(kHilfeStatEigListen)) ZeigeModulFehlt(Uebersetze(u"Programmhilfe zum Thema"));
        };
        seite = u"statistik-eigene-listen.htm";
    } else if (Aktiv(w->TabStatEigListenErgebnis)) {
        auto* f = dynamic_cast<TStatistiken_EigListenForm*>(w->Form_EigListen);
        hilfe = HilfeVon(f ? f->btnStatEigListenErgebnisHilfe : nullptr);
        seite = u"statistik-eigene-listen.htm";
    } else if (Aktiv(w->tabDXCCaward)) {
        auto* f = dynamic_cast<TStatistiken_DXCCAwardForm*>(w->Form_DXCCAward);
        hilfe = [f](TObject*) {
            if (f) f->btnHilfeKv4DXCCAwardClick();
            else ZeigeModulFehlt(Uebersetze(u"Programmhilfe zum Thema"));
        };
        seite = u"dxcc-award.htm";
    }
    if (seite) {
        r->AddStdBedeutend(T(u"weitere Hilfe"), eRechtsCtrlHilfeUnten);
        r->AddStdSchalter(T(u"Programmhilfe zum Thema"), hilfe, false, eRechtsCtrlHilfeUnten);
        // The base already ends with a slash, so the page names above are written without one.
        r->SetHilfeDatei(String(kStatHilfeAdresse) + seite);
    }
    // Closes the panel; elements for the sections above have to be added before this call.
    r->AddStdRest(true);
}
