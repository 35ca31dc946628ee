/*
 * Builds the four setup pages for alarms and spot filtering and moves their values between the
 * controls and a TClusterSetupEingCtrlRec. Each page's constructor creates its controls on
 * PanelInhalt and calls Fertig last; after that Fuelle copies the record into the controls and
 * Lies copies the controls back into a record. The two pages with a free list of terms share one
 * base, whose vip_ flag picks the string list, the control names and the page that its button
 * returns to. Changes of page go through the frame's ZeigeSeite, so no page touches another page
 * directly.
 */
#include "cluster/cluster_setup_seite_basis.h"

#include "cluster/cluster_setup_dialog_form.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"

using namespace kv::detail;

// ---------------------------------------------------------------- alarm kind

TClusterSetupEingFormAlarmart::TClusterSetupEingFormAlarmart(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormAlarmart") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"Alarmart"), 8, 8, b);
    // The record stores the position of the chosen entry, not its text: 0 is "keiner", 1 "CW", 2
    // "Stimme". Reordering or inserting entries changes the meaning of values already stored. The
    // same holds for the list cakustisch below.
    eakustisch = CSGruppe(this, p, u"eakustisch", Uebersetze(u"akustischer Alarm"), 16, 40, b - 8, 52,
                          {u"keiner", u"CW", u"Stimme"});
    eakustisch->SetColumns(3);
    CSLabel(this, p, Uebersetze(u"akustischer Alarm nur bei:"), 16, 112, 200);
    cakustisch = CSListe(this, p, u"cakustisch", 220, 108, 180, {u"-", u"Suchbegriff", u"DXCC", u"IOTA"}, true);
    CSLabel(this, p,
            Uebersetze(u"Wird kein akustischer Alarm ausgewählt, so erfolgt die Anzeige des Alarms durch eine besondere "
                       u"Farbgebung der Clustermeldung."),
            16, 148, b - 16, 40);
    Fertig();
}

void TClusterSetupEingFormAlarmart::Fuelle(const TClusterSetupEingCtrlRec& R) {
    CSSetzeIndex(eakustisch, R.eakustisch_i);
    CSSetzeIndex(cakustisch, R.cAkustisch_i);
}

// Counterpart of Fuelle: both selections go back as plain indices, so the two methods must keep
// using the same pair of fields.
void TClusterSetupEingFormAlarmart::Lies(TClusterSetupEingCtrlRec& R) {
    R.eakustisch_i = eakustisch->ItemIndex();
    R.cAkustisch_i = cakustisch->ItemIndex();
}

// ---------------------------------------------------------------- alarm messages

namespace {
using R_ = TClusterSetupEingCtrlRec;
// Maps button i to its flag in the record. Fuelle and Lies walk this table by index, so its order
// must match namen and texte in the constructor; swapping two entries in one of them alone would
// tie a caption to the wrong flag.
constexpr bool R_::*kDXCC[7] = {&R_::rdxjeder_checked,       &R_::rdxnichtgearbeitet_checked,
                                &R_::rdxnichtbestaetigt_checked, &R_::rdxnichtbandg_checked,
                                &R_::rdxnichtbandb_checked,  &R_::rdxnichtbandmodeg_checked,
                                &R_::rdxnichtbandmodeb_checked};
}  // namespace

TClusterSetupEingFormAlarmmeldungen::TClusterSetupEingFormAlarmmeldungen(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormAlarmmeldungen") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSLabel(this, p,
            Uebersetze(u"Hier kann angegeben werden,  wann eine Meldung im Alarmfenster erscheinen und akustisch "
                       u"signalisiert werden soll."),
            16, 10, b - 16, 34);
    CSKopf(this, p, Uebersetze(u"DXCC"), 8, 48, b);
    // The seven buttons share one parent of their own, so choosing one clears the others.
    TPanel* gruppe = CSPanel(this, p, u"panelDXCC");
    // Seven rows of 22 give a height of 154, so the group ends at 74 + 154 = 228. The buttons are
    // placed relative to this panel, the first at 0 and the last at 132.
    gruppe->SetBounds(16, 74, b - 16, 7 * 22);
    const char16_t* namen[7] = {u"rdxjeder", u"rdxnichtgearbeitet", u"rdxnichtbestaetigt", u"rdxnichtbandg",
                                u"rdxnichtbandb", u"rdxnichtbandmodeg", u"rdxnichtbandmodeb"};
    const char16_t* texte[7] = {u"jedem DX-Spot",
                                u"jedem noch nicht gearbeiteten DXCC",
                                u"jedem noch nicht bestätigten DXCC",
                                u"jedem DXCC, das im Band noch nicht gearbeitet wurde",
                                u"jedem DXCC, das im Band noch nicht bestätigt vorliegt",
                                u"nur DXCC, die im Band/Mode nicht gearbeitet wurden",
                                u"nur DXCC, die im Band/Mode noch nicht bestätigt vorliegen"};
    for (std::size_t i = 0; i < 7; ++i)
        rdx[i] = CSRadio(this, gruppe, namen[i], Uebersetze(texte[i]), 0, Integer(i) * 22, b - 24);
    // Follows from the height of the group: 74 + 154 + 10 = 238 for the heading, and 266 for the
    // first row of boxes. An eighth button would need the 7 changed here as well as in the group's
    // height.
    const Integer y0 = 74 + 7 * 22 + 10;
    CSKopf(this, p, Uebersetze(u"weitere"), 8, y0, b);
    Integer y = y0 + 28;
    // Lays the boxes out in two columns. A box at x = 16 leaves y alone, and its partner at x =
    // 300 moves y to the next row, so the calls must alternate left and right. The eight calls
    // fill four rows and take y from 266 to 354, where eAlarmUrsache then gets a row of its own.
    auto box = [&](const char16_t* name, const char16_t* text, Integer x) {
        TCheckBox* c = CSBox(this, p, name, Uebersetze(text), x, y, 270);
        if (x > 100) y += 22;
        return c;
    };
    ealarmiota = box(u"ealarmiota", u"Alarm bei IOTA", 16);
    ealarmsuche = box(u"ealarmsuche", u"Alarm bei Suchbegriff", 300);
    ealarmtalk = box(u"ealarmtalk", u"Alarm bei Talk", 16);
    ealarmlocal = box(u"ealarmlocal", u"Alarm bei ANN TO LOCAL", 300);
    ealarmall = box(u"ealarmall", u"Alarm bei ANN TO ALL", 16);
    ealarmwwv = box(u"ealarmwwv", u"Alarm bei WWV", 300);
    ealarmdxcc = box(u"ealarmdxcc", u"Alarm bei DXCC (siehe oben)", 16);
    ealarmcontest = box(u"ealarmcontest", u"neue Multies im Contest", 300);
    eAlarmUrsache = CSBox(this, p, u"eAlarmUrsache", Uebersetze(u"Alarm-Ursache in Bemerkungsspalte anzeigen"), 16, y,
                          b - 16);
    lVIP = CSLabel(this, p, Uebersetze(u"VIP-Alarmbegriffe"), 16, y + 34, 200, 0, u"lVIP");
    // Blue, underlined and with a hand cursor, the label looks and acts like a link to the page of
    // VIP terms.
    lVIP->Font().SetColor(clBlue);
    lVIP->Font().SetStyle(fsUnderline);
    lVIP->SetCursor(crHandPoint);
    lVIP->OnClick = [this](TObject*) { lVIPClick(); };
    ealarmcontest->SetVisible(true);
    eAlarmUrsache->SetVisible(true);
    lVIP->SetVisible(true);
    Fertig();
}

void TClusterSetupEingFormAlarmmeldungen::lVIPClick() {
    if (AOwner_) AOwner_->ZeigeSeite(eCSVIP);
}

// Clears all seven buttons first, so a record without any DXCC flag leaves none chosen instead of
// keeping the choice of the previous fill. If several flags are set, the one latest in kDXCC wins,
// because choosing a button clears the others in the group.
void TClusterSetupEingFormAlarmmeldungen::Fuelle(const TClusterSetupEingCtrlRec& R) {
    for (TRadioButton* r : rdx) r->SetChecked(false);
    for (std::size_t i = 0; i < 7; ++i)
        if (R.*kDXCC[i]) rdx[i]->SetChecked(true);
    ealarmiota->SetChecked(R.ealarmiota_checked);
    ealarmsuche->SetChecked(R.ealarmsuche_checked);
    ealarmtalk->SetChecked(R.ealarmtalk_checked);
    ealarmlocal->SetChecked(R.ealarmlocal_checked);
    ealarmall->SetChecked(R.ealarmall_checked);
    ealarmwwv->SetChecked(R.ealarmWWV_checked);
    ealarmdxcc->SetChecked(R.ealarmDXCC_checked);
    ealarmcontest->SetChecked(R.ealarmcontest_checked);
    eAlarmUrsache->SetChecked(R.ealarmursache_checked);
}

// Writes all seven flags, the false ones too, so an old choice in R cannot survive beside the new
// one.
void TClusterSetupEingFormAlarmmeldungen::Lies(TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < 7; ++i) R.*kDXCC[i] = rdx[i]->Checked();
    R.ealarmiota_checked = ealarmiota->Checked();
    R.ealarmsuche_checked = ealarmsuche->Checked();
    R.ealarmtalk_checked = ealarmtalk->Checked();
    R.ealarmlocal_checked = ealarmlocal->Checked();
    R.ealarmall_checked = ealarmall->Checked();
    R.ealarmWWV_checked = ealarmwwv->Checked();
    R.ealarmDXCC_checked = ealarmdxcc->Checked();
    R.ealarmcontest_checked = ealarmcontest->Checked();
    R.ealarmursache_checked = eAlarmUrsache->Checked();
}

// ---------------------------------------------------------------- alarm terms and exclusions

TClusterSetupEingFormListe::TClusterSetupEingFormListe(TClusterSetupEingForm* AOwner, const String& klasse,
                                                       const String& kopf, const String& text, Integer textHoehe,
                                                       bool vip)
    : TClusterSetupSeite(AOwner, klasse), vip_(vip) {
    // Shared construction of both list pages. It leaves out Fertig because a derived page may
    // still add controls, as the exclusions page does; each derived constructor calls it at its
    // own end.
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    TPanel* oben = CSPanel(this, p);
    oben->SetAlign(alTop);
    // With textHoehe = 40 the panel is 74 high: the heading takes the upper 34, and the text below
    // it gets 36, leaving a margin of 4.
    oben->SetHeight(34 + textHoehe);
    CSKopf(this, oben, kopf, 8, 8, b);
    CSLabel(this, oben, text, 16, 34, b - 16, textHoehe - 4);
    panelunten = CSPanel(this, p, u"panelunten");
    panelunten->SetAlign(alBottom);
    panelunten->SetHeight(40);
    btnzurueck = Neu<TqkBitBtn>(this, panelunten, vip ? u"btnAlarmVIPzurueck" : u"btnAusschluessezurueck");
    btnzurueck->SetCaption(Uebersetze(u"zurück"));
    btnzurueck->SetBounds(8, 6, 110, 28);
    // The handler runs long after the constructor has returned, so it captures this and reads the
    // member vip_, not the parameter vip.
    btnzurueck->OnClick = [this](TObject*) {
        if (AOwner_) AOwner_->ZeigeSeite(vip_ ? eCSAlarmmeldungen : eCSAllgemein);
    };
    // The row with the back button is shown only while the switch eKV7FktRechts is off.
    panelunten->SetVisible(!KV7Fkt(eKV7FktRechts));
    memo = Neu<TMemo>(this, p, vip ? u"memoAlarmVIP" : u"memoausschluesse");
    memo->SetScrollBars(ssBoth);
    // Every line is one term or phrase, so a long one must scroll sideways rather than look like
    // two entries.
    memo->SetWordWrap(false);
    // Takes the space left over by the panels aligned to the top and bottom, so the memo needs no
    // size of its own.
    memo->SetAlign(alClient);
    memo->SetAlignWithMargins(true);
    memo->Margins().SetLeft(8);
    memo->Margins().SetTop(3);
    memo->Margins().SetRight(8);
    memo->Margins().SetBottom(8);
}

// Without a list in the record the memo is emptied, so terms from an earlier fill do not stay on
// screen.
void TClusterSetupEingFormListe::Fuelle(const TClusterSetupEingCtrlRec& R) {
    const auto& ts = vip_ ? R.tsAlarmVIP : R.tsAusschluesse;
    if (ts)
        memo->Lines().Assign(ts.get());
    else
        memo->Lines().Clear();
}

// Replaces the lines inside the list that R already holds; the pointer itself stays the same. When
// R has no list, none is created and the memo's text is not carried over.
void TClusterSetupEingFormListe::Lies(TClusterSetupEingCtrlRec& R) {
    const auto& ts = vip_ ? R.tsAlarmVIP : R.tsAusschluesse;
    if (ts) ts->Assign(&memo->Lines());
}

TClusterSetupEingFormVIP::TClusterSetupEingFormVIP(TClusterSetupEingForm* AOwner)
    : TClusterSetupEingFormListe(AOwner, u"TClusterSetupEingFormVIP", Uebersetze(u"weitere Alarmbegriffe"),
                                 Uebersetze(u"Enthält die Clustermeldung einen der folgenden Begriffe, dann wird sie als "
                                            u"Alarm angezeigt"),
                                 40, true) {
    Fertig();
}

TClusterSetupEingFormAusschluesse::TClusterSetupEingFormAusschluesse(TClusterSetupEingForm* AOwner)
    : TClusterSetupEingFormListe(AOwner, u"TClusterSetupEingFormAusschluesse", Uebersetze(u"Spam-Filterliste"),
                                 Uebersetze(u"Beginnt ein Wort in der Clustermeldung mit einem der folgenden Begriffe, "
                                            u"dann wird die Clustermeldung nicht angezeigt (pro Zeile ein Wort oder eine "
                                            u"Wortgruppe)"),
                                 40, false) {
    // Added after the base has built the memo, this panel takes its 104 pixels from the memo's
    // height, as the memo fills only what the aligned panels leave.
    TPanel* hilfe = CSPanel(this, PanelInhalt, u"panelhilfe");
    hilfe->SetAlign(alBottom);
    hilfe->SetHeight(104);
    lhilfe = CSLabel(this, hilfe,
                     Uebersetze(u"Beispiele: abc blendet auch abcdef und efabcg aus; \"abc\" in Anführungszeichen nur das "
                                u"ganze Wort abc.") +
                         u"\r\n" +
                         Uebersetze(u"Schlüsselwörter: CALL: sucht nur im gemeldeten Call, DXCC: nur im Land, DECALL: "
                                    u"nur im Call des Absenders, DEDXCC: nur im Land des Absenders."),
                     16, 4, kCSSeiteBreite - 36, 96, u"lhilfe");
    Fertig();
}
