// The award entry dialog "Eingabe Diplom" of the running program on the real catalogue: the number
// of a new own award, an empty name refused, which changes make a supplied award own, the name's
// first letter, an unreadable date, and an own award in the own awards file at once.
#include "common/fenster_umgebung.h"

#include "awards/manage/dip_katalog_dialog.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "storage/record_text.h"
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
using kv::detail::Setze;

// Scripts the award entry dialog and checks what it leaves behind. A test first hands its typing
// and clicks to a responder, then calls Neu or Aendern, which open the dialog and so run that
// script before they return. Results are read back from the catalogue table and the own awards
// file, not from the dialog. Messages are collected through hooks and compared as a whole list.
// The last test needs no dialog: it writes a small DBF file and runs the import through the list
// controller.
std::string U8(const String& s) { return StringToUtf8(s); }

class DipKatalogDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::detail::LegeDiplomOrdnerAn();
        // The catalogue counts as built: each test makes its own.
        DipDiplomFkt().diplomeeingelesen = true;
        // Both tables start empty, as a new award's number depends on the numbers already stored.
        for (enumDipDiplom art : {eDipDiplomEig, eDipDiplomBrantek}) {
            TdbDipDiplom d(art, eTreiberSQLite);
            d.LeereTabelle(false);
        }
        // With an error code the removal does not throw, so a file that is not there yet is no
        // failure.
        std::error_code ec;
        fs::remove(fs::path(StringToUtf8(DipEigeneDatei())), ec);
        hooksAlt_ = MessageDialogHooks();
        // A copy of the hooks in force, so that those not replaced here keep working.
        TMessageDialogHooks h = hooksAlt_;
        // Warnings and errors go into one list in the order they come; the warning's title is
        // dropped.
        h.Achtung = [this](const String&, const String& t) { meldungen.push_back(U8(t)); };
        h.Fehler = [this](const String& t) { meldungen.push_back(U8(t)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetMessageDialogHooks(hooksAlt_);
        std::error_code ec;
        fs::remove(fs::path(StringToUtf8(DipEigeneDatei())), ec);
    }
    // Every showing of the dialog goes to `tun`, which types and clicks.
    void Auf(std::function<void(TDiplomDiplomEingForm*)> tun) {
        alt_ = SetDialogResponder([tun](const TDialogRequest& q) {
            TDialogAnswer a;
            if (auto* f = q.Kind == dkForm ? dynamic_cast<TDiplomDiplomEingForm*>(q.Form) : nullptr) {
                tun(f);
                // No result is given here: the dialog ends by the button that `tun` clicked.
                a.Answered = false;
                return a;
            }
            // Other dialogs are cancelled, so a test does not wait for input.
            a.Result = mrCancel;
            return a;
        });
    }
    // Writes an award straight into the table, past the dialog and its rules, and returns its row
    // reference. With `eigene` left at 0 the award counts as supplied, with 'E' as own.
    static Integer Lege(Integer nr, const String& name, char eigene = 0) {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        d.Clear();
        TDiplom r{};
        r.DipNr = nr;
        r.Eigene = eigene;
        r.Worked = 'N';
        // A real date, so that a 0 found later comes from the dialog and not from the start value.
        r.Eindatum = Dates().DMYtoDate(1, 2, 2003);
        Setze(r.Name, name);
        Setze(r.DipText, u"40");
        d.SetRec(r);
        EXPECT_TRUE(d.Add(eDBAddStd));
        return d.getAutore();
    }
    // Reads through a table object of its own, so the result is what was stored.
    static TDiplom Satz(Integer ref) {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        EXPECT_TRUE(d.reloadRef(ref));
        return d.GetRec();
    }
    // The file's bytes as they are, without line end conversion; a file that cannot be opened
    // gives an empty string.
    static std::string EigeneDatei() {
        std::ifstream f(fs::path(StringToUtf8(DipEigeneDatei())), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // A new award named `name`; its number.
    Integer NeuesDiplom(const String& name) {
        Auf([name](TDiplomDiplomEingForm* f) {
            f->eDName->SetText(name);
            f->btnEndeKv4->Click();
        });
        Integer ref = 0;
        EXPECT_TRUE(DipDiplomFkt().Neu(ref, nullptr));
        return Satz(ref).DipNr;
    }

    std::vector<std::string> meldungen;
    TDialogResponder alt_;
    TMessageDialogHooks hooksAlt_;
};

TEST_F(DipKatalogDialogTest, ANewOwnAwardIsNumberedFrom10000OnAndNeedsAName) {
    String titel;
    Auf([&](TDiplomDiplomEingForm* f) {
        titel = f->lCaption2->Caption();
        // OK with a blank name: the warning, and the dialog stays with the focus on the name.
        f->eDName->SetText(u"   ");
        f->btnEndeKv4->Click();
        EXPECT_EQ(f->ModalResult(), mrNone);
        SaveFormScreenshot(f, u"dip_diplom_eingabe_neu");
        // Removes the blanks first, so that the typed name stands alone.
        f->eDName->SetText(String());
        kv::test::TippeText(f->eDName, u"test-Diplom");
        kv::test::TippeText(f->eMOrt, u"Köln");
        f->btnEndeKv4->Click();
    });
    Integer ref = 0;
    // The script runs inside this call, so `titel` and `meldungen` are filled only after it.
    ASSERT_TRUE(DipDiplomFkt().Neu(ref, nullptr));
    EXPECT_EQ(U8(titel), U8(Uebersetze(u"neue Diplomausschreibung")));
    // Exactly one message: the first OK was refused, the second went through silently.
    EXPECT_EQ(meldungen, (std::vector<std::string>{U8(Uebersetze(u"kein Name angegeben"))}));
    const TDiplom d = Satz(ref);
    // The plus passes a promoted copy instead of a reference to the record's member, and makes a
    // char print as a number.
    EXPECT_EQ(+d.DipNr, 10000);
    EXPECT_EQ(+d.Eigene, +'E');
    EXPECT_EQ(U8(kv::detail::Txt(d.Name)), "Test-Diplom");
    // The own award is in the file before the program ends.
    EXPECT_EQ(EigeneDatei().rfind("Test-Diplom;;;    -  -  ;", 0), 0u);
    EXPECT_NE(EigeneDatei().find(";10000;"), std::string::npos);

    // The table now holds 10000 and 10417. The next number is 10418, so numbering follows the
    // highest one and does not fill the gap at 10001.
    Lege(10417, u"Hoch", 'E');
    EXPECT_EQ(NeuesDiplom(u"Drittes"), 10418);
}

TEST_F(DipKatalogDialogTest, BelowTenThousandTheFirstOwnAwardGets10000) {
    // 9999 lies just below the own range, at the border where following the highest number and
    // starting at 10000 meet.
    Lege(9999, u"Geliefert");
    EXPECT_EQ(NeuesDiplom(u"Eigenes"), 10000);
}

TEST_F(DipKatalogDialogTest, ASuppliedAwardBecomesOwnByAnyChangeButItsNumber) {
    struct Fall {
        const char* was;
        std::function<void(TDiplomDiplomEingForm*)> aendere;
        bool eigen;
    } const faelle[] = {
        {"nothing", [](TDiplomDiplomEingForm*) {}, false},
        {"the number", [](TDiplomDiplomEingForm* f) { f->eDipNr->SetText(u"4711"); }, false},
        {"the short text", [](TDiplomDiplomEingForm* f) { f->eKurztext->SetText(u"neu"); }, true},
        {"a date", [](TDiplomDiplomEingForm* f) { f->eEditdatum->SetText(u"2024-01-02"); }, true},
        {"the worked flag", [](TDiplomDiplomEingForm* f) { f->eworked->SetText(u"J"); }, true},
        {"the text number", [](TDiplomDiplomEingForm* f) { f->Ctrl->dbDiplom->setDipText(u"200001"); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const Integer ref = Lege(815, u"WAE");
        String titel;
        Auf([&](TDiplomDiplomEingForm* f) {
            // Taken before the change, so the title is that of a supplied award even where the
            // case ends as own.
            titel = f->lCaption2->Caption();
            fall.aendere(f);
            f->btnEndeKv4->Click();
        });
        ASSERT_TRUE(DipDiplomFkt().Aendern(ref, nullptr));
        EXPECT_EQ(U8(titel), U8(Uebersetze(u"Diplomausschreibung  (Brantek-Datenbank)")));
        const TDiplom d = Satz(ref);
        EXPECT_EQ(d.Eigene == 'E', fall.eigen);
        // Empties the table so that the next case can store number 815 again as a supplied award.
        TdbDipDiplom t(eDipDiplomEig, eTreiberSQLite);
        t.LeereTabelle(false);
    }
}

TEST_F(DipKatalogDialogTest, TheNamesFirstLetterAndUnreadableDatesAndSemicolonsInTheOwnFile) {
    struct Fall {
        const char16_t* eingabe;
        // "a" and "z" are raised to capitals, while "ä" and a leading digit stay as typed.
        const char* gespeichert;
    } const faelle[] = {{u"abc", "Abc"}, {u"äbc", "äbc"}, {u"1abc", "1abc"}, {u"zu;sammen", "Zu;sammen"}};
    const Integer ref = Lege(10000, u"Eigen", 'E');
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(U8(fall.eingabe));
        Auf([&](TDiplomDiplomEingForm* f) {
            f->eDName->SetText(fall.eingabe);
            // There is no month 13: OK still closes the dialog, and the date is stored as 0.
            f->eEindatum->SetText(u"2024-13-01");
            f->btnEndeKv4->Click();
        });
        ASSERT_TRUE(DipDiplomFkt().Aendern(ref, nullptr));
        const TDiplom d = Satz(ref);
        EXPECT_EQ(U8(kv::detail::Txt(d.Name)), fall.gespeichert);
        EXPECT_EQ(+d.Eindatum, 0);
    }
    // The ";" typed into the name comes back from the file as ",".
    EXPECT_EQ(EigeneDatei().rfind("Zu,sammen;", 0), 0u);
    String gezeigt;
    Auf([&](TDiplomDiplomEingForm* f) {
        // The date stored as 0 by the passes above must show as an empty field.
        gezeigt = f->eEindatum->Text();
        f->btnabbruchkv4->Click();
    });
    // Cancel makes Aendern return false.
    EXPECT_FALSE(DipDiplomFkt().Aendern(ref, nullptr));
    EXPECT_EQ(U8(gezeigt), "");
    // Reads the catalogue in anew. The table held "Zu;sammen" until now, so the comma found below
    // shows that the name came from the file.
    DipDiplomFkt().DiplomeEinlesen(false);
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(d.FindeDipNr(10000));
    EXPECT_EQ(U8(d.Name()), "Zu,sammen");
}

// "Daten einlesen" of the catalogue list: the import with the list's progress, after the question.
TEST_F(DipKatalogDialogTest, TheListsExtraFunctionImportsWithTheListsProgress) {
    // One DBF record filled with blanks; the blank in its first byte marks it as not deleted. Both
    // replacements keep the length, so the name stays at offset 1 and the number at 285.
    std::string satz(kDBFSatz, ' ');
    satz.replace(1, 4, "Neu1");
    satz.replace(285, 3, "777");
    std::string dbf(802, '\0');
    // The DBF header stores its numbers low byte first: the record count from byte 4, the header
    // length in bytes 8 and 9, the record length in 10 and 11. For 802 that is 0x22, then 0x03.
    dbf[4] = 1;
    dbf[8] = static_cast<char>(802 & 0xff);
    dbf[9] = static_cast<char>(802 >> 8);
    dbf[10] = static_cast<char>(kDBFSatz & 0xff);
    dbf[11] = static_cast<char>(kDBFSatz >> 8);
    const fs::path pfad = fs::path(StringToUtf8(EinstellungenDir(u"DirDiplom"))) / "DIPLOME.DBF";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // import opens it.
    std::ofstream(pfad, std::ios::binary) << dbf + satz;
    // Built on the hooks from SetUp, so warnings and errors are still collected and would break
    // the exact comparison below.
    TMessageDialogHooks h = MessageDialogHooks();
    // Answers the question before the import at once; with 6 the import goes ahead.
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(6); };
    h.Hinweis = [this](const String&, const String&, const String& t, bool, bool) {
        meldungen.push_back(U8(t));
        return true;
    };
    SetMessageDialogHooks(h);
    std::vector<Integer> modi;
    {
        TDipDiplomListeCtrl l(nullptr, false);
        EXPECT_TRUE(l.MitZusatzfunktion1);
        EXPECT_EQ(U8(l.Zusatzfunktion1caption), U8(Uebersetze(u"Daten einlesen")));
        l.OnFortschritt = [&](Integer m, Integer, Integer, bool&) { modi.push_back(m); };
        l.ListeZusatzfunktion1();
        EXPECT_FALSE(l.InZusatzFunktion);
    }
    // For the single record: one start, one progress step, one end.
    EXPECT_EQ(modi, (std::vector<Integer>{eDatenListeFormFInit, eDatenListeFormFProgress, eDatenListeFormFEnd}));
    EXPECT_EQ(meldungen, (std::vector<std::string>{U8(Uebersetze(u"Daten wurden eingelesen und aktualisiert."))}));
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(d.FindeDipNr(777));
    EXPECT_EQ(U8(d.Name()), "Neu1");
    std::error_code ec;
    fs::remove(pfad, ec);
}

}  // namespace
