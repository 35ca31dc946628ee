// The inputs of the log search window: the free rows with their pickers and date completion, the
// classic fields and their record, the reset; the keys and the deferred layout of the search page.
#include "test_lc_abfrage_fixture.h"

#include "core/facade/program_facade.h"
#include "foundation/dates.h"
#include "platform/rtl/sysutils.h"

namespace {

using namespace lctest;

class LCEingabe : public LCFensterTest {
protected:
    // The picker's entry whose caption (without a group number) is c; -1 when none.
    Integer Eintrag(const String& c) {
        for (Integer i = 0; i < w->tLCFsortiert->Items().Count(); ++i)
            if (TLogCheckFormBasis::FeldOhneNummer(w->tLCFsortiert->Items()[i]) == c) return i;
        return -1;
    }
    Integer Ueberschrift() {
        for (Integer i = 0; i < w->tLCFsortiert->Items().Count(); ++i)
            if (w->tLCFsortiert->Items()[i].find(u')') == String::npos) return i;
        return -1;
    }
    void Nimm(TComboBox* picker, Integer i) {
        ASSERT_GE(i, 0);
        // What the platform does when the user picks the entry.
        picker->SetItemIndex(i);
        picker->NativeActivated(i);
        kv::test::CheckWarte(10);
    }
    String Feldname(Integer nr) { return Trim(logbuch->GlobCNr2Feldname(nr, false, 1, false, false)); }
};

// Entering a field edit lays the picker over it in its tab place; a pick writes caption and
// position; a heading keeps the caption with position 0; the result column follows the last pick.
TEST_F(LCEingabe, TheFieldPickerWritesTheFieldAndTheResultColumn) {
    TLogCheckForm_Abfrage& f = Fenster();
    f.pcLC->SetActivePage(f.psFrei);
    f.pcLCChange();
    kv::test::CheckWarte(20);
    const Integer tab = f.eF[0]->TabOrder();
    f.eF[0]->SetFocus();
    kv::test::CheckWarte(10);
    ASSERT_TRUE(f.tLCFsortiert->Visible());
    EXPECT_EQ(f.tLCFsortiert->BoundsRect(), f.eF[0]->BoundsRect());
    EXPECT_EQ(f.tLCFsortiert->TabOrder(), tab);
    EXPECT_FALSE(f.eF[0]->TabStop());
    Bild(&f, u"lc_suchkombinationen");
    // The picker of the grouped list draws headings and fields; the pages lie without a frame.
    EXPECT_EQ(f.tLCFsortiert->Style(), csOwnerDrawFixed);
    EXPECT_EQ(f.tLCFsortiert->ItemHeight(), f.Wert2ScreenX(18, eFontFaktorHeight));
    EXPECT_TRUE(bool(f.tLCFsortiert->OnDrawItem));
    EXPECT_EQ(f.tLCFsortiert->DropDownCount(), 10);
    EXPECT_EQ(f.psFrei->Left(), 0);
    EXPECT_EQ(f.psFrei->Width(), f.pcLC->Width());
    EXPECT_EQ(f.tabaktuell->BoundsRect(), Rect(0, 0, f.container->Width(), f.container->Height()));
    f.tLCFsortiert->SetDroppedDown(true);
    kv::test::CheckWarte(20);
    SaveScreenScreenshot(u"lc_feldauswahl");
    f.tLCFsortiert->SetDroppedDown(false);

    Nimm(f.tLCFsortiert, Eintrag(u"Dig"));
    EXPECT_EQ(U8(f.eF[0]->Text()), "Dig");
    EXPECT_GT(f.eF[0]->Tag(), 0);
    EXPECT_EQ(f.TVBM.Knr, 3);
    EXPECT_EQ(U8(f.TVBM.KString), "DIG");
    EXPECT_EQ(U8(f.QSOBrowCtrl->lcstring), "DIG");

    // Re-entering preselects the entry; the next edit takes the tab place back from the picker.
    const Integer dig = f.tLCFsortiert->ItemIndex();
    f.eF[1]->SetFocus();
    kv::test::CheckWarte(10);
    EXPECT_TRUE(f.eF[0]->TabStop());
    EXPECT_EQ(f.eF[0]->TabOrder(), tab);
    Nimm(f.tLCFsortiert, Eintrag(Feldname(2)));
    EXPECT_EQ(f.TVBM.Knr, 0);
    EXPECT_TRUE(f.TVBM.KString.empty());
    f.eF[0]->SetFocus();
    kv::test::CheckWarte(10);
    EXPECT_EQ(f.tLCFsortiert->ItemIndex(), dig);

    if (const Integer h = Ueberschrift(); h >= 0) {
        Nimm(f.tLCFsortiert, h);
        EXPECT_EQ(U8(f.eF[0]->Text()), "Dig");
        EXPECT_EQ(f.eF[0]->Tag(), 0);
        EXPECT_FALSE(f.ZeileKomplett(0));
    }
}

// A date typed into any row with a comparing operator is completed when that row's value edit is
// left, written with points; other operators keep the value.
TEST_F(LCEingabe, DatesAreCompletedWhenAnyRowIsLeft) {
    TLogCheckForm_Abfrage& f = Fenster();
    f.pcLC->SetActivePage(f.psFrei);
    kv::test::CheckWarte(20);
    FreieZeile(1, 1, 1, u"3");
    FreieZeile(2, 1, 7, u"3");
    f.eLCW[1]->SetFocus();
    kv::test::CheckWarte(10);
    f.eLCW[0]->SetFocus();
    kv::test::CheckWarte(10);
    Word j = 0, m = 0, t = 0;
    DecodeDate(Now(), j, m, t);
    char soll[16];
    std::snprintf(soll, sizeof soll, "%04u.%02u.03", unsigned(j), unsigned(m));
    EXPECT_EQ(U8(f.eLCW[1]->Text()), soll);
    EXPECT_EQ(U8(f.eLCW[2]->Text()), "3");
}

// The classic fields into the record and back.
TEST_F(LCEingabe, TheClassicFieldsFillTheRecord) {
    TLogCheckForm_Abfrage& f = Fenster();
    f.eMode->SetText(u"OLIVIA16");
    f.dDatumvon->SetText(u"17.05.2024");
    f.dDatumbis->SetText(u"2024-05-17");
    f.LCListeAusForm();
    EXPECT_EQ(std::string(f.RecLCListe.Mode1.view()), "OLIVIA");
    EXPECT_EQ(std::string(f.RecLCListe.Mode2.view()), "16");
    // The record is packed: its numbers are read by value.
    const std::int32_t von = f.RecLCListe.VDatum, bis = f.RecLCListe.BDatum;
    EXPECT_GT(von, 0);
    EXPECT_EQ(von, bis);
    f.dDatumvon->SetText(u"kein Datum");
    f.LCListeAusForm();
    const std::int32_t kein = f.RecLCListe.VDatum;
    EXPECT_EQ(kein, -1);

    f.RecLCListe.qsl_w = ' ';
    f.eMode->SetText(String());
    f.LCListeInForm();
    EXPECT_EQ(U8(f.eMode->Text()), "OLIVIA16");
    EXPECT_TRUE(f.dDatumvon->Text().empty());
    EXPECT_EQ(U8(f.dDatumbis->Text()), "2024-05-17");
    EXPECT_TRUE(f.eQSLs->Text().empty());
    const char qsl = f.RecLCListe.qsl_w;
    EXPECT_EQ(qsl, 0);

    struct Fall {
        const char16_t* ein;
        const char* dxcc;
    };
    for (const Fall c : {Fall{u"DL1AA", "DL"}, Fall{u"DL", "DL"}, Fall{u"#?#", "#?#"}}) {
        f.eDXCC->SetText(c.ein);
        f.LCListeAusForm();
        EXPECT_EQ(std::string(f.RecLCListe.DXCC.view()), c.dxcc) << U8(c.ein);
    }
}

// The reset empties both pages and the free rows, ticks duplicate calls and leaves first QSOs and
// duplicates as they were; a cancelled band picker keeps the band.
TEST_F(LCEingabe, TheResetEmptiesBothPagesAndKeepsTheFunctionOptions) {
    TLogCheckForm_Abfrage& f = Fenster();
    f.eCall->SetText(u"DL1AA");
    f.eBand->SetText(u"20M");
    f.ecdig->SetChecked(true);
    f.edoppelt->SetChecked(false);
    f.eerstqso->SetChecked(true);
    f.eduplikate->SetChecked(true);
    FreieZeile(0, 2, 9, u"DL");
    kv::test::KlickeMaus(f.btnHoleBand, 3, 3);
    kv::test::CheckWarte(20);
    EXPECT_EQ(U8(f.eBand->Text()), "20M");
    f.btnleerenklassisch->Click();
    EXPECT_TRUE(f.eCall->Text().empty());
    EXPECT_TRUE(f.eBand->Text().empty());
    EXPECT_FALSE(f.ecdig->Checked());
    EXPECT_TRUE(f.edoppelt->Checked());
    EXPECT_TRUE(f.eerstqso->Checked());
    EXPECT_TRUE(f.eduplikate->Checked());
    for (TqkEdit* e : {f.eF[0], f.eO[0], f.eLCW[0]}) {
        EXPECT_EQ(e->Tag(), -1);
        EXPECT_TRUE(e->Text().empty());
    }
    EXPECT_FALSE(f.tLCFsortiert->Visible());
}

// F10 starts only while the start button is shown; Esc closes an open calendar only, asks an
// export to stop, else asks before the window closes.
TEST_F(LCEingabe, TheKeysStartAndLeaveAsTheWindowAllows) {
    Schreibe({{{2, "DL1AA"}}});
    TLogCheckForm_Abfrage& f = Fenster();
    f.imgschalterKomfortsucheClick();
    f.eCall->SetFocus();
    f.btnLogCheckStartKv7->SetVisible(false);
    kv::test::DrueckeTaste(f.eCall, VK_F10);
    kv::test::CheckWarte(20);
    EXPECT_FALSE(f.isVisibleP(f.panelZuvuzev_));
    f.btnLogCheckStartKv7->SetVisible(true);
    kv::test::DrueckeTaste(f.eCall, VK_F10);
    kv::test::CheckWarte(50);
    EXPECT_TRUE(f.isVisibleP(f.panelZuvuzev_));

    f.ErgebnisZurueck();
    f.eCall->SetFocus();
    f.dDatumvon->WechsleKalenderOderZeitpicker();
    kv::test::CheckWarte(10);
    ASSERT_TRUE(f.dDatumvon->KalenderOderZeitpickerSichtbar());
    kv::test::DrueckeTaste(f.eCall, VK_ESCAPE);
    EXPECT_FALSE(f.dDatumvon->KalenderOderZeitpickerSichtbar());
    EXPECT_TRUE(fragen.empty());

    ProgrammFkt().InExport = true;
    ProgrammFkt().Exportabbruchangefordert = false;
    kv::test::DrueckeTaste(f.eCall, VK_ESCAPE);
    EXPECT_TRUE(ProgrammFkt().Exportabbruchangefordert);
    ProgrammFkt().InExport = false;
    EXPECT_TRUE(fragen.empty());

    ja = false;
    kv::test::DrueckeTaste(f.eCall, VK_ESCAPE);
    ASSERT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(u"LogCheck verlassen?"))}));
    EXPECT_TRUE(f.Visible());
    ja = true;
    kv::test::DrueckeTaste(f.eCall, VK_ESCAPE);
    kv::test::CheckWarte(20);
    EXPECT_FALSE(f.Visible());
}

// Two resizes within 10 ms give one layout; the start area is half the inner panel between 400
// and 800 wide, the start button at most 550 and centred.
TEST_F(LCEingabe, TheDeferredLayoutSizesTheStartArea) {
    TLogCheckForm_Abfrage& f = Fenster();
    kv::test::CheckWarte(50);
    f.Layoutlaeufe = 0;
    f.panelLogCheckAbfrageInnenResize();
    f.panelLogCheckAbfrageInnenResize();
    kv::test::CheckWarte(60);
    EXPECT_EQ(f.Layoutlaeufe, 1);

    const Integer rand = f.ClientWidth() - f.panelLogCheckAbfrageInnen->Width();
    struct Fall {
        Integer innen, start;
    };
    for (const Fall c : {Fall{2000, 800}, Fall{600, 400}}) {
        f.SetClientWidth(c.innen + rand);
        kv::test::CheckWarte(60);
        ASSERT_EQ(f.panelLogCheckAbfrageInnen->Width(), c.innen);
        EXPECT_EQ(f.Startbreite, f.Wert2ScreenX(c.start, eFontFaktorWidth));
        if (f.panelSchalterkv7->Parent() == f.panelLogCheckAbfrageInnen) {
            EXPECT_EQ(f.panelSchalterkv7->Width(), f.Startbreite);
            const Integer knopf = std::min(f.Wert2ScreenX(550, eFontFaktorWidth), f.Startbreite);
            EXPECT_EQ(f.btnLogCheckStartKv7->Width(), knopf);
            EXPECT_EQ(f.btnLogCheckStartKv7->Left(), (f.Startbreite - knopf) / 2);
        }
    }
    Bild(&f, u"lc_suchfelder");
}

TEST(LCHilfeText, TheHelpTextNeedsMoreRoomThanOnePointThreeTimesItsHeight) {
    struct Fall {
        Integer S, V, T, faktor;
    };
    for (const Fall c : {Fall{230, 100, 100, 0}, Fall{231, 100, 100, 12}, Fall{250, 100, 100, 12}, Fall{251, 100, 100, 14},
                         Fall{50, 100, 10, 0}})
        EXPECT_EQ(LCHilfeFaktor10(c.S, c.V, c.T), c.faktor) << c.S;
}

}  // namespace
