// The web and call-book look-up side panel over the external settings in a temporary settings
// database: chapters of named slots only, the look-up order, the Alt+F8 switch, the Edge question
// and the password kept out of the settings index.
#include "ui/rightpanel/tests/test_geraete_fixture.h"
#include "foundation/dictionary.h"
#include "ui/rightpanel/webcall_rechts.h"


namespace {

using namespace kvtest_geraete;

class WebCallTest : public GeraeteTest {
protected:
    ToSetupExternCallBook& CB() { return oSetups->getExtern()->Callbook; }
    void Eintrag(Integer slot, const char16_t* name, const char16_t* adresse, bool parse) {
        ToSetupExternEinCallBook& e = CB().EinCB[slot + 1];
        e.Name = name;
        e.Pfad = adresse;
        e.Parse = parse;
    }
};

TEST_F(WebCallTest, NamedSlotsOrderAndAltF8) {
    Eintrag(0, u"ZIV", u"/opt/ziv/", true);
    Eintrag(2, u"QRZ.com", u"https://www.qrz.com/db/", false);
    Eintrag(4, u"Eigene", u"https://example.invalid/", false);
    CB().EinCB[3].User = u"dl1abc";
    CB().EinCB[3].PW = u"geheim";
    CB().CallbookAF8 = 5;
    Experte();
    TWebCallControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    for (Integer s : {1, 3, 5, 6, 7, 8, 9}) EXPECT_FALSE(Sichtbar(p.IDRec.ID_Kapitel_EinWeb[size_t(s)])) << s;
    for (Integer s : {0, 2, 4}) EXPECT_TRUE(Sichtbar(p.IDRec.ID_Kapitel_EinWeb[size_t(s)])) << s;
    EXPECT_EQ(U(p.RechtsRec.Rec.ACallbookReihenfolge), "1");
    EXPECT_FALSE(Sichtbar(p.IDRec.ID_Kapitel_Reihenfolge));
    // A second active look-up shows the order section with its name at the end.
    Aendere(p, &p.RechtsRec.Rec.EinCallbook[2].cparsetemp_b, true);
    EXPECT_TRUE(p.RechtsRec.Rec.EinCallbook[2].cparse_b);
    EXPECT_TRUE(Sichtbar(p.IDRec.ID_Kapitel_Reihenfolge));
    EXPECT_EQ(U(p.RechtsRec.varreihenfolge_s), "ZIV,QRZ.com");
    EXPECT_EQ(U(CB().CallbookReihenfolge), "13");
    // Moving slot 2 before slot 0.
    Aendere(p, &p.RechtsRec.varreihenfolge_s, String(u"QRZ.com,ZIV"));
    EXPECT_EQ(U(CB().CallbookReihenfolge), "31");
    // Alt+F8 in slot 2: unticked everywhere else, named in slot 2's caption.
    TEinstellungenExterneDBCtrlRecEinWeb& qrz = p.RechtsRec.Rec.EinCallbook[2];
    EXPECT_TRUE(p.RechtsRec.Rec.EinCallbook[4].rf8_b);
    Zeige(p.IDRec.ID_Checklistbox_eincb[2]);
    auto* liste = Ctrl<TCheckListBox>(p.IDRec.ID_Checklistbox_eincb[2]);
    ASSERT_NE(liste, nullptr);
    Integer f8 = -1;
    for (Integer i = 0; i < liste->Items().Count(); ++i)
        if (liste->Items()[i] == p.sc_AltF8) f8 = i;
    ASSERT_GE(f8, 0);
    liste->SetChecked(f8, true);
    liste->SetItemIndex(f8);
    p.RechtsAnpassen(liste);
    EXPECT_TRUE(qrz.rf8_b);
    EXPECT_FALSE(p.RechtsRec.Rec.EinCallbook[4].rf8_b);
    EXPECT_EQ(CB().CallbookAF8, 3);
    EXPECT_EQ(U(Caption(p.IDRec.ID_Kapitel_EinWeb[2] + 1)), "<b>QRZ.com:</b> " + U(Uebersetze(u"Abfrage und Web eingerichtet")) + " ,Alt+F8");
    // The password is held, never indexed.
    TStringList index;
    p.GetTsElemente(index);
    EXPECT_EQ(U(index.Text()).find("geheim"), std::string::npos);
    Zeige(p.IDRec.ID_Checklistbox_eincb[2]);
    R().ScrollElementTop(p.IDRec.ID_Kapitel_EinWeb[2]);
    PumpeLayout();
    Bildschirmfoto(f.get(), "rechts_webcall_slot");
    Neuladen();
    EXPECT_EQ(U(CB().CallbookReihenfolge), "31");
    EXPECT_EQ(CB().CallbookAF8, 3);
    EXPECT_EQ(U(CB().EinCB[3].PW), "geheim");
}

TEST_F(WebCallTest, SwitchingEdgeOnAsksFirstAndNoUnticksIt) {
    oSetups->getExtern()->Web.Edge = false;
    Fenster();
    TWebCallControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    antwort = false;
    Aendere(p, &p.RechtsRec.varallgemein_s, String(u"0001"));
    EXPECT_FALSE(fragen.empty());
    EXPECT_FALSE(p.RechtsRec.Rec.cedge_b);
    EXPECT_FALSE(oSetups->getExtern()->Web.Edge);
}

TEST_F(WebCallTest, TheTenthSlotStaysOutOfTheOrder) {
    Eintrag(0, u"ZIV", u"/opt/ziv/", true);
    Eintrag(9, u"Zehn", u"https://example.invalid/", true);
    Fenster();
    TWebCallControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    EXPECT_EQ(U(p.RechtsRec.Rec.ACallbookReihenfolge), "1");
    EXPECT_EQ(U(p.RechtsRec.varreihenfolge_s), "ZIV");
}

}  // namespace
