// The rig control as a user sets it up in the running program: the settings dialog opened on its
// CAT page, a transceiver chosen and tested, OK, the QSO entry showing the transceiver's
// frequency, and the settings still there after a restart. The station's rig control is a test
// double of the device interface (the radio devices are not part of the program yet).
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "settings/einstellungen_form.h"
#include "settings/seite_cat.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// A KENWOOD transceiver on 20 m: it answers every query with its frequency and mode.
struct TWegCat : kv::test::TCatProbe {
    bool offen = false;
    std::function<void()> takt;  // the poll handler of the part that opened it
    std::vector<std::string> prot;
    bool isOpen() override { return offen; }
    bool open(String& zustand, std::function<void()> timerExtern, bool) override {
        prot.push_back("open " + std::to_string(oSetups->getGeraete()->CAT.CAT_Nr));
        takt = std::move(timerExtern);
        zustand = u"CAT aktiviert";
        return offen = true;
    }
    void close(bool, const String& woher, bool) override {
        prot.push_back("close " + U8(woher));
        takt = nullptr;
        offen = false;
    }
    void SetOnTimerExtern(std::function<void()> f) override { takt = std::move(f); }
    Integer Abfrage() override { return offen ? 0 : 1; }
    Byte bytTrxManufact() override { return 2; }
    String strQrgA() override { return offen ? u"14.074" : u""; }
    String strMode() override { return u"USB"; }
    void GetCatInfoFromTrx() override {}
    void GetTRXTypen(TStringList& t, Integer m) override {
        if (m == 2)
            for (auto* x : {u"TS-590", u"TS-2000"}) t.Add(x);
    }
    bool GetTRXBaudUndCIV(Integer, TStringList& b, Integer, Integer t, const String&, String&, Integer& nr) override {
        for (auto* x : {u"4800", u"9600", u"19200"}) b.Add(x);
        nr = b.Count() - 1;
        return t >= 0;
    }
};

class CatWeg : public kvtest::TLaufendesProgramm {
protected:
    TWegCat cat;
    std::unique_ptr<kv::test::TGeraeteEinsatz> geraete;
    std::vector<std::string> hinweise;
    std::function<Integer(TEinstellungenKVForm&)> aufDialog;
    TDialogResponder alterResponder_;

    void SetUp() override {
        Starte("kv_cat_weg_", {}, [] {
            ToSetupLayout l = *oSetups->getLayout();
            l.FarbschemaIntern = eFarbschemaBuntKV7;
            l.LayoutKv5_intern = 1;
            oSetups->setLayout(l);
        });
        geraete = std::make_unique<kv::test::TGeraeteEinsatz>();
        geraete->cat = &cat;
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String& u, const String& s, bool, bool) {
            hinweise.push_back(U8(u + u"|" + s));
            return false;
        };
        SetMessageDialogHooks(h);
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            auto* f = dynamic_cast<TEinstellungenKVForm*>(r.Form);
            if (r.Kind != dkForm || !f) {
                a.Answered = false;
                return a;
            }
            a.Result = aufDialog ? aufDialog(*f) : Integer(mrCancel);
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder_);
        TLaufendesProgramm::TearDown();
        geraete.reset();
    }
    static void Waehle(TComboBox* c, const String& text) {
        c->SetItemIndex(c->Items().IndexOf(text));
        if (c->OnChange) c->OnChange(c);
    }
};

TEST_F(CatWeg, TheUserSetsUpAndTestsTheTransceiverAndTheEntryShowsItsFrequencyAlsoAfterARestart) {
    bool gesehen = false;
    aufDialog = [&](TEinstellungenKVForm& d) {
        auto* s = dynamic_cast<TEinstellungenKVFormCAT*>(d.seitenformen[eSeiteCat].get());
        EXPECT_NE(s, nullptr);
        if (!s) return Integer(mrCancel);
        gesehen = true;
        EXPECT_EQ(d.AktiveSeite(), eSeiteCat);
        TEinstellungenKVFormCAT::TTrx& t = s->trx[1];
        s->pagescat->SetActivePage(t.tab);
        Waehle(t.manu, u"KENWOOD");
        Waehle(t.typsort, u"TS-590");
        Waehle(t.port, u"5");
        Waehle(t.baud, u"9600");
        s->pagescat->SetActivePage(s->tabcatallgemein);
        kv::test::KlickeMaus(t.rcat, 5, 5);
        EXPECT_TRUE(t.rcat->Checked());
        s->pagescat->SetActivePage(s->tabcattest);
        EXPECT_TRUE(t.rtest->Checked());
        kv::test::KlickeMaus(s->btnConcat, 10, 10);
        EXPECT_TRUE(s->btnDisccat->Enabled());
        for (int i = 0; i < 100 && U8(s->lblQrgcat->Caption()) != "14.074"; ++i) Pumpe(2);
        EXPECT_EQ(U8(s->lblQrgcat->Caption()), "14.074");
        EXPECT_EQ(U8(s->lblTrxInfo->Caption()), "KENWOOD TS-590");
        SaveFormScreenshot(&d, u"cat_weg_test");
        s->pagescat->NativeTabChosen(0);
        EXPECT_EQ(s->pagescat->ActivePage(), s->tabcattest);
        kv::test::KlickeMaus(s->btnDisccat, 10, 10);
        s->pagescat->NativeTabChosen(0);
        EXPECT_EQ(s->pagescat->ActivePage(), s->tabcatallgemein);
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    };
    oProgrammFkt->ShowProgrammeinstellungen(eProgEinstStartCAT);
    Pumpe();
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(hinweise.size(), 1u);  // the refused change of tab
    const ToSetupGeraeteEinCAT& e = oSetups->getGeraete()->CAT.EinCAT[1];
    EXPECT_EQ(e.Hersteller, 2);
    EXPECT_EQ(U8(e.Typname), "TS-590");
    EXPECT_EQ(e.RS232.Port, 4);
    EXPECT_EQ(U8(e.RS232.Baud), "9600");
    EXPECT_EQ(oSetups->getGeraete()->CAT.CAT_Nr, 1);

    // The QSO entry switches the rig control on; its next poll shows the transceiver's frequency.
    TLogEingabeAM& le = OeffneEingabe();
    if (!cat.offen) le.btnCATanClick(nullptr);
    Pumpe();
    ASSERT_TRUE(cat.offen);
    ASSERT_TRUE(static_cast<bool>(cat.takt));
    cat.takt();
    Pumpe();
    EXPECT_EQ(U8(le.Felder.efreq1->Text()), U8(Strings().Double2Str(14.074)));
    SaveFormScreenshot(haupt, u"cat_weg_eingabe");

    // After a restart on the same data folder the settings are there.
    Neustart();
    const ToSetupGeraeteEinCAT& n = oSetups->getGeraete()->CAT.EinCAT[1];
    EXPECT_EQ(n.Hersteller, 2);
    EXPECT_EQ(U8(n.Typname), "TS-590");
    EXPECT_EQ(n.RS232.Port, 4);
    EXPECT_EQ(U8(n.RS232.Baud), "9600");
    EXPECT_EQ(oSetups->getGeraete()->CAT.CAT_Nr, 1);
}

}  // namespace
