// The road of an award filter through the program's real start and stop: a new own award from the
// catalogue's entry dialog, a filter made for it through the filter functions (the filter entry
// dialog comes from the award module's start), its limits and a rule B entered in the rule editor,
// OK; after a restart the award, the filter and its rule are there and the summary reads the same.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dip_filter_eingabe.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_dialog.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/filter_editor.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_regel.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/treeview.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class DiplomFilterEingabeWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_dipfiltereingabe_");
        std::filesystem::create_directories(std::filesystem::path(StringToUtf8(EinstellungenDir(u"DirDiplom"))));
        // The callback returns nothing, so whatever it decides has to be left on the form itself,
        // by a clicked button or SetModalResult. A request that is no form, or one that comes
        // while antwort is empty, gets mrCancel.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkForm && antwort) {
                a.Answered = false;
                antwort(r.Form);
            }
            return a;
        });
    }
    void TearDown() override {
        // The responder's lambda holds this, so the former one goes back before the base class
        // tears down and the fixture is gone.
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // PagesChange is called by hand after the page is set, so filling the memo doesn't depend on
    // the switch raising the event.
    static std::vector<std::string> Zusammenfassung(TFilterEditor_& e) {
        e.Pages->SetActivePage(e.tabZF);
        e.PagesChange();
        std::vector<std::string> r;
        for (Integer i = 0; i < e.memoZF->Lines().Count(); ++i) r.push_back(U8(e.memoZF->Lines()[i]));
        return r;
    }
    // Has to be set before the call that opens a dialog, since it runs inside that call. The
    // lambdas may therefore capture the test's locals by reference.
    std::function<void(TCustomForm*)> antwort;
    TDialogResponder alt_;
};

TEST_F(DiplomFilterEingabeWeg, AnAwardItsFilterAndItsRuleSurviveARestart) {
    // The award, as the catalogue's "Neu" makes it.
    antwort = [](TCustomForm* form) {
        if (auto* f = dynamic_cast<TDiplomDiplomEingForm*>(form)) {
            SaveFormScreenshot(f, u"weg_eingabe_diplom");
            f->eDName->SetText(u"Test-Diplom");
            f->btnEndeKv4->Click();
        } else {
            form->SetModalResult(mrCancel);
        }
    };
    Integer ref = 0;
    ASSERT_TRUE(DipDiplomFkt().Neu(ref, nullptr));
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(d.reloadRef(ref));
    // Kept as a plain number because it outlives the restart: the filter is created for it, and
    // award and filter are both looked up by it afterwards.
    const Integer dipNr = d.DipNr();

    // The filter for it, with its limits and a rule B on the DXCC field for 40 values.
    String titel, name;
    std::vector<std::string> zf;
    // One call of Neu brings up two forms one after the other, so the callback tells them apart by
    // type and cancels any other.
    antwort = [&](TCustomForm* form) {
        if (auto* f = dynamic_cast<TDiplomFilterEingForm*>(form)) {
            titel = f->lCaption2->Caption();
            // The name is read before anything is typed. The later check for "Test-Diplom" thus
            // shows that the dialog took it over from the award.
            name = f->eName->Text();
            SaveFormScreenshot(f, u"weg_eingabe_filter");
            f->ZelkBtn2->Click();
            f->btnEndeKv4->Click();
            return;
        }
        auto* e = dynamic_cast<TFilterEditor_*>(form);
        if (!e) {
            form->SetModalResult(mrCancel);
            return;
        }
        // Index 2 is what DatumIndex must give back after the restart; the same goes for
        // boxgueltigkeit and Gueltigkeitindex.
        e->boxdatum->SetItemIndex(2);
        e->boxdatumClick();
        e->adatum1->Click();
        e->aedatum1->SetText(u"2020-01-01");
        e->btnweiterallClick();
        e->btnweiterallClick();
        e->boxgueltigkeit->SetItemIndex(2);
        e->boxgueltigkeitClick();
        e->btnweiterallClick();
        e->btnweiterallClick();
        // Pins the page reached by the four steps so far, as the rule buttons below belong to it.
        // A failing ASSERT leaves the lambda alone, not the test; zf then stays empty and the
        // check after Neu stops the test.
        ASSERT_EQ(e->Pages->ActivePage(), e->tabregeln);
        e->btnRegelnNeu->Click();
        e->btnRegelAuswahlB->Click();
        e->lRegelBFeld->Click();
        Integer dxcc = -1;
        // Entries have a prefix ending in ")" before the field name: "12) Dxcc" is cut after the
        // first ")" and trimmed to "Dxcc". Entries without ") " are skipped, and the loop ends at
        // the first match. The list index is kept, not the number in the prefix.
        for (Integer i = 0; i < e->cRegelBFelder->Items().Count() && dxcc < 0; ++i)
            if (U8(e->cRegelBFelder->Items()[i]).find(") ") != std::string::npos &&
                U8(Trim(e->cRegelBFelder->Items()[i].substr(e->cRegelBFelder->Items()[i].find(u')') + 1))) == "Dxcc")
                dxcc = i;
        // All entries joined with "|", to show in the failure message what the list held if the
        // field isn't found.
        std::string alle;
        for (Integer i = 0; i < e->cRegelBFelder->Items().Count(); ++i) alle += U8(e->cRegelBFelder->Items()[i]) + "|";
        ASSERT_GE(dxcc, 0) << alle;
        e->cRegelBFelder->SetItemIndex(dxcc);
        e->cRegelBFelderChange();
        EXPECT_EQ(U8(e->lRegelBFeld->Caption()), "[ Dxcc ]");
        e->lRegelBAnzahl->Click();
        e->aeRegelBAnzahl->SetText(u"40");
        SaveFormScreenshot(e, u"weg_regel_b");
        e->btnweiterallClick();
        e->btnweiterallClick();
        ASSERT_EQ(e->Pages->ActivePage(), e->tabZF);
        // Copied before the last step, while the editor still exists; these lines are the
        // yardstick for the summary after the restart.
        for (Integer i = 0; i < e->memoZF->Lines().Count(); ++i) zf.push_back(U8(e->memoZF->Lines()[i]));
        SaveFormScreenshot(e, u"weg_zusammenfassung");
        e->btnweiterallClick();
    };
    DipFilterFkt().Neu(nullptr, nullptr, dipNr);
    EXPECT_EQ(U8(titel), U8(Uebersetze(u"neuer Filter")));
    EXPECT_EQ(U8(name), "Test-Diplom");
    ASSERT_FALSE(zf.empty());
    // The macro evaluates the streamed part on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(boxen.empty()) << boxen.front();

    Neustart();
    DipDiplomFkt().Eingelesen();
    TdbDipDiplom d2(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(d2.FindeDipNr(dipNr));
    EXPECT_EQ(U8(d2.Name()), "Test-Diplom");
    // Read here just when the start hasn't done it yet, as the flag tells.
    if (!DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(f.FindeDipNr(dipNr));
    EXPECT_EQ(f.Eig(), u'E');
    EXPECT_EQ(f.DatumIndex(), 2);
    EXPECT_EQ(f.Gueltigkeitindex(), 2);
    TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
    // The rule hangs on the number in the own filter table, so the search uses RefOrig and not the
    // filter's number in the working list.
    ASSERT_TRUE(r.SearchFilter(f.RefOrig(), eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(r.RegelTyp(), u'B');
    EXPECT_EQ(r.BAnzahl(), 40);
    EXPECT_GE(r.BFeldNr(), 0);
    // Built straight from the stored filter without being shown, so its summary comes from the
    // saved data and must match zf line for line.
    TFilterEditor_ e(Application, Projecte().getAktProject(), &f);
    EXPECT_EQ(Zusammenfassung(e), zf);
}

}  // namespace
