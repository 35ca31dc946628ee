// kv-test-lock: keyring (an OK of the dialog stores the call-book passwords of the test keyring)
// The CAT page of the settings dialog and the further CAT options dialog, on Qt's offscreen
// platform with the station's rig control as a test double.
#include "test_einstellungen_geraete_fixture.h"
#include "foundation/dictionary.h"

#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/input_sim.h"

namespace {

using namespace kvtest_einst;
using S = TEinstellungenKVFormCAT;

class CatSeite : public GeraeteTest {};

TEST_F(CatSeite, MakerTypeAndTheCivAddressOfEachTransceiver) {
    EXPECT_FALSE(AufSeite<S>(eProgEinstStartCAT, eSeiteCat, [&](TEinstellungenKVForm& d, S& s) {
        S::TTrx& t1 = s.trx[1];
        s.pagescat->SetActivePage(t1.tab);
        Waehle(t1.manu, 1);  // ICOM: its first type at once, with the type's address
        EXPECT_EQ(U(t1.typunsort->Text()), "IC-7300");
        EXPECT_EQ(U(t1.typsort->Text()), "IC-7300");
        EXPECT_TRUE(t1.civ->Visible());
        EXPECT_EQ(U(t1.civ->Text()), "94");
        EXPECT_EQ(U(t1.tab->Caption()), "TRX 1 ändern");
        EXPECT_TRUE(t1.rcat->Enabled() && t1.rtest->Enabled());
        EXPECT_EQ(U(t1.rcat->Caption()), "TRX 1 (IC-7300 ) " + U(Uebersetze(u"ist eingeschaltet und soll genutzt werden")));
        // The sorted list the operator sees keeps the table-order list on the same type.
        EXPECT_EQ(t1.typsort->Items().Count(), 3);
        EXPECT_EQ(U(t1.typsort->Items()[0]), "IC-705");
        Waehle(t1.typsort, u"IC-705");
        EXPECT_EQ(t1.typunsort->ItemIndex(), 1);
        EXPECT_EQ(U(t1.civ->Text()), "A4");
        EXPECT_EQ(U(s.GetCatTyp(1)), "IC-705");
        Bildschirmfoto(&d, "einstellungen_cat_trx1");

        // The address takes hexadecimal digits only, two at most, in upper case.
        t1.civ->SetText(String());
        t1.civ->SetFocus();
        for (Char k : {u'3', u'G', u'a', u'1'}) kv::test::TippeZeichen(t1.civ, k);
        EXPECT_EQ(U(t1.civ->Text()), "3A");

        // Another maker's type has no address: the field goes.
        Waehle(t1.manu, 2);
        EXPECT_FALSE(t1.civ->Visible());

        // "---" for TRX 2.
        S::TTrx& t2 = s.trx[2];
        Waehle(t2.manu, 0);
        EXPECT_EQ(U(t2.tab->Caption()), "TRX 2 einrichten");
        EXPECT_FALSE(t2.rcat->Enabled() || t2.rtest->Enabled());
        EXPECT_EQ(U(t2.rcat->Caption()), "TRX 2 nicht eingestellt");
        EXPECT_FALSE(t2.steuerung->Visible() || t2.typsort->Visible() || t2.port->Visible() || t2.baud->Visible());

        // A second load does not append the four makers again.
        EXPECT_EQ(t1.manu->Items().Count(), 8);
        s.DatenInForm(d.Rorig);
        EXPECT_EQ(t1.manu->Items().Count(), 8);
        EXPECT_EQ(U(t1.manu->Items()[7]), "JRC");
        return Integer(mrCancel);
    }));
}

TEST_F(CatSeite, AStoredBaudRateTheTypeDoesNotOfferBecomesItsHighestAndOkStoresIt) {
    ToSetupGeraeteEinCAT& e = G().CAT.EinCAT[1];
    e.Hersteller = 2;
    e.Typ = 1;
    e.Typname = u"TS-2000";
    e.RS232.Baud = u"57600";
    e.RS232.Port = 3;
    G().CAT.CAT_Nr = 1;
    for (Integer n = 2; n <= 4; ++n) G().CAT.EinCAT[n].Hersteller = 0;
    EXPECT_TRUE(AufSeite<S>(eProgEinstStartCAT, eSeiteCat, [](TEinstellungenKVForm& d, S& s) {
        EXPECT_EQ(U(s.trx[1].typunsort->Text()), "TS-2000");
        EXPECT_EQ(U(s.trx[1].baud->Text()), "19200");
        EXPECT_EQ(s.trx[1].port->ItemIndex(), 3);
        EXPECT_TRUE(s.trx[1].rcat->Checked());
        EXPECT_TRUE(s.trx[1].rtest->Checked());
        EXPECT_FALSE(s.rcataus->Checked());
        Bildschirmfoto(&d, "einstellungen_cat_allgemein");
        d.btnendekv4->Click();
        return Integer(mrNone);
    }));
    Neuladen();
    EXPECT_EQ(U(G().CAT.EinCAT[1].RS232.Baud), "19200");
    EXPECT_EQ(U(G().CAT.EinCAT[1].Typname), "TS-2000");
    EXPECT_EQ(G().CAT.CAT_Nr, 1);
}

TEST_F(CatSeite, TheTestTabConnectsPollsShowsWhatTheTransceiverSendsAndCannotBeLeftWhileConnected) {
    ToSetupGeraeteEinCAT& e = G().CAT.EinCAT[1];
    e.Hersteller = 2;
    e.Typ = 0;
    e.Typname = u"TS-590";
    e.RS232.Port = 0;
    G().CAT.CAT_Nr = 1;
    cat.manu = 2;
    cat.typ = 0;
    cat.abfrage = [this] {
        cat.qrg = u"14.074";
        cat.mode = u"USB";
    };
    EXPECT_FALSE(AufSeite<S>(eProgEinstStartCAT, eSeiteCat, [&](TEinstellungenKVForm& d, S& s) {
        s.pagescat->SetActivePage(s.trx[1].tab);
        Waehle(s.trx[1].port, 4);  // COM5, not yet stored
        s.pagescat->SetActivePage(s.tabcattest);
        s.btnConcat->Click();
        // "Verbinden" stored the page first.
        EXPECT_EQ(G().CAT.EinCAT[1].RS232.Port, 4);
        EXPECT_TRUE(Hat("cat open 1 m"));
        EXPECT_FALSE(s.btnConcat->Enabled());
        EXPECT_TRUE(s.btnDisccat->Enabled());
        EXPECT_TRUE(s.TimerCAT->Enabled());
        EXPECT_EQ(U(s.lblTrxInfo->Caption()), "KENWOOD TS-590");
        s.TimerCATTimer();
        EXPECT_EQ(U(s.lblQrgcat->Caption()), "14.074");
        EXPECT_EQ(U(s.lblModecat->Caption()), "USB");

        // What the port received, posted to every form.
        Tssobject sender;
        sender.ssMeldunganAlle(WMPort1Daten, 2, 0, u"FA00014074000;");
        sender.ssMeldunganAlle(WMPort1Daten, 3, 0, u"FA;");  // sent: not shown
        sender.ssMeldunganAlle(WMPort1Daten, 2, 0, u"MD2;");
        kv::test::WarteEinstellungen(50);
        EXPECT_EQ(U(s.memStrRxcat->Text()), "MD2;");
        EXPECT_EQ(U(s.memAllRxcat->Text()), " FA00014074000; MD2;");
        Bildschirmfoto(&d, "einstellungen_cat_test");

        // The tab stays while connected.
        s.pagescat->NativeTabChosen(0);
        EXPECT_EQ(s.pagescat->ActivePage(), s.tabcattest);
        EXPECT_TRUE(MeldungMit(Uebersetze(u"Vor Wechsel muß der Schalter \"Trennen\" betätigt werden.")));
        s.btnDisccat->Click();
        EXPECT_TRUE(Hat("cat close Einst DiscCat +"));
        EXPECT_FALSE(s.TimerCAT->Enabled());
        s.pagescat->NativeTabChosen(0);
        EXPECT_EQ(s.pagescat->ActivePage(), s.tabcatallgemein);
        return Integer(mrCancel);
    }));
    // The stored port stays after "Abbrechen".
    EXPECT_EQ(G().CAT.EinCAT[1].RS232.Port, 4);
}

TEST_F(CatSeite, FurtherOptionsStoreAtOnceRefuseANonNumberAndTakeANegativeOffset) {
    ToSetupGeraeteEinCAT& e = G().CAT.EinCAT[2];
    e.offsetvon[1] = 144;
    e.offsetbis[1] = 146;
    e.offset[1] = 116;
    e.offset[2] = 5;
    e.RS232.RTS2 = 2;
    e.RS232.DTR2 = 1;
    e.modetrx[3] = u"alt";
    bool gezeigt = false;
    aufWeitere = [&](TCatEinstellungenWeitereForm& f) {
        gezeigt = true;
        EXPECT_EQ(U(f.ecatoffsetvon[0]->Text()), "144");
        EXPECT_EQ(U(f.ecatoffsetvon[2]->Text()), "0");
        EXPECT_EQ(f.combortscat->ItemIndex(), 2);
        EXPECT_EQ(f.combodtrcat->ItemIndex(), 1);
        Bildschirmfoto(&f, "einstellungen_cat_weitere");
        f.ecatoffsetvon[0]->SetText(String());  // keeps the stored one
        f.ecatoffsetbis[0]->SetText(u"1,5.3");
        f.ecatoffset[1]->SetText(u"-28");
        f.ecatmodetrx[0]->SetText(u"PKTUSB");
        f.ecatmodeprog[0]->SetText(u"FT8");
        f.ecatmodetrx[3]->SetText(String());
        f.combortscat->SetItemIndex(-1);
        f.cautotrennen->SetChecked(true);
        f.btnEndekv4->Click();
        // Refused with a notice naming the offset; the edits are still there.
        EXPECT_TRUE(MeldungMit(u"1,5.3"));
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(U(f.ecatmodetrx[0]->Text()), "PKTUSB");
        f.ecatoffsetbis[0]->SetText(u"148,5");
        f.btnEndekv4->Click();
        return Integer(mrNone);
    };
    EXPECT_FALSE(AufSeite<S>(eProgEinstStartCAT, eSeiteCat, [](TEinstellungenKVForm&, S& s) {
        s.trx[2].weitere->Click();
        return Integer(mrCancel);
    }));
    EXPECT_TRUE(gezeigt);
    // Stored at once; the cancelled settings dialog did not undo it.
    const ToSetupGeraeteEinCAT& n = G().CAT.EinCAT[2];
    EXPECT_EQ(n.offsetvon[1], 144);
    EXPECT_DOUBLE_EQ(n.offsetbis[1], 148.5);
    EXPECT_EQ(n.offset[1], 116);
    EXPECT_EQ(n.offset[2], -28);
    EXPECT_EQ(U(n.modetrx[1]), "PKTUSB");
    EXPECT_EQ(U(n.modeprog[1]), "FT8");
    EXPECT_EQ(U(n.modetrx[4]), "");
    EXPECT_EQ(n.RS232.RTS2, 255);
    EXPECT_EQ(n.RS232.DTR2, 1);
    EXPECT_TRUE(n.autotrennen);
    EXPECT_EQ(G().CAT.EinCAT[1].offset[2], 0);

    // Cancel stores nothing.
    aufWeitere = [](TCatEinstellungenWeitereForm& f) {
        f.ecatoffset[0]->SetText(u"1");
        return Integer(mrCancel);
    };
    TCatEinstellungenWeitereCtrl c(nullptr, 2);
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(G().CAT.EinCAT[2].offset[1], 116);
}

}  // namespace

namespace {
using namespace kvtest_einst;

// Only the active sheet is shown: the transceiver sheets never lie over "allgemein".
TEST_F(CatSeite, OnlyTheActiveSheetIsShown) {
    EXPECT_FALSE(AufSeite<TEinstellungenKVFormCAT>(eProgEinstStartCAT, eSeiteCat, [&](TEinstellungenKVForm&, TEinstellungenKVFormCAT& s) {
        auto gezeigt = [&] {
            std::vector<std::string> r;
            for (Integer i = 0; i < s.pagescat->PageCount(); ++i)
                if (s.pagescat->Pages(i)->Visible()) r.push_back(U(s.pagescat->Pages(i)->Name()));
            return r;
        };
        EXPECT_EQ(gezeigt(), std::vector<std::string>{"tabcatallgemein"});
        s.pagescat->SetActivePage(s.trx[3].tab);
        EXPECT_EQ(gezeigt(), std::vector<std::string>{"tabcat3"});
        return Integer(mrCancel);
    }));
}

// The page laid out at two sizes: in the classic layout the page control stands at the bottom and
// keeps the top 100 units free; in the right-hand layout it fills the page.
TEST_F(CatSeite, TheTabsFollowTheSizeOfThePage) {
    EXPECT_FALSE(AufSeite<TEinstellungenKVFormCAT>(eProgEinstStartCAT, eSeiteCat, [&](TEinstellungenKVForm&, TEinstellungenKVFormCAT& s) {
        TPageControl* p = s.pagescat;
        TPanel* inhalt = s.PanelInhalt;
        const Integer frei = s.Wert2ScreenX(100, eFontFaktorWidth);
        p->SetAlign(alBottom);
        std::vector<Integer> hoehen;
        TWinControl* traeger = inhalt->Parent();  // the dialog's panel that hosts the page
        for (Integer h : {640, 420}) {
            traeger->SetAlign(alNone);
            traeger->SetBounds(traeger->Left(), traeger->Top(), 560, h);
            const Integer ch = inhalt->ClientHeight();
            hoehen.push_back(ch);
            EXPECT_EQ(p->Top(), frei) << ch;
            EXPECT_EQ(p->Top() + p->Height(), ch) << ch;
            EXPECT_EQ(p->Width(), inhalt->ClientWidth()) << ch;
        }
        EXPECT_EQ(hoehen[0] - hoehen[1], 220);
        p->SetAlign(alClient);
        traeger->SetBounds(traeger->Left(), traeger->Top(), 600, 500);
        EXPECT_EQ(p->BoundsRect(), Rect(0, 0, inhalt->ClientWidth(), inhalt->ClientHeight()));
        return Integer(mrCancel);
    }));
}
}  // namespace
