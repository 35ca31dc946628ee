/*
 * Builds the pages for display options, the band/mode filter of the DX window, its alarm
 * counterpart and the search terms, and moves their values to and from the dialog record. Each
 * constructor creates its controls on PanelInhalt and ends with Fertig; afterwards the base class
 * calls Fuelle to load the controls and Lies to write them back. The two band/mode pages share the
 * table kBandMode, so one position means the same box, caption and pair of record fields on both.
 * A click on the display filter is carried over to the alarm page by that position.
 */
#include "cluster/cluster_setup_seite_basis.h"

#include "cluster/cluster_setup_dialog_form.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"

using namespace kv::detail;

namespace {

// The band and mode boxes in their common order, with their captions and the record fields of the
// display filter and of the alarm filter.
struct TBandModeAngabe {
    const char16_t* name;     // display page; the alarm page's name has an "a" after the "e"
    const char16_t* caption;  // as the form holds it
    // A pointer to member names a field without a record. R.*kBandMode[i].dx then picks that field
    // in the record at hand, so one loop can serve all 23 boxes.
    bool TClusterSetupEingCtrlRec::*dx;
    bool TClusterSetupEingCtrlRec::*alarm;
};
using R_ = TClusterSetupEingCtrlRec;
// The position is used as a key: boxen on both pages follows it, and code below addresses 1, 2 and
// 3 directly. The first four entries must stay the modes, and the bands after them must keep the 7
// + 6 + 6 split that BaueBandMode lays out in columns.
const TBandModeAngabe kBandMode[kCSBandModeAnzahl] = {
    {u"ecw", u"CW", &R_::ecw_checked, &R_::eacw_checked},
    {u"essb", u"SSB", &R_::essb_checked, &R_::eassb_checked},
    {u"eDigiRest", u"RTTY *", &R_::edigirest_checked, &R_::eadigirest_checked},
    {u"eFT8FT4", u"FT8,FT4", &R_::eft8ft4_checked, &R_::eaFT8FT4_checked},
    {u"e160", u"160 m", &R_::e160_checked, &R_::ea160_checked},
    {u"e80", u"80 m", &R_::e80_checked, &R_::ea80_checked},
    {u"e60", u"60 m", &R_::e60_checked, &R_::ea60_checked},
    {u"e40", u"40 m", &R_::e40_checked, &R_::ea40_checked},
    {u"e30", u"30 m", &R_::e30_checked, &R_::ea30_checked},
    {u"e20", u"20 m", &R_::e20_checked, &R_::ea20_checked},
    {u"e17", u"17 m", &R_::e17_checked, &R_::ea17_checked},
    {u"e15", u"15 m", &R_::e15_checked, &R_::ea15_checked},
    {u"e12", u"12 m", &R_::e12_checked, &R_::ea12_checked},
    {u"e10", u"10 m", &R_::e10_checked, &R_::ea10_checked},
    {u"e6", u"6 m", &R_::e6_checked, &R_::ea6_checked},
    {u"e4", u"4 m", &R_::e4_checked, &R_::ea4_checked},
    {u"e2", u"2 m", &R_::e2_checked, &R_::ea2_checked},
    {u"e70", u"70 cm", &R_::e70_checked, &R_::ea70_checked},
    {u"e23", u"23 cm", &R_::e23_checked, &R_::ea23_checked},
    {u"e13", u"13 cm", &R_::e13_checked, &R_::ea13_checked},
    {u"e9", u"9 cm", &R_::e9_checked, &R_::ea9_checked},
    {u"e6c", u"6 cm", &R_::e6c_checked, &R_::ea6c_checked},
    {u"e3", u"3 cm", &R_::e3_checked, &R_::ea3_checked},
};

// Swaps the leading "e" for "ea", so "ecw" becomes "eacw" and "e160" becomes "ea160". The name
// must have at least one character, since substr(1) skips the first.
String AlarmName(const char16_t* n) { return String(u"ea") + String(n).substr(1); }

// The boxes of a band/mode page: modes on top, the bands in three columns (160 m .. 17 m,
// 15 m .. 2 m, 70 cm .. 3 cm), 60 m between 80 m and 40 m.
void BaueBandMode(TClusterSetupSeite& s, TWinControl* p, bool alarm, std::array<TCheckBox*, kCSBandModeAnzahl>& boxen,
                  Integer oben) {
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(&s, p, Uebersetze(u"Modi"), 8, oben, b);
    // The four modes stand in one row at x = 24, 164, 304 and 444; the last ends at 574, inside
    // the heading's width of 580.
    for (std::size_t i = 0; i < 4; ++i) {
        const TBandModeAngabe& a = kBandMode[i];
        boxen[i] = CSBox(&s, p, alarm ? AlarmName(a.name) : String(a.name), a.caption, 24 + Integer(i) * 140,
                         oben + 30, 130);
    }
    CSKopf(&s, p, Uebersetze(u"Bänder"), 8, oben + 64, b);
    const Integer spalteY = oben + 94;
    for (std::size_t i = 4; i < kCSBandModeAnzahl; ++i) {
        // k counts the bands from 0, with 0 to 6 in the left column, 7 to 12 in the middle and 13
        // to 18 on the right. For "e12", i = 12 gives k = 8, hence column 1, row 1 and x = 24 +
        // 180 = 204. A new band shifts every later one, so both lines of bounds have to change
        // together.
        const std::size_t k = i - 4;
        const Integer spalte = k < 7 ? 0 : k < 13 ? 1 : 2;
        const Integer zeile = spalte == 0 ? Integer(k) : spalte == 1 ? Integer(k) - 7 : Integer(k) - 13;
        const TBandModeAngabe& a = kBandMode[i];
        boxen[i] = CSBox(&s, p, alarm ? AlarmName(a.name) : String(a.name), a.caption, 24 + spalte * 180,
                         spalteY + zeile * 24, 160);
    }
}

}  // namespace

// ---------------------------------------------------------------- display

TClusterSetupEingFormAnzeige::TClusterSetupEingFormAnzeige(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormAnzeige") {
    // Rows are placed by a running y instead of fixed positions. It starts at 92 and reaches 414
    // at the lower heading, so the two groups end at 534, inside the page height of 560.
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"allgemein"), 8, 8, b);
    eWiederholung = CSZahl2(this, p, u"eWiederholung", 16, 36);
    CSLabel(this, p,
            Uebersetze(u"Zeitraum, in dem Wiederholungen von Spots nicht angezeigt werden sollen.") + Uebersetze(u" (min)"),
            58, 39, b - 50);
    eZeichneZeit = CSZahl2(this, p, u"eZeichneZeit", 16, 62);
    CSLabel(this, p, Uebersetze(u"Wie lange soll ein Spot auf der Karte sichtbar sein ?") + Uebersetze(u" (min)"), 58,
            65, b - 50);
    Integer y = 92;
    // Captures y by reference and moves it down 22 after each box, so the order of the calls is
    // the order on the page. An added box pushes everything below it down.
    auto box = [&](const char16_t* name, const char16_t* text) {
        TCheckBox* c = CSBox(this, p, name, Uebersetze(text), 16, y, b - 16);
        y += 22;
        return c;
    };
    eAnzeigeKarte = box(u"eAnzeigeKarte", u"Karte und Statistik anzeigen");
    eTNCecho = box(u"eTNCecho", u"TNC-Echo bei TX anzeigen");
    eAnzeigeTNCTelnet = box(u"eAnzeigeTNCTelnet", u"Anzeige in den Listen, ob Meldung von TNC oder Telnet kommt ");
    // y already points at the next row here, so y - 3 puts the small note close under the box just
    // made, and the extra 16 afterwards keeps the next box clear of it.
    TLabel* neustart = CSLabel(this, p, Uebersetze(u"(Neustart erforderlich)"), 36, y - 3, 300);
    neustart->Font().SetSize(8);
    y += 16;
    eLEmerken = box(u"eLEmerken", u"QSO-Eingabe: zuletzt geöffnetes Cluster-Fenster merken");
    eLEKarteaktualisieren = box(u"eLEKarteaktualisieren", u"QSO-Eingabe: Karte aktualisieren, wenn Liste aktiviert");
    eStandardspalten = box(u"eStandardspalten", u"Listenspalten auf Standardbreite zurücksetzen");
    eZeituebernahme = box(u"eZeituebernahme", u"bei QSO-Übernahme auch die Zeit mit übernehmen");
    eBandplan = box(u"eBandplan", u"Bandauswahl immer sichtbar");
    // Hidden only until the first Fuelle, which shows it. Its row is reserved either way, so
    // nothing moves when it appears.
    eBandplan->SetVisible(false);
    eArchiv = box(u"eArchiv", u"DX-Meldungen in DX-Spot-Archiv eintragen");
    epaket = box(u"epaket", u"Meldungseingang paketweise (empfohlen)");
    ccache = box(u"ccache", u"Cache");
    ccache->SetVisible(false);
    eSpaltenbreitenAuto = box(u"eSpaltenbreitenAuto", u"automatische Spaltenbreiten (empfohlen)");
    llayouthinweis = CSLabel(this, p,
                             Uebersetze(u"in den neuen Programm-Layouts Bunt, Dunkel, Kontrast sind weitere "
                                        u"Einstellungen möglich (z.B. Spaltenreihenfolge)"),
                             16, y + 2, b - 16, 32, u"llayouthinweis");
    y += 42;
    CSKopf(this, p, Uebersetze(u"kleines Clusterfenster in der QSO-Eingabe"), 8, y, b);
    eklein = CSGruppe(this, p, u"eklein", Uebersetze(u"Meldungen"), 16, y + 28, 200, 92,
                      {u"DX-Spots", u"Monitor", u"Alarm"});
    rKleinReihenfolge = CSGruppe(this, p, u"rKleinReihenfolge", Uebersetze(u"Reihenfolge"), 228, y + 28, b - 220, 92,
                                 {u"Call - Frequenz - DXCC", u"Call - Frequenz - Zeit", u"Call - Frequenz - IOTA"});
    Fertig();
}

// Also decides which controls are visible, so a page that has only been constructed does not yet
// show its final state.
void TClusterSetupEingFormAnzeige::Fuelle(const TClusterSetupEingCtrlRec& R) {
    eWiederholung->SetText(IntToStr(R.ewiederholung_b));
    eZeichneZeit->SetText(IntToStr(R.eZeichneZeit_b));
    eAnzeigeKarte->SetChecked(R.eAnzeigeKarte_checked);
    eTNCecho->SetChecked(R.etncecho_checked);
    eAnzeigeTNCTelnet->SetChecked(R.eAnzeigeTNCTelnet_checked);
    eLEmerken->SetChecked(R.eLEMerken_checked);
    eLEKarteaktualisieren->SetChecked(R.eLEKarteaktualisieren_checked);
    eStandardspalten->SetChecked(R.eStandardspalten_checked);
    eZeituebernahme->SetChecked(R.eZeituebernahme_checked);
    eBandplan->SetVisible(true);
    eBandplan->SetChecked(R.eBandplanKlein_checked);
    eArchiv->SetChecked(R.eArchiv_checked);
    epaket->SetChecked(R.ePaket_checked);
    eSpaltenbreitenAuto->SetChecked(R.eSpaltenbreitenAuto_checked);
    // One switch governs three controls. Hidden boxes are still loaded and read back, so the
    // stored value of ccache survives when the user can't see the box.
    const bool allg = KV7Fkt(eKV7FktAllg);
    eSpaltenbreitenAuto->SetVisible(allg);
    llayouthinweis->SetVisible(allg);
    ccache->SetVisible(allg);
    ccache->SetChecked(R.ccache_checked);
    IClusterSetupLink& link = ClusterSetupLink();
    const Integer anzahl = link.GesamteAddAnzahl();
    // The test keeps the average from dividing by zero. Dividing as double keeps the fraction: a
    // total time of 500 over 200 calls gives 2.5. The caption is rebuilt from "Cache" each time,
    // so repeated filling does not append to the old figures.
    if (anzahl > 0) {
        const double schnitt = double(link.GesamteAddZeit()) / double(anzahl);
        ccache->SetCaption(Uebersetze(u"Cache") + u" " + IntToStr(anzahl) + u"#" + Strings().Str(schnitt, 3, 2, u','));
    } else {
        ccache->SetCaption(Uebersetze(u"Cache"));
    }
    // The radio group version clamps: with three items, a stored 7 selects the last one, index 2,
    // while -1 leaves none selected.
    CSSetzeIndex(eklein, R.eklein_i);
    CSSetzeIndex(rKleinReihenfolge, R.rKleinReihenfolge_i);
}

// The counterpart of Fuelle; a field added to one belongs in the other, or its setting is lost on
// the way. An empty number field is stored as 0, and a group without a selection as -1.
void TClusterSetupEingFormAnzeige::Lies(TClusterSetupEingCtrlRec& R) {
    R.ewiederholung_b = CSByte(eWiederholung->Text());
    R.eZeichneZeit_b = CSByte(eZeichneZeit->Text());
    R.eAnzeigeKarte_checked = eAnzeigeKarte->Checked();
    R.etncecho_checked = eTNCecho->Checked();
    R.eAnzeigeTNCTelnet_checked = eAnzeigeTNCTelnet->Checked();
    R.eLEMerken_checked = eLEmerken->Checked();
    R.eLEKarteaktualisieren_checked = eLEKarteaktualisieren->Checked();
    R.eStandardspalten_checked = eStandardspalten->Checked();
    R.eZeituebernahme_checked = eZeituebernahme->Checked();
    R.eBandplanKlein_checked = eBandplan->Checked();
    R.eArchiv_checked = eArchiv->Checked();
    R.ePaket_checked = epaket->Checked();
    R.ccache_checked = ccache->Checked();
    R.eSpaltenbreitenAuto_checked = eSpaltenbreitenAuto->Checked();
    R.eklein_i = eklein->ItemIndex();
    R.rKleinReihenfolge_i = rKleinReihenfolge->ItemIndex();
}

// ---------------------------------------------------------------- band/mode display filter

TClusterSetupEingFormBandmode::TClusterSetupEingFormBandmode(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormBandmode") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSLabel(this, p, Uebersetze(u"Hier kann angegeben werden, welche DX-Meldungen im DX-Fenster erscheinen."), 16, 10,
            b - 16, 34);
    // Must come before the click handlers are attached, because until then boxen holds null
    // pointers.
    BaueBandMode(*this, p, false, boxen, 48);
    CSLabel(this, p, Uebersetze(u"* : Einstellung wird bei Abfrage digitaler Programme  ignoriert"), 16, 340, b - 16);
    // i is captured by value, so each handler keeps its own position after the loop has ended.
    // Position 3, FT8/FT4, gets no handler: Fuelle hides that box here, and its alarm twin is set
    // independently.
    for (std::size_t i = 0; i < kCSBandModeAnzahl; ++i)
        if (i != 3) boxen[i]->OnClick = [this, i](TObject*) { BoxClick(i); };
    Fertig();
}

// A linear search over the control names given in BaueBandMode; an unknown name gives nullptr.
// This page knows "e20", the alarm page "ea20".
TCheckBox* TClusterSetupEingFormBandmode::Box(const String& name) const {
    for (TCheckBox* c : boxen)
        if (c->Name() == name) return c;
    return nullptr;
}

void TClusterSetupEingFormBandmode::BoxClick(std::size_t i) {
    // While DatenInForm runs, the checks come from the record. Without this test, clicks raised by
    // filling this page would overwrite the alarm page's own values.
    if (inDateninform || !AOwner_) return;
    TClusterSetupEingFormAlarmBandmode* alarm = AOwner_->FormAlarmBandmode();
    if (!alarm) return;
    const bool an = boxen[i]->Checked();
    // The twin takes the new state and is usable only while the band or mode is displayed at all.
    // Its former value is not remembered: if 20 m was off on the alarm page, switching it off and
    // on again here leaves it on there.
    alarm->boxen[i]->SetChecked(an);
    alarm->boxen[i]->SetEnabled(an);
}

// Runs on every fill and replaces the captions "SSB" and "RTTY *" from the table with wider terms,
// on this page only.
void TClusterSetupEingFormBandmode::Fuelle(const TClusterSetupEingCtrlRec& R) {
    boxen[1]->SetCaption(Uebersetze(u"Phone"));
    boxen[2]->SetCaption(Uebersetze(u"Digital"));
    boxen[3]->SetVisible(false);  // its value still passes through
    // Index 9, for example, is "e20" and loads e20_checked. The hidden position 3 is included so
    // that Lies writes back the value that was loaded.
    for (std::size_t i = 0; i < kCSBandModeAnzahl; ++i) boxen[i]->SetChecked(R.*kBandMode[i].dx);
    Box(u"e4")->SetVisible(true);
}

void TClusterSetupEingFormBandmode::Lies(TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < kCSBandModeAnzahl; ++i) R.*kBandMode[i].dx = boxen[i]->Checked();
}

// ---------------------------------------------------------------- alarm band/mode

TClusterSetupEingFormAlarmBandmode::TClusterSetupEingFormAlarmBandmode(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormAlarmBandmode") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSLabel(this, p,
            Uebersetze(u"Als Erweiterung der DX:Band-Mode-Anzeigeeinstellungen kann hier angegeben werden, welche "
                       u"DX-Meldungen im Alarmfenster erscheinen und akustisch signalisiert werden sollen."),
            16, 10, b - 16, 50);
    // Starts 16 lower than on the display page because the introduction above is 16 taller; the
    // footnote moves by the same amount, from 340 to 356.
    BaueBandMode(*this, p, true, boxen, 64);
    CSLabel(this, p, Uebersetze(u"* : Einstellung wird bei Abfrage digitaler Programme  ignoriert"), 16, 356, b - 16);
    Fertig();
}

TCheckBox* TClusterSetupEingFormAlarmBandmode::Box(const String& name) const {
    for (TCheckBox* c : boxen)
        if (c->Name() == name) return c;
    return nullptr;
}

// Uses the alarm half of each table entry and therefore the ea... fields. Only the checks are set;
// a twin's enabled state is changed by BoxClick of the display page.
void TClusterSetupEingFormAlarmBandmode::Fuelle(const TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < kCSBandModeAnzahl; ++i) boxen[i]->SetChecked(R.*kBandMode[i].alarm);
}

void TClusterSetupEingFormAlarmBandmode::Lies(TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < kCSBandModeAnzahl; ++i) R.*kBandMode[i].alarm = boxen[i]->Checked();
}

// ---------------------------------------------------------------- search terms

namespace {
// The position in this list is what the record stores, so "= Call" is saved as 2. Inserting or
// reordering entries would change the meaning of settings already saved; new ones belong at the
// end.
const std::initializer_list<const char16_t*> kOptionen = {
    u"in gesamter Meldung", u"= DXCC", u"= Call", u"als Wort in Bemerkung", u"als Wortteil in Bemerkung",
    u"nicht in der Meldung", u"nicht im DXCC", u"nicht im Call", u"nicht in der Bemerkung"};
}  // namespace

TClusterSetupEingFormSuche::TClusterSetupEingFormSuche(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormSuche") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"Übernahme von Meldungen"), 8, 8, b);
    CSLabel(this, p,
            Uebersetze(u"Das Programm durchsucht alle eingehenden Informationen nach den hier eingegebenen "
                       u"Suchbegriffen und stellt diese im Alarmfenster und mit akustischem Alarm da."),
            16, 34, b - 16, 34);
    // An invisible template that holds the translated options once. The 20 visible lists start
    // empty and copy their items from it in Fuelle.
    cbSucheOptionenAlle = CSListe(this, p, u"cbSucheOptionenAlle", 0, 0, 10, kOptionen, true);
    cbSucheOptionenAlle->SetVisible(false);
    Integer hoehe = 360;
    // Every colour scheme but eFarbschemaKV2 gets 22 more height. The scroll box is then 302 high
    // instead of 280, and zy below it becomes 384 instead of 362, so the lower part moves along.
    const Integer wachsen = LayoutObjekt().Farbschema() != eFarbschemaKV2 ? 22 : 0;
    hoehe += wachsen;
    scrollSuche = Neu<TScrollBox>(this, p, u"scrollSuche");
    scrollSuche->SetBounds(8, 74, b, hoehe - 80);
    scrollSuche->SetAutoScroll(true);
    scrollSuche->SetBorderStyle(bsNone);
    // The last row lies at y = 4 + 19 * 26 = 498, far below the box's visible height, which is why
    // it has to scroll. Control names count from 1, the arrays from 0.
    for (std::size_t i = 0; i < 20; ++i) {
        const Integer y = 4 + Integer(i) * 26;
        CSLabel(this, scrollSuche, IntToStr(Integer(i) + 1), 6, y + 3, 24);
        eSuche[i] = CSEdit(this, scrollSuche, u"eSuche" + IntToStr(Integer(i) + 1), 34, y, 300, 60);
        cbSucheOptionen[i] = CSListe(this, scrollSuche, u"cbSucheOptionen" + IntToStr(Integer(i) + 1), 344, y, 210, {},
                                     false);
    }
    const Integer zy = 74 + hoehe - 80 + 8;
    CSLabel(this, p, Uebersetze(u"Zusatzbedingungen für Experten:"), 16, zy, b - 16);
    for (std::size_t k = 0; k < 4; ++k) {
        const Integer y = zy + 22 + Integer(k) * 27;
        CSLabel(this, p, Uebersetze(u"Zeile"), 16, y + 3, 40);
        for (std::size_t j = 0; j < 2; ++j) {
            // Each line reads "row A counts only if row B is met", with j = 0 for A and j = 1 for
            // B. The name carries both numbers, from cbsuchezusatz11 to cbsuchezusatz42.
            TComboBox* c = CSListe(this, p,
                                   u"cbsuchezusatz" + IntToStr(Integer(k) + 1) + IntToStr(Integer(j) + 1), j == 0 ? 60 : 300,
                                   y, 56, {u"-"}, false);
            // With "-" at index 0, the item index equals the row number: index 7 is row 7, and 0
            // names no row. The stored value relies on this.
            for (Integer n = 1; n <= 20; ++n) c->Items().Add(IntToStr(n));
            cbsuchezusatz[k][j] = c;
        }
        CSLabel(this, p, Uebersetze(u"nur beachten, wenn Zeile "), 124, y + 3, 170);
        CSLabel(this, p, Uebersetze(u"erfüllt ist."), 364, y + 3, 120);
    }
    lmehrerewerte = CSLabel(this, p, String(), 16, zy + 22 + 4 * 27 + 4, b - 16, 50, u"lmehrerewerte");
    Fertig();
}

void TClusterSetupEingFormSuche::Fuelle(const TClusterSetupEingCtrlRec& R) {
    lmehrerewerte->SetCaption(Uebersetze(u"mehrere Werte mit Komma trennen") + u"\r\n" +
                              Uebersetze(u"evtl.Datumsbereich in Klammern dahinter angeben") + u"\r\n" +
                              Uebersetze(u"z.B. MeinRufzeichen (01.01.2025-02.01.2025)"));
    for (std::size_t i = 0; i < 20; ++i) {
        eSuche[i]->SetText(AnsiToString(R.suche[i + 1]));
        // The items must be there before the index is set, because CSSetzeIndex checks it against
        // the item count and would turn every value into -1 on an empty list.
        cbSucheOptionen[i]->Items().Assign(&cbSucheOptionenAlle->Items());
        // The record's arrays are addressed from 1, the controls from 0. A stored 255 lies beyond
        // the nine options and so shows as no selection.
        CSSetzeIndex(cbSucheOptionen[i], R.sucheOptionen[i + 1]);
    }
    // Gathers the record's eight separate fields into the same row and column order as
    // cbsuchezusatz, so that one double loop can set them.
    const Integer werte[4][2] = {{R.cbsuchezusatz11_i, R.cbsuchezusatz12_i}, {R.cbsuchezusatz21_i, R.cbsuchezusatz22_i},
                                 {R.cbsuchezusatz31_i, R.cbsuchezusatz32_i}, {R.cbsuchezusatz41_i, R.cbsuchezusatz42_i}};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t j = 0; j < 2; ++j) CSSetzeIndex(cbsuchezusatz[k][j], werte[k][j]);
}

void TClusterSetupEingFormSuche::Lies(TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < 20; ++i) {
        // Cuts at 60, the same limit the edit field has; the two must be changed together.
        R.suche[i + 1] = CSAnsi(eSuche[i]->Text(), 60);
        const Integer o = cbSucheOptionen[i]->ItemIndex();
        // The field is a byte and can't hold -1, so "nothing selected" is stored as 255, which
        // Fuelle turns back into no selection.
        R.sucheOptionen[i + 1] = o < 0 ? Byte(255) : Byte(o);
    }
    // The same grid as in Fuelle, but of addresses, so the loop writes straight into the record.
    // These fields are Integer and take -1 unchanged.
    Integer* ziele[4][2] = {{&R.cbsuchezusatz11_i, &R.cbsuchezusatz12_i}, {&R.cbsuchezusatz21_i, &R.cbsuchezusatz22_i},
                            {&R.cbsuchezusatz31_i, &R.cbsuchezusatz32_i}, {&R.cbsuchezusatz41_i, &R.cbsuchezusatz42_i}};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t j = 0; j < 2; ++j) *ziele[k][j] = cbsuchezusatz[k][j]->ItemIndex();
}
