// The mode and band pickers in modal use on Qt's offscreen platform: the lists they offer, that
// the take-over waits for an item, that an OK without an item is no choice, and the band name
// handed back without its limits.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/settings/auswahl_picker.h"
#include "platform/vcl/extctrls.h"
#include "platform/rtl/textconv.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/ref/mode_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Picker : public ::testing::Test {
protected:
    // While the picker is shown modally, `tun` acts on its form and answers the modal result.
    template <class C>
    void Modal(C& ctrl, std::function<Integer(TAuswahlListForm&)> tun) {
        timer_ = std::make_unique<TTimer>(nullptr);
        timer_->SetInterval(30);
        timer_->OnTimer = [this, &ctrl, tun](TObject*) {
            if (!ctrl.Form || !ctrl.Form->IsModal()) return;
            timer_->SetEnabled(false);
            ctrl.Form->SetModalResult(tun(*ctrl.Form));
        };
    }
    std::unique_ptr<TTimer> timer_;
};

TEST_F(Picker, TheModeListIsTheSelectionTableOrTheStandardModes) {
    bool leer = true;
    for (Integer i = 0; i < Modi().AnzModiZusTab(); ++i) leer = leer && Modi().GetModiZusTab(i).empty();
    if (leer) EXPECT_EQ(StringToUtf8(AuswahlModusListe()), "CW,SSB,AM,FM,RTTY,AMTOR,PACTOR,FAX,ATV,SSTV,sonstige,PSK,PACKET");
    else EXPECT_EQ(AuswahlModusListe().substr(0, Modi().GetModiZusTab(0).size()), Modi().GetModiZusTab(0));
}

TEST_F(Picker, AModeIsChosenOnlyWithASelectedItem) {
    TauswahlmodeCtrl c;
    c.InitDirekt(nullptr, 100, 100, nullptr);
    Modal(c, [](TAuswahlListForm& f) {
        EXPECT_EQ(f.ListBox1->ItemIndex(), -1);  // nothing preselected
        EXPECT_FALSE(f.btnUebernahmeKv4->Enabled());
        return Integer(mrOk);  // a double click on the form with nothing selected
    });
    EXPECT_FALSE(c.execute());
    EXPECT_TRUE(c.AuswahlMode.empty());

    Modal(c, [](TAuswahlListForm& f) {
        f.ListBox1->SetItemIndex(1);
        f.ListBox1->OnClick(f.ListBox1);
        EXPECT_TRUE(f.btnUebernahmeKv4->Enabled());
        SaveFormScreenshot(&f, u"modus_auswahl");
        return Integer(mrOk);
    });
    EXPECT_TRUE(c.execute());
    TStringList modi;
    modi.SetCommaText(AuswahlModusListe());
    EXPECT_EQ(StringToUtf8(c.AuswahlMode), StringToUtf8(modi[1]));
    EXPECT_EQ(c.Form, nullptr);
}

TEST_F(Picker, TheBandPickerHandsBackThePlainBandName) {
    const Byte region = Setups().getWeitere()->BandgrenzenIARU;
    Setups().getWeitere()->BandgrenzenIARU = 1;
    TauswahlbandCtrl c;
    c.InitDirekt(nullptr, 100, 100, nullptr);
    Modal(c, [](TAuswahlListForm& f) {
        f.ListBox1->SetItemIndex(7);
        SaveFormScreenshot(&f, u"band_auswahl");
        return Integer(mrOk);
    });
    EXPECT_EQ(StringToUtf8(c.execute()), "20 m");
    Modal(c, [](TAuswahlListForm& f) {
        f.ListBox1->SetItemIndex(7);
        return Integer(mrCancel);  // Esc
    });
    EXPECT_TRUE(c.execute().empty());
    Setups().getWeitere()->BandgrenzenIARU = region;
}

}  // namespace

namespace {

// The option area takes the list's place and gives it back; its actions build the list anew
// (a cancelled new mode selects nothing); showing the embedded picker closes the area.
TEST_F(Picker, TheOptionAreaTogglesWithTheList) {
    TDialogResponder alt = SetDialogResponder([](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    });
    TPanel host(nullptr);
    TauswahlmodeCtrl c;
    c.InitDirekt(nullptr, 0, 0, &host);
    c.ErstelleForm([](TObject*) {});
    TAuswahlmodeForm& f = *c.Form;
    const Integer hoehe = f.ListBox1->Height();
    const Integer anzahl = f.ListBox1->Count();
    f.leinstellungen->OnClick(f.leinstellungen);
    EXPECT_TRUE(f.ZusatzoptionenOffen());
    EXPECT_EQ(f.ListBox1->Height(), 1);
    EXPECT_EQ(StringToUtf8(f.leinstellungen->Caption()), StringToUtf8(Uebersetze(u"Mode-Liste anzeigen")));
    f.ListBox1->SetItemIndex(0);
    f.lneuermode->OnClick(f.lneuermode);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.ListBox1->Count(), anzahl);
    f.Label5->OnClick(f.Label5);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    f.leinstellungen->OnClick(f.leinstellungen);
    EXPECT_FALSE(f.ZusatzoptionenOffen());
    EXPECT_EQ(f.ListBox1->Height(), hoehe);
    EXPECT_EQ(StringToUtf8(f.leinstellungen->Caption()), StringToUtf8(Uebersetze(u"Einstellungen")));
    f.ZeigeZusatzoptionen(true);
    c.showform(nullptr);
    EXPECT_FALSE(f.ZusatzoptionenOffen());
    EXPECT_EQ(f.panelAllgemein->Parent(), &host);
    c.DestroyForm();
    SetDialogResponder(alt);
}

}  // namespace
