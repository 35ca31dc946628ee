// The QSL popups of the entry built from the QSL setup, marks applied to the entry's QSO through
// the popups opened on the fields, and the QSL picture button's search.
#include "test_logeingabe_zusatz_fixture.h"

#include "foundation/dictionary.h"

namespace {

// Fills all five places, numbered from 1. A shorter text is padded with zero characters, so "JJV"
// gives J, J, V and two empty places and nothing from an earlier row remains. Characters after the
// fifth are ignored.
void Marken(Arr1<Char, 5>& a, const std::u16string& m) {
    for (size_t i = 1; i <= 5; ++i) a[i] = i <= m.size() ? m[i - 1] : Char(0);
}

// Reads a menu as text through the item tags, which hold the mark's character code. One comparison
// then covers the marks, their order and their number.
std::string Zeichen(TPopupMenu* m) {
    std::string s;
    for (Integer i = 0; i < m->Items().Count(); ++i) s += char(m->Items()[i]->Tag());
    return s;
}

TEST_F(LEZusatzTest, ThePopupsOfferEachConfiguredMarkOnce) {
    struct Fall {
        const char16_t *bestaetigt, *versenden, *gesendet;
        bool knopfR;
        const char *eingang, *ausgang;
    };
    // In the second row the doubled J appears once and an N is added after the received marks,
    // giving JVN; in the outgoing menu the N stands between the marks to send and those sent. The
    // third row is full: five received marks leave no N, and the outgoing menu ends after ten
    // entries, so K is missing.
    for (const Fall& fall : {Fall{u"", u"", u"", false, "", ""},
                             Fall{u"JJV", u"R", u"S", true, "JVN", "RNS"},
                             Fall{u"ABCDE", u"VWXYZ", u"FGHIK", true, "ABCDE", "VWXYZNFGHI"}}) {
        SCOPED_TRACE(StringToUtf8(fall.bestaetigt));
        ToSetupQSL& q = *Setups().getQSL();
        Marken(q.QSLbestaetigt, fall.bestaetigt);
        Marken(q.QSLversenden, fall.versenden);
        Marken(q.QSLgesendet, fall.gesendet);
        Oeffne();
        EXPECT_EQ(w->btnqslrExecute->Visible(), fall.knopfR);
        EXPECT_EQ(Zeichen(w->popupeingang), fall.eingang);
        EXPECT_EQ(Zeichen(w->popupausgang), fall.ausgang);
        // Without marks the menu has no first item and the expected text no first character, so
        // these checks apply only to the filled rows.
        if (fall.knopfR) {
            SaveMenuScreenshot(w->popupausgang, Utf8ToString(std::string("le_qsl_ausgang_") + fall.ausgang));
            SaveMenuScreenshot(w->popupeingang, Utf8ToString(std::string("le_qsl_eingang_") + fall.eingang));
            EXPECT_EQ(w->btnqslrExecute->Tag(), fall.eingang[0]);
            EXPECT_EQ(StringToUtf8(w->popupeingang->Items()[0]->Caption()),
                      StringToUtf8(Uebersetze(u"QSLr")) + " = \" " + fall.eingang[0] + " \"");
        }
        w.reset();
    }
}

TEST_F(LEZusatzTest, TheMainReceivedMarkTogglesAndAPresentMarkIsRemoved) {
    ToSetupQSL& q = *Setups().getQSL();
    Marken(q.QSLbestaetigt, u"JV");
    Marken(q.QSLversenden, u"R");
    Marken(q.QSLgesendet, u"S");
    Oeffne();
    auto& f = w->Felder;
    Tippe(f.ecall, "DL1QSL");
    // Sets the caption to be chosen, for example QSLr = " J ", clicks the button and tells whether
    // a menu opened. The pointer menue is cleared first so that a menu from an earlier click
    // cannot count.
    auto waehle = [&](TSpeedButton* knopf, const char16_t* wort, Char m) {
        wahl = StringToUtf8(Uebersetze(wort)) + " = \" " + char(m) + " \"";
        menue = nullptr;
        kv::test::KlickeMaus(knopf, 3, 3);
        Warte(20);
        return menue != nullptr;
    };
    const auto hat = [](TEdit* e, Char c) { return e->Text().find(c) != String::npos; };
    ASSERT_TRUE(waehle(w->btnqslrExecute, u"QSLr", u'J'));
    EXPECT_EQ(menue, w->popupeingang);
    EXPECT_TRUE(hat(f.eqslr, u'J'));
    ASSERT_TRUE(waehle(w->btnqslrExecute, u"QSLr", u'J'));
    EXPECT_FALSE(hat(f.eqslr, u'J'));
    // Taking the main mark away does not leave the field bare: N takes its place, and choosing J
    // once more brings J back.
    EXPECT_TRUE(hat(f.eqslr, u'N'));
    ASSERT_TRUE(waehle(w->btnqslrExecute, u"QSLr", u'J'));
    EXPECT_TRUE(hat(f.eqslr, u'J'));
    // A further mark toggles on its own.
    ASSERT_TRUE(waehle(w->btnqslrExecute, u"QSLr", u'V'));
    EXPECT_TRUE(hat(f.eqslr, u'V'));
    ASSERT_TRUE(waehle(w->btnqslrExecute, u"QSLr", u'V'));
    EXPECT_FALSE(hat(f.eqslr, u'V'));
    // A sent mark already present is removed; the call stays.
    ASSERT_TRUE(waehle(w->btnqslsExecute, u"QSLs", u'S'));
    EXPECT_EQ(menue, w->popupausgang);
    EXPECT_TRUE(hat(f.eQSLw, u'S'));
    ASSERT_TRUE(waehle(w->btnqslsExecute, u"QSLs", u'S'));
    EXPECT_FALSE(hat(f.eQSLw, u'S'));
    EXPECT_EQ(f.ecall->Text(), u"DL1QSL");
}

TEST_F(LEZusatzTest, ThePictureButtonSearchesOnlyForNewValues) {
    int suchen = 0;
    bool gefunden = true;
    // The answer is read from gefunden at the time of the call, so the test can change it between
    // two searches.
    LEZusatzHooks().FindeQSLFoto = [&](const AnsiString& call, const AnsiString&, const AnsiString&, const AnsiString&,
                                       const AnsiString&, TdbProject* p) {
        EXPECT_EQ(p, logbuch);
        EXPECT_EQ(call, "DL1FOT");
        ++suchen;
        return gefunden;
    };
    Oeffne();
    auto& f = w->Felder;
    // No call: disabled, no search.
    w->UpdateQSLButton();
    EXPECT_FALSE(w->btnqslfoto->Enabled());
    EXPECT_EQ(suchen, 0);
    f.ecall->SetText(u"DL1FOT");
    // Setting the text from code changes only the edit field; this carries the call over into the
    // QSO before the button is updated.
    w->EditorInQSO();
    w->UpdateQSLButton();
    EXPECT_TRUE(w->btnqslfoto->Enabled());
    EXPECT_EQ(suchen, 1);
    // The same values again: the remembered answer.
    gefunden = false;
    // A search would now answer false and disable the button. That it stays enabled shows that the
    // earlier answer was used, and the counter confirms it.
    w->UpdateQSLButton();
    w->UpdateQSLButton();
    EXPECT_EQ(suchen, 1);
    EXPECT_TRUE(w->btnqslfoto->Enabled());
    // Another mode: a new search.
    f.eMode->SetText(u"RTTY");
    w->UpdateQSLButton();
    EXPECT_EQ(suchen, 2);
    // The new search did run and got the changed answer, so the button follows it.
    EXPECT_FALSE(w->btnqslfoto->Enabled());
}

}  // namespace
