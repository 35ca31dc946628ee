// Fixture of the tests of the "Daten" pages: the settings dialog's fixture, and answers for the
// dialogs those pages open (the input box, the memo dialog, the mode choice dialog).
#pragma once

#include "test_einstellungen_fixture.h"

#include "common/einstellungen_umgebung.h"
#include "platform/vcl/input_sim.h"
#include "settings/einstellungen_modi_auswahl.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/mode_table.h"
#include "ui/menus/memo_dialog.h"

#include <optional>

namespace kvtest_einst {

class DatenTest : public EinstellungenTest {
protected:
    void SetUp() override {
        EinstellungenTest::SetUp();
        modiVorher_ = SetupStoreDienste().ModiLesen();
        for (Integer c = 97; c <= 109; ++c) gruppenVorher_[std::size_t(c - 97)] = Modi().GetModeGruppe(Char(c));
        suffixVorher_ = Prefix().CallSuffixe;
        SetDialogResponder([this](const TDialogRequest& r) {
            if (r.Kind == dkInput) {
                TDialogAnswer a;
                eingabeFragen.push_back(U(r.Caption) + "|" + U(r.Text) + "|" + U(r.Value));
                std::optional<String> e;
                if (!eingaben.empty()) e = eingaben.front(), eingaben.erase(eingaben.begin());
                if (e) a.Value = *e, a.Result = mrOk;
                else a.Result = mrCancel;
                return a;
            }
            if (r.Kind == dkForm) {
                if (auto* f = dynamic_cast<TEinstellungenModiAuswahlForm*>(r.Form)) {
                    ++modiDialoge;
                    TDialogAnswer a;
                    a.Result = aufModi ? aufModi(*f) : Integer(mrCancel);
                    return a;
                }
                if (auto* f = dynamic_cast<TToolsMemoForm*>(r.Form)) {
                    TDialogAnswer a;
                    std::vector<std::string> z;
                    for (Integer i = 0; i < f->memo1->Lines().Count(); ++i) z.push_back(U(f->memo1->Lines()[i]));
                    memoZeilen.push_back(z);
                    a.Result = aufMemo ? aufMemo(*f) : Integer(mrCancel);
                    return a;
                }
            }
            return Antworte(r);
        });
    }
    void TearDown() override {
        Modi().ClearModiZusTab();
        SetupStoreDienste().ModiSetzen(modiVorher_);
        Modi().setModeRTTY(modiVorher_.ModeNamen[0]);
        for (Integer c = 97; c <= 109; ++c) Modi().SetModeGruppe(Char(c), gruppenVorher_[std::size_t(c - 97)]);
        Prefix().CallSuffixe = suffixVorher_;
        EinstellungenTest::TearDown();
    }
    // The dialog opened on a start page; f acts on the page form of seite.
    template <class S>
    bool AufSeite(enumProgEinstellungStart start, enumEinstellungSeite seite,
                  std::function<Integer(TEinstellungenKVForm&, S&)> f) {
        return Lauf(start, [seite, f](TEinstellungenKVForm& d) {
            auto* s = dynamic_cast<S*>(d.seitenformen[seite].get());
            EXPECT_NE(s, nullptr);
            if (!s) return Integer(mrCancel);
            EXPECT_TRUE(s->Dateninit);
            return f(d, *s);
        });
    }
    // OK as the user gives it; the dialog's modal result.
    static Integer OK(TEinstellungenKVForm& d) {
        d.btnendekv4->Click();
        return Integer(mrNone);
    }
    // The items of a list box.
    static std::vector<std::string> Eintraege(TListBox* l) {
        std::vector<std::string> r;
        for (Integer i = 0; i < l->Items().Count(); ++i) r.push_back(U(l->Items()[i]));
        return r;
    }
    static std::vector<std::string> Tabelle() {
        std::vector<std::string> r;
        for (Integer i = 0; i < Modi().AnzModiZusTab(); ++i) r.push_back(U(Modi().GetModiZusTab(i)));
        while (!r.empty() && r.back().empty()) r.pop_back();
        return r;
    }

    std::vector<std::optional<String>> eingaben;  // the input box's answers in turn; none: cancel
    std::vector<std::string> eingabeFragen;        // caption|prompt|default of every input box
    std::function<Integer(TEinstellungenModiAuswahlForm&)> aufModi;
    std::function<Integer(TToolsMemoForm&)> aufMemo;
    std::vector<std::vector<std::string>> memoZeilen;  // the memo's lines as each one opened
    int modiDialoge = 0;

private:
    TSetupModi modiVorher_;
    std::array<enumModeGruppe, 13> gruppenVorher_{};
    std::array<TCallSuffix, 18> suffixVorher_{};
};

}  // namespace kvtest_einst
