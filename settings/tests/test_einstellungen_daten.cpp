// kv-test-lock: keyring (an OK of the dialog stores the call-book passwords of the test keyring)
// The "Daten" pages of the settings dialog on Qt's offscreen platform, with the settings database
// and the prefix object of the running program: the extra fields, the call suffixes, the QSL
// marks, AutoQSL, the personal data and the statistics check after an import.
#include "test_einstellungen_daten_fixture.h"

#include "core/settings/setup_zusatzfelder.h"
#include "platform/vcl/panels.h"
#include "settings/seite_autoqsl.h"
#include "settings/seite_callsuffix.h"
#include "settings/seite_eigdaten.h"
#include "settings/seite_importstatcheck.h"
#include "settings/seite_qslrs.h"
#include "settings/seite_zusatzfelder.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>

namespace {

using namespace kvtest_einst;

// --- Extra fields

class Zusatzfelder : public DatenTest {
protected:
    // Clears the names of all ten M and L fields after the base set-up, so each test starts from
    // unnamed fields whatever the settings hold. The setup arrays are used from 1 to 10, while the
    // page's own arrays start at 0: s.M[2] on the page is z.M[3] in the setup.
    void SetUp() override {
        DatenTest::SetUp();
        ToSetupZusatzfelder z = *Setups().getZusatzfelder();
        for (std::size_t k = 1; k <= 10; ++k) z.M[k].Name = z.L[k].Name = String();
        Setups().setZusatzfelder(z);
    }
    // Runs the dialog on the extra fields page through AufSeite. The result is true when f ends
    // with the OK button and false after a cancel.
    bool AufZusatz(std::function<Integer(TEinstellungenKVForm&, TEinstellungenKVFormZusatzfelder&)> f) {
        return AufSeite<TEinstellungenKVFormZusatzfelder>(eProgEinstStartZusatzfelder, eSeiteZusatzfelder, std::move(f));
    }
    // Reads the current setup, overwrites just the M names given and writes it back, so names set
    // earlier stay. The keys count from 1.
    static void Namen(std::initializer_list<std::pair<Integer, const char16_t*>> m) {
        ToSetupZusatzfelder z = *Setups().getZusatzfelder();
        for (auto [k, n] : m) z.M[std::size_t(k)].Name = n;
        Setups().setZusatzfelder(z);
    }
    // The heights of the ten M rows.
    static std::vector<Integer> Hoehen(TEinstellungenKVFormZusatzfelder& s) {
        std::vector<Integer> h;
        for (Integer i = 0; i < 10; ++i) h.push_back(Integer(s.GridPanelM->RowCollection().Items(i)->Value()));
        return h;
    }
};

// The last M field with a name decides how many rows show, with three as the minimum. Naming M6
// alone gives six rows, the unnamed M1 to M5 included, and the "more fields" label stays as long
// as rows are folded away.
TEST_F(Zusatzfelder, TheRowsOfUnnamedFieldsFoldBehindMoreFields) {
    ASSERT_TRUE(KV7Fkt(eKV7FktLayout));
    struct Fall {
        std::vector<std::pair<Integer, const char16_t*>> namen;
        Integer sichtbar;  // rows shown from the top
        bool mehr;
    };
    const Fall faelle[] = {
        {{}, 3, true},
        {{{10, u"DOK2"}}, 10, false},
        {{{6, u"X"}}, 6, true},
        {{{7, u"M7"}}, 3, true},  // its own label counts as unnamed
        {{{7, u"m7"}}, 7, true},  // the comparison keeps letter case
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(nr++);
        // Empties the three fields that the cases name. Without this the "DOK2" of the second case
        // would still hold all ten rows open in the third.
        Namen({{6, u""}, {7, u""}, {10, u""}});
        ToSetupZusatzfelder z = *Setups().getZusatzfelder();
        for (auto [k, n] : f.namen) z.M[std::size_t(k)].Name = n;
        Setups().setZusatzfelder(z);
        AufZusatz([&](TEinstellungenKVForm& d, TEinstellungenKVFormZusatzfelder& s) {
            const Integer h = TEinstellungenKVFormZusatzfelder::ZeilenHoehe(s.GridPanelM);
            // The taller height is 1.3 times the normal row, rounded to the nearest whole number:
            // a row of 20 gives 26.
            const Integer breit = Integer(std::nearbyint(h * 1.3));
            const std::vector<Integer> hoehen = Hoehen(s);
            for (Integer i = 0; i < 10; ++i) {
                // Rows from sichtbar on have height 0. Rows 2 and 3 are taller only while exactly
                // three rows show; with six visible rows they have the normal height like the
                // rest.
                const Integer soll = i >= f.sichtbar ? 0 : (f.sichtbar == 3 && (i == 1 || i == 2) ? breit : h);
                EXPECT_EQ(hoehen[std::size_t(i)], soll) << "M" << i + 1;
            }
            EXPECT_EQ(s.lmehrMFelder->Visible(), f.mehr);
            EXPECT_TRUE(s.lmehrLFelder->Visible());  // no L field named
            // Without window styles the M grid draws in the plain look.
            EXPECT_EQ(U(s.GridPanelM->StyleName()), LayoutObjekt().UseThemes() ? "" : "Windows");
            // The trace line has already raised nr, so 1 means the first case here, although its
            // failure trace reads 0.
            if (nr == 1) SaveFormScreenshot(&d, u"einstellungen_zusatzfelder");
            if (f.mehr) {
                s.lmehrMFelderClick();
                // Unfolding also brings rows 2 and 3 back from the taller height to the normal
                // one, so all ten are equal.
                EXPECT_EQ(Hoehen(s), std::vector<Integer>(10, h));
                EXPECT_FALSE(s.lmehrMFelder->Visible());
            }
            return Integer(mrCancel);
        });
    }
}

// Two ways a name is treated: a blank or hyphen is turned into an underscore and the name is
// stored, while a semicolon makes OK refuse it.
TEST_F(Zusatzfelder, NamesAreStoredWithUnderscoresAndANameThatCannotBeAColumnIsRefusedOnOK) {
    EXPECT_TRUE(AufZusatz([](TEinstellungenKVForm& d, TEinstellungenKVFormZusatzfelder& s) {
        // Both kinds of replacement in one name: "Feld A-1" has to arrive as "Feld_A_1" in L[1].
        s.L[0].name->SetText(u"Feld A-1");
        s.M[2].name->SetText(u"SOTA_REF");
        s.M[2].vis->SetChecked(true);
        s.M[2].schreibweise->SetItemIndex(1);
        return OK(d);
    }));
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    EXPECT_EQ(U(z.L[1].Name), "Feld_A_1");
    EXPECT_EQ(U(z.M[3].Name), "SOTA_REF");
    EXPECT_TRUE(z.M[3].vis);
    EXPECT_EQ(z.M[3].schreibweise, 1);
    // "a;b" keeps the dialog open with a notice naming the field; the stored name stays.
    const bool ok = Lauf(eProgEinstStartNone, [this](TEinstellungenKVForm& d) {
        d.pages->SetActivePage(d.Tab(eSeiteZusatzfelder));
        auto* s = dynamic_cast<TEinstellungenKVFormZusatzfelder*>(d.seitenformen[eSeiteZusatzfelder].get());
        EXPECT_NE(s, nullptr);
        // EXPECT_NE does not end the lambda, so this return prevents the null access below and
        // still closes the dialog.
        if (!s) return Integer(mrCancel);
        s->M[1].name->SetText(u"a;b");
        // Leaves the page before OK is clicked. The check of AktiveSeite further down can then
        // show that the refusal itself brings the user back to the faulty field's page.
        d.pages->SetActivePage(d.Tab(eSeiteAllgemein));
        d.panelMenueAllgemeinClick(d.menue[0]);
        d.btnendekv4->Click();
        // mrNone means the dialog was not closed by the click; the cancel at the end of the lambda
        // closes it.
        EXPECT_EQ(d.ModalResult(), mrNone);
        EXPECT_EQ(d.AktiveSeite(), eSeiteZusatzfelder);
        // The notice counts fields from 1, so the edit s->M[1] is reported as M2.
        EXPECT_TRUE(MeldungMit(u"M2: \"a;b\""));
        return Integer(mrCancel);
    });
    EXPECT_FALSE(ok);
    // SetUp emptied this name, so an empty string shows that "a;b" did not reach the setup.
    EXPECT_EQ(U(Setups().getZusatzfelder()->M[2].Name), "");
}

TEST_F(Zusatzfelder, TheEmailChoiceStoresItsCodeAndDocumentAndLinkExcludeEachOther) {
    EXPECT_TRUE(AufZusatz([](TEinstellungenKVForm& d, TEinstellungenKVFormZusatzfelder& s) {
        EXPECT_TRUE(s.L[0].link->Enabled());
        // A simulated mouse click instead of SetChecked, so the box goes through the same path as
        // for a user, including the disabling of the link box.
        kv::test::KlickeMaus(s.L[0].doc, 5, 5);
        EXPECT_TRUE(s.L[0].doc->Checked());
        EXPECT_FALSE(s.L[0].link->Enabled());
        s.M[7].email->SetChecked(true);
        return OK(d);
    }));
    // Choosing the eighth M field, index 7 on the page, is stored as the code 16. The second run
    // must turn the same code back into that radio button, and RadioButton6 stores 0.
    EXPECT_EQ(Setups().getZusatzfelder()->MEmail, 16);
    EXPECT_TRUE(Setups().getZusatzfelder()->L[1].doc);
    EXPECT_TRUE(AufZusatz([](TEinstellungenKVForm& d, TEinstellungenKVFormZusatzfelder& s) {
        EXPECT_TRUE(s.M[7].email->Checked());
        EXPECT_FALSE(s.L[0].link->Enabled());  // loaded from the document flag
        s.RadioButton6->SetChecked(true);
        return OK(d);
    }));
    EXPECT_EQ(Setups().getZusatzfelder()->MEmail, 0);
}

// The list is kept as one string with semicolons between its entries, and the memo shows one entry
// per line. That is why a line may not contain a semicolon itself: it would come back as two
// entries.
TEST_F(Zusatzfelder, AProposalListShowsAsLinesIsStoredAtOnceAndRefusesALineWithASemicolon) {
    ToSetupZusatzfelder z = *Setups().getZusatzfelder();
    z.L[3].Liste = u"x;y;z";
    Setups().setZusatzfelder(z);
    AufZusatz([this](TEinstellungenKVForm& d, TEinstellungenKVFormZusatzfelder& s) {
        // The fixture calls aufMemo for each memo that opens, after copying its lines to
        // memoZeilen. Returning mrNone leaves the outcome to the click on the OK button.
        aufMemo = [](TToolsMemoForm& m) {
            m.btnEndekv4->Click();
            return Integer(mrNone);
        };
        kv::test::KlickeMaus(s.L[2].liste, 5, 5);
        // An OK without changes must give back the same string, with no semicolon added or lost.
        EXPECT_EQ(U(Setups().getZusatzfelder()->L[3].Liste), "x;y;z");
        // A line with ";" is refused and the memo opens again with what was typed.
        int runde = 0;
        aufMemo = [&](TToolsMemoForm& m) {
            // Ends the run with a cancel should the memo keep coming back, so a failure cannot
            // loop for ever.
            if (++runde > 3) return Integer(mrCancel);
            if (runde == 1) {
                m.memo1->Lines().Clear();
                for (const char16_t* t : {u"a", u"b;c", u""}) m.memo1->Lines().Add(t);
            } else {
                m.memo1->Lines().Put(1, u"bc");
            }
            m.btnEndekv4->Click();
            return Integer(mrNone);
        };
        kv::test::KlickeMaus(s.L[2].liste, 5, 5);
        EXPECT_EQ(runde, 2);
        EXPECT_TRUE(MeldungMit(u"b;c"));
        (void)d;
        return Integer(mrCancel);  // the list stays although the dialog is cancelled
    });
    // One memo from the first click and two from the second. ASSERT is needed because the next
    // lines index into the vector.
    ASSERT_EQ(memoZeilen.size(), 3u);
    EXPECT_EQ(memoZeilen[0], (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(memoZeilen[2][1], "b;c");
    // The empty last line is kept as an empty entry, which gives the semicolon at the end.
    EXPECT_EQ(U(Setups().getZusatzfelder()->L[3].Liste), "a;bc;");
}

// --- Call suffixes

class CallSuffix : public DatenTest {
protected:
    // Runs the dialog on the call suffix page; the result is true after OK and false after a
    // cancel.
    bool AufSuffix(std::function<Integer(TEinstellungenKVForm&, TEinstellungenKVFormCallsuffix&)> f) {
        return AufSeite<TEinstellungenKVFormCallsuffix>(eProgEinstStartSuffix, eSeiteCallsuffix, std::move(f));
    }
};

// Covers the way from the page to the stored table: page row 0 is table entry 1, the eight boxes
// of a row form the bits of D, and the two dummy bytes, which the page does not show, must survive
// an OK.
TEST_F(CallSuffix, RowsStoreTheirSuffixCutToThreeAndTheirFlagsAndKeepTheSpareBytes) {
    Prefix().resetCallSuffix();
    TCallSuffix e = Prefix().getCallSuffix(1);
    // Values other than zero, so that a row rebuilt from the page's controls alone would be
    // noticed.
    e.dummy = {7, 0x80};
    Prefix().setCallSuffix(1, e);
    SchreibeSetups(false, true);
    LeseSetups();
    // Makes sure the bytes survive writing and reading before the dialog runs; otherwise the last
    // check could fail for a reason outside the page.
    ASSERT_EQ(Prefix().getCallSuffix(1).dummy, (std::array<Byte, 2>{7, 0x80}));
    EXPECT_TRUE(AufSuffix([](TEinstellungenKVForm& d, TEinstellungenKVFormCallsuffix& s) {
        EXPECT_EQ(U(s.suffix[6]->Text()), "LGT");
        EXPECT_TRUE(s.flags[0][0]->Checked());
        EXPECT_FALSE(s.flags[1][7]->Checked());  // "AM" 0x00
        // The control names are built from the row counted from 1 and a digit: 0 for the suffix
        // edit, 1 upwards for the boxes. Row 10 therefore has s100 and s101.
        EXPECT_EQ(U(s.flags[9][0]->Name()), "s101");
        EXPECT_EQ(U(s.suffix[9]->Name()), "s100");
        // The new layout without window styles: the reset button in the main colour style, the
        // rows in the plain look.
        EXPECT_TRUE(KV7Fkt(eKV7FktNurNeuLayout) && !LayoutObjekt().UseThemes());
        EXPECT_EQ(U(s.btnStandardCallsuffix->StyleName()), "KV7 Color Main");
        EXPECT_EQ(U(s.suffix[0]->Parent()->StyleName()), "Windows");
        SaveFormScreenshot(&d, u"einstellungen_callsuffix");
        // One character too many: the stored suffix is cut to "ABC".
        s.suffix[9]->SetText(u"ABCD");
        for (TCheckBox* c : s.flags[9]) c->SetChecked(false);
        // With the other boxes of the row cleared, the second box alone must give 0x40.
        s.flags[9][1]->SetChecked(true);  // DOK
        for (TCheckBox* c : s.flags[0]) c->SetChecked(false);
        return OK(d);
    }));
    // Reads the settings again, so the checks below apply to what was stored and not just to the
    // table in memory.
    LeseSetups();
    EXPECT_EQ(U(Prefix().getCallSuffix(10).C), "ABC");
    EXPECT_EQ(Prefix().getCallSuffix(10).D, 0x40);
    EXPECT_EQ(Prefix().getCallSuffix(1).D, 0);
    EXPECT_EQ(Prefix().getCallSuffix(1).dummy, (std::array<Byte, 2>{7, 0x80}));
}

// The reset button writes to the prefix table at once, so a cancel does not take it back. The
// second half checks the opposite risk: an OK must not overwrite the table from a page that was
// never filled.
TEST_F(CallSuffix, TheResetStaysAfterCancelAndAPageNeverFilledKeepsTheTable) {
    TCallSuffix e;
    e.C = u"QRX";
    e.D = 0x11;
    Prefix().setCallSuffix(1, e);
    AufSuffix([](TEinstellungenKVForm&, TEinstellungenKVFormCallsuffix& s) {
        EXPECT_EQ(U(s.suffix[0]->Text()), "QRX");
        kv::test::KlickeMaus(s.btnStandardCallsuffix, 5, 5);
        EXPECT_EQ(U(s.suffix[0]->Text()), "A");
        EXPECT_TRUE(s.flags[0][7]->Checked());
        return Integer(mrCancel);
    });
    EXPECT_EQ(U(Prefix().getCallSuffix(1).C), "A");
    EXPECT_EQ(Prefix().getCallSuffix(1).D, 0xFF);
    // Puts back an entry that differs from the default, since the reset has just replaced it. The
    // run below opens no start page and must leave QRX and 0x11 alone.
    Prefix().setCallSuffix(1, e);
    EXPECT_TRUE(Lauf(eProgEinstStartNone, OK));
    EXPECT_EQ(U(Prefix().getCallSuffix(1).C), "QRX");
    EXPECT_EQ(Prefix().getCallSuffix(1).D, 0x11);
}

// --- QSL marks and AutoQSL

class QSL : public DatenTest {};

// The setup keeps 60 m and 4 m in fields of their own, outside Baender, while the display sorts
// them in by wavelength. 40 m is therefore Baender[3] but display position 4, and 2 m is
// Baender[11] but position 13.
TEST_F(QSL, TheBandFlagsTravelInDisplayOrderAndTrueIsStoredWithAllBitsSet) {
    ToSetupQSL q = *Setups().getQSL();
    TAutoQSLCheck& a = q.AutoQSLCheck;
    for (bool& b : a.Baender) b = false;
    a.Baender[2] = true;   // 80 m
    a.Baender[3] = true;   // 40 m
    a.Baender[11] = true;  // 2 m
    // A 1 instead of 0xFF: a value other than zero has to count as set when it is read.
    a.Baender60 = 1;
    a.Baender4 = 0;
    Setups().setQSL(q);
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    TEinstellungenKVCtrlRec R;
    c.InitDatenRec(R);
    std::vector<int> an;
    // The display positions run from 1 to 19; the list box on the page counts the same bands from
    // 0.
    for (std::size_t i = 1; i <= 19; ++i)
        if (R.autoqslbaender_state[i]) an.push_back(int(i));
    EXPECT_EQ(an, (std::vector<int>{2, 3, 4, 13}));  // 80 m, 60 m, 40 m, 2 m
    EXPECT_TRUE(AufSeite<TEinstellungenKVFormAutoQSL>(
        eProgEinstStartAutoQSL, eSeiteAutoQSL, [](TEinstellungenKVForm& d, TEinstellungenKVFormAutoQSL& s) {
            EXPECT_EQ(U(s.autoqslBaender->Items()[11]), "4 m");
            EXPECT_TRUE(s.autoqslBaender->Checked(2));
            // Three columns of seven, every band in sight without scrolling.
            TqkCheckListBox* l = s.autoqslBaender;
            // Lets pending messages run before the item rectangles are measured.
            Application->ProcessMessages();
            EXPECT_EQ(l->Columns(), 3);
            // Nineteen bands in columns of seven put items 0 to 6, 7 to 13 and 14 to 18 together.
            // Item 7 starts the second column, item 6 ends a full one and item 18 lies in the
            // last.
            EXPECT_EQ(l->ItemRect(7).Top, l->ItemRect(0).Top);
            EXPECT_GT(l->ItemRect(7).Left, l->ItemRect(6).Left);
            EXPECT_GT(l->ItemRect(14).Left, l->ItemRect(7).Left);
            EXPECT_LE(l->ItemRect(18).Right, l->ClientWidth());
            EXPECT_LE(l->ItemRect(6).Bottom, l->ClientHeight());
            SaveFormScreenshot(&d, u"einstellungen_autoqsl");
            s.autoqslBaender->SetChecked(2, false);   // 60 m
            s.autoqslBaender->SetChecked(11, true);   // 4 m
            s.autoqslBaender->SetChecked(18, true);   // 3 cm
            s.autoqslnichtbandb->SetChecked(true);
            s.autoqslFelder->SetChecked(10, true);    // Call
            return OK(d);
        }));
    const TAutoQSLCheck& n = Setups().getQSL()->AutoQSLCheck;
    EXPECT_EQ(n.Baender60, 0);
    EXPECT_EQ(n.Baender4, 0xFF);
    // 3 cm is list item 18 and so display position 19. Less the two bands kept separately, that is
    // Baender[17].
    EXPECT_TRUE(n.Baender[17]);
    EXPECT_TRUE(n.Baender[2] && n.Baender[3] && n.Baender[11]);
    EXPECT_EQ(n.nicht_im_band_bestaetigt, 0xFF);
    EXPECT_EQ(n.nicht_gearbeitet, 0);
    EXPECT_TRUE(n.Felder[11]);
}

// A stored 0 stands for "no colour of its own" and the panel shows the button face instead. On OK
// that shown colour must not be written back as if the user had chosen it.
TEST_F(QSL, ColourZeroShowsTheDesignColourAndButtonFaceIsNotStored) {
    ToSetupQSL q = *Setups().getQSL();
    q.QSLfarbe_gc[2] = 0;
    q.QSLfarbe_gc[3] = TColor(0x00FF00);
    q.QSLgesendet[1] = u'B';
    Setups().setQSL(q);
    // The colour that the answered colour dialog returns; farbStart collects the colour each such
    // dialog opened with.
    farbe = TColor(0x123456);
    EXPECT_TRUE(AufSeite<TEinstellungenKVFormQSLrs>(
        eProgEinstStartQSLrs, eSeiteQSLrs, [this](TEinstellungenKVForm& d, TEinstellungenKVFormQSLrs& s) {
            EXPECT_EQ(s.pqslfarbe[1]->Color(), clBtnFace);
            EXPECT_EQ(s.pqslfarbe[2]->Color(), TColor(0x00FF00));
            EXPECT_EQ(U(s.eqsls[0]->Text()), "B");
            // In the new layout without window styles the six colour panels are drawn rounded.
            EXPECT_TRUE(KV7Fkt(eKV7FktLayout) && !LayoutObjekt().UseThemes());
            for (TPanel* f : {s.pqslfarbe[0], s.pqslfarbe[4], s.statgearbeiteTPanel}) {
                auto* pp = dynamic_cast<TqkPaintPanel*>(f);
                EXPECT_TRUE(pp && pp->Muster() == ePaintPAbgerundetUG);
            }
            SaveFormScreenshot(&d, u"einstellungen_qslrs");
            kv::test::KlickeMaus(s.pqslfarbe[2], 5, 5);
            EXPECT_EQ(farbStart, (std::vector<TColor>{TColor(0x00FF00)}));
            // Typed in lower case, stored as the capital X.
            s.eqsls[0]->SetText(u"x");
            s.eqslart[3]->SetText(u"eQSL");
            return OK(d);
        }));
    const ToSetupQSL& n = *Setups().getQSL();
    EXPECT_EQ(n.QSLfarbe_gc[2], 0);
    EXPECT_EQ(n.QSLfarbe_gc[3], TColor(0x123456));
    EXPECT_EQ(n.QSLgesendet[1], u'X');
    EXPECT_EQ(U(n.QSLart[4]), "eQSL");
}

// Both runs use one controller, so the page form with its changed check box can live on into the
// second run. The OK there must not store what the cancelled run left behind.
TEST_F(QSL, ACheckOfACancelledRunOnAKeptPageIsNotStoredLater) {
    ToSetupQSL q = *Setups().getQSL();
    q.AutoQSLCheck.Felder[11] = false;
    Setups().setQSL(q);
    // The case rests on pages being kept, so the test stops here if that function is off.
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    TEinstellungenKVCtrlProgramm c(eProgEinstStartAutoQSL);
    aufDialog = [](TEinstellungenKVForm& d) {
        auto* s = dynamic_cast<TEinstellungenKVFormAutoQSL*>(d.seitenformen[eSeiteAutoQSL].get());
        EXPECT_NE(s, nullptr);
        if (s) s->autoqslFelder->SetChecked(10, true);
        return Integer(mrCancel);
    };
    EXPECT_FALSE(c.Execute());
    // Loads the data afresh for the second run, which starts on no particular page.
    c.InitMitDaten(eProgEinstStartNone);
    aufDialog = OK;
    EXPECT_TRUE(c.Execute());
    EXPECT_FALSE(Setups().getQSL()->AutoQSLCheck.Felder[11]);
}

TEST_F(QSL, ANewMarkCharacterChangesTheTabHeaderAtOnce) {
    AufSeite<TEinstellungenKVFormAutoQSL>(eProgEinstStartAutoQSL, eSeiteAutoQSL,
                                          [](TEinstellungenKVForm& d, TEinstellungenKVFormAutoQSL& s) {
                                              EXPECT_TRUE(d.lautoqsl->Visible());
                                              // Empties the edit first, so the typed character is
                                              // the only one in it.
                                              s.eQSLs_autoqsl->SetText(String());
                                              kv::test::TippeText(s.eQSLs_autoqsl, u"x");
                                              // Compared while the dialog is still open and before
                                              // any OK. The typed x appears as a capital in the
                                              // header.
                                              EXPECT_EQ(U(d.lautoqsl->Caption()),
                                                        "( " + U(Uebersetze(u"automatisches Setzen von QSLsent auf")) +
                                                            " \"X\" )");
                                              return Integer(mrCancel);
                                          });
}

// --- Personal data and the import check

class EigeneDaten : public DatenTest {};

// Checks what an OK changes and what it leaves alone: edited fields are stored, the full name is
// put together from first and last name, and the locator and an undecided VYLOM keep their values.
TEST_F(EigeneDaten, TheNameIsRebuiltOnReReadAndTheLocatorAndAnUnchosenYLOMStay) {
    ToSetupEigDaten e = *Setups().getEigDaten();
    e.VYLOM = 0;
    e.EigLoc = u"JO62QM";
    Setups().setEigDaten(e);
    EXPECT_TRUE(AufSeite<TEinstellungenKVFormEigDaten>(
        eProgEinstStartEigDaten, eSeiteEigDaten, [](TEinstellungenKVForm& d, TEinstellungenKVFormEigDaten& s) {
            EXPECT_TRUE(s.eVorname->Visible());
            // VYLOM 0 checks neither box, and an OK without a choice must keep the 0.
            EXPECT_FALSE(s.cyl->Checked() || s.com->Checked());
            EXPECT_EQ(U(s.eLocator->Text()), "JO62QM");
            EXPECT_FALSE(s.eLocator->Visible());
            SaveFormScreenshot(&d, u"einstellungen_eigdaten");
            s.eVorname->SetText(u"Hans");
            s.eName->SetText(u"Müller");
            s.eExCall[3]->SetText(u"DL0OLD");
            s.eStation[2]->SetText(u"IC-7300");
            // Written into the hidden edit on purpose: the stored locator must still be JO62QM
            // afterwards.
            s.eLocator->SetText(u"JN58");
            return OK(d);
        }));
    const ToSetupEigDaten& n = *Setups().getEigDaten();
    EXPECT_EQ(U(n.Name_), "Hans Müller");
    EXPECT_EQ(U(n.VVName), "Hans");
    EXPECT_EQ(U(n.VNName), "Müller");
    EXPECT_EQ(U(n.VExCall4), "DL0OLD");
    EXPECT_EQ(U(n.VStation3), "IC-7300");
    EXPECT_EQ(U(n.EigLoc), "JO62QM");
    EXPECT_EQ(n.VYLOM, 0);
}

// The page shows just part of TAutoQSLCheck. An OK has to write those parts into the stored record
// and leave the other members as they were.
TEST_F(EigeneDaten, TheImportCheckOpensItsPageAndKeepsTheConditionsItDoesNotShow) {
    ToSetupStatistik st = *Setups().getStatistik();
    TAutoQSLCheck& i = st.ImportStatCheck;
    i.neues_Call = 0xFF;
    i.nicht_im_band_bestaetigt = 0xFF;
    // The members to be kept are a mix of set and cleared ones, so neither clearing them all nor
    // setting them all would pass.
    i.nicht_in_bandmode_bestaetigt = 0;
    for (bool& b : i.Modi) b = false;
    i.Modi[2] = true;
    for (bool& b : i.Baender) b = false;
    i.Baender[5] = true;
    i.Baender4 = 0xFF;
    for (bool& b : i.Felder) b = false;
    st.ImportStatCheckImport = false;
    Setups().setStatistik(st);
    EXPECT_TRUE(AufSeite<TEinstellungenKVFormImportStatCheck>(
        eProgEinstStartImportStatCheck, eSeiteImportStatCheck,
        [](TEinstellungenKVForm& d, TEinstellungenKVFormImportStatCheck& s) {
            EXPECT_EQ(U(d.pages->ActivePage()->Name()), "tabImportStatCheck");
            SaveFormScreenshot(&d, u"einstellungen_importstatcheck");
            s.importstatcheckImport->SetChecked(true);
            // The field list counts from 0 and the setup from 1, so item 0 arrives as Felder[1].
            s.importstatcheckFelder->SetChecked(0, true);
            s.importstatchecknichtbandg->SetChecked(true);
            return OK(d);
        }));
    const ToSetupStatistik& n = *Setups().getStatistik();
    const TAutoQSLCheck& c = n.ImportStatCheck;
    EXPECT_TRUE(n.ImportStatCheckImport);
    EXPECT_TRUE(c.Felder[1]);
    EXPECT_EQ(c.nicht_im_band_gearbeitet, 0xFF);
    EXPECT_EQ(c.neues_Call, 0xFF);
    EXPECT_EQ(c.nicht_im_band_bestaetigt, 0xFF);
    EXPECT_EQ(c.nicht_in_bandmode_bestaetigt, 0);
    EXPECT_TRUE(c.Modi[2]);
    EXPECT_FALSE(c.Modi[1]);
    EXPECT_TRUE(c.Baender[5]);
    EXPECT_EQ(c.Baender4, 0xFF);
}

}  // namespace
