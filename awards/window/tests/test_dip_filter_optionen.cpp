// The options dialog of an award filter's condition set on a real filter of the running program:
// the rows it stores, long values in the filter's value file under their row's key, the file
// names it refuses, dates completed, a value file that cannot be written, and the road through
// the real window with its lists, the extended value field and OK.
#include "common/fenster_umgebung.h"

#include "awards/manage/dip_filter_optionen.h"
#include "awards/tables/dip_filter.h"
#include "core/settings/general_switches.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DipFilterOptionenTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::DiplomLogbuch();
        ASSERT_NE(logbuch, nullptr);
        kv::detail::LegeDiplomOrdnerAn();
        static Integer ref = 4700;
        filter = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
        filter->Clear();
        filter->setName(u"Optionen");
        filter->setEig(u'E');
        filter->setRefOrig(++ref);
        ASSERT_TRUE(filter->SpeicherFilter(true, false));
        datei = fs::path(StringToUtf8(FilterWertDatei(u'E', filter->RefOrig())));
        hooksAlt_ = MessageDialogHooks();
        TMessageDialogHooks h = hooksAlt_;
        h.Fehler = [this](const String& t) { fehler.push_back(StringToUtf8(t)); };
        SetMessageDialogHooks(h);
        felder.Clear();
        logbuch->getMatchItems(felder, false, 17, false, false);
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetMessageDialogHooks(hooksAlt_);
        std::error_code ec;
        fs::remove_all(datei, ec);
    }
    // The line of the field list whose caption is that of global field nr.
    Integer FeldZeile(Integer nr) {
        const String cap = logbuch->GlobCNr2Feldname(nr, false, kFnUebersetzen, false, false);
        for (Integer i = 0; i < felder.Count(); ++i) {
            const String z = felder[i];
            const auto p = z.find(u')');
            if ((p == String::npos ? z : Trim(z.substr(p + 1))) == cap) return i;
        }
        ADD_FAILURE() << "no line for field " << nr;
        return -1;
    }
    // Chooses field and operator of row i as the lists do.
    void Waehle(TDiplomFilterOptionenForm& f, Integer i, Integer feld, Integer op) {
        f.eF1Enter(i);
        f.tLCF->SetItemIndex(FeldZeile(feld));
        f.tLCFChange();
        f.eO1Enter(i);
        f.tLCO->SetItemIndex(op - 1);
        f.tLCOChange();
    }
    std::string Datei() const {
        std::ifstream s(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(s), {});
    }
    // Modal forms of class F go to `tun`, which clicks and types; the form then runs on.
    template <class F>
    void Auf(std::function<void(F*)> tun) {
        alt_ = SetDialogResponder([tun](const TDialogRequest& q) {
            TDialogAnswer a;
            if (auto* f = q.Kind == dkForm ? dynamic_cast<F*>(q.Form) : nullptr) {
                tun(f);
                a.Answered = false;
                return a;
            }
            a.Result = mrCancel;
            return a;
        });
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TdbDipFilter> filter;
    fs::path datei;
    TStringList felder;
    std::vector<std::string> fehler;
    TDialogResponder alt_;
    TMessageDialogHooks hooksAlt_;
};

TEST_F(DipFilterOptionenTest, RowsAreStoredAndLongValuesGoToTheValueFileUnderTheirKey) {
    arrPHListE_10 rows{};
    TDiplomFilterOptionenCtrl ctrl(nullptr, rows, 2, 12, logbuch, filter.get());
    EXPECT_EQ(ctrl.DateiSchluessel(3), u"      12  2 3");
    TDiplomFilterOptionenForm f(nullptr, &ctrl);
    TDiplomFilterOptionenCtrlRec R;
    R.Parr = rows;
    R.tsDatei = std::make_unique<TStringList>();
    R.tsDatei->Add(ctrl.DateiSchluessel(5) + u"alter Wert");
    R.tsDatei->Add(u"      99  2 5anderer Filter");
    R.Feld_Liste = std::make_unique<TStringList>();
    R.Feld_Liste->Assign(&felder);
    f.DatenInForm(R);
    const String lang(300, u'W');
    Waehle(f, 0, 2, kDipOpLeer);  // "leer" needs no value
    Waehle(f, 1, 2, 1);           // "gleich" without a value is no condition
    Waehle(f, 2, 2, 1);
    f.eLCW[2]->SetText(lang);
    Waehle(f, 3, 2, 7);
    f.eLCW[3]->SetText(u"DL1ABC");
    ASSERT_TRUE(f.DatenAusForm(R));
    EXPECT_EQ(rows[0].opNr, kDipOpLeer);
    EXPECT_GT(rows[0].FeldNr, 0);
    EXPECT_EQ(rows[1].opNr, 0);
    EXPECT_EQ(rows[1].FeldNr, 0);
    EXPECT_EQ(rows[2].opNr, 1);
    EXPECT_TRUE(rows[2].bedingung.view().empty());
    EXPECT_EQ(ctrl.getDateiEintrag(R, 3), lang);
    EXPECT_EQ(rows[3].bedingung.view(), "DL1ABC");
    // Row 5 is empty now: its old line goes, the other filter's stays.
    ASSERT_EQ(R.tsDatei->Count(), 2);
    EXPECT_EQ((*R.tsDatei)[0], u"      99  2 5anderer Filter");
    EXPECT_EQ((*R.tsDatei)[1], u"      12  2 3" + lang);

    // Opened again the long value is back in its edit; shortened it leaves the file.
    TDiplomFilterOptionenForm g(nullptr, &ctrl);
    g.DatenInForm(R);
    EXPECT_EQ(g.eLCW[2]->Text(), lang);
    EXPECT_EQ(g.eF[0]->Tag(), rows[0].FeldNr);
    EXPECT_EQ(g.eO[3]->Text(), u"enthält");
    g.eLCW[2]->SetText(u"0123456789");
    // A deleted row loses its value-file line too.
    g.btnkreuzClick(3);
    ASSERT_TRUE(g.DatenAusForm(R));
    EXPECT_EQ(rows[2].bedingung.view(), "0123456789");
    EXPECT_EQ(rows[3].opNr, 0);
    EXPECT_EQ(R.tsDatei->Count(), 1);
    // A value with line breaks keeps its text in one line of the file.
    Waehle(g, 4, 2, 1);
    g.eLCW[4]->SetText(String(150, u'A') + u"\r\n" + String(150, u'B'));
    ASSERT_TRUE(g.DatenAusForm(R));
    EXPECT_EQ(ctrl.getDateiEintrag(R, 5), String(150, u'A') + String(150, u'B'));
}

TEST_F(DipFilterOptionenTest, FileOperatorsTakeOnlyAPlainFileNameAndDatesAreCompleted) {
    arrPHListE_10 rows{};
    TDiplomFilterOptionenCtrl ctrl(nullptr, rows, 1, 0, logbuch, filter.get());
    TDiplomFilterOptionenForm f(nullptr, &ctrl);
    TDiplomFilterOptionenCtrlRec R;
    R.Parr = rows;
    R.tsDatei = std::make_unique<TStringList>();
    R.Feld_Liste = std::make_unique<TStringList>();
    R.Feld_Liste->Assign(&felder);
    f.DatenInForm(R);
    struct Fall {
        Byte op;
        const char16_t* wert;
        bool ok;
    } faelle[] = {{kDipOpInDatei, u"calls.txt", true},      {kDipOpInDatei, u"../calls.txt", false},
                  {kDipOpNichtInDatei, u"/etc/passwd", false}, {kDipOpInDatei, u"sub\\calls.txt", false},
                  {kDipOpInDatei, u"..", false},            {kDipOpInDatei, u"", false},
                  {7, u"../frei", true}};
    for (const Fall& c : faelle) {
        rows[0] = PHListESatz{};
        rows[0].bedingung = "vorher";
        fehler.clear();
        Waehle(f, 0, 2, c.op);
        f.eLCW[0]->SetText(c.wert);
        EXPECT_EQ(f.DatenAusForm(R), c.ok) << StringToUtf8(c.wert);
        EXPECT_EQ(fehler.size(), c.ok ? 0u : 1u) << StringToUtf8(c.wert);
        if (!c.ok) {
            EXPECT_EQ(rows[0].bedingung.view(), "vorher");
        }
    }

    // Dates with the first four operators are completed on leaving a value; others stay as typed.
    const Integer datum = 1;
    Waehle(f, 1, datum, 1);
    f.eLCW[1]->SetText(u"45");
    Waehle(f, 2, datum, 7);
    f.eLCW[2]->SetText(u"45");
    EXPECT_TRUE(ctrl.IstDatum(f.eF[1]->Text()));
    EXPECT_FALSE(ctrl.IstZeit(f.eF[1]->Text()));
    f.eLCW1Exit();
    EXPECT_EQ(f.eLCW[1]->Text(), Dates().VervollstaendigeDatum(u"45", false));
    EXPECT_NE(f.eLCW[1]->Text(), u"45");
    EXPECT_EQ(f.eLCW[2]->Text(), u"45");
}

TEST_F(DipFilterOptionenTest, TheRoadThroughTheWindowAndAFileThatCannotBeWritten) {
    recPHListE satz{};
    satz.Kennz = 2;
    filter->SetFilterBedRec(satz);
    const String lang = String(290, u'K') + u"0123456789";
    Auf<TDiplomFilterOptionenForm>([&](TDiplomFilterOptionenForm* f) {
        SaveFormScreenshot(f, u"dip_filter_optionen");
        // The newer layout draws the field list through the layout's group-field painter.
        ASSERT_TRUE(KV7Fkt(eKV7FktLayout));
        ASSERT_TRUE(logbuch->IstAktuell());
        EXPECT_EQ(f->tLCF->Style(), csOwnerDrawFixed);
        EXPECT_EQ(f->tLCF->ItemHeight(), f->Wert2ScreenX(18, eFontFaktorHeight));
        EXPECT_TRUE(bool(f->tLCF->OnDrawItem));
        EXPECT_EQ(f->tLCO->Style(), csDropDownList);
        // Entering the field edit (the offscreen window takes no focus from a click) shows the list.
        f->eF[0]->SetFocus();
        kv::test::DiplomWarte(20);
        EXPECT_TRUE(f->tLCF->Visible());
        EXPECT_EQ(f->tLCF->Left(), f->eF[0]->Left());
        const Integer zeile = FeldZeile(2);
        f->tLCF->SetItemIndex(zeile);
        f->tLCF->NativeActivated(zeile);
        EXPECT_FALSE(f->tLCF->Visible());
        f->eO[0]->SetFocus();
        kv::test::DiplomWarte(20);
        EXPECT_TRUE(f->tLCO->Visible());
        f->tLCO->SetItemIndex(0);
        f->tLCO->NativeActivated(0);
        EXPECT_EQ(f->eO[0]->Text(), Uebersetze(u"gleich        [=]"));
        kv::test::KlickeMaus(f->btnmem[0], 5, 5);
        kv::test::DiplomWarte(20);
        EXPECT_EQ(f->pages->ActivePage(), f->tabmemo);
        kv::test::TippeText(f->memo, lang);
        SaveFormScreenshot(f, u"dip_filter_optionen_memo");
        // OK on the memo page takes the memo's text into its row first.
        kv::test::KlickeMaus(f->btnEnde, 5, 5);
    });
    arrPHListE_10& rows = satz.arr;
    TDiplomFilterOptionenCtrl ctrl(nullptr, rows, 2, 12, logbuch, filter.get());
    ASSERT_TRUE(ctrl.Execute());
    EXPECT_EQ(rows[0].opNr, 1);
    EXPECT_TRUE(rows[0].bedingung.view().empty());
    EXPECT_EQ(Datei(), "      12  2 1" + StringToUtf8(lang) + "\r\n");

    // Opened again: the value is in place.
    String gezeigt;
    Auf<TDiplomFilterOptionenForm>([&](TDiplomFilterOptionenForm* f) {
        gezeigt = f->eLCW[0]->Text();
        SaveFormScreenshot(f, u"dip_filter_optionen_wieder");
        f->btnabbruch->Click();
    });
    EXPECT_FALSE(ctrl.Execute());
    EXPECT_EQ(gezeigt, lang);

    // A value file that cannot be written: reported, false, the rows as they were.
    fs::remove(datei);
    fs::create_directories(datei);
    const arrPHListE_10* vorher = &rows;
    const std::string alt(reinterpret_cast<const char*>(vorher), sizeof rows);
    Auf<TDiplomFilterOptionenForm>([&](TDiplomFilterOptionenForm* f) {
        f->eLCW[0]->SetText(lang + u"X");
        f->btnEnde->Click();
    });
    fehler.clear();
    EXPECT_FALSE(ctrl.Execute());
    EXPECT_EQ(fehler.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rows), sizeof rows), alt);
}

}  // namespace
