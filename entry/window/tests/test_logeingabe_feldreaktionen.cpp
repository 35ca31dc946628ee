// Reactions of the fields beside the call: the QSL marks, the e-mail field's clean-up, the letter
// case of the user fields, the counties of a US state, the reports of the express layout, the
// confirmed marks of IOTA and LDK, the e-mail look-up and the own-locator button.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "ui/widgets/qk_panel.h"

#include "entry/window/le_teile.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "entry/window/le_callbook_rolle.h"
#include "foundation/dictionary.h"
#include "ui/menus/tests/common/callbook_einsatz.h"

#include <cstring>

namespace {

void Verlasse(TLogEingabeAM& w) {
    if (w.btnDatum->CanFocus()) w.btnDatum->SetFocus();
    Application->ProcessMessages();
}

TEST_F(LogEingabeTest, ADoubleClickTogglesTheQslMarksAndTheSentMarkTakesCapitals) {
    ToSetupQSL& q = *Setups().getQSL();
    const ToSetupQSL alt = q;
    q.QSLversenden[1] = u'R';
    q.QSLbestaetigt[1] = u'J';
    Oeffne();
    auto& f = w->Felder;
    for (auto [feld, marke] : {std::pair{f.eQSLw, u"R"}, std::pair{f.eqslr, u"J"}}) {
        SCOPED_TRACE(StringToUtf8(feld->Name()));
        feld->SetText(String());
        for (const char16_t* erwartet : {marke, u"N", marke}) {
            feld->OnDblClick(feld);
            EXPECT_EQ(feld->Text(), erwartet);
        }
        feld->SetText(u"X");  // another mark stays
        feld->OnDblClick(feld);
        EXPECT_EQ(feld->Text(), u"X");
    }
    f.eQSLw->SetText(String());
    Tippe(f.eQSLw, "r");
    EXPECT_EQ(f.eQSLw->Text(), u"R");
    q = alt;
}

TEST_F(LogEingabeTest, TheEMailFieldKeepsTheBareAddressOnLeaving) {
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    const Integer alt = z.MEmail;
    z.MEmail = 13;  // the remarks
    Oeffne();
    auto& f = w->Felder;
    struct Fall {
        const char* eingabe;
        const char* bleibt;
    };
    for (const Fall& fall : {Fall{"Hans Muster <dl1abc@darc.de>, nur abends", "dl1abc@darc.de"},
                             Fall{"mail:dl2xy@example.org", "mail:dl2xy@example.org"},
                             Fall{"keine Adresse", ""}}) {
        SCOPED_TRACE(fall.eingabe);
        f.eremarks->SetFocus();
        f.eremarks->SetText(Utf8ToString(fall.eingabe));
        Verlasse(*w);
        EXPECT_EQ(StringToUtf8(f.eremarks->Text()), fall.bleibt);
    }
    // Another field is left alone.
    Tippe(f.especial, "kein @ hier");
    Verlasse(*w);
    EXPECT_EQ(f.especial->Text(), u"kein @ hier");
    z.MEmail = alt;
}

TEST_F(LogEingabeTest, UserFieldsTakeTheLetterCaseOfTheirDefinition) {
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    const ToSetupZusatzfelder alt = z;
    z.M[1].schreibweise = 1;
    z.L[2].schreibweise = 3;
    Oeffne();
    auto& f = w->Felder;
    f.eM[0]->SetText(u"abc");
    f.eL[1]->SetText(u"mUENCHEN");
    f.eL[0]->SetText(u"so Bleibt");
    EXPECT_EQ(f.eM[0]->Text(), u"ABC");
    EXPECT_EQ(f.eL[1]->Text(), u"Muenchen");
    EXPECT_EQ(f.eL[0]->Text(), u"so Bleibt");
    z = alt;
}

TEST_F(LogEingabeTest, TheCountyFieldOffersTheCountiesOfTheTypedState) {
    struct Zeile {
        const char16_t *state, *county, *kz;
    };
    std::vector<Zeile> zeilen = {Zeile{u"VA", u"RICHMOND", u"VA9001"}, Zeile{u"VA", u"ARLINGTON", u"VA9002"},
                                 Zeile{u"VT", u"ADDISON", u"VT9001"}};
    // A state with more counties than a choice list keeps of typed values.
    std::vector<String> tx;
    for (int i = 1; i <= 25; ++i) tx.push_back(u"T" + String(1, Char(u'A' + i / 10)) + String(1, Char(u'0' + i % 10)));
    std::vector<String> txKz;
    for (const String& t : tx) txKz.push_back(u"TX9" + t);
    for (size_t i = 0; i < tx.size(); ++i) zeilen.push_back(Zeile{u"TX", tx[i].c_str(), txKz[i].c_str()});
    for (const Zeile& z : zeilen) {
        TdbUSStateCounty t(eUSCounty, eTreiberSQLite);
        if (t.FindeStateCounty(z.state, z.county)) continue;
        t.Clear();
        t.SetState(z.state);
        t.SetCounty(z.county);
        t.SetKZ(z.kz);
        ASSERT_TRUE(t.Add(eDBAddStd));
    }
    Vorgabe().enableusstate = 1;  // the state field takes input without a US call
    Oeffne();
    auto& f = w->Felder;
    ASSERT_TRUE(f.estate->Enabled());
    auto liste = [&] {
        std::vector<std::string> r;
        if (TComboBox* b = f.eCounty->Auswahlbox())
            for (Integer i = 0; i < b->Items().Count(); ++i) r.push_back(StringToUtf8(b->Items()[i]));
        return r;
    };
    Tippe(f.estate, "VA");
    const std::vector<std::string> va = liste();
    EXPECT_NE(std::find(va.begin(), va.end(), "ARLINGTON"), va.end());
    EXPECT_NE(std::find(va.begin(), va.end(), "RICHMOND"), va.end());
    EXPECT_EQ(std::find(va.begin(), va.end(), "ADDISON"), va.end());
    EXPECT_TRUE(std::is_sorted(va.begin(), va.end()));
    f.estate->SetText(String());
    Tippe(f.estate, "TX");
    EXPECT_EQ(liste().size(), tx.size());
    f.estate->SetText(u"V");
    EXPECT_TRUE(liste().empty());
}

// Express layout: entering the report selects the part to overtype, a key replaces it.
TEST_F(LogEingabeTest, InTheExpressLayoutTheReportIsOvertyped) {
    Oeffne();
    auto& f = w->Felder;
    w->aktlbmode = eLELayoutXPress;
    f.eMode->SetText(u"CW");
    f.ersts->SetText(u"599");
    w->erstsEnter(f.ersts);
    EXPECT_EQ(f.ersts->Text(), u"599 ");
    EXPECT_EQ(f.ersts->SelStart(), 0);
    EXPECT_EQ(f.ersts->SelLength(), 4);
    f.eMode->SetText(u"SSB");
    f.ersts->SetText(u"59");
    w->erstsEnter(f.ersts);
    EXPECT_EQ(f.ersts->Text(), u"59 ");
    EXPECT_EQ(f.ersts->SelLength(), 3);
    // No selection, the caret in the report: the typed digit replaces the one behind it.
    f.ersts->SetText(u"599 001");
    f.ersts->SetSelStart(1);
    f.ersts->SetSelLength(0);
    Char k = u'7';
    w->erstsKeyPress(f.ersts, k);
    EXPECT_EQ(f.ersts->Text(), u"59 001");
    EXPECT_EQ(f.ersts->SelStart(), 1);
    // A selection behind the report keeps only the report.
    f.ersts->SetText(u"599 001");
    f.ersts->SetSelStart(4);
    f.ersts->SetSelLength(3);
    k = u'1';
    w->erstsKeyPress(f.ersts, k);
    EXPECT_EQ(f.ersts->Text(), u"599");
    EXPECT_EQ(f.ersts->SelStart(), 3);
    w->aktlbmode = eLELayoutStd;
}

}  // namespace

// A double-click on the IOTA or LDK caption marks the reference of the field confirmed in its
// table; an unknown reference changes nothing.
TEST_F(LogEingabeTest, ADoubleClickOnTheIotaOrLdkCaptionMarksTheReferenceConfirmed) {
    {
        TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        if (!t.FindeNr(u"EU005")) {
            t.Clear();
            t.SetNr(u"EU005");
            t.SetName(u"Great Britain");
            ASSERT_TRUE(t.Add());
        }
        ASSERT_TRUE(t.FindeNr(u"EU005"));
        t.SetBestaetigt(false);
        ASSERT_TRUE(t.Change(eDBChangeStd));
        TdbDOKLDK l(eLDK, eTreiberSQLite, eDBFlushNein);
        if (!l.FindeDXCCLDK(u"OE", u"W")) {
            l.Clear();
            l.SetDXCC(u"OE");
            l.SetNr(u"W");
            l.SetName(u"Wien");
            ASSERT_TRUE(l.Add(eDBAddFast));
        }
        ASSERT_TRUE(l.FindeDXCCLDK(u"OE", u"W"));
        l.SetBestaetigt(false);
        ASSERT_TRUE(l.Change(eDBChangeStd));
    }
    auto iotaBestaetigt = [] {
        TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        return t.FindeNr(u"EU005") && t.Bestaetigt_();
    };
    auto ldkBestaetigt = [] {
        TdbDOKLDK t(eLDK, eTreiberSQLite, eDBFlushNein);
        return t.FindeDXCCLDK(u"OE", u"W") && t.Bestaetigt();
    };
    Oeffne();
    auto& f = w->Felder;
    TLabel* iota = f.Label(f.eIOTANr);
    TLabel* ldk = f.Label(f.eLDK_);
    ASSERT_TRUE(iota && iota->OnDblClick && ldk && ldk->OnDblClick);
    f.eIOTANr->SetText(u"EU-999");
    iota->OnDblClick(iota);
    EXPECT_FALSE(iotaBestaetigt());
    f.eIOTANr->SetText(u"EU-005");
    iota->OnDblClick(iota);
    EXPECT_TRUE(iotaBestaetigt());
    f.eDXCC_wert->SetText(u"DL");  // the LDK is looked up under the country shown
    f.eLDK_->SetText(u"W");
    ldk->OnDblClick(ldk);
    EXPECT_FALSE(ldkBestaetigt());
    f.eDXCC_wert->SetText(u"OE");
    ldk->OnDblClick(ldk);
    EXPECT_TRUE(ldkBestaetigt());
}

// The e-mail label hands the call-book's call, else the entry's call without slashed zeros, to the
// look-up; its answer shows the address in place of the label, and a window gone takes none.
TEST_F(LogEingabeTest, TheEMailLabelLooksTheCallUpAndShowsTheAddressFound) {
    ToSetupExtern& x = *Setups().getExtern();
    const bool tessaro = x.Programme.NutzeTessaro;
    x.Programme.NutzeTessaro = true;
    std::vector<String> calls;
    TEMailAdresseFertig fertig;
    TCallbookEinsatz callbook;
    callbook.Suche = [&](const String& call, TWinControl*, TEMailAdresseFertig f) {
        calls.push_back(call);
        fertig = std::move(f);
    };
    Oeffne();
    ASSERT_TRUE(w->lemailadresse_->OnClick);
    w->lemailadresse_->OnClick(w->lemailadresse_);
    EXPECT_TRUE(calls.empty());  // no call: no look-up
    w->Felder.ecall->SetText(u"DL\u00D8XYZ");
    w->lemailadresse_->OnClick(w->lemailadresse_);
    ASSERT_EQ(calls, std::vector<String>{u"DL0XYZ"});
    fertig(nullptr, true, u"dl0xyz@example.org");
    EXPECT_EQ(w->eemailadresse_->Text(), u"dl0xyz@example.org");
    EXPECT_TRUE(w->eemailadresse_->Visible());
    EXPECT_FALSE(w->lemailadresse_->Visible());
    w.reset();
    fertig(nullptr, true, u"spaet@example.org");  // the window is gone: nothing happens
    x.Programme.NutzeTessaro = tessaro;
}

// A call book that could read no page (no sender, nothing found) leaves the label and says that
// the function is missing.
TEST_F(LogEingabeTest, TheEMailLabelSaysTheFunctionIsMissingWhenNoPageWasRead) {
    TCallbookEinsatz callbook;
    callbook.Suche = [](const String&, TWinControl*, TEMailAdresseFertig f) { f(nullptr, false, String()); };
    std::vector<std::string> hinweise;
    const TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    h.Hinweis = [&](const String&, const String&, const String& text, bool, bool) {
        hinweise.push_back(StringToUtf8(text));
        return false;
    };
    SetMessageDialogHooks(h);
    Oeffne();
    w->Felder.ecall->SetText(u"DL1ABC");
    w->lemailadresse_->OnClick(w->lemailadresse_);
    SetMessageDialogHooks(alt);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("E-mail address"), std::string::npos) << hinweise[0];
    EXPECT_TRUE(w->lemailadresse_->Visible());
}

// The options bar's own-locator button opens the log defaults at their values page.
TEST_F(LogEingabeTest, TheOwnLocatorButtonOpensTheLogDefaults) {
    struct Extern : TLENullExtern {
        std::vector<String> seiten;
        void ZeigeLogVorgabe(const String& seite) override { seiten.push_back(seite); }
    };
    Extern* x = nullptr;
    SetzeTeil(LETeileHooks().ErstelleExtern, x);
    Vorgabe().L_.amEigLoc = std::string_view("JO62QM");
    Oeffne();
    auto* b = dynamic_cast<TButton*>(w->FindComponent(u"btnOptionenleisteLoc"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Hint(), u"Eigenen Locator ändern");
    EXPECT_EQ(b->Caption(), u"JO62QM");
    ASSERT_NE(x, nullptr);
    b->Click();
    EXPECT_EQ(x->seiten, std::vector<String>{u"Vorgaben"});
}

// Typing into a reference field post-processes it once the value is complete: a locator of 4 or 6
// characters other than the generic JO51 (allowed with LocInLogDL) shows beam and distance, an IOTA
// of more than 4 characters, a DOK of exactly 3 and an LDK always look their values up.
TEST_F(LogEingabeTest, TypingAReferencePostProcessesItOnceItIsComplete) {
    int laeufe = 0;
    LogEingabeHooks().GetWertePrim = [&](Byte, bool, bool, bool, bool, TLogEingabeAM*, TdbProject*, TdbQSO*, TdbCall*,
                                         TdbCall*, TdbCall*, TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*, bool, TRERec&,
                                         bool) { ++laeufe; };
    struct Fall {
        TqkEdit* TLEFelder::*feld;
        const char* text;
        bool locInLogDL, laeuft;
    };
    const Fall faelle[] = {
        {&TLEFelder::eIOTANr, "EU-0", false, false}, {&TLEFelder::eIOTANr, "EU-05", false, true},
        {&TLEFelder::edok_, "B1", false, false},     {&TLEFelder::edok_, "B01", false, true},
        {&TLEFelder::edok_, "B012", false, false},   {&TLEFelder::eLDK_, "W", false, true},
        {&TLEFelder::eloc, "JO5", false, false},     {&TLEFelder::eloc, "JO52", false, true},
        {&TLEFelder::eloc, "JO51", false, false},    {&TLEFelder::eloc, "JO51", true, true},
        {&TLEFelder::eloc, "JO52AB", false, true},
    };
    Vorgabe().DLDOK = 0;
    Setups().getEigDaten()->EigLoc = u"JO40HC";
    Oeffne();
    auto& f = w->Felder;
    // The district field shows on the log page of the extra window.
    w->pcontrolweitere->SetVisible(true);
    w->pControlweiterekv4->SetActivePage(w->tabWeitereLog);
    Tippe(f.ecall, "DL1REF");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(StringToUtf8((f.*fall.feld)->Name())) + " " + fall.text);
        Vorgabe().LocInLogDL = fall.locInLogDL;
        TqkEdit* e = f.*fall.feld;
        e->SetFocus();
        Application->ProcessMessages();
        w->changegesperrt = true;  // the field starts one character short of the case
        e->SetText(Utf8ToString(fall.text).substr(0, std::strlen(fall.text) - 1));
        w->changegesperrt = false;
        laeufe = 0;
        w->lEntf_Wert->SetCaption(String());
        Tippe(e, std::string(1, fall.text[std::strlen(fall.text) - 1]));
        const bool gelaufen = e == f.eloc ? !Trim(w->lEntf_Wert->Caption()).empty() : laeufe > 0;
        EXPECT_EQ(gelaufen, fall.laeuft);
    }
}

namespace {

// Without the call book its buttons and the e-mail label say that their function is not part of the
// program yet, in the dictionary's language: sentence, function name and heading alike; nothing
// else changes in the entry.
TEST_F(LogEingabeTest, WithoutTheCallBookItsButtonsSayTheModuleIsMissing) {
    ASSERT_FALSE(CallbookRolle().Registriert());
    ASSERT_FALSE(LECallbookRolle().Registriert());
    ToSetupExtern& x = *Setups().getExtern();
    const ToSetupExtern alt = x;
    x.Callbook.alteversion = false;
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String& ueberschrift, const String& text, bool, bool) {
        hinweise.push_back(StringToUtf8(ueberschrift) + " | " + StringToUtf8(text));
        return false;
    };
    SetMessageDialogHooks(h);
    Oeffne();
    w->Felder.ecall->SetText(u"DL1ABC");
    const struct {
        const char* text;
        std::function<void()> klick;
    } faelle[] = {
        {"Notice | The function \u201CE-mail address\u201D is not yet part of this program.",
         [&] { w->lemailadresse_->OnClick(w->lemailadresse_); }},
        {"Notice | The function \u201CCall list\u201D is not yet part of this program.",
         [&] { w->btnCallListe->OnClick(w->btnCallListe); }},
        {"Notice | The function \u201CLook up call\u201D is not yet part of this program.",
         [&] { w->btnCallbooksuche_Click(nullptr); }},
        {"Notice | The function \u201CPut name and QTH into the log\u201D is not yet part of this program.",
         [&] { w->btnSaveCallbookClick(nullptr); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        hinweise.clear();
        f.klick();
        EXPECT_EQ(hinweise, std::vector<std::string>{f.text});
        EXPECT_EQ(w->Felder.ecall->Text(), u"DL1ABC");
    }
    x = alt;
}

}  // namespace
