// The services behind the call list entry window on the running program's tables: the call note,
// the QSO list of a call across two real logbooks, and the placing of a picture in its panel.
#include "calls/call_eing_fkt.h"

#include "calls/callbook_leser.h"
#include "core/settings/setups.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The steps build on one another for DL5NO: the first save adds a record, the second replaces its
// text, and the third, with empty text, deletes it. DL6NO has no note, so its empty save must not
// leave a blank record behind.
TEST(CallEingFkt, AnEmptiedNoteRemovesTheNoteRecord) {
    auto& f = DatenCallCBEingFkt();
    f.SaveCallNotiz(u"DL5NO", u"erste Zeile");
    EXPECT_EQ(U8(f.GetCallNotiz(u"DL5NO")), "erste Zeile");
    f.SaveCallNotiz(u"DL5NO", u"zweite");
    EXPECT_EQ(U8(f.GetCallNotiz(u"DL5NO")), "zweite");
    f.SaveCallNotiz(u"DL5NO", u"");
    // A table object of its own looks for the record itself. GetCallNotiz returns an empty text
    // for a deleted note, so its result alone could not tell a missing record from a stored empty
    // one.
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    EXPECT_FALSE(n.FindeCall(u"DL5NO", false));
    EXPECT_EQ(U8(f.GetCallNotiz(u"DL5NO")), "");
    f.SaveCallNotiz(u"DL6NO", u"");  // nothing to remove, nothing added
    EXPECT_FALSE(n.FindeCall(u"DL6NO", false));
}

// The call-book program's answer counted from 0 fills the dialog: element n is line n + 1.
TEST(CallEingFkt, CallBookFieldsFromTheReaderAnswer) {
    namespace fs = std::filesystem;
    // The process id in the directory name keeps test processes running at the same time from
    // sharing, or deleting, each other's script.
    const fs::path ordner = fs::temp_directory_path() / ("kv_cbeing_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path leser = ordner / "leser.sh";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script is run. The script ignores its arguments and writes its 30 numbered lines to
    // cb.txt in whatever directory it is started in.
    std::ofstream(leser) << "#!/bin/sh\ni=1; while [ $i -le 30 ]; do echo \"Zeile $i\"; i=$((i+1)); done > cb.txt\n";
    // A file written through a stream is not executable. The owner needs the execute right before
    // the script can be started as a program.
    fs::permissions(leser, fs::perms::owner_all);
    CallbookLeserProgramm = Utf8ToString(leser.string());
    TDatenCallCBEingRec rec;
    // The blanks around the call are there to be trimmed. That happens even on the first run,
    // where no call book is set up and the other fields keep their values.
    rec.eCall_text = u" DL1AB ";
    rec.eCBQTH_text = u"vorher";
    // Without a call-book program set up the record stays as it is.
    Setups().getExtern()->Callbook.EinCB[1].Pfad.clear();
    DatenCallCBEingFkt().GetCallbookCB(false, rec);
    EXPECT_EQ(U8(rec.eCBQTH_text), "vorher");
    EXPECT_EQ(U8(rec.eCall_text), "DL1AB");
    Setups().getExtern()->Callbook.EinCB[1].Pfad = u"/cd/rac";
    DatenCallCBEingFkt().GetCallbookCB(false, rec);
    // The number in each expected text is the element index plus one: the QTH comes from element
    // 1, the city from element 3 and the country from element 16. A reader counting from 1 would
    // shift every one of these fields by a line.
    EXPECT_EQ(U8(rec.eCBQTH_text), "Zeile 2");
    EXPECT_EQ(U8(rec.eCBCity_text), "Zeile 4");
    EXPECT_EQ(U8(rec.eCBZIP_text), "Zeile 5");
    EXPECT_EQ(U8(rec.eCBState_text), "Zeile 6");
    EXPECT_EQ(U8(rec.eCBLong_caption), "Zeile 10");
    EXPECT_EQ(U8(rec.eCBLat_caption), "Zeile 11");
    EXPECT_EQ(U8(rec.eCBAreaCode_caption), "Zeile 12");
    EXPECT_EQ(U8(rec.eCBCounty__text), "Zeile 13");
    EXPECT_EQ(U8(rec.eCBTimezone_caption), "Zeile 14");
    EXPECT_EQ(U8(rec.eCBBirth_caption), "Zeile 15");
    EXPECT_EQ(U8(rec.eCBCountry_text), "Zeile 17");
    // The path and the reader program are shared by the whole process. Both are cleared before the
    // script is deleted, so that a later test does not try to start it.
    Setups().getExtern()->Callbook.EinCB[1].Pfad.clear();
    CallbookLeserProgramm.clear();
    fs::remove_all(ordner);
}

// The scale is the smaller of panel width to picture width and panel height to picture height, and
// applies only when the picture is too large. For 1600x600 in 400x300 the ratios are 0.25 and 0.5,
// so 0.25 gives 400x150. The 150 rows left over are halved into a Top of 75, and Left is 0.
TEST(CallEingFkt, PictureFitsItsPanel) {
    struct Fall {
        Integer bw, bh, pw, ph;
        TBildPlatz soll;
    } faelle[] = {
        {1000, 500, 400, 400, {400, 200, 100, 0, true}},   // square panel, wide picture
        {500, 1000, 400, 400, {200, 400, 0, 100, true}},   // square panel, tall picture
        {300, 200, 400, 300, {300, 200, 50, 50, false}},   // smaller than the panel: own size
        {1600, 600, 400, 300, {400, 150, 75, 0, true}},    // wider: the panel's width
        {600, 1200, 400, 300, {150, 300, 0, 125, true}},   // taller: the panel's height
    };
    // Each message carries the picture size, which is different in every case and so identifies
    // the failing one.
    for (const Fall& f : faelle) {
        const TBildPlatz p = BildImPanel(f.bw, f.bh, f.pw, f.ph);
        EXPECT_EQ(p.Width, f.soll.Width) << f.bw << "x" << f.bh;
        EXPECT_EQ(p.Height, f.soll.Height) << f.bw << "x" << f.bh;
        EXPECT_EQ(p.Top, f.soll.Top) << f.bw << "x" << f.bh;
        EXPECT_EQ(p.Left, f.soll.Left) << f.bw << "x" << f.bh;
        EXPECT_EQ(p.Stretch, f.soll.Stretch) << f.bw << "x" << f.bh;
    }
}

class CallLogListe : public ::testing::Test {
protected:
    // Date, time and mode are the same in each record, so that only call and name tell the lines
    // apart. An ASSERT inside this helper leaves only the helper: after a failed Add the remaining
    // records are not written, but the calling test goes on.
    static void Schreibe(TdbProject* p, std::initializer_list<std::pair<const char16_t*, const char16_t*>> qsos) {
        // The table is opened on the given project's own QSO view, which is what directs the
        // records into that logbook and not into the current one.
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const auto& [call, name] : qsos) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2025-05-01");
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"CW");
            q.LbSet(19, name);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    static void Leere(TdbProject* p) {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
    }
    void SetUp() override {
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        Leere(logbuch);
        zweites = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        zweites->Clear();
        // The assignment overwrites the whole project record, so autore and the name have to be
        // set after it. Set earlier, they would be replaced by the current logbook's values.
        zweites->neuRecProject() = logbuch->neuRecProject();
        zweites->neuRecProject().autore = 0;
        zweites->setName(u"Fieldday");
        ASSERT_TRUE(zweites->Add(u"test"));
    }
    // The program's own logbook is only emptied, since the project belongs to the running program.
    // The second project was added by SetUp, so its QSOs are cleared first and then the project
    // itself is deleted.
    void TearDown() override {
        Leere(logbuch);
        if (zweites) {
            Leere(zweites.get());
            zweites->Loesche();
        }
    }
    // Borrowed from the project list and not freed here, unlike zweites, which the fixture owns.
    TdbProject* logbuch = nullptr;
    std::unique_ptr<TdbProject> zweites;
};

TEST_F(CallLogListe, EveryLogbookInOrderWithSuffixedCalls) {
    // For DL1AB the first logbook gives two lines, the call itself and DL1AB/P. DL1ABC is a
    // different call that merely begins with the same letters. With one match in the second
    // logbook the list has 2 + 1 = 3 lines.
    Schreibe(logbuch, {{u"DL1AB", u"Otto"}, {u"DL1ABC", u"Anderer"}, {u"DL1AB/P", u"Otto mit einem sehr langen Namen"}});
    Schreibe(zweites.get(), {{u"DL1AB", u"Otto"}, {u"DK9ZZ", u"Karl"}});
    TStringList l;
    DatenCallCBEingFkt().FuelleLogListe(u" DL1AB ", l);
    ASSERT_EQ(l.Count(), 3);
    const std::string erster = U8(logbuch->Name()), zweiter = U8(zweites->Name());
    int imErsten = 0, imZweiten = 0;
    for (Integer i = 0; i < l.Count(); ++i) {
        const std::string z = U8(l[i]);
        // The logbook name is the last field of a line, so it is whatever follows the last
        // semicolon.
        const std::string buch = z.substr(z.rfind(';') + 1);
        if (buch == erster) ++imErsten;
        if (buch == zweiter) ++imZweiten;
        // Logbook order: the first logbook's lines come first.
        if (i < 2) EXPECT_EQ(buch, erster) << z;
        // This name belongs to DL1ABC. It would appear if the calls were compared by their
        // beginning only.
        EXPECT_EQ(z.find("Anderer"), std::string::npos) << z;
    }
    EXPECT_EQ(imErsten, 2);
    EXPECT_EQ(imZweiten, 1);
    bool gekuerzt = false;
    // Names are cut to 20 characters. "Otto mit einem sehr " is exactly 20 long with its final
    // blank, which stays in front of the separator. The loop looks through all lines because the
    // order within a logbook is not fixed by this test.
    for (Integer i = 0; i < l.Count(); ++i) gekuerzt |= U8(l[i]).find(";Otto mit einem sehr ;") != std::string::npos;
    EXPECT_TRUE(gekuerzt);
    // The date stored as 2025-05-01 is listed day first. Date, time and mode with their three
    // semicolons make 11 + 6 + 3 = 20 characters, the length compared here.
    EXPECT_EQ(U8(l[0]).substr(0, 20), "01.05.2025;12:00;CW;");
    // A call given with a suffix is compared with base calls: nothing.
    TStringList p;
    DatenCallCBEingFkt().FuelleLogListe(u"DL1AB/P", p);
    EXPECT_EQ(p.Count(), 0);
}

}  // namespace
