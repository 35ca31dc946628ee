// The pages "Vorgaben" (values every new QSO starts with, values kept after saving, the contest
// exchange of the XPress mode) and "Deaktivieren" (entry fields without input, the exchange
// order of the XPress mode).
#include "entry/settings/le_einstellungen_form.h"
#include "entry/settings/le_seiten_bau.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/widgets/qk_form.h"

#include <cstdlib>

using namespace kv::detail::le_seiten;

namespace {

// Builds two settings pages and moves their values between the controls and a
// TLEEinstellungenCtrlRec. On both pages the constructor creates the controls and hooks up the
// handlers, Fuelle copies a record into them, and Lies copies them back. In XPress mode the first
// page packs report, serial number and two values into the one string eVRSTs_s and takes it apart
// again, so its Fuelle and Lies must agree on the format. The second page's three combo boxes
// write into the first page's exchange fields through the dialog, and its contest check box sets
// the other boxes in bulk.
String Vor(const String& s, Char c, String* rest) {
    const size_t p = s.find(c);
    // Without the separator the whole text is the first part and rest is emptied. Otherwise the
    // separator itself is dropped: "A/B" returns A and leaves B in rest.
    if (p == String::npos) {
        if (rest) rest->clear();
        return s;
    }
    // Written before the return value is cut from s, so rest must not point at s itself.
    if (rest) *rest = s.substr(p + 1);
    return s.substr(0, p);
}

// The values after the report: "Wert 1" before the next "/", "Wert 2" after it.
void TeileWerte(const String& s, String& w1, String& w2) {
    // w2 is left as it was here, so callers pass it in empty, as Fuelle does. "A/B" gives A and B,
    // "/B" gives an empty w1 and B, and a second slash would stay in w2.
    if (s.find(u'/') == String::npos) {
        w1 = s;
        return;
    }
    w1 = Vor(s, u'/', &w2);
}

// Turns the typed frequency into a number and accepts a decimal comma: "14,2" reaches strtod as
// "14.2". Empty text gives 0, and so does text that does not begin with a number.
double FrequenzWert(const String& t) {
    std::string s = StringToUtf8(Trim(t));
    for (char& c : s)
        if (c == ',') c = '.';
    return s.empty() ? 0 : std::strtod(s.c_str(), nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Vorgaben

TLEEinstellungenFormVorgaben::TLEEinstellungenFormVorgaben(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormVorgaben") {
    TBau b(this, PanelInhalt, 16, 8, 540);
    b.Ueberschrift(u"vorbesetzte Angaben für jedes neue QSO");
    b.Label(u"Wird hier ein Wert eingegeben, darf unten im entsprechenden Feld kein Haken sein.");
    // Shared top of both columns: heading and note move the cursor from 8 to 56, so the first row
    // on either side starts at 60.
    const Integer oben = b.y() + 4;
    b.y() = oben;
    eVQRG1 = b.Edit(u"eVQRG1", u"Freq1");
    eVMode = b.Edit(u"eVMode", u"Mode");
    eVMode->SetCharCase(ecUpperCase);
    eVSpecial = b.Edit(u"eVSpecial", u"Special");
    eVQSLs = b.Edit(u"eVQSLs", u"QSLs", nullptr, 90, 40);
    eVQSLs->SetMaxLength(2);
    eVQSLr = b.Edit(u"eVQSLr", u"QSLr", nullptr, 90, 40);
    eVQSLr->SetMaxLength(2);
    eVRem = b.Edit(u"eVRem", u"Remarks");
    eVRSTr = b.Edit(u"eVRSTr", u"RSTr", &lVRSTr);
    eVRSTrdigi = b.Edit(u"eVRSTrdigi", u"RSTr (digi)", &lVRSTrdigi);
    eVStation = b.Edit(u"eVStation", u"Station");
    eVStation->SetMaxLength(12);
    // The sent report last: in XPress mode the contest exchange takes its place.
    const Integer rstY = b.y();
    eVRSTs = b.Edit(u"eVRSTs", u"RSTs", &lVRSTs);
    eVRSTsdigi = b.Edit(u"eVRSTsdigi", u"RSTs (digi)", &lVRSTsdigi);
    // Bottom of the left column. rstY is 294 here: the two report rows end at 346, while the four
    // rows of the contest exchange, placed by hand at the same spot, end at 398. 26 is the row
    // step of TBau::Edit.
    const Integer linksEnde = XPress() ? rstY + 4 * 26 : b.y();

    TBau r(this, PanelInhalt, 290, oben, 260);
    eVEigLoc = r.Edit(u"eVEigLoc", u"Eig.Loc");
    eVEigLoc->SetCharCase(ecUpperCase);
    eVEigAnt = r.Edit(u"eVEigAnt", u"Eig.Ant.");
    eVEigTRX = r.Edit(u"eVEigTRX", u"Eig.TRX");
    eVEigPwr = r.Edit(u"eVEigPwr", u"Eig.Pwr");
    eVM1 = r.Edit(u"eVM1", u"M1", &lVM1);
    eVM2 = r.Edit(u"eVM2", u"M2", &lVM2);
    // The user fields L1 to L10 in two half columns.
    for (Integer i = 0; i < 10; ++i) {
        // Each field gets its own cursor, so r.y() stays at 216 throughout. A half column takes
        // five fields: index 7 lands at x 420 and y 216 + 2 * 26 = 268. Label 30 and edit 90 make
        // 120 pixels, which leaves 10 free before the second half column.
        TBau l(this, PanelInhalt, i < 5 ? 290 : 420, r.y() + (i % 5) * 26, 120);
        evl[i] = l.Edit(u"evl" + IntToStr(i + 1), u"L" + IntToStr(i + 1), &lvl[i], 30, 90);
        evl[i]->SetVisible(false);
        lvl[i]->SetVisible(false);
        // i is captured by value because the handler runs after the loop has ended. CanFocus is
        // asked first because the VCL raises an exception when a hidden or disabled control is
        // given the focus.
        lvl[i]->OnClick = [this, i](TObject*) {
            if (evl[i]->CanFocus()) evl[i]->SetFocus();
        };
    }

    // Contest exchange (XPress), in place of the sent report.
    lrstscontest = Neu<TLabel>(this, PanelInhalt);
    lrstscontest->SetCaption(Uebersetze(u"RSTs"));
    // This block repeats Edit's geometry by hand: label 3 pixels lower, edit at 16 + 90 = 106,
    // rows 26 apart. A change to the row step in TBau::Edit has to be repeated here and in
    // linksEnde.
    lrstscontest->SetBounds(16, rstY + 3, 40, 18);
    erstscontest1 = Neu<TEdit>(this, PanelInhalt, u"erstscontest1");
    erstscontest1->SetText(String());
    erstscontest1->SetBounds(106, rstY, 44, 22);
    lrstscontest->SetFocusControl(erstscontest1);
    lrstscontest->OnClick = [this](TObject*) {
        if (erstscontest1->CanFocus()) erstscontest1->SetFocus();
    };
    clfdnrcontest = Neu<TCheckBox>(this, PanelInhalt, u"clfdnrcontest");
    clfdnrcontest->SetCaption(Uebersetze(u"lfd.Nr. in RSTs"));
    clfdnrcontest->SetBounds(160, rstY + 1, 120, 20);
    const Integer y2 = rstY + 26;
    llfdnrcontest = Neu<TLabel>(this, PanelInhalt);
    llfdnrcontest->SetCaption(Uebersetze(u"lfd.Nr"));
    llfdnrcontest->SetBounds(16, y2 + 3, 60, 18);
    erstscontestlfdnr = Neu<TEdit>(this, PanelInhalt, u"erstscontestlfdnr");
    erstscontestlfdnr->SetText(String());
    erstscontestlfdnr->SetBounds(106, y2, 44, 22);
    llfdnrcontest->SetFocusControl(erstscontestlfdnr);
    const Integer y3 = y2 + 26;
    lwert1 = Neu<TLabel>(this, PanelInhalt);
    lwert1->SetCaption(Uebersetze(u"Wert 1"));
    lwert1->SetBounds(16, y3 + 3, 60, 18);
    lstrich1 = Neu<TLabel>(this, PanelInhalt);
    lstrich1->SetCaption(u"/");
    lstrich1->SetBounds(94, y3 + 3, 8, 18);
    erstscontest3 = Neu<TEdit>(this, PanelInhalt, u"erstscontest3");
    erstscontest3->SetText(String());
    erstscontest3->SetCharCase(ecUpperCase);
    erstscontest3->SetBounds(106, y3, 80, 22);
    const Integer y4 = y3 + 26;
    lwert2 = Neu<TLabel>(this, PanelInhalt);
    lwert2->SetCaption(Uebersetze(u"Wert 2"));
    lwert2->SetBounds(16, y4 + 3, 60, 18);
    lstrich2 = Neu<TLabel>(this, PanelInhalt);
    lstrich2->SetCaption(u"/");
    lstrich2->SetBounds(94, y4 + 3, 8, 18);
    erstscontest4 = Neu<TEdit>(this, PanelInhalt, u"erstscontest4");
    erstscontest4->SetText(String());
    erstscontest4->SetCharCase(ecUpperCase);
    erstscontest4->SetBounds(106, y4, 80, 22);
    // Fuelle shows these in XPress mode but does not hide them in the normal one, so this start
    // state is what keeps them off the normal page.
    for (TControl* k : std::initializer_list<TControl*>{lrstscontest, erstscontest1, clfdnrcontest, llfdnrcontest,
                                                         erstscontestlfdnr, lwert1, lwert2, lstrich1, lstrich2,
                                                         erstscontest3, erstscontest4})
        k->SetVisible(false);

    // Keep-entry boxes.
    b.y() = std::max(linksEnde, r.y() + 5 * 26) + 2;
    b.Ueberschrift(u"Eintrag behalten");
    b.Label(u"Eingegebene Werte bleiben nach dem Abspeichern stehen");
    const Integer kb = b.y();
    std::vector<TCheckBox*> boxen;
    auto box = [&](const String& name, const String& caption) {
        // No bounds are set here. The boxes are collected in order of creation and handed over in
        // raster_, and OrdneRaster does the placing.
        auto* k = Neu<TCheckBox>(this, PanelInhalt, name);
        k->SetCaption(Uebersetze(caption));
        boxen.push_back(k);
        return k;
    };
    checkrstsbehalten = box(u"checkrstsbehalten", u"RSTs");
    checkrstrbehalten = box(u"checkrstrbehalten", u"RSTr");
    checkutcbehalten = box(u"checkutcbehalten", u"UTC");
    static const char16_t* const keep[] = {u"Freq1",  u"Freq2",  u"Mode",   u"SAT",    u"Remarks", u"Special",
                                           u"QSLs",   u"EigLoc", u"EigAnt", u"EigTRX", u"EigPwr",  u"Datum"};
    // The control name runs two ahead of the index: CheckBox[3] is named "CheckBox5", has the
    // caption SAT and belongs to checkbox5_b in the record. Fuelle and Lies list the flags in this
    // same order, so a change to the order here must be made there too.
    for (Integer i = 0; i < 12; ++i) CheckBox[i] = box(u"CheckBox" + IntToStr(i + 2), keep[i]);
    for (Integer i = 0; i < 10; ++i) {
        csL[i] = box(u"csL" + IntToStr(i + 1), u"L" + IntToStr(i + 1));
        csL[i]->SetVisible(false);
    }
    raster_ = boxen;
    rasterY_ = kb;
    OrdneRaster();

    eVQRG1->OnExit = [this](TObject*) { eVQRG1Exit(); };
    eVStation->OnChange = [this](TObject*) { StationChange(); };
    for (TEdit* e : {eVEigPwr, eVEigAnt, eVEigTRX}) e->OnChange = [this](TObject*) { EigenChange(); };
    clfdnrcontest->OnClick = [this](TObject*) { clfdnrcontestClick(); };
    InitForm();
}

// Copies the record into the controls. The digi fields have no visibility flags of their own and
// follow those of the plain reports. The XPress block has to stay at the end, because it overrides
// the visibility that the first lines take from the record.
void TLEEinstellungenFormVorgaben::Fuelle(const TLEEinstellungenCtrlRec& R) {
    lVRSTs->SetVisible(R.lVRSTs_v);
    eVRSTs->SetVisible(R.eVRSTs_v);
    lVRSTsdigi->SetVisible(R.lVRSTs_v);
    eVRSTsdigi->SetVisible(R.eVRSTs_v);
    lVRSTr->SetVisible(R.lVRSTr_v);
    eVRSTr->SetVisible(R.eVRSTr_v);
    lVRSTrdigi->SetVisible(R.lVRSTr_v);
    eVRSTrdigi->SetVisible(R.eVRSTr_v);
    checkrstsbehalten->SetCaption(R.checkrstsbehalten_s);
    checkrstrbehalten->SetVisible(R.checkrstrbehalten_v);

    eVQRG1->SetText(R.eVQRG1_s);
    eVMode->SetText(R.eVMode_s);
    eVSpecial->SetText(R.eVSpecial_s);
    eVQSLs->SetText(Trim(R.eVQSLs_s));
    eVQSLr->SetText(Trim(R.eVQSLr_s));
    eVRem->SetText(R.eVRem_s);
    eVRSTs->SetText(R.eVRSTs_s);
    eVRSTr->SetText(R.eVRSTr_s);
    eVRSTsdigi->SetText(R.eVRSTsdigi_s);
    eVRSTrdigi->SetText(R.eVRSTrdigi_s);
    eVStation->SetText(R.eVStation_s);
    eVEigLoc->SetText(R.eVEigLoc_s);
    eVEigAnt->SetText(R.eVEigAnt_s);
    eVEigTRX->SetText(R.eVEigTRX_s);
    eVEigPwr->SetText(R.eVEigPwr_s);
    // Set after the texts, because StationChange and EigenChange hang on these edits and switch
    // the same enabled states; this way the record has the last word.
    eVStation->SetEnabled(R.eVStation_e);
    eVEigAnt->SetEnabled(R.eVEigAnt_e);
    eVEigTRX->SetEnabled(R.eVEigTRX_e);
    eVEigPwr->SetEnabled(R.eVEigPwr_e);
    eVM1->SetText(R.eVM1_s);
    eVM2->SetText(R.eVM2_s);
    lVM1->SetVisible(R.m1_v);
    eVM1->SetVisible(R.m1_v);
    lVM2->SetVisible(R.m2_v);
    eVM2->SetVisible(R.m2_v);
    checkrstsbehalten->SetChecked(R.checkrstsbehalten_b);
    checkrstrbehalten->SetChecked(R.checkrstrbehalten_b);
    checkutcbehalten->SetChecked(R.checkutcbehalten_b);
    const bool keep[12] = {R.checkbox2_b, R.checkbox3_b, R.checkbox4_b,  R.checkbox5_b,  R.checkbox6_b,  R.checkbox7_b,
                           R.checkbox8_b, R.checkbox9_b, R.checkbox10_b, R.checkbox11_b, R.checkbox12_b, R.checkbox13_b};
    for (Integer i = 0; i < 12; ++i) CheckBox[i]->SetChecked(keep[i]);
    for (Integer i = 0; i < 10; ++i) {
        csL[i]->SetCaption(R.csL_s[i]);
        csL[i]->SetVisible(R.L_v[i]);
        csL[i]->SetChecked(R.csL_b[i]);
        evl[i]->SetText(R.eVL_s[i]);
        evl[i]->SetVisible(R.L_v[i]);
        lvl[i]->SetVisible(R.L_v[i]);
    }
    // Repeated here because the boxes for L1 to L10 may just have been shown or hidden.
    OrdneRaster();

    // The contest exchange, always prepared.
    erstscontest1->SetText(Trim(R.eVRSTs_s.substr(0, 3)));
    erstscontestlfdnr->SetText(String());
    erstscontest3->SetText(String());
    erstscontest4->SetText(String());
    // This can run clfdnrcontestClick, which reads the page back. Its test of inDateninform is
    // there to stop that while the page is only half filled.
    clfdnrcontest->SetChecked(R.checklfdnr_b);
    String w1, w2;
    // The string has two formats. With a serial number it is "59 001/A/B": the values begin after
    // the first slash, and the number shown comes from lfdnr_i, not from the text. Without one it
    // is "59 A/B", and the values begin after the first space. If that separator is missing, both
    // values stay empty.
    if (R.checklfdnr_b) {
        erstscontestlfdnr->SetText(R.lfdnr_i < 1 ? String(u"001") : Strings().NullStr(R.lfdnr_i, 3));
        if (const size_t p = R.eVRSTs_s.find(u'/'); p != String::npos) TeileWerte(R.eVRSTs_s.substr(p + 1), w1, w2);
    } else if (const size_t p = R.eVRSTs_s.find(u' '); p != String::npos) {
        TeileWerte(Trim(R.eVRSTs_s.substr(p + 1)), w1, w2);
    }
    erstscontest3->SetText(w1);
    erstscontest4->SetText(w2);
    if (XPress()) {
        for (TControl* k : std::initializer_list<TControl*>{lrstscontest, erstscontest1, lwert1, lwert2, erstscontest3,
                                                             erstscontest4, lstrich1, lstrich2, clfdnrcontest})
            k->SetVisible(true);
        llfdnrcontest->SetVisible(clfdnrcontest->Checked());
        erstscontestlfdnr->SetVisible(clfdnrcontest->Checked());
        for (TControl* k : std::initializer_list<TControl*>{lVRSTs, eVRSTs, lVRSTsdigi, eVRSTsdigi}) k->SetVisible(false);
        // The received report moves below the exchange.
        eVRem->SetEnabled(false);
    }
}

// Writes the controls back, but not the whole record: the visibility of the user rows and of M1
// and M2 stays as the caller passed it. R should therefore come in already filled, which is why
// clfdnrcontestClick starts from the dialog's Rorig.
void TLEEinstellungenFormVorgaben::Lies(TLEEinstellungenCtrlRec& R) {
    R.eVQRG1_s = eVQRG1->Text();
    R.eVMode_s = eVMode->Text();
    R.eVSpecial_s = eVSpecial->Text();
    R.eVQSLs_s = Trim(eVQSLs->Text());
    R.eVQSLr_s = Trim(eVQSLr->Text());
    R.eVRem_s = eVRem->Text();
    // Only provisional in XPress mode, where the string built further down replaces it.
    R.eVRSTs_s = eVRSTs->Text();
    R.eVRSTr_s = eVRSTr->Text();
    R.eVRSTsdigi_s = eVRSTsdigi->Text();
    R.eVRSTrdigi_s = eVRSTrdigi->Text();
    R.eVStation_s = eVStation->Text();
    R.eVEigLoc_s = eVEigLoc->Text();
    R.eVEigAnt_s = eVEigAnt->Text();
    R.eVEigTRX_s = eVEigTRX->Text();
    R.eVEigPwr_s = eVEigPwr->Text();
    R.eVStation_e = eVStation->Enabled();
    R.eVEigAnt_e = eVEigAnt->Enabled();
    R.eVEigTRX_e = eVEigTRX->Enabled();
    R.eVEigPwr_e = eVEigPwr->Enabled();
    R.eVM1_s = eVM1->Text();
    R.eVM2_s = eVM2->Text();
    // In XPress mode Fuelle hides the sent report whatever the record says. Reading the visibility
    // back would store that as if it were the setting.
    if (!XPress()) {
        R.lVRSTs_v = lVRSTs->Visible();
        R.eVRSTs_v = eVRSTs->Visible();
    }
    R.lVRSTr_v = lVRSTr->Visible();
    R.eVRSTr_v = eVRSTr->Visible();
    R.checkrstrbehalten_v = checkrstrbehalten->Visible();
    R.checkrstsbehalten_s = checkrstsbehalten->Caption();
    R.checkrstsbehalten_b = checkrstsbehalten->Checked();
    R.checkrstrbehalten_b = checkrstrbehalten->Checked();
    R.checkutcbehalten_b = checkutcbehalten->Checked();
    bool* keep[12] = {&R.checkbox2_b, &R.checkbox3_b, &R.checkbox4_b,  &R.checkbox5_b,  &R.checkbox6_b,  &R.checkbox7_b,
                      &R.checkbox8_b, &R.checkbox9_b, &R.checkbox10_b, &R.checkbox11_b, &R.checkbox12_b, &R.checkbox13_b};
    for (Integer i = 0; i < 12; ++i) *keep[i] = CheckBox[i]->Checked();
    for (Integer i = 0; i < 10; ++i) {
        R.csL_s[i] = csL[i]->Caption();
        R.csL_b[i] = csL[i]->Checked();
        R.eVL_s[i] = evl[i]->Text();
    }
    if (XPress()) {
        R.checklfdnr_b = clfdnrcontest->Checked();
        const String w1 = Trim(erstscontest3->Text()), w2 = Trim(erstscontest4->Text());
        String s = Trim(erstscontest1->Text());
        // An empty report becomes 59 because Fuelle cuts the string by position: from " 001" it
        // would read 00 as the report.
        if (s.empty()) s = u"59";
        if (R.checklfdnr_b) {
            s += u" " + Trim(erstscontestlfdnr->Text());
            // The slash is written for an empty w1 as well when w2 has text, so that w2 keeps its
            // place: number 001 with only B gives "59 001//B", which Fuelle splits into an empty
            // first value and B.
            if (!w1.empty() || !w2.empty()) s += u"/" + w1;
            if (!w2.empty()) s += u"/" + w2;
        } else {
            // The space is added even if w1 is empty, because Fuelle searches for it: only B as
            // second value gives "59 /B".
            s += u" " + w1;
            if (!w2.empty()) s += u"/" + w2;
        }
        R.eVRSTs_s = s;
    }
    Integer n = 0;
    // An empty or non-numeric field leaves the record's number alone, as happens after Fuelle has
    // cleared the field because the box is off. Zero and negative numbers are stored as typed;
    // Fuelle shows them as 001.
    if (TryStrToInt(Trim(erstscontestlfdnr->Text()), n)) R.lfdnr_i = n;
}

// Checks the frequency together with the mode when the field is left, and puts 0 in its place if
// CheckQRG refuses it. Without a controller the text stays unchecked.
void TLEEinstellungenFormVorgaben::eVQRG1Exit() {
    if (!Ctrl()) return;
    if (!Ctrl()->CheckQRG(FrequenzWert(eVQRG1->Text()), eVMode->Text())) eVQRG1->SetText(u"0");
}

// Station and the three fields eVEigPwr, eVEigAnt and eVEigTRX exclude each other: text in Station
// locks the three, and EigenChange locks Station as soon as one of them has text. Emptying Station
// opens all three again.
void TLEEinstellungenFormVorgaben::StationChange() {
    const bool leer = eVStation->Text().empty();
    for (TEdit* e : {eVEigPwr, eVEigAnt, eVEigTRX}) e->SetEnabled(leer);
}

void TLEEinstellungenFormVorgaben::EigenChange() {
    eVStation->SetEnabled(eVEigPwr->Text().empty() && eVEigAnt->Text().empty() && eVEigTRX->Text().empty());
}

void TLEEinstellungenFormVorgaben::clfdnrcontestClick() {
    if (!Dateninit || inDateninform) return;
    // The page's own values again, so the serial-number field follows the box at once; the rest of
    // the record (visibility of the user rows) is the dialog's copy.
    TLEEinstellungenCtrlRec R = Dialog() ? Dialog()->Rorig : TLEEinstellungenCtrlRec{};
    Lies(R);
    Integer n = 0;
    // Lies keeps the number from Rorig if the field cannot be read, so the count is set to 1 here.
    // Ticking the box on "59 A/B" finds the number field empty: Lies builds "59 /A/B", and a
    // refill shows 001 and still finds A and B behind the slash.
    if (!TryStrToInt(Trim(erstscontestlfdnr->Text()), n) || n < 1) R.lfdnr_i = 1;
    DatenInForm(R);
}

// ---------------------------------------------------------------------------------------------
// Deaktivieren

TLEEinstellungenFormDeaktivieren::TLEEinstellungenFormDeaktivieren(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormDeaktivieren") {
    panelDeaktivieren = Neu<TPanel>(this, PanelInhalt, u"panelDeaktivieren");
    panelDeaktivieren->SetBevelOuter(bvNone);
    panelDeaktivieren->SetCaption(String());
    panelDeaktivieren->SetBounds(0, 0, 570, 330);
    TBau b(this, panelDeaktivieren, 16, 8, 540);
    b.Ueberschrift(u"In folgende Felder keine Eingabe zulassen:");
    const Integer oben = b.y();
    std::vector<TCheckBox*> boxen;
    auto box = [&](const String& name, const String& caption) {
        auto* k = Neu<TCheckBox>(this, panelDeaktivieren, name);
        k->SetCaption(Uebersetze(caption));
        boxen.push_back(k);
        return k;
    };
    checkdatumdeaktivieren = box(u"checkdatumdeaktivieren", u"Datum");
    checkutcdeaktivieren = box(u"checkutcdeaktivieren", u"UTC");
    checkEnddeaktivieren = box(u"checkEnddeaktivieren", u"End");
    checkrstsdeaktivieren = box(u"checkrstsdeaktivieren", u"RSTs");
    checkrstrdeaktivieren = box(u"checkrstrdeaktivieren", u"RSTr");
    checknamedeaktivieren = box(u"checknamedeaktivieren", u"Name");
    checkqthdeaktivieren = box(u"checkqthdeaktivieren", u"QTH");
    checklocdeaktivieren = box(u"checklocdeaktivieren", u"Locator");
    checkfreq1deaktivieren = box(u"checkfreq1deaktivieren", u"Freq1");
    checkfreq2deaktivieren = box(u"checkfreq2deaktivieren", u"Freq2");
    checkmodedeaktivieren = box(u"checkmodedeaktivieren", u"Mode");
    checksatdeaktivieren = box(u"checksatdeaktivieren", u"SAT");
    checkdokdeaktivieren = box(u"checkdokdeaktivieren", u"DOK");
    checkdigdeaktivieren = box(u"checkdigdeaktivieren", u"DIG");
    checkagcwdeaktivieren = box(u"checkagcwdeaktivieren", u"AGCW");
    checkmfdeaktivieren = box(u"checkmfdeaktivieren", u"MF");
    checkexcalldeaktivieren = box(u"checkexcalldeaktivieren", u"ExCall");
    checkiotadeaktivieren = box(u"checkiotadeaktivieren", u"IOTA");
    checkqslviadeaktivieren = box(u"checkqslviadeaktivieren", u"QSLvia");
    checkspezialdeaktivieren = box(u"checkspezialdeaktivieren", u"Special");
    checkqslrdeaktivieren = box(u"checkqslrdeaktivieren", u"QSLr");
    checkqslsdeaktivieren = box(u"checkqslsdeaktivieren", u"QSLs");
    checkremdeaktivieren = box(u"checkremdeaktivieren", u"Remarks");
    checkcallremdeaktivieren = box(u"checkcallremdeaktivieren", u"Call-Bem");
    checkstationdeaktivieren = box(u"checkstationdeaktivieren", u"Station");
    checkusstatedeaktivieren = box(u"checkusstatedeaktivieren", u"USState");
    CheckBox40 = box(u"CheckBox40", u"County");
    CheckBox41 = box(u"CheckBox41", u"EigPwr");
    CheckBox1 = box(u"CheckBox1", u"LDK");
    // The control names change their spelling: cL1 to cL6, then cl7 to cl10.
    for (Integer i = 0; i < 10; ++i) cL[i] = box((i < 6 ? u"cL" : u"cl") + IntToStr(i + 1), u"L" + IntToStr(i + 1));
    for (Integer i = 0; i < 10; ++i) cvm[i] = box(u"cvm" + IntToStr(i + 1), u"M" + IntToStr(i + 1));
    for (TCheckBox* k : cL) k->SetVisible(false);
    for (TCheckBox* k : cvm) k->SetVisible(false);
    raster_ = boxen;
    rasterY_ = oben;
    OrdneRaster();
    // Five boxes to a row, rounded up, at 22 pixels each: 49 boxes give (49 + 4) / 5 = 10 rows,
    // and with oben at 36 a height of 264. Hidden user boxes are counted, so there is room when
    // the record shows them all.
    panelDeaktivieren->SetHeight(oben + static_cast<Integer>((boxen.size() + 4) / 5) * 22 + 8);

    panelcontest = Neu<TPanel>(this, PanelInhalt, u"panelcontest");
    panelcontest->SetBevelOuter(bvNone);
    panelcontest->SetCaption(String());
    panelcontest->SetBounds(0, 0, 570, 150);
    TBau c(this, panelcontest, 16, 8, 540);
    c.Ueberschrift(u"Contest-Kontrollnummer");
    c.Label(u"Je nach Contestausschreibung werden nach dem Rapport in der Kontrollnummer unterschiedliche Werte in "
            u"bestimmter Reihenfolge gefordert.",
            false, 32);
    const Integer cy = c.y();
    // Index i means crst2, crst3, crst4 in this order; crstChange and the record's RSTFeld2_i to
    // RSTFeld4_i follow it.
    TComboBox** listen[3] = {&crst2, &crst3, &crst4};
    static const char16_t* const werte[] = {u"1.Wert", u"2.Wert", u"3.Wert"};
    for (Integer i = 0; i < 3; ++i) {
        auto* l = Neu<TLabel>(this, panelcontest);
        l->SetCaption(Uebersetze(werte[i]));
        l->SetBounds(16 + i * 130, cy, 120, 18);
        auto* cb = Neu<TComboBox>(this, panelcontest, u"crst" + IntToStr(i + 2));
        cb->SetStyle(csDropDownList);
        // ccontestdeaktivierenClick compares these texts with the captions of the check boxes.
        // DOK, Locator, DIG, AGCW, MF and IOTA have a fixed box with the same wording, the other
        // entries have none. The three lists must stay alike, because Lies stores only that of
        // crst2.
        for (const char16_t* s : {u"---", u"lfd.Nummer", u"DOK", u"Locator", u"DIG", u"AGCW", u"MF", u"IOTA",
                                  u"CQ-Zone", u"ITU-Zone"})
            cb->Items().Add(s);
        cb->SetBounds(16 + i * 130, cy + 18, 120, 22);
        cb->OnChange = [this, i](TObject*) { crstChange(i); };
        *listen[i] = cb;
    }
    TBau u(this, panelcontest, 16, cy + 46, 520);
    cNurRST = u.Box(u"cNurRST", u"Eingaben erfolgen nur in das RST-Eingabefeld");
    ccontestdeaktivieren = u.Box(u"ccontestdeaktivieren", u"alle weiteren Eingabefelder deaktivieren");
    panelcontest->SetHeight(u.y() + 4);
    // This box acts as a command: Fuelle and Lies leave it out, and only its effect on the other
    // boxes reaches the record.
    ccontestdeaktivieren->OnClick = [this](TObject*) { ccontestdeaktivierenClick(); };
    cNurRST->OnClick = [this](TObject*) {
        // With the other box off, ccontestdeaktivierenClick removes every tick on the panel, so
        // without this condition a click on cNurRST would wipe the user's choices.
        if (ccontestdeaktivieren->Checked()) ccontestdeaktivierenClick();
    };
    if (XPress()) {
        panelcontest->SetVisible(true);
        panelcontest->SetTop(panelDeaktivieren->Top());
        // Uses the contest panel's final height, so it has to come after SetHeight above.
        panelDeaktivieren->SetTop(panelcontest->Top() + panelcontest->Height() + Wert2ScreenX(20, eFontFaktorHeight));
    } else {
        panelcontest->SetVisible(false);
    }
    InitForm();
}

namespace {

// Ties a check box to its flag in the record through member pointers, so that Fuelle and Lies walk
// the same list. A new fixed box needs a row in kDeakt besides its creation in the constructor,
// since Fuelle dereferences every box listed. The user boxes cL and cvm are handled separately
// because their captions also come from the record.
struct TDeaktFeld {
    TCheckBox* TLEEinstellungenFormDeaktivieren::*box;
    bool TLEEinstellungenCtrlRec::*rec;
};
const TDeaktFeld kDeakt[] = {
    {&TLEEinstellungenFormDeaktivieren::checkdatumdeaktivieren, &TLEEinstellungenCtrlRec::checkdatumdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkutcdeaktivieren, &TLEEinstellungenCtrlRec::checkutcdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkEnddeaktivieren, &TLEEinstellungenCtrlRec::checkenddeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkrstsdeaktivieren, &TLEEinstellungenCtrlRec::checkrstsdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkrstrdeaktivieren, &TLEEinstellungenCtrlRec::checkrstrdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checknamedeaktivieren, &TLEEinstellungenCtrlRec::checknamedeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkqthdeaktivieren, &TLEEinstellungenCtrlRec::checkqthdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checklocdeaktivieren, &TLEEinstellungenCtrlRec::checklocdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkfreq1deaktivieren, &TLEEinstellungenCtrlRec::checkfreq1deaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkfreq2deaktivieren, &TLEEinstellungenCtrlRec::checkfreq2deaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkmodedeaktivieren, &TLEEinstellungenCtrlRec::checkmodedeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checksatdeaktivieren, &TLEEinstellungenCtrlRec::checksatdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkdokdeaktivieren, &TLEEinstellungenCtrlRec::checkdokdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkdigdeaktivieren, &TLEEinstellungenCtrlRec::checkdigdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkagcwdeaktivieren, &TLEEinstellungenCtrlRec::checkagcwdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkmfdeaktivieren, &TLEEinstellungenCtrlRec::checkmfdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkexcalldeaktivieren, &TLEEinstellungenCtrlRec::checkexcalldeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkiotadeaktivieren, &TLEEinstellungenCtrlRec::checkiotadeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkqslviadeaktivieren, &TLEEinstellungenCtrlRec::checkqslviadeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkspezialdeaktivieren, &TLEEinstellungenCtrlRec::checkspezialdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkqslrdeaktivieren, &TLEEinstellungenCtrlRec::checkqslrdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkqslsdeaktivieren, &TLEEinstellungenCtrlRec::checkqslsdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkremdeaktivieren, &TLEEinstellungenCtrlRec::checkremdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkcallremdeaktivieren, &TLEEinstellungenCtrlRec::checkcallremdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkstationdeaktivieren, &TLEEinstellungenCtrlRec::checkstationdeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::checkusstatedeaktivieren, &TLEEinstellungenCtrlRec::checkusstatedeaktivieren_b},
    {&TLEEinstellungenFormDeaktivieren::CheckBox40, &TLEEinstellungenCtrlRec::checkbox40_b},
    {&TLEEinstellungenFormDeaktivieren::CheckBox41, &TLEEinstellungenCtrlRec::checkbox41_b},
    {&TLEEinstellungenFormDeaktivieren::CheckBox1, &TLEEinstellungenCtrlRec::checkbox1_b},
};

}  // namespace

void TLEEinstellungenFormDeaktivieren::Fuelle(const TLEEinstellungenCtrlRec& R) {
    for (const TDeaktFeld& f : kDeakt) (this->*f.box)->SetChecked(R.*f.rec);
    checkEnddeaktivieren->SetEnabled(R.checkenddeaktivieren_e);
    checkrstsdeaktivieren->SetEnabled(R.checkrstsdeaktivieren_e);
    checkrstrdeaktivieren->SetEnabled(R.checkrstrdeaktivieren_e);
    for (Integer i = 0; i < 10; ++i) {
        cL[i]->SetCaption(R.cl_s[i]);
        cL[i]->SetVisible(R.L_v[i]);
        cL[i]->SetChecked(R.cl_b[i]);
        cvm[i]->SetCaption(R.cvm_s[i]);
        cvm[i]->SetVisible(R.m_v[i]);
        cvm[i]->SetChecked(R.cvm_b[i]);
    }
    OrdneRaster();
    const Integer idx[3] = {R.RSTFeld2_i, R.RSTFeld3_i, R.RSTFeld4_i};
    TComboBox* listen[3] = {crst2, crst3, crst4};
    for (Integer i = 0; i < 3; ++i) {
        // The list must be in place before the index is chosen from it. An empty RstFelder_s keeps
        // the present entries, which at first are those from the constructor. An index past the
        // end becomes -1, meaning no selection: with ten entries 9 is accepted and 10 is not.
        if (!R.RstFelder_s.empty()) listen[i]->Items().SetCommaText(R.RstFelder_s);
        listen[i]->SetItemIndex(idx[i] < listen[i]->Items().Count() ? idx[i] : -1);
    }
    cNurRST->SetChecked(R.NurRST_b);
}

void TLEEinstellungenFormDeaktivieren::Lies(TLEEinstellungenCtrlRec& R) {
    for (const TDeaktFeld& f : kDeakt) R.*f.rec = (this->*f.box)->Checked();
    R.checkenddeaktivieren_e = checkEnddeaktivieren->Enabled();
    R.checkrstsdeaktivieren_e = checkrstsdeaktivieren->Enabled();
    R.checkrstrdeaktivieren_e = checkrstrdeaktivieren->Enabled();
    for (Integer i = 0; i < 10; ++i) {
        R.cl_s[i] = cL[i]->Caption();
        R.cl_b[i] = cL[i]->Checked();
        R.cvm_s[i] = cvm[i]->Caption();
        R.cvm_b[i] = cvm[i]->Checked();
    }
    R.RstFelder_s = crst2->Items().CommaText();
    R.RSTFeld2_i = crst2->ItemIndex();
    R.RSTFeld3_i = crst3->ItemIndex();
    R.RSTFeld4_i = crst4->ItemIndex();
    R.NurRST_b = cNurRST->Checked();
}

// A tick on a box means no input in that field. Switched on, this ticks every box except RSTr and
// the fields chosen in the three lists: with lfd.Nummer, DOK and --- only RSTr and DOK stay open.
// If cNurRST is set, DOK is closed too, since everything is typed into the report field. Switched
// off, it clears all boxes and does not bring back earlier ticks.
void TLEEinstellungenFormDeaktivieren::ccontestdeaktivierenClick() {
    const bool an = ccontestdeaktivieren->Checked();
    auto gewaehlt = [](TComboBox* c) {
        const Integer i = c->ItemIndex();
        return i >= 0 && i < c->Items().Count() ? c->Items()[i] : String();
    };
    const String w[3] = {gewaehlt(crst2), gewaehlt(crst3), gewaehlt(crst4)};
    // Translated because the captions it is compared with were translated when the boxes were
    // made.
    const String rstr = Uebersetze(u"RSTr");
    // Walks the panel instead of kDeakt, so the user boxes are included, even hidden ones. The
    // cast skips the heading label.
    for (Integer i = 0; i < panelDeaktivieren->ControlCount(); ++i) {
        auto* k = dynamic_cast<TCheckBox*>(panelDeaktivieren->Controls(i));
        if (!k) continue;
        if (!an) {
            k->SetChecked(false);
            continue;
        }
        const String c = k->Caption();
        bool aus = c == rstr;
        // An empty text means nothing is selected and is left out, otherwise it would match a user
        // box whose caption is empty.
        if (!cNurRST->Checked())
            for (const String& s : w)
                if (!s.empty() && c == s) aus = true;
        k->SetChecked(!aus);
    }
}

// Suggests a value for the first page's exchange when a list entry is chosen. Text already present
// in Wert 1 or Wert 2 is not overwritten by any branch, so a changed choice has no effect until
// the field is emptied.
void TLEEinstellungenFormDeaktivieren::crstChange(Integer welcher) {
    TLEEinstellungenFormVorgaben* v = Dialog() ? Dialog()->FormVorgaben : nullptr;
    if (!v || !Ctrl() || inDateninform) return;
    TComboBox* c = welcher == 0 ? crst2 : welcher == 1 ? crst3 : crst4;
    const Integer i = c->ItemIndex();
    const String text = i >= 0 && i < c->Items().Count() ? c->Items()[i] : String();
    const String wert = Ctrl()->GetXPressRSTWert(text);
    const bool leer1 = v->erstscontest3->Text().empty(), leer2 = v->erstscontest4->Text().empty();
    const bool lfd = v->clfdnrcontest->Checked();
    if (welcher == 0) {
        // The first position is already taken if Wert 1 has text or the serial number is on.
        if (!leer1 || lfd) return;
        // For this result no text is written; the serial-number box is ticked instead, and its
        // click handler refills the page.
        if (wert == u"599") {
            v->clfdnrcontest->SetChecked(true);  // runs its click
        } else {
            v->erstscontest3->SetText(wert);
        }
    } else if (welcher == 1) {
        // The target depends on the serial number. If it holds the first position, the second
        // choice belongs in Wert 1, otherwise in Wert 2. With lfd.Nummer, DOK, Locator chosen in
        // turn on empty fields, the value for DOK goes to Wert 1 and the one for Locator to Wert
        // 2.
        if (leer1 && lfd) v->erstscontest3->SetText(wert);
        if (leer2 && !lfd) v->erstscontest4->SetText(wert);
    } else if (leer2) {
        v->erstscontest4->SetText(wert);
    }
}
