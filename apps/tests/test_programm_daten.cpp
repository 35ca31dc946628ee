// The "Daten" pages of the program settings as a user reaches them in the running program: the
// personal data from the main window's side panel, the mode table and an extra field from the QSO
// entry's side panel, and all of it again after a restart on the same data folder.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_zusatzfelder.h"
#include "entry/layout/le_control_layout.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "settings/einstellungen_form.h"
#include "settings/einstellungen_modi_auswahl.h"
#include "settings/seite_eigdaten.h"
#include "settings/seite_modi.h"
#include "settings/seite_zusatzfelder.h"
#include "tables/projects/project.h"
#include "tables/ref/mode_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/rechts_ctrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class ProgrammDaten : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_daten_", {}, [] {
            ToSetupLayout l = *oSetups->getLayout();
            l.FarbschemaIntern = eFarbschemaBuntKV7;
            l.LayoutKv5_intern = 1;
            oSetups->setLayout(l);
            // A user who switched the side panels' expert mode on: the entry's panel then offers
            // the links to the settings pages.
            oSetups->getWeitere()->Rechts_Expertenmodus = true;
        });
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind == dkForm) {
                if (auto* f = dynamic_cast<TEinstellungenKVForm*>(r.Form)) {
                    a.Result = aufDialog ? aufDialog(*f) : Integer(mrCancel);
                    return a;
                }
                if (auto* f = dynamic_cast<TEinstellungenModiAuswahlForm*>(r.Form)) {
                    a.Result = aufModi ? aufModi(*f) : Integer(mrCancel);
                    return a;
                }
            }
            a.Answered = false;
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder_);
        TLaufendesProgramm::TearDown();
    }
    // Clicks the side panel's element with the caption; with `nach`, the first one after the
    // element captioned so.
    static bool KlickeElement(TRechtsCtrlBasis* r, const String& caption, const String& nach = String()) {
        if (!r) return false;
        // The panel builds its elements in its start steps.
        for (int i = 0; i < 300 && Suche(r, caption, nach) == nullptr; ++i) {
            Pumpe(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const TRechtsCtrlRec* e = Suche(r, caption, nach);
        if (!e) return false;
        e->OnClick(nullptr);
        return true;
    }
    static const TRechtsCtrlRec* Suche(TRechtsCtrlBasis* r, const String& caption, const String& nach) {
        bool davor = nach.empty();
        for (const TRechtsCtrlRec& e : r->arr) {
            if (!davor) {
                davor = e.Caption == nach;
                continue;
            }
            if (e.Caption == caption && e.OnClick) return &e;
        }
        return nullptr;
    }
    // The entry on the main tab with its start steps run (they build its side panel anew), and
    // the main window's side panel made the entry's.
    TLogEingabeAM* EingabeMitSeitenleiste() {
        TLogEingabeAM* le = &OeffneEingabe();
        WarteAufStartschritte(*le);
        haupt->SetRechtsCtrlAktiv();
        Pumpe();
        return le;
    }
    template <class S>
    static S* Seite(TEinstellungenKVForm& d, enumEinstellungSeite s) {
        auto* p = dynamic_cast<S*>(d.seitenformen[s].get());
        EXPECT_NE(p, nullptr);
        return p;
    }
    // A click on an entry of a list box.
    static void KlickeEintrag(TListBox* l, const char16_t* text) {
        const Integer i = l->Items().IndexOf(text);
        ASSERT_GE(i, 0) << U8(text);
        l->SetTopIndex(i);
        Application->ProcessMessages();
        const TRect r = l->ItemRect(i);
        kv::test::KlickeMaus(l, r.Left + 8, r.Top + r.Height() / 2);
        EXPECT_EQ(l->ItemIndex(), i) << U8(text);
    }
    static std::vector<std::string> Eintraege(TEinstellungenModiAuswahlForm& f) {
        std::vector<std::string> r;
        for (Integer i = 0; i < f.ListeRechtsLB->Items().Count(); ++i) r.push_back(U8(f.ListeRechtsLB->Items()[i]));
        return r;
    }
    static std::vector<std::string> Modusliste(TLogEingabeAM& le) {
        std::vector<std::string> r;
        // The list the entry's mode field offers.
        auto* l = dynamic_cast<TLEControlLayout*>(le.LEControlLayout.get());
        if (l && l->emodelist)
            for (Integer i = 0; i < l->emodelist->Count(); ++i) r.push_back(U8((*l->emodelist)[i]));
        return r;
    }

    std::function<Integer(TEinstellungenKVForm&)> aufDialog;
    std::function<Integer(TEinstellungenModiAuswahlForm&)> aufModi;

private:
    TDialogResponder alterResponder_;
};

TEST_F(ProgrammDaten, PersonalDataModeTableAndAnExtraFieldSetThroughTheSidePanelsStayAfterARestart) {
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    // The main window's side panel: "weitere Daten eintragen" opens the personal data.
    haupt->menueExtrasOptionenClick(nullptr);
    Pumpe(50);
    std::string seite;
    aufDialog = [&](TEinstellungenKVForm& d) {
        seite = U8(d.pages->ActivePage()->Name());
        auto* s = Seite<TEinstellungenKVFormEigDaten>(d, eSeiteEigDaten);
        if (!s) return Integer(mrCancel);
        kv::test::TippeText(s->eVorname, u"Hans");
        kv::test::TippeText(s->eName, u"Müller");
        kv::test::TippeText(s->eOrt, u"Kassel");
        kv::test::TippeText(s->eDOK, u"F21");
        SaveFormScreenshot(&d, u"programm_daten_eigdaten");
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    };
    ASSERT_TRUE(KlickeElement(dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl()),
                              Uebersetze(u"weitere Daten eintragen")));
    Pumpe();
    EXPECT_EQ(seite, "tabeigdaten");
    EXPECT_EQ(U8(oSetups->getEigDaten()->Name_), "Hans Müller");

    // The entry's side panel: "Modi festlegen" under "Modegruppen und Einzelmodi", the mode table
    // with FT8 first.
    TLogEingabeAM* le = EingabeMitSeitenleiste();
    Pumpe();
    aufModi = [](TEinstellungenModiAuswahlForm& f) {
        f.Show();
        Application->ProcessMessages();
        kv::test::KlickeMaus(f.BitBtn2, 10, 10);  // "alle löschen"
        for (const char16_t* m : {u"FT8", u"CW", u"SSB"}) {
            KlickeEintrag(f.ListeLinks, m);
            kv::test::KlickeMaus(f.btnLinksRechts, 10, 10);
        }
        EXPECT_EQ(Eintraege(f), (std::vector<std::string>{"FT8", "CW", "SSB"}));
        SaveFormScreenshot(&f, u"programm_daten_modi_auswahl");
        kv::test::KlickeMaus(f.btnEndekv4, 10, 10);
        f.Hide();
        return Integer(mrNone);
    };
    aufDialog = [](TEinstellungenKVForm& d) {
        auto* s = Seite<TEinstellungenKVFormModi>(d, eSeiteModi);
        if (!s) return Integer(mrCancel);
        kv::test::KlickeMaus(s->qkBitBtn20, 10, 10);
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    };
    ASSERT_TRUE(KlickeElement(dynamic_cast<TRechtsCtrlBasis*>(le->RechtsCtrl()), Uebersetze(u"Modi festlegen")));
    Pumpe();
    EXPECT_EQ(U8(Modi().GetModiZusTab(0)), "FT8");

    // "Felder festlegen" under "Zusatzfelder": M1 named and shown.
    aufDialog = [](TEinstellungenKVForm& d) {
        auto* s = Seite<TEinstellungenKVFormZusatzfelder>(d, eSeiteZusatzfelder);
        if (!s) return Integer(mrCancel);
        kv::test::TippeText(s->M[0].name, u"SOTA_REF");
        if (!s->M[0].vis->Checked()) kv::test::KlickeMaus(s->M[0].vis, 5, 5);
        SaveFormScreenshot(&d, u"programm_daten_zusatzfelder");
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    };
    le = EingabeMitSeitenleiste();
    ASSERT_TRUE(KlickeElement(dynamic_cast<TRechtsCtrlBasis*>(le->RechtsCtrl()), Uebersetze(u"Felder festlegen"),
                              Uebersetze(u"Zusatzfelder")));
    Pumpe();
    EXPECT_EQ(U8(oSetups->getZusatzfelder()->M[1].Name), "SOTA_REF");

    // The entry, opened again, offers FT8 first and names the field.
    auto pruefe = [&] {
        TLogEingabeAM& e = OeffneEingabe();
        const auto modi = Modusliste(e);
        ASSERT_FALSE(modi.empty());
        EXPECT_EQ(modi.front(), "FT8");
        // The field's name as the entry's logbook names its column.
        ASSERT_NE(e.dbProjectLEHaupt(), nullptr);
        EXPECT_EQ(U8(e.dbProjectLEHaupt()->GlobCNr2Feldname(51, false, 0, false, false)), "SOTA_REF");
        const ToSetupEigDaten& ed = *oSetups->getEigDaten();
        EXPECT_EQ(U8(ed.VVName), "Hans");
        EXPECT_EQ(U8(ed.VNName), "Müller");
        EXPECT_EQ(U8(ed.VOrt), "Kassel");
        EXPECT_EQ(U8(ed.VDOK), "F21");
        EXPECT_EQ(U8(ed.Name_), "Hans Müller");
        EXPECT_TRUE(oSetups->getZusatzfelder()->M[1].vis);
    };
    pruefe();
    SaveFormScreenshot(haupt, u"programm_daten_eingabe");
    Neustart();
    pruefe();
    for (const std::string& b : boxen) ADD_FAILURE() << b;
}

}  // namespace
